// The thread's message queue: SDL events, posted messages and timer ticks in one FIFO.

#include "compat/win32/Win32Test.h"
#include "compat/win32/WindowState.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>

namespace
{
struct TimerEntry
{
    TIMERPROC callback;
    UINT elapse;
    SDL_TimerID sdlTimer;
};

// Guards the queue, the quit flag, the timers and their settings below. It is not recursive:
// whatever posts a message must be called without it.
std::mutex g_queueMutex;
std::condition_variable g_queueSignal;
std::deque<MSG> g_queue;
// A flag and not a queue entry, so that WM_QUIT can wait behind messages posted later; several
// quit requests before it is taken give one WM_QUIT.
bool g_quitPending = false;
std::map<uintptr_t, TimerEntry> g_timers;
std::set<uintptr_t> g_timerPending;  // a timer has at most one WM_TIMER waiting, as on the desktop
uintptr_t g_nextTimerId = 1;
bool g_manualTimers = false;
// Registered by the main thread, read by the timer and channel threads that wake it.
std::atomic<Uint32> g_wakeEvent{0};

bool SdlEventsRunning()
{
    return SDL_WasInit(SDL_INIT_EVENTS) != 0;
}

// WaitMessage sleeps either on the condition variable or inside SDL, depending on whether SDL
// events run, so both are woken. The pushed event carries no data; its arrival alone ends SDL's
// wait.
void WakeWaiter()
{
    g_queueSignal.notify_all();
    if (SdlEventsRunning() && g_wakeEvent)
    {
        SDL_Event event{};
        event.type = g_wakeEvent;
        SDL_PushEvent(&event);
    }
}

void PumpSdl()
{
    if (!SdlEventsRunning())
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Win32PostSdlEvent(event);
}

// Runs on SDL's timer thread for real ticks and on the caller's for Win32Test_FireTimers. A tick
// that comes after KillTimer finds no entry and posts nothing.
void PostTimerMessage(uintptr_t id)
{
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        auto it = g_timers.find(id);
        if (it == g_timers.end() || !g_timerPending.insert(id).second)
            return;
        // The callback travels in lParam, from where DispatchMessageW calls it.
        g_queue.push_back(MSG{nullptr, WM_TIMER, id, reinterpret_cast<LPARAM>(it->second.callback)});
    }
    WakeWaiter();
}

// Returning the interval makes SDL repeat the timer with the same period; 0 would end it.
Uint32 SdlTimerTick(Uint32 interval, void* param)
{
    PostTimerMessage(reinterpret_cast<uintptr_t>(param));
    return interval;
}

void StartSdlTimer(uintptr_t id, TimerEntry& entry)
{
    // A timer that already runs is left alone, so switching manual mode off twice does not start a
    // second SDL timer for the same id.
    if (g_manualTimers || entry.sdlTimer)
        return;
    if (!SDL_WasInit(SDL_INIT_TIMER) && SDL_InitSubSystem(SDL_INIT_TIMER) != 0)
        return;
    entry.sdlTimer = SDL_AddTimer(entry.elapse, SdlTimerTick, reinterpret_cast<void*>(id));
}

void StopSdlTimer(TimerEntry& entry)
{
    if (entry.sdlTimer)
        SDL_RemoveTimer(entry.sdlTimer);
    entry.sdlTimer = 0;
}
}  // namespace

void Win32PostFromThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.push_back(MSG{window, message, wParam, lParam});
    }
    WakeWaiter();
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Win32PostFromThread(window, message, wParam, lParam);
    return 1;
}

void PostQuitMessage(int)
{
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_quitPending = true;
    }
    WakeWaiter();
}

// Filters are not offered: the shell always takes any message of any window.
BOOL PeekMessageW(MSG* msg, HWND, UINT, UINT, UINT remove)
{
    // Must come before the lock, as each SDL event turned into a message takes the queue's mutex
    // itself.
    PumpSdl();
    std::lock_guard<std::mutex> lock(g_queueMutex);
    if (!g_queue.empty())
    {
        *msg = g_queue.front();
        if (remove == PM_REMOVE)
        {
            g_queue.pop_front();
            // Taking the message lets the timer's next tick queue again; a peek without removal
            // keeps it blocked. The null window tells these from a WM_TIMER posted to a window.
            if (msg->message == WM_TIMER && !msg->hwnd)
                g_timerPending.erase(msg->wParam);
        }
        return 1;
    }
    // The quit message comes once everything posted before it was taken.
    if (g_quitPending)
    {
        *msg = MSG{nullptr, WM_QUIT, 0, 0};
        if (remove == PM_REMOVE)
            g_quitPending = false;
        return 1;
    }
    return 0;
}

