// The real game binary, offscreen, over a small data folder of its own: start-up reaches the
// menu with its log lines in order, and the shutdown saves the profile, index and settings.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/stat.h>

namespace
{
class StartupEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The game finds its data beside its executable: a copy of the binary gets ours.
        const std::string original = cGameProcess::ReadFile(cGameProcess::Binary());
        ASSERT_FALSE(original.empty()) << "missing " << cGameProcess::Binary();
        binary = game.Root() + "/bin/quorvel";
        cGameProcess::WriteFile(binary, original);
        chmod(binary.c_str(), 0700);
        const std::string data = game.Root() + "/bin/data";
        cGameProcess::WriteFile(data + "/conf/autoexec.lua", "print('autoexec ran')\n");
        cGameProcess::WriteFile(data + "/conf/locale_en.lua", "english = true\n");
        cGameProcess::WriteFile(data + "/gui/main.lua", "function FillWindow(w) end\n");
        cGameProcess::WriteFile(data + "/level/map.lvl", "map");
    }

    cGameProcess game{"framework-e2e"};
    std::string binary;
};

TEST_F(StartupEndToEnd, StartsInOrderToTheMenuAndSavesAtShutdown)
{
    game.Start({}, binary);
    ASSERT_TRUE(game.WaitForLog("Set focus to widget with name 'menu'.", 30));
    game.Signal(SIGTERM);
    ASSERT_EQ(game.WaitExit(20), 0);

    const std::string log = game.LogText();
    const char* const lines[] = {
        "cMiddle: Start game initialization...",
        "cTolvar: Start game initialization...",
        "cTolvar: Show splash screen...",
        "cMiddle: End splash screen",
        "cMiddle: Start loading...",
        "cMiddle: Loading complete. Finish game initialization...",
        "cMiddle: Found 0 Player profiles",
        "cMiddle: Switch to player ''",
        "cMiddle: Logon player with id 'plr000'",
        "autoexec ran",
        "cGame: Set focus to widget with name 'menu'.",
    };
    size_t at = 0;
    for (const char* line : lines)
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
        at = found + 1;
    }

    EXPECT_EQ(cGameProcess::ReadFile(game.AppPath() + "/profile/info.dat").size(), 30u);
    EXPECT_EQ(cGameProcess::ReadFile(game.AppPath() + "/profile/plr000/middle.dat").size(), 1655u);
    const std::string settings = cGameProcess::ReadFile(game.AppPath() + "/conf/settings.lua");
    EXPECT_NE(settings.find("soundVolume=0.500000\nmusicVolume=0.500000\ncurrentLocale='en'\n"),
              std::string::npos)
        << settings;

    // The next start finds the profile it left.
    game.Start({}, binary);
    ASSERT_TRUE(game.WaitForLog("Found 1 Player profiles", 30));
    ASSERT_TRUE(game.WaitForLog("Switch to player 'plr000'", 5));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitExit(20), 0);
}
}  // namespace
