#include "engine/files/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

cInstanceLock::~cInstanceLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

eInstanceLock cInstanceLock::Acquire(const cFilePath& file)
{
    if (m_fd >= 0)
        return INSTANCE_LOCKED;
    const int fd = open(file.GetFullPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return INSTANCE_LOCK_UNAVAILABLE;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(fd);
        return INSTANCE_LOCK_UNAVAILABLE;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? INSTANCE_HELD_ELSEWHERE : INSTANCE_LOCK_UNAVAILABLE;
    }
    m_fd = fd;
    return INSTANCE_LOCKED;
}
