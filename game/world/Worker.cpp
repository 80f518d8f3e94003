/*
 * Runs a worker from order to order: it walks to a target, works there until the target reports
 * the end, carries cargo to the base and strolls when it has nothing to do. Update acts on the
 * current state, while OnMessage turns an arrival into work and OnStateChange plays what belongs
 * to the new state and settles the order's price. The price is refundable until work starts.
 * Animation names carry meaning: the movement speed and the pace of a step are read from their
 * beginnings, so an animation must be chosen before a move is started.
 */
#include "game/world/Worker.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/Vec2Math.h"
#include "game/scene/WorldKinds.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/GameEvents.h"
#include "game/world/JobSoundTakes.h"
#include "game/world/ManCloud.h"
#include "game/world/WorldLevel.h"

namespace
{
const float kEpsilon = 1.1920929e-7f;
const float kFasterWorkers = 1.8f;

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A tween used as a clock: it runs from 0 to the given seconds, and its arrival means the time is
// up.
void StartTimer(LinearTween& timer, float seconds)
{
    timer.Reset(0.0f);
    timer.SetTarget(seconds);
}

struct WorkerJob
{
    const char* animation;  // null: the target takes no job animation
    const char* sound;
    float period;
};

// The job for a target, by the first matching row; false for a target of no known kind.
bool FindJob(cObject* target, WorkerJob& job)
{
    const std::string& kind = target->GetTypeName();
    // The order of the rows matters: the base is matched before the buildings and so never gets
    // the repair job.
    if (target->IsKindOf(OBJ_BASE))
        job = {"run", "", 0.0f};
    else if (target->IsKindOf(OBJ_ITEM))
        job = {"bag", "", 0.0f};
    else if (target->IsKindOf(OBJ_BUILD) || target->IsKindOf(OBJ_TAP))
        job = {target->IsKindOf(OBJ_TAP) ? "tap" : "repair", "build", 0.526f};
    else if (target->IsKindOf(OBJ_BARRIER))
    {
        const cWorldKind* row = FindWorldKind(OBJ_BARRIER, kind);
        // The dynamite barrier is gathered whatever its kind's row says. A barrier without a row
        // still counts as known, with empty names.
        if (target == g_vamirWidget->GetDynamiteBarrier())
            job = {"gather", "", 0.0f};
        else if (row)
            job = {row->barrier.work.animation, row->barrier.work.sound, row->barrier.work.period};
        else
            job = {"", "", 0.0f};
    }
    else if (target->IsKindOf(OBJ_ANIMAL_EX))
        job = {"gather", "", 0.0f};
    else
        return false;
    return true;
}
}  // namespace

cWorker::cWorker(cBaseWidget* owner)
    : cMan(owner),
      m_cargo(g_middle->GetResourceKindCount())
{
    m_directionCount = 8;
    m_layer = 6;
}

void cWorker::Init(const std::string& typeName)
{
    cMan::Init(typeName);
    for (const char* name : {"wait0", "wait0a", "wait0b", "sit0", "sit0a", "sit0b"})
        AddAnimation(name, std::string("worker_") + name);
    // Names are registered without the "worker_" prefix, as "run3" for the sprite "worker_run3";
    // the tests on name beginnings rely on that.
    for (const char* base : {"run", "bag", "pick", "gather", "repair", "wood", "srepair", "walk", "tap"})
        for (int i = 0; i < 8; ++i)
        {
            const std::string name = base + std::to_string(i);
            AddAnimation(name, "worker_" + name);
        }
    m_shadow.SetSprite("worker_shadow", ANIM_STOP, false);
    SwitchAnimation("wait0");
    SetState(WORKER_FREE);
}

float cWorker::GetSpeed() const
{
    float speed = 1.0f;
    // While running, speed times this factor comes to 170: a move speed of 170 gives 1, and 17
    // left from a walk gives 10. A speed near 0 is taken as 1 to avoid the division.
    if (StartsWith(GetAnimationName(), "run"))
        speed = 170.0f / (m_move.speed < kEpsilon ? 1.0f : m_move.speed);
    if (g_vamirWidget && g_vamirWidget->HasFasterWorkers())
        speed *= kFasterWorkers;
    return speed;
}

void cWorker::StartMove()
{
    const std::string& name = GetAnimationName();
    if (StartsWith(name, "walk"))
        m_move.speed = 17.0f;
    else if (StartsWith(name, "run"))
        m_move.speed = 170.0f;
    else if (StartsWith(name, "bag"))
        m_move.speed = 160.0f;
    else
        m_move.speed = 1.0f;
    RestartMove();
}

