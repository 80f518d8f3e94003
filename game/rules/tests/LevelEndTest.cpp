/*
 * Plays small levels to their end and checks what brings the end about and what it writes to the
 * player's record. A test places objects, starts the level under a scenario's name, and then
 * drives it by clicks and steps or by events. PostEvent queues an event for a later step, while
 * OnGameEvent handles it at once, so tests of the record alone use the second and need no
 * played-out win. Most tests look at the first level's record, which is set to open and not yet
 * won.
 */
#include "RulesFixture.h"

#include "engine/base/FixedStep.h"
#include "game/framework/LevelScenario.h"
#include "game/world/Base.h"
#include "game/world/ServiceUnit.h"

namespace
{
// A base and one worker left of a wall, eight people right of it, and a barrier in the only
// gap: the people can reach the base once the barrier is cleared.
class LevelEndTest : public RulesTest
{
protected:
    // The name picks the scenario, and with it goals, stock and limit; the layout stays the same.
    // Whatever the name, the tests read record 1, whose state 1 means open but not won.
    void BuildCutOffLevel(const std::string& name = "001")
    {
        BuildWall();
        MakeBase({160, 400});
        Make(OBJ_WORKER, "", {320, 400});
        Make(OBJ_BARRIER, "tree00", {528, 400});
        // The people stand in a column from y = 200 to y = 480.
        for (int i = 0; i < 8; ++i)
            Make(OBJ_PERSON, "", {800.0f, 200.0f + 40.0f * static_cast<float>(i)});
        // The objects have to be in place before this call. The tests look them up again
        // afterwards instead of keeping pointers from Make.
        StoreAndPlay(name);
        // The scenario of "001" gives the stock 60/40/40/40, the limit 300 and the goal of 8 people.
        Player()->levels[1].state = 1;
    }
    // Needs at least one barrier in the level, as front() of an empty vector is undefined. A
    // cleared barrier is still found, so its state can be read after the work.
    cTestBarrier* Barrier() { return All<cTestBarrier>(OBJ_BARRIER).front(); }
    // Steps until the level ends, at most the given count; the steps it took.
    int StepsToEnd(int most)
    {
        for (int i = 1; i <= most; ++i)
        {
            level->Step();
            if (level->HasLevelEnded())
                return i;
        }
        return -1;
    }
};

TEST_F(LevelEndTest, ClearingTheBarrierFreesThePeopleAndEndsTheLevelInThatStep)
{
    BuildCutOffLevel();
    for (cPerson* person : All<cPerson>(OBJ_PERSON))
        EXPECT_EQ(person->GetState(), PERSON_IDLE);
    EXPECT_TRUE(Barrier()->IsActive()) << "the barrier is reachable from the base";
    EXPECT_FALSE(All<cPerson>(OBJ_PERSON).front()->IsActive()) << "the people are cut off";

    level->OnObjectClicked(Barrier());
    ASSERT_EQ(level->GetOrders().size(), 1u);
    level->Step();
    // The scenario's 60 food less a price of 20.
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 40) << "the order is paid when a unit takes it";
    EXPECT_EQ(level->GetOrders().front().unit, All<cMan>(OBJ_WORKER).front());

    bool cleared = false;
    // At most 600 steps, 20 seconds of play, so that a barrier that is never cleared fails the
    // test instead of hanging it.
    for (int i = 0; i < 30 * 20 && !cleared; ++i)
    {
        const float clockBefore = level->GetElapsedTime();
        // Emptied before each step, so that the list read below holds the events of the clearing
        // step alone.
        level->handled.clear();
        level->Step();
        cleared = Barrier()->GetState() == kBarrierCleared;
        if (!cleared)
            continue;
        // The whole cascade in the step that cleared the barrier, the clock standing still.
        std::vector<int> events;
        for (const PostedWidgetEvent& e : level->handled)
            events.push_back(e.event);
        // Gives the position of the first such event, or the list's size when there is none. The
        // last comparison shows that the level end did occur, and through the chain of "less than"
        // that the three before it did too.
        const auto at = [&](int event) {
            return std::find(events.begin(), events.end(), event) - events.begin();
        };
        EXPECT_LT(at(WEVT_PATHS_CHANGED), at(WEVT_RECOUNT_TASKS));
        EXPECT_LT(at(WEVT_RECOUNT_TASKS), at(WEVT_TASK_DONE));
        EXPECT_LT(at(WEVT_TASK_DONE), at(WEVT_LEVEL_END));
        EXPECT_LT(at(WEVT_LEVEL_END), static_cast<long>(events.size()));
        EXPECT_TRUE(level->HasLevelEnded());
        EXPECT_EQ(level->GetElapsedTime(), clockBefore);
    }
    ASSERT_TRUE(cleared);
    // Running home is enough for the goal: the level has ended although the people are still on
    // their way.
    for (cPerson* person : All<cPerson>(OBJ_PERSON))
        EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(level->GetFreedUnitCount(), 8);

