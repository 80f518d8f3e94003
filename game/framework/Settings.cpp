// cMiddle::Save, the settings file "{AppPath}/conf/settings.lua" (run at the next start) and
// the clearing of what killed saves leave behind.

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
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"

#include <cerrno>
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
    if (WriteText(FormatSettings(), cFilePath("{AppPath}/conf/settings.lua")) != DATA_OK)
    {
        const int error = errno;
        Log("cMiddle", "^5", "Can't save the settings file");
        if (m_saveError == 0)
            m_saveError = error;
    }
    return m_saveError;
}

void cMiddle::RemoveSaveLeftovers()
{
    // The folders the game writes into: the settings, the profile index, each profile and the
    // editor's level files.
    std::vector<cFilePath> folders = {cFilePath("{AppPath}/conf/"), cFilePath("{AppPath}/profile/"),
                                      cFilePath("{StaticPath}/level/")};
    cDirIterator profiles;
    for (cFilePath entry = profiles.First(folders[1]); !entry.IsEmpty(); entry = profiles.Next())
        if (IsValidPlayerId(entry.GetName()) && IsDirectory(entry))
            folders.push_back(entry);
    for (const cFilePath& folder : folders)
        RemoveAtomicWriteLeftovers(folder);
}
