// The application's profile operations and the profile index "info.dat".

#include "engine/base/Format.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/BinaryFile.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/DirIterator.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/framework/PlayerLevel.h"
#include "game/framework/SaveFailure.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace
{
const char kProfileFolder[] = "{AppPath}/profile/";
const char kIndexFile[] = "{AppPath}/profile/info.dat";
// An id string and a name string take at least their two length fields.
const size_t kMinEntryBytes = 4;
const char kDeletedSuffix[] = ".deleted";

// A kept file's name and its folder inside the game's folder, short enough for a box.
std::pair<std::string, std::string> KeptPlace(const std::string& file)
{
    const size_t slash = file.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash);
    const std::string app = cFilePath("{AppPath}/").GetFullPath();
    if (folder.compare(0, app.size(), app) == 0)
        folder.erase(0, app.size());
    return {file.substr(slash + 1), folder};
}

// Nothing of any kind stands in the place of the profile's folder.
bool HasNoProfileFolder(const std::string& id)
{
    struct stat info;
    return !StatWithoutLinks(cFilePath(kProfileFolder + id).GetFullPath(), info) && errno == ENOENT;
}

// Modification time of a profile's file, -1 without one.
long long SavedAt(const std::string& file)
{
    struct stat info;
    return StatWithoutLinks(file, info) && S_ISREG(info.st_mode) ? static_cast<long long>(info.st_mtime) : -1;
}
}  // namespace

bool IsValidPlayerId(const std::string& id)
{
    if (id.size() < 4 || id.compare(0, 3, "plr") != 0)
        return false;
    for (size_t i = 3; i < id.size(); ++i)
        if (id[i] < '0' || id[i] > '9')
            return false;
    return true;
}

std::string DeletedProfileFolderName(const std::string& id)
{
    return id + kDeletedSuffix;
}

bool IsDeletedProfileFolderName(const std::string& name)
{
    const size_t suffix = name.size() - std::min(name.size(), sizeof(kDeletedSuffix) - 1);
    return name.compare(suffix, std::string::npos, kDeletedSuffix) == 0 && IsValidPlayerId(name.substr(0, suffix));
}

std::string cMiddle::GetProfilePath(const std::string& id)
{
    if (!IsValidPlayerId(id))
        return std::string();
    return kProfileFolder + id + "\\";
}

std::string cMiddle::AllocatePlayerId()
{
    for (;;)
    {
        // A number at the end of the int range (only a damaged index has one) starts again
        // from 0: a profile without an id could never be saved. Taken ids are still skipped.
        if (m_nextPlayerNumber < 0 || m_nextPlayerNumber == INT32_MAX)
            m_nextPlayerNumber = 0;
        const std::string id = Format("plr%03i", m_nextPlayerNumber);
        ++m_nextPlayerNumber;
        if (m_profiles.count(id) == 0 && !FileExists(cFilePath(GetProfilePath(id))))
        {
            m_profiles[id] = std::string();
            return id;
        }
    }
}

std::string cMiddle::FindPlayerId(const std::string& name)
{
    for (const auto& entry : m_profiles)
        if (entry.second == name)
            return entry.first;
    return std::string();
}

int cMiddle::Logon(const std::string& requested)
{
    if (m_player && m_player->id == requested)
        return 0;
    // Only ids this game makes are folder names; anything else starts a new profile.
    std::string id = requested;
    if (!id.empty() && !IsValidPlayerId(id))
    {
        Log("cMiddle", "^5", "Invalid player id '%s', a new profile is created", id);
        id.clear();
    }
    if (m_player)
    {
        // Switching players must not drop progress that could not be written: stay on this one.
        m_saveError = m_player->Save();
        if (m_saveError != 0)
        {
            Log("cMiddle", "^5", "Player '%s' stays logged on: the progress could not be saved", m_player->id);
            PostNotice(SaveFailureText("ErrorSaveProgress", m_saveError));
            return m_saveError;
        }
        Log("cMiddle", "^6", "Logoff player with id '%s'", m_player->id);
        delete m_player;
        m_player = nullptr;
    }
    m_player = CreatePlayer(id);
    // A new profile's folder was found free: there is nothing of it to read, and a folder that
    // cannot be looked into is told by the start as a save that fails, not as this player's.
    if (id.empty() || !m_player->Load())
    {
        const auto known = m_profiles.find(id);
        if (known != m_profiles.end())
            m_player->SetName(known->second);
        // The index names the active profile only once its file is complete.
        m_saveError = m_player->Save();
        if (!m_player->loadFailure.empty())
        {
            const std::string who = m_player->name.empty() ? m_player->id : m_player->name;
            const auto kept = KeptPlace(m_player->keptFile);
            if (m_player->UnreadFileInPlace())
                PostNotice(Format(LocaleString("ErrorProfileUnreadStays"), who, SaveFailureCause(m_saveError)));
            else
                PostNotice(Format(LocaleString("ErrorProfileUnread"), who, kept.first, kept.second));
        }
    }
    // From here on a start after a kill comes back to this profile.
    if (m_saveError == 0)
        m_saveError = SaveProfiles();
    Log("cMiddle", "^6", "Logon player with id '%s'", m_player->id);
    return 0;
}

