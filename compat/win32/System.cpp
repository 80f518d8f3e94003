// Clock, folders, locale, metrics and input state, with the test overrides.

#include "compat/win32/MessageBoxText.h"
#include "compat/win32/Utf16.h"
#include "compat/win32/Win32Test.h"
#include "compat/win32/WindowState.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Ticks per second of the manual clock, so one tick is a microsecond.
const int64_t kManualFrequency = 1000000;

bool g_manualClock = false;
int64_t g_manualCounter = 0;
// While set, g_metrics answers for the real screen and window borders.
bool g_metricsOverride = false;
Win32TestMetrics g_metrics{};
bool g_cursorOverride = false;
POINT g_cursorClient{0, 0};
// x in the high half, y in the low; -1 until the channel moves the pointer.
std::atomic<int64_t> g_channelPointer{-1};
bool g_keysOverride = false;
std::map<int, bool> g_keys;
// The text as last shown, after wrapping.
std::string g_lastMessageBox;

// An unset variable and an empty one both give an empty string.
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// mkdir -p; what it makes is the user's alone, as the XDG rules ask of a data home.
bool MakeFolders(const std::string& path)
{
    // Makes each parent in turn: "/a/b" makes "/a", then "/a/b". Starting at 1 skips the root's
    // slash, which would give an empty name.
    for (size_t pos = 1; pos <= path.size(); ++pos)
    {
        if (pos != path.size() && path[pos] != '/')
            continue;
        const std::string part = path.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st{};
    // EEXIST also comes for a plain file of that name, so only this check tells that the result is
    // a folder.
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Empty when there is none to use. A relative HOME would put the files wherever the game was
// started from: unusable, as the XDG rules hold a relative XDG_DATA_HOME; the account's home
// stands in only for an unset one.
std::string HomeFolder()
{
    std::string home = Env("HOME");
    if (home.empty())
        if (const passwd* pw = getpwuid(getuid()))
            home = pw->pw_dir ? pw->pw_dir : "";
    return home.empty() || home[0] != '/' ? std::string() : home;
}

// Border sizes of an existing window, where the window manager tells them.
bool WindowBorders(int& caption, int& frame)
{
    // Asks the first window, so without one there are no sizes and the callers fall back to 0.
    HWND window = Win32FirstWindow();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!window || SDL_GetWindowBordersSize(window->sdl, &top, &left, &bottom, &right) != 0)
        return false;
    frame = left;
    // The top border includes the title bar: top 30 and left 4 give a frame of 4 and a caption of
    // 26.
    caption = top - left;
    return true;
}

int DisplayIndex()
{
    HWND window = Win32FirstWindow();
    const int index = window ? SDL_GetWindowDisplayIndex(window->sdl) : 0;
    // SDL gives a negative index on failure; the first display stands in for it, as it does
    // without a window.
    return index < 0 ? 0 : index;
}
}  // namespace

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter)
{
    *counter = g_manualClock ? g_manualCounter : static_cast<int64_t>(SDL_GetPerformanceCounter());
    return 1;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency)
{
    *frequency = g_manualClock ? kManualFrequency : static_cast<int64_t>(SDL_GetPerformanceFrequency());
    return 1;
}

void Sleep(DWORD milliseconds)
{
    // No time passes in reality: 5 milliseconds add 5 * 1000 = 5000 ticks. Timers are not fired by
    // it.
    if (g_manualClock)
        g_manualCounter += static_cast<int64_t>(milliseconds) * (kManualFrequency / 1000);
    else
        SDL_Delay(milliseconds);
}

bool GetModuleFileNameBytes(std::string& path)
{
    char buffer[MAX_PATH];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return false;
    // readlink writes no terminator, so the length has to come from its result.
    path.assign(buffer, static_cast<size_t>(n));
    return true;
}

