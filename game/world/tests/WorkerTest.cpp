/*
 * These tests drive a worker by hand through its states (free, walking, waiting, working) and
 * check what it plays, sounds, pays, refunds and reports to the level. The fixture adds the
 * sprites and a base at (100, 100), and its Send follows the order a job needs: pay, set the
 * order, set the work points, then start the walk. Time passes only through Update, so the exact
 * step counts are part of what is checked. Events are read from the lists in the test level and
 * sounds from the log, which tests drain before the part they measure.
 */
#include "WorldFixture.h"
#include "game/world/JobSoundTakes.h"

#include <set>

namespace
{
// A target of any world type, as the job table tells them apart.
class cTarget : public cGameObject
{
public:
    // The work time is set at construction, before MakeTarget adds the object to the level and
    // runs Init.
    cTarget(cBaseWidget* owner, int32_t type, float workTime) : cGameObject(owner), m_type(type)
    {
        SetWorkTime(workTime);
    }
    int32_t GetTypeId() const override { return m_type; }
    // A type that isn't the target's own still goes to cGameObject, so the kinds it answers for
    // keep working.
    bool IsKindOf(int32_t type) const override { return type == m_type || cGameObject::IsKindOf(type); }

private:
    int32_t m_type;
};

class WorkerTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Nine base names with suffixes 0 to 7 give 72 sprites, from worker_run0 to worker_tap7.
        for (const char* base : {"run", "bag", "pick", "gather", "repair", "wood", "srepair", "walk", "tap"})
            for (int i = 0; i < 8; ++i)
                AddSprite(std::string("worker_") + base + std::to_string(i), 16, 24, 4);
        for (const char* name : {"wait0", "wait0a", "wait0b"})
            AddSprite(std::string("worker_") + name, 16, 24, 4);
        AddSprite("base0", 160, 96);
        AddSprite("icon_exclamation", 8, 16, 2);
        AddBuildingSprites("house", 96, 96);
        // This pointer is the fixture's own; the level's field of the same name is changed only
        // through SetBase or by a test.
        base = Create<cBase>(OBJ_BASE, "base", {100, 100});
    }

    cWorker* MakeWorker(const vec2& position = {400, 300})
    {
        return Create<cWorker>(OBJ_WORKER, "", position);
    }
    cTarget* MakeTarget(int32_t type, const std::string& kind, const vec2& position, float workTime = 2.0f)
    {
        // The level's CreateObject can't build this local class, so the object is made here and
        // added by hand. From there the steps match Create: position first, then Init with the
        // kind.
        cTarget* target = new cTarget(level, type, workTime);
        level->AddObject(target, 0);
        target->SetPosition(position);
        target->Init(kind);
        return target;
    }
    // The dispatcher's order: paid, then the walk to the target.
    void Send(cWorker* worker, cObject* target, int money)
    {
        // The stock must cover the price beforehand, or the assertion below fails. A failed ASSERT
        // leaves only Send, and the calling test runs on, so later failures may be mere
        // consequences. With money 0 no stock has to be set.
        cResources price(4);
        price.amounts[RES_MONEY] = money;
        ASSERT_TRUE(level->PayResources(price));
        worker->SetOrder(JOB_WORK, price);
        worker->SetWorkPoints(target->GetNodeRoute());
        // On success this calls FollowPath on the worker with part 1, which starts the walk. Price
        // and work points are therefore already in place when it sets off.
        ASSERT_TRUE(level->FindPathToObject(worker, target, 1));
    }
    // Steps until the worker's state is the one asked for; the steps taken, or -1.
    static int StepUntil(cWorker* worker, int state, int limit = 3000)
    {
        // The state is checked only after an Update, so a worker already in the wanted state still
        // takes one step and the result is never 0. Callers compare with 0 to catch the -1. The
        // default 3000 steps are 100 s at 1/30 s each.
        for (int i = 1; i <= limit; ++i)
        {
            worker->Update();
            if (worker->GetState() == state)
                return i;
        }
        return -1;
    }

    cBase* base = nullptr;
};

