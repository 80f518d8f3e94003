#include "tools/player/ClickOrder.h"

#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/TargetJob.h"
#include "game/scene/WorldKinds.h"
#include "tools/player/PlanRunner.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace
{
enum eGroup
{
    GROUP_ITEM,
    GROUP_BARRIER,  // barriers and taps: what opens the way
    GROUP_BUILDING,
    GROUP_OTHER,    // animals, raiders, people and vehicles to send
};

eGroup GroupOf(cObject* object)
{
    if (object->IsKindOf(OBJ_ITEM) || object->IsKindOf(OBJ_BOAT_ITEM))
        return GROUP_ITEM;
    if (object->IsKindOf(OBJ_BARRIER) || object->IsKindOf(OBJ_TAP))
        return GROUP_BARRIER;
    // The world's building kinds, but the base, which takes no order.
    for (const cWorldKind& kind : kBuildingKinds)
        if (kind.type != OBJ_BASE && object->IsKindOf(kind.type))
            return GROUP_BUILDING;
    return GROUP_OTHER;
}

bool IsUnit(cObject* object)
{
    for (const int* kind = kUnitKinds; *kind; ++kind)
        if (object->IsKindOf(*kind))
            return true;
    return false;
}

int PriceTotal(cObject* object)
{
    int total = 0;
    for (int32_t amount : static_cast<cGameObject*>(object)->GetPrice().amounts)
        total += amount;
    return total;
}

// The kind a person tells it by: the type name without its number.
std::string KindOf(cObject* object)
{
    const std::string& name = object->GetTypeName();
    size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1])))
        --end;
    return name.substr(0, end);
}

uint32_t ShuffledRank(cObject* object, cClickTaste& taste)
{
    const std::string kind = KindOf(object);
    auto found = taste.ranks.find(kind);
    if (found == taste.ranks.end())
        found = taste.ranks.emplace(kind, taste.random()).first;
    return found->second;
}

// A click the order would make at all: a unit's orders are the dispatcher's, and a player who
// leaves the threats alone clicks none.
bool MayClick(cObject* object, const cClickTaste& taste)
{
    return object->IsKindOf(OBJ_GAME_OBJECT) && !IsUnit(object) && !(taste.leaveThreats && IsThreat(object));
}

// The object takes an order now or once the stock pays for it, and a press would land on it.
bool WouldTakeClick(cVamirWidget& level, cObject* object, const cClickTaste& taste)
{
    if (!MayClick(object, taste))
        return false;
    const int32_t code = level.TestOrder(static_cast<cGameObject*>(object), 1);
    return (code == ORDER_ALLOWED || code == ORDER_NEED_MORE) && IsInSight(level, object);
}

// The first of the priority list that would take a click; saved for while only the stock
// keeps it back, up to the patience, and else the first that takes a click now.
cObject* PickShuffled(cVamirWidget& level, const std::vector<cObject*>& all, cClickTaste& taste)
{
    std::vector<cObject*> wanted;
    for (cObject* object : all)
        if (WouldTakeClick(level, object, taste))
            wanted.push_back(object);
    std::stable_sort(wanted.begin(), wanted.end(), [&taste](cObject* a, cObject* b) {
        const uint32_t rankA = ShuffledRank(a, taste);
        const uint32_t rankB = ShuffledRank(b, taste);
        return rankA != rankB ? rankA < rankB : PriceTotal(a) < PriceTotal(b);
    });
    const float clock = level.GetElapsedTime();
    // Once the patience for the first choice is spent, the player takes what a click buys now
    // instead of starting to save for the next choice.
    bool patienceSpent = false;
    for (cObject* object : wanted)
    {
        if (TakesClick(level, object))
            return object;
        if (patienceSpent)
            continue;
        const float since = taste.savingSince.emplace(object, clock).first->second;
        if (clock - since < cClickTaste::kPatienceSeconds)
            return nullptr;  // saved for
        patienceSpent = true;
    }
    return nullptr;
}

// The group's rank in the order: lower goes first.
int RankOf(eGroup group, eClickOrder order)
{
    if (order == eClickOrder::BUILDINGS && group != GROUP_OTHER)
        return group == GROUP_BUILDING ? 0 : group == GROUP_ITEM ? 1 : 2;
    return static_cast<int>(group);
}
}  // namespace

bool IsThreat(cObject* object)
{
    if (!object->IsKindOf(OBJ_GAME_OBJECT))
        return false;
    const eJob job = static_cast<cGameObject*>(object)->GetJob();
    return job == JOB_PUT_OUT || job == JOB_DRIVE_OUT;
}

bool ParseClickOrder(const std::string& name, eClickOrder& order)
{
    for (eClickOrder each : {eClickOrder::CHEAP, eClickOrder::BUILDINGS, eClickOrder::RANDOM, eClickOrder::SHUFFLED})
        if (name == ClickOrderName(each))
        {
            order = each;
            return true;
        }
    return false;
}

const char* ClickOrderName(eClickOrder order)
{
    switch (order)
    {
    case eClickOrder::CHEAP:
        return "cheap";
    case eClickOrder::BUILDINGS:
        return "buildings";
    case eClickOrder::RANDOM:
        return "random";
    case eClickOrder::SHUFFLED:
        return "shuffled";
    case eClickOrder::GENERAL:
        return "general";
    }
    return "?";
}

cObject* PickOrderable(cVamirWidget& level, eClickOrder order, cClickTaste& taste)
{
    std::vector<cObject*> all;
    level.FindObjectsOfType(all, OBJ_GAME_OBJECT, -1);
    if (order == eClickOrder::SHUFFLED)
        return PickShuffled(level, all, taste);
    std::vector<cObject*> clickable;
    for (cObject* object : all)
        if (MayClick(object, taste) && (order != eClickOrder::GENERAL || GroupOf(object) != GROUP_OTHER) &&
            TakesClick(level, object))
            clickable.push_back(object);
    if (clickable.empty())
        return nullptr;
    if (order == eClickOrder::RANDOM)
        return clickable[std::uniform_int_distribution<size_t>(0, clickable.size() - 1)(taste.random)];
    // Stable, so that among equals the level's own order decides, as it does for the eye.
    std::stable_sort(clickable.begin(), clickable.end(), [order](cObject* a, cObject* b) {
        const int rankA = RankOf(GroupOf(a), order);
        const int rankB = RankOf(GroupOf(b), order);
        return rankA != rankB ? rankA < rankB : PriceTotal(a) < PriceTotal(b);
    });
    return clickable.front();
}