DWORD GetModuleFileNameW(HINSTANCE, char16_t* buffer, DWORD size)
{
    std::string path;
    if (!GetModuleFileNameBytes(path))
        return 0;
    return static_cast<DWORD>(Win32CopyUtf16(Win32Utf8ToUtf16(path), buffer, size));
}

HRESULT SHGetFolderPathW(HWND, int folder, HANDLE, DWORD, char16_t* path)
{
    std::string result;
    // A folder that cannot be found and one whose name cannot be copied into the caller's buffer
    // both fail.
    if (!SHGetFolderPathBytes(folder, result) || !Win32CopyUtf16(Win32Utf8ToUtf16(result), path, MAX_PATH))
        return E_FAIL;
    return S_OK;
}

bool SHGetFolderPathBytes(int folder, std::string& path)
{
    std::string result;
    // The create flag is taken off to compare the folder's kind; the full value is asked again
    // below.
    const int kind = folder & ~CSIDL_FLAG_CREATE;
    if (kind == CSIDL_APPDATA)
    {
        // An XDG_DATA_HOME that is relative, or that cannot be made (a file on its way, a path
        // too long), gives way to the default; nothing else does.
        const std::string home = HomeFolder();
        std::vector<std::string> candidates;
        const std::string xdg = Env("XDG_DATA_HOME");
        if (!xdg.empty() && xdg[0] == '/')
            candidates.push_back(xdg);
        if (!home.empty())
            candidates.push_back(home + "/.local/share");
        // The first usable candidate wins. Without the create flag that is simply the first in the
        // list, whether or not it exists; with it, one that cannot be made passes the turn to the
        // next.
        for (const std::string& candidate : candidates)
            if (!(folder & CSIDL_FLAG_CREATE) || MakeFolders(candidate))
            {
                result = candidate;
                break;
            }
    }
    else if (kind == CSIDL_PROFILE)
        result = HomeFolder();
    // On failure the caller's path stays as it was.
    if (result.empty())
        return false;
    path = result;
    return true;
}

// The language of LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" gives "de").
int GetLocaleInfoW(DWORD, DWORD type, char16_t* data, int size)
{
    if (type != LOCALE_SISO639LANGNAME)
        return 0;
    std::string locale;
    // The first variable that is not empty decides, even if its value is refused below: LC_ALL=C
    // with LANG=de_DE gives no language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!(locale = Env(name)).empty())
            break;
    // Cuts off country, encoding and variant, so "C.UTF-8" becomes "C" and is refused by the next
    // check, as "C" and "POSIX" name no language.
    locale = locale.substr(0, locale.find_first_of("_.@-"));
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.size() > 8)
        return 0;
    for (char c : locale)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return 0;
    const size_t n = Win32CopyUtf16(Win32Utf8ToUtf16(locale), data, static_cast<size_t>(size));
    // The Windows call counts the terminator in its result, hence one more; a failed copy stays 0.
    return n ? static_cast<int>(n + 1) : 0;
}

int GetSystemMetrics(int index)
{
    // With the override on, nothing is asked of SDL, and an index not listed gives 0.
    if (g_metricsOverride)
    {
        switch (index)
        {
        case SM_CXSCREEN: return g_metrics.screenWidth;
        case SM_CYSCREEN: return g_metrics.screenHeight;
        case SM_CYCAPTION: return g_metrics.caption;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return g_metrics.frame;
        default: return 0;
        }
    }
    int caption = 0, frame = 0;
    switch (index)
    {
    case SM_CXSCREEN:
    case SM_CYSCREEN:
    {
        SDL_DisplayMode mode{};
        // Where no display can be asked, a screen of 1024 by 768 is assumed, so callers do not get
        // a size of zero.
        if (!Win32EnsureVideo() || SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0)
            return index == SM_CXSCREEN ? 1024 : 768;
        return index == SM_CXSCREEN ? mode.w : mode.h;
    }
    case SM_CYCAPTION:
        return WindowBorders(caption, frame) ? caption : 0;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return WindowBorders(caption, frame) ? frame : 0;
    default:
        return 0;  // SM_SWAPBUTTON among them: SDL reports buttons unswapped
    }
}

