// What the player may click: an object that takes an order and that a press on its spot would
// land on, on the real played level with a real panel of the GUI in front of part of it.

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "game/rules/tests/RulesFixture.h"
#include "game/world/Build.h"
#include "game/world/Item.h"
#include "game/world/Marauder.h"
#include "tools/player/PlanRunner.h"

#include <deque>
#include <functional>

namespace
{
class PlanRunnerSight : public RulesTest
{
};

TEST_F(PlanRunnerSight, OnlyAnOrderableObjectInSightTakesAClick)
{
    AddSprite("money", 32, 32);
    MakeBase({160, 100});
    const vec2 spots[] = {{900, 600}, {400, 400}, {300, 300}, {300, 300}, {200, 200}};
    for (const vec2& spot : spots)
        Make(OBJ_ITEM, "money", spot);
    StoreAndPlay("001");
    vgk::cWindow* panel = game->GetGUI()->CreateWnd("panel", nullptr);
    (new vgk::cFrameCtrl(panel, "frame"))->SetRect(800, 500, 200, 200, 0);
    game->GetGUI()->ShowWnd("panel");

    std::vector<cItem*> items = All<cItem>(OBJ_ITEM);
    ASSERT_EQ(items.size(), 5u);
    items[1]->SetVisible(false);
    const struct
    {
        const char* what;
        bool clickable;
    } cases[] = {
        {"behind the panel", false},
        {"taken, no longer drawn", false},
        {"under the item drawn after it", false},
        {"the item drawn on top", true},
        {"in the open", true},
    };
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_TRUE(TakesOrder(*level, items[i])) << cases[i].what;
        EXPECT_EQ(TakesClick(*level, items[i]), cases[i].clickable) << cases[i].what;
    }
    EXPECT_EQ(FindPlanObject(*level, "money", true), items[3]);
    game->GetGUI()->HideWnd("panel");
    EXPECT_TRUE(TakesClick(*level, items[0])) << "the panel is gone";
}

// Something drawn over the object's own spot (another's flames, a unit passing) leaves the rest
// of it in view: a person clicks that part, and so does the player.
TEST_F(PlanRunnerSight, APartlyCoveredObjectIsClickedWhereItShows)
{
    AddSprite("money", 32, 32);
    MakeBase({160, 100});
    Make(OBJ_ITEM, "money", {500, 500});
    Make(OBJ_ITEM, "money", {512, 500});
    StoreAndPlay("001");
    std::vector<cItem*> items = All<cItem>(OBJ_ITEM);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_NE(items[1]->HitTest(items[0]->GetPosition()), 0) << "the later item covers the first one's spot";
    EXPECT_TRUE(TakesClick(*level, items[0]));
    const vec2 spot = ClickSpot(*level, items[0]);
    EXPECT_NE(items[0]->HitTest(spot), 0);
    EXPECT_EQ(items[1]->HitTest(spot), 0) << "pressed where nothing is drawn over it";
}
}  // namespace

namespace
{
class PlanRunnerClick : public RulesTest
{
};

// A click step is done by a click that lands on its object; one that lands elsewhere (the
// target moved off the spot, something came over it) is made again.
TEST_F(PlanRunnerClick, AClickBesideTheObjectIsMadeAgain)
{
    AddSprite("money", 32, 32);
    MakeBase({160, 100});
    Make(OBJ_ITEM, "money", {400, 400});
    Make(OBJ_ITEM, "money", {600, 400});
    StoreAndPlay("001");
    cLevelPlan plan;
    std::string error;
    ASSERT_TRUE(plan.Parse("click money within 30\n", error)) << error;
    cPlanRunner runner(plan, false);
    const std::vector<cItem*> items = All<cItem>(OBJ_ITEM);
    std::deque<cPlayerInput> input;
    // The release over hovered, which the game answers with an order when ordered is set.
    const auto clickOn = [&](cObject* hovered, bool ordered) {
        runner.OnFrame(*level, input);
        ASSERT_FALSE(input.empty());
        input.clear();
        runner.OnRelease(hovered);
        if (ordered)
            level->OnObjectClicked(hovered);
        for (int frame = 0; frame < 4; ++frame)
            runner.OnFrame(*level, input);
        input.clear();
    };
    clickOn(items[1], false);
    EXPECT_FALSE(runner.IsDone()) << "released over the other item";
    clickOn(nullptr, false);
    EXPECT_FALSE(runner.IsDone()) << "released over nothing";
    clickOn(items[0], false);
    EXPECT_FALSE(runner.IsDone()) << "released over the item, but the game gave no order";
    clickOn(items[0], true);
    EXPECT_TRUE(runner.IsDone());
    EXPECT_FALSE(runner.HasStalled());
}
}  // namespace