BOOL WaitMessage()
{
    // The wake event is registered on the first wait with SDL running; until then WakeWaiter only
    // signals the condition variable.
    if (SdlEventsRunning() && !g_wakeEvent)
        g_wakeEvent = SDL_RegisterEvents(1);
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(g_queueMutex);
            if (!g_queue.empty() || g_quitPending)
                return 1;
            if (!SdlEventsRunning())
            {
                // The wait is bounded, so the loop also notices when SDL events start running
                // meanwhile.
                g_queueSignal.wait_for(lock, std::chrono::milliseconds(250));
                continue;
            }
        }
        SDL_Event event;
        // The queue's lock is released by now, since posting the event takes it. A wake pushed
        // after the check above stays in SDL's queue and ends this wait at once.
        if (SDL_WaitEventTimeout(&event, 250))
            Win32PostSdlEvent(event);
        PumpSdl();
    }
}

// Keys that the desktop also delivers as characters: backspace, tab, enter and escape.
BOOL TranslateMessage(const MSG* msg)
{
    if (msg->message != WM_KEYDOWN)
        return 0;
    const WPARAM key = msg->wParam;
    if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE)
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // Put in front so that the character is taken before anything already waiting, such as the
        // release of the same key.
        g_queue.push_front(MSG{msg->hwnd, WM_CHAR, key, msg->lParam});
        return 1;
    }
    return 0;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (msg->message == WM_TIMER && msg->lParam)
    {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam,
                                                 static_cast<DWORD>(SDL_GetTicks()));
        return 0;
    }
    if (!Win32IsWindow(msg->hwnd) || !msg->hwnd->proc)
        return 0;
    return msg->hwnd->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Calls the window procedure directly on the caller's thread, past the queue, so it overtakes
// messages that are still waiting.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Win32IsWindow(window) || !window->proc)
        return 0;
    return window->proc(window, message, wParam, lParam);
}

uintptr_t SetTimer(HWND, uintptr_t, UINT elapse, TIMERPROC callback)
{
    // Held until the SDL timer's id is stored, so a tick that fires at once waits for a complete
    // entry. The window and the wanted id are ignored: each call makes a new timer.
    std::lock_guard<std::mutex> lock(g_queueMutex);
    const uintptr_t id = g_nextTimerId++;
    TimerEntry& entry = g_timers[id];
    entry = TimerEntry{callback, elapse, 0};
    StartSdlTimer(id, entry);
    return id;
}

BOOL KillTimer(HWND, uintptr_t id)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    auto it = g_timers.find(id);
    if (it == g_timers.end())
        return 0;
    StopSdlTimer(it->second);
    g_timers.erase(it);
    g_timerPending.erase(id);
    // A tick already queued is removed too, or the callback would still be dispatched after its
    // timer was killed.
    for (auto q = g_queue.begin(); q != g_queue.end();)
        q = (q->message == WM_TIMER && !q->hwnd && q->wParam == id) ? g_queue.erase(q) : q + 1;
    return 1;
}

void Win32SetManualTimers(bool on)
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_manualTimers = on;
    // Stopped timers keep their entries, so leaving manual mode starts them again with their
    // stored periods.
    for (auto& timer : g_timers)
    {
        if (on)
            StopSdlTimer(timer.second);
        else
            StartSdlTimer(timer.first, timer.second);
    }
}

void Win32Test_FireTimers()
{
    // The ids are copied first because PostTimerMessage takes the same mutex. A timer whose last
    // message is still waiting gets no second one.
    std::set<uintptr_t> ids;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        for (const auto& timer : g_timers)
            ids.insert(timer.first);
    }
    for (uintptr_t id : ids)
        PostTimerMessage(id);
}

size_t Win32Test_PendingMessages()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    return g_queue.size();
}

void Win32ResetQueue()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    g_queue.clear();
    g_quitPending = false;
    // Cleared together with the queue: an id left here without its message would keep that timer
    // from posting until it is killed. The timers themselves stay.
    g_timerPending.clear();
}
