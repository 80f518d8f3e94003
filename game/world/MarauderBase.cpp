/*
 * Sends raiders out at a set interval while the level is neither edited nor paused. Update gathers
 * time and calls Spawn, which collects the buildings fit for a raid, draws one at random and
 * starts a new marauder towards it. No count of marauders already sent is kept here, so earlier
 * raiders do not hold back the next one.
 */
#include "game/world/MarauderBase.h"

#include "engine/base/FixedStep.h"
#include "game/scene/RandomDraw.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"
#include "game/world/WorldLevel.h"

#include <vector>

void cMarauderBase::Init(const std::string& typeName)
{
    cEditorBox::Init(typeName);
    // A raider's own set-up names every picture it shows; it never joins the scene.
    cMarauder(GetOwner()).Init("invader");
}

void cMarauderBase::Update()
{
    const int32_t interval = GetData();
    if (GetOwner()->IsEditing() || (GetOwner()->GetFlags() & WFLAG_PAUSED) || interval <= 0)
        return;
    m_spawnTimer += kFixedStep;
    if (m_spawnTimer < static_cast<float>(interval))
        return;
    // Also when no building qualifies: the next try comes a whole interval later.
    m_spawnTimer = 0.0f;
    Spawn();
}

void cMarauderBase::Spawn()
{
    std::vector<cObject*> buildings;
    GetOwner()->FindObjectsOfType(buildings, OBJ_BUILD, -1);
    std::vector<cBuild*> candidates;
    std::vector<vec2> path;
    for (cObject* object : buildings)
    {
        cBuild* building = static_cast<cBuild*>(object);
        if (building->IsBurning() || building->IsOccupied() || !building->CanBeRaided())
            continue;
        if (!GetName().empty() && building->GetName() != GetName())
            continue;
        // The path only proves that the building can be reached; the marauder gets its own route
        // below.
        if (g_vamirWidget->FindPathBetween(path, this, building, true))
            candidates.push_back(building);
    }
    if (candidates.empty())
        return;
    // The list is not empty here, so the modulo cannot divide by zero: 3 candidates give an index
    // from 0 to 2.
    cBuild* target = candidates[static_cast<size_t>(RandomRaw()) % candidates.size()];
    cObject* object = g_vamirWidget->CreateObject(OBJ_MARAUDER, 0);
    if (!object || !object->IsKindOf(OBJ_MARAUDER))
        return;
    cMarauder* marauder = static_cast<cMarauder*>(object);
    marauder->Init("invader");
    marauder->SetPosition(GetPosition());
    marauder->SetHomeBase(this);
    // Comes last, because the route has to start at the position set above.
    g_vamirWidget->FindPathToObject(marauder, target, 0);
}
