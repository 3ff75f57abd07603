#pragma once

#include <initializer_list>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Reads this thread as a user without the power to read past a file's permissions, for as long
// as it lives: where the tests run as root, the file-reading overrides (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH) are taken out of the calling thread's effective capabilities and put back
// on the way out, so a file of mode 000 cannot be opened, as for any user. Elsewhere it changes
// nothing: such a file is unreadable already.
class NoReadOverride
{
public:
    NoReadOverride()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_before) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_before[0], m_before[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[capability / 32].effective &= ~(1U << (capability % 32));
        m_lowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~NoReadOverride()
    {
        if (m_lowered)
            ::syscall(SYS_capset, &m_header, m_before);
    }
    NoReadOverride(const NoReadOverride &) = delete;
    NoReadOverride &operator=(const NoReadOverride &) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_before[2]{};
    bool m_lowered = false;
};