bool cWorker::IsFree()
{
    // A strolling worker has no target and so can take an order.
    return !IsWaiting() && !m_target;
}

void cWorker::Update()
{
    const float dt = GetSpeed() * kFixedStep;
    // A short run between work points happens inside the work state, so the work below counts on
    // meanwhile. At its end StartJob brings back the job's animation and sound.
    if (m_workPointRun && m_target)
    {
        const int moved = m_move.Step(dt);
        SetPosition(m_move.current);
        if (moved != TWEEN_MOVING)
        {
            m_workPointRun = false;
            StartJob();
        }
    }

    const bool fast = g_vamirWidget->HasFasterWorkers();
    const int32_t state = GetState();
    const bool trail = fast && ((state == WORKER_GO && (StartsWith(GetAnimationName(), "run") || CarriesCargo())) ||
                                state == WORKER_WORK);
    if (trail != m_trailOn)
        SetFootprints(trail);

    // An animal moves on, so the path to it is renewed about once a second. This timer takes the
    // plain step, so faster workers do not search more often.
    if (state == WORKER_GO && m_target && m_target->IsKindOf(OBJ_ANIMAL_EX))
    {
        const int chase = m_chaseTimer.Step(kFixedStep);
        if (chase == TWEEN_IDLE)
            StartTimer(m_chaseTimer, 1.0f);
        else if (chase == TWEEN_ARRIVED)
            SetState(WORKER_REPATH);
    }
    else if (state == WORKER_REPATH)
    {
        // A target in state -2 is handled like no target at all.
        if (m_target && m_target->GetState() != -2)
        {
            if (!g_vamirWidget->FindPathToObject(this, m_target, m_targetPart))
            {
                // Cut off from the target: the order is given up, paid back, on the way home.
                if (!m_orderPrice.IsEmpty() && m_target->IsKindOf(OBJ_GAME_OBJECT))
                    SayGivenUp(static_cast<cGameObject*>(m_target));
                RefundPrice();
                if (cBase* base = g_vamirWidget->GetBase())
                    g_vamirWidget->FindPathToObject(this, base, 0);
            }
        }
        else
            SetState(WORKER_FREE);
    }
    else if (state == WORKER_FREE)
    {
        // Cargo comes before strolling. DeliverCargo answers true even when no way was found, so a
        // loaded worker does not wander off but tries again while it stays free.
        if (!DeliverCargo())
        {
            std::vector<vec2> walk;
            if (g_vamirWidget->FindRandomWalk(walk, this))
                FollowPath(walk, nullptr, 0);
        }
    }
    else if (state == WORKER_WORK)
    {
        if (!m_target || !m_target->IsKindOf(OBJ_GAME_OBJECT))
        {
            SetState(WORKER_FREE);
        }
        else if (!IsOwnJob(m_target))
        {
            // The target may need another unit by now, so the work is dropped and not counted as
            // done.
            LeaveWork();
        }
        else if (static_cast<cGameObject*>(m_target)->UpdateWork(dt) != 0)
        {
            const int move = m_workPointTimer.Step(dt);
            // About every two seconds of work the worker changes its place along the target. With
            // faster workers dt is 1.8 times as long, so that takes about 1.1 seconds.
            if (move == TWEEN_IDLE)
                StartTimer(m_workPointTimer, 2.0f);
            else if (move == TWEEN_ARRIVED)
                MoveToWorkPoint();
            if (!m_jobSound.empty() && m_jobSoundTimer.Step(dt) != TWEEN_MOVING)
            {
                PlayJobSound();
                StartTimer(m_jobSoundTimer, m_jobSoundPeriod);
            }
        }
        else
        {
            // The event lives on the stack and is handled within the call, so a receiver must not
            // keep its address.
            UnitArrivedEvent arrived{static_cast<cGameObject*>(m_target), this};
            GetOwner()->OnEvent(WEVT_UNIT_ARRIVED, reinterpret_cast<intptr_t>(&arrived));
            // The receiver may already have sent the worker on; just one still at work is set
            // free.
            if (GetState() == WORKER_WORK)
                SetState(WORKER_FREE);
            return;
        }
    }
    cMan::Update();
}

