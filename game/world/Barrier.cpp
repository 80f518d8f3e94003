/*
 * Runs the things that block cells of a level: obstacles, bridges, fires, fog and a dynamite
 * charge. Init reads the role, price and burn rules from the world kind, and later code branches
 * on the flags set there, such as m_area for fire and fog, which cover a rectangle of cells and
 * show particles. Finished work arrives in OnMessage, which lights the fuse, puts out flames or
 * leaves the clearing to the base class. StartFire, PutOut and OnStateChange keep the blocked
 * cells in step, while Update advances the effects and timers.
 */
#include "game/world/Barrier.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleEmitter.h"
#include "game/framework/Tolvar.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/SpriteEffectList.h"
#include "game/world/GameEvents.h"
#include "game/world/JobCheck.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

#include <algorithm>

namespace
{
constexpr float kFuseTime = 5.0f;
constexpr float kCollapseFrameTime = 2.0f;

// A fog that has lain there for a while: a whole life of puffs run through at once, so that it
// shows from the level's first frame, before the world is first updated.
void FillWithOneLife(cParticleEffect& effect, const vec2& at)
{
    const cParticleEmitter* emitter = effect.GetFirstEmitter();
    if (!emitter)
        return;
    // The position is set before the updates so that the puffs are born where the fog lies.
    effect.SetPosition(at);
    for (float t = 0.0f; t < emitter->lifeMax; t += kFixedStep)
        effect.Update(kFixedStep);
}

bool IsFirstEmitterOff(const cParticleEffect& effect)
{
    const cParticleEmitter* emitter = effect.GetFirstEmitter();
    // An interval of zero is read as not emitting. UpdateFuse uses this to switch the smoke on
    // once and not at every step.
    return emitter && emitter->interval == 0.0f;
}
}  // namespace

cBarrier::cBarrier(cBaseWidget* owner) : cGameObject(owner)
{
    SetLayer(5);
}

cBarrier::~cBarrier() = default;

void cBarrier::Init(const std::string& typeName)
{
    cGameObject::Init(typeName);
    m_price = cResources(4);
    m_profit = cResources(4);
    cBatch* batch = GetOwner()->GetBatch();

    // An unknown type leaves m_kind null; HasRole is then false for every role, and the price and
    // profit stay empty.
    m_kind = FindWorldKind(OBJ_BARRIER, typeName);
    if (m_kind)
    {
        const cBarrierRules& rules = m_kind->barrier;
        // A bridge of another number shows the pictures of that number.
        if (*m_kind->sprite)
            AddAnimation("life", typeName == m_kind->name ? m_kind->sprite : typeName);
        m_price.amounts = {rules.price[0], rules.price[1], rules.price[2], 0};
        m_profit.amounts[RES_WOOD] = rules.profitWood;
        SetWorkTime(rules.workTime);
        // Barriers of these two roles vanish when cleared, while a bridge, for one, keeps its
        // picture. CanCatchFire depends on this difference too.
        m_disappears = rules.role == BARRIER_CLEARED || rules.role == BARRIER_DYNAMITE;
        m_flammable = rules.flammable;
        m_burnTime = rules.burnTime;
        m_counter = rules.counter;
        m_area = rules.role == BARRIER_FIRE || rules.role == BARRIER_FOG;
    }
    if (HasRole(BARRIER_DYNAMITE))
    {
        // Replaces the work time taken from the rules above, so it has to come after them.
        SetWorkTime(g_middle->GetSpriteDuration("worker_gather0"));
        m_dynamite = true;
        if (g_vamirWidget)
            g_vamirWidget->SetDynamiteBarrier(this);
        m_dynamiteSprite.SetSprite("dynamite", ANIM_STOP, false);
        m_effects[0].Create(batch, "explosion_smoke=30");
        // The smoke waits, switched off, until UpdateFuse starts it near the end of the fuse.
        m_effects[0].SetEmitting(false);
        m_explosions = std::make_unique<cSpriteEffectList>();
        GetOwner()->RequireSprite("effect_explosion");
    }
    else if (HasRole(BARRIER_FIRE))
    {
        // Replaces the price from the rules with that of the putting-out job, the same price a
        // burning barrier asks.
        m_price = JobPrice(JOB_PUT_OUT);
        m_effects[0].Create(batch, "fire_with_smoke");
    }
    else if (HasRole(BARRIER_FOG))
    {
        m_effects[0].Create(batch, "green_fog");
        FillWithOneLife(m_effects[0], GetPosition());
        m_poisonSign.SetSprite("icon_poison", ANIM_STOP, false);
    }
    if (m_kind)
        SetFootprint(m_kind->footprintW, m_kind->footprintH);
    // A negative counter means this kind is not counted. CountCleared takes the one added here off
    // again.
    if (m_counter >= 0 && g_vamirWidget)
        g_vamirWidget->ChangeBarrierCount(m_counter, 1);

    if (m_flammable)
        for (cParticleEffect& effect : m_effects)
        {
            effect.Create(batch, "fire_with_smoke");
            effect.SetEmitting(false);
        }
    m_progressOffset = vec2{0.0f, -24.0f};
    SwitchAnimation("life");
    // Tag "0" starts the barrier on its last frame, the end towards which UpdateWork moves the
    // picture.
    if (GetTag() == "0")
        SetFrame(GetFrameCount() - 1);
    SetFadeTime(1.0f);
}

