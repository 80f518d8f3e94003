// SDL events become the messages a desktop window procedure expects.

#include "compat/win32/WindowState.h"
#include "compat/win32/Utf16.h"

namespace
{
// Window coordinates to drawable (physical) pixels.
LPARAM PixelPosition(HWND window, int x, int y)
{
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window->sdl, &ww, &wh);
    SDL_GL_GetDrawableSize(window->sdl, &dw, &dh);
    // A size of zero, as when SDL cannot tell it, leaves the coordinates unscaled and avoids a
    // division by zero.
    if (ww > 0 && wh > 0 && dw > 0 && dh > 0)
    {
        // With a window 1280 wide and a drawable 2560 wide, x = 100 becomes 100 * 2560 / 1280 =
        // 200. The product is made in 64 bits so that it cannot overflow an int.
        x = static_cast<int>(static_cast<int64_t>(x) * dw / ww);
        y = static_cast<int>(static_cast<int64_t>(y) * dh / wh);
    }
    return MAKELPARAM(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
}

void PostWindowEvent(HWND window, const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        PostMessageW(window, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        PostMessageW(window, WM_SIZE, SIZE_MINIMIZED, 0);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        PostMessageW(window, WM_SIZE, SIZE_MAXIMIZED, Win32ClientSizeParam(window));
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A size change reported while the window is minimized is dropped, or the window procedure
        // would take the window for restored.
        if (!(SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_MINIMIZED))
            PostMessageW(window, WM_SIZE, SIZE_RESTORED, Win32ClientSizeParam(window));
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        PostMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        PostMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        PostMessageW(window, WM_DISPLAYCHANGE, 0, 0);
        break;
    default:
        break;
    }
}

void PostKey(HWND window, const SDL_KeyboardEvent& event)
{
    // With an about item in the window, this key opens it and sends no WM_KEYDOWN. Its repeats are
    // swallowed so that holding it asks only once; its release goes on below like that of other
    // keys.
    if (event.type == SDL_KEYDOWN && event.keysym.sym == kAboutKey && window->aboutItem)
    {
        if (!event.repeat)
            PostMessageW(window, WM_SYSCOMMAND, IDM_ABOUT, 0);
        return;
    }
    // Keys without a virtual key give 0 and are dropped.
    const int vk = Win32VirtualKeyFromSdl(event.keysym.sym);
    if (!vk)
        return;
    // Bit 30: the key was already down (auto-repeat).
    const LPARAM flags = event.repeat ? (1 << 30) : 0;
    // The low bits hold the repeat count, which is 1 for each message, auto-repeat included.
    PostMessageW(window, event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, vk, flags | 1);
}

void PostText(HWND window, const char* text)
{
    // A character outside the basic plane gives two messages, one for each half of its surrogate
    // pair.
    for (char16_t unit : Win32Utf8ToUtf16(text))
        PostMessageW(window, WM_CHAR, unit, 1);
}

void PostButton(HWND window, const SDL_MouseButtonEvent& event)
{
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    UINT message = 0;
    switch (event.button)
    {
    case SDL_BUTTON_LEFT: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
    case SDL_BUTTON_MIDDLE: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    case SDL_BUTTON_RIGHT: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
    // Further buttons, such as the side ones, post nothing.
    default: return;
    }
    PostMessageW(window, message, 0, PixelPosition(window, event.x, event.y));
}
}  // namespace

void Win32PostSdlEvent(const SDL_Event& event)
{
    // These events name no window of ours, so they go to the first one; the second switch looks
    // the window up by its SDL id.
    switch (event.type)
    {
    case SDL_QUIT:
        // Also what SIGINT and SIGTERM become: they end the game as closing the window does.
        if (HWND window = Win32FirstWindow())
            PostMessageW(window, WM_CLOSE, 0, 0);
        else
            PostQuitMessage(0);
        return;
    case SDL_DISPLAYEVENT:
        // Without a window there is nobody to tell, and the change is dropped.
        if (HWND window = Win32FirstWindow())
            PostMessageW(window, WM_DISPLAYCHANGE, 0, 0);
        return;
    default:
        break;
    }

    HWND window = nullptr;
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        // An event whose id matches no window, for instance one already destroyed, is ignored here
        // and in the cases below.
        if ((window = Win32WindowFromSdl(event.window.windowID)))
            PostWindowEvent(window, event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if ((window = Win32WindowFromSdl(event.key.windowID)))
            PostKey(window, event.key);
        break;
    case SDL_TEXTINPUT:
        if ((window = Win32WindowFromSdl(event.text.windowID)))
            PostText(window, event.text.text);
        break;
    case SDL_MOUSEMOTION:
        if ((window = Win32WindowFromSdl(event.motion.windowID)))
            PostMessageW(window, WM_MOUSEMOVE, 0, PixelPosition(window, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if ((window = Win32WindowFromSdl(event.button.windowID)))
            PostButton(window, event.button);
        break;
    case SDL_MOUSEWHEEL:
        // Purely sideways scrolling has y = 0 and posts nothing.
        if ((window = Win32WindowFromSdl(event.wheel.windowID)) && event.wheel.y != 0)
        {
            // SDL reports flipped ("natural") scrolling with the sign reversed; turning it back
            // gives the wheel's own direction.
            const int turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // The turn sits in the high word of wParam. With a WHEEL_DELTA of 120, one notch back
            // is -120, or 0xFF88, and gives 0xFF880000; going through 16 unsigned bits keeps the
            // sign from filling the bits above.
            const auto delta = static_cast<uint16_t>(static_cast<int16_t>(turn * WHEEL_DELTA));
            PostMessageW(window, WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16, 0);
        }
        break;
    // The event that WakeWaiter pushes ends here too: it only has to end the wait.
    default:
        break;
    }
}
