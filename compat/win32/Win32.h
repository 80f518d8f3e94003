#pragma once
// Everything the engine calls of the window system. The names follow the desktop API the shell
// was written against; the values and the implementation (over SDL2) are our own.

#include <cstddef>
#include <cstdint>
#include <string>

// ---- Basic types -------------------------------------------------------------------------------

struct Win32Window;
struct Win32Cursor;
struct Win32Handle;
struct Win32Menu;

typedef Win32Window* HWND;
typedef Win32Cursor* HCURSOR;
typedef Win32Handle* HANDLE;
typedef Win32Menu* HMENU;
typedef void* HINSTANCE;
typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef int16_t SHORT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uint16_t ATOM;
typedef int64_t LARGE_INTEGER;

struct RECT
{
    int left, top, right, bottom;
};

struct POINT
{
    int x, y;
};

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void (*TIMERPROC)(HWND, UINT, uintptr_t, DWORD);

struct WNDCLASSW
{
    UINT style;
    WNDPROC lpfnWndProc;
    HINSTANCE hInstance;
    HCURSOR hCursor;
    const char16_t* lpszClassName;
};

constexpr size_t MAX_PATH = 4096;  // Linux paths are longer than the desktop's 260 units.

// ---- Word packing: positions and sizes travel as unsigned 16-bit halves of a 32-bit value -----

inline constexpr int WHEEL_DELTA = 120;
inline WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
inline WORD HIWORD(uintptr_t v) { return static_cast<WORD>((static_cast<uint32_t>(v) >> 16) & 0xFFFF); }
inline LPARAM MAKELPARAM(uint32_t low, uint32_t high)
{
    return static_cast<LPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}

// ---- Messages ------------------------------------------------------------------------------

enum : UINT
{
    WM_NULL = 0x0000,
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ERASEBKGND = 0x0014,
    WM_ENDSESSION = 0x0016,
    WM_GETMINMAXINFO = 0x0024,
    WM_DISPLAYCHANGE = 0x007E,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MOUSEWHEEL = 0x020A,  // the high word of wParam: the turn in WHEEL_DELTA units
};

// WM_SIZE kinds
enum : WPARAM { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// WM_ACTIVATE kinds (low word of wParam)
enum : WPARAM { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };
// WM_SYSCOMMAND values
enum : WPARAM { SC_KEYMENU = 0xF100, SC_SCREENSAVE = 0xF140, SC_MONITORPOWER = 0xF170 };

// PeekMessage
enum : UINT { PM_NOREMOVE = 0, PM_REMOVE = 1 };

// ---- Virtual keys --------------------------------------------------------------------------

enum : int
{
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    // '0'..'9' and 'A'..'Z' are their ASCII codes.
    VK_F1 = 0x70,
    VK_F2 = 0x71,
    VK_F12 = 0x7B,
    VK_LSHIFT = 0xA0,
    VK_RSHIFT = 0xA1,
    VK_LCONTROL = 0xA2,
    VK_RCONTROL = 0xA3,
    VK_OEM_1 = 0xBA,       // ;
    VK_OEM_PLUS = 0xBB,    // =
    VK_OEM_COMMA = 0xBC,   // ,
    VK_OEM_MINUS = 0xBD,   // -
    VK_OEM_PERIOD = 0xBE,  // .
    VK_OEM_2 = 0xBF,       // /
    VK_OEM_3 = 0xC0,       // `
};

// ---- Window styles and placement -----------------------------------------------------------

enum : DWORD
{
    WS_POPUP = 0x80000000u,
    WS_VISIBLE = 0x10000000u,
    WS_CAPTION = 0x00C00000u,
    WS_SYSMENU = 0x00080000u,
    WS_THICKFRAME = 0x00040000u,
    WS_MINIMIZEBOX = 0x00020000u,
    WS_MAXIMIZEBOX = 0x00010000u,
};

enum : int { GWL_STYLE = -16 };

extern const HWND HWND_TOPMOST;
extern const HWND HWND_NOTOPMOST;

enum : UINT { SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002, SWP_SHOWWINDOW = 0x0040 };
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5, SW_MINIMIZE = 6, SW_RESTORE = 9 };

// GetSystemMetrics
enum : int
{
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CYCAPTION = 4,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_SWAPBUTTON = 23,
};

enum : UINT { SPI_GETWORKAREA = 0x0030 };

// Menus
enum : UINT { MF_STRING = 0x0000, MF_SEPARATOR = 0x0800 };

// Message boxes
enum : UINT { MB_OK = 0x0000, MB_ICONERROR = 0x0010, MB_ICONINFORMATION = 0x0040 };

