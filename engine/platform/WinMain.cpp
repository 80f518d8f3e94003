// Program entry: start-up in its fixed order, the frame loop, and shutdown in reverse.

#include "compat/d3d8/RasteriserThreads.h"
#include "compat/d3d8/SoftwareRasteriser.h"
#include "engine/files/FileSystem.h"
#include "engine/files/InstanceLock.h"
#include "engine/files/PathVariables.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/EndSignals.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Game.h"
#include "engine/platform/HeapPolicy.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/render/D3D8Device.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace
{
const char kInstanceLockFolder[] = "{AppPath}";
const char16_t kClassName[] = u"QuorvelClass";
const int kGameCursor = 105;
const UINT kTimerMilliseconds = 500;

// Whether the command line holds the option as a word of its own.
bool HasOption(const char* commandLine, const std::string& option)
{
    std::istringstream words(commandLine ? commandLine : "");
    for (std::string word; words >> word;)
        if (word == option)
            return true;
    return false;
}

// Without its data the game would show an empty scene and log every file it misses; without
// its scripts or its window layouts, a menu without buttons.
bool HasDataFolder()
{
    std::string text;
    if (!IsDirectory(cFilePath("{StaticPath}")))
        text = "The game's data folder " + GetPathVariable(PATHVAR_STATIC) +
               " is missing: the game cannot start without it. Please install the game again.";
    else
    {
        std::string missing;
        int count = 0;
        for (const char* part : {"conf", "gui"})
            if (!IsDirectory(cFilePath(std::string("{StaticPath}/") + part)))
                missing += (count++ ? " and " : "") + std::string(part) + "/";
        if (count == 0)
            return true;
        text = "The game's data folder " + GetPathVariable(PATHVAR_STATIC) + " is incomplete: " + missing +
               (count == 1 ? " is" : " are") +
               " missing, and the game cannot start without it. Please install the game again.";
    }
    std::fprintf(stderr, "quorvel: %s\n", text.c_str());
    MessageBoxUtf8(nullptr, text.c_str(), "Quorvel", MB_OK | MB_ICONERROR);
    return false;
}

// A copy that took the lock a moment ago may not have its window yet: a second start right
// after the first still finds it.
HWND FindRunningCopy()
{
    constexpr int kLooks = 20;
    constexpr DWORD kPauseMilliseconds = 100;
    for (int look = 0; look < kLooks; ++look)
    {
        if (HWND other = FindWindowW(kClassName, nullptr))
            return other;
        Sleep(kPauseMilliseconds);
    }
    return nullptr;
}

// Whoever holds the lock is no copy of the game that answers: the player is told why nothing
// opens.
void TellFolderInUse()
{
    const std::string text = "The game's folder " + GetPathVariable(PATHVAR_APP) +
                             " is in use by another program (or by a copy of the game that cannot be reached), so "
                             "the game does not start: two programs writing the same files would damage them. "
                             "Close the other program and start the game again.";
    std::fprintf(stderr, "quorvel: %s\n", text.c_str());
    MessageBoxUtf8(nullptr, text.c_str(), "Quorvel", MB_OK | MB_ICONERROR);
}

// Another user made the channel's folder in the temp folder first: a private one beside it
// serves instead, or, without one, a second start cannot bring this copy to the front.
void TellForeignChannelFolder()
{
    std::string passedOver;
    const std::string used = Win32RuntimeDir(&passedOver);
    if (passedOver.empty())
        return;
    const std::string text =
        "The folder " + passedOver + " belongs to another user or is open to others, so the game does not use it. " +
        (used.empty() ? std::string("No private folder could be made beside it, so a second start cannot bring "
                                    "the game to the front. Remove that folder, or set XDG_RUNTIME_DIR.")
                      : "It uses " + used + " instead.");
    Log("WinMain", "^5", "%s", text);
    std::fprintf(stderr, "quorvel: %s\n", text.c_str());
    if (used.empty())
        MessageBoxUtf8(nullptr, text.c_str(), "Quorvel", MB_OK | MB_ICONINFORMATION);
}

void LogStartNotes(bool singleInstance)
{
    if (!singleInstance)
        Log("WinMain", "^5", "Single-instance lock not available; running without it.");
    if (!AppPathFallback().empty())
        Log("WinMain", "^5", "No user data folder can be made; nothing is saved in %s", AppPathFallback());
    if (const int error = AppFolderOpenToOthers())
        Log("WinMain", "^5", "The folder %s stays open to other users: %s", GetPathVariable(PATHVAR_APP),
            std::strerror(error));
    TellForeignChannelFolder();
}
}  // namespace

