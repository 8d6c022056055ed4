// One sound in the mix: the state its control polls, and the two threads that produce it.
#pragma once

#include <atomic>
#include <memory>

class AudioOutput;

class Voice : public std::enable_shared_from_this<Voice> {
public:
    virtual ~Voice() = default;

    // Decoding thread: opens the sound or tops up its buffer; true while it wants another call soon.
    virtual bool feed(AudioOutput& output) = 0;
    // Audio thread: adds up to `frames` stereo frames onto `mix`; false once it has nothing left to play.
    virtual bool mixInto(float* mix, int frames) = 0;

    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    bool failed() const { return m_failed.load(std::memory_order_acquire); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_acquire); }

    void fail() { m_failed.store(true, std::memory_order_release); }
    void cancel() { m_cancelled.store(true, std::memory_order_release); }

protected:
    void finish() { m_finished.store(true, std::memory_order_release); }

private:
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_cancelled{false};
};
