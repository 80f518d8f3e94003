#include "engine/files/AtomicWrite.h"

#include "engine/files/DirIterator.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr mode_t kFileMode = 0644;
const char kTemporarySuffix[] = ".tmp";

bool WriteAllBytes(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool Fail(const std::string& target, const std::string& temporary, int error)
{
    if (!temporary.empty())
        unlink(temporary.c_str());
    Log("File", "^5", "File %s not saved: %s", target, std::strerror(error));
    // The caller tells the player the cause: the log must not change it.
    errno = error;
    return false;
}

// mkstemp's six characters after the suffix.
bool IsTemporaryTail(const std::string& tail)
{
    if (tail.size() != 6)
        return false;
    for (char c : tail)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}
}

bool WriteFileAtomic(const cFilePath& path, const void* data, size_t size)
{
    const std::string& target = path.GetFullPath();
    if (target.empty() || !path.GetZip().empty() || target.back() == kPathSeparator)
        return Fail(target, "", EINVAL);

    // Only a regular file is replaced: a rename over a device, a pipe or a folder would
    // swap the thing itself for a plain file.
    // A file that exists keeps its permissions.
    mode_t mode = kFileMode;
    struct stat existing;
    if (stat(target.c_str(), &existing) == 0)
    {
        if (!S_ISREG(existing.st_mode))
            return Fail(target, "", EINVAL);
        mode = existing.st_mode & 0777;
        // The rename would replace a read-only file too, even for the superuser.
        if ((mode & 0222) == 0)
            return Fail(target, "", EACCES);
        // A read-only file system answers EROFS here: that is the cause to report.
        if (access(target.c_str(), W_OK) != 0)
            return Fail(target, "", errno);
    }

    std::string temporary = target + kTemporarySuffix + "XXXXXX";
    const int fd = mkstemp(&temporary[0]);
    if (fd < 0)
        return Fail(target, "", errno);
    const bool written = fchmod(fd, mode) == 0 &&
                         WriteAllBytes(fd, static_cast<const uint8_t*>(data), size) && fsync(fd) == 0;
    const int writeError = errno;
    if (close(fd) != 0 || !written)
        return Fail(target, temporary, written ? errno : writeError);
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return Fail(target, temporary, errno);
    return true;
}

bool WriteFileAtomic(const cFilePath& path, const std::string& data)
{
    return WriteFileAtomic(path, data.data(), data.size());
}

int RemoveAtomicWriteLeftovers(const cFilePath& folder)
{
    int removed = 0;
    cDirIterator listing;
    for (cFilePath entry = listing.First(folder); !entry.IsEmpty(); entry = listing.Next())
    {
        const std::string name = entry.GetFullPath();
        const size_t suffix = name.rfind(kTemporarySuffix);
        struct stat info;
        // Only what a killed save leaves: a plain file "<target>.tmpXXXXXX".
        if (suffix == std::string::npos || suffix + sizeof(kTemporarySuffix) - 1 + 6 != name.size() ||
            !IsTemporaryTail(name.substr(suffix + sizeof(kTemporarySuffix) - 1)) ||
            lstat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (unlink(name.c_str()) == 0)
        {
            Log("File", "^6", "Removed %s, left by an interrupted save", name);
            ++removed;
        }
    }
    return removed;
}
