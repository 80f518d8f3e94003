#pragma once
// One running copy per user folder: an exclusive lock (flock) on a file inside the folder it
// writes, held while the object lives. Unlike a lock in a runtime folder it holds whatever the
// environment names as runtime or temporary folders.

#include "engine/files/FilePath.h"

enum eInstanceLock
{
    INSTANCE_LOCKED = 0,
    // Another process holds the lock.
    INSTANCE_HELD_ELSEWHERE = 1,
    // The file cannot be made or is not a regular file (logged).
    INSTANCE_LOCK_UNAVAILABLE = 2,
};

class cInstanceLock
{
public:
    cInstanceLock() = default;
    ~cInstanceLock();
    cInstanceLock(const cInstanceLock&) = delete;
    cInstanceLock& operator=(const cInstanceLock&) = delete;

    eInstanceLock Acquire(const cFilePath& file);

private:
    int m_fd = -1;
};
