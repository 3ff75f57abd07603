#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO made at a path for as long as it lives, watched from a thread of its own: a reader that
// opens it (and would wait there for ever) finds a writer that closes at once, so it reads an
// empty file and goes on, and the opening is noted. A test of code that must never open it ends
// either way.
class WatchedFifo
{
public:
    explicit WatchedFifo(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_watch = std::thread([this] { watch(); });
    }
    ~WatchedFifo()
    {
        m_ending = true;
        if (m_watch.joinable())
            m_watch.join();
        if (m_made)
            ::unlink(m_path.constData());
    }
    WatchedFifo(const WatchedFifo &) = delete;
    WatchedFifo &operator=(const WatchedFifo &) = delete;

    bool isMade() const { return m_made; }
    bool wasOpened() const { return m_opened; }

private:
    void watch()
    {
        while (!m_ending) {
            // Refused (ENXIO) while no reader has it open.
            const int writer = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                m_opened = true;
                ::close(writer);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_opened = false;
    std::atomic<bool> m_ending = false;
    std::thread m_watch;
};