namespace
{
class PlanRunnerStock : public RulesTest
{
};

// An order waiting for a free worker has not been paid yet, but its price is spoken for.
TEST_F(PlanRunnerStock, AClickWaitsForTheStockLeftByTheQueuedOrders)
{
    AddSprite("bar_tree00", 32, 32);
    MakeBase({160, 100});
    Make(OBJ_BARRIER, "tree00", {400, 400});
    Make(OBJ_BARRIER, "tree00", {600, 400});
    StoreAndPlay("004");
    SetStock(30);
    const std::vector<cGameObject*> trees = All<cGameObject>(OBJ_BARRIER);
    ASSERT_TRUE(TakesClick(*level, trees[1]));
    ASSERT_TRUE(level->QueueOrder(trees[0], 1));
    EXPECT_TRUE(TakesOrder(*level, trees[1])) << "the stock itself still covers it";
    EXPECT_FALSE(TakesClick(*level, trees[1]));
    SetStock(40);
    EXPECT_TRUE(TakesClick(*level, trees[1]));
    SetStock(10);
    EXPECT_FALSE(TakesOrder(*level, trees[1])) << "the stock alone is short: the order's test says so";
}
}  // namespace

namespace
{
class PlanRunnerSlots : public RulesTest
{
};

// The game says which slot button a press would send a person to; a burning or raided
// building shows none, and a press there lands on its body: the player reports it and the
// idle tally does not take it for an order.
TEST_F(PlanRunnerSlots, OnlyALiveSlotButtonIsPressedAndAPressOnTheBodyIsAFault)
{
    AddSprite("smbtn_add", 24, 24, 3);
    MakeBase({160, 100});
    MakeBurger("1;1", {500, 400});
    Make(OBJ_PERSON, "", {160, 100});
    Make(OBJ_MARAUDER, "", {500, 300});
    Make(OBJ_BARRIER, "tree00", {800, 600});
    Make(OBJ_BARRIER, "tree00", {900, 600});
    StoreAndPlay("004");
    auto* building = static_cast<cBuild*>(level->FindObjectByName("burger0", -1));
    ASSERT_NE(level->FindPersonForSlot(), nullptr) << "a person waits in the base";
    vec2 button;
    int32_t part = 0;
    ASSERT_TRUE(FindFreeSlotOf(*level, building, button, part));
    EXPECT_EQ(building->HitTest(button), part);

    const struct
    {
        const char* what;
        std::function<void()> make;
    } hidden[] = {
        {"burning", [&] { building->StartFire(); }},
        {"raided", [&] { building->SetOccupant(All<cMarauder>(OBJ_MARAUDER).front()); }},
    };
    for (const auto& c : hidden)
    {
        c.make();
        vec2 unused;
        EXPECT_FALSE(FindFreeSlotOf(*level, building, unused, part)) << c.what;
        EXPECT_NE(building->HitTest(button), part) << c.what << ": the button takes no press";
        SetStock(0);
        const int given = level->GetOrdersGiven();
        level->OnObjectClicked(building);
        EXPECT_EQ(level->GetOrdersGiven(), given) << c.what << ": refused for want of money, no order";
        building->OnMessage(OBJMSG_WORK_DONE, 0);  // put out, or the raider driven off
        ASSERT_TRUE(FindFreeSlotOf(*level, building, unused, part)) << c.what;
    }

    const cPlayerInput meantSlot{0, 0, 0, 0, building, 2, "burger0"};
    EXPECT_EQ(PressFault(meantSlot, building, 2), "");
    EXPECT_EQ(PressFault(meantSlot, nullptr, 0), "") << "a miss on nothing is no fault";
    EXPECT_EQ(PressFault(meantSlot, building, 1), "a press meant for slot button 1 of burger0 landed on burger0");
    building->StartFire();
    EXPECT_EQ(PressFault(meantSlot, building, 1), "") << "the fire broke out under the press";
    EXPECT_EQ(PressFault(meantSlot, building, 1, true),
              "a press meant for slot button 1 of burger0 would answer the threat at burger0")
        << "one who leaves the threats alone calls no firefighter by a slot's press";
    building->OnMessage(OBJMSG_WORK_DONE, 0);
    const cPlayerInput meantBody{0, 0, 0, 0, building, 1, "burger0"};
    EXPECT_NE(PressFault(meantBody, building, 2), "") << "a press meant for the body sent a person";
    EXPECT_NE(PressFault(meantBody, level->FindPersonForSlot(), 1), "") << "landed on another object";
    // Two trees take the same order: a press meant for one that lands on the other gave the
    // order it meant; on a tree that burns it gave another.
    const std::vector<cBarrier*> trees = All<cBarrier>(OBJ_BARRIER);
    ASSERT_GE(trees.size(), 2u);
    const cPlayerInput meantTree{0, 0, 0, 0, trees[0], 1, "tree00"};
    EXPECT_EQ(PressFault(meantTree, trees[1], 1), "");
    EXPECT_NE(PressFault(meantTree, building, 1), "") << "landed on a building";
    trees[1]->StartFire();
    EXPECT_NE(PressFault(meantTree, trees[1], 1), "") << "landed on a fire";
    trees[0]->StartFire();
    EXPECT_EQ(PressFault(meantTree, trees[0], 1), "") << "the tree it meant caught fire: the press puts it out";
    EXPECT_NE(PressFault(meantTree, trees[0], 1, true), "") << "unless the player leaves the fires alone";
    building->SetOccupant(All<cMarauder>(OBJ_MARAUDER).front());
    EXPECT_EQ(PressFault(meantSlot, building, 1), "") << "raided under the press";
    EXPECT_NE(PressFault(meantSlot, building, 1, true), "") << "nor calls a cop";
}
}  // namespace