TEST_F(WorkerTest, JobsFollowTheTargetsKind)
{
    cTarget* dynamite = MakeTarget(OBJ_BARRIER, "stone_dynamite", {500, 300});
    // GetDynamiteBarrier now returns this very object, which is why its case below reuses it
    // instead of making a second barrier of that name.
    level->dynamite = dynamite;
    const struct
    {
        int type;
        const char* kind;
        const char* animation;
        const char* sound;
        float period;
    } cases[] = {
        {OBJ_BASE, "base", "run", "", 0.0f},
        {OBJ_ITEM, "wood", "bag", "", 0.0f},
        {OBJ_BUILD, "house", "repair", "build", 0.526f},
        {OBJ_TAP, "tap", "tap", "build", 0.526f},
        {OBJ_BARRIER, "stone_dynamite", "gather", "", 0.0f},
        {OBJ_BARRIER, "stone00", "pick", "bar_stone", 0.526f},
        {OBJ_BARRIER, "tree00", "wood", "bar_tree", 0.5f},
        {OBJ_BARRIER, "bridge_wood00", "srepair", "build", 0.5f},
        {OBJ_ANIMAL_EX, "rabbit", "gather", "", 0.0f},
    };
    // Every case adds a new worker, and all but the dynamite one a new target; they stay on the
    // level until the end, but none of them is stepped.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        cWorker* worker = MakeWorker({480, 300});
        cObject* target = nullptr;
        if (c.type == OBJ_BUILD)
            target = Create<cBuild>(OBJ_BUILD, c.kind, {520, 300}, "2");
        else if (c.type == OBJ_BARRIER && std::string(c.kind) == "stone_dynamite")
            target = dynamite;
        else
            target = MakeTarget(c.type, c.kind, {520, 300});
        // The target comes before the state, because the working state takes its animation and
        // sound from the target. No walk is needed to test that.
        worker->SetTarget(target, 1);
        worker->SetState(WORKER_WORK);
        // Only the start of the name is compared, since a suffix follows it: run0 passes for run.
        // Matching from the first letter also keeps srepair apart from repair.
        EXPECT_EQ(worker->GetAnimationName().substr(0, std::string(c.animation).size()), c.animation);
        EXPECT_EQ(worker->GetJobSound(), c.sound);
        EXPECT_EQ(worker->GetJobSoundPeriod(), c.period);
    }
}

TEST_F(WorkerTest, CycleWorksCarriesTheProfitHomeAndWanders)
{
    cBuild* target = Create<cBuild>(OBJ_BUILD, "house", {700, 300}, "2");
    cWorker* worker = MakeWorker();
    SetStock(0, 0, 50, 0);
    // Drops whatever was logged during the setup, so that the list checked after Send holds the
    // departure sound alone.
    TakeSounds();
    Send(worker, target, 50);
    EXPECT_EQ(worker->GetState(), WORKER_GO);
    EXPECT_EQ(worker->GetAnimationName().substr(0, 3), "run");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"worker_out"});

    ASSERT_GT(StepUntil(worker, WORKER_WORK), 0);
    EXPECT_EQ(target->GetState(), 0);
    // The price is gone from the order once work begins, so from here on there is nothing left to
    // refund; a cancelled walk, in contrast, still holds it.
    EXPECT_TRUE(worker->GetOrderPrice().IsEmpty());
    // The repair ends after 7 s: the level hears of it at once.
    EXPECT_EQ(StepUntil(worker, WORKER_FREE, 300), 212);
    EXPECT_EQ(target->GetLevel(), 0);
    // Exactly one event so far means that reaching the house sent none and only the finished
    // repair did. ASSERT is needed here because the next lines index the list.
    ASSERT_EQ(level->unitArrivals.size(), 1u);
    EXPECT_EQ(level->unitArrivals[0].object, target);
    EXPECT_EQ(level->unitArrivals[0].unit, worker);

    // The test hands over the cargo itself, 20 wood. A free worker with cargo turns for the base
    // on its next step, with the bag animation instead of the run.
    cResources cargo(4);
    cargo.amounts[RES_WOOD] = 20;
    worker->SetCargo(cargo);
    worker->Update();
    EXPECT_EQ(worker->GetState(), WORKER_GO);
    EXPECT_EQ(worker->GetTarget(), base);
    EXPECT_EQ(worker->GetAnimationName().substr(0, 3), "bag");
    ASSERT_GT(StepUntil(worker, WORKER_FREE), 0);
    EXPECT_EQ(level->unitArrivals.back().object, base);
}

