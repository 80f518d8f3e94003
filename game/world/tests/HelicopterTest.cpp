#include "WorldFixture.h"
#include "engine/base/FixedStep.h"

#include <cmath>

namespace
{
class HelicopterTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AddSprite("helicopter_base", 64, 32, 8);
        for (const char* name : {"helicopter_screw0", "helicopter_screw1", "helicopter_shadow"})
            AddSprite(name, 64, 16, 4);
        AddSprite("helicopter_ladder", 20, 8);
        AddSprite("heliport", 96, 96);
        AddSprite("heliport_br", 96, 96);
        AddSprite("base0", 160, 96);
        AddWalkerSprites();
        base = Create<cBase>(OBJ_BASE, "base", {100, 600});
        heliport = Create<cHeliport>(OBJ_HELIPORT, "heliport", {200, 200}, "0;0");
        AddNode(heliport, {260, 150});
        helicopter = Create<cHelicopter>(OBJ_HELICOPTER, "helicopter", {0, 0});
    }
    int StepUntil(int state, int limit = 3000)
    {
        for (int i = 1; i <= limit; ++i)
        {
            helicopter->Update();
            if (helicopter->GetTripState() == state)
                return i;
        }
        return -1;
    }
    // Parked on the pad, as after the level start's flight in.
    void Park()
    {
        helicopter->SetTarget(heliport);
        ASSERT_GT(StepUntil(HELI_PARKED), 0);
    }

    cBase* base = nullptr;
    cHeliport* heliport = nullptr;
    cHelicopter* helicopter = nullptr;
};

TEST_F(HelicopterTest, EntersFromOutsideTheMapAndParks)
{
    EXPECT_EQ(level->GetVehicle(JOB_HELICOPTER_TRIP), helicopter);
    EXPECT_EQ(helicopter->GetLayer(), 8);
    TakeSounds();
    helicopter->SetTarget(heliport);
    helicopter->Update();
    ASSERT_EQ(helicopter->GetTripState(), HELI_FLY);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"heli_start"});
    const vec2 entry = helicopter->GetGroundPosition();
    // Radius 640 for the 1024 x 768 world, plus half the diagonal of 64 x 32.
    EXPECT_NEAR(std::hypot(entry.x - 512.0f, entry.y - 384.0f), 640.0f + std::hypot(64.0f, 32.0f) / 2.0f, 1.0f);

    ASSERT_GT(StepUntil(HELI_LAND), 0);
    EXPECT_EQ(helicopter->GetGroundPosition().x, 200.0f);
    EXPECT_GE(helicopter->GetAltitude(), 40.0f);
    ASSERT_GT(StepUntil(HELI_SPIN_DOWN), 0);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"heli_stop"});
    EXPECT_EQ(StepUntil(HELI_PARKED), 18);
    EXPECT_EQ(helicopter->GetAltitude(), 0.0f);
    EXPECT_EQ(helicopter->GetTarget(), nullptr);
}

