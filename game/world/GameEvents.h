#pragma once
// The played level's own screen events, posted or sent by the world objects. An object travels
// as its full-width pointer; the level looks it up among its objects when the event arrives and
// skips it when it is gone by then.

#include <cstdint>

class cGameObject;
class cMan;

enum eGameEvent
{
    WEVT_PATHS_CHANGED = 7000,    // the barrier cleared, or 0: paths opened
    WEVT_BARRIER_CHANGED = 7001,  // a barrier blocks again or burns
    WEVT_UNIT_ARRIVED = 7002,     // UnitArrivedEvent*, sent at once: a unit's job is over
    WEVT_HELICOPTER_HOME = 7005,  // the helicopter
    WEVT_BOAT_HOME = 7006,        // the boat
    WEVT_TIME_WARNING = 7007,     // 3 at two thirds of the limit, 2 past it
    WEVT_TRAIN_LEFT = 7008,       // 0
};

struct UnitArrivedEvent
{
    cGameObject* object = nullptr;
    cMan* unit = nullptr;
};
