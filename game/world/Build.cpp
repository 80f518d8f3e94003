#include "game/world/Build.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"
#include "game/scene/RectMath.h"
#include "game/scene/SpriteEffectList.h"
#include "game/world/Item.h"
#include "game/world/JobCheck.h"
#include "game/world/Marauder.h"
#include "game/scene/OrderStatus.h"
#include "game/world/ResourceText.h"
#include "game/scene/WorldKinds.h"
#include "game/world/WorldLevel.h"

#include <algorithm>
#include <cmath>

namespace
{
const float kStep = 0.033333335f;
const float kTwoPi = 6.2831855f;

struct BuildKind
{
    const char* name;
    int resource;
    bool flammable;
    int prices[3];  // wood for the repair, the upgrade to 1 and the upgrade to 2
    const char* startSound;
};

const BuildKind kKinds[] = {
    {"house", RES_MONEY, false, {60, 100, 120}, "house_start"},
    {"sawmill", RES_WOOD, false, {30, 50, 70}, "sawmill_start"},
    {"burger", RES_FOOD, true, {50, 80, 110}, "burger_start"},
    {"derrick", RES_GAS, true, {80, 120, 150}, "gas_start"},
};

const BuildKind* FindKind(const std::string& name)
{
    for (const BuildKind& kind : kKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

struct LevelStats
{
    int income;
    float productInterval;
    float work[2];
    float rest[2];
};

// Levels 0 to 2; a slot with no work time is off.
const LevelStats kLevels[3] = {
    {10, 30.0f, {25.0f, 0.0f}, {17.0f, 0.0f}},
    {20, 25.0f, {25.0f, 25.0f}, {15.0f, 15.0f}},
    {30, 15.0f, {15.0f, 10.0f}, {10.0f, 10.0f}},
};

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
    const cWorldKind* look = FindWorldKind(OBJ_BUILD, typeName);
    const BuildKind* kind = look ? FindKind(look->name) : nullptr;
    cGameObject::Init(kind ? std::string(kind->name) : typeName);
    if (kind)
    {
        UseKindPictures(*look);
        m_raidable = true;
        m_unitIcon.SetSprite("icon_marauder", ANIM_STOP, false);
        if (kind->flammable)
        {
            m_flammable = true;
            m_fireDuration = 100.0f;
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
    m_buildSmoke.Create(batch, Format("build_smoke=%i", static_cast<int>(side * 0.5f)));
    m_buildSmoke.SetEmitting(false);

    ReadTag();
    UpdateLevelStats();
    if (m_level < 0)
        PlayAnimation("0_br", ANIM_STOP);
    else
        PlayLevelAnimation(ANIM_LOOP);
}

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
        m_maxLevel = std::clamp(m_maxLevel, 0, m_levelLimit);
    }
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

void cBuild::UpdateLevelStats()
{
    SetWorkTime(0.0f);
    m_price.Clear();
    m_income.Clear();
    m_productInterval = 0.0f;

    const BuildKind* kind = FindKind(GetTypeName());
    const int resource = kind ? kind->resource : RES_FOOD;
    cResources reward(static_cast<int>(m_income.amounts.size()));
    reward.amounts[resource] = 20;

    if (m_level == -1)
    {
        SetWorkTime(7.0f);
        m_slots[0].TurnOff();
        m_slots[1].TurnOff();
    }
    else if (m_level >= 0 && m_level <= 2)
    {
        const LevelStats& stats = kLevels[m_level];
        SetWorkTime(6.0f);
        m_productInterval = stats.productInterval;
        m_income.amounts[resource] = stats.income;
        for (int i = 0; i < 2; ++i)
        {
            if (stats.work[i] > 0.0f)
                m_slots[i].Setup(reward, stats.work[i], stats.rest[i]);
            else
                m_slots[i].TurnOff();
        }
    }
    if (kind && m_level >= -1 && m_level <= 1)
        m_price.amounts[RES_WOOD] = kind->prices[m_level + 1];

    if (m_slots[0].GetState() == SLOT_OFF)
        return;
    if (m_slots[1].GetState() != SLOT_OFF)
    {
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
    if (IsAffordable())
    {
        m_iconPhase += IsIntact() ? 3.5f / 30.0f : 1.5f / 30.0f;
        WrapPhase(m_iconPhase);
    }
    for (cParticleEffect& fire : m_fire)
        fire.Update(kStep);
    m_buildSmoke.Update(kStep);

    m_shakeBlend += m_shakeBlendSpeed / 30.0f;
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
        m_collapseTimer += kStep;
        if (m_collapseTimer >= 2.0f)
        {
            m_collapseTimer = 0.0f;
            if (GetFrame() > 0)
                SetFrame(GetFrame() - 1);
            else
                SetAnimationMode(ANIM_STOP, false);
        }
    }

    if (IsLevelPaused() || IsOccupied())
        return;

    if (m_burning)
    {
        if (m_fireDuration > 0.0f && m_fireTimeLeft > 0.0f && GetWorkLeft() <= 0.0f)
        {
            m_fireTimeLeft -= kStep;
            if (m_fireTimeLeft <= 0.0f)
            {
                m_fireTimeLeft = 0.0f;
                m_level = -1;
                UpdateLevelStats();
                PlayAnimation("0_br", ANIM_STOP);
                GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, GetTypeId());
            }
        }
        return;
    }

    m_brightness = std::min(m_brightness + kStep, 1.0f);
    if (IsIntact())
    {
        if (m_productInterval > 0.0f && m_item && !m_item->IsVisible())
        {
            m_productTimer -= kStep;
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
            SetScaleXY(1.0f + 0.1f * std::cos(m_pulsePhase), 1.0f + 0.1f * std::sin(m_pulsePhase));
        }
    }
    if (IsAffordable())
    {
        m_iconPhase += kStep;
        WrapPhase(m_iconPhase);
    }
}

int32_t cBuild::UpdateWork(float dt)
{
    const int32_t result = cGameObject::UpdateWork(dt);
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
    if (m_burning)
        return result;

    if (result == 0)
        m_buildSmoke.SetEmitting(false);
    else if (result == 1)
        SetFrame(static_cast<int>(GetWorkProgress() * static_cast<float>(GetFrameCount())));
    else if (result == 2)
    {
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
            if (m_level < 0)
                g_vamirWidget->CountRepairedBuilding();
            ++m_level;
            if (const BuildKind* kind = FindKind(GetTypeName()))
                PlaySoundOnce(kind->startSound);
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
        if (!IsOccupied() && !m_burning && IsIntact() && GetWorkLeft() <= 0.0f && !m_income.IsEmpty())
        {
            g_vamirWidget->AddResources(m_income);
            const vec2 position = GetPosition();
            GetOwner()->AddFloatingText(
                ResourcesToText(m_income, false),
                vec2{position.x, position.y + GetBounds(-1).h * 0.5f});
        }
    }
    return cGameObject::OnMessage(message, data);
}

void cBuild::PlayLevelAnimation(int mode)
{
    PlayAnimation(Format("%i", m_level), mode);
}

void cBuild::ReleaseSlots(bool alarm)
{
    m_slots[0].Release(alarm);
    m_slots[1].Release(alarm);
}

void cBuild::ResetSlots()
{
    m_slots[0].Reset();
    m_slots[1].Reset();
}

bool cBuild::CanTakeWorker(int index)
{
    if (index < 0 || index > 1)
        return false;
    const cWorkerSlot& slot = m_slots[index];
    if (GetWorkLeft() > 0.0f || m_burning || IsOccupied() || slot.GetPerson())
        return false;
    // A slot the level does not offer, or a broken building, would keep the person hidden.
    return slot.GetState() != SLOT_OFF && IsIntact();
}

bool cBuild::IsSlotButtonLive(int index)
{
    // Burning or occupied, the building's body takes every press (see HitTest).
    return IsActive() && m_slotButtonsShown && CanTakeWorker(index) && m_slots[index].GetState() == SLOT_FREE;
}

bool cBuild::AddWorker(cPerson* person, int index)
{
    if (!CanTakeWorker(index))
        return false;
    m_slots[index].Enter(person);
    return true;
}

bool cBuild::IsIntact()
{
    return m_level >= 0;
}

void cBuild::SetPulse(bool on)
{
    m_pulsing = on;
    if (on)
        g_middle->GetParticleManager()->AddStars(30, GetOwner()->WorldToScreen(GetPosition()), 5.0f,
                                                 0xFFFFFFFF);
}

bool cBuild::CanBeRaided()
{
    return m_raidable && IsIntact() && GetState() != 0;
}

bool cBuild::IsOccupied()
{
    return m_occupant != nullptr;
}

void cBuild::SetOccupant(cMarauder* marauder)
{
    if (m_occupant)
    {
        const std::vector<vec2> route = GetNodeRoute();
        m_occupant->SetPosition(route.empty() ? GetPosition() : route.front());
        m_occupant->Flee();
    }
    m_occupant = marauder;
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
    m_shakeBlend = m_shakeOn ? 1.0f : 0.0f;
    return m_shakeOn;
}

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

eJob cBuild::GetJob()
{
    // Occupied before burning: the check and the price ask the police first, and a firefighter
    // sent by the dispatcher would find a building whose check wants a cop, go home without
    // working and keep the money. The raider is out by the time the fire is anybody's job.
    if (IsOccupied())
        return JOB_DRIVE_OUT;
    if (m_burning)
        return JOB_PUT_OUT;
    if (IsIntact() && m_level >= m_maxLevel)
        return JOB_NONE;
    return JOB_WORK;
}

void cBuild::CancelWork()
{
    cGameObject::CancelWork();
    m_buildSmoke.SetEmitting(false);
    if (IsIntact())
        PlayLevelAnimation(ANIM_LOOP);
    else
        PlayAnimation("0_br", ANIM_STOP);
}

int32_t cBuild::CheckOrder()
{
    const eJob job = GetJob();
    if (job == JOB_NONE)
        return ORDER_NOTHING_TO_DO;
    if (job == JOB_WORK)
        return cGameObject::CheckOrder();
    return CheckCall(job, *this, IsActive(), GetPrice());
}

cResources cBuild::GetPrice()
{
    // A call for a unit costs what its job sets; repairs and upgrades cost what the level does.
    const cResources call = JobPrice(GetJob());
    return call.IsEmpty() ? m_price : call;
}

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
        return m_slots[part - 2].GetState() == SLOT_FREE ? (*gLocaleTable)["AddWorker"] : std::string();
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
    if (IsOccupied())
        return GetBounds(-1).Contains(point) ? 1 : 0;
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

uint32_t cBuild::GetColor() const
{
    const uint32_t color = cGameObject::GetColor();
    if (m_brightness >= 1.0f)
        return color;
    const auto scale = [this](uint32_t channel) {
        return static_cast<uint32_t>(static_cast<float>(channel) * m_brightness);
    };
    return MakeARGB(scale((color >> 16) & 0xFF), scale((color >> 8) & 0xFF), scale(color & 0xFF), 0xFF);
}

void cBuild::Render()
{
    if (std::fabs(m_shakeFrom) + std::fabs(m_shakeTo) > 0.05f)
        DrawBody();
    else if (m_pulsing && GetState() != 0)
        RenderTransformed();
    else
        cGameObject::Render();
    const mat4& view = GetOwner()->GetViewMatrix();
    m_buildSmoke.Draw(view);
    for (cParticleEffect& fire : m_fire)
        fire.Draw(view);
}

void cBuild::DrawBody()
{
    const cSpriteInfoEx* sprite = GetAnimation();
    const int frame = GetFrame();
    if (!sprite || !sprite->texture || frame < 0 || frame >= sprite->frameCount)
        return;
    cBatchVertex* v = GetOwner()->GetBatch()->Push(sprite->texture, 6);
    if (!v)
        return;
    const rect b = GetBounds(-1);
    const float a = m_shakeFrom + (m_shakeTo - m_shakeFrom) * m_shakeBlend;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const vec2 centre{b.x + b.w / 2.0f, b.y + b.h / 2.0f};
    const auto top = [&](float dx) {
        const float dy = b.h / 2.0f;
        return vec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
    };
    const vec2 corners[4] = {{b.x, b.y}, {b.x + b.w, b.y}, top(b.w / 2.0f), top(-b.w / 2.0f)};
    const rect& uv = sprite->uv[frame];
    const vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    static const int kOrder[6] = {0, 1, 3, 3, 1, 2};
    const uint32_t color = GetColor();
    for (int i = 0; i < 6; ++i)
    {
        const int k = kOrder[i];
        v[i] = cBatchVertex{corners[k].x, corners[k].y, 0.0f, color, uvs[k].x, uvs[k].y};
    }
}

void cBuild::RenderEditorInfo()
{
    cGameObject::RenderEditorInfo();
    if (m_item)
        GetOwner()->GetBatch()->PushLine(rect{0, 0, 1, 1}, GetPosition(),
                                         m_item->GetPosition(), 2.0f, 0xFF0000FF);
}

void cBuild::RenderOverlay()
{
    cGameObject::RenderOverlay();
    if (GetWorkLeft() > 0.0f)
        return;
    cBaseWidget* owner = GetOwner();
    cBatch* batch = owner->GetBatch();
    const rect bounds = GetBounds(-1);
    if (IsOccupied())
    {
        const float h = m_unitIcon.sprite.frameCount > 0 && m_unitIcon.sprite.sizes
                            ? m_unitIcon.sprite.sizes[m_unitIcon.counter.frame].y
                            : 0.0f;
        m_unitIcon.Draw(batch, owner->WorldToScreen(vec2{GetPosition().x, bounds.y + bounds.h - h}),
                        0xFFFFFFFF);
        return;
    }
    if (m_burning)
    {
        if (m_fireDuration > 0.0f && m_fireTimeLeft > 0.0f)
        {
            const vec2 p = GetPosition();
            const vec2 offset = m_progressOffset;
            g_vamirWidget->DrawProgressBar(owner->WorldToScreen(vec2{p.x + offset.x, p.y + offset.y}),
                                           m_fireTimeLeft / m_fireDuration);
        }
        return;
    }
    const vec2 s = owner->WorldToScreen(GetPosition());
    for (int i = 0; i < m_level; ++i)
        m_starIcon.Draw(batch, vec2{s.x + m_starOffset.x + 15.0f * static_cast<float>(i), s.y + m_starOffset.y},
                        0xFFFFFFFF);
    const bool reachable = IsActive();
    if (reachable && (!IsIntact() || m_level < m_maxLevel))
    {
        const int frame = IsAffordable() ? 1 : 0;
        if (!IsIntact())
        {
            m_repairIcon.counter.frame = std::min(frame, std::max(m_repairIcon.sprite.frameCount - 1, 0));
            m_repairIcon.Draw(batch,
                              vec2{s.x + 8.0f * std::cos(m_iconPhase), s.y + 4.0f * std::sin(2.0f * m_iconPhase)},
                              0xFFFFFFFF);
        }
        else
        {
            m_upgradeIcon.counter.frame = std::min(frame, std::max(m_upgradeIcon.sprite.frameCount - 1, 0));
            m_upgradeIcon.Draw(batch,
                               vec2{s.x + m_upgradeIconOffset.x,
                                    s.y + m_upgradeIconOffset.y + 5.0f * std::sin(m_iconPhase)},
                               0xFFFFFFFF);
        }
    }
    if (reachable && m_slotButtonsShown)
    {
        m_slots[0].Render(batch);
        m_slots[1].Render(batch);
    }
}
