#pragma once

#include <QtGlobal>

#include <array>

// The bytes a connection brought over the last stretch of its own clock (`window` milliseconds), so
// progress is judged by what came lately, not by what came at the start. Counted in slices of a
// sixteenth of the window; what is answered covers at least the whole window and at most a
// sixteenth more.
class RecentBytes
{
public:
    explicit RecentBytes(qint64 windowMilliseconds = 1);

    // Forgets what came before `now` and counts from then on over `windowMilliseconds`.
    void restart(qint64 windowMilliseconds, qint64 now);
    void add(qint64 bytes, qint64 now);
    qint64 within(qint64 now) const;
    // Whether a whole window has passed since the count began.
    bool coversWindow(qint64 now) const { return now - m_began >= m_window; }

private:
    static constexpr int slices = 16;

    qint64 sliceOf(qint64 now) const { return now / m_slice; }

    qint64 m_window;
    qint64 m_slice;
    qint64 m_began = 0;
    qint64 m_lastSlice = 0;                   // the slice `m_bytes` was last added to
    std::array<qint64, slices + 1> m_bytes{}; // by slice number modulo their count
};
