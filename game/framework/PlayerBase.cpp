/*
 * Holds a player's profile and moves it between memory and its file. Load passes the stored bytes
 * to Read, and Save stores what Write produces; these two must agree on the order and width of
 * every field. The tables get their sizes from g_middle in the constructor, and reading a file
 * with other counts does not change them. A failed Load of an existing file leaves a flag that
 * makes the next Save move that file aside before writing.
 */
#include "game/framework/PlayerBase.h"

#include "engine/base/TextUtils.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/log/Log.h"
#include "game/framework/Middle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
// Reads a counted table into values: entries past the table's size are read and dropped,
// entries the file lacks keep what values held.
template <typename T, typename ReadOne>
bool ReadTable(cByteBuffer& buffer, std::vector<T>& values, ReadOne readOne)
{
    size_t count = 0;
    if (!ReadCount(buffer, 4, count))
        return false;
    for (size_t i = 0; i < count; ++i)
    {
        // Surplus entries are still read so that the buffer ends at the next field: with 5 stored
        // entries and a table of 3, the last two are only stepped over.
        const T value = readOne(buffer);
        if (i < values.size())
            values[i] = value;
    }
    return true;
}

int32_t ReadInt32(cByteBuffer& buffer)
{
    return buffer.ReadInt();
}

// Why a file that is there could not be opened; empty when there is no file at all.
std::string OpenFailure(const std::string& path)
{
    struct stat info;
    if (!StatWithoutLinks(path, info))
    {
        if (errno == ELOOP)
            return "its folder leads to another place";
        // Both codes mean that nothing is stored there, which Load treats as a profile not saved
        // yet and not as a failure.
        return errno == ENOENT || errno == ENOTDIR ? std::string() : std::strerror(errno);
    }
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    // Opened only to learn the error code. O_NONBLOCK keeps the call from hanging should the path
    // have become a pipe since the check above.
    const int fd = OpenFileWithoutLinks(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return std::strerror(errno);
    close(fd);
    // The file opens now although the earlier read could not open it. The answer must still not be
    // empty, or Load would take the file for missing and a save could write over it.
    return "it cannot be opened";
}
}  // namespace

cPlayerBase::cPlayerBase(const std::string& requestedId) : id(requestedId)
{
    achievementProgress.assign(g_middle->GetAchievementCount(), 0.0f);
    achievementNew.assign(g_middle->GetAchievementCount(), 0);
    values.assign(g_middle->GetPlayerValueCount(), 0);
    // The max keeps a negative count from turning into a huge size_t.
    levels.assign(static_cast<size_t>(std::max(0, g_middle->GetLevelCount())), cPlayerLevel());
    if (id.empty())
        id = g_middle->AllocatePlayerId();
    if (!levels.empty())
        levels[0].state = 1;
}

std::string CapStoredPlayerName(const std::string& name)
{
    const size_t length = Utf8Length(name);
    // Counts characters, not bytes, so no multi-byte character is split: a name of 20 loses the 4
    // from position 16 on.
    return length <= kMaxPlayerNameLength ? name : Utf8Erase(name, kMaxPlayerNameLength, length - kMaxPlayerNameLength);
}

void cPlayerBase::SetName(const std::string& newName)
{
    name = newName;
    // Adds the entry or replaces the one under this id. Read assigns the name directly and leaves
    // the map alone.
    g_middle->GetProfiles()[id] = name;
}

int cPlayerBase::SetCurrentLevel(int index)
{
    const int count = g_middle->GetLevelCount();
    // Without levels there is no valid index to clamp to, so currentLevel stays as it was.
    if (count != 0)
        currentLevel = std::min(std::max(index, 0), count - 1);
    return count;
}

bool cPlayerBase::Load()
{
    const std::string folder = g_middle->GetProfilePath(id);
    if (folder.empty())
        return false;
    const cFilePath path(folder + kFileName);
    cByteBuffer buffer;
    switch (ReadBinary(&buffer, path, true))
    {
    case DATA_OK: loadFailure = Read(buffer) ? "" : "its record is damaged"; break;
    case DATA_BAD_CHECKSUM: loadFailure = "its checksum does not match"; break;
    case DATA_CANNOT_OPEN:
        loadFailure = OpenFailure(path.GetFullPath());
        // With no file there is nothing to protect: loadFailure stays empty and the next save
        // simply creates the file.
        if (loadFailure.empty())
            return false;
        break;
    default: loadFailure = "it is empty or too large"; break;
    }
    if (loadFailure.empty())
        return true;
    keptFile = path.GetFullPath();
    // Tells Save that the file at keptFile has to be moved before anything is written to its path.
    m_unreadInPlace = true;
    Log("cMiddle", "^5", "Profile '%s' could not be read: %s; it is not written over", id, loadFailure);
    return false;
}

