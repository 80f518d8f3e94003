/*
 * Checks the economy buildings: their prices, levels, income, worker slots, fires, occupation,
 * orders, hints and overlay. A building starts broken at level -1 or at the level its tag gives,
 * and each finished job takes it one level up, to 2 at most. Expected values come largely from
 * kBuildingKinds and kBuildingLevels, so a change to those tables moves the expectations with it,
 * while step counts and some amounts are written out. Tests drive a building by messages, by
 * UpdateWork for a worker's time and by Steps for its own time. Fire and occupation take
 * precedence over repairs and upgrades, so their order matters in nearly every test.
 */
#include "WorldFixture.h"

#include "compat/win32/Win32.h"
#include "compat/win32/Win32Test.h"
#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/TargetJob.h"
#include "game/scene/WorldKinds.h"
#include "game/framework/ParticleEmitter.h"
#include "game/world/ResourceText.h"

namespace
{
class BuildTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Sprites are 32 units for each footprint cell, so a footprint 3 wide gives a sprite 96
        // wide. The sizes matter to the hit and popup tests.
        for (const cWorldKind& row : kBuildingKinds)
            if (row.type == OBJ_BUILD)
                AddBuildingSprites(row.sprite, 32.0f * row.footprintW, 32.0f * row.footprintH);
        // The three frames are the button's idle, hovered and pressed looks, in that order.
        AddSprite("smbtn_add", 24, 24, 3);
        AddSprite("icon_marauder", 16, 16);
        (*gLocaleTable)["Price"] = "Price";
    }

    // A finished repair or upgrade, as the worker's countdown ends it.
    static void FinishJob(cBuild* building) { building->OnMessage(OBJMSG_WORK_DONE, 0); }
    // Calls of UpdateWork at 1/30 s until the countdown ends, the starting call included.
    static int WorkCalls(cBuild* building)
    {
        int calls = 0;
        while (true)
        {
            ++calls;
            const int32_t result = building->UpdateWork(kFixedStep);
            // The cap ends a countdown that never finishes; the count returned is then far from
            // anything expected.
            if (result == 0 || calls > 10000)
                return calls;
        }
    }
    cMarauder* MakeMarauder() { return Create<cMarauder>(OBJ_MARAUDER, "invader", {100, 100}); }
    cPerson* MakePerson(const vec2& position = {100, 100})
    {
        return Create<cPerson>(OBJ_PERSON, "", position);
    }
};

// Every economy building charges and earns what its row of the kinds' table says, under its
// own name and the derrick's older one.
TEST_F(BuildTest, KindsHaveTheirPricesFootprintsAndFire)
{
    // Pairs the name a building is made under with the row it must match.
    std::vector<std::pair<std::string, const cWorldKind*>> kinds;
    for (const cWorldKind& row : kBuildingKinds)
        if (row.type == OBJ_BUILD)
            kinds.emplace_back(row.name, &row);
    // The older name has no row of its own, so it is checked against the derrick's. GetTypeName
    // must then give "derrick", not "gas".
    kinds.emplace_back("gas", FindWorldKind(OBJ_BUILD, "derrick"));
    for (const auto& [name, row] : kinds)
    {
        SCOPED_TRACE(name);
        const cEconomyRules& rules = row->economy;
        // A tag with a highest level and no present one gives a broken building at level -1.
        cBuild* building = MakeBuilding(name, "2");
        EXPECT_EQ(building->GetTypeName(), row->name);
        EXPECT_EQ(building->GetFootprintWidth(), row->footprintW);
        EXPECT_EQ(building->GetFootprintHeight(), row->footprintH);
        EXPECT_EQ(building->GetFireDuration(), rules.flammable ? rules.burnTime : 0.0f);
        EXPECT_EQ(building->GetLevel(), -1);
        EXPECT_EQ(building->GetAnimationName(), "0_br");
        // This level hides the fixture's member of the same name, which is why the orders below go
        // through this->level.
        for (int level = -1; level <= 2; ++level)
        {
            cResources wood(4);
            // The first price is the repair and the next two are the upgrades, so level -1 reads
            // prices[0] and level 1 reads prices[2]. At level 2 nothing is left to buy and the
            // price stays all zeros.
            if (level < 2)
                wood.amounts[RES_WOOD] = rules.prices[level + 1];
            EXPECT_EQ(building->GetPrice().amounts, wood.amounts) << "level " << level;
            if (level < 2)
            {
                // The order takes just the row's price, not one less.
                SetStock(wood, PURSE_SHORT);
                EXPECT_EQ(this->level->TestOrder(building, 1), ORDER_NEED_MORE) << "level " << level;
                SetStock(wood);
                EXPECT_EQ(this->level->TestOrder(building, 1), ORDER_ALLOWED) << "level " << level;
            }
            // A broken building has no row in the levels' table, so its income and slot reward are
            // not looked up.
            if (level >= 0)
            {
                cResources income(4);
                income.amounts[static_cast<size_t>(rules.resource)] = kBuildingLevels[level].income;
                EXPECT_EQ(building->GetIncome().amounts, income.amounts) << "level " << level;
                EXPECT_EQ(building->GetSlot(0).GetReward().amounts[static_cast<size_t>(rules.resource)], kSlotReward);
            }
            // Ends the job by message without taking the price, so each pass sets its own stock.
            if (level < 2)
                FinishJob(building);
        }
        EXPECT_EQ(building->GetLevel(), 2);
    }
    // Each building finished three jobs but counts once, so only the repair from level -1 adds to
    // the level's tally.
    EXPECT_EQ(level->repaired, static_cast<int>(kinds.size()));
}

