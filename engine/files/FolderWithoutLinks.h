#pragma once
// Folders the game reads and writes, opened so that no symbolic link below "{AppPath}" is
// followed: a linked profile folder would put reads, saves, renames and removals wherever the
// link points. The app folder itself may be a link, as ~/.local/share often is. A folder outside
// "{AppPath}" is refused only when it is a link itself. What the game makes there is its user's
// alone: folders 0700, files 0600.

#include <sys/types.h>

#include <string>

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

// A descriptor of the folder (O_DIRECTORY, close-on-exec), or -1 with errno set: ELOOP or
// ENOTDIR where a link or a file stands on the way, EINVAL for a ".." below the app folder.
int OpenFolderWithoutLinks(const std::string& folder);

// Makes the missing folders of path below "{AppPath}" without following a link; true when the
// last one was made by this call, else errno holds the cause (EEXIST when it was there).
bool MakeFoldersWithoutLinks(const std::string& path);

// Whether path is "{AppPath}" or below it.
bool IsInsideAppFolder(const std::string& path);

// The file below "{AppPath}" opened from its folder's descriptor, never through a link (the file
// itself included: O_NOFOLLOW is added); elsewhere a plain open. -1 with errno as above.
int OpenFileWithoutLinks(const std::string& path, int flags, mode_t mode);
// lstat of path, its folders reached as OpenFolderWithoutLinks reaches them below "{AppPath}"
// ("{AppPath}" itself is followed); false with errno.
bool StatWithoutLinks(const std::string& path, struct stat& info);

// Closes the descriptor when it goes out of scope.
class cFolderHandle
{
public:
    explicit cFolderHandle(const std::string& folder) : m_fd(OpenFolderWithoutLinks(folder)) {}
    ~cFolderHandle();
    cFolderHandle(const cFolderHandle&) = delete;
    cFolderHandle& operator=(const cFolderHandle&) = delete;
    int Fd() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};
