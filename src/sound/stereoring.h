// A fixed-size queue of stereo float frames between one decoding thread and the audio callback.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <vector>

class StereoRing {
public:
    explicit StereoRing(std::size_t frames) : m_samples(frames * 2), m_capacity(frames) {}

    // Producer side: how many frames fit now.
    std::size_t writable() const { return m_capacity - (m_written.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire)); }

    // Producer side: copies as many of `count` frames as fit; returns how many went in.
    std::size_t write(const float* frames, std::size_t count)
    {
        const std::size_t written = m_written.load(std::memory_order_relaxed);
        count = std::min(count, writable());
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t slot = (written + i) % m_capacity * 2;
            m_samples[slot] = frames[2 * i];
            m_samples[slot + 1] = frames[2 * i + 1];
        }
        m_written.store(written + count, std::memory_order_release);
        return count;
    }

    // Consumer side: how many frames wait to be played.
    std::size_t readable() const { return m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_relaxed); }

    // Consumer side: adds up to `count` queued frames onto `mix`; returns how many it took.
    std::size_t mixInto(float* mix, std::size_t count)
    {
        const std::size_t read = m_read.load(std::memory_order_relaxed);
        count = std::min(count, readable());
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t slot = (read + i) % m_capacity * 2;
            mix[2 * i] += m_samples[slot];
            mix[2 * i + 1] += m_samples[slot + 1];
        }
        m_read.store(read + count, std::memory_order_release);
        return count;
    }

private:
    std::vector<float> m_samples;
    const std::size_t m_capacity;
    // Frame counts since the start; only their difference matters, so they may wrap.
    std::atomic<std::size_t> m_written{0};
    std::atomic<std::size_t> m_read{0};
};
