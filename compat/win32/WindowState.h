#pragma once
// Inside the stand-in: what a window handle holds, and the lookups the other files share.

#include "compat/win32/Win32.h"

#include <SDL.h>

#include <string>
#include <sys/types.h>
#include <thread>

struct Win32Window
{
    SDL_Window* sdl = nullptr;  // null for a window of another process
    WNDPROC proc = nullptr;
    DWORD style = 0;
    std::string title;
    std::string className;
    HCURSOR cursor = nullptr;
    bool aboutItem = false;      // the system menu holds command 1001
    bool headlessMinimized = false;  // minimised state where the video driver keeps none
    // The instance channel: another start asks this window to come to the front.
    int listenFd = -1;
    int stopFd = -1;  // an eventfd: written once to end the listener and the client it serves
    std::thread listener;
    dev_t channelDevice = 0;  // the socket file it made, removed at the end only if still there
    ino_t channelInode = 0;
    int remoteFd = -1;  // connection to the window of another process
};

// Messages the stand-in sends itself; DefWindowProcW carries them out.
enum : UINT
{
    WM_COMPAT_RAISE = 0x8F00,
    WM_COMPAT_MINIMIZE = 0x8F01,
};

// The system menu item that opens the About box, and the key that chooses it.
enum : UINT { IDM_ABOUT = 1001 };
constexpr SDL_Keycode kAboutKey = SDLK_F1;

bool Win32IsWindow(HWND window);
HWND Win32FirstWindow();
HWND Win32WindowFromSdl(Uint32 windowId);
// The video driver cannot minimise or report focus (offscreen, dummy): the stand-in then
// reports those changes itself.
bool Win32HeadlessVideo();
bool Win32EnsureVideo();
// Posts from any thread and wakes a waiting WaitMessage.
void Win32PostFromThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A pointer driven through the channel, from any thread: from then on the cursor position is
// the channel's, as a moved mouse would report it.
void Win32MoveChannelPointer(int x, int y);

// Single-instance channel (SingleInstance.cpp).
void Win32StartListening(HWND window);
void Win32StopListening(HWND window);
HWND Win32ConnectRemote(const std::string& className);
void Win32SendRemote(HWND window, const char* command);

// SDL events become messages (SdlEvents.cpp).
void Win32PostSdlEvent(const SDL_Event& event);
int Win32VirtualKeyFromSdl(SDL_Keycode key);
SDL_Keycode Win32SdlKeyFromVirtualKey(int virtualKey);

// Test support inside the stand-in.
void Win32SetManualTimers(bool on);
void Win32ResetQueue();
// The client size as a WM_SIZE lParam.
LPARAM Win32ClientSizeParam(HWND window);