bool RunFramePass()
{
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
            return false;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        return true;
    }
    LARGE_INTEGER counter = 0;
    QueryPerformanceCounter(&counter);
    const float dt = static_cast<float>(counter - g_lastCounter) / static_cast<float>(g_perfFrequency);
    g_lastCounter = counter;
    if (!g_game)
        return true;
    if (g_inactive && !g_game->m_runWhileInactive)
    {
        WaitMessage();
        QueryPerformanceCounter(&g_lastCounter);
        return true;
    }
    const bool ok = Begin();
    if (ok)
    {
        g_game->Render();
        End();
    }
    g_game->Update(dt);
    if (ok)
        SwapBuffers();
    g_framePacer.EndFrame(counter, g_game->PacesFrame());
    return true;
}

int WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int)
{
    RouteEndSignals();
    InitPaths(instance);
    if (!HasDataFolder())
        return EXIT_NO_DATA;
    // Named after the folder the lock is on: a start that reaches it through a link finds the
    // copy that holds it.
    Win32SetChannelFolder(cFilePath(kInstanceLockFolder).GetFullPath());
    // Held in the folder the game writes: two copies never write one folder, whatever runtime
    // folder each was given.
    cInstanceLock instanceLock;
    const eInstanceLock lock = instanceLock.Acquire(cFilePath(kInstanceLockFolder));
    if (lock == INSTANCE_HELD_ELSEWHERE)
    {
        if (HWND other = FindRunningCopy())
        {
            SetForegroundWindow(other);
            return EXIT_OK;
        }
        TellFolderInUse();
        return EXIT_FOLDER_IN_USE;
    }

    g_hInstance = instance;
    LimitRasteriserThreads();
    SetHeapPolicy(false);
    SetTitleText("Quorvel");
    QueryPerformanceFrequency(&g_perfFrequency);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(instance, kGameCursor);
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassW(&windowClass))
        return EXIT_WINDOW_CLASS;
    if (!DX8Create())
        return EXIT_DIRECT3D;
    if (!CreateMainWindow())
        return EXIT_WINDOW;

    new cGame();
    // "-unpaced": every frame runs as loading frames do, for tests and benchmarks.
    g_game->m_paceFrames = !HasOption(commandLine, "-unpaced");
    LogStartNotes(lock == INSTANCE_LOCKED);
    DX8SetDeviceWindow(g_hWnd);
    if (!DX8CreateDevice())
        return EXIT_DEVICE;
    SetHeapPolicy(D3D8OnSoftwareRasteriser());
    D3DDISPLAYMODE mode{};
    if (g_d3d && SUCCEEDED(g_d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        g_framePacer.SetRate(static_cast<int>(mode.RefreshRate));
    g_game->OnCreateContext();
    RECT client{};
    GetClientRect(g_hWnd, &client);
    g_game->Resize(client.right - client.left, client.bottom - client.top);
    g_game->GetGUI()->SetCursorVisible(false);

    cPlatformApp* app = nullptr;
    if (PlatformAppFactory factory = GetPlatformAppFactory())
        app = factory();
    if (app)
        app->Init();

    const uintptr_t timer = SetTimer(nullptr, 0, kTimerMilliseconds, TimerProc);
    QueryPerformanceCounter(&g_lastCounter);
    while (RunFramePass())
    {
    }

    if (app)
    {
        app->Save();
        delete app;
    }
    KillTimer(nullptr, timer);
    g_game->OnDeleteContext();
    DX8ReleaseDevice();
    DestroyMainWindow();
    delete g_game;
    g_game = nullptr;
    DX8Destroy();
    return EXIT_OK;
}
