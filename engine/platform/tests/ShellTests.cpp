/*
 * Checks the platform layer's start-up helpers: the window's rectangle, text commands, the folders
 * behind the path variables and the system language. The tests put their input into process-wide
 * state, such as the Win32 test layer's metrics and message queue or the environment, then call
 * the function and read the result back. The variables must therefore be set before InitPaths or
 * GetSystemLanguage is called. The path tests point the user folders below a cTempFolder, so what
 * InitPaths makes for the user lies there.
 */
#include "cmake/TempFolder.h"
#include "compat/win32/Win32Test.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{
std::u16string Title()
{
    // As a string object it compares by content with the plain pointers in the tables below.
    return std::u16string(g_windowTitle);
}

TEST(GetWindowRectForMode, CentresA4To3ClientInTheWorkArea)
{
    // A window that fits keeps its full size: 1024 + 2 * 3 is 1030 wide and 768 + 23 + 2 * 3 is
    // 797 high, so left is (1920 - 1030) / 2 = 445 and top is (1040 - 797) / 2, cut to 121. Full
    // screen takes all 1080 rows, not the work area's 1040.
    const struct
    {
        Win32TestMetrics metrics;
        bool fullscreen;
        DWORD style;
        // The rectangle may leave the work area: at 800 wide the client has 794, which needs 595
        // rows at 4:3, 624 with the frame, so the window starts at -12.
        RECT expected;
    } cases[] = {
        {{1920, 1080, {0, 0, 1920, 1040}, 23, 3}, false, kWindowedStyle, {445, 121, 1475, 918}},
        // Too low: the height decides and the width follows at 4:3.
        {{1024, 768, {0, 0, 1024, 738}, 23, 3}, false, kWindowedStyle, {36, 0, 987, 738}},
        // Too narrow by more than too low: the width decides.
        {{800, 600, {0, 0, 800, 600}, 23, 3}, false, kWindowedStyle, {0, -12, 800, 612}},
        // No frame metrics (SDL without a window manager): an exact fit stays 1024 x 768.
        {{1024, 768, {0, 0, 1024, 768}, 0, 0}, false, kWindowedStyle, {0, 0, 1024, 768}},
        {{1920, 1080, {0, 0, 1920, 1040}, 23, 3}, true, WS_POPUP, {0, 0, 1920, 1080}},
    };
    for (const auto& c : cases)
    {
        Win32Test_SetMetrics(&c.metrics);
        RECT r{};
        EXPECT_EQ(GetWindowRectForMode(c.fullscreen, r), c.style);
        EXPECT_EQ(r.left, c.expected.left) << c.metrics.workArea.right;
        EXPECT_EQ(r.top, c.expected.top) << c.metrics.workArea.right;
        EXPECT_EQ(r.right, c.expected.right) << c.metrics.workArea.right;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.metrics.workArea.right;
    }
    Win32Test_SetMetrics(nullptr);
}

TEST(PlatformCommand, ExitMatchesExactlyAndTitleTakesTextAfterTheFirstEquals)
{
    const struct { const char* command; bool quits; const char16_t* title; } cases[] = {
        {"exit", true, u"Quorvel"},
        {"Exit", false, u"Quorvel"},
        {"exit ", false, u"Quorvel"},
        {"exit=1", false, u"Quorvel"},
        {"achieve=3", false, u"Quorvel"},
        {"titles=x", false, u"Quorvel"},
        {"title=a=b", false, u"a=b"},
        {"title=Caf\xC3\xA9", false, u"Caf\u00E9"},
        {"title", false, u""},
    };
    for (const auto& c : cases)
    {
        // Queue and title are set anew for each row, so a quit or a title left by the row before
        // cannot pass for this one's.
        Win32Test_Reset();
        SetTitleText("Quorvel");
        // The answer is 0 for unknown commands too; only the queue and the title tell what a
        // command did.
        EXPECT_EQ(PlatformCommand(c.command), 0);
        MSG msg{};
        const bool quit = PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT;
        EXPECT_EQ(quit, c.quits) << c.command;
        EXPECT_EQ(Title(), c.title) << c.command;
    }
}