TEST_F(WorkerTest, WaitingWorkerShowsACloudUntilFreed)
{
    cWorker* worker = MakeWorker();
    worker->SetState(WORKER_WAIT);
    ASSERT_NE(worker->GetCloud(), nullptr);
    // The worker stands at the default (400, 300), so the cloud's y lies 80 units beyond its own.
    EXPECT_EQ(worker->GetCloud()->GetPosition().y, 380.0f);
    EXPECT_FALSE(worker->IsFree());
    TakeSounds();
    worker->SetState(WORKER_FREE);
    EXPECT_EQ(worker->GetCloud(), nullptr);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"people_joy"});
    EXPECT_TRUE(worker->IsFree());
}

TEST_F(WorkerTest, CancelledWalksGiveThePriceBackAndTheTargetUp)
{
    // The right-click cancel, and another worker finishing the target first: both free the
    // worker on its way.
    cTarget* target = MakeTarget(OBJ_TAP, "tap", {700, 300});
    cWorker* worker = MakeWorker();
    SetStock(0, 0, 80, 0);
    Send(worker, target, 80);
    // Five steps cover only part of the 300 units to the tap, so the worker is still walking when
    // it is freed.
    Steps(worker, 5);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(target->GetUsedPlaces(), 1);
    // Freeing a walking worker does three things at once: it refunds the 80, clears the target and
    // releases the place taken there.
    worker->SetState(WORKER_FREE);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 80, 0}));
    EXPECT_EQ(worker->GetTarget(), nullptr);
    EXPECT_EQ(target->GetUsedPlaces(), 0);
    EXPECT_TRUE(worker->IsFree());
}

TEST_F(WorkerTest, WorkerSentToRepairDoesNotPutOutAFire)
{
    cBuild* house = Create<cBuild>(OBJ_BUILD, "house", {700, 300}, "2");
    cWorker* worker = MakeWorker();
    SetStock(0, 0, 60, 0);
    Send(worker, house, 60);
    // The fire starts after the order is paid and the walk begun, so the worker learns of it only
    // on the way or on arrival.
    house->StartFire();
    ASSERT_GT(StepUntil(worker, WORKER_FREE), 0);
    EXPECT_TRUE(house->IsBurning());
    // In the cycle test the house has state 0 once work is under way. Another state here, no work
    // left to do and the full refund together show that the repair never began.
    EXPECT_NE(house->GetState(), 0);
    EXPECT_EQ(house->GetWorkLeft(), 0.0f);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 60, 0}));
    EXPECT_EQ(worker->GetTarget(), nullptr);
}

TEST_F(WorkerTest, WorkPointsAreDrawnFromTheSharedSequence)
{
    cWorker* worker = MakeWorker();
    worker->SetWorkPoints({vec2{0, 0}, vec2{100, 50}});
    // Seeded right before the draw, so that no earlier use of the sequence shifts the number. One
    // draw serves both axes, which puts the point on the line between the two: 0.10785 of the way,
    // at about (10.785, 5.392).
    g_middle->SetSeed(1);  // 3534 / 32768
    const vec2 point = worker->PickWorkPoint();
    EXPECT_FLOAT_EQ(point.x, 100.0f * (3534.0f / 32768.0f));
    EXPECT_FLOAT_EQ(point.y, 50.0f * (3534.0f / 32768.0f));
    // A single point is returned as it is, and an empty list gives x = 0 instead of failing.
    worker->SetWorkPoints({vec2{7, 9}});
    EXPECT_EQ(worker->PickWorkPoint().x, 7.0f);
    worker->SetWorkPoints({});
    EXPECT_EQ(worker->PickWorkPoint().x, 0.0f);
}

