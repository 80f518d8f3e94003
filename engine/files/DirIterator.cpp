#include "engine/files/DirIterator.h"

#include "engine/files/FolderWithoutLinks.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

cFilePath cDirIterator::First(const cFilePath& folder)
{
    m_folder = folder;
    m_names.clear();
    m_next = 0;
    if (folder.IsEmpty())
        return cFilePath();
    // Below "{AppPath}" a linked folder is not listed, as nothing in it is read.
    const std::string& path = folder.GetFullPath();
    DIR* listing = nullptr;
    if (IsInsideAppFolder(path))
    {
        const int fd = OpenFolderWithoutLinks(path);
        listing = fd >= 0 ? fdopendir(fd) : nullptr;
        if (fd >= 0 && !listing)
            close(fd);
    }
    else
    {
        listing = opendir(path.c_str());
    }
    if (!listing)
        return cFilePath();
    while (const dirent* entry = readdir(listing))
    {
        // A backslash separates folders in our paths: such a name would name another file,
        // even one outside the folder ("..\\x"), so it is not listed.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
            !std::strchr(entry->d_name, '\\'))
            m_names.emplace_back(entry->d_name);
    }
    closedir(listing);
    // The system gives no order; callers (splash pictures, load lists) want a stable one.
    std::sort(m_names.begin(), m_names.end());
    return Next();
}

cFilePath cDirIterator::Next()
{
    if (m_next >= m_names.size())
        return cFilePath();
    return m_folder.JoinChild(m_names[m_next++]);
}
