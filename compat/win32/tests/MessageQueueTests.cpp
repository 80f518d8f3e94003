#include "compat/win32/Win32Test.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<uintptr_t> g_ticks;

void RecordTick(HWND, UINT message, uintptr_t id, DWORD)
{
    EXPECT_EQ(message, WM_TIMER);
    g_ticks.push_back(id);
}

class MessageQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Win32Test_Reset();
        Win32Test_UseManualClock(true);
        g_ticks.clear();
    }
    void TearDown() override { Win32Test_Reset(); }

    std::vector<MSG> Drain()
    {
        std::vector<MSG> out;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            out.push_back(msg);
            // Stops at the quit message as a message loop does, so a test can then check that
            // nothing follows it.
            if (msg.message == WM_QUIT)
                break;
        }
        return out;
    }
};

TEST_F(MessageQueue, PostedMessagesComeInOrderAndQuitComesLast)
{
    PostMessageW(nullptr, WM_KEYDOWN, 'A', 0);
    PostQuitMessage(0);
    // Posted after the quit yet expected before it: the quit is held back until the posted
    // messages are gone.
    PostMessageW(nullptr, WM_CHAR, 'a', 0);
    const std::vector<MSG> got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[1].message, WM_CHAR);
    EXPECT_EQ(got[2].message, WM_QUIT);
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PeekWithoutRemoveLeavesTheMessage)
{
    PostMessageW(nullptr, WM_CHAR, 'x', 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(Win32Test_PendingMessages(), 1u);
}

TEST_F(MessageQueue, TranslateTurnsControlKeysIntoCharactersOnly)
{
    // The four control keys have the same number as key and as character (VK_RETURN and '\r' are
    // both 13), so wParam is compared with the key itself. Space and letters give none here,
    // because their WM_CHAR comes from SDL's text input and would otherwise arrive twice.
    const struct { WPARAM key; bool character; } cases[] = {
        {VK_BACK, true}, {VK_TAB, true}, {VK_RETURN, true}, {VK_ESCAPE, true},
        {VK_SPACE, false}, {'A', false}, {VK_F2, false},
    };
    for (const auto& c : cases)
    {
        MSG key{nullptr, WM_KEYDOWN, c.key, 1};
        EXPECT_EQ(TranslateMessage(&key) != 0, c.character) << c.key;
        MSG msg;
        if (c.character)
        {
            ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
            EXPECT_EQ(msg.message, WM_CHAR);
            EXPECT_EQ(msg.wParam, c.key);
        }
        EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    }
}

TEST_F(MessageQueue, TimerTicksAreDispatchedToTheCallbackAndCoalesce)
{
    // With no window and id 0 the call picks the id itself. The 500 ms never pass in this test.
    const uintptr_t id = SetTimer(nullptr, 0, 500, RecordTick);
    ASSERT_NE(id, 0u);
    Win32Test_FireTimers();
    Win32Test_FireTimers();  // still pending: no second message
    EXPECT_EQ(Win32Test_PendingMessages(), 1u);
    for (const MSG& msg : Drain())
        DispatchMessageW(&msg);
    EXPECT_EQ(g_ticks, std::vector<uintptr_t>{id});

    Win32Test_FireTimers();
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_EQ(Win32Test_PendingMessages(), 0u);  // killing drops its waiting tick
    Win32Test_FireTimers();
    EXPECT_EQ(Win32Test_PendingMessages(), 0u);
}

TEST_F(MessageQueue, WaitReturnsAtOnceWhenSomethingIsQueued)
{
    PostMessageW(nullptr, WM_NULL, 0, 0);
    EXPECT_TRUE(WaitMessage());
    // Clears the WM_NULL, so that the second wait can only return because of the quit.
    Drain();
    PostQuitMessage(0);
    EXPECT_TRUE(WaitMessage());
}

TEST_F(MessageQueue, ManualClockMovesOnlyWhenTold)
{
    LARGE_INTEGER frequency = 0, a = 0, b = 0, c = 0;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&a);
    QueryPerformanceCounter(&b);
    EXPECT_EQ(a, b);
    Win32Test_AdvanceClock(frequency / 10);
    Sleep(100);  // advances instead of blocking
    QueryPerformanceCounter(&c);
    // A tenth of a second by AdvanceClock and 100 ms by Sleep make a fifth: at 1,000,000 counts a
    // second, 100,000 + 100,000 = 200,000.
    EXPECT_EQ(c - a, frequency / 5);
}

TEST(WordPacking, PositionsTravelAsUnsignedHalves)
{
    const LPARAM p = MAKELPARAM(1023, 767);
    EXPECT_EQ(LOWORD(p), 1023);
    EXPECT_EQ(HIWORD(p), 767);
    const LPARAM wide = MAKELPARAM(0xFFFF, 0xFFFF);
    EXPECT_GT(wide, 0);  // never sign-extended into a negative parameter
    EXPECT_EQ(HIWORD(wide), 0xFFFF);
}
}  // namespace
