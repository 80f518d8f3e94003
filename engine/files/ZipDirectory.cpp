#include "engine/files/ZipDirectory.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <unordered_map>

namespace
{
// The archive file a directory was read from; another file or a rewrite reads it again.
struct cArchiveVersion
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const cArchiveVersion& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

struct cDirectory
{
    cArchiveVersion version;
    std::unordered_map<std::string, unz_file_pos> members;
};

// minizip's longest name: a walk of its own cuts longer ones and refuses them as member names.
constexpr size_t kMostNameLength = 256;

std::mutex g_mutex;
std::map<std::string, cDirectory> g_directories;

// minizip's comparison with case ignored folds ASCII letters only.
std::string Folded(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

// The entry's name as minizip compares it.
bool CurrentName(unzFile zip, std::string& name)
{
    char buffer[kMostNameLength + 1] = {};
    unz_file_info info;
    if (unzGetCurrentFileInfo(zip, &info, buffer, kMostNameLength, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    name = buffer;
    return true;
}

// Every entry up to the end or to the first that cannot be read, as a walk of the directory
// reaches them.
void ReadDirectory(unzFile zip, cDirectory& directory)
{
    directory.members.clear();
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip))
    {
        std::string name;
        unz_file_pos position;
        if (!CurrentName(zip, name) || unzGetFilePos(zip, &position) != UNZ_OK)
            return;
        directory.members.emplace(Folded(name), position);
    }
}

enum eGoTo
{
    GOTO_NOT_LISTED,
    GOTO_DONE,
    GOTO_STALE,  // the entry recorded there is another one now
};

eGoTo GoTo(unzFile zip, const cDirectory& directory, const std::string& folded)
{
    const auto found = directory.members.find(folded);
    if (found == directory.members.end())
        return GOTO_NOT_LISTED;
    unz_file_pos position = found->second;
    std::string name;
    const bool there = unzGoToFilePos(zip, &position) == UNZ_OK && CurrentName(zip, name) && Folded(name) == folded;
    return there ? GOTO_DONE : GOTO_STALE;
}
}  // namespace

bool LocateZipMember(unzFile zip, const std::string& archive, const std::string& member)
{
    if (member.size() >= kMostNameLength)
        return false;
    struct stat st{};
    if (stat(archive.c_str(), &st) != 0)
        return false;
    const cArchiveVersion version{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    const std::string folded = Folded(member);
    std::lock_guard<std::mutex> lock(g_mutex);
    cDirectory& directory = g_directories[archive];
    bool fresh = false;
    if (!(directory.version == version))
    {
        directory.version = version;
        ReadDirectory(zip, directory);
        fresh = true;
    }
    eGoTo result = GoTo(zip, directory, folded);
    if (result == GOTO_STALE && !fresh)
    {
        // Rewritten within the same instant as the version recorded.
        ReadDirectory(zip, directory);
        result = GoTo(zip, directory, folded);
    }
    return result == GOTO_DONE;
}
