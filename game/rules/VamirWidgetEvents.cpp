// The level's events: input, goal recounts, the level end with its record and awards, and
// the world objects' game events.
#include "game/rules/VamirWidget.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/gui/Ctrl.h"
#include "engine/log/Log.h"
#include "game/framework/BaseWF.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/ParticleManager.h"
#include "game/framework/Player.h"
#include "game/framework/Tolvar.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/TargetJob.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/GameEvents.h"
#include "game/world/Person.h"
#include "game/world/ResourceText.h"
#include "game/world/ServiceUnit.h"
#include "game/world/Station.h"
#include "game/world/Terminal.h"
#include "game/world/Train.h"
#include "game/world/Vehicle.h"
#include "game/world/Worker.h"

#include <algorithm>
#include <functional>

namespace
{
// Turns input and world events into changes of the played level. OnGameEvent hands each event to
// its handler and then, unless the input was used up, to the base class. Changes of ways or
// barriers update reachability and post recounts; a recount writes the goal counts and posts the
// level end once the task list reports it. EndLevel then stops the level, writes the player's
// record and opens the window or screen that follows. Arrivals of workers, vehicles and trains
// keep cargo, targets and the train timer going.
constexpr int kEscapeKey = 27;
constexpr int kLeftButton = 0;
constexpr int kRightButton = 2;
constexpr int32_t kMarauderWaiting = 1;
constexpr int32_t kMarauderGuard = 4;
constexpr int32_t kUnitRest = 5;
// Compared with the state of track objects, barriers and animals alike, so all three kinds must
// keep this value for it.
constexpr int32_t kCleared = 1;

// Aims at the middle of the control: one at x 100 with width 40 gets its stars at x 120. Without
// the control or the particle manager the effect is simply left out.
void StarsAt(const char* window, const std::string& control, int count, float spread)
{
    vgk::cCtrl* found = FindControl(window, control);
    cParticleManager* particles = g_middle ? g_middle->GetParticleManager() : nullptr;
    if (!found || !particles)
        return;
    const rect area = found->GetRect();
    particles->AddStars(count, vec2{area.x + area.w / 2.0f, area.y + area.h / 2.0f}, spread,
                        0xFFFFFFFFu);
}

// Hands only the object's state to the test, so a goal that also depends on name or level needs
// its own loop, as the building, barrier and animal goals have.
int CountOnLayer6(cBaseWidget& screen, int type, const std::function<bool(int32_t)>& counts)
{
    std::vector<cObject*> found;
    screen.FindObjectsOfType(found, type, 6);
    return static_cast<int>(std::count_if(found.begin(), found.end(),
                                          [&](cObject* o) { return counts(o->GetState()); }));
}
}  // namespace

int cVamirWidget::OnGameEvent(int event, intptr_t data)
{
    switch (event)
    {
    case WEVT_KEYDOWN:
        // Runs for whatever key was pressed, so Escape both ends a modal hint and opens its
        // window.
        CloseModalHint();
        if (data == kEscapeKey)
        {
            g_middle->OpenWindow("escape", 2);
            return 0;
        }
        break;
    case WEVT_MOUSEDOWN:
        // A press on the hint's frame is no click on what lay under it before.
        if (data == kLeftButton && CloseModalHintAtCursor())
            return 0;
        // Does not return, so the base class still gets the right press after the orders are
        // called off.
        if (data == kRightButton)
            CancelOrders();
        break;
    case WEVT_RECOUNT_TASKS: RecountTasks(static_cast<int>(data)); break;
    case WEVT_LEVEL_END: EndLevel(); break;
    case WEVT_TASK_DONE: OnTaskDone(static_cast<int>(data)); break;
    case WEVT_PATHS_CHANGED:
        // The opener may be gone by the time the event is handled, so the handler has to accept
        // null.
        OnPathsChanged(FindPostedObject(data));
        break;
    case WEVT_BARRIER_CHANGED: OnBarrierChanged(); break;
    case WEVT_UNIT_ARRIVED:
        // The data is followed as a pointer here, unlike a posted object, so the event structure
        // must stay alive until the handler returns.
        if (const auto* arrived = reinterpret_cast<const UnitArrivedEvent*>(data))
            if (arrived->object && arrived->unit)
                OnUnitArrived(arrived->object, arrived->unit);
        break;
    case WEVT_TIME_WARNING: OnTimeWarning(static_cast<int>(data)); break;
    case WEVT_TRAIN_LEFT: OnTrainLeft(); break;
    case WEVT_HELICOPTER_HOME: OnVehicleHome(JOB_HELICOPTER_TRIP); break;
    case WEVT_BOAT_HOME: OnVehicleHome(JOB_BOAT_TRIP); break;
    default: break;
    }
    return cLevelWidget::OnGameEvent(event, data);
}

