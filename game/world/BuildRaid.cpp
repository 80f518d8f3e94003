// A marauder in a building: who may raid it, the occupant leaving, and the shake it causes.
#include "game/world/Build.h"

#include "game/world/Marauder.h"
#include "game/world/WorldLevel.h"

bool cBuild::CanBeRaided()
{
    return m_raidable && IsIntact() && GetState() != 0;
}

bool cBuild::IsOccupied()
{
    return m_occupant != nullptr;
}

// The old occupant is moved to the start of the node route, or to the building's position if there
// is none, and flees before being replaced. Passing null just empties the building. m_occupiedFor
// restarts because HitTest ignores presses until it has grown enough.
void cBuild::SetOccupant(cMarauder* marauder)
{
    if (m_occupant)
    {
        const std::vector<vec2> route = GetNodeRoute();
        m_occupant->SetPosition(route.empty() ? GetPosition() : route.front());
        m_occupant->Flee();
    }
    m_occupant = marauder;
    m_occupiedFor = 0.0f;
    if (marauder)
    {
        ReleaseSlots(true);
        ResetSlots();
        g_vamirWidget->CountOccupation();
    }
}

bool cBuild::ToggleShake()
{
    m_shakeFrom = -0.3f;
    m_shakeTo = 0.3f;
    m_shakeBlendSpeed = 6.0f;
    m_shakeOn = !m_shakeOn;
    // The blend jumps to one end of the swing, so the angle starts at 0.3 when switched on and
    // -0.3 when switched off.
    m_shakeBlend = m_shakeOn ? 1.0f : 0.0f;
    return m_shakeOn;
}
