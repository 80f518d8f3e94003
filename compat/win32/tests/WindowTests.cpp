#include "cmake/TempFolder.h"
#include "compat/win32/Win32Sdl.h"
#include "compat/win32/Win32Test.h"
#include "compat/win32/WindowState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// Answers the question for size limits, whose lParam carries a pointer to the structure to fill
// in; everything else takes the default handling.
LRESULT TestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETMINMAXINFO)
    {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{320, 240};
        info->ptMaxTrackSize = POINT{2048, 2048};
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class Window : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window exists, because its instance channel lives in this folder and must
        // not meet that of a running copy.
        setenv("XDG_RUNTIME_DIR", m_runtime.Path().c_str(), 1);
        Win32Test_Reset();
        WNDCLASSW wc{};
        wc.lpfnWndProc = TestProc;
        wc.lpszClassName = u"TestClass";
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        ASSERT_NE(RegisterClassW(&wc), 0);
        m_window = CreateWindowExW(0, u"TestClass", u"Title", WS_CAPTION | WS_SYSMENU, 0, 0, 640,
                                   480, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
        Drain();
    }
    void TearDown() override
    {
        DestroyWindow(m_window);
        Win32Test_Reset();
    }

    std::vector<MSG> Drain()
    {
        std::vector<MSG> out;
        MSG msg;
        // With m_ignoreResizes set, ordinary WM_SIZE messages are dropped, but one that reports
        // minimising is kept.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message != WM_SIZE || msg.wParam == SIZE_MINIMIZED || !m_ignoreResizes)
                out.push_back(msg);
        return out;
    }

    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

    HWND m_window = nullptr;
    const cTempFolder m_runtime{"win32-window"};
    bool m_ignoreResizes = false;
};

