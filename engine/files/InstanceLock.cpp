/*
 * Takes a non-blocking exclusive flock on a folder's descriptor and keeps that descriptor open for
 * the object's life, since closing it gives the lock up.
 */
#include "engine/files/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

cInstanceLock::~cInstanceLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

eInstanceLock cInstanceLock::Acquire(const cFilePath& folder)
{
    if (m_fd >= 0)
        return INSTANCE_LOCKED;
    // O_NONBLOCK: a pipe in the folder's place must not hold up the start.
    const int fd = open(folder.GetFullPath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return INSTANCE_LOCK_UNAVAILABLE;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        // errno is read before close, which may overwrite it.
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? INSTANCE_HELD_ELSEWHERE : INSTANCE_LOCK_UNAVAILABLE;
    }
    m_fd = fd;
    return INSTANCE_LOCKED;
}
