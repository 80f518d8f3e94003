// The real game binary, headless: start, frames, SIGTERM, a second start, minimising.

#include "engine/platform/tests/GameProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;

class GameProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(access(cGameProcess::Binary().c_str(), X_OK), 0) << "missing " << cGameProcess::Binary();
    }

    // The window exists once its channel does.
    bool WaitForWindow(int seconds)
    {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < end)
        {
            if (access(m_game.WindowChannel().c_str(), F_OK) == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The splash and loading screens run while the window is inactive; a started game waits.
    bool WaitForStartUp(int seconds) { return m_game.WaitForLog("Loading complete", seconds); }

    static long CpuTicks(pid_t pid)
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; fields >> field; ++i)
        {
            if (i == 14)
                utime = std::stol(field);
            if (i == 15)
            {
                stime = std::stol(field);
                break;
            }
        }
        return utime + stime;
    }

    // Share of one processor the process used over the interval: unpaced frames run flat out,
    // a waiting loop uses next to nothing.
    static double CpuShare(pid_t pid, int milliseconds)
    {
        const long before = CpuTicks(pid);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        const long used = CpuTicks(pid) - before;
        return static_cast<double>(used) / sysconf(_SC_CLK_TCK) / (milliseconds / 1000.0);
    }

    pid_t StartUnpaced() { return m_game.Start({}, cGameProcess::Binary(), {"-unpaced"}); }

    cGameProcess m_game{"platform-e2e"};
};

TEST_F(GameProcess, RunsFramesAndEndsWithZeroOnSigterm)
{
    const pid_t game = StartUnpaced();
    ASSERT_TRUE(WaitForWindow(30));
    EXPECT_GT(CpuShare(game, 700), 0.25);
    m_game.Signal(game, SIGTERM);
    EXPECT_EQ(m_game.WaitExit(game, 20), 0);
    // The shutdown ran: the window took its channel away.
    EXPECT_NE(access(m_game.WindowChannel().c_str(), F_OK), 0);
}

TEST_F(GameProcess, MinimisedGameWaitsUntilASecondStartRaisesIt)
{
    const pid_t first = StartUnpaced();
    ASSERT_TRUE(WaitForWindow(30));
    ASSERT_TRUE(WaitForStartUp(60));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // past the start-mode tick

    ASSERT_TRUE(m_game.Send("minimize"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(CpuShare(first, 1000), 0.15) << "frames kept running while minimised";

    const pid_t second = m_game.Start();
    EXPECT_EQ(m_game.WaitExit(second, 20), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_GT(CpuShare(first, 700), 0.25) << "the first copy was not raised";

    m_game.Signal(first, SIGTERM);
    EXPECT_EQ(m_game.WaitExit(first, 20), 0);
}
}  // namespace
