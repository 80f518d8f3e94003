/*
 * Exercises barriers: trees, rocks, bridges, patches of fire and fog, as they are worked on,
 * burnt, blown up and drawn. The fixture adds the sprites, and each test places its barriers as a
 * level start would, blocking cells and with an empty event log. Time passes by hand, either
 * through UpdateWork, which stands for a unit at work, or through Update, which runs the barrier's
 * own fire, fuse and collapse. Results are read back from the barrier's state, the blocked cells
 * and the events posted. State -1 is a barrier standing untouched, 0 one being worked on and 1 one
 * cleared or built.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/framework/ParticleEmitter.h"
#include "game/framework/Player.h"
#include "game/scene/SpriteEffectList.h"
#include "game/scene/TargetJob.h"
#include "game/scene/WorldKinds.h"

namespace
{

class BarrierTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Sprites are sized from the footprint at 32 pixels a cell, so a 2 by 1 kind gets a 64 by
        // 32 picture. Rows with an empty sprite name are passed over.
        for (const cWorldKind& row : kBarrierKinds)
            if (*row.sprite)
                AddSprite(row.sprite, 32.0f * row.footprintW, 32.0f * row.footprintH, 8);
        // A level file names a bridge by its number, which is also its picture.
        for (const char* name : {"bridge_wood0", "bridge_wood1", "bridge_auto0"})
            AddSprite(name, 64, 32, 8);
        AddSprite("dynamite", 8, 16);
        AddSprite("worker_gather0", 16, 24, 4);  // 0.4 s of dynamite work
        // Long enough that no explosion ends within the fuse.
        AddSprite("effect_explosion", 32, 32, 100);
    }

    // Placed and blocking as at the level start.
    cBarrier* MakeBarrier(const std::string& kind, const vec2& position = {336, 336}, const std::string& tag = "")
    {
        // The log is emptied last, so whatever creation and marking posted does not show up in the
        // counts a test makes later.
        cBarrier* barrier = Create<cBarrier>(OBJ_BARRIER, kind, position, tag);
        barrier->MarkCells(true);
        level->posted.clear();
        return barrier;
    }
    cStation* MakeFireStation()
    {
        // The station can take a fire order only after all three steps: the tag "0;0" makes it
        // unbroken, SetUnitFlag reports a free firefighter, and level->fire is where the order
        // check finds it.
        AddBuildingSprites("firestation", 96, 96);
        cStation* station = Create<cStation>(OBJ_FIRE_STATION, "firestation", {700, 500}, "0;0");
        station->SetUnitFlag();
        level->fire = station;
        return station;
    }
    // A unit at work until the job ends; the steps it took, or -1.
    static int WorkUntilDone(cBarrier* barrier, float dt = kFixedStep, int limit = 10000)
    {
        // UpdateWork returning 0 ends the job, and that last call is counted too. Hitting the
        // limit gives -1, so a caller that expects a result above 0 is checking that the work
        // ended at all.
        for (int i = 1; i <= limit; ++i)
            if (barrier->UpdateWork(dt) == 0)
                return i;
        return -1;
    }
    bool Blocked(int column, int row) const { return level->IsCellBlocked(column, row); }
    static bool Emitting(const cParticleEffect& effect)
    {
        // An effect that was not started has no emitter, and a stopped one keeps its emitter with
        // an interval of 0, so both cases must be tested. Particles already in the air do not
        // count as emitting.
        return effect.GetFirstEmitter() && effect.GetFirstEmitter()->interval != 0.0f;
    }
    int PathsChanged(cBarrier* barrier) const
    {
        // The event carries the barrier's address as its parameter, which keeps the events of
        // other barriers out of the count.
        return CountPosted(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(barrier));
    }
};

// Each kind a worker clears or builds charges, takes and brings what its row says.
TEST_F(BarrierTest, EachKindIsClearedByAWorkerWithItsPriceTimeAndProfit)
{
    for (const cWorldKind& row : kBarrierKinds)
    {
        const cBarrierRules& rules = row.barrier;
        // Fires, fogs and dynamite rocks are worked in other ways and have tests of their own
        // below.
        if (rules.role != BARRIER_CLEARED && rules.role != BARRIER_BRIDGE)
            continue;
        SCOPED_TRACE(row.name);
        const int w = row.footprintW;
        const int h = row.footprintH;
        // Each kind is laid over the same corner cell, so the grid is opened again before the next
        // one.
        level->OpenGrid();
        // The position is the centre, and this formula puts the first cell at column 10, row 10
        // for any footprint. A 2 by 1 kind is centred on (352, 336) and covers columns 10 and 11,
        // which is why the far cell is 9 + w.
        cBarrier* barrier = MakeBarrier(row.name, {320.0f + 16.0f * w, 320.0f + 16.0f * h});
        const cResources price = Amounts(rules.price[0], rules.price[1], rules.price[2], 0);
        EXPECT_EQ(barrier->GetPrice().amounts, price.amounts);
        EXPECT_EQ(barrier->GetProfit().amounts, Amounts(0, rules.profitWood, 0, 0).amounts);
        EXPECT_EQ(barrier->GetFootprintWidth(), w);
        EXPECT_EQ(barrier->GetFootprintHeight(), h);
        EXPECT_TRUE(Blocked(10, 10) && Blocked(9 + w, 9 + h));
        // The order takes just the row's price, not one less.
        SetStock(price, PURSE_SHORT);
        EXPECT_EQ(level->TestOrder(barrier, 1), ORDER_NEED_MORE);
        SetStock(price);
        EXPECT_EQ(level->TestOrder(barrier, 1), ORDER_ALLOWED);

        // State 0 is what a worker's arrival sets; from here the work time runs down.
        barrier->SetState(0);
        const int steps = WorkUntilDone(barrier);
        // A job of 6 s is 180 steps of 1/30 s, plus one step that finds the time used up. The
        // tolerance of one step allows for rounding in the float sums.
        EXPECT_NEAR(steps, rules.workTime * 30.0f + 1.0f, 1.0f);
        EXPECT_EQ(barrier->GetState(), 1);
        EXPECT_EQ(PathsChanged(barrier), 1);
        EXPECT_FALSE(Blocked(10, 10) || Blocked(9 + w, 9 + h));
        // A cleared barrier loses its picture, while a built bridge keeps one to walk over.
        EXPECT_EQ(barrier->GetAnimation() == nullptr, rules.role == BARRIER_CLEARED);
        EXPECT_EQ(level->TestOrder(barrier, 1), ORDER_NOTHING_TO_DO);
        EXPECT_EQ(barrier->GetHintText(), "");
    }
    // Every counted barrier made in the loop was also finished, so nothing may be left in the
    // level's tallies.
    EXPECT_EQ(level->barrierCounts[BARRIER_COUNT_STONES], 0);
    EXPECT_EQ(level->barrierCounts[BARRIER_COUNT_TREES], 0);
    EXPECT_EQ(level->barrierCounts[BARRIER_COUNT_STONE_BRIDGES], 0);
}

TEST_F(BarrierTest, AWorkerCutsATreeEndToEnd)
{
    for (const char* base : {"run", "wood", "bag"})
        for (int i = 0; i < 8; ++i)
            AddSprite(std::string("worker_") + base + std::to_string(i), 16, 24, 4);
    AddSprite("base0", 160, 96);
    Create<cBase>(OBJ_BASE, "base", {100, 100});
    const cBarrierRules& rules = FindWorldKind(OBJ_BARRIER, "tree00")->barrier;
    // At (496, 336) the tree stands in column 15, row 10, the cell checked at the end.
    cBarrier* tree = MakeBarrier("tree00", {496, 336});
    cWorker* worker = Create<cWorker>(OBJ_WORKER, "", {200, 336});
    SetStock(Amounts(rules.price[0], rules.price[1], rules.price[2], 0));
    ASSERT_EQ(level->TestOrder(tree, 1), ORDER_ALLOWED);
    // The test does by hand what giving an order involves: check it, pay, hand the worker its job
    // and work points, then find the path. The stock held exactly the price, so paying leaves it
    // at zero.
    ASSERT_TRUE(level->PayResources(tree->GetPrice()));
    worker->SetOrder(JOB_WORK, tree->GetPrice());
    worker->SetWorkPoints(tree->GetNodeRoute());
    ASSERT_TRUE(level->FindPathToObject(worker, tree, 1));

    int steps = 0;
    // The step limit turns a worker that does not arrive into a failed assertion instead of an
    // endless loop.
    while (worker->GetState() != WORKER_WORK && steps < 1000)
    {
        worker->Update();
        ++steps;
    }
    ASSERT_EQ(worker->GetState(), WORKER_WORK);
    EXPECT_EQ(tree->GetState(), 0);
    steps = 0;
    while (tree->GetState() != 1 && steps < 1000)
    {
        // The tree's own Update is not called here, so its progress must come from the worker's
        // step. That shows the worker drives the job.
        worker->Update();
        ++steps;
    }
    EXPECT_NEAR(steps, 181, 1);
    EXPECT_FALSE(Blocked(15, 10));
    EXPECT_EQ(PathsChanged(tree), 1);
    EXPECT_EQ(tree->GetAnimation(), nullptr);
    // The profit is not yet in the stock when the tree falls. It can still be read from the tree,
    // as the last check shows.
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 0, 0}));
    ASSERT_FALSE(level->unitArrivals.empty());
    EXPECT_EQ(level->unitArrivals.back().object, tree);
    EXPECT_EQ(tree->GetProfit().amounts[RES_WOOD], rules.profitWood);
}

TEST_F(BarrierTest, ClearingTheLastOfAKindCompletesItsAchievementOnItsLevel)
{
    app->Init();
    for (const cWorldKind& row : kBarrierKinds)
    {
        const cBarrierRules& rules = row.barrier;
        if (!rules.achievement)
            continue;
        SCOPED_TRACE(row.name);
        // The result is used as an index into the progress array below, so a name that is not
        // found must stop the test first.
        const unsigned achievement = app->FindAchievement(rules.achievement);
        ASSERT_LT(achievement, app->GetAchievementCount());
        // Progress is reset once per kind and not between the two levels, so clearing on "001"
        // must not leave it complete for the second pass.
        app->GetPlayer()->achievementProgress[achievement] = 0.0f;
        for (const char* name : {"001", rules.achievementLevel})
        {
            level->UseLevelName(name);
            // Two of the kind stand at once: clearing the first must not complete the achievement,
            // since one is still left, and clearing the second may.
            cBarrier* first = MakeBarrier(row.name, {352, 336});
            cBarrier* last = MakeBarrier(row.name, {600, 336});
            first->SetState(0);
            WorkUntilDone(first);
            EXPECT_LT(app->GetPlayer()->achievementProgress[achievement], 1.0f);
            last->SetState(0);
            WorkUntilDone(last);
            // One side is turned into a std::string so that the text is compared and not the two
            // addresses.
            EXPECT_EQ(app->GetPlayer()->achievementProgress[achievement] >= 1.0f, std::string(name) == rules.achievementLevel);
        }
    }
}

TEST_F(BarrierTest, FramesFollowTheWorkAndAFinishedTagShowsTheLast)
{
    cBarrier* bridge = MakeBarrier("bridge_wood0", {352, 336});
    EXPECT_EQ(bridge->GetFrame(), 0);
    bridge->SetState(0);
    bridge->UpdateWork(kFixedStep);
    // With the step before the loop this makes 111 steps, or 3.7 s. Of 7 s and 8 frames that is
    // 3.7 / 7 * 8 = 4.2, so frame 4.
    for (int i = 0; i < 110; ++i)
        bridge->UpdateWork(kFixedStep);
    EXPECT_EQ(bridge->GetFrame(), 4);  // past half of 7 s, of 8 frames

    // The tag "0" picks the finished picture without setting state 1; the burning test below still
    // has to set that state before such a bridge can catch fire.
    cBarrier* finished = MakeBarrier("bridge_wood1", {500, 500}, "0");
    EXPECT_EQ(finished->GetFrame(), 7);
}

TEST_F(BarrierTest, BridgeFireEffectsSitBesideItsPosition)
{
    cBarrier* wide = MakeBarrier("bridge_wood0", {352, 336});
    cBarrier* tall = MakeBarrier("bridge_wood1", {500, 512});
    // One update comes first because the emitters' places are read right after it. The two fires
    // sit 16 pixels either side of the centre, along x for the wide bridge and along y for the
    // tall one.
    wide->Update();
    tall->Update();
    ASSERT_NE(wide->GetEffect(0).GetFirstEmitter(), nullptr);
    EXPECT_EQ(wide->GetEffect(0).GetFirstEmitter()->position.x, 336.0f);
    EXPECT_EQ(wide->GetEffect(1).GetFirstEmitter()->position.x, 368.0f);
    EXPECT_EQ(tall->GetEffect(0).GetFirstEmitter()->position.y, 528.0f);
    EXPECT_EQ(tall->GetEffect(1).GetFirstEmitter()->position.y, 496.0f);
}

TEST_F(BarrierTest, FireReachesATreeAndIsPutOutStanding)
{
    MakeFireStation();
    cBarrier* tree = MakeBarrier("tree00");
    ASSERT_TRUE(tree->CanCatchFire());
    // Earlier sounds are taken out of the log, so the next call returns just what lighting the
    // tree played.
    TakeSounds();
    tree->StartFire();
    EXPECT_TRUE(tree->IsBurning());
    EXPECT_FALSE(tree->CanCatchFire());
    EXPECT_TRUE(Emitting(tree->GetEffect(0)));
    EXPECT_FALSE(Emitting(tree->GetEffect(1)));
    EXPECT_EQ(CountPosted(WEVT_BARRIER_CHANGED, 0), 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"fire_start"});
    EXPECT_EQ(level->fireAllowance, 19);
    // While it burns, the tree is priced as a fire and yields nothing. Its own price and wood come
    // back into play once the fire is out.
    EXPECT_EQ(tree->GetPrice().amounts, JobPrice(JOB_PUT_OUT).amounts);
    EXPECT_TRUE(tree->GetProfit().IsEmpty());

    // Lit a second time by the same spread: nothing more.
    tree->StartFire();
    EXPECT_EQ(CountPosted(WEVT_BARRIER_CHANGED, 0), 1);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(level->fireAllowance, 19);

    SetStock(JobPrice(JOB_PUT_OUT));
    EXPECT_EQ(level->TestOrder(tree, 1), ORDER_ALLOWED);
    // The countdown must have run for a while before the firefighter starts: 84 steps are 2.8 s,
    // and the picture has darkened to 0.3 by then.
    for (int i = 0; i < 84; ++i)
        tree->Update();
    EXPECT_NEAR(tree->GetBrightness(), 0.3f, 1e-5f);

    // A firefighter works through the tree's own countdown at 1.7 speed.
    EXPECT_GT(WorkUntilDone(tree, 1.7f / 30.0f), 0);
    EXPECT_FALSE(tree->IsBurning());
    // Putting the fire out returns the tree to standing, not to cleared. Its cell stayed blocked
    // throughout, so no path change is posted.
    EXPECT_EQ(tree->GetState(), -1);
    EXPECT_TRUE(Blocked(10, 10));
    EXPECT_FALSE(Emitting(tree->GetEffect(0)));
    EXPECT_EQ(PathsChanged(tree), 0);
    EXPECT_TRUE(tree->CanCatchFire());
    SetStock(20, 0, 0, 0);
    EXPECT_EQ(level->TestOrder(tree, 1), ORDER_ALLOWED);  // a worker may still cut it
}

TEST_F(BarrierTest, AFirefighterPutsOutABurningTreeEndToEnd)
{
    for (int i = 0; i < 8; ++i)
    {
        AddSprite("firefighter_run" + std::to_string(i), 16, 24, 4);
        AddSprite("firefighter_work" + std::to_string(i), 16, 24, 4);
    }
    for (const char* name : {"firefighter_idle0", "firefighter_idle0a", "firefighter_shadow"})
        AddSprite(name, 16, 24, 4);
    AddSprite("firestation", 96, 96, 4);
    AddSprite("firestation_br", 96, 96, 4);
    AddSprite("icon_firefighter", 32, 16);
    AddSprite("base0", 160, 96);
    Create<cBase>(OBJ_BASE, "base", {900, 100});
    cStation* station = MakeFireStation();
    cFirefighter* firefighter = Create<cFirefighter>(OBJ_FIREFIGHTER, "firefighter", {150, 600});
    // The firefighter must be inside the station before the flag is set again, as TestOrder below
    // relies on the station having someone free.
    firefighter->SetState(UNIT_IN_STATION);
    station->SetUnitFlag();

    cBarrier* tree = MakeBarrier("tree00", {496, 336});
    tree->StartFire();
    SetStock(JobPrice(JOB_PUT_OUT));
    ASSERT_EQ(level->TestOrder(tree, 1), ORDER_ALLOWED);
    ASSERT_TRUE(level->FindPathToObject(firefighter, tree, 0));
    int steps = 0;
    // Both are updated in each step, so the tree goes on burning while the firefighter is still on
    // the way. The limit of 3000 steps is 100 s.
    while (tree->IsBurning() && steps < 3000)
    {
        firefighter->Update();
        tree->Update();
        ++steps;
    }
    EXPECT_FALSE(tree->IsBurning());
    EXPECT_EQ(tree->GetState(), -1);
    EXPECT_TRUE(Blocked(15, 10));
    EXPECT_FALSE(Emitting(tree->GetEffect(0)));
    // As soon as the fire is out the firefighter already has the station as target and is heading
    // back.
    EXPECT_EQ(firefighter->GetTarget(), station);
}

TEST_F(BarrierTest, AFinishedBridgeBurnsBlocksAndIsPutOutOrBurnsDown)
{
    MakeFireStation();
    cBarrier* bridge = MakeBarrier("bridge_wood0", {352, 336}, "0");
    EXPECT_FALSE(bridge->CanCatchFire());  // not built yet
    // Finishing the bridge opens its cells. The log is cleared afterwards so that this change is
    // not counted with those of the fire.
    bridge->SetState(1);
    ASSERT_TRUE(bridge->CanCatchFire());
    ASSERT_FALSE(Blocked(10, 10));
    level->posted.clear();

    bridge->StartFire();
    // The bridge is 64 pixels wide and centred on x 352, so it lies over columns 10 and 11, and
    // both must close.
    EXPECT_TRUE(Blocked(10, 10) && Blocked(11, 10));
    EXPECT_TRUE(Emitting(bridge->GetEffect(0)) && Emitting(bridge->GetEffect(1)));
    EXPECT_EQ(bridge->GetBurnLeft(), 60.0f);
    EXPECT_EQ(level->TestOrder(bridge, 1), ORDER_NEED_MORE);

    // Put out before the countdown ends: finished, open again, and the paths told.
    for (int i = 0; i < 30; ++i)
        bridge->Update();
    EXPECT_GT(WorkUntilDone(bridge, 1.7f / 30.0f), 0);
    EXPECT_EQ(bridge->GetState(), 1);
    EXPECT_EQ(bridge->GetFrame(), 7);
    EXPECT_FALSE(Blocked(10, 10) || Blocked(11, 10));
    EXPECT_EQ(PathsChanged(bridge), 1);

    // Unattended, the stone bridge shows broken after 100 s and stays cleared.
    cBarrier* stone = MakeBarrier("bridge_auto0", {600, 336}, "0");
    stone->SetState(1);
    stone->StartFire();
    int steps = 0;
    while (stone->GetBurnLeft() > 0.0f && steps < 4000)
    {
        stone->Update();
        ++steps;
    }
    // 100 s at 30 steps a second are 3000 steps, give or take one for rounding.
    EXPECT_NEAR(steps, 3000, 1);
    EXPECT_EQ(stone->GetFrame(), 0);
    EXPECT_EQ(stone->GetState(), 1);
}

TEST_F(BarrierTest, AFirePatchNeedsAnIdleFireStationAFreeFirefighterAndMoney)
{
    cBarrier* fire = MakeBarrier("fire");
    cBarrier* fog = MakeBarrier("green_fog", {512, 512});
    const vec2 centre = fire->GetPosition();
    EXPECT_EQ(fire->HitTest(centre), 1);
    EXPECT_EQ(fog->HitTest(fog->GetPosition()), 0);
    // The patch covers a single cell, yet units may stop 36 pixels from its centre, a little more
    // than one cell away.
    EXPECT_EQ(fire->GetApproachRadius(), 36.0f);
    const rect fogBounds = fog->GetBounds(-1);
    EXPECT_EQ(fogBounds.w, 64.0f);
    EXPECT_EQ(fogBounds.h, 64.0f);

    // Each order below is refused for one reason, and that reason is then removed: no station, a
    // broken one, no free firefighter, too little money. After the order is allowed, a target mark
    // makes it busy and switching the fire off makes it unreachable.
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_NO_FIRE_STATION);
    cStation* station = MakeFireStation();
    cStation* broken = Create<cStation>(OBJ_FIRE_STATION, "firestation", {100, 500}, "0");
    broken->SetUnitFlag();
    level->fire = broken;
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_FIRE_STATION_BROKEN);
    // This station is whole, but SetUnitFlag was not called on it, so it counts as having nobody
    // free.
    level->fire = Create<cStation>(OBJ_FIRE_STATION, "firestation", {100, 500}, "0;0");
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_NO_FREE_FIREFIGHTER);
    level->fire = station;
    SetStock(JobPrice(JOB_PUT_OUT), PURSE_SHORT);
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_NEED_MORE);
    SetStock(JobPrice(JOB_PUT_OUT));
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_ALLOWED);
    fire->AddTargetMark();
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_BUSY);
    fire->ClearTargetMarks();
    fire->SetActive(false);
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_PATH_BLOCKED);
    fire->SetActive(true);

    // At 1.7 times the normal speed, 143 steps use up about 8.1 s of work.
    EXPECT_EQ(WorkUntilDone(fire, 1.7f / 30.0f), 143);
    EXPECT_EQ(fire->GetState(), 1);
    EXPECT_FALSE(Blocked(10, 10));
    EXPECT_EQ(PathsChanged(fire), 1);
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_NOTHING_TO_DO);
    EXPECT_EQ(fire->HitTest(centre), 1);  // still priced, but nothing to do

    // Switched on again by the level: blocks and burns.
    level->posted.clear();
    fire->SetState(-1);
    EXPECT_TRUE(Blocked(10, 10));
    EXPECT_TRUE(Emitting(fire->GetEffect(0)));
    EXPECT_EQ(CountPosted(WEVT_BARRIER_CHANGED, 0), 1);
}

// The flames rise above the cells a fire stands on: a click on them is a click on the fire,
// for a patch of fire, a burning tree and a burning building alike.
TEST_F(BarrierTest, AFireTakesClicksOnItsVisibleFlames)
{
    AddBuildingSprites("burger", 64, 64);
    cBarrier* patch = MakeBarrier("fire", {336, 336});
    cBarrier* tree = MakeBarrier("tree00", {592, 336});
    tree->StartFire();
    cBuild* burger = Create<cBuild>(OBJ_BUILD, "burger", {848, 336}, "2;1");
    burger->StartFire();
    // Two seconds of updates let the flames rise, since their bounds are measured from the
    // particles present.
    for (int i = 0; i < 60; ++i)
    {
        patch->Update();
        tree->Update();
        burger->Update();
    }
    // The effect is held by reference, so the bounds are those of the live effect inside each
    // object, not of a copy.
    struct Case
    {
        const char* what;
        cGameObject* object;
        const cParticleEffect& effect;
    } cases[] = {{"patch", patch, patch->GetEffect(0)},
                 {"tree", tree, tree->GetEffect(0)},
                 {"building", burger, burger->GetFireEffect(0)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        rect flames;
        ASSERT_TRUE(c.effect.GetFirstSystemBounds(flames));
        const rect base = c.object->GetBounds(-1);
        // The flames' top, above the object's own cells or picture.
        const vec2 top{flames.x + flames.w / 2.0f, flames.y + flames.h - 1.0f};
        // If the point were inside the object's own bounds, a hit would prove nothing about the
        // flames.
        ASSERT_FALSE(base.Contains(top)) << "the flames reach beyond the base";
        EXPECT_NE(c.object->HitTest(top), 0);
        // 40 pixels higher is past the flames, so the click area must follow them and not reach on
        // without limit.
        EXPECT_EQ(c.object->HitTest(vec2{top.x, top.y + 40.0f}), 0);
    }
    // Not burning: only the tree's own picture takes the click.
    cBarrier* cold = MakeBarrier("tree00", {592, 592});
    for (int i = 0; i < 60; ++i)
        cold->Update();
    rect none;
    EXPECT_FALSE(cold->GetEffect(0).GetFirstSystemBounds(none));
    const rect own = cold->GetBounds(-1);
    EXPECT_EQ(cold->HitTest(vec2{own.x + own.w / 2.0f, own.y + own.h + 24.0f}), 0) << "nothing above its picture";
}

TEST_F(BarrierTest, AScriptLitFirePatchPutOutIsCleared)
{
    MakeFireStation();
    cBarrier* fire = MakeBarrier("fire");
    // The patch already burns by being there; this adds the timed fire on top. Unlike the tree,
    // which goes back to standing, the patch must end cleared with its cell open.
    fire->StartFire();
    EXPECT_GT(WorkUntilDone(fire, 1.7f / 30.0f), 0);
    EXPECT_FALSE(fire->IsBurning());
    EXPECT_EQ(fire->GetState(), 1);
    EXPECT_FALSE(Blocked(10, 10));
    EXPECT_EQ(PathsChanged(fire), 1);
    SetStock(JobPrice(JOB_PUT_OUT));
    EXPECT_EQ(level->TestOrder(fire, 1), ORDER_NOTHING_TO_DO);
}

TEST_F(BarrierTest, DynamiteBurnsItsFuseFlashesAndClearsTheRock)
{
    cBarrier* rock = MakeBarrier("stone_dynamite");
    EXPECT_EQ(level->GetDynamiteBarrier(), rock);
    EXPECT_EQ(level->TestOrder(rock, 1), ORDER_NOTHING_TO_DO);
    // The base check alone has no objection, so the refusal above comes from the rest of the order
    // check.
    EXPECT_EQ(rock->CheckOrderBase(), ORDER_ALLOWED);

    // The worker's job with the dynamite: the gather animation's length.
    rock->SetState(0);
    // The job's length follows from the sprite: 4 frames make 0.4 s, or 12 steps, and the count
    // comes to 14 with the closing steps. It lays the dynamite but leaves the rock in state 0,
    // because clearing it is left to the fuse.
    EXPECT_EQ(WorkUntilDone(rock), 14);
    EXPECT_EQ(rock->GetState(), 0);
    EXPECT_TRUE(rock->IsShowingDynamite());
    EXPECT_EQ(rock->GetFuseLeft(), 5.0f);
    EXPECT_TRUE(Blocked(10, 10));

    TakeSounds();
    std::vector<int> flashSteps;
    int smokeStep = -1;
    int step = 0;
    while (rock->GetState() != 1 && step < 400)
    {
        ++step;
        // A new flash is recognised by the list growing. This works because no explosion ends
        // during the fuse; one ending in the same step would hide a new one.
        const size_t before = rock->GetExplosions()->GetEffects().size();
        rock->Update();
        if (rock->GetExplosions()->GetEffects().size() > before)
        {
            flashSteps.push_back(step);
            const vec2 at = rock->GetExplosions()->GetEffects().back().position;
            EXPECT_LE(std::abs(at.x - 336.0f), 11.0f);
            EXPECT_LE(std::abs(at.y - 336.0f), 11.0f);
        }
        if (smokeStep < 0 && Emitting(rock->GetEffect(0)))
            smokeStep = step;
    }
    // A fuse of 5 s is 150 steps, and one more finds it burnt out.
    EXPECT_EQ(step, 151);
    ASSERT_FALSE(flashSteps.empty());
    EXPECT_EQ(flashSteps.front(), 16);  // 4.5 s left
    EXPECT_LE(flashSteps.back(), 120);  // 1.0 s left
    // With the first flash at step 16 and one every 11 steps, they fall at 16, 27, 38 and so on up
    // to 115. The next would be at 126, past the last second's limit of 120.
    for (size_t i = 1; i < flashSteps.size(); ++i)
        EXPECT_EQ(flashSteps[i] - flashSteps[i - 1], 11);  // 0.3 s, then the flash
    // Smoke starts after 90 steps, or 3 s, with 2 s of the fuse left.
    EXPECT_GE(smokeStep, 90);
    EXPECT_LE(smokeStep, 91);
    EXPECT_LE(TakeSounds().size(), flashSteps.size());

    EXPECT_FALSE(rock->IsShowingDynamite());
    EXPECT_FALSE(Emitting(rock->GetEffect(0)));
    EXPECT_FALSE(Blocked(10, 10));
    EXPECT_EQ(PathsChanged(rock), 1);
    EXPECT_EQ(rock->GetAnimation(), nullptr);
}

TEST_F(BarrierTest, AWorkerFetchesTheDynamiteAndBlowsUpTheRock)
{
    for (const char* base : {"run", "bag", "gather"})
        for (int i = 0; i < 8; ++i)
            AddSprite(std::string("worker_") + base + std::to_string(i), 16, 24, 4);
    AddSprite("base0", 160, 96);
    Create<cBase>(OBJ_BASE, "base", {100, 100});
    cBarrier* rock = MakeBarrier("stone_dynamite", {656, 336});
    cItem* dynamite = Create<cItem>(OBJ_ITEM, "dynamite", {400, 200});
    cWorker* worker = Create<cWorker>(OBJ_WORKER, "", {200, 200});
    ASSERT_EQ(level->TestOrder(dynamite, 1), ORDER_ALLOWED);
    ASSERT_TRUE(level->FindPathToObject(worker, dynamite, 1));
    // Looks at the newest arrival only. After the dynamite that entry is the item, so the second
    // call does not succeed until the rock's own arrival is added.
    auto stepUntilArrivedAt = [&](cObject* target) {
        for (int i = 0; i < 2000; ++i)
        {
            worker->Update();
            if (!level->unitArrivals.empty() && level->unitArrivals.back().object == target)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(stepUntilArrivedAt(dynamite));
    EXPECT_FALSE(dynamite->IsVisible());
    EXPECT_TRUE(level->dynamiteTaken);

    // The level sends the worker on to the rock with the dynamite.
    worker->SetWorkPoints(rock->GetNodeRoute());
    ASSERT_TRUE(level->FindPathToObject(worker, rock, 1));
    ASSERT_TRUE(stepUntilArrivedAt(rock));
    // The dynamite is already in place when the arrival is recorded, so the gather job was
    // finished inside the worker's steps.
    EXPECT_TRUE(rock->IsShowingDynamite());
    for (int i = 0; i < 151; ++i)
        rock->Update();
    EXPECT_EQ(rock->GetState(), 1);
    EXPECT_FALSE(Blocked(20, 10));
    EXPECT_EQ(PathsChanged(rock), 1);
}

TEST_F(BarrierTest, ABridgeFallsApartFrameByFrame)
{
    cBarrier* bridge = MakeBarrier("bridge_wood0", {352, 336});
    cBarrier* tree = MakeBarrier("tree00", {500, 500});
    // A tree has no bridge to bring down, so the call must leave it alone.
    tree->StartBridge();
    EXPECT_FALSE(tree->IsCollapsing());
    bridge->StartBridge();
    EXPECT_TRUE(bridge->IsCollapsing());
    EXPECT_EQ(bridge->GetFrame(), 7);
    // 61 steps are just over 2 s, enough for one frame to pass whatever the rounding.
    for (int i = 0; i < 61; ++i)
        bridge->Update();
    EXPECT_EQ(bridge->GetFrame(), 6);  // one frame per 2 s
    // Seven frames need 14 s in all and this runs past 16 s, so it also checks that the frame
    // stops at 0.
    for (int i = 0; i < 61 * 7; ++i)
        bridge->Update();
    EXPECT_EQ(bridge->GetFrame(), 0);
}

TEST_F(BarrierTest, DrawsItsSpriteDynamiteAndBurnCountdown)
{
    // The level takes its bars of work and of burning when it is named.
    AddSprite("progress", 40, 8, 2);
    AddSprite("progress_burn", 40, 8, 3);
    level->SetLevelName("001");
    cBatch* batch = level->GetBatch();
    ASSERT_NE(batch, nullptr);
    // A fog shows its puffs before the world is first updated: ten seconds' worth, one a second.
    cBarrier* fog = MakeBarrier("green_fog", {512, 512});
    // A sprite is drawn as two triangles, 6 vertices, so ten puffs give at least 60.
    EXPECT_GE(VerticesOf(batch, [&] { fog->Render(); }), 6 * 10);
    cBarrier* rock = MakeBarrier("stone_dynamite");
    EXPECT_EQ(VerticesOf(batch, [&] { rock->Render(); }), 6);
    // The message stands in for a finished job and puts the dynamite down without running the
    // work.
    rock->OnMessage(OBJMSG_WORK_DONE, 0);
    EXPECT_EQ(VerticesOf(batch, [&] { rock->Render(); }), 12);  // and the stick
    cBarrier* bridge = MakeBarrier("bridge_auto0", {600, 336}, "0");
    bridge->SetState(1);
    EXPECT_EQ(VerticesOf(batch, [&] { bridge->RenderOverlay(); }), 0);
    bridge->StartFire();
    bridge->Update();
    EXPECT_GT(VerticesOf(batch, [&] { bridge->RenderOverlay(); }), 0);
}

// The poison fog carries its skull while it stands; once cleared its last puffs drift off
// without it.
TEST_F(BarrierTest, ThePoisonFogShowsItsSkullWhileItStands)
{
    AddSprite("icon_poison", 36, 36);
    cBatch* batch = level->GetBatch();
    cBarrier* fog = MakeBarrier("green_fog", {512, 512});
    const int standing = VerticesOf(batch, [&] { fog->Render(); });
    fog->SetState(1);
    // Nothing is updated between the two draws, so the puffs are the same and the difference is
    // one quad of 6 vertices, the skull.
    EXPECT_EQ(VerticesOf(batch, [&] { fog->Render(); }), standing - 6);
}

TEST_F(BarrierTest, HintsFollowTheBarriersCondition)
{
    (*gLocaleTable)["tree00"] = "Tree";
    (*gLocaleTable)["Price"] = "Price";
    (*gLocaleTable)["Profit"] = "Profit";
    (*gLocaleTable)["WorkInProgress"] = "Busy";
    (*gLocaleTable)["FindDynamite"] = "Find it";
    (*gLocaleTable)["fire"] = "Fire";
    cBarrier* tree = MakeBarrier("tree00");
    // rfind with position 0 can match at the start only, so this tests for a prefix; the amounts
    // after it are left open.
    EXPECT_EQ(tree->GetHintText().rfind("Tree\nPrice: ", 0), 0u);
    EXPECT_NE(tree->GetHintText().find("\nProfit: "), std::string::npos);
    tree->StartFire();
    EXPECT_EQ(tree->GetHintText().rfind("Fire\nPrice: ", 0), 0u);
    // A single step of work is enough for the hint to change from the price to the busy text.
    tree->UpdateWork(kFixedStep);
    EXPECT_EQ(tree->GetHintText(), "Busy");
    EXPECT_EQ(MakeBarrier("stone_dynamite", {500, 500})->GetHintText(), "Find it");
}
}  // namespace
