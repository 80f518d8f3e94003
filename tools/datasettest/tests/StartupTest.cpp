// The real game binary, offscreen, on the generated data folder: start-up to the menu and a clean
// shutdown leave no warning about a missing file, texture, font, sound, window or locale key.

#include "GameLog.h"
#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>

namespace
{
class RealGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
    }

    // Waits for a log line; pressing Space meanwhile skips the splash pictures.
    bool WaitForLogPressingSpace(const std::string& line, int seconds)
    {
        return m_game.WaitForLog(line, seconds, [this] { m_game.Send("key 32"); }, 100);
    }

    cGameProcess m_game{"dataset-game"};
};

TEST_F(RealGame, StartsToTheMenuAndEndsWithoutDataWarnings)
{
    m_game.Start();
    ASSERT_TRUE(WaitForLogPressingSpace("Start loading...", 90)) << m_game.LogHtml();
    ASSERT_TRUE(m_game.WaitForLog("Set focus to widget with name 'menu'.", 90)) << m_game.LogHtml();
    // The started game waits while inactive: raised, it draws the menu and its first window,
    // once the menu scene's pictures have loaded (one a step).
    m_game.Send("raise");
    ASSERT_TRUE(m_game.WaitForCount(cGameProcess::OpenLine("profile_new"), 1, 120)) << m_game.LogHtml();
    m_game.Signal(SIGTERM);
    ASSERT_EQ(m_game.WaitExit(30), 0);

    const std::string log = m_game.LogHtml();
    EXPECT_NE(log.find("autoexec: data set ready"), std::string::npos);
    EXPECT_EQ(DataSetWarnings(log, m_game.AppPath(), std::string(VGK_BIN_DIR) + "/data"), "");
}
}  // namespace
