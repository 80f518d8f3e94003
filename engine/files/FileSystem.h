#pragma once
// Tests for files and folders, folder trees, access rights. Disk only: archive members are
// reached through cFile.

#include "engine/files/FilePath.h"

#include <string>

bool FileExists(const cFilePath& path);
bool IsDirectory(const cFilePath& path);
// Files and folders keep ordinary owner permissions here: nothing to change, reports success.
bool GrantEveryoneAccess(const cFilePath& path);
// Creates every missing folder of path; true when the last one was created by this call, else
// cause is why, as an errno value.
bool CreateFolder(const std::string& path, int& cause);
bool CreateFolder(const std::string& path);
// Removes the folder and everything in it without following symbolic links; true when the
// folder is gone, false as soon as an entry cannot be removed.
bool RemoveFolder(const cFilePath& folder);
