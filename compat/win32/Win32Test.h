#pragma once
// Test controls of the window-system stand-in: inject metrics, cursor, keys and a manual clock,
// fire timers and inspect the queue, all without SDL events.

#include "compat/win32/Win32.h"

#include <cstdint>
#include <string>

struct Win32TestMetrics
{
    int screenWidth;
    int screenHeight;
    RECT workArea;
    int caption;  // SM_CYCAPTION
    int frame;    // SM_CXDLGFRAME and SM_CYDLGFRAME
};

// Null goes back to the display's own values.
void Win32Test_SetMetrics(const Win32TestMetrics* metrics);
// The cursor as client pixels of the first window; GetCursorPos reports it in screen pixels.
void Win32Test_SetCursorClientPos(int x, int y);
// Once any key is set, GetAsyncKeyState answers from the test's table only.
void Win32Test_SetKeyDown(int virtualKey, bool down);
// The manual clock counts 1,000,000 ticks a second, moves only by AdvanceClock and Sleep, and
// stops the timer threads: tests fire timers themselves.
void Win32Test_UseManualClock(bool on);
void Win32Test_AdvanceClock(int64_t ticks);
void Win32Test_FireTimers();
size_t Win32Test_PendingMessages();
// The text of the last MessageBoxUtf8 call, as the box showed it.
std::string Win32Test_LastMessageBox();
// Empties the queue and the quit flag and drops every override.
void Win32Test_Reset();
// The window channel's socket for a window class of a copy that keeps its files in `dataFolder`
// (the folder given to Win32SetChannelFolder): each folder has its own, so copies on different
// folders that share a runtime folder keep theirs. A folder that does not exist yet is named
// otherwise than once it is made.
std::string Win32ChannelPath(const std::string& runtimeFolder, const std::string& dataFolder,
                             const std::string& className);