// Searches every layer for an object at that address. The handle may be stale, so callers must use
// the returned pointer and not cast the handle themselves.
cObject* cVamirWidget::FindPostedObject(intptr_t handle) const
{
    // Compared, never followed, until it is found among the objects.
    if (handle == 0)
        return nullptr;
    for (const std::vector<cObject*>& layer : m_layers)
        for (cObject* object : layer)
            if (reinterpret_cast<intptr_t>(object) == handle)
                return object;
    return nullptr;
}

void cVamirWidget::CancelOrders()
{
    ClearOrders();
    std::vector<cObject*> workers;
    FindObjectsOfType(workers, OBJ_WORKER, 6);
    for (cObject* object : workers)
    {
        auto* worker = static_cast<cWorker*>(object);
        // Only workers still walking to a job are called back; one already at work finishes it. A
        // worker on its way to the dynamite barrier keeps going.
        if (worker->GetState() != WORKER_GO || worker->GetTarget() == m_dynamiteBarrier)
            continue;
        // The refund goes through AddResources, so it counts as income.
        worker->RefundPrice();
        worker->SetState(WORKER_FREE);
    }
    std::vector<cObject*> units;
    FindObjectsOfTypes(units, kServiceUnitKinds, 6);
    for (cObject* unit : units)
        static_cast<cServiceUnit*>(unit)->CallOff();
}

// Each count is worked out anew from the world instead of being added to, so a repeated recount
// cannot count anything twice. A goal the level does not have is skipped.
void cVamirWidget::RecountTasks(int type)
{
    const auto selects = [type](int block) { return type == 0 || type == block; };
    if (selects(OBJ_WORKER))
        if (cTask* task = m_tasks.Find(OBJ_WORKER, ""))
            task->current = CountOnLayer6(*this, OBJ_WORKER, [](int32_t s) { return s != WORKER_WAIT; });
    if (selects(OBJ_PERSON))
    {
        if (cTask* task = m_tasks.Find(OBJ_PERSON, ""))
            task->current = CountOnLayer6(*this, OBJ_PERSON, [](int32_t s) {
                // A person counts in any state but these six, so a new state for somebody not yet
                // helped has to be added here.
                return s != PERSON_HEALING && s != PERSON_IDLE && s != PERSON_WAIT_HELICOPTER &&
                       s != PERSON_WAIT_BOAT && s != PERSON_ILL && s != PERSON_PICKED_UP;
            });
        const LevelAward* award = FindLevelAward(m_levelName, AWARD_NO_ONE_ILL_IN_MEDIC_TIME);
        // The award can only be earned while the medic timer still runs, and it is given at the
        // recount, not at the win.
        if (award && m_medicTimer > 0.0f)
        {
            std::vector<cObject*> persons;
            FindObjectsOfType(persons, OBJ_PERSON, 6);
            // The test for an empty list is needed because none_of is true for no elements, which
            // would give the award to a level without persons.
            if (!persons.empty() && std::none_of(persons.begin(), persons.end(), [](cObject* p) {
                    return p->GetState() == PERSON_ILL;
                }))
                g_tolvar->CompleteAchievement(award->achievement);
        }
    }
    if (selects(OBJ_MARAUDER))
        if (cTask* task = m_tasks.Find(OBJ_MARAUDER, ""))
            task->current = CountOnLayer6(*this, OBJ_MARAUDER, [](int32_t s) {
                return s != kMarauderWaiting && s != kMarauderGuard;
            });
    if (selects(OBJ_COP))
        if (cTask* task = m_tasks.Find(OBJ_COP, ""))
            task->current = CountOnLayer6(*this, OBJ_COP, [](int32_t s) { return s != kUnitRest; });
    const int buildingTypes[] = {OBJ_BUILD,    OBJ_HELIPORT,       OBJ_SEAPORT,     OBJ_HOSPITAL,
                                 OBJ_TERMINAL, OBJ_POLICE_STATION, OBJ_FIRE_STATION};
    if (type == 0 || std::find(std::begin(buildingTypes), std::end(buildingTypes), type) !=
                         std::end(buildingTypes))
    {
        // Type 0 names no building type, so the search falls back to OBJ_BUILD; OBJ_HOSPITAL, for
        // example, looks up the hospital goal.
        const int counted = type == 0 ? OBJ_BUILD : type;
        if (cTask* task = m_tasks.Find(counted, ""))
        {
            std::vector<cObject*> found;
            FindObjectsOfType(found, counted, -1);
            task->current = static_cast<int32_t>(std::count_if(found.begin(), found.end(), [&](cObject* o) {
                // The kind is tested first because the cast to cBuild is valid only after it. A
                // higher level also counts: with minLevel 2, buildings of level 2 and 3 both do.
                return o->IsKindOf(OBJ_BUILD) && o->GetTypeName() == task->name &&
                       static_cast<cBuild*>(o)->GetLevel() >= task->minLevel;
            }));
        }
    }
    if (selects(OBJ_ITEM))
    {
        const char* const names[] = {"money", "food", "wood", "gas"};
        const int kinds[] = {RES_MONEY, RES_FOOD, RES_WOOD, RES_GAS};
        // Resource goals are filed under type 0 and told apart by name, so both arrays must keep
        // the same order. The count is the present stock, so spending lowers it again.
        for (int i = 0; i < 4; ++i)
            if (cTask* task = m_tasks.Find(0, names[i]))
                task->current = GetResource(kinds[i]);
    }
    // The free-train goal counts the train's cleared track objects once the level has a train.
    if (selects(OBJ_TRAIN) && m_train)
        if (cTask* task = m_tasks.Find(OBJ_TRAIN, ""))
        {
            const std::vector<cGameObject*>& track = m_train->GetBlockers();
            task->current = static_cast<int32_t>(std::count_if(track.begin(), track.end(), [](cGameObject* o) {
                return o->GetState() == kCleared;
            }));
        }
    if (selects(OBJ_BARRIER))
        if (cTask* task = m_tasks.Find(OBJ_BARRIER, ""))
        {
            std::vector<cObject*> found;
            FindObjectsOfType(found, OBJ_BARRIER, -1);
            task->current = static_cast<int32_t>(std::count_if(found.begin(), found.end(), [&](cObject* o) {
                return o->GetTypeName() == task->name && o->GetState() == kCleared;
            }));
        }
    if (selects(OBJ_ANIMAL_EX))
        if (cTask* task = m_tasks.Find(OBJ_ANIMAL_EX, ""))
        {
            std::vector<cObject*> found;
            FindObjectsOfType(found, OBJ_ANIMAL_EX, -1);
            task->current = static_cast<int32_t>(std::count_if(found.begin(), found.end(), [&](cObject* o) {
                // Here minLevel is no minimum: it must equal the object's data, so a goal with 2
                // does not count an animal with 3.
                return o->GetTypeName() == task->name && o->GetData() == task->minLevel &&
                       o->GetState() == kCleared;
            }));
        }
    // Posted, not called, so the end is handled after this recount. Further posts do no harm,
    // since EndLevel returns once the level has ended.
    if (m_tasks.Update())
        PostEvent(WEVT_LEVEL_END, 0);
    SendMessage("level");
}