BOOL SystemParametersInfoW(UINT action, UINT, void* data, UINT)
{
    if (action != SPI_GETWORKAREA || !data)
        return 0;
    RECT* rect = static_cast<RECT*>(data);
    if (g_metricsOverride)
    {
        *rect = g_metrics.workArea;
        return 1;
    }
    // SDL gives a position and a size, while RECT holds edges: y = 30 with a height of 1050 makes
    // the bottom 1080.
    SDL_Rect bounds{};
    if (!Win32EnsureVideo() || SDL_GetDisplayUsableBounds(DisplayIndex(), &bounds) != 0)
        return 0;
    *rect = RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
    return 1;
}

SHORT GetAsyncKeyState(int vk)
{
    // The high bit means that the key is down now. The low bit, which Windows uses for a press
    // since the last call, is not set here.
    const SHORT kDown = static_cast<SHORT>(0x8000);
    // Test keys replace the keyboard and the mouse buttons as a whole: a key that was not set
    // counts as up.
    if (g_keysOverride)
    {
        auto it = g_keys.find(vk);
        return (it != g_keys.end() && it->second) ? kDown : 0;
    }
    if (vk == VK_LBUTTON || vk == VK_RBUTTON || vk == VK_MBUTTON)
    {
        const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
        const int button = vk == VK_LBUTTON ? SDL_BUTTON_LEFT : vk == VK_RBUTTON ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
        return (buttons & SDL_BUTTON(button)) ? kDown : 0;
    }
    // Without video there is no keyboard state to read, so keys count as up.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return 0;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    // The array has count entries, so a code beyond them counts as up and is not read.
    auto down = [&](SDL_Scancode code) { return code < count && state[code]; };
    switch (vk)
    {
    case VK_LCONTROL: return down(SDL_SCANCODE_LCTRL) ? kDown : 0;
    case VK_RCONTROL: return down(SDL_SCANCODE_RCTRL) ? kDown : 0;
    case VK_LSHIFT: return down(SDL_SCANCODE_LSHIFT) ? kDown : 0;
    case VK_RSHIFT: return down(SDL_SCANCODE_RSHIFT) ? kDown : 0;
    case VK_CONTROL: return (down(SDL_SCANCODE_LCTRL) || down(SDL_SCANCODE_RCTRL)) ? kDown : 0;
    case VK_SHIFT: return (down(SDL_SCANCODE_LSHIFT) || down(SDL_SCANCODE_RSHIFT)) ? kDown : 0;
    default: break;
    }
    // SDL's state is indexed by the key's place, not its meaning, so the virtual key goes to a key
    // code and then through the current layout to a scancode.
    const SDL_Keycode key = Win32SdlKeyFromVirtualKey(vk);
    return (key != SDLK_UNKNOWN && down(SDL_GetScancodeFromKey(key))) ? kDown : 0;
}

// Screen pixels are the client pixels of the first window offset by its position.
static POINT ClientOrigin(HWND window)
{
    POINT origin{0, 0};
    if (window && window->sdl)
        SDL_GetWindowPosition(window->sdl, &origin.x, &origin.y);
    return origin;
}