int cPlayerBase::Save()
{
    const std::string folder = g_middle->GetProfilePath(id);
    if (folder.empty())
        return EINVAL;
    // The folder comes with the first save: a profile that never reached the disk leaves none.
    const bool made = !IsDirectory(cFilePath(folder));
    int error = 0;
    if (made && !CreateFolder(folder, error))
    {
        Log("cMiddle", "^5", "Can't save profile '%s': its folder cannot be made: %s", id,
            std::strerror(error));
        return error;
    }
    // Has to come before SaveBinary, which writes to the same path. If the move fails, the flag
    // stays set and the next save tries again.
    if (m_unreadInPlace)
    {
        const cSaveResult kept = KeepDamagedFile(cFilePath(keptFile), keptFile);
        if (!kept.Ok())
        {
            Log("cMiddle", "^5", "Can't save profile '%s': the file it could not read stays", id);
            return kept.cause;
        }
        // Cleared before the write, so that if the write fails, a later save does not try to move
        // the file a second time.
        m_unreadInPlace = false;
        Log("cMiddle", "^5", "Profile '%s': the file it could not read is kept as %s", id, keptFile);
    }
    cByteBuffer buffer;
    Write(buffer);
    const cSaveResult saved = SaveBinary(buffer, cFilePath(folder + kFileName), true);
    if (saved.Ok())
        return 0;
    Log("cMiddle", "^5", "Can't save profile '%s'", id);
    // Only a folder made by this call is removed; one that was there before stays even when the
    // save fails.
    if (made)
        RemoveEmptyFolder(cFilePath(folder));
    return saved.cause;
}

void cPlayerBase::Write(cByteBuffer& buffer) const
{
    buffer.WriteString(name);
    // Not interpreted here, only written back as it was read, so the stored value survives a load
    // and save.
    buffer.WriteInt(reserved);
    buffer.WriteByte(hints ? 1 : 0);
    buffer.WriteInt(scoreBase);
    // Each table is preceded by its count, which lets Read cope with a file whose tables are
    // longer or shorter than the current ones.
    buffer.WriteInt(static_cast<int32_t>(achievementProgress.size()));
    for (float progress : achievementProgress)
        WriteFloat(buffer, progress);
    WriteIntList(buffer, values);
    buffer.WriteInt(static_cast<int32_t>(levels.size()));
    for (const cPlayerLevel& level : levels)
        level.Write(buffer);
    buffer.WriteInt(currentLevel);
    // The new flags come last although they precede the values in memory: stored files
    // have them there.
    WriteIntList(buffer, achievementNew);
}

bool cPlayerBase::Read(cByteBuffer& buffer)
{
    const std::string readName = buffer.ReadString();
    const int32_t readReserved = buffer.ReadInt();
    const bool readHints = buffer.ReadByte() != 0;
    const int32_t readScoreBase = buffer.ReadInt();
    // Everything is read into copies, so a return halfway leaves the profile untouched. The copies
    // start from the current tables: with 40 stored levels and 50 in the game, the last 10 keep
    // the records they had.
    std::vector<float> readProgress = achievementProgress;
    std::vector<int32_t> readValues = values;
    std::vector<cPlayerLevel> readLevels = levels;
    std::vector<int32_t> readNew = achievementNew;
    if (!ReadTable(buffer, readProgress, ReadFloat) || !ReadTable(buffer, readValues, ReadInt32))
        return false;

    size_t levelCount = 0;
    if (!ReadCount(buffer, cPlayerLevel::kMinRecordBytes, levelCount))
        return false;
    for (size_t i = 0; i < levelCount; ++i)
    {
        // Takes the records beyond the last known level; they must be parsed all the same to reach
        // the fields after them.
        cPlayerLevel scratch;
        cPlayerLevel& target = i < readLevels.size() ? readLevels[i] : scratch;
        if (!target.Read(buffer))
            return false;
    }
    const int32_t readCurrent = buffer.ReadInt();
    if (!ReadTable(buffer, readNew, ReadInt32))
        return false;

    // From here on nothing can fail the read, so the fields are replaced together.
    name = CapStoredPlayerName(readName);
    reserved = readReserved;
    hints = readHints;
    scoreBase = readScoreBase;
    achievementProgress = std::move(readProgress);
    values = std::move(readValues);
    levels = std::move(readLevels);
    achievementNew = std::move(readNew);
    // A stored level outside the range would index past the level buffers.
    currentLevel = readCurrent;
    // With 10 levels a stored 12 becomes 9 and a stored -1 becomes 0; with a level count of 0 the
    // stored value stays.
    SetCurrentLevel(readCurrent);
    return true;
}
