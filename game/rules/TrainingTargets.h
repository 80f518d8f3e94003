#pragma once
// What the tutorial steps look up on the played level and the conditions they wait for. A
// missing target, or one of the wrong kind, makes every condition false.

#include <cstdint>
#include <string>

class cObject;

namespace training
{
// Lookups over all layers of g_vamirWidget; null when nothing matches.
cObject* FindNamed(const std::string& name);
cObject* FindFirstOfTypeName(const std::string& typeName);
cObject* FindOfTypeNameWithData(const std::string& typeName, int32_t data);
cObject* FindOfTypeNameNamed(const std::string& typeName, const std::string& name);
cObject* FindTapNamed(const std::string& name);

// The target's state is 1: its work is done, or a barrier is cleared.
bool IsWorkDone(cObject* target);
// An item or a boat item that is no longer shown.
bool IsItemTaken(cObject* target);
// A boat item the boat was called for: the call takes it off the clickable ones long before
// the boat brings it in.
bool IsBoatCalled(cObject* target);
// A game object that can be reached from the base.
bool IsReachable(cObject* target);
// Not a building, and it took an order, is being worked at, was taken or cleared.
bool IsAnswered(cObject* target);
// A game object that would take an order now.
bool IsOrderAllowed(cObject* target);
// The state of a building's first worker slot is the BuildSlotState.
bool IsFirstSlot(cObject* target, int32_t slotState);
// A building being worked on or at level 1 or more.
bool IsUpgraded(cObject* target);
// The target exists and its state is another than this one.
bool HasLeftState(cObject* target, int32_t state);
// The level's train runs; its boat lies at the seaport.
bool IsTrainRunning();
bool IsBoatMoored();
// The goal window "level_task" is shown.
bool IsTaskWindowOpen();
}  // namespace training
