#pragma once
// The platform shell: the main window, its procedure, the 500 ms timer, the display form, the
// path variables and the string commands the game sends to the platform.

#include "compat/win32/Win32.h"

#include <cstdint>

extern HINSTANCE g_hInstance;
extern HWND g_hWnd;
extern int g_fullscreen;
extern int g_inactive;
extern int g_applyStartMode;
extern int g_displayChanged;
constexpr int kWindowTitleUnits = 255;
extern char16_t g_windowTitle[kWindowTitleUnits];
extern LARGE_INTEGER g_perfFrequency;
extern LARGE_INTEGER g_lastCounter;
class cFramePacer;
extern cFramePacer g_framePacer;

constexpr DWORD kWindowedStyle = 0x00CB0000u;  // caption, system menu, minimise and maximise boxes
constexpr int kAboutCommand = 1001;

// The exit codes of WinMain.
enum eExitCode
{
    EXIT_OK = 0,
    EXIT_WINDOW_CLASS = 1,
    EXIT_DIRECT3D = 2,
    EXIT_WINDOW = 3,
    EXIT_DEVICE = 4,
    EXIT_NO_DATA = 5,
    // The user folder is locked by a program that is no copy of the game answering its channel.
    EXIT_FOLDER_IN_USE = 6,
};

int WinMain(HINSTANCE instance, HINSTANCE previous, char* commandLine, int showCommand);
LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void TimerProc(HWND window, UINT message, uintptr_t id, DWORD time);

// One pass of the frame loop: a message, or a frame when the queue is empty. False once the
// quit message was taken.
bool RunFramePass();

bool IsLeftCtrlDown();
void GetCursorClientPos(int& x, int& y);
void SetFullscreen(bool on);
DWORD GetWindowRectForMode(bool fullscreen, RECT& rect);
bool CreateMainWindow();
void DestroyMainWindow();
int PlatformCommand(const char* command);
const char* GetSystemLanguage();
void InitPaths(HINSTANCE instance);
// Copies the text into g_windowTitle, cut at a code-point boundary when it is too long.
void SetTitleText(const char* utf8);
// The About box: title, version, notice and credits.
void ShowAboutBox();
