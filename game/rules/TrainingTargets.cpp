/*
 * Lookups and conditions that the tutorial steps share. A step finds its target once with a Find
 * function and later hands that pointer to a condition, which reads the live state at each call
 * and keeps nothing. The lookups go through g_vamirWidget and give null while no level exists. The
 * conditions test for null and, where they need a cast, for the kind of object first, so a step
 * can pass on a failed lookup unchecked.
 */
#include "game/rules/TrainingTargets.h"

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"
#include "game/world/Boat.h"
#include "game/world/BoatItem.h"
#include "game/world/Build.h"
#include "game/world/Item.h"
#include "game/world/Train.h"
#include "game/world/WorldLevel.h"

#include <functional>
#include <vector>

namespace training
{
namespace
{
// Shared search of the three type name lookups: it gathers the objects of that type, then returns
// the first one the predicate accepts, in the order the widget delivers them.
cObject* FirstOfTypeName(const std::string& typeName, const std::function<bool(cObject*)>& matches)
{
    if (!g_vamirWidget)
        return nullptr;
    std::vector<cObject*> found;
    g_vamirWidget->FindObjectsByTypeName(found, typeName, -1);
    for (cObject* object : found)
        if (matches(object))
            return object;
    return nullptr;
}
}  // namespace

cObject* FindNamed(const std::string& name)
{
    return g_vamirWidget ? g_vamirWidget->FindObjectByName(name, -1) : nullptr;
}

cObject* FindFirstOfTypeName(const std::string& typeName)
{
    return FirstOfTypeName(typeName, [](cObject*) { return true; });
}

cObject* FindOfTypeNameWithData(const std::string& typeName, int32_t data)
{
    return FirstOfTypeName(typeName, [data](cObject* object) { return object->GetData() == data; });
}

cObject* FindOfTypeNameNamed(const std::string& typeName, const std::string& name)
{
    return FirstOfTypeName(typeName, [&name](cObject* object) { return object->GetName() == name; });
}

// Searches by object type first because the name alone can be ambiguous: level "035" has a fog
// named "tap1" as well as a tap.
cObject* FindTapNamed(const std::string& name)
{
    if (!g_vamirWidget)
        return nullptr;
    std::vector<cObject*> taps;
    g_vamirWidget->FindObjectsOfType(taps, OBJ_TAP, -1);
    for (cObject* tap : taps)
        if (tap->GetName() == name)
            return tap;
    return nullptr;
}

bool IsWorkDone(cObject* target)
{
    return target && target->GetState() == 1;
}

bool IsItemTaken(cObject* target)
{
    if (!target)
        return false;
    // The two kinds are tested apart, as each needs its own cast to reach IsVisible(); an object
    // of neither kind is never taken.
    if (target->IsKindOf(OBJ_ITEM))
        return !static_cast<cItem*>(target)->IsVisible();
    if (target->IsKindOf(OBJ_BOAT_ITEM))
        return !static_cast<cBoatItem*>(target)->IsVisible();
    return false;
}

bool IsBoatCalled(cObject* target)
{
    return target && target->IsKindOf(OBJ_BOAT_ITEM) && target->GetState() == 0;
}

bool IsReachable(cObject* target)
{
    return target && target->IsKindOf(OBJ_GAME_OBJECT) && static_cast<cGameObject*>(target)->IsActive();
}

bool IsAnswered(cObject* target)
{
    // Buildings are ruled out before the signs below are read, so work on one never counts as an
    // answer.
    if (!target || !target->IsKindOf(OBJ_GAME_OBJECT) || target->IsKindOf(OBJ_BUILD))
        return false;
    auto* object = static_cast<cGameObject*>(target);
    // One sign is enough. State 1 counts for barriers only: with no marks, no work left and
    // nothing taken, a barrier in state 1 gives true, while another object in state 1 gives false.
    return object->GetTargetMarks() > 0 || object->GetWorkLeft() > 0.0f || IsItemTaken(object) ||
           IsBoatCalled(object) || (object->IsKindOf(OBJ_BARRIER) && IsWorkDone(object));
}

bool IsOrderAllowed(cObject* target)
{
    return target && target->IsKindOf(OBJ_GAME_OBJECT) && g_vamirWidget &&
           g_vamirWidget->TestOrder(static_cast<cGameObject*>(target), 1) == ORDER_ALLOWED;
}

bool IsFirstSlot(cObject* target, int32_t slotState)
{
    if (!target || !target->IsKindOf(OBJ_BUILD))
        return false;
    return static_cast<cBuild*>(target)->GetSlot(0).GetState() == slotState;
}

bool IsUpgraded(cObject* target)
{
    if (!target || !target->IsKindOf(OBJ_BUILD))
        return false;
    // State 0 counts before the level has risen: a building in state 0 at level 0 gives true, one
    // in state 1 at level 0 gives false.
    return target->GetState() == 0 || static_cast<cBuild*>(target)->GetLevel() >= 1;
}

bool HasLeftState(cObject* target, int32_t state)
{
    // A null target gives false and not "has left", so a step does not end because its object is
    // missing.
    return target && target->GetState() != state;
}

bool IsTrainRunning()
{
    const cTrain* train = g_vamirWidget ? g_vamirWidget->GetTrain() : nullptr;
    return train && train->IsRunning();
}

bool IsBoatMoored()
{
    const cVehicle* boat = g_vamirWidget ? g_vamirWidget->GetVehicle(JOB_BOAT_TRIP) : nullptr;
    return boat && boat->GetTripState() == BOAT_MOORED;
}

bool IsTaskWindowOpen()
{
    cGUI* gui = g_game ? g_game->GetGUI() : nullptr;
    return gui && gui->IsWndShown("level_task");
}
}  // namespace training
