/*
 * Reaches folders and files by descriptor, so that a symbolic link below the app folder is refused
 * instead of followed. A path inside the app folder is cut into pieces and walked from the app
 * folder's own descriptor, one openat for each piece; the file functions then act on the last name
 * relative to the folder so reached. Paths elsewhere take plain system calls, apart from a check
 * on a folder's last piece. Callers learn the cause from errno, which is why it is saved around
 * each close that follows a failure.
 */
#include "engine/files/FolderWithoutLinks.h"

#include "engine/files/PathVariables.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

namespace
{
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// A lone "/" stays. With a trailing slash the system would follow a link in the last piece, and
// the comparisons with the app folder would miss.
std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::vector<std::string> Pieces(const std::string& relative)
{
    std::vector<std::string> pieces;
    std::string piece;
    // The added "/" ends the last piece too: "/a//./b" gives "a" and "b". A ".." is kept, for
    // WalkBelowApp to refuse.
    for (char c : relative + "/")
    {
        if (c != '/')
        {
            piece.push_back(c);
            continue;
        }
        if (!piece.empty() && piece != ".")
            pieces.push_back(piece);
        piece.clear();
    }
    return pieces;
}

// One folder in parent, never through a link. O_DIRECTORY meets a link first and answers
// ENOTDIR: the cause told is the link, ELOOP.
int OpenPieceWithoutLink(int parent, const char* name)
{
    const int fd = openat(parent, name, kFolderFlags | O_NOFOLLOW);
    struct stat info;
    if (fd < 0 && errno == ENOTDIR && fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(info.st_mode))
        errno = ELOOP;
    return fd;
}

// Opens each piece below the app folder, making the missing ones when asked; `made` tells
// whether the last piece was made here.
int WalkBelowApp(const std::string& folder, bool create, bool& made)
{
    made = false;
    const std::string app = WithoutTrailingSlashes(GetPathVariable(PATHVAR_APP));
    int fd = open(app.c_str(), kFolderFlags);
    if (fd < 0)
        return -1;
    // folder must begin with the app folder, as IsInsideAppFolder tests; a shorter one makes
    // substr throw. For the app folder itself there are no pieces, and its own descriptor is
    // returned with made false.
    for (const std::string& piece : Pieces(folder.substr(app.size())))
    {
        // O_NOFOLLOW does not stop "..", which is no link and could climb out of the app folder.
        if (piece == "..")
        {
            close(fd);
            errno = EINVAL;
            return -1;
        }
        // Overwritten for each piece, so that after the loop it speaks of the last one alone.
        made = create && mkdirat(fd, piece.c_str(), kPrivateFolderMode) == 0;
        // A folder that could not be made is told by the cause of that, not by its absence.
        const int makeError = create && !made && errno != EEXIST ? errno : 0;
        const int next = OpenPieceWithoutLink(fd, piece.c_str());
        // When mkdirat fails with EACCES and the open then finds nothing, EACCES is told; any
        // other open error, such as ELOOP, stands.
        const int error = next < 0 && errno == ENOENT && makeError ? makeError : errno;
        close(fd);
        if (next < 0)
        {
            errno = error;
            return -1;
        }
        fd = next;
    }
    return fd;
}
}  // namespace

bool IsInsideAppFolder(const std::string& path)
{
    const std::string app = WithoutTrailingSlashes(GetPathVariable(PATHVAR_APP));
    // The text alone is compared. With the app folder "/x/app", "/x/app/a" is inside but "/x/app2"
    // is not, as the next character must be "/".
    if (app.empty() || app == "/" || path.compare(0, app.size(), app) != 0)
        return false;
    return path.size() == app.size() || path[app.size()] == '/';
}

int OpenFolderWithoutLinks(const std::string& folder)
{
    const std::string path = WithoutTrailingSlashes(folder);
    if (IsInsideAppFolder(path))
    {
        bool made = false;
        return WalkBelowApp(path, false, made);
    }
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || path == "/")
        return open(path.c_str(), kFolderFlags);
    // Outside the app folder, links on the way to the parent are followed; just the last piece is
    // opened without.
    const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    const int parentFd = open(parent.c_str(), kFolderFlags);
    if (parentFd < 0)
        return -1;
    const int fd = OpenPieceWithoutLink(parentFd, path.c_str() + slash + 1);
    const int error = errno;
    close(parentFd);
    errno = error;
    return fd;
}

namespace
{
// The folder and the name of path's last piece; the folder is "/" for "/x".
std::pair<std::string, std::string> SplitLast(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool IsAppFolder(const std::string& path)
{
    return path == WithoutTrailingSlashes(GetPathVariable(PATHVAR_APP));
}
}  // namespace

int OpenFileWithoutLinks(const std::string& path, int flags, mode_t mode)
{
    // The app folder itself goes to the plain open, since its parent lies outside and O_NOFOLLOW
    // would refuse it as a link.
    if (!IsInsideAppFolder(path) || IsAppFolder(WithoutTrailingSlashes(path)))
        return open(path.c_str(), flags, mode);
    const auto place = SplitLast(WithoutTrailingSlashes(path));
    const int folder = OpenFolderWithoutLinks(place.first);
    if (folder < 0)
        return -1;
    const int fd = openat(folder, place.second.c_str(), flags | O_NOFOLLOW, mode);
    const int error = errno;
    close(folder);
    errno = error;
    return fd;
}

bool StatWithoutLinks(const std::string& path, struct stat& info)
{
    const std::string trimmed = WithoutTrailingSlashes(path);
    // Asked before IsInsideAppFolder, which is true for the app folder as well.
    if (IsAppFolder(trimmed))
        return stat(trimmed.c_str(), &info) == 0;
    if (!IsInsideAppFolder(trimmed))
        return lstat(trimmed.c_str(), &info) == 0;
    const auto place = SplitLast(trimmed);
    const int folder = OpenFolderWithoutLinks(place.first);
    if (folder < 0)
        return false;
    const bool found = fstatat(folder, place.second.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    const int error = errno;
    close(folder);
    errno = error;
    return found;
}

bool MakeFoldersWithoutLinks(const std::string& path)
{
    bool made = false;
    const int fd = WalkBelowApp(WithoutTrailingSlashes(path), true, made);
    if (fd < 0)
        return false;
    close(fd);
    // The walk succeeded, so errno holds no cause yet: the last folder was already there.
    if (!made)
        errno = EEXIST;
    return made;
}

cFolderHandle::~cFolderHandle()
{
    if (m_fd >= 0)
        close(m_fd);
}