    // A reference, so the checks after the second end event see the record as it is then.
    const cPlayerLevel& record = Player()->levels[1];
    EXPECT_EQ(record.plays, 1);
    EXPECT_EQ(record.state, RATING_GOLD);
    EXPECT_EQ(record.lastTime, level->GetElapsedTime());
    EXPECT_EQ(record.bestTime, level->GetElapsedTime());
    // The gold bonus alone: the part of the score that counts ten points a unit is zero here.
    EXPECT_EQ(record.bestScore, 10000);
    EXPECT_EQ(record.totalScore, 10000);
    EXPECT_EQ(Player()->levelMarks[1], 1);
    EXPECT_EQ(CountLog("'finish'"), 1) << "the results window is asked for";

    // Nothing more happens once the level has ended.
    const float clock = level->GetElapsedTime();
    // A repeated end must not count a second play or let the clock run on.
    level->OnGameEvent(WEVT_LEVEL_END, 0);
    Steps(30);
    EXPECT_EQ(record.plays, 1);
    EXPECT_EQ(level->GetElapsedTime(), clock);
}

TEST_F(LevelEndTest, ClearingTheBarrierSendsRestingUnitsHomeToTheirStations)
{
    BuildWall();
    MakeBase({160, 400});
    Make(OBJ_WORKER, "", {320, 400});
    Make(OBJ_BARRIER, "tree00", {528, 400});
    // Each row puts a unit right of the wall at height y, and its station on the base's side at y
    // + 150.
    const struct
    {
        int station;
        const char* stationKind;
        int unit;
        const char* unitKind;
        float y;
    } kinds[] = {
        {OBJ_POLICE_STATION, "police", OBJ_COP, "cop", 200.0f},
        {OBJ_HOSPITAL, "hospital", OBJ_MEDIC, "", 400.0f},
        {OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, "firefighter", 600.0f},
    };
    for (const auto& kind : kinds)
    {
        cObject* station = Make(kind.station, kind.stationKind, {160.0f, kind.y + 150.0f});
        // The node carries the station's id, so the station has to be made first.
        Make<cObject>(OBJ_NODE, "", {160.0f, kind.y + 80.0f})->SetData(station->GetId());
        Make(kind.unit, kind.unitKind, {800.0f, kind.y});
    }
    StoreAndPlay("001");
    // The units must be at rest beforehand, or their running later would not show that the cleared
    // barrier set them off.
    for (const auto& kind : kinds)
        ASSERT_EQ(All(kind.unit).front()->GetState(), UNIT_REST) << kind.stationKind;

    level->OnObjectClicked(Barrier());
    for (int i = 0; i < 30 * 20 && Barrier()->GetState() != kBarrierCleared; ++i)
        level->Step();
    // Tells a cleared barrier from a loop that ran out of steps.
    ASSERT_EQ(Barrier()->GetState(), kBarrierCleared);
    for (const auto& kind : kinds)
    {
        cMan* unit = All<cMan>(kind.unit).front();
        EXPECT_EQ(unit->GetState(), UNIT_RUN) << kind.stationKind;
        // Each unit heads for the station of its own kind, not for the base.
        EXPECT_EQ(unit->GetTarget(), All<cObject>(kind.station).front()) << kind.stationKind;
    }
    // The three cut-off units count as freed, the worker on the base's side does not.
    EXPECT_EQ(level->GetFreedUnitCount(), 3);
}

TEST_F(LevelEndTest, ARestartReceivesNoneOfThePreviousRunsEvents)
{
    BuildCutOffLevel();
    // With everybody running the goal of 8 would be met, so a recount left over from this run
    // could end the next one at once.
    for (cPerson* person : All<cPerson>(OBJ_PERSON))
        person->SetState(PERSON_RUN);
    level->PostEvent(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(Barrier()));
    level->PostEvent(WEVT_RECOUNT_TASKS, OBJ_PERSON);
    // Both events are still waiting here, as no step has run since they were posted. The first
    // carries a pointer to a barrier of the run being replaced.
    ASSERT_TRUE(level->ReloadLevel());
    level->handled.clear();
    Steps(3);
    for (const PostedWidgetEvent& e : level->handled)
        EXPECT_NE(e.event, WEVT_PATHS_CHANGED);
    EXPECT_FALSE(level->HasLevelEnded());
    EXPECT_EQ(Player()->levels[1].plays, 0);
}

