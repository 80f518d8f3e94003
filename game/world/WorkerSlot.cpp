/*
 * Runs one slot from free through working and resting back to free. Setup opens the slot, Enter
 * pays the reward and starts the clock, and Tick moves on when a phase's time is up, sending the
 * person out through Release between work and rest. Both phases count in m_elapsed, so it is
 * zeroed at each change. LoadSprites must come before entering, drawing or hit testing, which
 * reach the position and the level through m_building.
 */
#include "game/world/WorkerSlot.h"

#include "compat/win32/Win32.h"
#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/world/Build.h"
#include "game/world/Person.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

namespace
{
const float kHalfPi = 1.5707964f;
const float kTwoPi = 6.2831855f;

// The primary mouse button, whichever physical button the system swapped it to.
bool IsPrimaryButtonDown()
{
    // GetAsyncKeyState reads the physical buttons, so a swapped mouse has to be asked for its
    // right one; the top bit, 0x8000, says the key is down now.
    const int key = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

float FrameWidth(const cSpriteAnim& anim)
{
    const int frame = anim.counter.frame;
    if (!anim.sprite.sizes || frame < 0 || frame >= anim.sprite.frameCount)
        return 0.0f;
    return anim.sprite.sizes[frame].x;
}
}  // namespace

// g_middle has to exist before a slot is built, as the reward is sized by its number of resource
// kinds.
cWorkerSlot::cWorkerSlot() : m_reward(g_middle->GetResourceKindCount()) {}

void cWorkerSlot::LoadSprites(cBuild* building)
{
    m_building = building;
    m_add.SetSprite("smbtn_add", ANIM_STOP, false);
    m_back.SetSprite("smbtn_back", ANIM_STOP, false);
    m_red.SetSprite("smbtn_red", ANIM_STOP, false);
    m_green.SetSprite("smbtn_green", ANIM_STOP, false);
    m_man.SetSprite("smbtn_man", ANIM_STOP, false);
    m_lock.SetSprite("smbtn_lock", ANIM_STOP, false);
}

void cWorkerSlot::Setup(const cResources& reward, float workTime, float restTime)
{
    m_state = SLOT_FREE;
    m_reward = reward;
    m_workTime = workTime;
    m_restTime = restTime;
    m_elapsed = 0.0f;
}

void cWorkerSlot::TurnOff()
{
    m_state = SLOT_OFF;
}

void cWorkerSlot::Enter(cPerson* person)
{
    m_person = person;
    m_elapsed = 0.0f;
    m_state = SLOT_WORKING;
    g_vamirWidget->AddResources(m_reward);
    FloatStockChange(*m_building->GetOwner(), m_reward, m_building->GetPosition(), eStockChange::GAIN);
    PlaySoundOnce("worker_in");
}

void cWorkerSlot::Tick()
{
    // A time of zero switches the countdown off: such a slot keeps working until Reset is called.
    // With a time of 2, steps of 1/30 s end the phase after about 60 calls.
    if (m_state == SLOT_WORKING && m_workTime != 0.0f)
    {
        m_elapsed += kFixedStep;
        if (m_workTime <= m_elapsed)
        {
            m_elapsed = 0.0f;
            m_state = SLOT_RESTING;
            Release(false);
        }
    }
    else if (m_state == SLOT_RESTING && m_restTime != 0.0f)
    {
        m_elapsed += kFixedStep;
        if (m_elapsed >= m_restTime)
        {
            m_elapsed = 0.0f;
            m_state = SLOT_FREE;
        }
    }
}

void cWorkerSlot::Release(bool alarm)
{
    if (m_person)
    {
        if (!m_person->GoHome())
        {
            // Cut off from the base: it waits in view at the building's door.
            const std::vector<vec2> route = m_building->GetNodeRoute();
            m_person->SetPosition(route.empty() ? m_building->GetPosition() : route.front());
        }
        PlaySoundOnce(alarm ? "person_scarry" : "job_finish");
    }
    // Cleared so that another Release, such as Reset makes on a resting slot, finds nobody to send
    // home and plays no sound.
    m_person = nullptr;
}

void cWorkerSlot::Reset()
{
    Release(true);
    m_elapsed = 0.0f;
    // A slot that is off stays off: a reset must not open one that Setup has not offered.
    if (m_state == SLOT_WORKING || m_state == SLOT_RESTING)
        m_state = SLOT_FREE;
}

vec2 cWorkerSlot::GetCentre() const
{
    const vec2 position = m_building->GetPosition();
    return vec2{position.x + m_offset.x, position.y + m_offset.y};
}

bool cWorkerSlot::HitTest(const vec2& point)
{
    // A working or resting slot shows its pie in the button's place: it still takes its
    // clicks, so that none falls through to the building (an upgrade) beneath.
    if (ShowsPie())
        return m_back.sprite.GetFrameRect(m_back.counter.frame, GetCentre()).Contains(point);
    if (m_state != SLOT_FREE)
        return false;
    const bool hit = m_add.sprite.GetFrameRect(m_add.counter.frame, GetCentre()).Contains(point);
    if (m_add.sprite.frameCount > 2)
    {
        // The hit was measured with the frame still showing. The counter is reset on a miss too,
        // so the highlight goes when the pointer leaves; frames 1 and 2 exist only in a sprite of
        // three or more.
        m_add.counter.Reset(true, m_add.counter.mode);
        if (hit)
            m_add.counter.frame = IsPrimaryButtonDown() ? 2 : 1;
    }
    return hit;
}

void cWorkerSlot::DrawPie(cBatch* batch, const cSpriteAnim& pie, const cSpriteAnim& icon, float time)
{
    const vec2 p = m_building->GetOwner()->WorldToScreen(GetCentre());
    m_back.Draw(batch, p, 0xFFFFFFFF);
    const int frame = pie.counter.frame;
    const rect uv = pie.sprite.uv && frame >= 0 && frame < pie.sprite.frameCount ? pie.sprite.uv[frame]
                                                                                  : rect{};
    // The end angle moves back from a quarter turn by the elapsed share: 5 of 20 gives 1.57 - 6.28
    // * 0.25 = 0, a quarter of the circle. The time divides here, so Render calls this only with a
    // nonzero one.
    batch->PushCircle(pie.sprite.texture, uv, p, FrameWidth(pie) * 0.5f, 16, kHalfPi,
                      kHalfPi - kTwoPi * m_elapsed / time, 0xFFFFFFFF);
    icon.Draw(batch, p, 0xFFFFFFFF);
}

rect cWorkerSlot::GetButtonRect() const
{
    if (ShowsPie())
        return m_back.sprite.GetFrameRect(m_back.counter.frame, GetCentre());
    if (m_state == SLOT_FREE)
        return m_add.sprite.GetFrameRect(m_add.counter.frame, GetCentre());
    return rect{};
}

bool cWorkerSlot::ShowsPie() const
{
    return (m_state == SLOT_WORKING && m_workTime != 0.0f) ||
           (m_state == SLOT_RESTING && m_restTime != 0.0f);
}

void cWorkerSlot::Render(cBatch* batch)
{
    if (m_state == SLOT_FREE)
        m_add.Draw(batch, m_building->GetOwner()->WorldToScreen(GetCentre()), 0xFFFFFFFF);
    else if (m_state == SLOT_WORKING && m_workTime != 0.0f)
        DrawPie(batch, m_green, m_man, m_workTime);
    else if (m_state == SLOT_RESTING && m_restTime != 0.0f)
        DrawPie(batch, m_red, m_lock, m_restTime);
}
