#pragma once
// Tests for files and folders, folder trees, access rights. Disk only: archive members are
// reached through cFile.

#include "engine/files/FilePath.h"

#include <string>

// Below "{AppPath}" a link counts as itself and nothing is found through a linked folder (see
// FolderWithoutLinks.h); elsewhere links are followed.
bool FileExists(const cFilePath& path);
bool IsDirectory(const cFilePath& path);
// Nothing is granted: the game's files are its user's alone (another account could read the
// profiles and lock the folder against its start). Reports success.
bool GrantEveryoneAccess(const cFilePath& path);
// Takes every right of the group and of others off the folder (the app folder of an older start
// was made open to them), and off the user's own folders and regular files inside it, never
// through a link; true when none is left on the folder itself, else errno holds the cause.
bool MakeFolderPrivate(const cFilePath& folder);
// Creates every missing folder of path (0700); true when the last one was created by this call,
// else cause is why, as an errno value: for a folder below "{AppPath}" that cannot be made as
// "{AppPath}" cannot, the cause of that.
bool CreateFolder(const std::string& path, int& cause);
bool CreateFolder(const std::string& path);
// Removes the folder and everything in it without following symbolic links, from its parent's
// descriptor (reached as a save reaches its folder); true when the folder is gone, false as soon
// as an entry cannot be removed.
bool RemoveFolder(const cFilePath& folder);
// Gives the folder (itself never a link) the name newName in its parent, reached as RemoveFolder
// reaches it, and syncs the parent so that the rename is on the disk before what follows; false
// with errno.
bool RenameFolder(const cFilePath& folder, const std::string& newName);
// Removes the folder when it is empty, from its parent's descriptor as RemoveFolder does.
bool RemoveEmptyFolder(const cFilePath& folder);