// Each level takes its row of the levels' table: the job's time, the product and the slots.
TEST_F(BuildTest, LevelsSetWorkTimesProductsAndSlots)
{
    cBuild* house = MakeBuilding("house", "2");
    // Calls of the job from each level, the starting call included: 7 s (repair) or 6 s
    // (upgrade) of 1/30 s steps, as their single-precision sum ends.
    const int jobCalls[] = {212, 182, 182};
    for (int level = -1; level <= 2; ++level)
    {
        SCOPED_TRACE(level);
        ASSERT_EQ(house->GetLevel(), level);
        EXPECT_EQ(house->GetWorkTime(), level < 0 ? kRepairTime : kUpgradeTime);
        EXPECT_EQ(house->GetProductInterval(), level < 0 ? 0.0f : kBuildingLevels[level].productInterval);
        for (int i = 0; i < 2; ++i)
        {
            const cWorkerSlot& slot = house->GetSlot(i);
            // A work time of 0 in the table means the level does not offer that slot, and the slot
            // must then be off.
            const bool offered = level >= 0 && kBuildingLevels[level].work[i] > 0.0f;
            EXPECT_EQ(slot.GetState(), offered ? SLOT_FREE : SLOT_OFF) << "slot " << i;
            if (!offered)
                continue;
            EXPECT_EQ(slot.GetWorkTime(), kBuildingLevels[level].work[i]) << "slot " << i;
            EXPECT_EQ(slot.GetRestTime(), kBuildingLevels[level].rest[i]) << "slot " << i;
        }
        if (level < 2)
        {
            // Level -1 uses entry 0. This call also does the raising: the next pass asserts the
            // new level before it checks anything else.
            EXPECT_EQ(WorkCalls(house), jobCalls[level + 1]);
        }
    }
    EXPECT_EQ(house->GetAnimationName(), "2");
    // At the top only the slot buttons can be clicked.
    EXPECT_EQ(level->TestOrder(house, 1), ORDER_NOTHING_TO_DO);
    EXPECT_EQ(house->HitTest(house->GetPosition()), 0);
}