cResources cBarrier::GetPrice()
{
    // While it burns, the job on offer is putting the fire out, so the usual price and profit are
    // both set aside.
    return m_burning ? JobPrice(JOB_PUT_OUT) : m_price;
}

cResources cBarrier::GetProfit()
{
    return m_burning ? cResources(4) : m_profit;
}

bool cBarrier::CanCatchFire()
{
    if (!m_flammable || m_burning)
        return false;
    // Something that vanishes can burn only while it stands; something that stays, such as a
    // bridge, only once it is cleared and so passable.
    return m_disappears ? !IsCleared() : IsCleared();
}

bool cBarrier::HasRole(eBarrierRole role) const
{
    return m_kind && m_kind->barrier.role == role;
}

bool cBarrier::IsBurning()
{
    return m_burning;
}

void cBarrier::StartFire()
{
    // Lighting a burning barrier again would count it twice against the level.
    if (m_burning)
        return;
    m_burning = true;
    // Only a cleared barrier gets a burn timer. One still standing burns until it is put out,
    // since IsBurningDown needs time left.
    if (IsCleared())
        m_burnLeft = m_burnTime;
    m_effects[0].SetEmitting(true);
    // A single cell burns with one flame; a larger footprint uses both, which UpdateEffects may
    // set apart.
    if (GetFootprintWidth() > 1 || GetFootprintHeight() > 1)
        m_effects[1].SetEmitting(true);
    // Fire blocks the cells even of a cleared barrier; PutOut opens them again.
    MarkCells(true);
    GetOwner()->PostEvent(WEVT_BARRIER_CHANGED, 0);
    PlaySoundOnce("fire_start");
    if (g_vamirWidget)
        g_vamirWidget->LowerFireAllowance();
}

void cBarrier::StartBridge()
{
    if (!HasRole(BARRIER_BRIDGE))
        return;
    // Starts the collapse from the last frame; Update then steps back one frame at a time.
    m_collapsing = true;
    m_collapseTimer = 0.0f;
    SetFrame(GetFrameCount() - 1);
}

float cBarrier::GetApproachRadius()
{
    if (HasRole(BARRIER_FIRE))
        return 36.0f;
    return cGameObject::GetApproachRadius();
}

rect cBarrier::GetBounds(int32_t frame) const
{
    if (!m_area)
        return cGameObject::GetBounds(frame);
    // Fire and fog take their bounds from the footprint, centred on the position: 2 by 1 cells of
    // 32 by 32 give 64 by 32. Without a level the size is zero, and HitTest finds no point inside.
    cLevelWidget* level = GetLevel();
    const vec2 cell = level ? level->GetCellSize() : vec2{};
    const float w = static_cast<float>(GetFootprintWidth()) * cell.x;
    const float h = static_cast<float>(GetFootprintHeight()) * cell.y;
    const vec2 p = GetPosition();
    return rect{p.x - w / 2.0f, p.y - h / 2.0f, w, h};
}

void cBarrier::GetQuad(vec2 out[4], int32_t frame) const
{
    if (!m_area)
    {
        cGameObject::GetQuad(out, frame);
        return;
    }
    const rect r = GetBounds(frame);
    out[0] = vec2{r.x, r.y};
    out[1] = vec2{r.x + r.w, r.y};
    out[2] = vec2{r.x + r.w, r.y + r.h};
    out[3] = vec2{r.x, r.y + r.h};
}