void cVamirWidget::OnTaskDone(int index)
{
    PlaySoundOnce("task_done");
    // The goal's index picks the control: index 2 puts the stars on "image_task2".
    StarsAt("level", Format("image_task%i", index), 60, 20.0f);
}

void cVamirWidget::OnTimeWarning(int kind)
{
    // Other kinds of warning give no sound or stars here, but still reach the base class.
    if (kind != 3)
        return;
    PlaySoundOnce("alarm");
    StarsAt("level", "spin", 30, 5.0f);
}

void cVamirWidget::EndLevel()
{
    // A recount can post the end more than once; without this test a second one would count
    // another play and record the result again.
    if (m_levelEnded)
        return;
    // Goals met during a talk: the end waits for the talk to finish instead of being lost.
    if (m_flags & WFLAG_PAUSED)
    {
        // The event is used up by this return, so the flag is what remembers the end.
        m_levelEndPending = true;
        return;
    }
    m_levelEnded = true;
    m_levelEndPending = false;
    // Must stay below the pause test above: set earlier, this pause would make the level put off
    // its own end.
    m_flags |= WFLAG_PAUSED | WFLAG_NO_HOVER;
    StopAmbienceLoop();
    cPlayer* player = g_tolvar ? g_tolvar->GetPlayer() : nullptr;
    const int index = player ? player->currentLevel : -1;
    if (!player || index < 0 || static_cast<size_t>(index) >= player->levels.size())
    {
        Log("cVamirWidget", "^5", "Level end without a record of level %i", index);
        return;
    }
    // Has to come before RecordWin, which marks the level on a first win; the other way round that
    // new mark would be wiped.
    player->ClearLevelMarks();
    cPlayerLevel& record = player->levels[static_cast<size_t>(index)];
    // Counted before the result is looked at, so lost levels count as plays too.
    ++record.plays;
    // A lose text is what marks the level as lost. The return below keeps a loss from touching
    // times, score, state and awards.
    if (!m_loseText.empty())
    {
        if (vgk::cCtrl* text = FindControl("game_over", "text"))
            text->SetText(m_loseText, 0);
        g_middle->OpenWindow("game_over", 2);
        return;
    }
    const eTimeRating rating = RateTime(m_clock, m_timeLimit);
    // Must run before the intro branch changes the current level, because RecordWin puts its mark
    // on whichever level is current.
    RecordWin(record, rating);
    if (LevelHasTrait(m_levelName, TRAIT_INTRO))
    {
        // Only a state of 0 is raised, so replaying the intro does not reset a next level that is
        // already open or won.
        if (player->levels.size() > 1 && player->levels[1].state == 0)
            player->levels[1].state = 1;
        player->SetCurrentLevel(1);
        g_middle->ChangeScreen("map", "level");
    }
    else
        g_middle->OpenWindow("finish", 2);
    AwardLevelAchievements(rating);
}