TEST_F(BuildTest, SlotButtonsSitSideBySideFromLevelOne)
{
    cBuild* house = MakeBuilding("house", "2;0", {300, 200});
    // With a single slot on offer its button sits centred under the building. From level 1 there
    // are two, each moved aside by 12, half of a button's width of 24.
    EXPECT_EQ(house->GetSlot(0).GetOffset().x, 0.0f);
    EXPECT_EQ(house->GetSlot(0).GetOffset().y, 30.0f);
    FinishJob(house);
    EXPECT_EQ(house->GetSlot(0).GetOffset().x, -12.0f);
    EXPECT_EQ(house->GetSlot(1).GetOffset().x, 12.0f);
    // HitTest answers with a part number: 1 for the body, 2 for the first slot's button and 3 for
    // the second's. The buttons lie at y 200 + 30.
    EXPECT_EQ(house->HitTest(vec2{300 - 12, 230}), 2);
    EXPECT_EQ(house->HitTest(vec2{300 + 12, 230}), 3);
    EXPECT_EQ(house->HitTest(vec2{300, 180}), 1);
}

// The "put a villager to work" popup opens beside its button, not at the building's corner,
// and popups keep the buttons and the marks above the roof in sight.
TEST_F(BuildTest, ASlotButtonsPopupOpensAtTheButtonAndPopupsLeaveTheButtonsInSight)
{
    AddSprite("icon_upgrade", 16, 16, 2);
    cBuild* house = MakeBuilding("house", "2;0", {300, 200});
    FinishJob(house);
    // Takes the same part numbers as HitTest.
    const rect body = house->GetHintRect(1);
    const rect button = house->GetHintRect(2);
    EXPECT_EQ(button.w, 24.0f);
    EXPECT_TRUE(button.Contains(vec2{300 - 12, 230}));
    EXPECT_TRUE(house->GetHintRect(3).Contains(vec2{300 + 12, 230}));
    EXPECT_EQ(body.w, 96.0f);
    // The cover must enclose the body and both buttons; the loop compares all four edges for each
    // of them.
    const rect cover = house->GetHintCover();
    for (const rect& shown : {body, button, house->GetHintRect(3)})
    {
        EXPECT_LE(cover.x, shown.x);
        EXPECT_LE(cover.y, shown.y);
        EXPECT_GE(cover.x + cover.w, shown.x + shown.w);
        EXPECT_GE(cover.y + cover.h, shown.y + shown.h);
    }
    house->ShowSlotButtons(false);
    EXPECT_EQ(house->GetHintRect(2).w, 96.0f) << "no button, the building's corner";
}

TEST_F(BuildTest, TagsOutsideTheLevelsAreClampedWithAWarning)
{
    // A tag reads as the highest level, then the present one after a semicolon; without the second
    // number the building is broken. Out-of-range values are pulled in: "7;5" becomes 2 and 2, and
    // "1;2" lowers the present level to the highest, 1.
    const struct
    {
        const char* tag;
        int max, level;
        bool warned;
    } cases[] = {
        {"", 0, -1, false},
        {"2;0", 2, 0, false},
        {"1;1", 1, 1, false},
        {"  2 ; 1", 2, 1, false},
        {"3", 2, -1, true},
        {"7;5", 2, 2, true},
        {"1;2", 1, 1, true},
        {"-1", 0, -1, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        // The log keeps the lines of earlier cases, so a warning shows as growth of the count and
        // not as a count above 0.
        const int before = CountLog("cBuild");
        cBuild* house = MakeBuilding("house", c.tag);
        EXPECT_EQ(house->GetMaxLevel(), c.max);
        EXPECT_EQ(house->GetLevel(), c.level);
        // The building keeps the tag as written, even where the levels taken from it were clamped.
        EXPECT_EQ(house->GetTag(), c.tag);
        EXPECT_EQ(CountLog("cBuild") > before, c.warned);
        // Whatever the tag asked, the building shows a sprite it has.
        EXPECT_NE(house->GetAnimation(), nullptr);
    }
}

TEST_F(BuildTest, IncomeIsPaidOnlyByAnIntactIdleBuilding)
{
    cBuild* burger = MakeBuilding("burger", "2;1");
    // The third amount is there to show that income touches only the building's own resource.
    SetStock(0, 0, 1000, 0);
    burger->OnMessage(OBJMSG_INCOME_TICK, 0);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{20, 0, 1000, 0}));

    // While an upgrade runs, while burning or occupied, and while broken: nothing.
    burger->UpdateWork(kFixedStep);
    burger->OnMessage(OBJMSG_INCOME_TICK, 0);
    // Runs the rest of the countdown, after which the building is at level 2 and earns more.
    while (burger->UpdateWork(kFixedStep) != 0)
        ;
    EXPECT_EQ(burger->GetLevel(), 2);
    burger->StartFire();
    burger->OnMessage(OBJMSG_INCOME_TICK, 0);
    FinishJob(burger);  // put out
    EXPECT_FALSE(burger->IsBurning());
    burger->SetOccupant(MakeMarauder());
    burger->OnMessage(OBJMSG_INCOME_TICK, 0);
    // The ticks during the upgrade, the fire and the occupation paid nothing, so the 20 from level
    // 1 is unchanged.
    EXPECT_EQ(Stock(), (std::vector<int32_t>{20, 0, 1000, 0}));
    FinishJob(burger);  // the cop drives the marauder out
    EXPECT_FALSE(burger->IsOccupied());
    burger->OnMessage(OBJMSG_INCOME_TICK, 0);
    // Freed and at level 2, it pays 30 on this tick: 20 + 30 = 50.
    EXPECT_EQ(Stock(), (std::vector<int32_t>{50, 0, 1000, 0}));
    // Breaks the building, so the last tick must pay nothing.
    burger->Collapse();
    burger->OnMessage(OBJMSG_INCOME_TICK, 0);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{50, 0, 1000, 0}));
}

