#pragma once
// The modes, flags and events of the level-based screens, and the data their events carry.

#include <cstdint>
#include <string>

enum WidgetMode
{
    MODE_NONE = 0,
    MODE_LOADING = 1,
    MODE_GAME = 2,
    MODE_EDITOR = 3,
};

enum WidgetFlags
{
    WFLAG_PAUSED = 1,          // the played level stops its clock and its units
    WFLAG_NO_HOVER = 2,        // the game step does no hit testing
    WFLAG_CLICK_TRACKING = 4,  // a left press is followed as a possible click
    WFLAG_NO_OVERLAY = 8,      // the game draw skips overlays, floating texts and popups
};

enum EditorFlags
{
    EFLAG_RUBBER_BAND = 1,
    EFLAG_DRAGGING = 2,
    EFLAG_SHOW_INFO = 4,
};

enum LayerBlendMode
{
    BLEND_OFF = 0,
    BLEND_ALPHA = 1,  // source alpha, inverse source alpha
    BLEND_ADD = 2,    // one, one
};

// Screen events beside the engine's input events; the played level adds 7000 to 7008.
enum ScreenEvent
{
    WEVT_MODE_LEAVE = 5500,     // WidgetModeChange*
    WEVT_MODE_ENTER = 5501,     // WidgetModeChange*
    WEVT_EDITOR_COMMAND = 5502, // EditorCommand*
    WEVT_OBJECT_CLICK = 5503,   // cObject*
    WEVT_MAN_ARRIVED = 5506,    // {man, target, part}*
    WEVT_MAN_RETARGET = 5507,   // {man, old target, old part}*
    WEVT_RECOUNT_TASKS = 5508,  // goal code, 0 all
    WEVT_LEVEL_END = 5509,      // 0
    WEVT_TASK_DONE = 5510,      // goal index
    WEVT_TASK_UNDONE = 5511,    // goal index
};

struct WidgetModeChange
{
    int32_t oldMode = MODE_NONE;
    int32_t newMode = MODE_NONE;
};

struct EditorCommand
{
    int32_t tool = 0;
    std::string command;
    int32_t value = 0;
};

// Parameters may be pointers (the man events, the played level's object events), so they are
// pointer-sized.
struct PostedWidgetEvent
{
    int32_t event = 0;
    intptr_t param = 0;
};
