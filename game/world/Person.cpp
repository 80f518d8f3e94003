/*
 * Leads a person from waiting to rescue, then on to the base and to work. The type name given to
 * Init sets the job it waits for, its first state and its price; the rescuer then drives
 * UpdateWork, whose end sends a message that marks the person as picked up. GoHome or LandAt
 * brings it back into play, and arrival messages turn a finished run into a stay in the base or at
 * a workplace. OnStateChange does the sounds, the animations and the base's head count, so states
 * must be changed through SetState.
 */
#include "game/world/Person.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/JobCheck.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

#include <cmath>

namespace
{
const float kTwoPi = 6.2831855f;

// The 15-bit value of the next draw of the application's sequence.
int32_t NextRandom()
{
    return g_middle->Random(0, 0x7FFF);
}
}  // namespace

cPerson::cPerson(cBaseWidget* owner) : cMan(owner), m_price(g_middle->GetResourceKindCount())
{
    m_directionCount = 8;
    m_layer = 6;
}

void cPerson::Init(const std::string& typeName)
{
    cMan::Init(typeName);
    // Draws from 16385 up make a man; 16384 is exactly 0.5 and still makes a woman. The choice
    // must come first, since the picture names below are built from it.
    m_man = static_cast<float>(NextRandom()) / 32768.0f > 0.5f;
    const std::string prefix = m_man ? "man_" : "wman_";
    const bool ill = typeName == "medic";
    AddAnimation("rest", prefix + (ill ? "ill" : "idle0"));
    AddAnimation("alert", prefix + (ill ? "ill_alert" : "idle1"));
    for (int i = 0; i < 8; ++i)
        AddAnimation(Format("run%i", i), Format("%srun%i", prefix, i));
    AddAnimation("sink", prefix + "idle2");
    m_shadow.SetSprite(prefix + "shadow", ANIM_STOP, false);
    SwitchAnimation("rest");

    if (typeName == "boat")
        m_rescue = JOB_BOAT_TRIP;
    else if (typeName == "helicopter")
        m_rescue = JOB_HELICOPTER_TRIP;
    else if (ill)
        m_rescue = JOB_CURE;
    // A person of another kind needs no rescue and leaves here without a pick-up time or a price,
    // so GetJob has no job to offer for it.
    if (m_rescue == JOB_NONE)
        return;
    SetState(m_rescue == JOB_CURE        ? PERSON_ILL
             : m_rescue == JOB_BOAT_TRIP ? PERSON_WAIT_BOAT
                                         : PERSON_WAIT_HELICOPTER);
    m_pickUpTime = 4.0f;
    m_price = JobPrice(m_rescue);
}

void cPerson::Update()
{
    cMan::Update();
    if (GetState() != PERSON_WAIT_BOAT)
        return;
    m_bobPhase += kFixedStep;
    // The phase wraps after a full turn. The factors 3 and 4 below are whole numbers, so the waves
    // join up there and the person does not jump.
    if (m_bobPhase >= kTwoPi)
        m_bobPhase = 0.0f;
    // Swings by about 9 degrees to either side.
    SetAngle(std::cos(4.0f * m_bobPhase) * 0.15707964f);
    SetOffset(vec2{2.0f * std::cos(3.0f * m_bobPhase), 2.0f * std::sin(4.0f * m_bobPhase)});
}

void cPerson::Render()
{
    const int32_t state = GetState();
    // The editor check comes first, so that persons hidden during play can still be seen while
    // editing.
    if (GetOwner()->IsEditing())
        cMan::Render();
    else if (state == PERSON_AT_WORK || state == PERSON_IN_BASE || state == PERSON_PICKED_UP)
        return;
    else if (state == PERSON_WAIT_BOAT)
        RenderTransformed();
    else
        cMan::Render();
}

int32_t cPerson::HitTest(const vec2& point)
{
    const int32_t state = GetState();
    if (state != PERSON_WAIT_HELICOPTER && state != PERSON_WAIT_BOAT && state != PERSON_ILL)
        return 0;
    return GetBounds(-1).Contains(point) ? 1 : 0;
}

int32_t cPerson::OnStateChange(int32_t oldState, int32_t newState)
{
    if (oldState == PERSON_IDLE)
    {
        // Drawn before the level is checked, so the application's sequence moves on by one number
        // whichever sound is played.
        const int32_t r = NextRandom();
        if (LevelHasTrait(GetOwner()->GetLevelName(), TRAIT_INTRO))
            PlaySoundOnce("people_fear");
        else
            PlaySoundOnce(Format(m_man ? "people_joy_man%i" : "people_joy_woman%i", r % 2));
    }
    if (oldState == PERSON_IN_BASE)
    {
        // Balances the AddPerson made on entering the base; leaving that state by another way than
        // SetState would put the count out.
        if (cBase* base = g_vamirWidget->GetBase())
            base->RemovePerson();
        PlaySoundOnce("worker_out");
    }
    switch (newState)
    {
    case PERSON_RUN:
        PlayDirectedAnimation("run", GetHeading(), ANIM_LOOP);
        break;
    case PERSON_IDLE:
    case PERSON_WAIT_HELICOPTER:
    case PERSON_ILL:
        PlayAnimation("rest", ANIM_ONCE);
        break;
    case PERSON_WAIT_BOAT:
        PlayAnimation("sink", ANIM_LOOP);
        break;
    case PERSON_AT_WORK:
        if (!m_target || m_target->GetTypeId() != OBJ_COMICS_BASE)
            PlaySoundOnce("worker_in");
        g_vamirWidget->SetPersonPutToWork();
        break;
    case PERSON_IN_BASE:
        if (cBase* base = g_vamirWidget->GetBase())
            base->AddPerson();
        break;
    default:
        break;
    }
    return 0;
}

