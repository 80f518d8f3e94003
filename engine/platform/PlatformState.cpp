// The shell's program-wide state.

#include "engine/platform/FramePacer.h"
#include "engine/platform/Platform.h"

HINSTANCE g_hInstance = nullptr;
HWND g_hWnd = nullptr;
int g_fullscreen = 0;
int g_inactive = 0;
// Starts set, so the first TimerProc call that finds a game applies the start mode.
int g_applyStartMode = 1;
int g_displayChanged = 0;
char16_t g_windowTitle[kWindowTitleUnits] = u"Quorvel";
// RunFramePass divides by this; WinMain fills it before the loop.
LARGE_INTEGER g_perfFrequency = 0;
LARGE_INTEGER g_lastCounter = 0;
cFramePacer g_framePacer;
