#pragma once
// A folder listing on disk, sorted by name; "." and ".." are never returned. Below "{AppPath}"
// a folder reached through a link is not listed.

#include "engine/files/FilePath.h"

#include <string>
#include <vector>

class cDirIterator
{
public:
    cDirIterator() = default;
    ~cDirIterator() = default;

    // The first entry of folder, or an empty path when it is empty or cannot be listed.
    cFilePath First(const cFilePath& folder);
    // The next entry, or an empty path at the end or when no listing is open.
    cFilePath Next();

private:
    cFilePath m_folder;
    std::vector<std::string> m_names;
    size_t m_next = 0;
};