TEST_F(HelicopterTest, RescuesAPersonEndToEnd)
{
    Park();
    cPerson* person = Create<cPerson>(OBJ_PERSON, "helicopter", {800, 200});
    cPerson* second = Create<cPerson>(OBJ_PERSON, "helicopter", {800, 500});
    // Enough for two trips: the second is refused for the busy helicopter, not the stock.
    SetStock(0, 0, 0, 2 * JobPrice(JOB_HELICOPTER_TRIP).amounts[RES_GAS]);
    ASSERT_EQ(person->CheckOrder(), ORDER_ALLOWED);
    ASSERT_TRUE(level->PayResources(person->GetPrice()));
    person->SetState(0);
    helicopter->SetTarget(person);
    // The second order between updates is refused.
    EXPECT_EQ(second->CheckOrder(), ORDER_VEHICLE_BUSY);

    TakeSounds();
    EXPECT_EQ(StepUntil(HELI_SPIN_UP), 1);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"heli_start"});
    EXPECT_EQ(StepUntil(HELI_CLIMB), 18);  // 0.6 s
    EXPECT_EQ(StepUntil(HELI_FLY), 18);    // 40 units at 70
    EXPECT_EQ(helicopter->GetAltitude(), 50.0f);

    // 600 units: up to 190, cruise, braking inside 78.4, never below 19.
    float top = 0.0f;
    bool cruised = false;
    float lowest = 1000.0f;
    bool braked = false;
    int steps = 0;
    while (helicopter->GetTripState() == HELI_FLY && steps < 1000)
    {
        helicopter->Update();
        ++steps;
        top = std::max(top, helicopter->GetFlightSpeed());
        cruised = cruised || (helicopter->GetAcceleration() == 0.0f && helicopter->GetFlightSpeed() == 190.0f);
        if (helicopter->GetAcceleration() < 0.0f)
        {
            braked = true;
            lowest = std::min(lowest, helicopter->GetFlightSpeed());
        }
    }
    ASSERT_EQ(helicopter->GetTripState(), HELI_HOVER);
    // The last step of speeding up may pass 190 before the speed is held there.
    EXPECT_LE(top, 190.0f + 230.0f / 30.0f);
    EXPECT_TRUE(cruised);
    EXPECT_TRUE(braked);
    EXPECT_GE(lowest, 19.0f - 230.0f / 30.0f);
    EXPECT_GE(helicopter->GetAltitude(), 40.0f);
    EXPECT_LT(helicopter->GetAltitude(), 100.0f);
    EXPECT_EQ(helicopter->GetGroundPosition().x, 800.0f);
    EXPECT_GT(steps, 600.0f / 190.0f * 30.0f);

    // Sinks while the person climbs aboard for 4 s, rises back to 40, then asks to go home.
    level->posted.clear();
    steps = 0;
    float low = 40.0f;
    while (CountPosted(WEVT_HELICOPTER_HOME, reinterpret_cast<intptr_t>(helicopter)) == 0 && steps < 1000)
    {
        helicopter->Update();
        ++steps;
        low = std::min(low, helicopter->GetAltitude());
    }
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(person->GetState(), PERSON_PICKED_UP);
    EXPECT_NEAR(steps, 121 + 40, 2);
    helicopter->SetCargo(person);
    helicopter->SetTarget(heliport);

    EXPECT_EQ(StepUntil(HELI_FLY), 1);
    ASSERT_GT(StepUntil(HELI_PARKED), 0);
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(person->GetTarget(), base);
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_PERSON), 1);
    EXPECT_EQ(helicopter->GetCargo(), nullptr);
    EXPECT_EQ(second->CheckOrder(), ORDER_ALLOWED);
}

TEST_F(HelicopterTest, DrawsShadowBodyAndRotorAndTheBoarding)
{
    // The level takes its progress bar when it is named.
    AddSprite("progress", 40, 8, 2);
    level->SetLevelName("001");
    cBatch* batch = level->GetBatch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(VerticesOf(batch, [&] { helicopter->Render(); }), 0);
    Park();
    EXPECT_EQ(VerticesOf(batch, [&] { helicopter->Render(); }), 18);
    cPerson* person = Create<cPerson>(OBJ_PERSON, "helicopter", {300, 300});
    helicopter->SetTarget(person);
    ASSERT_GT(StepUntil(HELI_HOVER), 0);
    helicopter->Update();
    helicopter->Update();
    EXPECT_GT(VerticesOf(batch, [&] { helicopter->RenderOverlay(); }), 0);
    // The boarding's bar stands clear of the helicopter and the person: over the body it hid
    // the helicopter, leaving its rotor alone to be seen.
    for (int i = 0; i < 60 && helicopter->GetAltitude() > 0.0f; ++i)
        helicopter->Update();
    const rect bar = ExtentOf(batch, [&] { helicopter->RenderOverlay(); });
    ASSERT_GT(bar.w, 0.0f);
    EXPECT_FALSE(Overlap(bar, ExtentOf(batch, [&] { helicopter->Render(); })));
    EXPECT_FALSE(Overlap(bar, ExtentOf(batch, [&] { person->Render(); })));
}