void cVamirWidget::RecordWin(cPlayerLevel& record, eTimeRating rating)
{
    // State 1 is a level opened but not yet won. It is read before the last line raises the state,
    // or no win would look like the first.
    const bool firstWin = record.state == 1;
    record.lastTime = m_clock;
    // The first win is taken whatever bestTime holds. Later only a shorter time replaces it: with
    // a best of 200, a run of 180 is stored and one of 220 is not.
    if (firstWin || m_clock < record.bestTime)
        record.bestTime = m_clock;
    record.AddScore(ScoreFor(m_totalIncome, rating));
    if (firstWin)
        g_tolvar->GetPlayer()->SetLevelMark(g_tolvar->GetPlayer()->currentLevel);
    // Keeps the best result, so a worse replay takes nothing away. This relies on better ratings
    // having larger values.
    record.state = std::max<int32_t>(record.state, rating);
}

void cVamirWidget::AwardLevelAchievements(eTimeRating rating)
{
    const bool gold = rating == RATING_GOLD;
    const LevelScenario* row = FindLevelScenario(m_levelName);
    // Without a scenario row the level has no awards to check.
    if (!row)
        return;
    for (const LevelAward& award : row->awards)
    {
        bool earned = false;
        switch (award.rule)
        {
        case AWARD_GOLD_WITHOUT_FAST_HELICOPTER: earned = m_bonuses.HasNoFastHelicopter() && gold; break;
        // The counter runs downwards, one for each occupation: 0 still earns the award, -1 does
        // not.
        case AWARD_NO_BUILDING_RAIDED: earned = m_occupations >= 0; break;
        case AWARD_NO_DYNAMITE: earned = !m_dynamiteTaken; break;
        // With an allowance of 2, two barrier fires leave 0 and still earn the award; a third
        // makes it -1.
        case AWARD_FIRES_WITHIN_ALLOWANCE: earned = m_barrierFiresAllowed >= 0; break;
        case AWARD_GOLD_WITHOUT_PUTTING_TO_WORK: earned = !m_personPutToWork && gold; break;
        default: break;  // earned on the way, not at the win
        }
        if (earned)
            g_tolvar->CompleteAchievement(award.achievement);
    }
}

// Refreshes the objects so far out of reach, then looks for units that can now get to their base
// or station and counts them as freed. The recounts are posted last, when the states have changed.
void cVamirWidget::OnPathsChanged(cObject* opener)
{
    UpdateReachability(1);
    std::vector<cObject*> workers;
    FindObjectsOfType(workers, OBJ_WORKER, -1);
    for (cObject* object : workers)
    {
        auto* worker = static_cast<cWorker*>(object);
        std::vector<vec2> path;
        // The path only proves that a way exists and is thrown away. The worker becomes free on
        // the spot, so the next change of paths does not count it again.
        if (m_base && worker->IsWaiting() && FindPathBetween(path, worker, m_base, true))
        {
            worker->SetState(WORKER_FREE);
            ++m_freedUnits;
        }
    }
    std::vector<cObject*> persons;
    FindObjectsOfType(persons, OBJ_PERSON, -1);
    for (cObject* object : persons)
    {
        auto* person = static_cast<cPerson*>(object);
        // The order of the tests matters: the search also sends the person off, so it may run only
        // for one that is idle.
        if (m_base && person->IsIdle() && FindPathToObject(person, m_base, 0))
            ++m_freedUnits;
    }
    // Resting medics, cops and firefighters go back to their stations once those exist.
    std::vector<cObject*> units;
    FindObjectsOfTypes(units, kServiceUnitKinds, -1);
    for (cObject* object : units)
    {
        auto* unit = static_cast<cServiceUnit*>(object);
        cStation* station = unit->GetStation();
        // As with persons, the search sends the unit, so the station and the resting state are
        // checked before it.
        if (station && unit->IsResting() && FindPathToObject(unit, station, 0))
            ++m_freedUnits;
    }
    PostEvent(WEVT_RECOUNT_TASKS, OBJ_WORKER);
    PostEvent(WEVT_RECOUNT_TASKS, OBJ_PERSON);
    PostEvent(WEVT_RECOUNT_TASKS, OBJ_BARRIER);
    if (opener && opener->GetName() == "train")
        PostEvent(WEVT_RECOUNT_TASKS, OBJ_TRAIN);
}