TEST_F(BuildTest, ProductItemComesBackOneIntervalAfterEachPickup)
{
    const struct
    {
        const char* tag;
        // Steps from a pickup until the item shows again. At 30 steps a second the intervals are
        // 900, 750 and 450 steps; the first two take one step more, so these counts are exact and
        // not rounded up from the seconds.
        int steps;
    } cases[] = {{"2;0", 901}, {"2;1", 751}, {"2;2", 450}};  // 30 s, 25 s and 15 s
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        cBuild* house = MakeBuilding("house", c.tag);
        cItem* item = Create<cItem>(OBJ_ITEM, "money", {520, 380});
        house->SetItem(item);
        // Hiding the item stands for the player's pickup.
        item->SetVisible(false);
        // The timer starts at 0: the item is back on the first intact step.
        Steps(house, 1);
        EXPECT_TRUE(item->IsVisible());
        item->SetVisible(false);
        // One step short of the interval the item must still be hidden, and the next step must
        // bring it back.
        Steps(house, c.steps - 1);
        EXPECT_FALSE(item->IsVisible());
        Steps(house, 1);
        EXPECT_TRUE(item->IsVisible());
    }
}

TEST_F(BuildTest, UnattendedFireBreaksTheBuildingWhichKeepsBurning)
{
    cBuild* burger = MakeBuilding("burger", "2;1");
    const uint32_t seed = 12345;
    g_middle->SetSeed(seed);
    burger->StartFire();
    // The four flames each take one draw of the shared sequence.
    uint32_t expected = seed;
    // The shared generator's step, repeated once for each flame. Unsigned arithmetic wraps at 32
    // bits, as the sequence needs. An extra draw in StartFire would shift every random value drawn
    // after it.
    for (int i = 0; i < 4; ++i)
        expected = expected * 69069u + 1u;
    EXPECT_EQ(g_middle->GetSeed(), expected);
    EXPECT_EQ(burger->GetFireTimeLeft(), 100.0f);

    Steps(burger, 85);
    // The lowest brightness of a burning building, from which it climbs back once the fire is out.
    EXPECT_EQ(burger->GetBrightness(), 0.3f);
    // A firefighter at work holds the countdown.
    burger->UpdateWork(0.056666668f);
    const float left = burger->GetFireTimeLeft();
    Steps(burger, 10);
    EXPECT_EQ(burger->GetFireTimeLeft(), left);
    // Finishes the firefighter's job in a few oversized steps; ending it is what puts the fire
    // out.
    while (burger->GetWorkLeft() > 0.0f)
        burger->UpdateWork(100.0f);
    EXPECT_FALSE(burger->IsBurning());

    burger->StartFire();
    // Drops the messages posted so far, so that the recount below is the one caused by the
    // collapse.
    level->posted.clear();
    // 100 s are 3000 steps. The building still stands after them and breaks on the next one.
    Steps(burger, 3000);
    EXPECT_EQ(burger->GetLevel(), 1);
    Steps(burger, 1);
    EXPECT_EQ(burger->GetLevel(), -1);
    EXPECT_TRUE(burger->IsBurning());
    EXPECT_EQ(burger->GetAnimationName(), "0_br");
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_BUILD), 1);
    EXPECT_EQ(burger->GetSlot(0).GetState(), SLOT_OFF);
    // While the ruin burns its price is that of putting out the fire; the repair price comes back
    // only after that.
    EXPECT_EQ(burger->GetPrice().amounts, JobPrice(JOB_PUT_OUT).amounts);

    // Put out, it climbs back to full brightness in 21 steps and needs its repair.
    FinishJob(burger);
    EXPECT_FALSE(burger->IsBurning());
    // The climb from 0.3 to 1 in 21 steps fits a gain of 1/30 a step: after 20 steps it is about
    // 0.97, and the next reaches 1.
    Steps(burger, 20);
    EXPECT_LT(burger->GetBrightness(), 1.0f);
    Steps(burger, 1);
    EXPECT_EQ(burger->GetBrightness(), 1.0f);
    EXPECT_EQ(burger->GetPrice().amounts, (std::vector<int32_t>{0, 50, 0, 0}));
}

