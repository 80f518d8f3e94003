// Fire orders on the real barriers and buildings through the real dispatcher: who is sent,
// what it costs and what is left once the fire is out; then small fire levels through their scripts.

#include "UnitsFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/render/Render.h"
#include "game/framework/ParticleEmitter.h"
#include "game/framework/ShineParticleSystem.h"
#include "game/scene/TargetJob.h"
#include "game/world/Barrier.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"
#include "game/scene/OrderStatus.h"

#include <cmath>
#include <functional>

namespace
{
using FireOrdersTest = UnitsTest;

// The flames a player clicks lie where a level's own start puts them, however long the
// screens before it drew their particles.
TEST_F(FireOrdersTest, AFiresFlamesDoNotDependOnTheParticlesDrawnBeforeTheLevel)
{
    std::vector<rect> flames;
    for (const uint32_t drawnBefore : {0u, 987654321u})
    {
        level->ClearLevel();
        OpenGrid();
        MakeBurger("1;2", {500, 400});
        cParticleEmitter::s_randomState = drawnBefore;
        cShineEmitter::s_randomState = drawnBefore;
        StoreAndPlay("004");
        g_middle->SetSeed(1);
        auto* building = static_cast<cBuild*>(level->FindObjectByName("burger0", -1));
        building->StartFire();
        Steps(30);
        rect bounds;
        ASSERT_TRUE(building->GetFireEffect(0).GetFirstSystemBounds(bounds)) << drawnBefore;
        flames.push_back(bounds);
    }
    EXPECT_EQ(flames[0].x, flames[1].x);
    EXPECT_EQ(flames[0].y, flames[1].y);
    EXPECT_EQ(flames[0].w, flames[1].w);
    EXPECT_EQ(flames[0].h, flames[1].h);
}

// A worker stands nearer than the firefighter: only the fire decides who goes.
TEST_F(FireOrdersTest, ABurningTreeOrBridgeBringsTheFirefighterOutOfItsStation)
{
    const struct
    {
        const char* kind;
        int32_t stateWhenLit;  // -1 a standing tree, 1 a finished bridge
    } cases[] = {{"tree00", -1}, {"bridge_wood0", 1}};
    for (const auto& c : cases)
    {
        level->ClearLevel();
        OpenGrid();
        MakeBase({160, 400});
        MakeStation(OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, {800, 600});
        Make(OBJ_WORKER, "", {400, 400});
        Make<cBarrier>(OBJ_BARRIER, c.kind, {528, 400});
        StoreAndPlay("004");
        auto* barrier = First<cBarrier>(OBJ_BARRIER);
        auto* firefighter = First<cServiceUnit>(OBJ_FIREFIGHTER);
        cWorker* worker = First<cWorker>(OBJ_WORKER);
        ASSERT_EQ(firefighter->GetState(), UNIT_IN_STATION) << c.kind;
        if (c.stateWhenLit == 1)
            barrier->SetState(1);
        barrier->StartFire();
        GridCell cell;
        level->WorldToCell(cell, barrier->GetPosition());
        ASSERT_TRUE(level->IsCellBlockedAt(cell)) << c.kind << ": the fire blocks its cells";
        const int32_t putOut = JobPrice(JOB_PUT_OUT).amounts[RES_MONEY];
        SetStock(100, 100, putOut + 50);

        level->OnObjectClicked(barrier);
        level->Step();
        EXPECT_EQ(firefighter->GetTarget(), barrier) << c.kind;
        EXPECT_EQ(firefighter->GetState(), UNIT_RUN) << c.kind;
        EXPECT_EQ(worker->GetTarget(), nullptr) << c.kind;
        EXPECT_EQ(level->GetStock().amounts, Amounts(100, 100, 50, 0).amounts) << c.kind << ": the call's price";

        ASSERT_TRUE(StepsUntilHome(firefighter)) << c.kind;
        EXPECT_FALSE(barrier->IsBurning()) << c.kind;
        EXPECT_EQ(barrier->GetState(), c.stateWhenLit) << c.kind << ": a tree still stands, a bridge stays built";
        EXPECT_EQ(level->IsCellBlockedAt(cell), c.stateWhenLit == -1) << c.kind;
        EXPECT_EQ(barrier->CheckOrder(), c.stateWhenLit == 1 ? ORDER_NOTHING_TO_DO : ORDER_ALLOWED) << c.kind;
        EXPECT_TRUE(worker->GetCargo().IsEmpty()) << c.kind << ": nothing was cut";
    }
}

// A fire call's test asks the stock once, short or not: the station's check leaves the price
// to it.
TEST_F(FireOrdersTest, AFireCallsTestAsksTheStockOnce)
{
    MakeBase({160, 400});
    MakeStation(OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, {800, 600});
    Make<cBarrier>(OBJ_BARRIER, "tree00", {528, 400});
    StoreAndPlay("004");
    auto* tree = First<cBarrier>(OBJ_BARRIER);
    tree->StartFire();
    const int32_t putOut = JobPrice(JOB_PUT_OUT).amounts[RES_MONEY];
    for (const bool enough : {false, true})
    {
        SetStock(0, 0, enough ? putOut : putOut - 1);
        level->stockAsked = 0;
        EXPECT_EQ(level->TestOrder(tree, 1), enough ? ORDER_ALLOWED : ORDER_NEED_MORE);
        EXPECT_EQ(level->stockAsked, 1) << (enough ? "enough" : "short");
    }
}

// A raided building on fire: its check asks the police and a cop goes first; the fire's turn
// comes once the raider is out.
TEST_F(FireOrdersTest, ABurningRaidedBuildingGetsTheCopFirstThenTheFirefighter)
{
    MakeBase({160, 400});
    MakeStation(OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, {800, 600});
    MakeStation(OBJ_POLICE_STATION, "police", OBJ_COP, {800, 200});
    MakeBurger("1;2", {500, 400});
    Make(OBJ_MARAUDER, "", {500, 300});
    StoreAndPlay("004");
    auto* building = static_cast<cBuild*>(level->FindObjectByName("burger0", -1));
    auto* firefighter = First<cServiceUnit>(OBJ_FIREFIGHTER);
    auto* cop = First<cServiceUnit>(OBJ_COP);
    building->StartFire();
    building->SetOccupant(First<cMarauder>(OBJ_MARAUDER));
    ASSERT_TRUE(building->IsBurning() && building->IsOccupied());
    SetStock(0, 0, JobPrice(JOB_DRIVE_OUT).amounts[RES_MONEY] + JobPrice(JOB_PUT_OUT).amounts[RES_MONEY]);

    level->OnObjectClicked(building);
    level->Step();
    EXPECT_EQ(cop->GetTarget(), building);
    EXPECT_EQ(firefighter->GetState(), UNIT_IN_STATION);
    ASSERT_TRUE(StepsUntilHome(cop));
    EXPECT_FALSE(building->IsOccupied());
    EXPECT_TRUE(building->IsBurning());

    level->OnObjectClicked(building);
    level->Step();
    EXPECT_EQ(firefighter->GetTarget(), building);
    ASSERT_TRUE(StepsUntilHome(firefighter));
    EXPECT_FALSE(building->IsBurning());
    EXPECT_EQ(level->GetStock().amounts[RES_MONEY], 0) << "each call's price";
}

// Small fire levels played through their scripts and the screen's click rule, with the data
// set's sizes of the units that the click and the station test see.
class FireLevelTest : public FireOrdersTest
{
protected:
    void SetUp() override
    {
        FireOrdersTest::SetUp();
        // The client is the virtual screen, so a world point has one client pixel.
        g_render->FullViewport() = cRenderViewport{0, 0, 1024, 768};
    }

