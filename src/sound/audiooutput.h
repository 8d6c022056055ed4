// The one SDL audio device of the program and the mixer that sums every playing voice into it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class Voice;

class AudioOutput {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    // All factories share one output; it closes when the last of them and their controls are gone.
    static std::shared_ptr<AudioOutput> shared();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the device on first use, or again after closeIfSilent(); false when there is no driver or device.
    // Blocks, so never call it from a window.
    bool open();
    // Closes the device while no voice plays, so that silence wakes no thread; true unless a voice still plays.
    // Call it from the thread that adds voices.
    bool closeIfSilent();
    // Frames per device buffer; 0 until the device is open.
    int bufferFrames() const { return m_bufferFrames.load(std::memory_order_acquire); }

    // Starts mixing `voice` unless it was cancelled meanwhile.
    void add(std::shared_ptr<Voice> voice);
    // Once this returns, the audio thread no longer touches `voice`.
    void remove(const Voice& voice);

private:
    AudioOutput() = default;
    static void callback(void* self, std::uint8_t* stream, int bytes);
    void mix(float* out, int frames);

    std::mutex m_openLock;
    // Silent: the driver is started but the device is closed until the next voice.
    enum class State { Closed, Open, Silent, Broken } m_state = State::Closed;
    std::uint32_t m_device = 0;
    std::atomic<int> m_bufferFrames{0};

    std::mutex m_voicesLock;
    std::vector<std::shared_ptr<Voice>> m_voices;
};
