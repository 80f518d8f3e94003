/*
 * Checks what workers get from pickups, dynamite and taps. Items are made by kind, UpdateWork
 * plays the worker one fixed step at a time, and a return of 0 means the work is over. The results
 * are read where they land: on the item, in the level's bonus list and dynamite flag, in the
 * building linked to the item, or on the barriers that share a tap's name.
 */
#include "WorldFixture.h"
#include "engine/base/FixedStep.h"

#include <cmath>

namespace
{

// A house that notes the messages it gets.
class cProbeHouse : public cBuild
{
public:
    using cBuild::cBuild;
    int32_t OnMessage(int32_t message, intptr_t data) override
    {
        if (message == OBJMSG_ITEM_TAKEN)
            taken.push_back(reinterpret_cast<cItem*>(data));
        // The message still goes on to cBuild, because the linked item's test needs the house's
        // ordinary reaction as well as the note of who was taken.
        return cBuild::OnMessage(message, data);
    }
    std::vector<cItem*> taken;
};

class ItemTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        for (const char* name : {"food", "wood", "money", "gas", "dynamite", "bonus_fast_people",
                                 "bonus_fast_food", "bonus_fast_wood", "bonus_fast_money",
                                 "bonus_fast_helicopter", "bonus_fast_boat"})
            AddSprite(name, 24, 24);
        AddSprite("bonus", 32, 32, 4);
        AddSprite("tap", 32, 32, 8);
        AddSprite("stone_dynamite", 32, 32, 8);
        AddSprite("worker_gather0", 16, 24, 4);
    }
    cItem* MakeItem(const std::string& kind, const vec2& position = {200, 200})
    {
        return Create<cItem>(OBJ_ITEM, kind, position);
    }
    // The name is what a tap looks its barriers up by. MarkCells blocks the cells under the
    // barrier, so that a test can see them open again.
    cBarrier* MakeBarrier(const std::string& kind, const std::string& name, const vec2& position)
    {
        cObject* object = level->CreateObject(OBJ_BARRIER, 0);
        object->SetName(name);
        object->SetPosition(position);
        object->Init(kind);
        auto* barrier = static_cast<cBarrier*>(object);
        barrier->MarkCells(true);
        return barrier;
    }
};