std::string cMiddle::NewPlayer(const std::string& name)
{
    std::unique_ptr<cPlayerBase> player(CreatePlayer(std::string()));
    const std::string id = player->id;
    player->SetName(name);
    m_saveError = player->Save();
    player.reset();
    // A profile that could not be written is not listed: the index names only whole ones.
    if (m_saveError != 0)
    {
        m_profiles.erase(id);
        return std::string();
    }
    m_saveError = SaveProfiles();
    return id;
}

int cMiddle::DeletePlayer(const std::string& id)
{
    if (!m_player)
    {
        Log("cMiddle", "^6", "Active player not found. Delete '%s' canceled.", id);
        return 1;
    }
    if (id == m_player->id)
    {
        Log("cMiddle", "^6", "Can't delete active player: %s", id);
        return 2;
    }
    // The folder removed is named by the id: only a listed id of our own form may name one.
    if (!IsValidPlayerId(id) || m_profiles.count(id) == 0)
    {
        Log("cMiddle", "^5", "Player '%s' is not listed. Delete canceled.", id);
        return 3;
    }
    // The folder leaves the profiles' names first: from then on a kill cannot bring the player
    // back, as no start takes in that name and one that still finds the id listed drops it. The
    // index follows, and the folder goes last. Only a folder reached without a link is moved or
    // removed: one that leads elsewhere is left alone.
    const cFilePath deleted(kProfileFolder + DeletedProfileFolderName(id));
    RemoveFolder(deleted);
    const bool movedAside = RenameFolder(cFilePath(GetProfilePath(id)), DeletedProfileFolderName(id));
    m_profiles.erase(id);
    SaveProfiles();
    if (!RemoveFolder(movedAside ? deleted : cFilePath(GetProfilePath(id))) && errno != ENOENT)
        Log("cMiddle", "^5", "Can't remove the folder of player '%s': %s", id, std::strerror(errno));
    Log("cMiddle", "^6", "Player '%s' is deleted", id);
    return 0;
}

int cMiddle::SaveProfiles()
{
    if (!m_player)
    {
        Log("cMiddle", "^5", "No active player: the profile index is not saved");
        return EINVAL;
    }
    cByteBuffer buffer;
    buffer.WriteInt(m_nextPlayerNumber);
    // The index never names a profile without its file: one whose saves all failed is left out.
    std::vector<const std::pair<const std::string, std::string>*> whole;
    for (const auto& entry : m_profiles)
        if (FileExists(cFilePath(GetProfilePath(entry.first) + cPlayerBase::kFileName)))
            whole.push_back(&entry);
    buffer.WriteInt(static_cast<int32_t>(whole.size()));
    for (const auto* entry : whole)
    {
        buffer.WriteString(entry->first);
        buffer.WriteString(entry->second);
    }
    buffer.WriteString(m_player->id);
    const cSaveResult saved = SaveBinary(buffer, cFilePath(kIndexFile), true);
    if (saved.Ok())
        return 0;
    Log("cMiddle", "^5", "Can't save the profile index");
    return saved.cause;
}

