#include "engine/files/FileSystem.h"

#include "engine/files/DirIterator.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/files/PathVariables.h"
#include "engine/log/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace
{
constexpr mode_t kFolderMode = 0755;

// The full path without a trailing separator, so that lstat looks at a link, not its target.
std::string SystemPath(const cFilePath& path)
{
    std::string text = path.GetFullPath();
    while (text.size() > 1 && text.back() == kPathSeparator)
        text.pop_back();
    return text;
}
}

bool FileExists(const cFilePath& path)
{
    struct stat info;
    return !path.IsEmpty() && stat(path.GetFullPath().c_str(), &info) == 0;
}

bool IsDirectory(const cFilePath& path)
{
    struct stat info;
    return !path.IsEmpty() && stat(path.GetFullPath().c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool GrantEveryoneAccess(const cFilePath&)
{
    return true;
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
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        mkdir(built.c_str(), kFolderMode);
        built += kPathSeparator + pieces[i];
    }
    return mkdir(built.c_str(), kFolderMode) == 0;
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
        CreateFolderChain(app);
        made = MakeFoldersWithoutLinks(expanded);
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

bool RemoveFolder(const cFilePath& folder)
{
    const std::string target = SystemPath(folder);
    if (target.empty())
        return false;
    if (rmdir(target.c_str()) == 0)
        return true;
    struct stat info;
    if (lstat(target.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;

    cDirIterator listing;
    for (cFilePath entry = listing.First(folder); !entry.IsEmpty(); entry = listing.Next())
    {
        const std::string name = SystemPath(entry);
        // A link is removed itself, never followed into what it points at.
        const bool isFolder = lstat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        if (isFolder ? !RemoveFolder(entry) : unlink(name.c_str()) != 0)
            return false;
    }
    return rmdir(target.c_str()) == 0;
}
