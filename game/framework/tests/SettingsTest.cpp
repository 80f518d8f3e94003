/*
 * Checks what a save writes to the settings file and what the next start makes of it. The tests
 * change the window mode, volumes or locale through the running game, save, and then compare the
 * file's text or restart and compare the values.
 */
#include "AppFixture.h"

#include "engine/audio/SoundManager.h"
#include "engine/files/FilePath.h"
#include "engine/platform/Platform.h"
#include "engine/script/SettingsFile.h"

namespace
{
class SettingsTest : public AppTest
{
protected:
    std::string SettingsText() const { return ReadFile(AppFile("conf/settings.lua")); }

    // One exit and the next start: save, then a fresh application reads the file back.
    void Restart()
    {
        app->Save();
        delete app;
        app = new cTolvar();
        // Run before Init, so that the start finds the saved values already set.
        ASSERT_EQ(RunSettingsFile(cFilePath(AppFile("conf/settings.lua"))), 0);
        app->Init();
    }
};

TEST_F(SettingsTest, WrittenWithSixTruncatedDigits)
{
    app->Init();
    ASSERT_NE(g_soundManager, nullptr);
    g_fullscreen = 0;
    app->Save();
    EXPECT_EQ(SettingsText(),
              "runWindowed=true\nsoundVolume=0.500000\nmusicVolume=0.500000\ncurrentLocale='en'\n");
    g_fullscreen = 1;
    // The float nearest 0.7 is about 0.69999999, so cutting after six digits gives 0.699999 where
    // rounding would give 0.700000.
    g_soundManager->SetVolume(0.7f, 1);
    app->Save();
    EXPECT_EQ(SettingsText(),
              "runWindowed=false\nsoundVolume=0.699999\nmusicVolume=0.500000\ncurrentLocale='en'\n");
    g_fullscreen = 0;
}

TEST_F(SettingsTest, VolumeSurvivesTenRestarts)
{
    app->Init();
    g_soundManager->SetVolume(0.7f, 1);
    g_soundManager->SetVolume(0.3f, 2);
    for (int i = 0; i < 10; ++i)
        Restart();
    // Allows for the cut digits: even 0.69999 gives 7000.4 here, which becomes 7000.
    EXPECT_EQ(static_cast<int>(GetSoundVolume() * 10000.0f + 0.5f), 7000);
    EXPECT_EQ(static_cast<int>(GetMusicVolume() * 10000.0f + 0.5f), 3000);
}

TEST_F(SettingsTest, LocaleNameIsNeverWrittenUnchecked)
{
    WriteFile(root + "/data/conf/locale_de_DE.lua", "de = true");
    app->Init();
    for (const char* locale : {"x';os.exit()--", "de_DE", "averyveryverylongname"})
    {
        game->ChangeLocale(locale);
        app->Save();
        // A refused name falls back to "en", even right after "de_DE" was accepted.
        const std::string expected = std::string(locale) == "de_DE" ? "de_DE" : "en";
        EXPECT_NE(SettingsText().find("currentLocale='" + expected + "'\n"), std::string::npos)
            << locale << ": " << SettingsText();
    }
}
}  // namespace