int32_t cPerson::OnMessage(int32_t message, intptr_t data)
{
    // Ten of the 101 remainders, 91 to 100, give the alert, so the person mostly rests. Unlike the
    // end of the pick-up below, this message still goes on to cMan.
    if (message == OBJMSG_ANIM_END)
        PlayAnimation(NextRandom() % 101 > 90 ? "alert" : "rest", ANIM_ONCE);
    else if (message == OBJMSG_WORK_DONE)
    {
        SetState(PERSON_PICKED_UP);
        return 0;
    }
    else if (message == OBJMSG_ARRIVED)
    {
        const ManTargetEvent* arrival = reinterpret_cast<const ManTargetEvent*>(data);
        cObject* target = arrival ? arrival->target : nullptr;
        if (target && target->IsKindOf(OBJ_BASE))
        {
            SetState(PERSON_IN_BASE);
            PlaySoundOnce("worker_in");
        }
        else if (target && target->IsKindOf(OBJ_BUILD))
        {
            // Part 2 becomes worker index 0, part 3 index 1. If the building takes no worker, the
            // person turns back to the base.
            if (static_cast<cBuild*>(target)->AddWorker(this, arrival->part - 2))
                SetState(PERSON_AT_WORK);
            else
                GoHome();
        }
        else if (target && target->IsKindOf(OBJ_COMICS_BASE))
            SetState(PERSON_AT_WORK);
    }
    return cMan::OnMessage(message, data);
}

bool cPerson::GoHome()
{
    cBase* base = g_vamirWidget->GetBase();
    if (base && g_vamirWidget->FindPathToObject(this, base, 0))
        return true;
    // Idle is a visible state, so a person without a base or a way there does not vanish from the
    // level.
    SetState(PERSON_IDLE);
    return false;
}

void cPerson::LandAt(cObject* port)
{
    if (port)
    {
        // The position is moved before GoHome looks for a way, so that the path starts at the
        // port's exit. Without a port or a route the person starts from where it is.
        const std::vector<vec2> exit = port->GetNodeRoute();
        if (!exit.empty())
            SetPosition(exit.front());
    }
    // Without a way to the base the person waits in sight, idle, rather than staying aboard.
    if (g_vamirWidget)
        GoHome();
    PlaySoundOnce(Format(IsMan() ? "people_joy_man%i" : "people_joy_woman%i", g_middle->Random(0, 1)));
    GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, OBJ_PERSON);
}

eJob cPerson::GetJob()
{
    switch (GetState())
    {
    case PERSON_ILL:
    case PERSON_WAIT_BOAT:
    case PERSON_WAIT_HELICOPTER:
    case PERSON_HEALING:  // also the state of a person whose vehicle is called
        // Keeping the job through the healing state lets a medic at work see that it is still
        // needed; once picked up, the person reports none and the unit stops.
        return m_rescue;
    default:
        return JOB_NONE;
    }
}

int32_t cPerson::CheckOrder()
{
    const int32_t state = GetState();
    // A person already called for is no longer clickable.
    if (state != PERSON_ILL && state != PERSON_WAIT_BOAT && state != PERSON_WAIT_HELICOPTER)
        return ORDER_NOTHING_TO_DO;
    return CheckCall(m_rescue, *this, IsActive());
}

std::string cPerson::GetHintText()
{
    const int32_t state = GetState();
    std::string key;
    if (state == PERSON_WAIT_HELICOPTER || state == PERSON_WAIT_BOAT)
        key = "person_free";
    else if (state == PERSON_ILL)
        key = "person_heal";
    else
        return std::string();
    // Amounts the stock cannot cover stand out in the shortfall colour, so the hint depends on the
    // stock at the moment it is asked for.
    return (*gLocaleTable)[key] + "\n" + (*gLocaleTable)["Price"] + ": " +
           ResourcesToCostText(m_price, g_vamirWidget->GetStock());
}

int32_t cPerson::UpdateWork(float dt)
{
    // The pick-up counts down apart from the work countdown, which a person never shows.
    bool over = false;
    const int32_t result = StepCountdown(m_pickUpLeft, m_pickUpTime, dt, over);
    if (over)
    {
        // One pick-up per person: a unit that goes on calling must not start another.
        m_pickUpTime = 0.0f;
        // Leads through OnMessage to the picked-up state. The total is already zero by then, which
        // also keeps the medic's progress bar from being drawn.
        OnMessage(OBJMSG_WORK_DONE, 0);
    }
    return result;
}

void cPerson::StartMove()
{
    m_move.speed = 170.0f;
    RestartMove();
}

bool cPerson::IsIdle()
{
    return GetState() == PERSON_IDLE;
}