int32_t cBarrier::HitTest(const vec2& point)
{
    // An area needs a price to be clicked unless it has an animation, so fog without a price lets
    // clicks through.
    const bool hittable = GetAnimation() || (m_area && !m_price.IsEmpty());
    if (!hittable)
        return 0;
    const rect r = GetBounds(-1);
    if (point.x > r.x && point.x < r.x + r.w && point.y > r.y && point.y < r.y + r.h)
        return 1;
    // A fire is clicked on the flames a player sees, which rise above its cells.
    if (m_burning || HasRole(BARRIER_FIRE))
        for (const cParticleEffect& effect : m_effects)
            if (effect.FlamesContain(point))
                return 1;
    return 0;
}

rect cBarrier::GetHighlightRect()
{
    rect r = cGameObject::GetHighlightRect();
    // Widens the highlight of a single-cell barrier by 16 on each side.
    if (!m_area && GetFootprintWidth() == 1 && GetFootprintHeight() == 1)
        r = rect{r.x - 16.0f, r.y - 16.0f, r.w + 32.0f, r.h + 32.0f};
    return r;
}

uint32_t cBarrier::GetColor() const
{
    const uint32_t color = cGameObject::GetColor();
    // At full brightness the colour passes unchanged, alpha included. Below that each channel is
    // scaled, so 200 at brightness 0.5 becomes 100, and alpha is forced to opaque.
    if (m_brightness >= 1.0f)
        return color;
    auto scale = [this](uint32_t channel) {
        return static_cast<uint32_t>(static_cast<float>(channel) * m_brightness) & 0xFFu;
    };
    return 0xFF000000u | (scale((color >> 16) & 0xFFu) << 16) | (scale((color >> 8) & 0xFFu) << 8) |
           scale(color & 0xFFu);
}

int32_t cBarrier::CheckOrderBase()
{
    return cGameObject::CheckOrder();
}

eJob cBarrier::GetJob()
{
    if (m_area)
        return IsCleared() ? JOB_NONE : JOB_PUT_OUT;
    // Tested before IsCleared because a cleared barrier can burn and must still offer a job.
    if (m_burning)
        return JOB_PUT_OUT;
    return IsCleared() ? JOB_NONE : JOB_WORK;
}

void cBarrier::CancelWork()
{
    cGameObject::CancelWork();
    // Abandoned work goes back to the first frame; an area has no frames to reset.
    if (!m_area)
        SetFrame(0);
}

int32_t cBarrier::CheckOrder()
{
    switch (GetJob())
    {
    case JOB_PUT_OUT: return CheckCall(JOB_PUT_OUT, *this, IsActive());
    // A player's order on dynamite is refused even though GetJob reports work. CheckOrderBase goes
    // round this refusal and asks the base class directly.
    case JOB_WORK: return m_dynamite ? ORDER_NOTHING_TO_DO : cGameObject::CheckOrder();
    default: return ORDER_NOTHING_TO_DO;
    }
}

int32_t cBarrier::UpdateWork(float dt)
{
    const int32_t result = cGameObject::UpdateWork(dt);
    // The picture follows the work, so progress 0.5 with 8 frames shows frame 4. Work on a burning
    // barrier is putting out the fire and must not move it.
    if (GetWorkLeft() > 0.0f && !m_burning)
        SetFrame(static_cast<int32_t>(GetWorkProgress() * static_cast<float>(GetFrameCount())));
    return result;
}

int32_t cBarrier::OnMessage(int32_t message, intptr_t data)
{
    if (message != OBJMSG_WORK_DONE)
        return cGameObject::OnMessage(message, data);
    // Work on dynamite only lights the fuse. The base class is not told, and the barrier is
    // cleared when UpdateFuse runs out.
    if (m_dynamite)
    {
        m_fuseLeft = kFuseTime;
        m_showDynamite = true;
        return 0;
    }
    // Putting out a fire is not clearing, so it returns before the level's count is lowered.
    if (m_burning)
    {
        PutOut();
        return 0;
    }
    CountCleared();
    return cGameObject::OnMessage(message, data);
}