// Cursors: LoadCursorW with a null instance and IDC_ARROW gives the system arrow.
enum : int { IDC_ARROW = 32512 };

// Folders
enum : int { CSIDL_APPDATA = 0x001A, CSIDL_PROFILE = 0x0028, CSIDL_FLAG_CREATE = 0x8000 };
typedef int32_t HRESULT;
enum : HRESULT { S_OK = 0, E_FAIL = -2147467259 };

// Locale
enum : DWORD { LOCALE_USER_DEFAULT = 0x0400, LOCALE_SISO639LANGNAME = 0x0059 };

// ---- Process and system --------------------------------------------------------------------

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
void Sleep(DWORD milliseconds);

// Full path of the running executable; the count of units written, 0 on failure.
DWORD GetModuleFileNameW(HINSTANCE module, char16_t* buffer, DWORD size);
// CSIDL_APPDATA: $XDG_DATA_HOME or ~/.local/share (made when CSIDL_FLAG_CREATE is given);
// CSIDL_PROFILE: $HOME. The buffer holds MAX_PATH units.
HRESULT SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, char16_t* path);
// The same two as the system names them, byte for byte: a name that is not UTF-8 does not come
// through UTF-16 whole. False on failure.
bool GetModuleFileNameBytes(std::string& path);
bool SHGetFolderPathBytes(int folder, std::string& path);
// The window channel's folder: $XDG_RUNTIME_DIR, or a private folder "quorvel-<uid>" in the
// temp folder; when another user made (or opened) that one first, the first private one of
// "quorvel-<uid>-1" to "-9", and the folder passed over in passedOver. Empty when none is usable.
std::string Win32RuntimeDir(std::string* passedOver = nullptr);
// The channel is named after this folder (the one the program locks and keeps its files in), so
// that starts that reach it by different paths meet; without it, after CSIDL_APPDATA.
void Win32SetChannelFolder(const std::string& folder);
// LOCALE_SISO639LANGNAME of the user's locale; the count of units with the terminator, 0 when
// no name is known.
int GetLocaleInfoW(DWORD locale, DWORD type, char16_t* data, int size);

// ---- Window class and window ---------------------------------------------------------------

ATOM RegisterClassW(const WNDCLASSW* windowClass);
HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* windowName,
                     DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Finds the window of a class in this process or in another one (the single-instance lookup).
HWND FindWindowW(const char16_t* className, const char16_t* windowName);
BOOL SetForegroundWindow(HWND window);
HWND SetActiveWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
BOOL IsIconic(HWND window);
BOOL SetWindowTextW(HWND window, const char16_t* text);
// The title as UTF-8; for tests and the log.
const char* GetWindowTitleUtf8(HWND window);
intptr_t SetWindowLongW(HWND window, int index, intptr_t value);
intptr_t GetWindowLongW(HWND window, int index);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Client area in physical (drawable) pixels, left and top 0.
BOOL GetClientRect(HWND window, RECT* rect);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL GetWindowRect(HWND window, RECT* rect);

HMENU GetSystemMenu(HWND window, BOOL revert);
BOOL AppendMenuW(HMENU menu, UINT flags, uintptr_t id, const char16_t* text);

HCURSOR LoadCursorW(HINSTANCE instance, int id);
// Replaces the window's class cursor (the arrow shows the system pointer, the game's own
// cursor hides it because the GUI draws one).
HCURSOR SetClassCursor(HWND window, HCURSOR cursor);

// Returns 0 after the user closed it; the text is UTF-8.
int MessageBoxUtf8(HWND owner, const char* text, const char* caption, UINT type);

// Never changes the display mode here: the desktop mode stays as it is.
long ChangeDisplaySettingsW(void* mode, DWORD flags);

// ---- Metrics and input state ---------------------------------------------------------------

int GetSystemMetrics(int index);
BOOL SystemParametersInfoW(UINT action, UINT param, void* data, UINT winIni);
SHORT GetAsyncKeyState(int virtualKey);
BOOL GetCursorPos(POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);

// ---- Message queue and timers --------------------------------------------------------------

BOOL PeekMessageW(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageW(const MSG* msg);
BOOL WaitMessage();
void PostQuitMessage(int exitCode);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A window-less timer whose WM_TIMER messages arrive through the queue; dispatching one calls
// the callback. Returns the timer id, 0 on failure.
uintptr_t SetTimer(HWND window, uintptr_t id, UINT elapse, TIMERPROC callback);
BOOL KillTimer(HWND window, uintptr_t id);
