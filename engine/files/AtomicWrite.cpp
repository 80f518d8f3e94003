/*
 * Replaces files so that a reader finds either the old content or the complete new one. The data
 * goes into a randomly named temporary file in the target's own folder, is flushed to disk and is
 * then renamed over the target. The other functions build on the same temporary names and folder
 * handles: they open an empty replacement, test whether a folder can be written, clear away
 * abandoned temporaries and move a damaged file aside. Working relative to one open folder keeps
 * every step in the same place, even if its path changes meanwhile.
 */
#include "engine/files/AtomicWrite.h"

#include "engine/files/DirIterator.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/log/Log.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
const char kTemporarySuffix[] = ".tmp";
const char kDamagedSuffix[] = ".damaged-";

// A write may take only part of the data, so the loop goes on from where it stopped, and one
// interrupted by a signal is repeated. A size of 0 succeeds without touching data.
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

// The error comes in as a value, taken before logging can change errno.
cSaveResult Fail(const std::string& target, int error)
{
    Log("File", "^5", "File %s not saved: %s", target, std::strerror(error));
    return cSaveResult{error};
}

// "a/b.dat" gives "a", "/b.dat" gives "/" and a bare name gives the current folder.
std::string FolderOf(const std::string& target)
{
    const size_t slash = target.rfind(kPathSeparator);
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : target.substr(0, slash);
}

std::string NameOf(const std::string& target)
{
    // Without a separator rfind returns npos, and adding 1 wraps it to 0, which keeps the whole
    // name.
    return target.substr(target.rfind(kPathSeparator) + 1);
}

