// The real game binary, offscreen, driven through its window channel: from the menu to the map
// and back, to the achievements wall (scrolled) and back, and from the map into a level.

#include "GameLog.h"
#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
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

    void Send(const std::string& command) { ASSERT_TRUE(m_game.Send(command)) << command; }
    void Key(int key) { Send("key " + std::to_string(key)); }
    // A world point of the one-screen map or menu (y up) as a client pixel; the map finds what
    // is under the pointer at its next step.
    void Click(int x, int y)
    {
        const std::string at = std::to_string(x) + " " + std::to_string(768 - y);
        Send("mouse move " + at);
        Pause(100);
        Send("mouse down " + at);
        Send("mouse up " + at);
    }
    int Count(const std::string& line) const { return m_game.CountLog(line); }
    // The input again until the screen takes the focus once more, then its window opens once
    // more: the pictures still missing are loaded by then, one a step.
    bool Reached(const std::string& screen, const std::function<void()>& input, const std::string& window = {})
    {
        const std::string focus = cGameProcess::FocusLine(screen);
        const std::string open = cGameProcess::OpenLine(window.empty() ? screen : window);
        const int focused = Count(focus);
        const int opened = Count(open);
        return cGameProcess::Retry(input, [&] { return Count(focus) > focused; }, 120) &&
               m_game.WaitForCount(open, opened + 1, 300);
    }

    cGameProcess m_game{"dataset-screens"};
};
}  // namespace

TEST_F(ScreensEndToEnd, MenuMapLevelAndAchievementsByTheirButtons)
{
    m_game.Start({"LANG=C", "LC_ALL"});
    // The first start names the player in a window over the menu; the menu shows again after.
    ASSERT_TRUE(m_game.WaitForCount(cGameProcess::OpenLine("profile_new"), 1, 300)) << m_game.LogText();
    Send("text Tester");
    Key(13);
    ASSERT_TRUE(m_game.WaitForCount(cGameProcess::OpenLine("menu"), 2, 60)) << m_game.LogText();

    // Achievements, scrolled down by the top edge and up again, then back.
    ASSERT_TRUE(Reached("achieve", [&] { Click(512, 390); })) << m_game.LogText();
    Send("mouse move 600 760");
    Pause(800);
    Send("mouse move 600 10");
    Pause(800);
    Send("mouse move 600 400");
    ASSERT_TRUE(Reached("menu", [&] { Key(27); })) << m_game.LogText();

    // Play shows the map; its Back returns to the menu.
    ASSERT_TRUE(Reached("map", [&] { Key(13); })) << m_game.LogText();
    ASSERT_TRUE(Reached("menu", [&] { Key(27); })) << m_game.LogText();

    // Level 1's point on the first island, then "play"; the level opens with its talk.
    ASSERT_TRUE(Reached("map", [&] { Key(13); })) << m_game.LogText();
    Click(320, 177);
    ASSERT_TRUE(Reached("level", [&] { Key(13); }, "talk")) << m_game.LogText();

    m_game.Signal(SIGTERM);
    ASSERT_EQ(m_game.WaitExit(60), 0);
    EXPECT_EQ(DataSetWarnings(m_game.LogHtml(), m_game.AppPath(), std::string(VGK_BIN_DIR) + "/data"), "");
}
