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
#include <ctime>

namespace
{
constexpr mode_t kFileMode = 0644;
const char kTemporarySuffix[] = ".tmp";
const char kDamagedSuffix[] = ".damaged-";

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

cSaveResult Fail(const std::string& target, const std::string& temporary, int error)
{
    if (!temporary.empty())
        unlink(temporary.c_str());
    Log("File", "^5", "File %s not saved: %s", target, std::strerror(error));
    return cSaveResult{error};
}

std::string FolderOf(const std::string& target)
{
    const size_t slash = target.rfind(kPathSeparator);
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : target.substr(0, slash);
}

// The rename reaches the disk only with its folder: without this a power cut can bring back
// the old file after the save was reported done.
int SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return error;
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

cSaveResult WriteFileAtomic(const cFilePath& path, const void* data, size_t size)
{
    const std::string& target = path.GetFullPath();
    if (target.empty() || !path.GetZip().empty() || target.back() == kPathSeparator)
        return Fail(target, "", EINVAL);

    // A linked folder would put the file wherever the link points.
    const std::string folder = FolderOf(target);
    struct stat folderInfo;
    if (lstat(folder.c_str(), &folderInfo) == 0 && S_ISLNK(folderInfo.st_mode))
        return Fail(target, "", ELOOP);

    // Only a regular file is replaced: a rename over a device, a pipe or a folder would
    // swap the thing itself for a plain file. A link is replaced by the file, its target
    // left alone. A file that exists keeps its permissions.
    mode_t mode = kFileMode;
    struct stat existing;
    if (lstat(target.c_str(), &existing) == 0)
    {
        if (S_ISLNK(existing.st_mode))
            Log("File", "^5", "File %s is a symbolic link: the link is replaced by the file", target);
        else if (!S_ISREG(existing.st_mode))
            return Fail(target, "", EINVAL);
        else
        {
            mode = existing.st_mode & 0777;
            // The rename would replace a read-only file too, even for the superuser.
            if ((mode & 0222) == 0)
                return Fail(target, "", EACCES);
            // A read-only file system answers EROFS here: that is the cause to report.
            if (access(target.c_str(), W_OK) != 0)
                return Fail(target, "", errno);
        }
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
    if (const int error = SyncFolder(folder))
        return Fail(target, "", error);
    return cSaveResult{};
}

cSaveResult WriteFileAtomic(const cFilePath& path, const std::string& data)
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

cSaveResult KeepDamagedFile(const cFilePath& path, std::string& keptAs)
{
    const std::string& target = path.GetFullPath();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    const std::string base = target + kDamagedSuffix + stamp;
    for (int n = 1; n < 100; ++n)
    {
        const std::string kept = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat info;
        if (lstat(kept.c_str(), &info) == 0)
            continue;
        if (rename(target.c_str(), kept.c_str()) != 0)
        {
            const int error = errno;
            Log("File", "^5", "File %s cannot be moved aside: %s", target, std::strerror(error));
            return cSaveResult{error};
        }
        keptAs = kept;
        return cSaveResult{};
    }
    Log("File", "^5", "File %s cannot be moved aside: too many kept copies", target);
    return cSaveResult{EEXIST};
}