void cMiddle::TakeInUnlistedProfiles()
{
    cDirIterator listing;
    for (cFilePath entry = listing.First(cFilePath(kProfileFolder)); !entry.IsEmpty(); entry = listing.Next())
    {
        const std::string id = entry.GetName();
        if (!IsValidPlayerId(id) || m_profiles.count(id) != 0 || !IsDirectory(entry))
            continue;
        std::unique_ptr<cPlayerBase> player(CreatePlayer(id));
        if (!player->Load())
            continue;
        m_profiles[id] = player->name;
        Log("cMiddle", "^6", "Profile '%s' was not in the profile index and is taken in", id);
    }
}

std::string cMiddle::LastSavedProfile()
{
    std::string newest;
    long long newestTime = -1;
    for (const auto& entry : m_profiles)
    {
        const long long time = SavedAt(cFilePath(GetProfilePath(entry.first) + cPlayerBase::kFileName).GetFullPath());
        if (time > newestTime)
        {
            newest = entry.first;
            newestTime = time;
        }
    }
    return newest;
}

void cMiddle::TellOfDamagedSettings()
{
    if (!g_game)
        return;
    if (g_game->m_settingsKeepError != 0)
    {
        PostNotice(Format(LocaleString("ErrorSettingsUnreadStays"), SaveFailureCause(g_game->m_settingsKeepError)));
        return;
    }
    if (g_game->m_settingsKeptAs.empty())
        return;
    const auto place = KeptPlace(g_game->m_settingsKeptAs);
    PostNotice(Format(LocaleString(g_game->m_settingsWasLink ? "ErrorSettingsLinked" : "ErrorSettingsUnread"),
                      place.first, place.second));
}

void cMiddle::TakeInAfterADamagedIndex()
{
    const cFilePath index(kIndexFile);
    std::string kept;
    // Kept for a look, and out of the way of the next save of the index.
    const cSaveResult moved = KeepDamagedFile(index, kept);
    if (moved.Ok())
        Log("cMiddle", "^5", "The profile index is damaged and kept as %s; the profiles on disk are taken in", kept);
    else
        Log("cMiddle", "^5", "The profile index is damaged and stays in its place; the profiles on disk are taken in");
    TakeInUnlistedProfiles();
    const auto place = KeptPlace(kept);
    PostNotice(moved.Ok() ? Format(LocaleString("ErrorProfileIndexUnread"), place.first, place.second)
                          : Format(LocaleString("ErrorProfileIndexUnreadStays"), SaveFailureCause(moved.cause)));
}

bool cMiddle::ReadProfileIndex()
{
    m_profiles.clear();
    m_nextPlayerNumber = 0;
    m_storedActiveId.clear();
    cByteBuffer buffer;
    const cFilePath index(kIndexFile);
    const DataResult result = ReadBinary(&buffer, index, true);
    if (result != DATA_OK)
    {
        struct stat info;
        if (!FileExists(cFilePath(kProfileFolder)))
            CreateFolder(kProfileFolder);
        // An index in a folder that leads elsewhere is not there for the game; the start tells
        // that folder as one it cannot save into.
        if (result != DATA_CANNOT_OPEN || StatWithoutLinks(index.GetFullPath(), info))
            TakeInAfterADamagedIndex();
        else
            TakeInUnlistedProfiles();
        return false;
    }
    const int32_t next = buffer.ReadInt();
    size_t count = 0;
    if (next < 0 || !ReadCount(buffer, kMinEntryBytes, count))
    {
        TakeInAfterADamagedIndex();
        return false;
    }
    std::map<std::string, std::string> profiles;
    for (size_t i = 0; i < count; ++i)
    {
        const std::string id = buffer.ReadString();
        const std::string name = buffer.ReadString();
        if (m_interruptedDeletes.count(id) && HasNoProfileFolder(id))
            Log("cMiddle", "^6", "Player '%s' was being deleted: the profile index no longer lists it", id);
        else if (IsValidPlayerId(id))
            profiles[id] = CapStoredPlayerName(name);
        else
            Log("cMiddle", "^5", "Invalid player id '%s' in the profile index is skipped", id);
    }
    std::string active = buffer.ReadString();
    if (!active.empty() && !IsValidPlayerId(active))
    {
        Log("cMiddle", "^5", "Invalid active player id '%s' is ignored", active);
        active.clear();
    }
    m_nextPlayerNumber = next;
    m_profiles = std::move(profiles);
    m_storedActiveId = active;
    TakeInUnlistedProfiles();
    return true;
}
