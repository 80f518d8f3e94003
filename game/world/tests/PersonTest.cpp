/*
 * Makes persons of different kinds and checks what they do when called, clicked, picked up, scared
 * or sent to a building. The tests create persons through MakePerson, drive them with SetState,
 * UpdateWork, Update or a message, and read back state, hint, order code and sounds. Sounds pile
 * up until TakeSounds hands them out, so a test empties the list just before the action it listens
 * to. Random choices are made repeatable by setting the seed of g_middle right before the draw.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/scene/OrderStatus.h"

namespace
{
class PersonTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The gender is drawn at random when a person is made, so both sets of sprites have to
        // exist for tests that set no seed.
        for (const char* prefix : {"man_", "wman_"})
            for (const char* name : {"idle0", "idle1", "idle2", "ill", "ill_alert", "run0", "run2", "run4", "run6"})
                AddSprite(std::string(prefix) + name, 16, 24, 2);
        AddSprite("base0", 160, 96);
        (*gLocaleTable)["Price"] = "Price";
        (*gLocaleTable)["person_free"] = "Free";
        (*gLocaleTable)["person_heal"] = "Heal";
    }
    cPerson* MakePerson(const std::string& kind, const vec2& position = {600, 400})
    {
        return Create<cPerson>(OBJ_PERSON, kind, position);
    }
};

TEST_F(PersonTest, KindsStartWaitingWithTheirPrices)
{
    const struct
    {
        const char* kind;
        // The value -1 is expected for the empty and the unknown kind, which have no job to wait
        // for.
        int state;
        eJob job;  // whose call price it asks
        float pickUp;
        const char* rest;
    } cases[] = {
        {"helicopter", PERSON_WAIT_HELICOPTER, JOB_HELICOPTER_TRIP, 4.0f, "idle0"},
        {"boat", PERSON_WAIT_BOAT, JOB_BOAT_TRIP, 4.0f, "idle0"},
        {"medic", PERSON_ILL, JOB_CURE, 4.0f, "ill"},
        {"", -1, JOB_NONE, 0.0f, "idle0"},
        {"anything", -1, JOB_NONE, 0.0f, "idle0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        cPerson* person = MakePerson(c.kind);
        EXPECT_EQ(person->GetState(), c.state);
        // Compared with the job's own price, not with fixed numbers, so a change to the price
        // table does not break the row.
        EXPECT_EQ(person->GetPrice().amounts, JobPrice(c.job).amounts);
        EXPECT_EQ(person->GetPickUpTime(), c.pickUp);
        EXPECT_EQ(person->GetLayer(), 6);
    }
}

TEST_F(PersonTest, GenderComesFromTheFirstDraw)
{
    // Seed 1: the first draw is 69070 & 0x7FFF = 3534, r = 0.108 (a woman); seed 7 gives
    // 483484 & 0x7FFF = 24732, r = 0.755 (a man).
    g_middle->SetSeed(1);
    // The draw happens while the person is created, so the seed has to be set before MakePerson.
    // Setting it afterwards would leave the gender to the earlier seed.
    EXPECT_FALSE(MakePerson("")->IsMan());
    g_middle->SetSeed(7);
    EXPECT_TRUE(MakePerson("")->IsMan());
}

TEST_F(PersonTest, PickUpTakesFourSecondsOnce)
{
    cPerson* person = MakePerson("helicopter");
    EXPECT_EQ(person->UpdateWork(kFixedStep), 2);
    int calls = 0;
    // The call above returned 2 for the start; 1 means the pick-up is still running. The call that
    // ends it leaves the loop uncounted, which is why 1 is added below: 120 calls at 30 steps a
    // second, then the 121st.
    while (person->UpdateWork(kFixedStep) == 1)
        ++calls;
    EXPECT_EQ(calls + 1, 121);  // decrements of 1/30 s in 4 s
    EXPECT_EQ(person->GetState(), PERSON_PICKED_UP);
    // A unit that goes on calling starts no second pick-up.
    EXPECT_EQ(person->UpdateWork(kFixedStep), 0);
    EXPECT_EQ(person->UpdateWork(kFixedStep), 0);
    EXPECT_EQ(person->GetState(), PERSON_PICKED_UP);
}

TEST_F(PersonTest, OnlyWaitingAndIllPersonsCanBeClicked)
{
    cPerson* person = MakePerson("medic");
    const vec2 at = person->GetPosition();
    const struct
    {
        int state;
        int part;
        const char* hint;
    } cases[] = {
        {PERSON_WAIT_HELICOPTER, 1, "Free\nPrice: "},
        {PERSON_WAIT_BOAT, 1, "Free\nPrice: "},
        {PERSON_ILL, 1, "Heal\nPrice: "},
        {PERSON_HEALING, 0, ""},
        {PERSON_RUN, 0, ""},
        {PERSON_IDLE, 0, ""},
        {PERSON_IN_BASE, 0, ""},
    };
    for (const auto& c : cases)
    {
        person->SetState(c.state);
        EXPECT_EQ(person->HitTest(at), c.part) << c.state;
        // The price itself follows the expected text, so only the start of the hint is compared.
        EXPECT_EQ(person->GetHintText().substr(0, std::string(c.hint).size()), c.hint) << c.state;
    }
}

TEST_F(PersonTest, OrderChecksOfWaitingAndIllPersons)
{
    cHospital hospital(level);
    hospital.SetTag("0;0");
    hospital.Init("hospital");
    const struct
    {
        const char* name;
        const char* kind;
        // Trip state 1 takes orders; the rows expect 2 and 3 to be refused as busy.
        int vehicleTrip;  // -1: the level has none
        bool hasHospital;
        bool hospitalBroken;
        bool medicReady;
        bool reachable;
        int marks;
        Purse purse;  // of the call's price
        // Rows with two obstacles fix the order of the checks: a medic on the way comes before a
        // broken hospital, and so does a blocked path.
        int expected;
    } cases[] = {
        {"no helicopter", "helicopter", -1, false, false, false, true, 0, PURSE_ENOUGH, ORDER_NOTHING_TO_DO},
        {"helicopter away", "helicopter", 3, false, false, false, true, 0, PURSE_ENOUGH, ORDER_VEHICLE_BUSY},
        {"no gas", "helicopter", 1, false, false, false, true, 0, PURSE_SHORT, ORDER_NEED_MORE},
        {"helicopter ready", "helicopter", 1, false, false, false, true, 0, PURSE_ENOUGH, ORDER_ALLOWED},
        {"boat away", "boat", 2, false, false, false, true, 0, PURSE_ENOUGH, ORDER_VEHICLE_BUSY},
        {"boat ready", "boat", 1, false, false, false, true, 0, PURSE_ENOUGH, ORDER_ALLOWED},
        {"medic on the way", "medic", -1, true, false, true, true, 1, PURSE_ENOUGH, ORDER_BUSY},
        {"no hospital", "medic", -1, false, false, true, true, 0, PURSE_ENOUGH, ORDER_HOSPITAL_BROKEN},
        {"hospital broken", "medic", -1, true, true, true, true, 0, PURSE_ENOUGH, ORDER_HOSPITAL_BROKEN},
        {"no medic yet", "medic", -1, true, false, false, true, 0, PURSE_ENOUGH, ORDER_NO_FREE_MEDIC},
        {"cut off", "medic", -1, true, false, true, false, 0, PURSE_ENOUGH, ORDER_PATH_BLOCKED},
        {"cut off, hospital broken", "medic", -1, true, true, true, false, 0, PURSE_ENOUGH, ORDER_PATH_BLOCKED},
        {"on the way, hospital broken", "medic", -1, true, true, true, true, 1, PURSE_ENOUGH, ORDER_BUSY},
        {"no money", "medic", -1, true, false, true, true, 0, PURSE_SHORT, ORDER_NEED_MORE},
        {"heal", "medic", -1, true, false, true, true, 0, PURSE_ENOUGH, ORDER_ALLOWED},
        {"plain", "", 1, true, false, true, true, 0, PURSE_ENOUGH, ORDER_NOTHING_TO_DO},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cPerson* person = MakePerson(c.kind);
        // An inactive person is one that cannot be reached, which gives ORDER_PATH_BLOCKED for the
        // ill.
        person->SetActive(c.reachable);
        for (int i = 0; i < c.marks; ++i)
            person->AddTargetMark();
        // Lives only for this pass, so a later row with -1 finds no vehicle left over from an
        // earlier one.
        std::unique_ptr<cVehicle> vehicle;
        if (c.vehicleTrip >= 0)
        {
            if (std::string(c.kind) == "boat")
                vehicle = std::make_unique<cBoat>(level);
            else
                vehicle = std::make_unique<cHelicopter>(level);
            vehicle->SetTripState(c.vehicleTrip);
        }
        std::unique_ptr<cStation> station;
        if (c.hasHospital)
        {
            station = std::make_unique<cHospital>(level);
            // The tag "0" makes a hospital that still waits for repair, "0;0" an intact one.
            station->SetTag(c.hospitalBroken ? "0" : "0;0");
            station->Init("hospital");
            if (c.medicReady)
                station->SetUnitFlag();
        }
        level->hospital = station.get();
        // The stock is set from the price of this person's job, so it has to come after the person
        // is made.
        SetStock(JobPrice(person->GetJob()), c.purse);
        EXPECT_EQ(level->TestOrder(person, 1), c.expected);
        // The station is destroyed at the end of this pass, so the level must let go of it first.
        level->hospital = nullptr;
    }
}

TEST_F(PersonTest, LeavingIdlePlaysJoyOrFearOnTheIntroLevel)
{
    cPerson* person = MakePerson("");
    person->SetState(PERSON_IDLE);
    TakeSounds();
    g_middle->SetSeed(1);  // the draw is 3534: variant 0
    person->SetState(PERSON_RUN);
    // The seed was set after the person was made, so the gender is not known here and the expected
    // voice has to follow it.
    const std::string voice = person->IsMan() ? "people_joy_man0" : "people_joy_woman0";
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{voice});
    // The sound belongs to leaving PERSON_IDLE, so the person has to be idle again before the
    // second run.
    person->SetState(PERSON_IDLE);
    level->UseLevelName("000");
    person->SetState(PERSON_RUN);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"people_fear"});
}

TEST_F(PersonTest, PersonCutOffFromTheBaseStandsIdleInView)
{
    Create<cBase>(OBJ_BASE, "base", {100, 100});
    // Closes column 10 over rows 0 to 23, between the base at x 100 and the person at x 600, so
    // that no path home exists.
    for (int r = 0; r < 24; ++r)
        level->SetCellKind(10, r, -1);
    cPerson* person = MakePerson("helicopter");
    person->SetState(PERSON_PICKED_UP);
    // Without a path GoHome returns false but still changes the state: the person goes idle where
    // it stands and does not stay picked up.
    EXPECT_FALSE(person->GoHome());
    EXPECT_EQ(person->GetState(), PERSON_IDLE);
    EXPECT_EQ(person->GetPosition().x, 600.0f);
    EXPECT_TRUE(person->IsIdle());
}

TEST_F(PersonTest, PersonInTheWaterSwingsWithoutAShadow)
{
    cPerson* person = MakePerson("boat");
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i)
    {
        person->Update();
        low = std::min(low, person->GetAngle());
        high = std::max(high, person->GetAngle());
    }
    // The swing reaches pi / 20 = 0.15708, or 9 degrees, to either side; 200 steps are enough to
    // meet both ends.
    EXPECT_NEAR(low, -0.15707964f, 1e-4f);
    EXPECT_NEAR(high, 0.15707964f, 1e-4f);
}
}  // namespace

namespace
{
TEST_F(PersonTest, PersonSentToTheSecondButtonTakesTheSecondSlot)
{
    AddBuildingSprites("house", 96, 96);
    Create<cBase>(OBJ_BASE, "base", {100, 100});
    cBuild* house = Create<cBuild>(OBJ_BUILD, "house", {600, 300}, "1;1");
    cPerson* person = MakePerson("", {600, 260});
    TakeSounds();
    // Part 3 of the house stands for its second button and has to lead to slot 1, leaving slot 0
    // empty.
    ManTargetEvent arrival{person, house, 3};
    // The message carries the address of the event, so the event has to live until the handler
    // returns.
    person->OnMessage(OBJMSG_ARRIVED, reinterpret_cast<intptr_t>(&arrival));
    EXPECT_EQ(person->GetState(), PERSON_AT_WORK);
    EXPECT_EQ(house->GetSlot(1).GetPerson(), person);
    EXPECT_EQ(house->GetSlot(0).GetPerson(), nullptr);
    EXPECT_TRUE(level->personPutToWork);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"worker_in", "worker_in"}));
}
}  // namespace