void cVamirWidget::OnBarrierChanged()
{
    if (m_mode != MODE_GAME)
        return;
    // A barrier can close a way as well, so the objects counted as reachable are the ones to
    // recheck here.
    UpdateReachability(2);
    PostEvent(WEVT_RECOUNT_TASKS, OBJ_WORKER);
}

// Decides by what the worker reached: the base takes its cargo, dynamite sends it on to the
// barrier, an animal sends it home, and anything else loads it. The special cases must return
// before the loading at the end.
void cVamirWidget::OnUnitArrived(cGameObject* object, cMan* unit)
{
    if (!unit->IsKindOf(OBJ_WORKER))
        return;
    auto* worker = static_cast<cWorker*>(unit);
    if (object->IsKindOf(OBJ_BASE))
    {
        const cResources cargo = worker->GetCargo();
        if (cargo.IsEmpty())
            return;
        AddResources(cargo);
        FloatStockChange(*this, cargo, object->GetPosition(), eStockChange::GAIN);
        // Emptied only after the stock was paid; left full, the same cargo would be paid again at
        // the next arrival.
        worker->SetCargo(cResources(g_middle->GetResourceKindCount()));
        return;
    }
    if (object->IsKindOf(OBJ_ITEM) && object->GetTypeName() == "dynamite")
    {
        // A level without the rock leaves the worker where it is.
        if (m_dynamiteBarrier)
            FindPathToObject(worker, m_dynamiteBarrier, 0);
        return;
    }
    if (object->IsKindOf(OBJ_ANIMAL_EX))
    {
        if (m_base)
            FindPathToObject(worker, m_base, 0);
        return;
    }
    // The profit is only carried from here on; the stock gets it when the worker arrives at the
    // base.
    worker->SetCargo(object->GetProfit());
    std::vector<cObject*> workers;
    FindObjectsOfType(workers, OBJ_WORKER, -1);
    // What this worker took is no longer there for others. If two were sent to one object, the
    // second loses its target and is free for new orders.
    for (cObject* other : workers)
        if (other != worker && static_cast<cMan*>(other)->GetTarget() == object)
        {
            static_cast<cMan*>(other)->SetTarget(nullptr, 0);
            other->SetState(WORKER_FREE);
        }
}

void cVamirWidget::OnVehicleHome(eJob job)
{
    // Posted by the vehicle, which a restart may have removed since; without a port it
    // stays where it is.
    cVehicle* vehicle = GetVehicle(job);
    // The port's type comes from the vehicle, so the helicopter and the boat share this code.
    cBuild* port = vehicle ? FindFirstBuilding(vehicle->GetPortType()) : nullptr;
    if (!port)
        return;
    // Read before the port replaces it as the target below; afterwards nothing would tell what the
    // vehicle had stood over.
    cObject* target = vehicle->GetTarget();
    if (target && (target->IsKindOf(OBJ_PERSON) || target->IsKindOf(OBJ_BOAT_ITEM)))
        vehicle->SetCargo(target);
    vehicle->SetTarget(port);
}

void cVamirWidget::OnTrainLeft()
{
    std::vector<cObject*> terminals;
    FindObjectsOfType(terminals, OBJ_TERMINAL, -1);
    if (!terminals.empty())
        static_cast<cTerminal*>(terminals.front())->ClearUnload();
    // With an interval of 0 no further train is timed. With 60 the timer starts again at 0 and
    // runs to 60.
    if (m_trainInterval > 0.0f)
    {
        m_trainTimer.Reset(0.0f);
        m_trainTimer.SetTarget(m_trainInterval);
    }
}
