#include "RecentBytes.h"

RecentBytes::RecentBytes(qint64 windowMilliseconds)
{
    restart(windowMilliseconds, 0);
}

void RecentBytes::restart(qint64 windowMilliseconds, qint64 now)
{
    m_window = qMax<qint64>(windowMilliseconds, 1);
    m_slice = qMax<qint64>(m_window / slices, 1);
    m_began = now;
    m_lastSlice = sliceOf(now);
    m_bytes.fill(0);
}

void RecentBytes::add(qint64 bytes, qint64 now)
{
    const qint64 slice = sliceOf(now);
    // Slices passed without a byte since the last one are emptied for their next turn.
    for (qint64 passed = m_lastSlice + 1; passed <= slice && passed <= m_lastSlice + qint64(m_bytes.size());
         ++passed)
        m_bytes[size_t(passed % qint64(m_bytes.size()))] = 0;
    m_lastSlice = qMax(m_lastSlice, slice);
    m_bytes[size_t(slice % qint64(m_bytes.size()))] += bytes;
}

qint64 RecentBytes::within(qint64 now) const
{
    const qint64 slice = sliceOf(now);
    qint64 total = 0;
    for (qint64 counted = slice - slices; counted <= slice; ++counted) {
        if (counted >= 0 && counted <= m_lastSlice && counted > m_lastSlice - qint64(m_bytes.size()))
            total += m_bytes[size_t(counted % qint64(m_bytes.size()))];
    }
    return total;
}