// How many of a building's four fire effects show flames.
int Flames(cBuild* building)
{
    // Each effect whose flames have bounds adds one. The box is needed for the call, but its
    // contents are not used.
    int burning = 0;
    rect box;
    for (int i = 0; i < 4; ++i)
        burning += building->GetFireEffect(i).GetFirstSystemBounds(box);
    return burning;
}

TEST_F(BuildTest, PutOutTheFlamesGoAtOnceAndLeaveTheBadgesClear)
{
    cBuild* burger = MakeBuilding("burger", "2;1");
    burger->StartFire();
    // Two seconds, so that the flames have particles to be cleared.
    Steps(burger, 60);
    ASSERT_GT(Flames(burger), 0) << "no flames while burning";
    FinishJob(burger);
    // A single step must be enough: flames left to fade on their own would still be counted here.
    Steps(burger, 1);
    EXPECT_EQ(Flames(burger), 0) << "flames outlive the fire over the slot and upgrade badges";
}

// Burnt down, it is a ruin that smokes: its flames go at once, its smoke rises on, and it is
// still a fire to put out.
TEST_F(BuildTest, BurntDownItSmokesWithoutFlames)
{
    cBuild* burger = MakeBuilding("burger", "2;1");
    // Shortens the burn to 1 s, or 30 steps. The first 20 steps leave the building on fire and the
    // next 20 take it past its collapse.
    burger->SetFireDuration(1.0f);
    burger->StartFire();
    Steps(burger, 20);
    ASSERT_GT(Flames(burger), 0) << "no flames while burning";
    Steps(burger, 20);
    ASSERT_EQ(burger->GetFireTimeLeft(), 0.0f);
    EXPECT_EQ(Flames(burger), 0) << "the ruin burns on as if only on fire";
    for (int i = 0; i < 4; ++i)
    {
        // An interval of 0 means that the emitter throws nothing more, while the second emitter
        // must still have one to go on smoking.
        EXPECT_EQ(burger->GetFireEffect(i).GetFirstEmitter()->interval, 0.0f) << "fire " << i << " still throws flames";
        EXPECT_GT(burger->GetFireEffect(i).GetSecondEmitter()->interval, 0.0f) << "fire " << i << " gives no smoke";
    }
    EXPECT_TRUE(burger->IsBurning());
    EXPECT_EQ(burger->GetJob(), JOB_PUT_OUT);
}

