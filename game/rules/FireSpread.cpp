/*
 * Finds world objects by type and works on them by distance, name or path length; no state is kept
 * between calls. SpreadFire measures reach from each burning barrier to the other barriers and, on
 * request, to buildings, and lights what can burn. Newly lit barriers are gathered in one list,
 * lit after the scan and then handed to CheckFireLoss, so that order has to stay. SwitchBarriers
 * and FindNearestMarauderBase are separate searches that share only the way of collecting objects.
 */
#include "game/rules/FireSpread.h"

#include "engine/gui/LocaleTable.h"
#include "game/framework/LevelScenario.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/WidgetTypes.h"
#include "game/world/Barrier.h"
#include "game/world/Build.h"
#include "game/world/MarauderBase.h"
#include "game/world/Person.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Treats the object as a circle over its longer side: bounds of 60 by 20 give 30.
float Radius(cObject* object)
{
    const rect bounds = object->GetBounds(-1);
    return std::max(bounds.w, bounds.h) / 2.0f;
}

// With radii 30 and 20 and a factor of 1.1 the reach is 55, and a distance of exactly 55 still
// counts.
bool InReach(cObject* a, cObject* b, float factor)
{
    const vec2 pa = a->GetPosition();
    const vec2 pb = b->GetPosition();
    const float distance = std::sqrt((pa.x - pb.x) * (pa.x - pb.x) + (pa.y - pb.y) * (pa.y - pb.y));
    return (Radius(a) + Radius(b)) * factor >= distance;
}

bool CanSpreadTo(cBarrier* source, cBarrier* candidate)
{
    // Not what a firefighter is already needed for, nor what a unit is booked for or working at.
    return candidate != source && candidate->GetJob() != JOB_PUT_OUT && candidate->CanCatchFire() &&
           candidate->GetTargetMarks() == 0 && candidate->GetState() != 0;
}

// Persons hidden in the base, at work or carried away are not there to be hurt.
bool IsVisible(cObject* person)
{
    const int32_t state = person->GetState();
    return state != PERSON_AT_WORK && state != PERSON_IN_BASE && state != PERSON_PICKED_UP;
}

// Looks only at the barriers lit by this call, so a person standing at an older fire does not lose
// the level. The reach is a little wider than the spread's: radii 30 and 10 give 48 here, 44
// there.
void CheckFireLoss(cLevelWidget& level, const std::vector<cBarrier*>& lit, std::string& loseText)
{
    std::vector<cObject*> persons;
    level.FindObjectsOfType(persons, OBJ_PERSON, 6);
    for (cBarrier* fire : lit)
    {
        const bool near = std::any_of(persons.begin(), persons.end(), [fire](cObject* person) {
            return IsVisible(person) && InReach(fire, person, 1.2f);
        });
        if (!near)
            continue;
        loseText = (*gLocaleTable)["GameOver_020"];
        level.PostEvent(WEVT_LEVEL_END, 0);
    }
}
}  // namespace

void SpreadFire(cLevelWidget& level, bool heatBuildings, std::string& loseText)
{
    std::vector<cObject*> barriers;
    std::vector<cObject*> buildings;
    level.FindObjectsOfType(barriers, OBJ_BARRIER, -1);
    // Without heatBuildings the list stays empty and the building loop below does nothing.
    if (heatBuildings)
        level.FindObjectsOfType(buildings, OBJ_BUILD, -1);

    // Lighting a barrier during the scan would make it a source for those after it, and fire could
    // cross a whole row in one call.
    std::vector<cBarrier*> lit;
    for (cObject* sourceObject : barriers)
    {
        auto* source = static_cast<cBarrier*>(sourceObject);
        if (!source->IsBurning())
            continue;
        for (cObject* candidateObject : barriers)
        {
            auto* candidate = static_cast<cBarrier*>(candidateObject);
            if (CanSpreadTo(source, candidate) && IsInSpreadReach(source, candidate) &&
                std::find(lit.begin(), lit.end(), candidate) == lit.end())
                lit.push_back(candidate);
        }
        for (cObject* buildingObject : buildings)
        {
            auto* building = static_cast<cBuild*>(buildingObject);
            if (building->CanCatchFire() && IsInSpreadReach(source, building))
                building->StartFire();
        }
    }
    // Fires lit here start spreading at the next call.
    for (cBarrier* barrier : lit)
        barrier->StartFire();

    if (LevelHasTrait(level.GetLevelName(), TRAIT_FIRE_BY_PEOPLE_LOSES))
        CheckFireLoss(level, lit, loseText);
}

bool IsInSpreadReach(cObject* source, cObject* target)
{
    return InReach(source, target, 1.1f);
}

void SwitchBarriers(cBaseWidget& level, const std::string& name, bool on)
{
    // Without this check an empty name would match every unnamed barrier.
    if (name.empty())
        return;
    std::vector<cObject*> barriers;
    level.FindObjectsOfType(barriers, OBJ_BARRIER, -1);
    for (cObject* barrier : barriers)
        if (barrier->GetName() == name)
            barrier->SetState(on ? -1 : 1);
}

cMarauderBase* FindNearestMarauderBase(cLevelWidget& level, cGameObject* unit)
{
    float best = 10000.0f;
    cMarauderBase* nearest = nullptr;
    std::vector<cObject*> bases;
    level.FindObjectsOfType(bases, OBJ_MARAUDER_BASE, -1);
    for (cObject* base : bases)
    {
        std::vector<vec2> path;
        // A base without a path is skipped, so its length never competes with real ones.
        if (!level.FindPathBetween(path, base, unit, true))
            continue;
        const float length = level.GetPathLength(path);
        if (length < best)
        {
            best = length;
            nearest = static_cast<cMarauderBase*>(base);
        }
    }
    return nearest;
}
