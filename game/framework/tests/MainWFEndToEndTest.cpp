// The real game binary, offscreen, on the real data set: the first start asks for a name,
// the menu follows, the options change the volumes and the display form, and exit asks first.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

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
    void Send(const std::string& command)
    {
        ASSERT_TRUE(game.Send(command)) << command;
        Pause(30);
    }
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
    ASSERT_TRUE(game.WaitForLog("Switch to player", 120)) << "start-up did not finish";
    Pause(1500);

    // "profile_new" is open with the default name in its entry, which has the focus.
    for (int i = 0; i < 8; ++i)
        Key(8);
    Send("text Al-e/x:");
    Key(13);
    Pause(1200);

    // The menu: its options.
    Click(Client(512, 272));
    Pause(1200);
    // Sound from 0.5 to 0.2, music from 0.5 to 0.9, then full screen.
    Drag(Client(512, 478), Client(404, 478));
    Drag(Client(512, 394), Client(656, 394));
    Click(Client(348, 332));
    Pause(600);
    // Back to the menu, Esc asks, Enter answers Yes.
    Key(27);
    Pause(1200);
    Key(27);
    Pause(1200);
    ASSERT_GT(game.Pid(), 0);
    EXPECT_EQ(waitpid(game.Pid(), nullptr, WNOHANG), 0) << "ended without asking";
    Key(13);
    EXPECT_EQ(game.WaitExit(20), 0);

    const std::string index = cGameProcess::ReadFile(game.AppPath() + "/profile/info.dat");
    EXPECT_NE(index.find("Alex"), std::string::npos) << "the typed name is the profile's";
    EXPECT_EQ(index.find("Al-e"), std::string::npos);
    EXPECT_EQ(index.find("Player"), std::string::npos);
    const std::string settings = cGameProcess::ReadFile(game.AppPath() + "/conf/settings.lua");
    EXPECT_NE(settings.find("runWindowed=false"), std::string::npos) << settings;
    EXPECT_NEAR(Setting(settings, "soundVolume"), 0.2, 0.01) << settings;
    EXPECT_NEAR(Setting(settings, "musicVolume"), 0.9, 0.01) << settings;
}
