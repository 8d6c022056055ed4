// The background thread that opens, decodes and retires voices so that windows never wait on files.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class AudioOutput;
class Voice;

class Feeder {
public:
    explicit Feeder(std::shared_ptr<AudioOutput> output);
    ~Feeder();
    Feeder(const Feeder&) = delete;
    Feeder& operator=(const Feeder&) = delete;

    // Both return at once: the work happens on the feeder thread.
    void start(std::shared_ptr<Voice> voice);
    // Takes a cancelled voice out of the mix and frees it off the caller's thread.
    void retire(std::shared_ptr<Voice> voice);

private:
    void run();
    bool serve(Voice& voice);

    const std::shared_ptr<AudioOutput> m_output;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<std::shared_ptr<Voice>> m_starting;
    std::vector<std::shared_ptr<Voice>> m_retiring;
    bool m_quitting = false;
    std::thread m_thread;
};
