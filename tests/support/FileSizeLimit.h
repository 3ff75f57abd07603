#pragma once

#include <csignal>

#include <sys/resource.h>

// Lowers this process's file-size limit (ulimit -f) for as long as it lives. By default the signal
// a write past it raises is ignored for as long, so such a write fails (EFBIG) as it does in the
// program; both are put back on the way out.
class FileSizeLimit
{
public:
    enum class Signal { Ignored, AsItIs };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limitBefore);
        ::sigaction(SIGXFSZ, nullptr, &m_signalBefore);
        if (signal == Signal::Ignored) {
            struct sigaction ignored
            {
            };
            ignored.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &ignored, nullptr);
        }
        const rlimit lowered{bytes, m_limitBefore.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limitBefore);
        ::sigaction(SIGXFSZ, &m_signalBefore, nullptr);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isSet() const { return m_set; }

private:
    rlimit m_limitBefore{};
    struct sigaction m_signalBefore
    {
    };
    bool m_set = false;
};
