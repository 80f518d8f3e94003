// The real game binary, offscreen, over a small data folder of its own: start-up reaches the
// menu with its log lines in order, and the shutdown saves the profile, index and settings.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/stat.h>

namespace
{
// Gives each test a root folder with its own copy of the binary and a minimal data folder. A test
// may replace data files until it calls Start.
class StartupEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The game finds its data beside its executable: a copy of the binary gets ours.
        const std::string original = cGameProcess::ReadFile(cGameProcess::Binary());
        // A fatal failure in SetUp keeps the test body from running, so a missing binary is
        // reported here and not as a log line that never came.
        ASSERT_FALSE(original.empty()) << "missing " << cGameProcess::Binary();
        binary = game.Root() + "/bin/quorvel";
        cGameProcess::WriteFile(binary, original);
        // The copy was written as plain bytes; without the execute right it could not be started.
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
    // This is the last of the lines checked below. Waiting for it makes sure the signal meets a
    // game that has finished starting.
    ASSERT_TRUE(game.WaitForLog("Set focus to widget with name 'menu'.", 30));
    game.Signal(SIGTERM);
    // SIGTERM ends a process by default. Exit code 0 shows that the game turned the signal into a
    // normal shutdown, which is what writes the files checked below.
    ASSERT_EQ(game.WaitExit(20), 0);

    const std::string log = game.LogText();
    // With 0 profiles found the switch names nobody, and the logon that follows shows the id of
    // the new player.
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
    // Each search begins just after the start of the previous match, so a line that was logged too
    // early is not found. Other lines may stand between the expected ones.
    size_t at = 0;
    for (const char* line : lines)
    {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
        at = found + 1;
    }

    // Exact sizes make a change in what is stored show up here, even when the game itself can
    // still read its files.
    EXPECT_EQ(cGameProcess::ReadFile(game.AppPath() + "/profile/info.dat").size(), 30u);
    EXPECT_EQ(cGameProcess::ReadFile(game.AppPath() + "/profile/plr000/middle.dat").size(), 1655u);
    const std::string settings = cGameProcess::ReadFile(game.AppPath() + "/conf/settings.lua");
    // The three settings are compared as one piece of text, so their order, the six decimals and
    // the quotes around the locale all count.
    EXPECT_NE(settings.find("soundVolume=0.500000\nmusicVolume=0.500000\ncurrentLocale='en'\n"),
              std::string::npos)
        << settings;

    // The next start finds the profile it left.
    game.Start({}, binary);
    // The first run logged "Found 0" and an empty player, so neither of these two lines can be
    // matched by text from that run.
    ASSERT_TRUE(game.WaitForLog("Found 1 Player profiles", 30));
    ASSERT_TRUE(game.WaitForLog("Switch to player 'plr000'", 5));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitExit(20), 0);
}
}  // namespace

namespace
{
// Counts the places where part begins, overlapping ones included, as the search moves on by one
// character: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Each broken file of the start-up is named once, with its line and Lua's message or the reason
// the audio could not be read.
TEST_F(StartupEndToEnd, BrokenFilesAreNamedWithWhatIsWrong)
{
    // SetUp has already written working files; the broken ones replace some of them before the
    // game starts.
    const std::string data = game.Root() + "/bin/data";
    cGameProcess::WriteFile(data + "/gui/main.lua", "function FillWindow(w)\n  local x = = 1\nend\n");
    cGameProcess::WriteFile(data + "/conf/autoexec.lua", "print('a')\nprint('b'\n");
    // An empty file is a valid Lua chunk that would run without error, so the game has to report
    // it by itself.
    cGameProcess::WriteFile(data + "/conf/locale_en.lua", "");
    // The loading script is what makes the game read the picture, sound and music files written
    // below.
    cGameProcess::WriteFile(data + "/conf/loading.lua", "loadTextures('{StaticPath}/texture/gui', true)\n"
                                                        "loadSounds('{StaticPath}/sound')\n"
                                                        "loadMusic('{StaticPath}/music/noise.ogg')\n");
    cGameProcess::WriteFile(data + "/texture/gui/button.png", "");
    cGameProcess::WriteFile(data + "/texture/gui/button.lua", "createTextureInfoEx('button', {\n");
    const std::string noise = "\x5A\x13\xC7\x01\xFE\x77\x00\x42\x99\x10\xAB\x3C\x5D\xE2\x08\x6F";
    cGameProcess::WriteFile(data + "/sound/click.ogg", noise + noise);
    cGameProcess::WriteFile(data + "/music/noise.ogg", noise + noise + noise);

    game.Start({}, binary);
    // None of the broken files may stop the start: the menu still has to come up.
    ASSERT_TRUE(game.WaitForLog("Set focus to widget with name 'menu'.", 30));
    game.Signal(SIGTERM);
    ASSERT_EQ(game.WaitExit(20), 0);

    const std::string log = game.LogText();
    const std::string lines[] = {
        data + "/gui/main.lua:2: unexpected symbol near '='",
        data + "/conf/autoexec.lua:3: ')' expected (to close '(' at line 2) near '<eof>'",
        data + "/texture/gui/button.lua:2: unexpected symbol near '<eof>'",
        "luafile: error in file " + data + "/conf/locale_en.lua: empty or not read to its end",
        "Locale file " + data + "/conf/locale_en.lua did not run, texts keep their keys",
        "ReadSoundBuffer: BASS_SampleLoad " + data + "/sound/click.ogg: not a sound format that can be read",
        "ReadMusicBuffer: " + data + "/music/noise.ogg: not a sound format that can be read",
    };
    // A count of 0 would mean a silent failure, and 2 the same fault told twice.
    for (const std::string& line : lines)
        EXPECT_EQ(Count(log, line), 1u) << line << "\n" << log;
    EXPECT_EQ(Count(log, "Invalid buffer"), 0u) << log;
    // The locale file exists but is empty, so it must not also be reported as missing.
    EXPECT_EQ(Count(log, "not found, change to en"), 0u) << log;
}
}  // namespace
