#pragma once
// Class numbers and object messages shared by every scene object and the screens' factories.
// The numbers are written into level files: never renumber them.

#include <cstdint>

enum eObjectType
{
    OBJ_OBJECT = 1,
    OBJ_DECOR = 2,
    OBJ_NODE = 3,
    OBJ_BACK = 4,
    OBJ_PARTICLES_DECOR = 5,
    OBJ_FLY_DECOR = 6,
    OBJ_MAP_POINT = 7,
    OBJ_MAP_PATH = 8,
    OBJ_RENDER_AREA = 9,
    OBJ_GAME_OBJECT = 10,
    OBJ_MAN = 12,
    OBJ_RENDER_HIGHLIGHT = 13,
    OBJ_ACHIEVE = 14,
    OBJ_COMICS_FRAME = 15,
    OBJ_COMICS_TEXT = 16,
    OBJ_ANIMAL = 17,
    // The world objects of the played level.
    OBJ_BUILD = 101,
    OBJ_BARRIER = 102,
    OBJ_WORKER = 104,
    OBJ_ITEM = 108,
    OBJ_PERSON = 109,
    OBJ_BASE = 110,
    OBJ_HELICOPTER = 111,
    OBJ_HELIPORT = 112,
    OBJ_BOAT = 113,
    OBJ_SEAPORT = 114,
    OBJ_BOAT_ITEM = 115,
    OBJ_MEDIC = 116,
    OBJ_HOSPITAL = 117,
    OBJ_TERMINAL = 118,
    OBJ_TRAIN = 119,
    OBJ_ANIMAL_EX = 120,
    OBJ_MARAUDER = 121,
    OBJ_MARAUDER_BASE = 122,
    OBJ_COP = 123,
    OBJ_POLICE_STATION = 124,
    OBJ_FIREFIGHTER = 125,
    OBJ_FIRE_STATION = 126,
    OBJ_MAP_DESTR = 127,
    OBJ_TAP = 128,
    OBJ_MAN_CLOUD = 129,
    OBJ_COMICS_BASE = 130,
};

// Messages of cObject::OnMessage; the data word is pointer-sized.
enum eObjectMessage
{
    OBJMSG_STATE = 5100,        // ObjectStateChange*; a non-zero reply vetoes the change
    OBJMSG_ANIM_END = 5101,     // the eAnimMode that ended
    OBJMSG_HOVER_ENTER = 5102,  // none
    OBJMSG_HOVER_LEAVE = 5103,  // none
    OBJMSG_SHOW_HINT = 5104,    // none
    OBJMSG_WORK_DONE = 5105,    // none
    OBJMSG_ARRIVED = 5106,      // ManTargetEvent*
    OBJMSG_NEXT_PAGE = 5107,    // none; reply 1 when there is no next page
    OBJMSG_ITEM_TAKEN = 7003,   // the item
    OBJMSG_INCOME_TICK = 7004,  // none
};

struct ObjectStateChange
{
    int32_t oldState = 0;
    int32_t newState = 0;
};
