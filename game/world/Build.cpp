// A building's life: made from its kind's row, ticked each step (its icons, shake, fire
// clock, product and slots), and what finished work and the income tick do to it.
#include "game/world/Build.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"
#include "game/scene/SpriteEffectList.h"
#include "game/scene/WorldKinds.h"
#include "game/world/Item.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

#include <algorithm>
#include <cmath>

namespace
{
const float kTwoPi = 6.2831855f;

// Restarts at 0 instead of subtracting a turn, so the small overshoot is dropped.
void WrapPhase(float& phase)
{
    if (phase >= kTwoPi)
        phase = 0.0f;
}
}  // namespace

cBuild::cBuild(cBaseWidget* owner) : cGameObject(owner)
{
    const int kinds = g_middle->GetResourceKindCount();
    m_price = cResources(kinds);
    m_income = cResources(kinds);
}

cBuild::~cBuild() = default;

void cBuild::UseKindPictures(const cWorldKind& kind)
{
    // Level 0 gets its pictures even if the row gives no levels. The names made here, "0" and
    // "0_br" for level 0, are the ones the rest of the class plays.
    for (int level = 0; level < std::max(kind.levels, 1); ++level)
    {
        if (kind.breaks)
            AddAnimation(std::to_string(level) + "_br", WorldKindSprite(kind, level, true));
        AddAnimation(std::to_string(level), WorldKindSprite(kind, level, false));
    }
    SetFootprint(kind.footprintW, kind.footprintH);
}

bool cBuild::IsKindOf(int32_t type) const
{
    return type == OBJ_BUILD || cGameObject::IsKindOf(type);
}

void cBuild::Init(const std::string& typeName)
{
    // The kinds' table knows the older names a level file may give.
    m_economy = FindWorldKind(OBJ_BUILD, typeName);
    // The row's name replaces an older one from the level file. A name without a row is kept as
    // given, and the building then has no kind pictures and can neither be raided nor burn.
    cGameObject::Init(m_economy ? std::string(m_economy->name) : typeName);
    if (m_economy)
    {
        UseKindPictures(*m_economy);
        m_raidable = true;
        m_unitIcon.SetSprite("icon_marauder", ANIM_STOP, false);
        // Other kinds keep a fire duration of 0, which keeps the fire clock in Update from
        // running.
        if (m_economy->economy.flammable)
        {
            m_flammable = true;
            m_fireDuration = m_economy->economy.burnTime;
        }
    }
    SetFadeTime(1.0f);
    m_progressOffset = vec2{0.0f, -32.0f};
    m_repairIcon.SetSprite("icon_repair", ANIM_STOP, false);
    m_upgradeIcon.SetSprite("icon_upgrade", ANIM_STOP, false);
    m_iconPhase = 1.5707964f;
    m_upgradeIconOffset = vec2{20.0f, -10.0f};
    m_slotAnchor = vec2{0.0f, 30.0f};
    for (cWorkerSlot& slot : m_slots)
        slot.LoadSprites(this);
    m_starIcon.SetSprite("icon_star", ANIM_STOP, false);
    m_starOffset = vec2{-25.0f, -25.0f};

    cBatch* batch = GetOwner()->GetBatch();
    for (cParticleEffect& fire : m_fire)
    {
        fire.Create(batch, "fire_with_smoke");
        fire.SetEmitting(false);
    }
    const vec2 cell = g_vamirWidget->GetCellSize();
    const float side = std::min(GetFootprintWidth() * cell.x, GetFootprintHeight() * cell.y);
    // The smoke is sized by half the shorter side of the footprint: 2 by 3 cells of 40 by 40 give
    // a side of 80 and the effect "build_smoke=40".
    m_buildSmoke.Create(batch, Format("build_smoke=%i", static_cast<int>(side * 0.5f)));
    m_buildSmoke.SetEmitting(false);

    // The tag sets the level that the stats and the first picture depend on, so it is read first.
    // Level -1 is the broken state and shows "0_br".
    ReadTag();
    UpdateLevelStats();
    if (m_level < 0)
        PlayAnimation("0_br", ANIM_STOP);
    else
        PlayLevelAnimation(ANIM_LOOP);
}

