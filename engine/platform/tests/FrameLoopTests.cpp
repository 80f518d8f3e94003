/*
 * Runs the platform's frame loop one pass at a time and checks whether a pass handles a message,
 * waits, runs a frame or sleeps. The fixture puts a manual clock in place of the real counter, so
 * elapsed time is just what a test adds or the pacing sleeps. A recording screen holds the focus
 * and shows which frames got through and with what dt. The loop keeps its state in globals, so the
 * counter baseline is set before a test and the inactive flag cleared after it.
 */
#include "GameFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/platform/FramePacer.h"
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
        // Read after the switch to the manual clock, because the first frame's dt is measured from
        // this value.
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
    // A pass takes one message: the two WM_NULLs use up two passes without a tick, and the third
    // meets the quit and returns false.
    PostQuitMessage(0);
    EXPECT_TRUE(RunFramePass());
    EXPECT_TRUE(RunFramePass());
    EXPECT_TRUE(screen->ticks.empty());
    EXPECT_FALSE(RunFramePass());
}

TEST_F(FrameLoop, FrameTimeIsTheCounterDifferenceInSingleSeconds)
{
    // A twentieth of a second gives dt 0.05, longer than the 1/30 s step, so one step runs as
    // well.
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
        // The clock moves before the post, so the ten seconds are already over when the message
        // wakes the loop.
        Win32Test_AdvanceClock(10 * g_perfFrequency);
        PostMessageW(nullptr, WM_NULL, 0, 0);
    });
    EXPECT_TRUE(RunFramePass());  // waits, no frame
    restorer.join();
    EXPECT_TRUE(screen->ticks.empty());
    EXPECT_TRUE(RunFramePass());  // the waking message
    WndProc(nullptr, WM_ACTIVATE, WA_ACTIVE, 0);
    Win32Test_AdvanceClock(10 * g_perfFrequency);  // inactive time again, cut by activation
    // Activation restarts the measurement, so only the 1/100 s added after it is left: dt is 0.01,
    // not 10.01.
    WndProc(nullptr, WM_ACTIVATE, WA_ACTIVE, 0);
    Win32Test_AdvanceClock(g_perfFrequency / 100);
    EXPECT_TRUE(RunFramePass());
    ASSERT_EQ(screen->ticks.size(), 1u);
    EXPECT_EQ(screen->ticks[0], 0.01f);
}

TEST_F(FrameLoop, RunWhileInactiveKeepsFramesGoing)
{
    // Set directly, without a message: nothing here would post one to end a wait, so the pass has
    // to run its frame.
    g_inactive = 1;
    game->m_runWhileInactive = true;
    Win32Test_AdvanceClock(g_perfFrequency / 10);
    EXPECT_TRUE(RunFramePass());
    EXPECT_EQ(screen->ticks.size(), 1u);
}

// A screen that says it is loading, for as long as loading is set.
class cLoadingScreen : public cRecordingWidget
{
public:
    using cRecordingWidget::cRecordingWidget;
    bool IsLoading() const override { return loading; }
    bool loading = true;
};

TEST_F(FrameLoop, FramesOutsideLoadingSleepOutTheDisplayPeriod)
{
    auto* loader = new cLoadingScreen("loading");
    g_framePacer.SetRate(0);
    EXPECT_EQ(g_framePacer.GetRate(), cFramePacer::kDefaultRate);
    const struct
    {
        const char* screen;
        bool loading;
        bool paceFrames;
        bool sleeps;
    } cases[] = {
        {"play", false, true, true},
        {"loading", true, true, false},
        {"loading", false, true, true},  // loading done: paced again
        {"play", false, false, false},   // the option for unpaced frames
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.screen) + (c.loading ? " loading" : "") + (c.paceFrames ? "" : " unpaced"));
        game->SetFocus(c.screen);
        loader->loading = c.loading;
        game->m_paceFrames = c.paceFrames;
        // A fresh period: a frame well after the last one.
        Win32Test_AdvanceClock(g_perfFrequency);
        EXPECT_TRUE(RunFramePass());
        // The pass above used up the added second; the next follows at once, so its whole wait
        // shows as a clock change.
        LARGE_INTEGER before = 0;
        QueryPerformanceCounter(&before);
        EXPECT_TRUE(RunFramePass());
        LARGE_INTEGER after = 0;
        QueryPerformanceCounter(&after);
        // The manual clock moves only by sleeping: 1/60 s is 16 whole milliseconds.
        EXPECT_EQ(after - before, c.sleeps ? g_perfFrequency * 16 / 1000 : 0);
    }
    game->m_paceFrames = true;
}

TEST_F(FrameLoop, TimerComputesFramesPerSecond)
{
    g_applyStartMode = 0;
    game->m_frameCounter = 21;
    // 21 frames become 42 per second, so one timer interval counts as half a second.
    TimerProc(nullptr, WM_TIMER, 1, 0);
    EXPECT_EQ(game->m_fps, 42);
    EXPECT_EQ(game->m_frameCounter, 0);
}
}  // namespace
