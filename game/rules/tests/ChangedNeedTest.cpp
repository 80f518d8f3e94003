// Units whose target comes to need another job while they walk or work, through the real
// dispatcher: nobody does another unit's job, and an order given up is paid back.

#include "UnitsFixture.h"

#include "game/world/Barrier.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/TargetJob.h"
#include "game/world/Person.h"

#include <cmath>
#include <functional>

namespace
{
class ChangedNeedTest : public UnitsTest
{
protected:
    void SetUp() override
    {
        UnitsTest::SetUp();
        for (const char* name : {"walk", "run", "idle", "stop"})
            for (int i = 0; i < 8; ++i)
                AddSprite(std::string("maroder_") + name + std::to_string(i), 40, 56, 4);
        AddSprite("maroder_shadow", 40, 16);
        AddSprite("icon_marauder", 32, 16);
    }

    // A burger bar at level 1 with its door below it, a raider walking to it from above.
    cBuild* MakeRaidedBurger(const vec2& position)
    {
        cBuild* burger = MakeBurger("1;2", position);
        Make<cObject>(OBJ_NODE, "", {position.x, position.y - 80.0f})->SetData(burger->GetId());
        Make(OBJ_MARAUDER, "", {position.x + 200.0f, position.y - 80.0f});
        return burger;
    }
    cBuild* Burger() { return static_cast<cBuild*>(level->FindObjectByName("burger0", -1)); }
    // The level with the police and the burger bar, played until the raider walked into it.
    void PlayRaidedBurger()
    {
        MakeBase({160, 400});
        MakeStation(OBJ_POLICE_STATION, "police", OBJ_COP, {160, 700});
        MakeRaidedBurger({800, 400});
        StoreAndPlay("004");
        auto* marauder = First<cMarauder>(OBJ_MARAUDER);
        ASSERT_TRUE(level->FindPathToObject(marauder, Burger(), 0));
        ASSERT_TRUE(StepsUntil([&] { return Burger()->IsOccupied(); }, kMinute));
    }