TEST_F(WorkerTest, SpeedsByAnimationAndTheFasterWorkersBonus)
{
    cWorker* worker = MakeWorker();
    const struct
    {
        const char* animation;
        float speed;
    } cases[] = {{"walk0", 17.0f}, {"run0", 170.0f}, {"bag0", 160.0f}, {"wait0", 1.0f}};
    for (const auto& c : cases)
    {
        // StartMove takes the speed from the animation playing at that moment, so the animation
        // has to come first.
        worker->PlayAnimation(c.animation, ANIM_LOOP);
        worker->StartMove();
        EXPECT_EQ(worker->GetMove().speed, c.speed) << c.animation;
    }
    worker->PlayAnimation("run0", ANIM_LOOP);
    worker->StartMove();
    EXPECT_EQ(worker->GetSpeed(), 1.0f);
    // GetSpeed is a factor apart from the move's own speed. It reads the bonus when asked: the
    // flag changes it from 1 to 1.8 with no new StartMove.
    level->fasterWorkers = true;
    EXPECT_FLOAT_EQ(worker->GetSpeed(), 1.8f);
}
}  // namespace

namespace
{
TEST_F(WorkerTest, JobSoundComesOnePeriodAfterTheStartFasterWithTheBonus)
{
    for (bool fast : {false, true})
    {
        SCOPED_TRACE(fast ? "faster workers" : "plain");
        level->fasterWorkers = fast;
        // Each pass has its own ruin and worker. The first pass's worker is no longer stepped, so
        // it adds no sounds to the second.
        cBuild* ruin = Create<cBuild>(OBJ_BUILD, "house", {520, 300}, "2");
        cWorker* worker = MakeWorker({480, 300});
        worker->SetTarget(ruin, 1);
        worker->SetState(WORKER_WORK);
        TakeSounds();
        std::vector<int> heard;
        // Forty steps end before the next knock in both cases, which would come at about step 48
        // plain and 45 with the bonus.
        for (int step = 1; step <= 40; ++step)
        {
            worker->Update();
            for (const std::string& sound : TakeSounds())
                if (sound.rfind("build", 0) == 0)
                    heard.push_back(step);
        }
        // 0.526 s of the worker's time: 16 steps, or 9 at 1.8 times the pace.
        EXPECT_EQ(heard, fast ? (std::vector<int>{9, 18, 27, 36}) : (std::vector<int>{16, 32}));
    }
}

// Three minutes of one job, as a player who clears a forest hears it: never the same take
// twice in a row, every take heard, and no short cycle of them (the three takes in turn once
// came round every third knock).
TEST_F(WorkerTest, ALongRunOfOneJobVariesItsTakes)
{
    cWorker* worker = MakeWorker({480, 300});
    TakeSounds();
    std::vector<std::string> takes;
    // 180 s of 30 steps make 5400. At 16 steps a knock that is at most 337, less what is lost at
    // each change of ruin, hence the bound of 300 below.
    for (int step = 0; step < 180 * 30; ++step)
    {
        // This also supplies the first ruin, since a new worker isn't working yet.
        if (worker->GetState() != WORKER_WORK)  // the next ruin, once one is repaired
        {
            worker->SetTarget(Create<cBuild>(OBJ_BUILD, "house", {520, 300}, "2"), 1);
            worker->SetState(WORKER_WORK);
        }
        worker->Update();
        for (const std::string& sound : TakeSounds())
            if (sound.rfind("build", 0) == 0)
                takes.push_back(sound);
    }
    ASSERT_GT(takes.size(), 300u);
    EXPECT_EQ(std::set<std::string>(takes.begin(), takes.end()).size(), size_t(kJobSoundTakes));
    // For each distance the share of equal pairs is taken. A fixed cycle of n takes would score 1
    // at lag n, while random takes stay near their chance share. At lag 1 the bound is practically
    // zero: one repeat among some 330 pairs already gives 0.003. The assertion above keeps size
    // minus lag positive.
    for (size_t lag = 1; lag <= 60; ++lag)
    {
        size_t same = 0;
        for (size_t i = 0; i + lag < takes.size(); ++i)
            same += takes[i] == takes[i + lag];
        const double share = double(same) / double(takes.size() - lag);
        EXPECT_LT(share, lag == 1 ? 1e-9 : 0.4) << "the take " << lag << " knocks earlier";
    }
}
}  // namespace