void cBarrier::PutOut()
{
    m_burning = false;
    for (cParticleEffect& effect : m_effects)
        effect.Douse();
    // A patch of fire is gone once put out; anything else keeps its state and gets back
    // the cells that state blocks.
    if (m_area)
    {
        // Clearing the area this way lets OnStateChange free the cells and announce the new paths.
        SetState(1);
        return;
    }
    const bool standing = !IsCleared();
    MarkCells(standing);
    // Paths are announced only when the cells open; a standing barrier blocks them just as the
    // fire did.
    if (!standing)
        GetOwner()->PostEvent(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(this));
}

void cBarrier::CountCleared()
{
    if (m_counter < 0 || !g_vamirWidget)
        return;
    const int32_t left = g_vamirWidget->ChangeBarrierCount(m_counter, -1);
    const cBarrierRules& rules = m_kind->barrier;
    // The achievement needs three things at once: none of this counter left, an achievement in the
    // rules, and the level those rules name.
    if (left < 1 && rules.achievement && GetOwner()->GetLevelName() == rules.achievementLevel && g_tolvar)
        g_tolvar->CompleteAchievement(rules.achievement);
}

int32_t cBarrier::OnStateChange(int32_t oldState, int32_t newState)
{
    (void)oldState;
    // State 1 is cleared: the cells open and the owner hears of it. State -1 does the reverse for
    // an area, blocking its cells and starting its particles again.
    if (newState == 1)
    {
        MarkCells(false);
        if (m_disappears)
            SwitchAnimation("none");
        if (m_area)
            m_effects[0].SetEmitting(false);
        GetOwner()->PostEvent(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(this));
    }
    else if (newState == -1 && m_area)
    {
        MarkCells(true);
        for (cParticleEffect& effect : m_effects)
            effect.SetEmitting(true);
        GetOwner()->PostEvent(WEVT_BARRIER_CHANGED, 0);
    }
    return 0;
}

void cBarrier::Update()
{
    cGameObject::Update();
    UpdateEffects();
    if (m_explosions)
        m_explosions->Update(kFixedStep);

    if (m_collapsing)
    {
        // One frame back for each kCollapseFrameTime, so a bridge of 5 frames goes from frame 4 to
        // 0 in about 8 seconds and then stops.
        m_collapseTimer += kFixedStep;
        if (m_collapseTimer >= kCollapseFrameTime)
        {
            m_collapseTimer = 0.0f;
            if (GetFrame() > 0)
                SetFrame(GetFrame() - 1);
            else
                SetAnimationMode(ANIM_STOP, false);
        }
    }

    // Chars to 0.3 over about 84 steps and, once the fire is out, brightens by one fixed step of
    // time per update, about 0.7 seconds for the whole way back.
    if (m_burning)
        m_brightness = std::max(m_brightness - 0.008333334f, 0.3f);
    else
        m_brightness = std::min(m_brightness + kFixedStep, 1.0f);

    if (IsBurningDown())
    {
        // At zero IsBurningDown turns false, so the change to frame 0 happens once; the fire
        // itself goes on until PutOut.
        m_burnLeft -= kFixedStep;
        if (m_burnLeft <= 0.0f)
        {
            m_burnLeft = 0.0f;
            SetFrame(0);
        }
    }
    UpdateFuse();
}

bool cBarrier::IsBurningDown() const
{
    // Work in progress holds the timer, so a worker already putting out the fire does not lose the
    // barrier meanwhile.
    return m_burning && m_burnTime > 0.0f && m_burnLeft > 0.0f && GetWorkLeft() <= 0.0f;
}

void cBarrier::UpdateEffects()
{
    const bool wide = GetFootprintWidth() > 1;
    const bool tall = GetFootprintHeight() > 1;
    const vec2 p = GetPosition();
    for (int i = 0; i < 2; ++i)
    {
        vec2 offset;
        // A footprint long in one direction gets its two effects 16 to either side of the centre.
        // One cell, or a block wide and tall, keeps both at the centre.
        if (wide != tall)
        {
            if (wide)
                offset.x = i == 0 ? -16.0f : 16.0f;
            else
                offset.y = i == 0 ? 16.0f : -16.0f;
        }
        m_effects[i].SetPosition(vec2{p.x + offset.x, p.y + offset.y});
        m_effects[i].Update(kFixedStep);
    }
}