TEST_F(LevelEndTest, AnOpenerGoneBeforeItsEventArrivesIsSkipped)
{
    BuildCutOffLevel();
    // Counts over the whole list of posted events, which this test never clears, so an unchanged 1
    // means that no recount was added.
    const auto trainRecounts = [&]() {
        return std::count_if(level->posted.begin(), level->posted.end(), [](const PostedWidgetEvent& e) {
            return e.event == WEVT_RECOUNT_TASKS && e.param == OBJ_TRAIN;
        });
    };
    cTestBarrier* barrier = Barrier();
    // The name "train" is what makes a barrier a track blocker.
    barrier->SetName("train");
    level->PostEvent(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(barrier));
    level->Step();
    EXPECT_EQ(trainRecounts(), 1) << "a track blocker recounts the trains";
    level->RemoveObject(barrier);
    level->Step();
    // From the removal on, the test uses the pointer only as an address to post and reads nothing
    // through it. The level has to notice by itself that the barrier is gone.
    level->PostEvent(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(barrier));
    level->Step();
    EXPECT_EQ(trainRecounts(), 1);
}

TEST_F(LevelEndTest, TheTrainGoalCountsTheClearedTrackAndEndsTheLevel)
{
    Make<cObject>(OBJ_TRAIN, "", {100, 600});
    for (float x : {400.0f, 600.0f})
        Make(OBJ_BARRIER, "tree00", {x, 500})->SetName("train");
    Make(OBJ_BARRIER, "tree00", {800, 200});
    StoreAndPlay("026");  // the goal: two free trains
    // Relies on All giving the barriers in the order they were made: 0 and 1 block the track, 2
    // stands elsewhere.
    std::vector<cTestBarrier*> barriers = All<cTestBarrier>(OBJ_BARRIER);
    ASSERT_EQ(barriers.size(), 3u);
    barriers[2]->SetState(kBarrierCleared);
    barriers[0]->SetState(kBarrierCleared);
    Steps(2);
    EXPECT_EQ(level->GetTasks().Find(OBJ_TRAIN, "")->current, 1) << "only the track counts";
    EXPECT_FALSE(level->HasLevelEnded());
    barriers[1]->SetState(kBarrierCleared);
    Steps(2);
    // The count follows the cleared track barriers, not the trains: there is one train here, yet
    // the goal of two is met.
    EXPECT_EQ(level->GetTasks().Find(OBJ_TRAIN, "")->current, 2);
    EXPECT_TRUE(level->HasLevelEnded());
}

TEST_F(LevelEndTest, AnEndDuringATalkWaitsForTheTalkToFinish)
{
    BuildCutOffLevel();
    level->BeginCutscene();
    level->PostEvent(WEVT_LEVEL_END, 0);
    // The end event stays pending through these steps and takes effect in the first step after the
    // talk, without being posted again.
    Steps(5);
    EXPECT_FALSE(level->HasLevelEnded());
    const float clock = level->GetElapsedTime();
    level->EndCutscene();
    level->Step();
    EXPECT_TRUE(level->HasLevelEnded());
    EXPECT_EQ(level->GetElapsedTime(), clock) << "the clock stops at the end";
    EXPECT_EQ(Player()->levels[1].plays, 1);
}

TEST_F(LevelEndTest, ALossShowsTheLoseTextAndKeepsTheRecord)
{
    BuildCutOffLevel("020");
    // Set before the end event, since the window's text is needed when the loss is handled.
    level->SetLoseText("Burnt down");
    level->OnGameEvent(WEVT_LEVEL_END, 0);
    const cPlayerLevel& record = Player()->levels[1];
    EXPECT_EQ(record.plays, 1);
    // A loss counts as a play, but the state stays at open and no score is added.
    EXPECT_EQ(record.state, 1);
    EXPECT_EQ(record.totalScore, 0);
    EXPECT_EQ(CountLog("'game_over'"), 2) << "its text control and the window are asked for";
}

TEST_F(LevelEndTest, RatingsFollowTheClockAndLaterWinsKeepTheBestTime)
{
    BuildCutOffLevel();
    // Stands for an earlier silver win in 100 seconds. The 30 steps below take about one second,
    // which beats both the medal and the time.
    Player()->levels[1].state = RATING_SILVER;
    Player()->levels[1].bestTime = 100.0f;
    Steps(30);
    // The people are still cut off, so this win comes from the event alone and not from a met
    // goal.
    level->OnGameEvent(WEVT_LEVEL_END, 0);
    const cPlayerLevel& record = Player()->levels[1];
    EXPECT_EQ(record.state, RATING_GOLD);
    EXPECT_EQ(record.bestTime, level->GetElapsedTime());
    EXPECT_EQ(record.lastScore, 10000);
    EXPECT_EQ(Player()->levelMarks[1], 0) << "only a first win marks the level";
}