namespace
{
TEST_F(WorkerTest, WorkerMovesToANewWorkPointEveryTwoSeconds)
{
    cBuild* ruin = Create<cBuild>(OBJ_BUILD, "house", {520, 300}, "2");
    // Both nodes have x = 460, so any point drawn between them keeps that x, which is checked
    // after the run. They must be attached before GetNodeRoute is read.
    for (const vec2& at : {vec2{460, 260}, vec2{460, 340}})
        AddNode(ruin, at);
    cWorker* worker = MakeWorker({460, 300});
    worker->SetWorkPoints(ruin->GetNodeRoute());
    worker->SetTarget(ruin, 1);
    worker->SetState(WORKER_WORK);
    // The first step starts the timer; 61 steps of 1/30 s reach 2 s in single precision.
    Steps(worker, 61);
    EXPECT_FALSE(worker->IsRunningToWorkPoint());
    Steps(worker, 1);
    EXPECT_TRUE(worker->IsRunningToWorkPoint());
    EXPECT_EQ(worker->GetAnimationName().substr(0, 3), "run");
    // The new point is at most 40 units away, from y = 300 to 260 or 340, so 30 steps are ample
    // and the loop can't hang.
    for (int i = 0; i < 30 && worker->IsRunningToWorkPoint(); ++i)
        worker->Update();
    EXPECT_FALSE(worker->IsRunningToWorkPoint());
    EXPECT_EQ(worker->GetAnimationName().substr(0, 6), "repair");
    EXPECT_EQ(worker->GetPosition().x, 460.0f);

    // With a single point it works in place.
    worker->SetWorkPoints({vec2{460, 300}});
    // Seventy steps pass the 62nd, at which a worker with two points set off above.
    Steps(worker, 70);
    EXPECT_FALSE(worker->IsRunningToWorkPoint());
}
}  // namespace

namespace
{
TEST_F(WorkerTest, ChasingAnAnimalLooksForANewPathEverySecond)
{
    cTarget* rabbit = MakeTarget(OBJ_ANIMAL_EX, "rabbit", {900, 600});
    // The rabbit is about 854 units away, too far to reach in 100 steps, so the walk never ends
    // during the count.
    cWorker* worker = MakeWorker({100, 300});
    Send(worker, rabbit, 0);
    // Send has already played worker_out once; without this the first departure would be counted
    // at step 1.
    TakeSounds();
    std::vector<int> starts;
    for (int step = 1; step <= 100; ++step)
    {
        worker->Update();
        for (const std::string& sound : TakeSounds())
            if (sound == "worker_out")
                starts.push_back(step);
    }
    // The chase timer runs 1 s in plain steps; each new path starts the walk afresh.
    EXPECT_EQ(starts, (std::vector<int>{32, 64, 96}));
    EXPECT_EQ(worker->GetState(), WORKER_GO);
    EXPECT_EQ(worker->GetTarget(), rabbit);

    rabbit->SetState(-2);  // caught by someone else
    // The worker notices only at its next search for a path. Searches come 32 steps apart, and the
    // one after step 96 falls at 128, within these 40 steps.
    for (int i = 0; i < 40 && worker->GetState() != WORKER_FREE; ++i)
        worker->Update();
    EXPECT_EQ(worker->GetState(), WORKER_FREE);
    EXPECT_EQ(worker->GetTarget(), nullptr);
}
}  // namespace
