/*
 * Steps a boat by hand through its trips and checks the states, travel times, sounds, stock and
 * drawing they give. A trip starts from BOAT_MOORED: an order is tested, paid and set as the
 * boat's target, and repeated Update calls then carry it through BOAT_SAILING to BOAT_LOADING.
 * When loading ends the boat posts WEVT_BOAT_HOME, and the test answers in the level's place with
 * the cargo and the seaport as the new target. Further updates sail it home, where mooring pays
 * the profit or lands the person.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/framework/Player.h"
#include "game/scene/Node.h"
#include "game/scene/TargetJob.h"

#include <cmath>

namespace
{
class BoatTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AddSprite("boat", 48, 24, 8);
        AddSprite("boat_wood", 32, 16, 4);
        AddSprite("seaport", 96, 96);
        AddSprite("seaport_br", 96, 96);
        AddSprite("base0", 160, 96);
        AddWalkerSprites();
        // Where a fetched person is expected to run after landing.
        base = Create<cBase>(OBJ_BASE, "base", {100, 600});
        seaport = Create<cSeaport>(OBJ_SEAPORT, "seaport", {200, 200}, "0;0");
        AddNode(seaport, {260, 150});
        boat = Create<cBoat>(OBJ_BOAT, "boat", {0, 0});
        // The route's nodes. The boat is created at (0, 0), and mooring moves it to the first
        // node, (200, 300), which is the position the tests expect in harbour.
        for (const vec2& point : {vec2{200, 300}, vec2{400, 420}, vec2{600, 400}})
            AddNode(boat, point);
    }
    // The level's click: paid, the target's state 0, the boat given it.
    void Order(cGameObject* target)
    {
        // A failed ASSERT leaves just this helper, not the test that called it. The calling test
        // then goes on with a boat that has no target, and its own step checks fail next.
        ASSERT_EQ(level->TestOrder(target, 1), ORDER_ALLOWED);
        ASSERT_TRUE(level->PayResources(target->GetPrice()));
        target->SetState(0);
        boat->SetTarget(target);
    }
    // Steps until the trip state is reached; the steps taken, or -1.
    int StepUntil(int state, int limit = 2000)
    {
        // Counting starts at 1, so a change made by the very next Update returns 1. The limit
        // keeps a boat that never gets there from hanging the test.
        for (int i = 1; i <= limit; ++i)
        {
            boat->Update();
            if (boat->GetTripState() == state)
                return i;
        }
        return -1;
    }
    // Steps while loading until the boat asks to go home, then the level's answer.
    int LoadAndSendHome(cObject* cargo)
    {
        // Requests left from an earlier trip would otherwise end the wait on its first step.
        level->posted.clear();
        for (int i = 1; i <= 1000; ++i)
        {
            boat->Update();
            // The message carries the boat's own pointer, so another boat's request is not counted
            // here.
            if (CountPosted(WEVT_BOAT_HOME, reinterpret_cast<intptr_t>(boat)) > 0)
            {
                boat->SetCargo(cargo);
                boat->SetTarget(seaport);
                return i;
            }
        }
        return -1;
    }
    // Travel times are predicted from this straight line, not from the length of the route through
    // the nodes.
    static float Distance(const vec2& a, const vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    cBase* base = nullptr;
    cSeaport* seaport = nullptr;
    cBoat* boat = nullptr;
};

TEST_F(BoatTest, FetchesARaftAndPaysItsProfitOnMooring)
{
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    cBoatItem* other = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 600});
    // The boat is the vehicle for this job even before it is in service; being off shows up only
    // in the order's answer.
    EXPECT_EQ(level->GetVehicle(JOB_BOAT_TRIP), boat);
    EXPECT_EQ(raft->GetPrice().amounts, JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM).amounts);
    EXPECT_EQ(raft->GetProfit().amounts, (std::vector<int32_t>{0, 80, 0, 0}));
    EXPECT_EQ(level->TestOrder(raft, 1), ORDER_VEHICLE_BUSY);  // not in service

    // Empties the recorded sounds, so that the next check sees just those made by mooring.
    TakeSounds();
    boat->SetTripState(BOAT_MOORED);
    EXPECT_EQ(boat->GetPosition().x, 200.0f);
    EXPECT_EQ(boat->GetPosition().y, 300.0f);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"boat_stop"});
    // The stock has not changed since the refusal above, so the boat's availability is tested
    // before the price.
    EXPECT_EQ(level->TestOrder(raft, 1), ORDER_NEED_MORE);
    // Enough for two trips: the second is refused for the busy boat, not the stock.
    const int32_t fare = JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM).amounts[RES_GAS];
    SetStock(0, 0, 0, 2 * fare);
    Order(raft);

    // A second click before the boat casts off is refused: the first is paid already.
    EXPECT_EQ(level->TestOrder(other, 1), ORDER_VEHICLE_BUSY);
    EXPECT_EQ(level->TestOrder(raft, 1), ORDER_NOTHING_TO_DO);

    // Out at 90 units a second of straight distance, whatever the bends.
    const float outward = Distance(raft->GetPosition(), boat->GetPosition());
    EXPECT_EQ(StepUntil(BOAT_SAILING), 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"boat_start"});
    const int out = StepUntil(BOAT_LOADING);
    EXPECT_NEAR(out, outward / 90.0f * 30.0f, 1.5f);
    EXPECT_EQ(boat->GetPosition().x, 800.0f);

    // Loading takes 2 s; then the level sends it home with its cargo.
    EXPECT_NEAR(LoadAndSendHome(raft), 61, 1);
    EXPECT_FALSE(raft->IsVisible());
    // The way home is timed to the seaport's own position, although the boat ends at its mooring
    // node. From (800, 420) to (200, 200) is about 639.1 units, so about 213 steps.
    const float homeward = Distance(seaport->GetPosition(), boat->GetPosition());
    EXPECT_EQ(StepUntil(BOAT_SAILING), 1);
    const int back = StepUntil(BOAT_MOORED);
    EXPECT_NEAR(back, homeward / 90.0f * 30.0f, 1.5f);
    EXPECT_EQ(boat->GetPosition().x, 200.0f);
    EXPECT_EQ(boat->GetPosition().y, 300.0f);
    // The raft's 80 is added on mooring, and the unspent second fare is still there to pay for the
    // order tested below.
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 80, 0, fare}));
    EXPECT_EQ(boat->GetTarget(), nullptr);
    EXPECT_EQ(boat->GetCargo(), nullptr);
    EXPECT_EQ(level->TestOrder(other, 1), ORDER_ALLOWED);
}

TEST_F(BoatTest, MooringWithNoRaftLeftCompletesTheBoatAchievementOn006)
{
    app->Init();
    level->UseLevelName("006");
    const unsigned achievement = app->FindAchievement("achieve_boat");
    // The index must lie below the count before it is used to read the player's progress array.
    ASSERT_LT(achievement, app->GetAchievementCount());
    cBoatItem* first = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    cBoatItem* last = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {700, 500});
    boat->SetTripState(BOAT_MOORED);
    for (cBoatItem* raft : {first, last})
    {
        // Checked before each trip, so on the second pass it proves that mooring with one raft
        // still waiting did not complete the achievement.
        EXPECT_LT(app->GetPlayer()->achievementProgress[achievement], 1.0f);
        // Each trip gets exactly one fare, as the one before has spent its own.
        SetStock(JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM));
        Order(raft);
        ASSERT_GT(StepUntil(BOAT_LOADING), 0);
        ASSERT_GT(LoadAndSendHome(raft), 0);
        ASSERT_GT(StepUntil(BOAT_MOORED), 0);
    }
    EXPECT_EQ(app->GetPlayer()->achievementProgress[achievement], 1.0f);
}

TEST_F(BoatTest, DrawsOnlyInServiceAndShowsTheLoading)
{
    // The level takes its progress bar when it is named.
    AddSprite("progress", 40, 8, 2);
    level->SetLevelName("001");
    cBatch* batch = level->GetBatch();
    ASSERT_NE(batch, nullptr);
    // A boat out of service draws nothing in play, but the editor still has to show it.
    EXPECT_EQ(VerticesOf(batch, [&] { boat->Render(); }), 0);
    EXPECT_GT(VerticesOf(batch, [&] { boat->RenderEditorInfo(); }), 0);
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    boat->SetTripState(BOAT_MOORED);
    // Six vertices are one sprite: two triangles.
    EXPECT_EQ(VerticesOf(batch, [&] { boat->Render(); }), 6);
    EXPECT_EQ(VerticesOf(batch, [&] { boat->RenderOverlay(); }), 0);
    SetStock(JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM));
    Order(raft);
    ASSERT_GT(StepUntil(BOAT_LOADING), 0);
    // One step into loading, so that the progress bar has begun.
    boat->Update();
    EXPECT_GT(VerticesOf(batch, [&] { boat->RenderOverlay(); }), 0);
    // The raft draws itself while it is being loaded; it is hidden only once it is cargo.
    EXPECT_EQ(VerticesOf(batch, [&] { raft->Render(); }), 6);
    // The loading's bar stands clear of the boat and its cargo: over the boat it hid it.
    const rect bar = ExtentOf(batch, [&] { boat->RenderOverlay(); });
    EXPECT_FALSE(Overlap(bar, ExtentOf(batch, [&] { boat->Render(); })));
    EXPECT_FALSE(Overlap(bar, ExtentOf(batch, [&] { raft->Render(); })));
}

TEST_F(BoatTest, FetchesAPersonWhoWalksHomeFromTheLandingNode)
{
    cPerson* person = Create<cPerson>(OBJ_PERSON, "boat", {700, 500});
    ASSERT_EQ(person->GetState(), PERSON_WAIT_BOAT);
    boat->SetTripState(BOAT_MOORED);
    SetStock(JobPrice(JOB_BOAT_TRIP));
    Order(person);
    cPerson* second = Create<cPerson>(OBJ_PERSON, "boat", {700, 300});
    // Refills the fare just paid, so the refusal can only be for the busy boat.
    SetStock(JobPrice(JOB_BOAT_TRIP));
    EXPECT_EQ(level->TestOrder(second, 1), ORDER_VEHICLE_BUSY);

    ASSERT_GT(StepUntil(BOAT_LOADING), 0);
    // The person's 4 s of boarding.
    EXPECT_NEAR(LoadAndSendHome(person), 121, 1);
    TakeSounds();
    ASSERT_GT(StepUntil(BOAT_MOORED), 0);
    const std::vector<std::string> sounds = TakeSounds();
    // Fatal, because the entries are read by index below.
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], "boat_start");
    // A search with rfind from position 0 can match only at the start, so this tests the prefix
    // and accepts whatever ending the chosen voice has.
    EXPECT_EQ(sounds[1].rfind(person->IsMan() ? "people_joy_man" : "people_joy_woman", 0), 0u);
    EXPECT_EQ(sounds[2], "boat_stop");
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(person->GetTarget(), base);
    // LoadAndSendHome cleared the posted messages when boarding began, so this counts from there
    // to the landing.
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_PERSON), 1);
}

TEST_F(BoatTest, AnOffBoatGivenATargetOnlyComesIntoService)
{
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    // Bypasses the order test, which would refuse a boat that is off. The first Update moors the
    // boat and drops the target instead of sailing.
    boat->SetTarget(raft);
    TakeSounds();
    boat->Update();
    EXPECT_EQ(boat->GetTripState(), BOAT_MOORED);
    EXPECT_EQ(boat->GetPosition().x, 200.0f);
    EXPECT_EQ(boat->GetTarget(), nullptr);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"boat_stop"});
}

TEST_F(BoatTest, ARouteWithoutLengthEndsAtOnce)
{
    // This boat gets no nodes and stands exactly where its raft does, so the trip's distance is 0.
    // One update casts off and the next must already arrive.
    cBoat* lone = new cBoat(level);
    level->AddObject(lone, 0);
    lone->SetPosition({500, 500});
    lone->Init("boat");
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {500, 500});
    lone->SetTripState(BOAT_MOORED);
    lone->SetTarget(raft);
    lone->Update();
    ASSERT_EQ(lone->GetTripState(), BOAT_SAILING);
    lone->Update();
    EXPECT_EQ(lone->GetTripState(), BOAT_LOADING);
    EXPECT_EQ(lone->GetPosition().x, 500.0f);
}

TEST_F(BoatTest, FastBoatSailsAndLoadsFasterButBobsTheSame)
{
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    boat->SetTripState(BOAT_MOORED);
    level->runningBonuses[5] = true;
    SetStock(JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM));
    Order(raft);
    const float outward = Distance(raft->GetPosition(), boat->GetPosition());
    StepUntil(BOAT_SAILING);
    // With this bonus each step counts as 0.0533 s instead of 1/30 s, 1.6 times as much. The 6.8 s
    // outward trip takes about 127.5 steps instead of 204.
    EXPECT_NEAR(StepUntil(BOAT_LOADING), outward / 90.0f / 0.05333334f, 1.5f);
    // 2 s / 0.0533 s is 37.5, so 38 steps and one for the request.
    EXPECT_NEAR(LoadAndSendHome(raft), 39, 1);  // 1.25 s
}

TEST_F(BoatTest, ASeaportMoorsTheBoatOnlyWhenItsRepairEnds)
{
    // The tag "0" makes a seaport that needs its repair; the fixture's "0;0" makes an intact one.
    cSeaport* broken = Create<cSeaport>(OBJ_SEAPORT, "seaport", {400, 200}, "0");
    const cFacilityRules& repair = WorldKindOfType(OBJ_SEAPORT)->facility;
    ASSERT_FALSE(broken->IsIntact());
    EXPECT_EQ(broken->GetPrice().amounts, (std::vector<int32_t>{0, repair.prices[0], 0, 0}));
    EXPECT_EQ(broken->GetWorkTime(), repair.workTimes[0]);
    // An idle seaport's 0 leaves the boat alone.
    EXPECT_EQ(seaport->UpdateWork(kFixedStep), 0);
    EXPECT_EQ(boat->GetTripState(), BOAT_OFF);

    broken->SetState(0);
    // Counts the starting call, which answers 2. The loop adds one for each further call that is
    // not yet 0, and the bound stops a repair that never ends.
    int steps = 1;
    ASSERT_EQ(broken->UpdateWork(kFixedStep), 2);
    while (broken->UpdateWork(kFixedStep) != 0 && steps < 1000)
        ++steps;
    EXPECT_NEAR(steps, repair.workTimes[0] * kStepsPerSecond + 1.0f, 1.0f);
    EXPECT_TRUE(broken->IsIntact());
    EXPECT_EQ(broken->GetWorkTime(), 0.0f);
    EXPECT_EQ(boat->GetTripState(), BOAT_MOORED);

    // A boat on a trip keeps its paid cargo when a seaport's work ends.
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    SetStock(JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM));
    Order(raft);
    ASSERT_GT(StepUntil(BOAT_LOADING), 0);
    // An intact seaport answers 0 just as a finished repair does, so that answer alone must not
    // moor a boat already on a trip.
    EXPECT_EQ(broken->UpdateWork(kFixedStep), 0);
    EXPECT_EQ(boat->GetTripState(), BOAT_LOADING);
    EXPECT_EQ(boat->GetTarget(), raft);
}

TEST_F(BoatTest, ARaftSwaysAFishSchoolDoesNot)
{
    AddSprite("boat_fish_idle", 32, 16, 4);
    AddSprite("boat_fish_action0", 32, 16, 4);
    AddSprite("boat_fish_action1", 32, 16, 4);
    cBoatItem* raft = Create<cBoatItem>(OBJ_BOAT_ITEM, "wood", {800, 420});
    cBoatItem* fish = Create<cBoatItem>(OBJ_BOAT_ITEM, "fish", {600, 600});
    EXPECT_EQ(fish->GetProfit().amounts, (std::vector<int32_t>{80, 0, 0, 0}));
    float widest = 0.0f;
    // 200 steps are about 6.7 s, long enough for the sway to reach its full width, which is
    // checked after the loop.
    for (int i = 0; i < 200; ++i)
    {
        raft->Update();
        fish->Update();
        widest = std::max(widest, std::fabs(raft->GetAngle()));
        EXPECT_EQ(fish->GetAngle(), 0.0f);
    }
    EXPECT_NEAR(widest, 0.15707964f, 0.002f);  // 9 degrees
    EXPECT_EQ(fish->HitTest(fish->GetPosition()), 1);
}
}  // namespace