    // A wall down column 16 whose two gaps, at rows 12 and 6, open on two pens right of it,
    // apart from each other by a wall along row 9; the fire station, the base and the workers
    // stand left of it.
    void BuildPens()
    {
        for (int r = 0; r < 24; ++r)
            if (r != 12 && r != 6)
                level->SetCellKind(16, r, -1);
        for (int c = 17; c < 32; ++c)
            level->SetCellKind(c, 9, -1);
        MakeBase({160, 400});
        MakeStation(OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, {400, 640});
        Make(OBJ_FIREFIGHTER, "", {400, 640});
        for (int i = 0; i < 3; ++i)
            Make(OBJ_WORKER, "", {300.0f, 300.0f + 32.0f * static_cast<float>(i)});
    }

    std::vector<cBarrier*> Barriers(const std::string& kind)
    {
        std::vector<cBarrier*> found;
        for (cBarrier* barrier : All<cBarrier>(OBJ_BARRIER))
            if (barrier->GetTypeName() == kind)
                found.push_back(barrier);
        return found;
    }

    // A player's click at a world point: the cursor goes there, a step hovers what lies on
    // top, and the press clicks it.
    void ClickAt(const vec2& point)
    {
        const vec2 screen = level->WorldToScreen(point);
        Win32Test_SetCursorClientPos(static_cast<int>(std::lround(screen.x)),
                                     static_cast<int>(std::lround(768.0f - screen.y)));
        const vec2 cursor = level->GetCursorWorldPos();
        ASSERT_LT(std::fabs(cursor.x - point.x) + std::fabs(cursor.y - point.y), 2.0f);
        level->Step();
        if (cObject* hovered = level->GetHovered())
            level->OnObjectClicked(hovered);
    }

