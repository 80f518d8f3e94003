// The real game binary, offscreen, driven through its window channel: from the menu to the map
// and back, to the achievements wall (scrolled) and back, and from the map into a level.

#include "GameLog.h"
#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
void Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

class ScreensEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
        // Windowed: client pixels are GUI units, y down.
        cGameProcess::WriteFile(m_game.AppPath() + "/conf/settings.lua",
                                "runWindowed=true\nsoundVolume=0\nmusicVolume=0\ncurrentLocale='en'\n");
    }

    void Send(const std::string& command)
    {
        ASSERT_TRUE(m_game.Send(command)) << command;
        Pause(40);
    }
    void Key(int key) { Send("key " + std::to_string(key)); }
    // A world point of the one-screen map or menu (y up) as a client pixel.
    void Click(int x, int y)
    {
        const std::string at = std::to_string(x) + " " + std::to_string(768 - y);
        Send("mouse move " + at);
        Pause(100);
        Send("mouse down " + at);
        Send("mouse up " + at);
    }
    size_t Focused(const std::string& screen) const
    {
        const std::string line = "Set focus to widget with name '" + screen + "'.";
        const std::string log = m_game.LogText();
        size_t count = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count;
    }
    // Waits for the screen to take the focus once more, then for its pictures and its window.
    bool Reached(const std::string& screen, size_t before)
    {
        for (int i = 0; i < 300 && Focused(screen) <= before; ++i)
            Pause(100);
        Pause(4000);
        return Focused(screen) > before;
    }

    cGameProcess m_game{"dataset-screens"};
};
}  // namespace

TEST_F(ScreensEndToEnd, MenuMapLevelAndAchievementsByTheirButtons)
{
    m_game.Start({"LANG=C", "LC_ALL"});
    ASSERT_TRUE(m_game.WaitForLog("Switch to player", 120)) << m_game.LogText();
    Pause(1500);
    // The first start names the player; the menu follows.
    Send("text Tester");
    Key(13);
    ASSERT_TRUE(Reached("menu", 0)) << m_game.LogText();

    // Achievements, scrolled down by the top edge and up again, then back.
    Click(512, 390);
    ASSERT_TRUE(Reached("achieve", 0)) << m_game.LogText();
    Send("mouse move 600 760");
    Pause(800);
    Send("mouse move 600 10");
    Pause(800);
    Send("mouse move 600 400");
    Key(27);
    ASSERT_TRUE(Reached("menu", 1)) << m_game.LogText();

    // Play shows the map; its Back returns to the menu.
    Key(13);
    ASSERT_TRUE(Reached("map", 0)) << m_game.LogText();
    Key(27);
    ASSERT_TRUE(Reached("menu", 2)) << m_game.LogText();

    // Level 1's point on the first island, then "play".
    Key(13);
    ASSERT_TRUE(Reached("map", 1)) << m_game.LogText();
    Click(320, 177);
    Pause(300);
    Key(13);
    ASSERT_TRUE(Reached("level", 0)) << m_game.LogText();

    m_game.Signal(SIGTERM);
    ASSERT_EQ(m_game.WaitExit(30), 0);
    EXPECT_EQ(DataSetWarnings(m_game.LogHtml(), m_game.AppPath(), std::string(VGK_BIN_DIR) + "/data"), "");
}