TEST_F(BuildTest, TheJobFollowsThePresentCondition)
{
    cBuild* house = MakeBuilding("house", "1;0");
    // The job is worked out from the present condition and not stored. An occupant comes before a
    // fire, and a fire before the repair or upgrade; the burger below goes through them in that
    // order.
    EXPECT_EQ(house->GetJob(), JOB_WORK);
    FinishJob(house);
    EXPECT_EQ(house->GetJob(), JOB_NONE);  // at the top
    cBuild* burger = MakeBuilding("burger", "1");
    EXPECT_EQ(burger->GetJob(), JOB_WORK);  // broken: a repair
    burger->StartFire();
    EXPECT_EQ(burger->GetJob(), JOB_PUT_OUT);
    burger->SetOccupant(MakeMarauder());
    EXPECT_EQ(burger->GetJob(), JOB_DRIVE_OUT);
    EXPECT_EQ(level->occupations, -1);
}

TEST_F(BuildTest, HintsFollowTheCondition)
{
    // Each key is its own translation, so the expected hints can be written as keys.
    for (const char* key : {"house", "house_up", "free_build", "fire", "AddWorker"})
        (*gLocaleTable)[key] = key;
    SetStock(0, 100, 100, 0);
    // Each hint names the price of the house's next step in its row.
    const cEconomyRules& rules = FindWorldKind(OBJ_BUILD, "house")->economy;
    // The next step's price is at the present level plus one: prices[1] for the house at level 0,
    // prices[0] for the ruin at -1. The text also depends on the stock, so the expectation uses
    // the same stock as the hint.
    auto wood = [&](const cBuild* building) {
        return ResourcesToCostText(Amounts(0, rules.prices[building->GetLevel() + 1], 0, 0), level->GetStock());
    };
    cBuild* house = MakeBuilding("house", "1;0");
    EXPECT_EQ(house->GetHintText(), "house_up\nPrice: " + wood(house));
    // Part 2 is the first slot's button, which has a hint of its own in place of the building's.
    level->SetHoveredPart(2);
    EXPECT_EQ(house->GetHintText(), "AddWorker");
    level->SetHoveredPart(1);
    house->UpdateWork(kFixedStep);
    EXPECT_EQ(house->GetHintText(), "");  // being worked
    // 10 s in one call outlast the 6 s upgrade, which takes the house to its highest level, 1.
    house->UpdateWork(10.0f);
    EXPECT_EQ(house->GetHintText(), "");  // at the top

    cBuild* ruin = MakeBuilding("house", "1");
    const std::string putOut = ResourcesToCostText(JobPrice(JOB_PUT_OUT), level->GetStock());
    const std::string driveOut = ResourcesToCostText(JobPrice(JOB_DRIVE_OUT), level->GetStock());
    EXPECT_EQ(ruin->GetHintText(), "house\nPrice: " + wood(ruin));
    // The fire's hint replaces the repair's, and the occupant below replaces the fire's in turn.
    ruin->StartFire();
    EXPECT_EQ(ruin->GetHintText(), "fire\nPrice: " + putOut);
    ruin->SetOccupant(MakeMarauder());
    EXPECT_EQ(ruin->GetHintText(), "free_build\nPrice: " + driveOut);
}

TEST_F(BuildTest, EarningsRiseAsFloatingTexts)
{
    cBuild* house = MakeBuilding("house", "2;1", {400, 300});
    house->OnMessage(OBJMSG_INCOME_TICK, 0);
    ASSERT_EQ(level->FloatingTexts().size(), 1u);
    EXPECT_EQ(level->FloatingTexts().back().text, std::string("+20") + ResourceGlyphs[RES_MONEY]);
    // The building's income appears 48 away from its centre, while the worker's reward below
    // appears at the centre's height.
    EXPECT_EQ(level->FloatingTexts().back().position.y, 300.0f + 48.0f);
    // Putting a person into the second slot pays the slot's reward at once.
    ASSERT_TRUE(house->AddWorker(MakePerson(), 1));
    EXPECT_EQ(level->FloatingTexts().back().text, std::string("+20") + ResourceGlyphs[RES_MONEY]);
    EXPECT_EQ(level->FloatingTexts().back().position.y, 300.0f);
}

