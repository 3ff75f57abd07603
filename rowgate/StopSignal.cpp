#include "StopSignal.h"

void StopSignal::request()
{
    {
        // Set under the lock, so a sleeper that has just found it unset is sure to be woken.
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_requested = true;
    }
    m_woken.notify_all();
}

bool StopSignal::sleepUnlessRequested(std::chrono::milliseconds duration) const
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_woken.wait_for(guard, duration, [this] { return m_requested.load(); });
}
