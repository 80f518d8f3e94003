// The main window: its rectangle for each display form, creation, destruction and the switch.

#include "engine/base/PictureArea.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"

namespace
{
const int kClientWidth = 1024;
const int kClientHeight = 768;
const char16_t kClassName[] = u"QuorvelClass";

// AdjustWindowRectEx moves the edges outward from the client area, so left and top can turn
// negative and the size has to be taken as a difference.
void OuterSize(int clientW, int clientH, DWORD style, int& outerW, int& outerH)
{
    RECT r{0, 0, clientW, clientH};
    AdjustWindowRectEx(&r, style, 0, 0);
    outerW = r.right - r.left;
    outerH = r.bottom - r.top;
}
}  // namespace

// Fills rect with the outer rectangle and returns the style that goes with it; callers must use
// the two together, as the frame size depends on the style.
DWORD GetWindowRectForMode(bool fullscreen, RECT& rect)
{
    if (fullscreen)
    {
        rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return WS_POPUP;
    }
    const DWORD style = kWindowedStyle;
    RECT work{0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    int outerW = 0, outerH = 0;
    OuterSize(kClientWidth, kClientHeight, style, outerW, outerH);
    if (outerH > work.bottom || outerW > work.right)
    {
        const int overflowH = outerH - work.bottom;
        const int overflowW = outerW - work.right;
        const int frame = GetSystemMetrics(SM_CYDLGFRAME);
        const int caption = GetSystemMetrics(SM_CYCAPTION);
        const float aspect = kPictureAspect;
        int clientW = 0, clientH = 0;
        // The side that overflows more is fitted and the other follows from the aspect. With a
        // work area of 1366 by 728, a frame of 3 and a caption of 22, the height decides: 728 - 22
        // - 6 = 700, and an aspect of 4/3 gives a width of 933.
        if (overflowW > overflowH)
        {
            clientW = work.right - 2 * frame;
            clientH = static_cast<int>(static_cast<float>(clientW) / aspect);
        }
        else
        {
            clientH = work.bottom - caption - 2 * frame;
            clientW = static_cast<int>(static_cast<float>(clientH) * aspect);
        }
        // Measured again, because the centring below needs the outer size of the reduced client
        // area.
        OuterSize(clientW, clientH, style, outerW, outerH);
    }
    rect.left = (work.right - outerW) / 2;
    rect.top = (work.bottom - outerH) / 2;
    rect.right = rect.left + outerW;
    rect.bottom = rect.top + outerH;
    return style;
}

void SetFullscreen(bool on)
{
    // g_fullscreen holds 0 or 1; asking for the present form changes nothing, so the window is not
    // moved back to the centre.
    if (g_fullscreen == (on ? 1 : 0))
        return;
    g_fullscreen = on ? 1 : 0;
    RECT rect{};
    const DWORD style = GetWindowRectForMode(g_fullscreen != 0, rect);
    // The call replaces the whole style, so WS_VISIBLE is added or the visible bit would be lost.
    SetWindowLongW(g_hWnd, GWL_STYLE, static_cast<intptr_t>(style | WS_VISIBLE));
    SetWindowPos(g_hWnd, g_fullscreen ? HWND_TOPMOST : HWND_NOTOPMOST, rect.left, rect.top,
                 rect.right - rect.left, rect.bottom - rect.top, SWP_SHOWWINDOW);
}

// The window is created in the windowed form; SetFullscreen switches it later. On failure g_hWnd
// stays null and false is returned.
bool CreateMainWindow()
{
    Log("cGame", "^6", "CreateWindow Started...");
    RECT rect{};
    const DWORD style = GetWindowRectForMode(false, rect);
    g_hWnd = CreateWindowExW(0, kClassName, g_windowTitle, style, rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                             g_hInstance, nullptr);
    if (!g_hWnd)
    {
        Log("cGame", "^4", "CreateWindowEx failed!");
        return false;
    }
    Log("cGame", "^6", "CreateWindowEx... Ok");
    // Passing 0 asks for a copy of the system menu that can be changed, to which the About entry
    // is added.
    HMENU menu = GetSystemMenu(g_hWnd, 0);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAboutCommand, u"&About");
    ShowWindow(g_hWnd, SW_SHOWNORMAL);
    SetActiveWindow(g_hWnd);
    UpdateWindow(g_hWnd);
    Log("cGame", "^6", "Resizing and Updating Window... Ok");
    return true;
}

// Can be called without a window: only DestroyWindow is skipped.
void DestroyMainWindow()
{
    if (g_hWnd)
        DestroyWindow(g_hWnd);
    g_hWnd = nullptr;
    Log("cGame", "^6", "DestroyWindow... Ok");
    MSG msg;
    // What is left in the queue is removed without being dispatched, so no later message loop
    // picks up messages meant for the destroyed window.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
    Log("cGame", "^6", "Clear message's queue... Ok");
}
