// cMiddle::Save and the settings file "{AppPath}/conf/settings.lua", run at the next start.

#include "engine/audio/SoundManager.h"
#include "engine/base/Format.h"
#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"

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
    if (m_player)
    {
        m_player->Save();
        SaveProfiles();
    }
    if (WriteText(FormatSettings(), cFilePath("{AppPath}/conf/settings.lua")) != DATA_OK)
        Log("cMiddle", "^5", "Can't save the settings file");
    return 0;
}