bool cBuild::IsLevelPaused()
{
    return (GetOwner()->GetFlags() & WFLAG_PAUSED) != 0;
}

bool cBuild::IsAffordable()
{
    return g_vamirWidget->HasResources(GetPrice());
}

void cBuild::Update()
{
    cGameObject::Update();
    if (IsOccupied())
        m_occupiedFor += kFixedStep;
    // The icons move only while the next job can be paid for: 3.5 radians a second when intact,
    // 1.5 when broken. This part also runs during a pause; the step at the end of Update adds 1
    // more for a building that is not paused, occupied or burning.
    if (IsAffordable())
    {
        m_iconPhase += IsIntact() ? 3.5f / kStepsPerSecond : 1.5f / kStepsPerSecond;
        WrapPhase(m_iconPhase);
    }
    for (cParticleEffect& fire : m_fire)
        fire.Update(kFixedStep);
    m_buildSmoke.Update(kFixedStep);

    // The blend swings between 0 and 1, turning back at either end, while both shake strengths
    // lose a tenth each step: 10 becomes 9, then 8.1.
    m_shakeBlend += m_shakeBlendSpeed / kStepsPerSecond;
    if (m_shakeBlend > 1.0f)
    {
        m_shakeBlend = 1.0f;
        m_shakeBlendSpeed = -m_shakeBlendSpeed;
    }
    else if (m_shakeBlend < 0.0f)
    {
        m_shakeBlend = 0.0f;
        m_shakeBlendSpeed = -m_shakeBlendSpeed;
    }
    m_shakeFrom *= 0.9f;
    m_shakeTo *= 0.9f;

    if (m_burning)
        m_brightness = std::max(m_brightness - 0.008333334f, 0.3f);
    if (m_collapsing)
    {
        m_collapseTimer += kFixedStep;
        // Frames run backwards, one every 2 s: from frame 2 the building shows 1 after 2 s and 0
        // after 4 s, and at 6 s the animation is stopped.
        if (m_collapseTimer >= 2.0f)
        {
            m_collapseTimer = 0.0f;
            if (GetFrame() > 0)
                SetFrame(GetFrame() - 1);
            else
                SetAnimationMode(ANIM_STOP, false);
        }
    }

    // Effects, shake and collapse above go on regardless; the fire clock, the product, the slots
    // and the pulse below stand still during a pause or an occupation.
    if (IsLevelPaused() || IsOccupied())
        return;

    if (m_burning)
    {
        // The clock also waits while work is left on the building, so it does not burn down while
        // the fire is being put out.
        if (m_fireDuration > 0.0f && m_fireTimeLeft > 0.0f && GetWorkLeft() <= 0.0f)
        {
            m_fireTimeLeft -= kFixedStep;
            if (m_fireTimeLeft <= 0.0f)
            {
                m_fireTimeLeft = 0.0f;
                // The level changes before the stats, which are worked out for it. The building
                // still counts as burning afterwards, until finished work douses it, but the clock
                // at 0 keeps this from happening twice.
                m_level = -1;
                UpdateLevelStats();
                PlayAnimation("0_br", ANIM_STOP);
                for (cParticleEffect& fire : m_fire)
                    fire.Smoulder();
                GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, GetTypeId());
            }
        }
        return;
    }

    m_brightness = std::min(m_brightness + kFixedStep, 1.0f);
    if (IsIntact())
    {
        // The timer runs only while the product is out of sight, and it is refilled before the
        // product shows again, so each wait is a full interval.
        if (m_productInterval > 0.0f && m_item && !m_item->IsVisible())
        {
            m_productTimer -= kFixedStep;
            if (m_productTimer <= 0.0f)
            {
                m_productTimer = m_productInterval;
                m_item->SetVisible(true);
                g_middle->GetParticleManager()->AddStars(
                    10, GetOwner()->WorldToScreen(m_item->GetPosition()), 16.0f, 0xFFFFFFFF);
            }
        }
        m_slots[0].Tick();
        m_slots[1].Tick();
        if (m_pulsing)
        {
            m_pulsePhase += 1.0f / 6.0f;
            WrapPhase(m_pulsePhase);
            // Width and height follow cosine and sine, so one peaks a quarter turn after the
            // other, both between 0.9 and 1.1.
            SetScaleXY(1.0f + 0.1f * std::cos(m_pulsePhase), 1.0f + 0.1f * std::sin(m_pulsePhase));
        }
    }
    if (IsAffordable())
    {
        m_iconPhase += kFixedStep;
        WrapPhase(m_iconPhase);
    }
}

