/*
 * Sends messages straight to WndProc and checks what comes out: events at the focused widget,
 * messages posted to the queue, and the global flags for activation and device reset. No message
 * loop runs, so a test that expects a posted message takes it from the queue and passes it on
 * itself. The flags outlive a test, which is why the fixture clears them.
 */
#include "GameFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/platform/Platform.h"
#include "engine/render/D3D8Device.h"

namespace
{
class WindowProcedure : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Win32Test_Reset();
        // Made before SetFocus, which is given the same name; the events the tests read arrive at
        // this widget.
        screen = new cRecordingWidget("play");
        game->SetFocus("play");
    }
    void TearDown() override
    {
        Win32Test_Reset();
        g_inactive = 0;
        g_deviceLost = g_forceReset = g_displayChanged = 0;
        GameTest::TearDown();
    }

    // Empties the whole queue, so a second call answers only for what was posted since the first.
    bool QuitPosted()
    {
        MSG msg{};
        bool quit = false;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            quit |= msg.message == WM_QUIT;
        return quit;
    }

    cRecordingWidget* screen = nullptr;
};

TEST_F(WindowProcedure, ButtonsAreNumberedTheSameForPressAndRelease)
{
    const struct { UINT message; int event; intptr_t button; } cases[] = {
        {WM_LBUTTONDOWN, WEVT_MOUSEDOWN, 0}, {WM_LBUTTONUP, WEVT_MOUSEUP, 0},
        {WM_MBUTTONDOWN, WEVT_MOUSEDOWN, 1}, {WM_MBUTTONUP, WEVT_MOUSEUP, 1},
        {WM_RBUTTONDOWN, WEVT_MOUSEDOWN, 2}, {WM_RBUTTONUP, WEVT_MOUSEUP, 2},
    };
    for (const auto& c : cases)
    {
        screen->events.clear();
        WndProc(nullptr, c.message, 0, MAKELPARAM(3, 4));
        ASSERT_EQ(screen->events.size(), 1u);
        EXPECT_EQ(screen->events[0].first, c.event);
        EXPECT_EQ(screen->events[0].second, c.button);
    }
    screen->events.clear();
    // 40000 does not fit a signed 16-bit half: read as signed it would become -25536.
    WndProc(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(40000, 700));
    ASSERT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(screen->events[0].second, PackClientPos(40000, 700));  // halves taken unsigned
}

TEST_F(WindowProcedure, CloseQuitsWithoutDestroyingAndSystemCommandsAreSwallowed)
{
    EXPECT_EQ(WndProc(nullptr, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(QuitPosted());
    EXPECT_EQ(WndProc(nullptr, WM_ERASEBKGND, 0, 0), 1);
    for (WPARAM command : {SC_KEYMENU, SC_SCREENSAVE, SC_MONITORPOWER})
        EXPECT_EQ(WndProc(nullptr, WM_SYSCOMMAND, command, 0), 0);
    // The quit from WM_CLOSE was taken out above, so this covers only the messages sent after it.
    EXPECT_FALSE(QuitPosted());
    WndProc(nullptr, WM_SYSCOMMAND, kAboutCommand, 0);
    EXPECT_NE(Win32Test_LastMessageBox().find("Version 1.0"), std::string::npos);
}

TEST_F(WindowProcedure, SizeMessagesResizeAndRequestAReset)
{
    WndProc(nullptr, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    EXPECT_EQ(g_deviceLost, 1);
    EXPECT_EQ(g_forceReset, 1);
    // A display change replaces the forced reset asked for by the resize: one flag is cleared as
    // the other is set.
    WndProc(nullptr, WM_DISPLAYCHANGE, 0, 0);
    EXPECT_EQ(g_forceReset, 0);
    EXPECT_EQ(g_displayChanged, 1);

    WndProc(nullptr, WM_SIZE, SIZE_MINIMIZED, 0);  // becomes a deactivation
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_ACTIVATE);
    EXPECT_EQ(msg.wParam, WA_INACTIVE);
    // Minimising only posts the deactivation; g_inactive is checked after the posted message has
    // been handled like any other.
    WndProc(nullptr, msg.message, msg.wParam, msg.lParam);
    EXPECT_EQ(g_inactive, 1);
    WndProc(nullptr, WM_ACTIVATE, WA_CLICKACTIVE, 0);
    EXPECT_EQ(g_inactive, 0);
}

TEST_F(WindowProcedure, TrackingSizeLimits)
{
    // Zeroed, so every limit checked below must have been written by WndProc.
    MINMAXINFO info{};
    WndProc(nullptr, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 320);
    EXPECT_EQ(info.ptMinTrackSize.y, 240);
    EXPECT_EQ(info.ptMaxTrackSize.x, 2048);
    EXPECT_EQ(info.ptMaxTrackSize.y, 2048);
}
}  // namespace
