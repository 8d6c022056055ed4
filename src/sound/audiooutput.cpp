// Opens the shared SDL device and mixes the voices in its callback.
#include "sound/audiooutput.h"

#include "sound/voice.h"

#include <SDL.h>

#include <algorithm>

namespace {
// 1024 frames at 44.1 kHz: about 23 ms from a click to the ear, still too short to notice. Half as many
// wake-ups as 512 frames make the music cost a fifth less: the synthesizer starts each buffer with cold caches.
constexpr int preferredBufferFrames = 1024;
}

std::shared_ptr<AudioOutput> AudioOutput::shared()
{
    static std::mutex lock;
    static std::weak_ptr<AudioOutput> current;
    std::lock_guard guard(lock);
    auto output = current.lock();
    if (!output) {
        output.reset(new AudioOutput);
        current = output;
    }
    return output;
}

AudioOutput::~AudioOutput()
{
    if (m_state == State::Closed)
        return;
    if (m_state == State::Open)
        SDL_CloseAudioDevice(m_device);
    if (m_state == State::Open || m_state == State::Silent)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Only SDL_Quit frees the hints and error texts, even those of a failed start.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

bool AudioOutput::open()
{
    std::lock_guard guard(m_openLock);
    if (m_state == State::Open || m_state == State::Broken)
        return m_state == State::Open;
    if (m_state == State::Closed) {
        m_state = State::Broken;
        // SDL must leave SIGINT and SIGTERM to the game.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = channels;
    wanted.samples = preferredBufferFrames;
    wanted.callback = &AudioOutput::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants, so every voice mixes one format.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_state = State::Broken;
        return false;
    }
    m_bufferFrames.store(obtained.samples, std::memory_order_release);
    m_state = State::Open;
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

bool AudioOutput::closeIfSilent()
{
    std::lock_guard guard(m_openLock);
    if (m_state != State::Open)
        return true;
    {
        std::lock_guard voices(m_voicesLock);
        if (!m_voices.empty())
            return false;
    }
    SDL_CloseAudioDevice(m_device);
    m_state = State::Silent;
    return true;
}

void AudioOutput::add(std::shared_ptr<Voice> voice)
{
    std::lock_guard guard(m_voicesLock);
    if (!voice->cancelled())
        m_voices.push_back(std::move(voice));
}

void AudioOutput::remove(const Voice& voice)
{
    std::lock_guard guard(m_voicesLock);
    std::erase_if(m_voices, [&](const auto& playing) { return playing.get() == &voice; });
}

void AudioOutput::callback(void* self, std::uint8_t* stream, int bytes)
{
    static_cast<AudioOutput*>(self)->mix(reinterpret_cast<float*>(stream), bytes / int(channels * sizeof(float)));
}

void AudioOutput::mix(float* out, int frames)
{
    std::fill(out, out + frames * channels, 0.0f);
    {
        std::lock_guard guard(m_voicesLock);
        // A stopped voice falls silent here at once, before its control's thread gets round to removing it.
        std::erase_if(m_voices, [&](const auto& voice) { return voice->cancelled() || !voice->mixInto(out, frames); });
    }
    // Several loud voices together must not wrap around or crackle in the device conversion.
    for (int i = 0; i < frames * channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