void cWorker::PlayJobSound()
{
    // Several workers at one building: only the first of them in the layer is heard.
    if (m_jobSound == "build" && m_target->GetUsedPlaces() > 1)
    {
        // Layer 6 is where the constructor puts workers. A worker that is not the first match
        // returns before its take moves on.
        std::vector<cObject*> workers;
        GetOwner()->FindObjectsOfType(workers, OBJ_WORKER, 6);
        for (cObject* other : workers)
            if (static_cast<cWorker*>(other)->GetTarget() == m_target)
            {
                if (other != this)
                    return;
                break;
            }
    }
    // Another of its takes each time ("bar_tree", "bar_tree1", ...), so no sample hammers.
    PlaySoundOnce(m_jobSoundTake == 0 ? m_jobSound : m_jobSound + std::to_string(m_jobSoundTake));
    m_jobSoundTake = NextJobSoundTake(m_jobSoundTake, ++m_jobSoundKnocks);
}

void cWorker::Render()
{
    RenderFootprints();
    cMan::Render();
}

int32_t cWorker::OnStateChange(int32_t oldState, int32_t newState)
{
    if (oldState == WORKER_WORK)
    {
        // Whatever ends the work, its sound must not go on into the next state.
        m_jobSoundTimer.Reset(0.0f);
        m_jobSound.clear();
        m_jobSoundPeriod = 0.0f;
    }
    if (oldState == WORKER_WAIT)
    {
        PlaySoundOnce("people_joy");
        ShowCloud(false);
    }
    switch (newState)
    {
    case WORKER_GO:
    {
        // No target means a stroll, cargo means the loaded gait, and anything else is a run.
        const char* base = !m_target ? "walk" : CarriesCargo() ? "bag" : "run";
        PlayDirectedAnimation(base, GetHeading(), ANIM_LOOP);
        if (m_target && m_target != g_vamirWidget->GetBase())
            PlaySoundOnce("worker_out");
        break;
    }
    case WORKER_WORK:
        // From here on the price is spent: the refund on becoming free finds nothing to give back.
        m_orderPrice.Clear();
        StartJob();
        break;
    case WORKER_WAIT:
        PlayAnimation("wait0", ANIM_ONCE);
        ShowCloud(true);
        break;
    case WORKER_FREE:
        // An order that ends before its work started: its walk is called off, and what was
        // paid for it comes back with the word why (a right click refunds before, unasked).
        if ((oldState == WORKER_GO || oldState == WORKER_REPATH) && m_target)
        {
            if (!m_orderPrice.IsEmpty() && m_target->IsKindOf(OBJ_GAME_OBJECT))
                SayGivenUp(static_cast<cGameObject*>(m_target));
            // The hint above still needs the target, so it is let go afterwards.
            SetTarget(nullptr, 0);
        }
        RefundPrice();
        break;
    default:
        break;
    }
    return 0;
}

void cWorker::SayGivenUp(cGameObject* target)
{
    cLevelWidget* level = GetLevel();
    if (!level || !gLocaleTable)
        return;
    level->ShowObjectHint(target, (*gLocaleTable)[RefusalKeyOf(ORDER_PATH_BLOCKED)], 4.0f);
    // The target is also marked with the refusal, beside the hint shown for 4 seconds.
    target->SetRefusal(ORDER_PATH_BLOCKED);
}

void cWorker::StartJob()
{
    // Called on entering the work state and again after each run to a work point, so the facing is
    // worked out anew from where the worker now stands.
    const vec2 facing = GetFacing();
    m_jobSound.clear();
    if (!m_target)
        return;
    WorkerJob job{};
    if (!FindJob(m_target, job))
        return;
    if (m_target->IsKindOf(OBJ_ITEM))
    {
        m_jobSoundTimer.Reset(0.0f);
        PlaySoundOnce("take");
    }
    m_jobSound = job.sound;
    m_jobSoundPeriod = job.period;
    PlayDirectedAnimation(job.animation, facing, ANIM_LOOP);
    // The first sound comes one period after the start, for a building after 0.526 seconds.
    StartTimer(m_jobSoundTimer, m_jobSoundPeriod);
}

