#pragma once
// One running copy per user folder: an exclusive lock (flock) on the folder the game writes,
// held while the object lives. Unlike a lock in a runtime folder it holds whatever the
// environment names as runtime or temporary folders, and unlike a lock file inside the folder
// nothing put there in its place (a folder, a link, a pipe) can take it away.

#include "engine/files/FilePath.h"

enum eInstanceLock
{
    INSTANCE_LOCKED = 0,
    // Another process holds the lock.
    INSTANCE_HELD_ELSEWHERE = 1,
    // The folder cannot be opened: nothing can be written there either.
    INSTANCE_LOCK_UNAVAILABLE = 2,
};

class cInstanceLock
{
public:
    cInstanceLock() = default;
    ~cInstanceLock();
    cInstanceLock(const cInstanceLock&) = delete;
    cInstanceLock& operator=(const cInstanceLock&) = delete;

    // The folder itself may be a link (as ~/.local/share often is): both copies reach the same.
    eInstanceLock Acquire(const cFilePath& folder);

private:
    int m_fd = -1;
};