    bool StepsUntil(const std::function<bool()>& done, int steps)
    {
        for (int i = 0; i < steps && !done(); ++i)
            level->Step();
        return done();
    }
};

// The script of the forest-fire level lights its first tree; a click on it brings the
// firefighter, and the tree still stands once he is done.
TEST_F(FireLevelTest, AScriptLitTreeBringsTheFirefighterOutOfItsStation)
{
    BuildWall();
    level->SetCellKind(16, 12, -1);
    MakeBase({160, 400});
    MakeStation(OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, {400, 640});
    Make(OBJ_WORKER, "", {300, 300});
    for (int i = 0; i < 4; ++i)
        Make(OBJ_BARRIER, "tree00", {304.0f + 32.0f * static_cast<float>(i), 496.0f})->SetName(i == 1 ? "fire0" : "");
    // The goal's people wait cut off beyond the wall, far from the forest.
    for (int i = 0; i < 12; ++i)
        Make(OBJ_PERSON, "", {800.0f, 100.0f + 40.0f * static_cast<float>(i)});
    StoreAndPlay("020");
    SetStock(100, 100, 200);
    auto* firefighter = First<cServiceUnit>(OBJ_FIREFIGHTER);
    ASSERT_EQ(firefighter->GetState(), UNIT_IN_STATION);
    cBarrier* burning = nullptr;
    ASSERT_TRUE(StepsUntil(
        [&] {
            for (cBarrier* tree : Barriers("tree00"))
                if (tree->IsBurning() && tree->CheckOrder() == ORDER_ALLOWED)
                    burning = tree;
            return burning != nullptr;
        },
        kMinute));
    EXPECT_EQ(burning->GetName(), "fire0");
    const int32_t money = level->GetResource(RES_MONEY);
    level->OnObjectClicked(burning);
    level->Step();
    EXPECT_EQ(firefighter->GetTarget(), burning);
    EXPECT_EQ(firefighter->GetState(), UNIT_RUN);
    EXPECT_EQ(level->GetResource(RES_MONEY), money - JobPrice(JOB_PUT_OUT).amounts[RES_MONEY]);
    for (cWorker* worker : All<cWorker>(OBJ_WORKER))
        EXPECT_NE(worker->GetTarget(), burning);
    // Checked as he leaves it: the forest beside it may light it again later.
    ASSERT_TRUE(StepsUntil([&] { return firefighter->GetTarget() != burning; }, kMinute));
    EXPECT_FALSE(burning->IsBurning());
    EXPECT_EQ(burning->GetState(), -1) << "the tree still stands";
    EXPECT_TRUE(StepsUntilHome(firefighter));
}

// A second click on a fire while its firefighter works lands on the fire, which refuses it:
// the firefighter finishes, everybody comes free and the level goes on to its win. Its goals
// are seven people and six fires: one fire and one stone close the pens, four fires burn
// in the open.
TEST_F(FireLevelTest, ClickingAFireTwiceWhileItsFirefighterWorksLetsHimFinish)
{
    BuildPens();
    Make(OBJ_BARRIER, "fire", {528, 400});
    Make(OBJ_BARRIER, "stone00", {528, 208});
    for (int i = 0; i < 4; ++i)
        Make(OBJ_PERSON, "", {700.0f + 32.0f * static_cast<float>(i), 500.0f});
    for (int i = 0; i < 3; ++i)
        Make(OBJ_PERSON, "", {700.0f + 32.0f * static_cast<float>(i), 150.0f});
    for (int i = 0; i < 5; ++i)
        Make(OBJ_BARRIER, "fire", {112.0f + 64.0f * static_cast<float>(i), 720.0f});
    StoreAndPlay("027");
    SetStock(200, 100, 1000);
    // The stone in front of the villagers first, as the level wants it.
    const std::vector<cBarrier*> stones = Barriers("stone00");
    ASSERT_FALSE(stones.empty());
    ASSERT_TRUE(StepsUntil([&] { return stones.front()->CheckOrder() == ORDER_ALLOWED; }, kMinute));
    level->OnObjectClicked(stones.front());
    ASSERT_TRUE(StepsUntil([&] { return stones.front()->GetState() == 1; }, kMinute));
    ASSERT_TRUE(StepsUntil([&] { return Barriers("fire").front()->CheckOrder() == ORDER_ALLOWED; }, kMinute));

    cBarrier* fire = Barriers("fire").front();
    ClickAt(fire->GetPosition());
    cServiceUnit* firefighter = nullptr;
    ASSERT_TRUE(StepsUntil(
        [&] {
            for (cServiceUnit* unit : All<cServiceUnit>(OBJ_FIREFIGHTER))
                if (unit->GetTarget() == fire && unit->GetState() == UNIT_WORK)
                    firefighter = unit;
            return firefighter != nullptr;
        },
        kMinute));
    Steps(30);
    ClickAt(fire->GetPosition());
    ClickAt(firefighter->GetPosition());
    EXPECT_EQ(firefighter->GetState(), UNIT_WORK);

    ASSERT_TRUE(StepsUntil([&] { return fire->GetState() == 1; }, kMinute)) << "the fire goes out";
    ASSERT_TRUE(StepsUntilHome(firefighter));
    for (cWorker* worker : All<cWorker>(OBJ_WORKER))
        EXPECT_NE(worker->GetTarget(), firefighter);

    // The other fires as the money allows, until the level is won.
    const bool won = StepsUntil(
        [&] {
            for (cBarrier* other : Barriers("fire"))
                if (other->CheckOrder() == ORDER_ALLOWED)
                    level->OnObjectClicked(other);
            return level->HasLevelEnded();
        },
        10 * kMinute);
    ASSERT_TRUE(won);
    EXPECT_EQ(level->GetLoseText(), "");
}
}  // namespace
