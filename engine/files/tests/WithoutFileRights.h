#pragma once
// While it lives, this thread's file accesses are bound by the permissions as an ordinary user's
// are: the superuser's rights past them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) are off in its
// effective set and come back after. Nothing changes for an ordinary user.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class cWithoutFileRights
{
public:
    cWithoutFileRights()
    {
        m_saved = syscall(SYS_capget, &m_header, m_data) == 0;
        if (!m_saved)
            return;
        __user_cap_data_struct dropped[2] = {m_data[0], m_data[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, dropped);
    }
    ~cWithoutFileRights()
    {
        if (m_saved)
            syscall(SYS_capset, &m_header, m_data);
    }
    cWithoutFileRights(const cWithoutFileRights&) = delete;
    cWithoutFileRights& operator=(const cWithoutFileRights&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_data[2]{};
    bool m_saved = false;
};
