// Runs the feeder thread: sleeps until asked, and tops up decoding voices a few dozen times a second.
#include "sound/feeder.h"

#include "sound/audiooutput.h"
#include "sound/voice.h"

#include <SDL.h>

#include <chrono>

namespace {
// Well inside the length of a voice's buffer, so decoding stays ahead of the device.
constexpr auto topUpPeriod = std::chrono::milliseconds(20);
// A device left running for silence wakes its thread a hundred times a second while the player thinks;
// closed after this long, it costs the next sound the time to open it again.
constexpr auto silenceBeforeClosing = std::chrono::seconds(3);
}

Feeder::Feeder(std::shared_ptr<AudioOutput> output) : m_output(std::move(output)), m_thread([this] { run(); }) {}

Feeder::~Feeder()
{
    {
        std::lock_guard guard(m_lock);
        m_quitting = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Feeder::start(std::shared_ptr<Voice> voice)
{
    {
        std::lock_guard guard(m_lock);
        m_starting.push_back(std::move(voice));
    }
    m_wake.notify_one();
}

void Feeder::retire(std::shared_ptr<Voice> voice)
{
    {
        std::lock_guard guard(m_lock);
        m_retiring.push_back(std::move(voice));
    }
    m_wake.notify_one();
}

void Feeder::run()
{
    std::vector<std::shared_ptr<Voice>> decoding;
    std::vector<std::shared_ptr<Voice>> retiring;
    std::unique_lock lock(m_lock);
    for (;;) {
        const auto asked = [this] { return m_quitting || !m_starting.empty() || !m_retiring.empty(); };
        // With nothing to decode the thread sleeps until asked, closing the device once it has fallen silent.
        if (!decoding.empty()) {
            m_wake.wait_for(lock, topUpPeriod, asked);
        } else if (!m_wake.wait_for(lock, silenceBeforeClosing, asked)) {
            lock.unlock();
            const bool silent = m_output->closeIfSilent();
            lock.lock();
            if (silent)
                m_wake.wait(lock, asked);
        }
        decoding.insert(decoding.end(), m_starting.begin(), m_starting.end());
        m_starting.clear();
        retiring.swap(m_retiring);
        const bool quitting = m_quitting;
        lock.unlock();

        for (const auto& voice : retiring)
            m_output->remove(*voice);
        retiring.clear();
        if (quitting)
            break;
        std::erase_if(decoding, [this](const auto& voice) { return !serve(*voice); });

        lock.lock();
    }
    // SDL keeps error texts per thread, and only frees them itself for threads it started.
    SDL_TLSCleanup();
}

bool Feeder::serve(Voice& voice)
{
    if (voice.cancelled())
        return false;
    if (!m_output->open()) {
        voice.fail();
        return false;
    }
    return voice.feed(*m_output);
}