TEST_F(BuildTest, SlotButtonShowsHoverAndPress)
{
    cBuild* house = MakeBuilding("house", "2;0", {300, 200});
    const cSpriteAnim& button = house->GetSlot(0).GetAddButton();
    // HitTest also sets the button's frame: 1 under the pointer, 2 with the mouse button down and
    // 0 once the pointer is elsewhere. The frames checked here change only through these calls.
    EXPECT_EQ(house->HitTest(vec2{300, 230}), 2);
    EXPECT_EQ(button.counter.frame, 1);
    Win32Test_SetKeyDown(VK_LBUTTON, true);
    EXPECT_EQ(house->HitTest(vec2{300, 230}), 2);
    EXPECT_EQ(button.counter.frame, 2);
    EXPECT_EQ(house->HitTest(vec2{300, 100}), 0);
    EXPECT_EQ(button.counter.frame, 0);
    // The key state is shared by the whole process, so a button left down would carry over into
    // later tests.
    Win32Test_Reset();
    // Without the buttons only the body answers.
    house->ShowSlotButtons(false);
    EXPECT_EQ(house->HitTest(vec2{300, 230}), 1);
}

TEST_F(BuildTest, OrderChecksFollowTheBuildingsCondition)
{
    enum Condition { PLAIN, OCCUPIED, BURNING };
    enum Station { NONE, BROKEN, REPAIRING, NO_UNIT_YET, READY };
    // Each occupied or burning row spoils at most one thing, so its answer names that check. The
    // plain rows have an empty purse throughout, which shows that a blocked path and an order
    // already under way are both reported before the price. A missing police station gets the same
    // answer as a broken one, while a missing fire station has an answer of its own.
    const struct
    {
        const char* name;
        Condition condition;
        bool reachable;
        Station station;  // the police station when occupied, the fire station when burning
        int marks;
        Purse purse;  // of the call's price
        int expected;
    } cases[] = {
        {"occupied, cut off", OCCUPIED, false, READY, 0, PURSE_ENOUGH, ORDER_PATH_BLOCKED},
        {"occupied, no police", OCCUPIED, true, NONE, 0, PURSE_ENOUGH, ORDER_POLICE_BROKEN},
        {"occupied, police broken", OCCUPIED, true, BROKEN, 0, PURSE_ENOUGH, ORDER_POLICE_BROKEN},
        {"occupied, police repairing", OCCUPIED, true, REPAIRING, 0, PURSE_ENOUGH, ORDER_POLICE_BROKEN},
        {"occupied, no cop yet", OCCUPIED, true, NO_UNIT_YET, 0, PURSE_ENOUGH, ORDER_NO_FREE_COP},
        {"occupied, cop on the way", OCCUPIED, true, READY, 1, PURSE_ENOUGH, ORDER_BUSY},
        {"occupied, poor", OCCUPIED, true, READY, 0, PURSE_SHORT, ORDER_NEED_MORE},
        {"occupied", OCCUPIED, true, READY, 0, PURSE_ENOUGH, ORDER_ALLOWED},
        {"burning, cut off", BURNING, false, READY, 0, PURSE_ENOUGH, ORDER_PATH_BLOCKED},
        {"burning, no fire station", BURNING, true, NONE, 0, PURSE_ENOUGH, ORDER_NO_FIRE_STATION},
        {"burning, station broken", BURNING, true, BROKEN, 0, PURSE_ENOUGH, ORDER_FIRE_STATION_BROKEN},
        {"burning, station repairing", BURNING, true, REPAIRING, 0, PURSE_ENOUGH, ORDER_FIRE_STATION_BROKEN},
        {"burning, no firefighter yet", BURNING, true, NO_UNIT_YET, 0, PURSE_ENOUGH, ORDER_NO_FREE_FIREFIGHTER},
        {"burning, firefighter on the way", BURNING, true, READY, 1, PURSE_ENOUGH, ORDER_BUSY},
        {"burning, poor", BURNING, true, READY, 0, PURSE_SHORT, ORDER_NEED_MORE},
        {"burning", BURNING, true, READY, 0, PURSE_ENOUGH, ORDER_ALLOWED},
        {"plain, cut off", PLAIN, false, NONE, 0, PURSE_EMPTY, ORDER_PATH_BLOCKED},
        {"plain, upgrade on the way", PLAIN, true, NONE, 1, PURSE_EMPTY, ORDER_BUSY},
        {"plain, poor", PLAIN, true, NONE, 0, PURSE_EMPTY, ORDER_NEED_MORE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cBuild* building = MakeBuilding("burger", "2;0");
        building->SetActive(c.reachable);
        for (int i = 0; i < c.marks; ++i)
            building->AddTargetMark();
        // Owned by this pass of the loop; the level is given a bare pointer to it.
        std::unique_ptr<cStation> station;
        if (c.station != NONE)
        {
            if (c.condition == OCCUPIED)
                station = std::make_unique<cPoliceStation>(level);
            else
                station = std::make_unique<cFireStation>(level);
            // "0" leaves the station broken and "0;0" makes it intact.
            station->SetTag(c.station == BROKEN || c.station == REPAIRING ? "0" : "0;0");
            station->Init(c.condition == OCCUPIED ? "police" : "firestation");
            // A single call starts the repair without ending it, and a station under repair must
            // still count as broken.
            if (c.station == REPAIRING)
                station->UpdateWork(kFixedStep);
            if (c.station != NO_UNIT_YET)
                station->SetUnitFlag();
        }
        // Just the station that the condition calls for is handed over. With NONE the pointer is
        // null, which is how the level sees that there is no such station.
        level->police = c.condition == OCCUPIED ? station.get() : nullptr;
        level->fire = c.condition == BURNING ? station.get() : nullptr;
        if (c.condition == OCCUPIED)
            building->SetOccupant(MakeMarauder());
        else if (c.condition == BURNING)
            building->StartFire();
        // The price follows the job, so the occupant or the fire must already be in place when the
        // stock is set.
        SetStock(JobPrice(building->GetJob()), c.purse);
        EXPECT_EQ(level->TestOrder(building, 1), c.expected);
        // The station is destroyed at the end of this pass, so the level must let go of it first.
        level->police = level->fire = nullptr;
    }
}
}  // namespace