TEST_F(LevelEndTest, AWorseWinKeepsTheMedal)
{
    BuildCutOffLevel();
    Player()->levels[1].state = RATING_GOLD;
    Player()->levels[1].bestTime = 0.5f;
    // About one second of play against a limit of half a second gives bronze, below the gold
    // already held. The last time is overwritten, while medal and best time stay.
    level->SetTimeLimit(0.5f);
    Steps(30);
    level->OnGameEvent(WEVT_LEVEL_END, 0);
    const cPlayerLevel& record = Player()->levels[1];
    ASSERT_EQ(level->GetTimeRating(), RATING_BRONZE);
    EXPECT_EQ(record.state, RATING_GOLD);
    EXPECT_EQ(record.lastTime, level->GetElapsedTime());
    EXPECT_EQ(record.bestTime, 0.5f);
}

// The firefighter's award takes as many barrier fires as its row allows, and not one more.
TEST_F(LevelEndTest, TheFewFiresAwardAllowsItsRowsAmount)
{
    // Read from the award's row, so the test follows a change of the amount.
    const int allowed = FindLevelAward("021", AWARD_FIRES_WITHIN_ALLOWANCE)->amount;
    const unsigned award = g_middle->FindAchievement("achieve_firefighter");
    ASSERT_LT(award, g_middle->GetAchievementCount());
    // The failing count has to come first: the achievement progress is kept between the runs, so
    // after a successful run the other could no longer show a refusal.
    for (const int fires : {allowed + 1, allowed})
    {
        SCOPED_TRACE(fires);
        BuildCutOffLevel("021");
        level->SetFlags(0);  // the first run's end paused the screen
        // Each call stands for one barrier fire.
        for (int i = 0; i < fires; ++i)
            level->LowerFireAllowance();
        level->OnGameEvent(WEVT_LEVEL_END, 0);
        ASSERT_TRUE(level->HasLevelEnded());
        EXPECT_EQ(Player()->achievementProgress[award] >= 1.0f, fires == allowed);
    }
}

// A person the boat or the helicopter has picked up is saved only once it is set down and
// runs home.
TEST_F(LevelEndTest, APersonStillRidingHomeIsNotYetSaved)
{
    BuildCutOffLevel();
    const std::vector<cPerson*> persons = All<cPerson>(OBJ_PERSON);
    for (cPerson* person : persons)
        person->SetState(PERSON_RUN);
    // One of the eight is carried, so the goal stands at 7 until that person runs as well.
    persons.back()->SetState(PERSON_PICKED_UP);
    const cTask* goal = level->GetTasks().Find(OBJ_PERSON, "");
    ASSERT_NE(goal, nullptr);
    // Handled at once, so the goal can be read on the next line without a step.
    level->OnGameEvent(WEVT_RECOUNT_TASKS, OBJ_PERSON);
    EXPECT_EQ(goal->current, 7);
    EXPECT_FALSE(goal->done);
    persons.back()->SetState(PERSON_RUN);
    level->OnGameEvent(WEVT_RECOUNT_TASKS, OBJ_PERSON);
    EXPECT_EQ(goal->current, 8);
    EXPECT_TRUE(goal->done);
}

TEST_F(LevelEndTest, ARepairedBuildingAtLevelZeroCountsForItsGoal)
{
    MakeBase({160, 400});
    MakeBurger("1", {500, 400});
    StoreAndPlay("023");  // a burger bar among the goals
    auto* burger = static_cast<cBuild*>(level->FindObjectByName("burger0", -1));
    // Level -1 is the state before the repair, and it must not count for the goal.
    ASSERT_EQ(burger->GetLevel(), -1);
    const cTask* goal = level->GetTasks().Find(OBJ_BUILD, "burger");
    ASSERT_NE(goal, nullptr);
    level->OnGameEvent(WEVT_RECOUNT_TASKS, OBJ_BUILD);
    EXPECT_EQ(goal->current, 0);
    ASSERT_EQ(burger->UpdateWork(kFixedStep), 2);
    int steps = 0;
    // UpdateWork returns 0 when the work is finished. The bound of 1000 steps keeps a repair that
    // never ends from hanging the test; the level check below then fails.
    while (burger->UpdateWork(kFixedStep) != 0 && ++steps < 1000)
        continue;
    ASSERT_EQ(burger->GetLevel(), 0);
    // The work was driven by hand and not through the level's steps, so the test asks for the
    // recount itself.
    level->OnGameEvent(WEVT_RECOUNT_TASKS, OBJ_BUILD);
    EXPECT_EQ(goal->current, 1);
}
}  // namespace