TEST(PlatformCommand, LongTitleIsCutAtACodePointBoundary)
{
    PlatformCommand(("title=" + std::string(300, 'a')).c_str());
    EXPECT_EQ(Title(), std::u16string(254, u'a'));
    // The pair would take units 254 and 255 of 254 free: it goes whole.
    PlatformCommand(("title=" + std::string(253, 'b') + "\xF0\x9F\x98\x80").c_str());
    EXPECT_EQ(Title(), std::u16string(253, u'b'));
    // 252 units and the pair's two make exactly 254, so here the pair is kept.
    PlatformCommand(("title=" + std::string(252, 'c') + "\xF0\x9F\x98\x80").c_str());
    EXPECT_EQ(Title(), std::u16string(252, u'c') + u"\U0001F600");
}

TEST(InitPaths, VariablesFollowTheExecutableAndTheUserFolders)
{
    const cTempFolder folder("platform-paths");
    const std::string& root = folder.Path();
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    setenv("HOME", root.c_str(), 1);
    InitPaths(nullptr);
    const std::string exe = GetPathVariable(PATHVAR_EXE);
    EXPECT_NE(exe.find("engine/platform"), std::string::npos);
    EXPECT_EQ(GetPathVariable(PATHVAR_STATIC), exe + "/data");
    EXPECT_EQ(GetPathVariable(PATHVAR_APP), root + "/share/Morvane/tessik/Quorvel");
    EXPECT_EQ(GetPathVariable(PATHVAR_USER), root);
    struct stat st{};
    // InitPaths has to make the folder, not just name it.
    EXPECT_EQ(stat(GetPathVariable(PATHVAR_APP).c_str(), &st), 0);
}

TEST(InitPaths, NoUsableUserDataFolderIsNeverReplacedByTheProgramsFolder)
{
    const cTempFolder folder("platform-paths");
    const std::string& root = folder.Path();
    std::ofstream(root + "/file") << "not a folder";
    const char* home = std::getenv("HOME");
    // Copied because setenv may invalidate the text getenv pointed to; afterwards home is only
    // tested for null.
    const std::string savedHome = home ? home : "";
    // A plain file stands where the data home should be, so no folder can be made below it and the
    // one below HOME is taken.
    setenv("XDG_DATA_HOME", (root + "/file").c_str(), 1);
    setenv("HOME", root.c_str(), 1);
    InitPaths(nullptr);
    EXPECT_EQ(GetPathVariable(PATHVAR_APP), root + "/.local/share/Morvane/tessik/Quorvel");
    EXPECT_EQ(AppPathFallback(), "");

    // Nothing can be made: the folder is named where it should be, for the start-up's words.
    setenv("HOME", (root + "/file/home").c_str(), 1);
    InitPaths(nullptr);
    EXPECT_EQ(GetPathVariable(PATHVAR_APP), root + "/file/Morvane/tessik/Quorvel");
    EXPECT_EQ(AppPathFallback(), GetPathVariable(PATHVAR_APP));
    EXPECT_FALSE(std::filesystem::exists(GetPathVariable(PATHVAR_EXE) + "/Morvane"));
    unsetenv("XDG_DATA_HOME");
    if (home)
        setenv("HOME", savedHome.c_str(), 1);
}

TEST(GetSystemLanguage, LanguagePartOrEnglish)
{
    const struct { const char* lang; const char* expected; } cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"pt-BR", "pt"}, {"C", "en"}, {"", "en"},
    };
    // These two come before LANG in the POSIX order and would decide instead of the table's
    // values.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& c : cases)
    {
        setenv("LANG", c.lang, 1);
        EXPECT_STREQ(GetSystemLanguage(), c.expected) << c.lang;
    }
}
}  // namespace