// Taking a person aboard, it climbs clear of them on the screen and lets its rope ladder down
// to their hands, rung under rung; with the person aboard the ladder is in.
TEST_F(HelicopterTest, OverAPersonItHangsItsLadderDownToThem)
{
    cBatch* batch = level->GetBatch();
    Park();
    cPerson* person = Create<cPerson>(OBJ_PERSON, "helicopter", {300, 300});
    helicopter->SetTarget(person);
    ASSERT_GT(StepUntil(HELI_HOVER), 0);
    const int flying = VerticesOf(batch, [&] { helicopter->Render(); });
    for (int i = 0; i < 60 && helicopter->GetAltitude() > 0.0f; ++i)
        helicopter->Update();
    ASSERT_EQ(helicopter->GetAltitude(), 0.0f);
    // The person's picture reaches 50 over their feet.
    EXPECT_GT(helicopter->GetPosition().y - person->GetPosition().y, 50.0f + 32.0f) << "the body stands over the person";
    const int rungs = (VerticesOf(batch, [&] { helicopter->Render(); }) - flying) / 6;
    EXPECT_GE(rungs, 6) << "no ladder down to the person";
    for (int i = 0; i < 600 && !helicopter->IsLoaded(); ++i)
        helicopter->Update();
    ASSERT_TRUE(helicopter->IsLoaded());
    EXPECT_EQ(VerticesOf(batch, [&] { helicopter->Render(); }), flying) << "the ladder hangs on with the person aboard";
}

TEST_F(HelicopterTest, AShortFlightArrivesStillAccelerating)
{
    Park();
    cPerson* person = Create<cPerson>(OBJ_PERSON, "helicopter", {250, 200});
    helicopter->SetTarget(person);
    ASSERT_GT(StepUntil(HELI_FLY), 0);
    bool braked = false;
    while (helicopter->GetTripState() == HELI_FLY)
    {
        helicopter->Update();
        braked = braked || helicopter->GetAcceleration() <= 0.0f;
    }
    EXPECT_FALSE(braked);
    EXPECT_LT(helicopter->GetFlightSpeed(), 190.0f);
}

TEST_F(HelicopterTest, FastHelicopterRunsTheTripFaster)
{
    Park();
    level->runningBonuses[4] = true;
    cPerson* person = Create<cPerson>(OBJ_PERSON, "helicopter", {800, 200});
    helicopter->SetTarget(person);
    EXPECT_EQ(StepUntil(HELI_SPIN_UP), 1);
    EXPECT_EQ(StepUntil(HELI_CLIMB), 12);  // 0.6 s at 0.05333334
}

// Repaired, the heliport has nothing left to upgrade, yet still answers the pointer.
TEST_F(HelicopterTest, AnIntactHeliportStillSaysWhatItIsFor)
{
    (*gLocaleTable)["heliport"] = "Heliport";
    (*gLocaleTable)["heliport_ready"] = "Flies from here";
    (*gLocaleTable)["Price"] = "Price";
    EXPECT_EQ(heliport->HitTest(vec2{200, 200}), 1);
    EXPECT_EQ(heliport->HitTest(vec2{400, 200}), 0);
    EXPECT_EQ(heliport->GetHintText(), "Heliport\nFlies from here");
    cHeliport* broken = Create<cHeliport>(OBJ_HELIPORT, "heliport", {600, 200}, "0");
    EXPECT_EQ(broken->HitTest(vec2{600, 200}), 1);
    EXPECT_EQ(broken->GetHintText().rfind("Heliport\nPrice", 0), 0u) << broken->GetHintText();
}

TEST_F(HelicopterTest, AHeliportCallsTheHelicopterOnlyWhenItsRepairEnds)
{
    cHeliport* broken = Create<cHeliport>(OBJ_HELIPORT, "heliport", {600, 200}, "0");
    EXPECT_EQ(heliport->UpdateWork(kFixedStep), 0);
    EXPECT_EQ(helicopter->GetTarget(), nullptr);
    broken->SetState(0);
    while (broken->UpdateWork(kFixedStep) != 0)
    {
    }
    EXPECT_TRUE(broken->IsIntact());
    EXPECT_EQ(helicopter->GetTarget(), broken);

    // Mid-trip the helicopter keeps its paid passenger.
    Park();
    cPerson* person = Create<cPerson>(OBJ_PERSON, "helicopter", {800, 200});
    helicopter->SetTarget(person);
    ASSERT_GT(StepUntil(HELI_FLY), 0);
    cHeliport* another = Create<cHeliport>(OBJ_HELIPORT, "heliport", {600, 500}, "0");
    another->SetState(0);
    while (another->UpdateWork(kFixedStep) != 0)
    {
    }
    EXPECT_EQ(helicopter->GetTarget(), person);
}
}  // namespace