namespace
{
TEST_F(BuildTest, OverlayDrawsWhatTheConditionShows)
{
    AddSprite("icon_star", 12, 12);
    AddSprite("icon_upgrade", 16, 16, 2);
    AddSprite("smbtn_back", 24, 24);
    AddSprite("smbtn_green", 24, 24);
    AddSprite("smbtn_man", 12, 12);
    cBatch* batch = level->GetBatch();
    ASSERT_NE(batch, nullptr);
    // Adds up the vertices of the batch's runs for one overlay. Clearing first keeps earlier
    // drawing out of the count.
    const auto verticesOf = [&](cBuild* building) {
        batch->Clear();
        building->RenderOverlay();
        int32_t count = 0;
        for (int32_t i = 0; i < batch->GetRunCount(); ++i)
            count += batch->GetRun(i).count;
        return count;
    };
    SetStock(0, 1000, 0, 0);
    cBuild* house = MakeBuilding("house", "2;1");
    // One star, the upgrade icon and two free buttons.
    EXPECT_EQ(verticesOf(house), 4 * 6);
    ASSERT_TRUE(house->AddWorker(MakePerson(), 0));
    // A second of work, so that the slot's pie has progress to show.
    Steps(house, 30);
    // The star, the icon, the working slot's disc, pie of 16 segments and man, the free button.
    EXPECT_EQ(verticesOf(house), 6 + 6 + 6 + 16 * 3 + 6 + 6);
    // The occupant's icon replaces the star, the upgrade icon and the slots, even with a worker
    // still in one of them.
    house->SetOccupant(MakeMarauder());
    EXPECT_EQ(verticesOf(house), 6);  // the marauder icon only
}
}  // namespace
