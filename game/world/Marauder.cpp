#include "game/world/Marauder.h"

#include "engine/audio/Sound.h"
#include "game/world/WorldLevel.h"

void cMarauder::Flee()
{
    cGameObject* destination = nullptr;
    std::vector<vec2> path;
    if (m_homeBase && g_vamirWidget->FindPathBetween(path, this, m_homeBase, true))
        destination = m_homeBase;
    else
        destination = g_vamirWidget->FindNearestMarauderBase(this);
    if (!destination)
        return;
    g_vamirWidget->FindPathToObject(this, destination, 0);
    PlaySoundOnce("people_fear");
}
