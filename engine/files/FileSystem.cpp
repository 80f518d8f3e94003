#include "engine/files/FileSystem.h"

#include "engine/files/FolderWithoutLinks.h"
#include "engine/files/PathVariables.h"
#include "engine/log/Log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The full path without a trailing separator, so that lstat looks at a link, not its target.
std::string SystemPath(const cFilePath& path)
{
    std::string text = path.GetFullPath();
    while (text.size() > 1 && text.back() == kPathSeparator)
        text.pop_back();
    return text;
}

bool StatOf(const cFilePath& path, struct stat& info)
{
    if (path.IsEmpty())
        return false;
    const std::string name = SystemPath(path);
    return IsInsideAppFolder(name) ? StatWithoutLinks(name, info) : stat(name.c_str(), &info) == 0;
}
}

bool FileExists(const cFilePath& path)
{
    struct stat info;
    return StatOf(path, info);
}

bool IsDirectory(const cFilePath& path)
{
    struct stat info;
    return StatOf(path, info) && S_ISDIR(info.st_mode);
}

bool GrantEveryoneAccess(const cFilePath&)
{
    return true;
}

namespace
{
// Deeper than the game ever makes its folders: a damaged tree cannot make the walk run for ever.
constexpr int kMostPrivateDepth = 16;

// Takes the group's and others' rights off what the descriptor holds, when its owner is ours.
void TakeRightsOff(int fd, const struct stat& info)
{
    if ((info.st_mode & 077) != 0 && info.st_uid == geteuid())
        fchmod(fd, info.st_mode & 07700);
}

// The folders and regular files inside the folder, each opened where it stands without
// following a link, and looked at through its own descriptor; anything else is left alone.
void MakeContentsPrivate(int folder, int depth)
{
    const int listed = dup(folder);
    DIR* listing = listed < 0 ? nullptr : fdopendir(listed);
    if (!listing)
    {
        if (listed >= 0)
            close(listed);
        return;
    }
    while (const dirent* entry = readdir(listing))
    {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // Only a folder or a regular file is opened at all: opening a device can act on it.
        struct stat seen;
        if (fstatat(folder, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
            !(S_ISREG(seen.st_mode) || S_ISDIR(seen.st_mode)))
            continue;
        const int fd = openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        if (fstat(fd, &info) == 0 && info.st_dev == seen.st_dev && info.st_ino == seen.st_ino)
        {
            TakeRightsOff(fd, info);
            if (S_ISDIR(info.st_mode) && depth < kMostPrivateDepth)
                MakeContentsPrivate(fd, depth + 1);
        }
        close(fd);
    }
    closedir(listing);
}
}  // namespace

bool MakeFolderPrivate(const cFilePath& folder)
{
    // By its path: a folder closed even to its owner (0000) cannot be opened, and "{AppPath}"
    // itself may be a link.
    const std::string path = SystemPath(folder);
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode))
    {
        errno = ENOTDIR;
        return false;
    }
    const bool closed = (info.st_mode & 077) == 0 || chmod(path.c_str(), info.st_mode & 07700) == 0;
    const int error = errno;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
    {
        MakeContentsPrivate(fd, 1);
        close(fd);
    }
    errno = error;
    return closed;
}

namespace
{
// Every missing folder of the path, links followed: for the app folder and what leads to it.
bool CreateFolderChain(const std::string& expanded)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : expanded)
    {
        if (c == kPathSeparator)
        {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
        }
        else
        {
            piece.push_back(c);
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
    if (pieces.empty())
    {
        errno = EINVAL;
        return false;
    }

    std::string built = expanded[0] == kPathSeparator ? "/" : "";
    built += pieces[0];
    // A folder on the way that cannot be made is the cause, not the absence it leaves.
    int wayError = 0;
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        if (mkdir(built.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST && wayError == 0)
            wayError = errno;
        built += kPathSeparator + pieces[i];
    }
    if (mkdir(built.c_str(), kPrivateFolderMode) == 0)
        return true;
    if (errno == ENOENT && wayError != 0)
        errno = wayError;
    return false;
}

// Empties and removes the folder name in parent; no link is followed, each entry is looked at
// where it stands.
bool RemoveFolderAt(int parent, const char* name)
{
    if (unlinkat(parent, name, AT_REMOVEDIR) == 0)
        return true;
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    DIR* listing = fdopendir(fd);
    if (!listing)
    {
        close(fd);
        return false;
    }
    bool removed = true;
    while (removed)
    {
        const dirent* entry = readdir(listing);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info;
        const bool isFolder = fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        removed = isFolder ? RemoveFolderAt(fd, entry->d_name) : unlinkat(fd, entry->d_name, 0) == 0;
    }
    closedir(listing);
    return removed && unlinkat(parent, name, AT_REMOVEDIR) == 0;
}
}  // namespace

bool CreateFolder(const std::string& path)
{
    int cause = 0;
    return CreateFolder(path, cause);
}

bool CreateFolder(const std::string& path, int& cause)
{
    cause = 0;
    // Through cFilePath: the game's "\\" separate folders, the system's own bytes stay.
    const std::string expanded = cFilePath(path).GetFullPath();
    bool made = false;
    const std::string app = GetPathVariable(PATHVAR_APP);
    if (IsInsideAppFolder(expanded) && SystemPath(cFilePath(expanded)) != app)
    {
        // Below an app folder that cannot be made, its cause is the one to tell, not its absence.
        made = (CreateFolderChain(app) || errno == EEXIST) && MakeFoldersWithoutLinks(expanded);
    }
    else
    {
        made = CreateFolderChain(expanded);
    }
    if (!made)
    {
        cause = errno;
        return false;
    }
    if (!GrantEveryoneAccess(cFilePath(expanded)))
        Log("cFileSystem", "^5", "Folder %s security info not changed", expanded);
    return true;
}

namespace
{
// Runs remove on the folder's parent descriptor and its name; false when there is no parent.
template <typename Remove>
bool FromParent(const cFilePath& folder, Remove remove)
{
    const std::string target = SystemPath(folder);
    const size_t slash = target.rfind(kPathSeparator);
    if (target.empty() || slash == std::string::npos || slash + 1 == target.size())
        return false;
    const cFolderHandle parent(slash == 0 ? "/" : target.substr(0, slash));
    return parent.IsOpen() && remove(parent.Fd(), target.c_str() + slash + 1);
}
}  // namespace

bool RemoveFolder(const cFilePath& folder)
{
    return FromParent(folder, RemoveFolderAt);
}

bool RenameFolder(const cFilePath& folder, const std::string& newName)
{
    return FromParent(folder, [&](int parent, const char* name) {
        struct stat info;
        if (fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (!S_ISDIR(info.st_mode))
        {
            errno = ENOTDIR;
            return false;
        }
        return renameat(parent, name, parent, newName.c_str()) == 0 && fsync(parent) == 0;
    });
}

bool RemoveEmptyFolder(const cFilePath& folder)
{
    return FromParent(folder, [](int parent, const char* name) { return unlinkat(parent, name, AT_REMOVEDIR) == 0; });
}
