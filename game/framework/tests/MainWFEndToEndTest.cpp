// The real game binary, offscreen, on the real data set: the first start asks for a name,
// the menu follows, the options change the volumes and the display form, and exit asks first.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A GUI point (y up, 1024 x 768) as a client pixel of the 1024 x 768 offscreen window.
struct cPoint
{
    int x;
    int y;
};
cPoint Client(int guiX, int guiY)
{
    return {guiX, 768 - guiY};
}

class MainWFEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
        ASSERT_EQ(access((std::string(VGK_BIN_DIR) + "/data/gui/main.lua").c_str(), R_OK), 0);
        // Windowed, so the pointer's pixels are known until the options switch to full screen.
        cGameProcess::WriteFile(game.AppPath() + "/conf/settings.lua",
                                "runWindowed=true\nsoundVolume=0.5\nmusicVolume=0.5\ncurrentLocale='en'\n");
    }

    // One command through the window's channel, as the platform stand-in reads it.
    void Send(const std::string& command) { ASSERT_TRUE(game.Send(command)) << command; }
    void Key(int key) { Send("key " + std::to_string(key)); }
    void Mouse(const char* kind, cPoint p)
    {
        Send(std::string("mouse ") + kind + " " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    void Click(cPoint p)
    {
        Mouse("move", p);
        Mouse("down", p);
        Mouse("up", p);
    }
    void Drag(cPoint from, cPoint to)
    {
        Mouse("move", from);
        Mouse("down", from);
        Mouse("move", to);
        Mouse("up", to);
    }
    int Opened(const std::string& window) const
    {
        return game.CountLog(cGameProcess::OpenLine(window));
    }
    // Until the window has opened `count` times.
    bool Opens(const std::string& window, int count) const
    {
        return cGameProcess::WaitUntil([&] { return Opened(window) >= count; }, 300);
    }
    // The input again until then: a window still fading in or out takes what was meant for
    // the one under it.
    bool Opens(const std::string& window, int count, const std::function<void()>& input) const
    {
        return cGameProcess::Retry(input, [&] { return Opened(window) >= count; }, 120);
    }

    static double Setting(const std::string& settings, const std::string& key)
    {
        const size_t at = settings.find(key + "=");
        return at == std::string::npos ? -1.0 : std::atof(settings.c_str() + at + key.size() + 1);
    }

    cGameProcess game{"framework-menu-e2e"};
};
}  // namespace

TEST_F(MainWFEndToEnd, FirstStartNamesThePlayerSetsOptionsAndLeavesAfterAsking)
{
    game.Start({"LANG=C", "LC_ALL"});
    ASSERT_TRUE(Opens("profile_new", 1)) << game.LogText();

    // "profile_new" is open with the default name in its entry, which has the focus; the menu
    // opened under it first.
    for (int i = 0; i < 8; ++i)
        Key(8);
    Send("text Al-e/x:");
    Key(13);
    ASSERT_TRUE(Opens("menu", 2)) << game.LogText();

    // The menu: its options.
    ASSERT_TRUE(Opens("options", 1, [&] { Click(Client(512, 272)); })) << game.LogText();
    // Sound from 0.5 to 0.2, music from 0.5 to 0.9, then full screen.
    Drag(Client(512, 478), Client(404, 478));
    Drag(Client(512, 394), Client(656, 394));
    Click(Client(348, 332));
    // Back to the menu, Esc asks, Enter answers Yes.
    Key(27);
    ASSERT_TRUE(Opens("menu", 3)) << game.LogText();
    ASSERT_TRUE(Opens("messagebox", 1, [&] { Key(27); })) << game.LogText();
    ASSERT_GT(game.Pid(), 0);
    EXPECT_EQ(waitpid(game.Pid(), nullptr, WNOHANG), 0) << "ended without asking";
    Key(13);
    EXPECT_EQ(game.WaitExit(60), 0);

    const std::string index = cGameProcess::ReadFile(game.AppPath() + "/profile/info.dat");
    EXPECT_NE(index.find("Alex"), std::string::npos) << "the typed name is the profile's";
    EXPECT_EQ(index.find("Al-e"), std::string::npos);
    EXPECT_EQ(index.find("Player"), std::string::npos);
    const std::string settings = cGameProcess::ReadFile(game.AppPath() + "/conf/settings.lua");
    EXPECT_NE(settings.find("runWindowed=false"), std::string::npos) << settings;
    EXPECT_NEAR(Setting(settings, "soundVolume"), 0.2, 0.01) << settings;
    EXPECT_NEAR(Setting(settings, "musicVolume"), 0.9, 0.01) << settings;
}
