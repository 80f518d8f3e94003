// The world object factory: the class of each world type number of a level record.
#include "game/rules/VamirWidget.h"

#include "game/scene/ObjectTypes.h"
#include "game/world/Barrier.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/ComicsBase.h"
#include "game/world/Item.h"
#include "game/world/ManCloud.h"
#include "game/world/Marauder.h"
#include "game/world/MarauderBase.h"
#include "game/world/Person.h"
#include "game/world/Worker.h"

cObject* cVamirWidget::CreateObject(int type, int id)
{
    if (cObject* object = cLevelWidget::CreateObject(type, id))
        return object;
    cObject* object = nullptr;
    switch (type)
    {
    case OBJ_BUILD: object = new cBuild(this); break;
    case OBJ_WORKER: object = new cWorker(this); break;
    case OBJ_ITEM: object = new cItem(this); break;
    case OBJ_PERSON: object = new cPerson(this); break;
    case OBJ_BASE: object = new cBase(this); break;
    case OBJ_MARAUDER: object = new cMarauder(this); break;
    case OBJ_MAN_CLOUD: object = new cManCloud(this); break;
    case OBJ_COMICS_BASE: object = new cComicsBase(this); break;
    case OBJ_BARRIER: object = new cBarrier(this); break;
    case OBJ_MARAUDER_BASE: object = new cMarauderBase(this); break;
    // The vehicles and their ports, the stations and their units, animals and taps join the table with their classes; until then their records stop a load.
    default: return nullptr;
    }
    AddObject(object, id);
    return object;
}
