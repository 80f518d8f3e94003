// What the pointer finds on a building: the part a press hits, and the hint it shows there.
#include "game/world/Build.h"

#include "engine/gui/LocaleTable.h"
#include "game/scene/RectMath.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

namespace
{
// Seconds from a raider's moving in until his building takes presses: a player's reaction.
constexpr float kOccupationNoticeTime = 0.5f;
}  // namespace

std::string cBuild::GetPriceLine()
{
    return (*gLocaleTable)["Price"] + ": " + ResourcesToCostText(GetPrice(), g_vamirWidget->GetStock());
}

std::string cBuild::GetHintText()
{
    if (GetWorkLeft() > 0.0f)
        return std::string();
    const eJob job = GetJob();
    if (job == JOB_DRIVE_OUT)
        return (*gLocaleTable)["free_build"] + "\n" + GetPriceLine();
    if (job == JOB_PUT_OUT)
        return (*gLocaleTable)["fire"] + "\n" + GetPriceLine();
    if (const int32_t part = GetOwner()->GetHoveredPart(); IsSlotPart(part))
    {
        // Each state of the button says what a click does there, and why it does nothing.
        switch (m_slots[part - 2].GetState())
        {
        case SLOT_FREE: return (*gLocaleTable)["AddWorker"];
        case SLOT_WORKING: return (*gLocaleTable)["SlotWorking"];
        case SLOT_RESTING: return (*gLocaleTable)["SlotResting"];
        default: return std::string();
        }
    }
    if (IsIntact())
    {
        if (m_level >= m_maxLevel)
            return std::string();
        return (*gLocaleTable)[GetTypeName() + "_up"] + "\n" + GetPriceLine();
    }
    return (*gLocaleTable)[GetTypeName()] + "\n" + GetPriceLine();
}

rect cBuild::GetHintRect(int32_t part)
{
    if (IsSlotPart(part) && m_slotButtonsShown)
        if (const rect button = m_slots[part - 2].GetButtonRect(); !IsEmptyRect(button))
            return button;
    return cGameObject::GetHintRect(part);
}

rect cBuild::GetHintCover()
{
    // The marks RenderOverlay draws over and above the picture, where they are drawn.
    rect cover = cGameObject::GetHintCover();
    const vec2 p = GetPosition();
    const auto mark = [&cover](const cSpriteAnim& icon, const vec2& at, const vec2& sway) {
        rect area = icon.sprite.GetFrameRect(icon.counter.frame, at);
        if (!IsEmptyRect(area))
            cover = Enclose(cover, rect{area.x - sway.x, area.y - sway.y, area.w + 2.0f * sway.x,
                                        area.h + 2.0f * sway.y});
    };
    if (m_burning && m_fireDuration > 0.0f)
        cover = Enclose(cover, GetProgressBarArea());
    mark(m_repairIcon, p, vec2{8.0f, 4.0f});
    mark(m_upgradeIcon, vec2{p.x + m_upgradeIconOffset.x, p.y + m_upgradeIconOffset.y},
         vec2{0.0f, 5.0f});
    for (int i = 0; i < m_level; ++i)
        mark(m_starIcon, vec2{p.x + m_starOffset.x + 15.0f * static_cast<float>(i), p.y + m_starOffset.y},
             vec2{});
    if (m_slotButtonsShown)
        for (const cWorkerSlot& slot : m_slots)
            cover = Enclose(cover, slot.GetButtonRect());
    return cover;
}

int32_t cBuild::HitTest(const vec2& point)
{
    if (m_burning)
    {
        if (GetBounds(-1).Contains(point))
            return 1;
        // Also on the flames a player sees, which rise above the picture.
        for (const cParticleEffect& fire : m_fire)
            if (fire.FlamesContain(point))
                return 1;
        return 0;
    }
    // The raider's mark takes the place of the slot buttons: a press aimed at one as he moves
    // in would call a cop, so the body takes presses once a player could have seen him there.
    if (IsOccupied())
        return m_occupiedFor >= kOccupationNoticeTime && GetBounds(-1).Contains(point) ? 1 : 0;
    if (m_slotButtonsShown)
    {
        const bool first = m_slots[0].HitTest(point);
        const bool second = m_slots[1].HitTest(point);
        if (first)
            return kFirstSlotPart;
        if (second)
            return kFirstSlotPart + 1;
    }
    if (m_level >= m_maxLevel)
        return 0;
    return GetBounds(-1).Contains(point) ? 1 : 0;
}
