#include "GameFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/platform/Platform.h"

#include <chrono>
#include <thread>

namespace
{
class FrameLoop : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Win32Test_Reset();
        Win32Test_UseManualClock(true);
        QueryPerformanceFrequency(&g_perfFrequency);
        QueryPerformanceCounter(&g_lastCounter);
        screen = new cRecordingWidget("play");
        game->SetFocus("play");
    }
    void TearDown() override
    {
        g_inactive = 0;
        Win32Test_UseManualClock(false);
        Win32Test_Reset();
        GameTest::TearDown();
    }

    cRecordingWidget* screen = nullptr;
};

TEST_F(FrameLoop, QueuedMessagesComeBeforeAnyFrameAndQuitEndsTheLoop)
{
    PostMessageW(nullptr, WM_NULL, 0, 0);
    PostMessageW(nullptr, WM_NULL, 0, 0);
    PostQuitMessage(0);
    EXPECT_TRUE(RunFramePass());
    EXPECT_TRUE(RunFramePass());
    EXPECT_TRUE(screen->ticks.empty());
    EXPECT_FALSE(RunFramePass());
}

TEST_F(FrameLoop, FrameTimeIsTheCounterDifferenceInSingleSeconds)
{
    Win32Test_AdvanceClock(g_perfFrequency / 20);
    EXPECT_TRUE(RunFramePass());
    ASSERT_EQ(screen->ticks.size(), 1u);
    EXPECT_EQ(screen->ticks[0], 0.05f);
    EXPECT_EQ(screen->steps, 1);
}

TEST_F(FrameLoop, TimeSpentMinimisedNeverReachesDt)
{
    // Minimising: the size message turns into deactivation, and the loop starts waiting.
    PostMessageW(nullptr, WM_ACTIVATE, WA_INACTIVE, 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    WndProc(nullptr, msg.message, msg.wParam, msg.lParam);
    ASSERT_EQ(g_inactive, 1);

    // Ten seconds pass while the loop waits; then the window comes back.
    std::thread restorer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        Win32Test_AdvanceClock(10 * g_perfFrequency);
        PostMessageW(nullptr, WM_NULL, 0, 0);
    });
    EXPECT_TRUE(RunFramePass());  // waits, no frame
    restorer.join();
    EXPECT_TRUE(screen->ticks.empty());
    EXPECT_TRUE(RunFramePass());  // the waking message
    WndProc(nullptr, WM_ACTIVATE, WA_ACTIVE, 0);
    Win32Test_AdvanceClock(10 * g_perfFrequency);  // inactive time again, cut by activation
    WndProc(nullptr, WM_ACTIVATE, WA_ACTIVE, 0);
    Win32Test_AdvanceClock(g_perfFrequency / 100);
    EXPECT_TRUE(RunFramePass());
    ASSERT_EQ(screen->ticks.size(), 1u);
    EXPECT_EQ(screen->ticks[0], 0.01f);
}

TEST_F(FrameLoop, RunWhileInactiveKeepsFramesGoing)
{
    g_inactive = 1;
    game->m_runWhileInactive = true;
    Win32Test_AdvanceClock(g_perfFrequency / 10);
    EXPECT_TRUE(RunFramePass());
    EXPECT_EQ(screen->ticks.size(), 1u);
}

TEST_F(FrameLoop, TimerComputesFramesPerSecond)
{
    g_applyStartMode = 0;
    game->m_frameCounter = 21;
    TimerProc(nullptr, WM_TIMER, 1, 0);
    EXPECT_EQ(game->m_fps, 42);
    EXPECT_EQ(game->m_frameCounter, 0);
}
}  // namespace