// A position set by a test comes first, then the channel's pointer, then the real mouse. The
// result is in screen pixels: the client position plus the origin of the first window.
BOOL GetCursorPos(POINT* point)
{
    HWND window = Win32FirstWindow();
    const POINT origin = ClientOrigin(window);
    POINT client = g_cursorClient;
    // Both coordinates come from one atomic load, so an x is not paired with the y of another move
    // while the channel's thread stores a new one.
    const int64_t channel = g_channelPointer.load(std::memory_order_relaxed);
    if (!g_cursorOverride && channel >= 0)
        client = POINT{static_cast<int>(channel >> 32), static_cast<int>(channel & 0xFFFFFFFF)};
    else if (!g_cursorOverride)
    {
        client = POINT{0, 0};
        if (window)
        {
            SDL_GetMouseState(&client.x, &client.y);
            int ww = 0, wh = 0, dw = 0, dh = 0;
            SDL_GetWindowSize(window->sdl, &ww, &wh);
            SDL_GL_GetDrawableSize(window->sdl, &dw, &dh);
            // SDL reports the mouse in window coordinates; scaling to drawable pixels matches the
            // positions in mouse messages. With a window 800 wide and a drawable 1600 wide, x = 50
            // becomes 100.
            if (ww > 0 && wh > 0)
            {
                client.x = client.x * dw / ww;
                client.y = client.y * dh / wh;
            }
        }
    }
    *point = POINT{origin.x + client.x, origin.y + client.y};
    return 1;
}

BOOL ScreenToClient(HWND window, POINT* point)
{
    if (!Win32IsWindow(window) || !point)
        return 0;
    // Takes off the same origin that GetCursorPos adds, so for the first window the two together
    // give client pixels.
    const POINT origin = ClientOrigin(window);
    point->x -= origin.x;
    point->y -= origin.y;
    return 1;
}

int MessageBoxUtf8(HWND owner, const char* text, const char* caption, UINT type)
{
    // Even a wide X11 font (12 pixels a character) keeps this many well inside 1024 pixels.
    constexpr size_t kMessageBoxColumns = 64;
    // Kept in a global so that tests can read what was shown; a null text becomes an empty one.
    g_lastMessageBox = Win32WrapMessageBoxText(text ? text : "", kMessageBoxColumns);
    // An owner that is not a window of ours leaves the box without a parent.
    SDL_Window* parent = Win32IsWindow(owner) ? owner->sdl : nullptr;
    const Uint32 icon = (type & MB_ICONERROR) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(icon, caption, g_lastMessageBox.c_str(), parent);
    return 0;
}

void Win32Test_SetMetrics(const Win32TestMetrics* metrics)
{
    // Null turns the override off; otherwise the values are copied, and the caller's struct need
    // not stay alive.
    g_metricsOverride = metrics != nullptr;
    if (metrics)
        g_metrics = *metrics;
}

void Win32Test_SetCursorClientPos(int x, int y)
{
    g_cursorOverride = true;
    g_cursorClient = POINT{x, y};
}

void Win32MoveChannelPointer(int x, int y)
{
    // x = 3 and y = 5 are stored as 0x300000005. The unsigned cast keeps a sign of y out of the
    // half of x, and an x of 0 or more keeps the whole from being taken for the unset -1.
    g_channelPointer.store((static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y),
                           std::memory_order_relaxed);
}

void Win32Test_SetKeyDown(int virtualKey, bool down)
{
    // The first key set here switches all keys to the test's map until Win32Test_Reset.
    g_keysOverride = true;
    g_keys[virtualKey] = down;
}

void Win32Test_UseManualClock(bool on)
{
    g_manualClock = on;
    // Timers follow the clock: SDL's ticks stop while it is manual, and Win32Test_FireTimers posts
    // them instead. The counter is not reset and goes on from its last value.
    Win32SetManualTimers(on);
}

void Win32Test_AdvanceClock(int64_t ticks)
{
    // Counts in the manual clock's microseconds, so a frame of 16 milliseconds is 16000. It fires
    // no timers.
    g_manualCounter += ticks;
}

std::string Win32Test_LastMessageBox()
{
    return g_lastMessageBox;
}

void Win32Test_Reset()
{
    // Drops waiting messages but keeps the timers. The clock's mode and counter also survive a
    // reset, so a test that needs them fresh must set them itself.
    Win32ResetQueue();
    g_metricsOverride = false;
    g_cursorOverride = false;
    g_channelPointer.store(-1, std::memory_order_relaxed);
    g_keysOverride = false;
    g_keys.clear();
    g_lastMessageBox.clear();
}
