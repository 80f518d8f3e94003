// A building's levels: the max and start level from its tag, and per level its income,
// product interval, slots and the wood price and time of the next repair or upgrade.
#include "game/world/Build.h"

#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/log/Log.h"
#include "game/scene/WorldKinds.h"

#include <algorithm>

// The tag reads as highest level, semicolon, start level: "2;1" allows levels up to 2 and starts
// at 1. Without a semicolon the start is -1 and m_level keeps its value, as it does for any
// negative start.
void cBuild::ReadTag()
{
    const std::string& tag = GetTag();
    const size_t split = tag.find(';');
    m_maxLevel = StrToInt(tag.substr(0, split).c_str());
    const int start = split == std::string::npos ? -1 : StrToInt(tag.c_str() + split + 1);
    // A level the sprites do not have would leave the building invisible.
    if (m_maxLevel < 0 || m_maxLevel > m_levelLimit)
    {
        Log("cBuild", "^5", "%s",
            Format("Building '%s': tag '%s' asks for levels up to %i, the building has 0 to %i",
                   GetName(), tag, m_maxLevel, m_levelLimit));
        // std::clamp needs m_levelLimit to be at least 0 here.
        m_maxLevel = std::clamp(m_maxLevel, 0, m_levelLimit);
    }
    // Compared after the clamp above, so the start level is also held to what the sprites offer.
    if (start > m_maxLevel)
    {
        Log("cBuild", "^5", "%s",
            Format("Building '%s': tag '%s' starts above its highest level %i", GetName(), tag,
                   m_maxLevel));
        m_level = m_maxLevel;
    }
    else if (start >= 0)
        m_level = start;
}

// Time, price and income are cleared first, so an unknown kind or a job outside the table leaves
// nothing from the previous level.
void cBuild::UpdateFacilityStats()
{
    SetWorkTime(0.0f);
    m_price.Clear();
    m_income.Clear();
    const cWorldKind* kind = WorldKindOfType(GetTypeId());
    // Job 0 is the repair from level -1, and jobs 1 and 2 are the upgrades from levels 0 and 1.
    const int job = m_level + 1;
    if (!kind || job < 0 || job > 2)
        return;
    SetWorkTime(kind->facility.workTimes[job]);
    m_price.amounts[RES_WOOD] = kind->facility.prices[job];
}

// Derives everything from m_level, so it has to run after the level changes, as Collapse does.
// Values are zeroed first and then filled in for the level.
void cBuild::UpdateLevelStats()
{
    SetWorkTime(0.0f);
    m_price.Clear();
    m_income.Clear();
    m_productInterval = 0.0f;

    const cEconomyRules* rules = m_economy ? &m_economy->economy : nullptr;
    // Without an economy, food serves as the resource for income and slot rewards, while the wood
    // price stays empty.
    const int resource = rules ? rules->resource : RES_FOOD;
    cResources reward(static_cast<int>(m_income.amounts.size()));
    reward.amounts[resource] = kSlotReward;

    if (m_level == -1)
    {
        SetWorkTime(kRepairTime);
        m_slots[0].TurnOff();
        m_slots[1].TurnOff();
    }
    else if (m_level >= 0 && m_level <= 2)
    {
        const cBuildingLevel& stats = kBuildingLevels[m_level];
        SetWorkTime(kUpgradeTime);
        m_productInterval = stats.productInterval;
        m_income.amounts[resource] = stats.income;
        for (int i = 0; i < 2; ++i)
        {
            // A work time of zero in the table means the level does not offer that slot.
            if (stats.work[i] > 0.0f)
                m_slots[i].Setup(reward, stats.work[i], stats.rest[i]);
            else
                m_slots[i].TurnOff();
        }
    }
    // Prices are indexed by the level being left plus one: -1 reads entry 0 and 1 reads entry 2.
    // Level 2 has no entry, so its price stays empty.
    if (rules && m_level >= -1 && m_level <= 1)
        m_price.amounts[RES_WOOD] = rules->prices[m_level + 1];

    if (m_slots[0].GetState() == SLOT_OFF)
        return;
    if (m_slots[1].GetState() != SLOT_OFF)
    {
        // With both slots on offer, the buttons sit half a button width either side of the anchor:
        // a width of 40 gives -20 and +20. A lone first slot sits on the anchor itself.
        const cSpriteAnim& add = m_slots[0].GetAddButton();
        const float half = add.sprite.frameCount > 0 && add.sprite.sizes
                               ? add.sprite.sizes[add.counter.frame].x * 0.5f
                               : 0.0f;
        m_slots[0].SetOffset(vec2{m_slotAnchor.x - half, m_slotAnchor.y});
        m_slots[1].SetOffset(vec2{m_slotAnchor.x + half, m_slotAnchor.y});
    }
    else
        m_slots[0].SetOffset(m_slotAnchor);
}