TEST_F(ItemTest, KindsGiveTheirProfitOrBonus)
{
    // Profit amounts run food, wood, money, gas. A bonus is the index handed to the level when it
    // starts, with -1 for none. The made-up kind "pebble" shows that an unknown kind yields
    // nothing instead of failing.
    const struct
    {
        const char* kind;
        std::vector<int32_t> profit;
        int32_t bonus;
        bool dynamite;
    } cases[] = {
        {"food", {20, 0, 0, 0}, -1, false},
        {"wood", {0, 20, 0, 0}, -1, false},
        {"money", {0, 0, 20, 0}, -1, false},
        {"gas", {0, 0, 0, 20}, -1, false},
        {"dynamite", {0, 0, 0, 0}, -1, true},
        {"bonus_fast_people", {0, 0, 0, 0}, 0, false},
        {"bonus_fast_food", {0, 0, 0, 0}, 1, false},
        {"bonus_fast_wood", {0, 0, 0, 0}, 2, false},
        {"bonus_fast_money", {0, 0, 0, 0}, 3, false},
        {"bonus_fast_helicopter", {0, 0, 0, 0}, 4, false},
        {"bonus_fast_boat", {0, 0, 0, 0}, 5, false},
        {"pebble", {0, 0, 0, 0}, -1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        cItem* item = MakeItem(c.kind);
        EXPECT_EQ(item->GetProfit().amounts, c.profit);
        EXPECT_EQ(item->GetBonus(), c.bonus);
        EXPECT_EQ(item->IsDynamite(), c.dynamite);
        EXPECT_TRUE(item->GetPrice().IsEmpty());
        // The phase is an angle within one turn, 0 up to 2 pi. Its start isn't fixed, so only the
        // range can be tested.
        EXPECT_GE(item->GetBobPhase(), 0.0f);
        EXPECT_LT(item->GetBobPhase(), 6.2831855f);
    }
}

TEST_F(ItemTest, TakingABonusStartsItAtOnceAndOnlyOnce)
{
    cItem* item = MakeItem("bonus_fast_boat");
    EXPECT_EQ(item->HitTest({200, 200}), 1);
    // Returning 0 on the first step means the taking needs no working time.
    EXPECT_EQ(item->UpdateWork(kFixedStep), 0);
    EXPECT_FALSE(item->IsVisible());
    EXPECT_EQ(item->HitTest({200, 200}), 0);
    EXPECT_EQ(item->GetHintRect(0).w, 0.0f);
    ASSERT_EQ(level->bonuses.size(), 1u);
    EXPECT_EQ(level->bonuses[0].first, 5);
    EXPECT_EQ(level->bonuses[0].second, item);

    // A second worker at the hidden item finds nothing.
    EXPECT_EQ(item->UpdateWork(kFixedStep), 0);
    EXPECT_EQ(level->bonuses.size(), 1u);
}

TEST_F(ItemTest, ALinkedItemTellsItsBuildingWhenTaken)
{
    AddBuildingSprites("house", 96, 96);
    auto* house = new cProbeHouse(level);
    level->AddObject(house, 0);
    house->SetTag("2;2");
    house->SetPosition({512, 384});
    house->Init("house");
    cItem* linked = MakeItem("money", {520, 380});
    // The link is set from both sides: the item needs the house to report to, and the house needs
    // the item to bring back.
    linked->SetBuilding(house);
    house->SetItem(linked);
    cItem* loose = MakeItem("money", {100, 100});

    linked->UpdateWork(kFixedStep);
    loose->UpdateWork(kFixedStep);
    EXPECT_FALSE(linked->IsVisible());
    EXPECT_EQ(house->taken, std::vector<cItem*>{linked});
    // The house brings its item back after its production interval; the loose one stays gone.
    for (int i = 0; i < 2000 && !linked->IsVisible(); ++i)
        house->Update();
    EXPECT_TRUE(linked->IsVisible());
    EXPECT_FALSE(loose->IsVisible());
}

TEST_F(ItemTest, BonusItemsBobResourceItemsStayStill)
{
    cItem* bonus = MakeItem("bonus_fast_people");
    cItem* food = MakeItem("food", {300, 300});
    float low = 1e9f;
    float high = -1e9f;
    int turns = 0;
    float previous = bonus->GetBobPhase();
    // At 94.25 steps a turn, 95 steps cover the whole swing, so low and high reach both of its
    // ends. A turn is counted when the phase drops, as it wraps back to the start.
    for (int i = 0; i < 95; ++i)
    {
        bonus->Update();
        food->Update();
        vec2 quad[4];
        bonus->GetQuad(quad, -1);
        low = std::min(low, quad[0].y);
        high = std::max(high, quad[0].y);
        if (bonus->GetBobPhase() < previous)
            ++turns;
        previous = bonus->GetBobPhase();
        food->GetQuad(quad, -1);
        // The resource's first corner stays half its 24-high sprite under its position: 300 - 12 =
        // 288.
        EXPECT_EQ(quad[0].y, 288.0f);
    }
    EXPECT_EQ(turns, 1);  // 94.25 steps a turn
    EXPECT_NEAR(high - low, 10.0f, 0.1f);
}

TEST_F(ItemTest, DynamiteIsOrderedOnlyForAReachableStandingRock)
{
    cItem* dynamite = MakeItem("dynamite");
    EXPECT_EQ(level->TestOrder(dynamite, 1), ORDER_NOTHING_TO_DO);
    cBarrier* rock = MakeBarrier("stone_dynamite", "", {336, 336});
    EXPECT_EQ(level->TestOrder(dynamite, 1), ORDER_ALLOWED);
    // An inactive rock still stands but can't be reached, so the refusal differs from the one for
    // no rock at all. State 1 below is a rock already gone, which counts as none.
    rock->SetActive(false);
    EXPECT_EQ(level->TestOrder(dynamite, 1), ORDER_DYNAMITE_BLOCKED);
    rock->SetActive(true);
    rock->SetState(1);
    EXPECT_EQ(level->TestOrder(dynamite, 1), ORDER_NOTHING_TO_DO);

    dynamite->UpdateWork(kFixedStep);
    // Dynamite sets a flag of its own on the level and doesn't pass through the bonus list.
    EXPECT_TRUE(level->dynamiteTaken);
    EXPECT_TRUE(level->bonuses.empty());
}

TEST_F(ItemTest, ATapOpensTheBarriersOfItsName)
{
    cTap* tap = Create<cTap>(OBJ_TAP, "tap", {100, 100});
    tap->SetName("tap1");
    cBarrier* fog1 = MakeBarrier("green_fog", "tap1", {320, 320});
    cBarrier* fog2 = MakeBarrier("green_fog", "tap1", {448, 320});
    cBarrier* other = MakeBarrier("green_fog", "tap2", {576, 320});
    EXPECT_EQ(tap->GetLayer(), 6);
    EXPECT_EQ(tap->GetPrice().amounts, (std::vector<int32_t>{50, 0, 0, 0}));
    EXPECT_EQ(level->TestOrder(tap, 1), ORDER_NEED_MORE);
    SetStock(50, 0, 0, 0);
    EXPECT_EQ(level->TestOrder(tap, 1), ORDER_ALLOWED);

    // State 0 puts the tap under work; the UpdateWork calls then carry it to state 1, which is
    // open.
    tap->SetState(0);
    int steps = 1;
    EXPECT_EQ(tap->UpdateWork(kFixedStep), 2);
    const int frameBefore = tap->GetFrame();
    while (tap->UpdateWork(kFixedStep) != 0 && steps < 1000)
        ++steps;
    // Five seconds at 30 steps a second are 150 steps, and the one over leaves room for rounding
    // in the summed time.
    EXPECT_NEAR(steps, 151, 1);
    EXPECT_NE(tap->GetFrame(), frameBefore);  // the wheel turned
    EXPECT_EQ(tap->GetState(), 1);
    EXPECT_EQ(fog1->GetState(), 1);
    EXPECT_EQ(fog2->GetState(), 1);
    EXPECT_EQ(other->GetState(), -1);
    // Cells are 32 units wide, so a fog at 320 sits on the seam of cells 9 and 10 (320 / 32 = 10).
    // The one at 576 sits between 17 and 18, and its cells must stay blocked because its name is
    // tap2.
    EXPECT_FALSE(level->IsCellBlocked(9, 9) || level->IsCellBlocked(10, 10));
    EXPECT_TRUE(level->IsCellBlocked(17, 9));
    EXPECT_EQ(CountPosted(WEVT_PATHS_CHANGED, reinterpret_cast<intptr_t>(fog1)), 1);
    EXPECT_EQ(level->TestOrder(tap, 1), ORDER_NOTHING_TO_DO);
    EXPECT_EQ(tap->GetHintText(), "");
}

TEST_F(ItemTest, AnUnnamedTapOpensNothing)
{
    cTap* tap = Create<cTap>(OBJ_TAP, "tap", {100, 100});
    // Both names are empty and would compare equal, so a plain match by name would open this fog.
    cBarrier* fog = MakeBarrier("green_fog", "", {320, 320});
    tap->SetState(0);
    while (tap->UpdateWork(kFixedStep) != 0)
    {
    }
    EXPECT_EQ(tap->GetState(), 1);
    EXPECT_EQ(fog->GetState(), -1);
    // The work takes many steps, yet the complaint is logged once.
    EXPECT_EQ(CountLog("Tap without a name"), 1);
}
}  // namespace
