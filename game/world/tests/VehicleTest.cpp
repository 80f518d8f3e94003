/*
 * Runs the same trip for the boat and the helicopter, with the table row supplying the types,
 * sprites, port and event that differ. The vehicle enters service at its port, fetches a waiting
 * person, is handed that person as cargo and returns to the port. A wall then leaves the person no
 * way to the base, so he must stay idle and visible at the port's exit. Each phase is stepped
 * until its condition holds, and the next order is given only after that.
 */
#include "WorldFixture.h"

namespace
{
struct VehicleCase
{
    const char* name;
    int type;
    const char* sprite;
    int portType;
    const char* port;
    // Posted with the vehicle's pointer as parameter; by then the person must be picked up.
    int homeEvent;
    const char* personKind;  // the person waiting for it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VehicleCase; failures then print the name instead of raw bytes.
void PrintTo(const VehicleCase& c, std::ostream* out)
{
    *out << c.name;
}

const VehicleCase kVehicles[] = {
    {"boat", OBJ_BOAT, "boat", OBJ_SEAPORT, "seaport", WEVT_BOAT_HOME, "boat"},
    {"helicopter", OBJ_HELICOPTER, "helicopter_base", OBJ_HELIPORT, "heliport", WEVT_HELICOPTER_HOME, "helicopter"},
};

// What the boat and the helicopter do alike, each in a level of its own.
class VehicleTest : public WorldTest, public ::testing::WithParamInterface<VehicleCase>
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        const VehicleCase& c = GetParam();
        AddSprite(c.sprite, 48, 24, 8);
        // Only the helicopter's row names a helicopter, but registering these for both keeps the
        // set-up free of branches.
        for (const char* name : {"helicopter_screw0", "helicopter_screw1", "helicopter_shadow"})
            AddSprite(name, 64, 16, 4);
        AddSprite(c.port, 96, 96);
        AddSprite(std::string(c.port) + "_br", 96, 96);
        AddSprite("base0", 160, 96);
        AddWalkerSprites();
        Create<cBase>(OBJ_BASE, "base", {100, 600});
        port = Create<cBuild>(c.portType, c.port, {200, 200}, "0;0");
        AddNode(port, {260, 150});
        vehicle = Create<cVehicle>(c.type, c.sprite, {0, 0});
        for (const vec2& point : {vec2{200, 300}, vec2{400, 420}, vec2{600, 400}})
            AddNode(vehicle, point);
    }
    // Steps until the test holds; false when it never does.
    template <typename Test>
    bool StepUntil(Test test)
    {
        for (int i = 0; i < 3000; ++i)
        {
            // Tested before stepping, so a condition that already holds costs no Update.
            if (test())
                return true;
            vehicle->Update();
        }
        return false;
    }

    cBuild* port = nullptr;
    cVehicle* vehicle = nullptr;
};

TEST_P(VehicleTest, APersonLandedWhereNoPathLeadsHomeWaitsIdleInSight)
{
    EXPECT_EQ(level->GetVehicle(vehicle->GetJob()), vehicle);
    vehicle->EnterService(port);
    ASSERT_TRUE(StepUntil([&] { return vehicle->IsReady(); }));
    // A wall across the island between the port's exit and the base.
    for (int c = 0; c < 32; ++c)
        level->SetCellKind(c, 10, -1);
    cPerson* person = Create<cPerson>(OBJ_PERSON, GetParam().personKind, {700, 500});
    // Stocks exactly the price of the job, which is enough for the order to be allowed and then
    // paid.
    SetStock(JobPrice(vehicle->GetJob()));
    ASSERT_EQ(person->CheckOrder(), ORDER_ALLOWED);
    ASSERT_TRUE(level->PayResources(person->GetPrice()));
    person->SetState(0);
    vehicle->SetTarget(person);
    // Drops earlier events, so the wait below and the recount at the end see only this trip.
    level->posted.clear();
    ASSERT_TRUE(StepUntil([&] { return CountPosted(GetParam().homeEvent, reinterpret_cast<intptr_t>(vehicle)) > 0; }));
    ASSERT_EQ(person->GetState(), PERSON_PICKED_UP);
    // The test itself hands over the person and sends the vehicle back; the home event alone does
    // not load it.
    vehicle->SetCargo(person);
    vehicle->SetTarget(port);

    ASSERT_TRUE(StepUntil([&] { return vehicle->IsReady(); }));
    EXPECT_EQ(vehicle->GetCargo(), nullptr);
    EXPECT_EQ(person->GetState(), PERSON_IDLE);
    EXPECT_EQ(person->GetPosition().x, 260.0f);
    EXPECT_EQ(person->GetPosition().y, 150.0f);
    // A picked-up person has to become visible again after landing, so something must be drawn.
    EXPECT_GT(VerticesOf(level->GetBatch(), [&] { person->Render(); }), 0);
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_PERSON), 1);
}

// The generator names the runs boat and helicopter instead of 0 and 1; such names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothVehicles, VehicleTest, ::testing::ValuesIn(kVehicles),
                         [](const ::testing::TestParamInfo<VehicleCase>& info) { return info.param.name; });
}  // namespace