// "<name>.tmpXXXXXX" made new in the folder, as mkstemp makes it; -1 with errno on failure.
int MakeTemporary(int folder, const std::string& name, std::string& temporary)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        unsigned char random[6] = {};
        if (getrandom(random, sizeof(random), 0) != static_cast<ssize_t>(sizeof(random)))
            return -1;
        temporary = name + kTemporarySuffix;
        for (unsigned char r : random)
            temporary.push_back(kLetters[r % (sizeof(kLetters) - 1)]);
        // O_EXCL makes the call fail if the name exists, even as a link, so a file made by someone
        // else is never opened.
        const int fd = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              kPrivateFileMode);
        // Only a name already taken earns another try; any other error would just repeat. After
        // the last attempt errno is still EEXIST.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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
    // A path with a zip part, an empty one or one that ends in a separator names no plain file to
    // write.
    if (target.empty() || !path.GetZip().empty() || target.back() == kPathSeparator)
        return Fail(target, EINVAL);

    // A linked folder would put the file wherever the link points.
    const cFolderHandle folder(FolderOf(target));
    if (!folder.IsOpen())
        return Fail(target, errno);
    const std::string name = NameOf(target);

    // Only a regular file is replaced: a rename over a device, a pipe or a folder would
    // swap the thing itself for a plain file. A link is replaced by the file, its target
    // left alone. A file that exists keeps its owner's permissions; nobody else gets any.
    mode_t mode = kPrivateFileMode;
    struct stat existing;
    // If the lookup fails, as it does for a new file, the private mode stays.
    if (fstatat(folder.Fd(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
    {
        if (S_ISLNK(existing.st_mode))
            Log("File", "^5", "File %s is a symbolic link: the link is replaced by the file", target);
        else if (!S_ISREG(existing.st_mode))
            return Fail(target, EINVAL);
        else
        {
            // Keeps the owner's bits alone: 0644 becomes 0600, and 0444 becomes 0400, which is
            // refused below as read-only.
            mode = existing.st_mode & 0700;
            // The rename would replace a read-only file too, even for the superuser.
            if ((mode & 0222) == 0)
                return Fail(target, EACCES);
            // A read-only file system answers EROFS here: that is the cause to report.
            if (faccessat(folder.Fd(), name.c_str(), W_OK, 0) != 0)
                return Fail(target, errno);
        }
    }

    std::string temporary;
    // Made in the target's folder because a rename is atomic only within one file system.
    const int fd = MakeTemporary(folder.Fd(), name, temporary);
    if (fd < 0)
        return Fail(target, errno);
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file. The first failing step skips the later ones.
    const bool written = fchmod(fd, mode) == 0 &&
                         WriteAllBytes(fd, static_cast<const uint8_t*>(data), size) && fsync(fd) == 0;
    // Saved at once because close can overwrite errno; it means something only if written is
    // false.
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    const int closeError = errno;
    // The rename reaches the disk only with its folder: without the folder's fsync a power cut
    // can bring back the old file after the save was reported done.
    if (!closed || !written || renameat(folder.Fd(), temporary.c_str(), folder.Fd(), name.c_str()) != 0)
    {
        // Reports the earliest failure. The errno of the rename is read before unlinkat can change
        // it.
        const int error = !written ? writeError : !closed ? closeError : errno;
        unlinkat(folder.Fd(), temporary.c_str(), 0);
        return Fail(target, error);
    }
    // An error from here on does not mean the old file is still there: the new one already has its
    // name.
    if (fsync(folder.Fd()) != 0)
        return Fail(target, errno);
    return cSaveResult{};
}

// Puts a new empty file with private permissions in place and returns its descriptor, open for
// writing, which the caller must close. On failure it returns -1 with the cause in errno. The
// replaced argument tells what stood there before, and may be set even if a later step fails.
int ReplaceWithEmptyFile(const cFilePath& path, eReplacedEntry& replaced)
{
    replaced = REPLACED_NOTHING;
    const std::string& target = path.GetFullPath();
    const cFolderHandle folder(FolderOf(target));
    if (!folder.IsOpen())
        return -1;
    const std::string name = NameOf(target);
    struct stat existing;
    if (fstatat(folder.Fd(), name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
    {
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        {
            errno = EINVAL;
            return -1;
        }
        // The link test comes first. With a hard link only this name moves to the new file; the
        // other names keep the old content.
        replaced = S_ISLNK(existing.st_mode) ? REPLACED_SYMBOLIC_LINK
                   : existing.st_nlink > 1   ? REPLACED_HARD_LINK
                                             : REPLACED_FILE;
    }
    std::string temporary;
    const int fd = MakeTemporary(folder.Fd(), name, temporary);
    if (fd < 0)
        return -1;
    // The descriptor belongs to the file, not to its name, so it stays usable after the rename.
    if (renameat(folder.Fd(), temporary.c_str(), folder.Fd(), name.c_str()) != 0)
    {
        // Kept because close and unlinkat may overwrite the errno the caller will read.
        const int error = errno;
        close(fd);
        unlinkat(folder.Fd(), temporary.c_str(), 0);
        errno = error;
        return -1;
    }
    return fd;
}

cSaveResult WriteFileAtomic(const cFilePath& path, const std::string& data)
{
    return WriteFileAtomic(path, data.data(), data.size());
}

// Finds out by really creating and deleting a file, which also catches causes that permission bits
// don't show. Returns 0 or the errno.
int FolderWriteError(const cFilePath& folder)
{
    const cFolderHandle handle(folder.GetFullPath());
    if (!handle.IsOpen())
        return errno;
    std::string temporary;
    // The name has the usual temporary form, so if the program dies before the unlink,
    // RemoveAtomicWriteLeftovers will clear it away.
    const int fd = MakeTemporary(handle.Fd(), "write-check", temporary);
    if (fd < 0)
        return errno;
    close(fd);
    unlinkat(handle.Fd(), temporary.c_str(), 0);
    return 0;
}

// Returns how many files were deleted, and 0 as well if the folder can't be opened. The temporary
// of a save still running has the same kind of name, so this must not run alongside one in the
// same folder.
int RemoveAtomicWriteLeftovers(const cFilePath& folder)
{
    const cFolderHandle handle(folder.GetFullPath());
    if (!handle.IsOpen())
        return 0;
    int removed = 0;
    cDirIterator listing;
    for (cFilePath entry = listing.First(folder); !entry.IsEmpty(); entry = listing.Next())
    {
        const std::string name = NameOf(entry.GetFullPath());
        // The last ".tmp" counts, so "a.tmp.tmpAb3dE9" is recognised; exactly six letters or
        // digits must follow it.
        const size_t suffix = name.rfind(kTemporarySuffix);
        struct stat info;
        // Only what a killed save leaves: a plain file "<target>.tmpXXXXXX".
        if (suffix == std::string::npos || suffix + sizeof(kTemporarySuffix) - 1 + 6 != name.size() ||
            !IsTemporaryTail(name.substr(suffix + sizeof(kTemporarySuffix) - 1)) ||
            fstatat(handle.Fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (unlinkat(handle.Fd(), name.c_str(), 0) == 0)
        {
            Log("File", "^6", "Removed %s, left by an interrupted save", entry.GetFullPath());
            ++removed;
        }
    }
    return removed;
}

// Renames the file within its folder to its name plus ".damaged-" and the local time, so its
// content is preserved. keptAs is set only on success.
cSaveResult KeepDamagedFile(const cFilePath& path, std::string& keptAs)
{
    const std::string& target = path.GetFullPath();
    const cFolderHandle folder(FolderOf(target));
    if (!folder.IsOpen())
    {
        const int error = errno;
        Log("File", "^5", "File %s cannot be moved aside: %s", target, std::strerror(error));
        return cSaveResult{error};
    }
    const std::string name = NameOf(target);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    const std::string base = name + kDamagedSuffix + stamp;
    // The first try uses the plain stamp, and later ones add "-2" up to "-99" for copies made
    // within the same second.
    for (int n = 1; n < 100; ++n)
    {
        const std::string kept = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat info;
        // A rename would silently replace an earlier copy, so a name in use is passed over.
        if (fstatat(folder.Fd(), kept.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (renameat(folder.Fd(), name.c_str(), folder.Fd(), kept.c_str()) != 0)
        {
            const int error = errno;
            Log("File", "^5", "File %s cannot be moved aside: %s", target, std::strerror(error));
            return cSaveResult{error};
        }
        // Appending just the added tail to the full path keeps the folder as the caller gave it.
        keptAs = target + kept.substr(name.size());
        return cSaveResult{};
    }
    Log("File", "^5", "File %s cannot be moved aside: too many kept copies", target);
    return cSaveResult{EEXIST};
}