int32_t cBuild::UpdateWork(float dt)
{
    const int32_t result = cGameObject::UpdateWork(dt);
    // With an occupant the work is driving him out: the building shakes instead of showing
    // building progress. The timer starts at 0.2, so the first shake comes after about 0.27 s and
    // later ones every 0.47 s.
    if (IsOccupied())
    {
        if (result == 1)
        {
            m_shakeTimer += dt;
            if (m_shakeTimer >= 0.466667f)
            {
                m_shakeTimer = 0.0f;
                ToggleShake();
            }
        }
        else if (result == 2)
            m_shakeTimer = 0.2f;
        return result;
    }
    // Putting out a fire leaves the picture, the smoke and the slots alone.
    if (m_burning)
        return result;

    if (result == 0)
        m_buildSmoke.SetEmitting(false);
    else if (result == 1)
        SetFrame(static_cast<int>(GetWorkProgress() * static_cast<float>(GetFrameCount())));
    else if (result == 2)
    {
        // Work begins: the slots are emptied, and an intact building switches to the picture of
        // the level to come, so level 0 plays "1_br". A broken one keeps the picture it has.
        m_buildSmoke.SetPosition(GetPosition());
        m_buildSmoke.SetEmitting(true);
        ReleaseSlots(false);
        if (IsIntact())
            PlayAnimation(Format("%i_br", m_level + 1), ANIM_STOP);
        OnMessage(OBJMSG_SHOW_HINT, 0);
    }
    return result;
}

int32_t cBuild::OnMessage(int32_t message, intptr_t data)
{
    if (message == OBJMSG_WORK_DONE)
    {
        // One message ends three kinds of work, and the order decides which: the occupant first,
        // then the fire, then the repair or upgrade. A building both occupied and burning still
        // burns once the occupant is gone.
        if (IsOccupied())
            SetOccupant(nullptr);
        else if (m_burning)
        {
            m_burning = false;
            for (cParticleEffect& fire : m_fire)
                fire.Douse();
        }
        else
        {
            // Must be tested before the level rises: only the step from -1 to 0 is a repair, later
            // ones are upgrades.
            if (m_level < 0)
                g_vamirWidget->CountRepairedBuilding();
            ++m_level;
            if (m_economy)
                PlaySoundOnce(m_economy->economy.startSound);
            UpdateLevelStats();
            PlayLevelAnimation(ANIM_PINGPONG);
            const vec2 position = GetPosition();
            g_vamirWidget->GetSpriteEffects().AddFireworks(
                vec2{position.x, position.y + 60.0f}, 70.0f, 0.65f);
            GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, GetTypeId());
        }
    }
    else if (message == OBJMSG_INCOME_TICK)
    {
        // A tick that falls during an occupation, a fire, a broken state or running work pays
        // nothing, and it is not made up later.
        if (!IsOccupied() && !m_burning && IsIntact() && GetWorkLeft() <= 0.0f && !m_income.IsEmpty())
        {
            g_vamirWidget->AddResources(m_income);
            const vec2 position = GetPosition();
            FloatStockChange(*GetOwner(), m_income, vec2{position.x, position.y + GetBounds(-1).h * 0.5f},
                             eStockChange::GAIN);
        }
    }
    return cGameObject::OnMessage(message, data);
}

void cBuild::PlayLevelAnimation(int mode)
{
    PlayAnimation(Format("%i", m_level), mode);
}

bool cBuild::IsIntact()
{
    return m_level >= 0;
}

void cBuild::SetPulse(bool on)
{
    // Switching on bursts the stars on every call, even if the building already pulses.
    m_pulsing = on;
    if (on)
        g_middle->GetParticleManager()->AddStars(30, GetOwner()->WorldToScreen(GetPosition()), 5.0f,
                                                 0xFFFFFFFF);
}
