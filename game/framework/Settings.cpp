// cMiddle::Save, the settings file "{AppPath}/conf/settings.lua" (run at the next start), the
// start's word when nothing can be saved and the clearing of what killed saves leave behind.

#include "engine/audio/SoundManager.h"
#include "engine/base/Format.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/DataManager.h"
#include "engine/files/DirIterator.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FilePath.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformPaths.h"
#include "game/framework/Middle.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/PlayerBase.h"
#include "game/framework/SaveFailure.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <vector>

std::string cMiddle::FormatSettings() const
{
    // The locale ends up inside a Lua string literal: only a safe name may go there, and
    // SafeLocaleName gives one that needs no escaping.
    const std::string locale = SafeLocaleName(g_game ? g_game->GetLocale() : std::string());
    return Format("runWindowed=%s\nsoundVolume=%f\nmusicVolume=%f\ncurrentLocale='%s'\n",
                  g_fullscreen == 1 ? "false" : "true", GetSoundVolume(), GetMusicVolume(),
                  locale);
}

int cMiddle::Save()
{
    m_saveError = 0;
    if (m_player)
    {
        m_saveError = m_player->Save();
        // The index after the profile, and only when it is whole.
        if (m_saveError == 0)
            m_saveError = SaveProfiles();
    }
    const cSaveResult settings = WriteFileAtomic(cFilePath("{AppPath}/conf/settings.lua"), FormatSettings());
    if (!settings.Ok())
    {
        Log("cMiddle", "^5", "Can't save the settings file");
        if (m_saveError == 0)
            m_saveError = settings.cause;
    }
    return m_saveError;
}

void cMiddle::TellWhenProgressCannotBeKept()
{
    if (!ForeignAppFolder().empty())
    {
        Log("cMiddle", "^5", "Progress will not be kept: %s belongs to another user", ForeignAppFolder());
        PostNotice(Format(LocaleString("ErrorForeignFolder"), ForeignAppFolder()));
        return;
    }
    int cause = m_saveError;
    for (const char* folder : {"{AppPath}/conf/", "{AppPath}/profile/"})
        if (cause == 0)
            cause = FolderWriteError(cFilePath(folder));
    // The player's own folder may be a link that every save refuses; a new player has none yet.
    if (cause == 0 && m_player)
    {
        const int own = FolderWriteError(cFilePath("{AppPath}/profile/" + m_player->id + "/"));
        cause = own == ENOENT ? 0 : own;
    }
    // A damaged profile that could not be moved aside was told with its cause already.
    if (cause == 0 || (m_player && m_player->UnreadFileInPlace()))
        return;
    // Without a data folder at all there is no place to name, only why.
    const std::string text = HasUserDataFolder()
                                 ? Format(LocaleString("ErrorSaveAtStart"), SaveFailureCause(cause),
                                          cFilePath("{AppPath}").GetFullPath())
                                 : LocaleString("ErrorNoDataFolder");
    Log("cMiddle", "^5", "Progress will not be kept: %s", std::strerror(cause));
    PostNotice(text);
}

void cMiddle::NoteDamagedData(const cFilePath& file)
{
    const std::string& path = file.GetFullPath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || !IsDirectory(cFilePath(path.substr(0, slash))))
        return;
    const std::string data = cFilePath("{StaticPath}/").GetFullPath();
    m_damagedData.push_back(path.compare(0, data.size(), data) == 0 ? path.substr(data.size()) : path);
}

void cMiddle::TellWhenDataIsDamaged()
{
    if (m_damagedData.empty())
        return;
    // A few names are enough to tell; the log has every file.
    constexpr size_t kNamed = 3;
    std::string names;
    for (size_t i = 0; i < m_damagedData.size() && i < kNamed; ++i)
        names += (i ? ", " : "") + m_damagedData[i];
    if (m_damagedData.size() > kNamed)
        names += Format(" (and %i more)", static_cast<int>(m_damagedData.size() - kNamed));
    const std::string text = Format(LocaleString("ErrorDataDamaged"), names);
    Log("cMiddle", "^5", "The game's data is damaged: %s", names);
    PostNotice(text);
    m_damagedData.clear();
}

void cMiddle::RemoveSaveLeftovers()
{
    // The folders the game writes into: its own (the log), the settings, the profile index and
    // each profile; the program's level folder only while the editor, which writes there, is on.
    for (const char* folder : {"{AppPath}/", "{AppPath}/conf/", "{AppPath}/profile/"})
        RemoveAtomicWriteLeftovers(cFilePath(folder));
    if (m_editorSwitch != 0)
        RemoveAtomicWriteLeftovers(cFilePath("{StaticPath}/level/"));
    cDirIterator profiles;
    for (cFilePath entry = profiles.First(cFilePath("{AppPath}/profile/")); !entry.IsEmpty(); entry = profiles.Next())
    {
        // The name's last dot starts its extension: "plr001.deleted" is "plr001" and "deleted".
        if (IsDeletedProfileFolderName(entry.GetName() + "." + entry.GetExt()) && IsDirectory(entry))
        {
            m_interruptedDeletes.insert(entry.GetName());
            if (RemoveFolder(entry))
                Log("cMiddle", "^6", "Removed %s, left by an interrupted delete", entry.GetFullPath());
            continue;
        }
        if (!IsValidPlayerId(entry.GetName()) || !IsDirectory(entry))
            continue;
        RemoveAtomicWriteLeftovers(entry);
        // A new profile's folder that its first save, killed, left empty: its id is free again.
        if (RemoveEmptyFolder(entry))
            Log("cMiddle", "^6", "Removed the empty profile folder %s, left by an interrupted save",
                entry.GetFullPath());
    }
}