void cBarrier::UpdateFuse()
{
    // Zero means no fuse is burning, which is also the state after the blast, so the clearing
    // below runs once.
    if (m_fuseLeft <= 0.0f)
        return;
    m_fuseLeft -= kFixedStep;
    if (m_fuseLeft <= 0.0f)
    {
        m_fuseLeft = 0.0f;
        m_showDynamite = false;
        m_effects[0].SetEmitting(false);
        SetState(1);
        return;
    }
    // Smoke rises for the last two seconds, to cover the barrier as it vanishes.
    if (m_fuseLeft < 2.0f && IsFirstEmitterOff(m_effects[0]))
        m_effects[0].SetEmitting(true);
    // Blasts come between 4.5 and 1 seconds before the end, with m_explosionGap holding them at
    // least 0.3 seconds apart.
    if (m_fuseLeft > 1.0f && m_fuseLeft < 4.5f)
    {
        if (m_explosionGap > 0.0f)
        {
            m_explosionGap -= kFixedStep;
            return;
        }
        const rect bounds = cGameObject::GetBounds(-1);
        // Keeps blasts inside the picture: bounds of 60 by 40 give 15, so each lands at most 15
        // from the centre along either axis.
        const float e = std::min(bounds.w, bounds.h) / 2.0f - 5.0f;
        const vec2 p = GetPosition();
        const float x = p.x + RandomFraction() * 2.0f * e - e;
        const float y = p.y + RandomFraction() * 2.0f * e - e;
        m_explosions->AddEffect("effect_explosion", vec2{x, y});
        static const char* const kSounds[] = {"explosion00", "explosion01", "explosion02"};
        // The mask gives 0 to 3, and 3 plays nothing, so about one blast in four is silent.
        const int sound = RandomRaw() & 3;
        if (sound < 3)
            PlaySoundOnce(kSounds[sound]);
        m_explosionGap = 0.3f;
    }
}

void cBarrier::Render()
{
    // An area has no picture of its own; its particles below are what shows.
    if (!m_area)
        cGameObject::Render();
    cBaseWidget* owner = GetOwner();
    if (m_showDynamite)
        m_dynamiteSprite.Draw(owner->GetBatch(), GetPosition(), GetColor());
    const mat4& view = owner->GetViewMatrix();
    for (cParticleEffect& effect : m_effects)
        effect.Draw(view);
    // Init gives this sign a picture only for fog, and it goes when the fog is cleared.
    if (!IsCleared())
        m_poisonSign.Draw(owner->GetBatch(), GetPosition(), GetColor());
    if (m_explosions)
        m_explosions->DrawEffects(owner->GetBatch());
}

void cBarrier::RenderOverlay()
{
    cGameObject::RenderOverlay();
    cLevelWidget* level = GetLevel();
    if (!level || !IsBurningDown())
        return;
    const vec2 p = GetPosition();
    // The bar shows the share of burn time left, from 1 down to 0; IsBurningDown has already ruled
    // out a zero m_burnTime.
    level->DrawBurnBar(level->WorldToScreen(vec2{p.x + m_progressOffset.x, p.y + m_progressOffset.y}),
                       m_burnLeft / m_burnTime);
}

std::string cBarrier::GetHintText()
{
    cLevelWidget* level = GetLevel();
    const cResources stock = level ? level->GetStock() : cResources(4);
    const std::string priceKey = (*gLocaleTable)["Price"] + ": ";
    // The order of these tests matters: work under way hides the rest, and fire comes before the
    // cleared test so that a burning bridge still shows its price.
    if (GetWorkLeft() > 0.0f)
        return (*gLocaleTable)["WorkInProgress"];
    if (m_burning)
        return (*gLocaleTable)["fire"] + "\n" + priceKey + ResourcesToCostText(GetPrice(), stock);
    if (m_dynamite && !IsCleared())
        return (*gLocaleTable)["FindDynamite"];
    if (IsCleared())
        return std::string();
    std::string text = (*gLocaleTable)[GetTypeName()] + "\n";
    if (!m_price.IsEmpty())
        text += priceKey + ResourcesToCostText(m_price, stock) + "\n";
    if (!m_profit.IsEmpty())
        text += (*gLocaleTable)["Profit"] + ": " + ResourcesToText(m_profit, true);
    return text;
}
