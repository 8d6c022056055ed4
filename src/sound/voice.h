// One sound in the mix: the state its control polls, and the two threads that produce it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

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

    void fail()
    {
        m_failed.store(true, std::memory_order_release);
        tellOver();
    }
    void cancel() { m_cancelled.store(true, std::memory_order_release); }

    // Calls `over` once the voice has finished or failed: at once if it has, else on the thread that ends it.
    // An empty one drops the wish; once that returns, an earlier one is never called.
    void whenOver(std::function<void()> over)
    {
        std::lock_guard guard(m_overLock);
        m_over = std::move(over);
        if (finished() || failed())
            tellOver(guard);
    }

protected:
    void finish()
    {
        m_finished.store(true, std::memory_order_release);
        tellOver();
    }

private:
    void tellOver()
    {
        std::lock_guard guard(m_overLock);
        tellOver(guard);
    }
    // Called under the lock, so that dropping the wish and telling it never cross.
    void tellOver(const std::lock_guard<std::mutex>&)
    {
        if (m_over)
            std::exchange(m_over, {})();
    }

    std::mutex m_overLock;
    std::function<void()> m_over;
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_cancelled{false};
};
