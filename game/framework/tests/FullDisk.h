#pragma once
// While it lives, every file write of this process fails with EFBIG after no bytes, as on a
// full disk; folders can still be made.

#include <csignal>
#include <sys/resource.h>

class cFullDisk
{
public:
    cFullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~cFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_previous);
    }
    cFullDisk(const cFullDisk&) = delete;
    cFullDisk& operator=(const cFullDisk&) = delete;

private:
    rlimit m_old{};
    void (*m_previous)(int) = nullptr;
};
