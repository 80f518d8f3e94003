// A building on fire and its collapse: what may burn, the flames set on the footprint.
#include "game/world/Build.h"

#include "engine/audio/Sound.h"
#include "game/framework/Middle.h"
#include "game/world/WorldLevel.h"

bool cBuild::CanCatchFire()
{
    return m_flammable && IsIntact() && !m_burning && GetState() != 0;
}

bool cBuild::IsBurning()
{
    return m_burning;
}

void cBuild::StartFire()
{
    m_burning = true;
    if (m_occupant)
        SetOccupant(nullptr);
    ReleaseSlots(true);
    ResetSlots();
    m_fireTimeLeft = m_fireDuration;

    const vec2 cell = g_vamirWidget->GetCellSize();
    const float w = static_cast<float>(GetFootprintWidth()) * cell.x;
    const float h = static_cast<float>(GetFootprintHeight()) * cell.y;
    const vec2 position = GetPosition();
    for (int i = 0; i < 4; ++i)
    {
        const float u = static_cast<float>(g_middle->Random(0, 0x7FFF)) / 32768.0f;
        const float x = position.x - w / 2.0f + 8.0f + u * (w - 16.0f);
        const float y = position.y - h / 2.0f + 16.0f + (h - 32.0f) * (1.0f - static_cast<float>(i) / 4.0f);
        m_fire[i].SetPosition(vec2{x, y});
        m_fire[i].SetEmitting(true);
    }
    PlaySoundOnce("fire_start");
}

void cBuild::Collapse()
{
    m_level = -1;
    UpdateLevelStats();
    PlayAnimation("0_br", ANIM_ONCE_BACK);
    m_collapsing = true;
    m_collapseTimer = 0.0f;
    // The persons inside leave with the alarm, as from a fire.
    ReleaseSlots(true);
    ResetSlots();
}