    bool StepsUntil(const std::function<bool()>& done, int steps)
    {
        for (int i = 0; i < steps && !done(); ++i)
            level->Step();
        return done();
    }
    int Money() { return level->GetResource(RES_MONEY); }
};

// The tree catches fire on the worker's way or under his axe: he leaves it burning to the
// firefighter, carries nothing home, and the tree still stands to be cut later.
TEST_F(ChangedNeedTest, AWorkerLeavesATreeThatCatchesFireToTheFirefighter)
{
    const struct
    {
        const char* name;
        bool cutting;
        int food;  // the tree's price comes back only while his work has not begun
    } cases[] = {{"lit while he walks", false, 100}, {"lit while he cuts", true, 80}};
    for (const auto& c : cases)
    {
        level->ClearLevel();
        OpenGrid();
        MakeBase({160, 400});
        MakeStation(OBJ_FIRE_STATION, "firestation", OBJ_FIREFIGHTER, {800, 600});
        Make(OBJ_WORKER, "", {300, 400});
        Make<cBarrier>(OBJ_BARRIER, "tree00", {528, 400});
        StoreAndPlay("004");
        auto* tree = First<cBarrier>(OBJ_BARRIER);
        cWorker* worker = First<cWorker>(OBJ_WORKER);
        const int32_t putOut = JobPrice(JOB_PUT_OUT).amounts[RES_MONEY];
        SetStock(100, 0, putOut);
        level->OnObjectClicked(tree);
        level->Step();
        ASSERT_EQ(worker->GetTarget(), tree) << c.name;
        if (c.cutting)
        {
            ASSERT_TRUE(StepsUntil([&] { return tree->GetWorkLeft() > 0.0f && tree->GetWorkLeft() < 4.0f; }, kMinute))
                << c.name;
        }
        tree->StartFire();

        ASSERT_TRUE(StepsUntil([&] { return worker->GetTarget() != tree; }, kMinute)) << c.name;
        Steps(30 * 10);
        EXPECT_TRUE(tree->IsBurning()) << c.name << ": the worker put nothing out";
        EXPECT_EQ(tree->GetState(), -1) << c.name << ": the tree stands as it stood";
        EXPECT_EQ(tree->GetWorkLeft(), 0.0f) << c.name;
        EXPECT_TRUE(worker->GetCargo().IsEmpty()) << c.name;
        EXPECT_EQ(level->GetStock().amounts, Amounts(c.food, 0, putOut, 0).amounts) << c.name << ": no wood";

        ASSERT_EQ(tree->CheckOrder(), ORDER_ALLOWED) << c.name << ": the fire takes the firefighter's order";
        level->OnObjectClicked(tree);
        auto* firefighter = First<cServiceUnit>(OBJ_FIREFIGHTER);
        level->Step();
        ASSERT_EQ(firefighter->GetTarget(), tree) << c.name;
        ASSERT_TRUE(StepsUntilHome(firefighter)) << c.name;
        EXPECT_FALSE(tree->IsBurning()) << c.name;
        EXPECT_EQ(tree->GetState(), -1) << c.name;
        EXPECT_EQ(tree->CheckOrder(), ORDER_ALLOWED) << c.name << ": the tree can still be cut";
        EXPECT_EQ(level->GetStock().amounts, Amounts(c.food, 0, 0, 0).amounts) << c.name;
    }
}

// The raider went into the burger bar just before the cop, who stands in the raider's cell
// when he looks for him again: he steps to him and drives him out, and does not run his
// last leg over and over.
TEST_F(ChangedNeedTest, ACopWhoseRaiderHidesInABuildingInHisOwnCellDrivesHimOutAndComesHome)
{
    PlayRaidedBurger();
    auto* marauder = First<cMarauder>(OBJ_MARAUDER);
    auto* cop = First<cServiceUnit>(OBJ_COP);
    GridCell cell;
    level->WorldToCell(cell, marauder->GetPosition());
    vec2 inCell;
    level->GetCellCenter(inCell, cell);
    inCell = {inCell.x + 6.0f, inCell.y + 6.0f};
    // His last leg ends there, from far away.
    cop->FollowPath({{inCell.x - 300.0f, inCell.y}, inCell}, nullptr, 0);
    ASSERT_TRUE(StepsUntil([&] { return cop->GetState() != UNIT_RUN; }, kMinute));

    ASSERT_TRUE(level->FindPathToObject(cop, marauder, 0));
    float farthest = 0.0f;
    const bool freed = StepsUntil(
        [&] {
            const vec2 at = cop->GetPosition();
            farthest = std::max(farthest, std::hypot(at.x - inCell.x, at.y - inCell.y));
            return !Burger()->IsOccupied();
        },
        kMinute);
    EXPECT_LT(farthest, 64.0f) << "he stays by the burger bar";
    EXPECT_TRUE(freed);
    EXPECT_TRUE(StepsUntilHome(cop));
}

// A cop called off on his way by the right button, or sent to a building that nobody
// occupies any more when he comes: either way he goes home and the price comes back, and
// the building takes a new order.
TEST_F(ChangedNeedTest, ACopWhoseOrderIsCalledOffGoesHomeAndIsPaidBack)
{
    const struct
    {
        const char* name;
        bool rightClick;
    } cases[] = {{"right button", true}, {"the raider left", false}};
    for (const auto& c : cases)
    {
        level->ClearLevel();
        OpenGrid();
        PlayRaidedBurger();
        auto* cop = First<cServiceUnit>(OBJ_COP);
        const int32_t call = JobPrice(JOB_DRIVE_OUT).amounts[RES_MONEY];
        SetStock(0, 0, call + 50);
        level->OnObjectClicked(Burger());
        Steps(30);
        ASSERT_EQ(cop->GetTarget(), Burger()) << c.name;
        ASSERT_EQ(Money(), 50) << c.name;
        if (c.rightClick)
            level->OnGameEvent(WEVT_MOUSEDOWN, 2);
        else
            Burger()->SetOccupant(nullptr);

        EXPECT_TRUE(StepsUntilHome(cop)) << c.name;
        EXPECT_EQ(Money(), call + 50) << c.name;
        EXPECT_EQ(Burger()->IsOccupied(), c.rightClick) << c.name << ": he did not free it";
        EXPECT_TRUE(level->GetOrders().empty()) << c.name;
        EXPECT_EQ(Burger()->GetTargetMarks(), 0) << c.name;
    }
}
}  // namespace
