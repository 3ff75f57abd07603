#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// Tells work on another thread to give up, and wakes it where it waits: a check that sleeps
// until another program lets the file go ends at once when no one wants its verdict any more.
class StopSignal
{
public:
    void request();
    bool requested() const { return m_requested.load(); }
    // Sleeps for `duration` or until a stop is requested; true when one is.
    bool sleepUnlessRequested(std::chrono::milliseconds duration) const;

private:
    std::atomic<bool> m_requested{false};
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_woken;
};