TEST_F(Window, TrackingLimitsComeFromTheWindowProcedure)
{
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(Win32_GetSdlWindow(m_window), &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    SDL_GetWindowMaximumSize(Win32_GetSdlWindow(m_window), &w, &h);
    EXPECT_EQ(w, 2048);
    EXPECT_FALSE(SDL_GetWindowFlags(Win32_GetSdlWindow(m_window)) & SDL_WINDOW_RESIZABLE);
}

TEST_F(Window, OuterRectangleAddsCaptionAndFrame)
{
    // Caption 23 and frame 3: the top moves up by both, 0 - 3 - 23 = -26, while the right edge
    // grows by the frame alone, 1024 + 3 = 1027.
    const Win32TestMetrics metrics{1920, 1080, RECT{0, 0, 1920, 1040}, 23, 3};
    Win32Test_SetMetrics(&metrics);
    RECT r{0, 0, 1024, 768};
    AdjustWindowRectEx(&r, WS_CAPTION, 0, 0);
    EXPECT_EQ(r.left, -3);
    EXPECT_EQ(r.top, -26);
    EXPECT_EQ(r.right, 1027);
    EXPECT_EQ(r.bottom, 771);
    // A popup has neither caption nor frame, so its rectangle stays as it is.
    RECT popup{0, 0, 10, 10};
    AdjustWindowRectEx(&popup, WS_POPUP, 0, 0);
    EXPECT_EQ(popup.top, 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(work.bottom, 1040);
}

TEST_F(Window, ClientRectAndTitle)
{
    RECT rc{};
    ASSERT_TRUE(GetClientRect(m_window, &rc));
    EXPECT_EQ(rc.right, 640);
    EXPECT_EQ(rc.bottom, 480);
    SetWindowTextW(m_window, u"Caf\u00E9");
    EXPECT_STREQ(GetWindowTitleUtf8(m_window), "Caf\xC3\xA9");
}

TEST_F(Window, MinimiseAndRestoreAreReportedWithoutAWindowManager)
{
    ShowWindow(m_window, SW_SHOW);
    m_ignoreResizes = true;
    Drain();
    ShowWindow(m_window, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(m_window));
    std::vector<MSG> got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, WM_SIZE);
    EXPECT_EQ(got[0].wParam, SIZE_MINIMIZED);

    // Resizes count again, since the restoring shows as a WM_SIZE with the old client width of
    // 640.
    m_ignoreResizes = false;
    SetForegroundWindow(m_window);  // a raise restores a minimised window
    EXPECT_FALSE(IsIconic(m_window));
    got = Drain();
    // Looked for anywhere in the list, because other messages may stand between or around the two.
    bool restored = false, activated = false;
    for (const MSG& m : got)
    {
        restored |= m.message == WM_SIZE && m.wParam == SIZE_RESTORED && LOWORD(m.lParam) == 640;
        activated |= m.message == WM_ACTIVATE && m.wParam == WA_ACTIVE;
    }
    EXPECT_TRUE(restored);
    EXPECT_TRUE(activated);
}

TEST_F(Window, SdlInputBecomesWindowMessages)
{
    const Uint32 id = SDL_GetWindowID(Win32_GetSdlWindow(m_window));
    // With this item in the system menu, the F1 press below is expected as its command and not as
    // a key.
    AppendMenuW(GetSystemMenu(m_window, 0), MF_STRING, IDM_ABOUT, u"&About");

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id;
    e.key.keysym.sym = SDLK_LEFT;
    Push(e);
    e.key.repeat = 1;
    Push(e);
    e.key.repeat = 0;
    e.key.keysym.sym = kAboutKey;
    Push(e);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = id;
    // The second character, U+1F600, does not fit one UTF-16 unit, so this one event gives three
    // WM_CHAR: 'a', 0xD83D and 0xDE00.
    SDL_strlcpy(text.text.text, "a\xF0\x9F\x98\x80", sizeof(text.text.text));
    Push(text);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONUP;
    button.button.windowID = id;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 100;
    button.button.y = 200;
    Push(button);
    button.button.button = SDL_BUTTON_MIDDLE;
    button.type = SDL_MOUSEBUTTONDOWN;
    Push(button);
    // Wheel notches in WHEEL_DELTA units, a flipped wheel turned back; no turn, no message.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = id;
    // Two notches back are -2 * 120 = -240, carried in the high half of wParam as 0xFF10. The
    // flipped wheel below turns 1 into -120, 0xFF88.
    wheel.wheel.y = -2;
    Push(wheel);
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    wheel.wheel.y = 0;
    wheel.wheel.x = 3;
    Push(wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    m_ignoreResizes = true;
    std::vector<MSG> got;
    // Focus changes come from the video driver and not from the pushed events, so they are left
    // out of the comparison.
    for (const MSG& m : Drain())
        if (m.message != WM_ACTIVATE)
            got.push_back(m);
    const struct { UINT message; WPARAM wParam; } expected[] = {
        {WM_KEYDOWN, VK_LEFT}, {WM_KEYDOWN, VK_LEFT}, {WM_SYSCOMMAND, IDM_ABOUT},
        {WM_CHAR, 'a'}, {WM_CHAR, 0xD83D}, {WM_CHAR, 0xDE00},
        {WM_RBUTTONUP, 0}, {WM_MBUTTONDOWN, 0},
        {WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<uint16_t>(-240)) << 16},
        {WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<uint16_t>(-120)) << 16}, {WM_CLOSE, 0},
    };
    // Has to stop the test on a mismatch, as the loop and the fixed indexes below rely on the
    // count.
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i)
    {
        EXPECT_EQ(got[i].message, expected[i].message) << i;
        EXPECT_EQ(got[i].wParam, expected[i].wParam) << i;
    }
    // Bit 30 tells whether the key was down before: clear on the first press, set on the repeat.
    EXPECT_FALSE(got[0].lParam & (1 << 30));
    EXPECT_TRUE(got[1].lParam & (1 << 30));  // auto-repeat
    // Entry 6 is the right button's release, with x in the low half of lParam and y in the high
    // half.
    EXPECT_EQ(LOWORD(got[6].lParam), 100);
    EXPECT_EQ(HIWORD(got[6].lParam), 200);
}
}  // namespace