int32_t cWorker::OnMessage(int32_t message, intptr_t data)
{
    if (message == OBJMSG_ANIM_END)
    {
        // The draw is made at each animation end, whatever the state, so the shared generator
        // moves on even when the result is unused. While waiting, 8 in 10 draws repeat "wait0" and
        // the two variants share the rest.
        const float r = static_cast<float>(g_middle->Random(0, 0x7FFF)) / 32768.0f;
        if (GetState() == WORKER_WAIT)
            PlayAnimation(r < 0.8f ? "wait0" : r < 0.9f ? "wait0a" : "wait0b", ANIM_ONCE);
    }
    else if (message == OBJMSG_ARRIVED)
    {
        if (!m_target)
            SetState(WORKER_FREE);
        else if (!IsOwnJob(m_target))
        {
            // It burns or was raided since the order: that is another unit's job.
            SetTarget(nullptr, 0);
            // With the target already cleared, OnStateChange shows no blocked-path hint but still
            // refunds the price.
            SetState(WORKER_FREE);
        }
        else
        {
            // The target's own state is kept for LeaveWork and replaced by 0 while it is worked
            // on.
            m_targetState = m_target->GetState();
            m_target->SetState(0);
            SetState(WORKER_WORK);
            if (m_target == g_vamirWidget->GetBase())
                PlaySoundOnce("worker_in");
        }
    }
    return cMan::OnMessage(message, data);
}

const std::vector<vec2>& cWorker::SetWorkPoints(const std::vector<vec2>& points)
{
    m_workPoints = points;
    return m_workPoints;
}

vec2 cWorker::PickWorkPoint()
{
    // A random point on the line between the first two points; further ones are ignored. For (0,
    // 0) and (10, 20) a draw of 0.25 gives (2.5, 5).
    if (m_workPoints.size() >= 2)
    {
        const vec2 a = m_workPoints[0];
        const vec2 b = m_workPoints[1];
        const float r = static_cast<float>(g_middle->Random(0, 0x7FFF)) / 32768.0f;
        return vec2{a.x + (b.x - a.x) * r, a.y + (b.y - a.y) * r};
    }
    if (m_workPoints.size() == 1)
        return m_workPoints[0];
    return vec2{};
}

void cWorker::MoveToWorkPoint()
{
    if (m_workPoints.size() < 2)
        return;
    const vec2 point = PickWorkPoint();
    const vec2 position = GetPosition();
    m_move.from = position;
    m_move.current = position;
    m_move.to = point;
    // This must come before StartMove, which takes the speed of 170 from the "run" name.
    PlayDirectedAnimation("run", Normalize(vec2{point.x - position.x, point.y - position.y}), ANIM_LOOP);
    m_workPointRun = true;
    StartMove();
}

vec2 cWorker::GetFacing()
{
    if (!m_target)
        return vec2{};
    const vec2 position = GetPosition();
    const vec2 target = m_target->GetPosition();
    vec2 d{target.x - position.x, target.y - position.y};
    if (m_target->IsKindOf(OBJ_GAME_OBJECT))
    {
        cGameObject* object = static_cast<cGameObject*>(m_target);
        GridCell low, high, cell;
        vec2 origin, columnAxis, rowAxis;
        if ((object->GetFootprintWidth() > 1 || object->GetFootprintHeight() > 1) &&
            g_vamirWidget->GetObjectCellRange(object, low, high))
        {
            g_vamirWidget->GetGridAxes(origin, columnAxis, rowAxis);
            g_vamirWidget->GetObjectCell(cell, this);
            // Beside a target of several cells the worker looks straight along a grid axis, not at
            // its centre. For a target in rows 4 to 5, a worker in row 3 looks along the row axis
            // and one in row 6 against it. Off a corner neither test holds, and the direction to
            // the centre stays.
            const bool inColumns = cell.column >= low.column && cell.column <= high.column;
            const bool inRows = cell.row >= low.row && cell.row <= high.row;
            if (inColumns)
                d = cell.row > low.row ? vec2{-rowAxis.x, -rowAxis.y} : rowAxis;
            else if (inRows)
                d = cell.column > low.column ? vec2{-columnAxis.x, -columnAxis.y} : columnAxis;
        }
    }
    return Normalize(d);
}

void cWorker::SetCargo(const cResources& cargo)
{
    m_cargo = cargo;
}

bool cWorker::DeliverCargo()
{
    if (!CarriesCargo())
        return false;
    if (cBase* base = g_vamirWidget->GetBase())
        g_vamirWidget->FindPathToObject(this, base, 0);
    return true;
}

void cWorker::LeaveWork()
{
    auto* target = static_cast<cGameObject*>(m_target);
    // The target's work is cancelled and its state restored while m_target still points to it; the
    // worker lets go after that.
    target->CancelWork();
    // Several workers at one target: only the first to come saw its own state.
    if (m_targetState != 0)
        target->SetState(m_targetState);
    SetTarget(nullptr, 0);
    SetState(WORKER_FREE);
}

bool cWorker::IsWaiting()
{
    return GetState() == WORKER_WAIT;
}

void cWorker::ShowCloud(bool show)
{
    ShowManCloud(m_cloud, this, show);
}
