// The real game binary, offscreen, on the generated data folder: start-up to the menu and a clean
// shutdown leave no warning about a missing file, texture, font, sound, window or locale key.

#include "GameLog.h"
#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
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
    EXPECT_EQ(m_game.ErrorOutput(), "");
}

// Without these the menu has no buttons and the map no Back or Play: the start says which
// files, in a box and on standard error.
TEST_F(RealGame, DamagedInstalledDataIsToldAtTheStart)
{
    namespace fs = std::filesystem;
    const std::string bin = m_game.Root() + "/bin";
    const fs::path data = fs::path(VGK_BIN_DIR) / "data";
    fs::create_directories(bin + "/data");
    fs::copy_file(cGameProcess::Binary(), bin + "/quorvel");
    for (const auto& entry : fs::directory_iterator(data))
    {
        const std::string name = entry.path().filename().string();
        if (name == "gui")
            fs::copy(entry.path(), bin + "/data/" + name, fs::copy_options::recursive);
        else
            fs::create_directory_symlink(entry.path(), bin + "/data/" + name);
    }
    fs::remove(bin + "/data/gui/main.lua");
    std::ofstream(bin + "/data/gui/map.lua", std::ios::app) << "\nfunction FillWindow(\n";

    m_game.Start({}, bin + "/quorvel");
    EXPECT_TRUE(cGameProcess::WaitUntil([&] { return m_game.ErrorOutput().find("data is damaged") != std::string::npos; },
                                        120, [this] { m_game.Send("key 32"); }, 100))
        << m_game.LogText();
    const std::string told = m_game.ErrorOutput();
    for (const char* file : {"gui/main.lua", "gui/map.lua"})
        EXPECT_NE(told.find(file), std::string::npos) << file << " in " << told;
    EXPECT_NE(m_game.LogText().find("Notice for the player: The game's data is damaged"), std::string::npos);
    m_game.Signal(SIGTERM);
    EXPECT_EQ(m_game.WaitExit(30), 0);
}
}  // namespace
