#include "WorldFixture.h"
#include "engine/base/FixedStep.h"

namespace
{
class WorkerSlotTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AddBuildingSprites("house", 96, 96);
        AddBuildingSprites("burger", 64, 64);
        AddSprite("base0", 160, 96);
        AddSprite("smbtn_add", 24, 24, 3);
        for (const char* name : {"man_idle0", "man_run0", "man_run2", "man_run4", "man_run6",
                                 "wman_idle0", "wman_run0", "wman_run2", "wman_run4", "wman_run6"})
            AddSprite(name, 16, 24);
        base = Create<cBase>(OBJ_BASE, "base", {100, 100});
        house = MakeBuilding("house", "2;0", {600, 400});
        TakeSounds();
    }

    cBuild* MakeBuilding(const std::string& kind, const std::string& tag, const vec2& position)
    {
        return Create<cBuild>(OBJ_BUILD, kind, position, tag);
    }
    // A person standing at the building, as if it had just walked there.
    cPerson* MakePerson()
    {
        return Create<cPerson>(OBJ_PERSON, "", vec2{600, 340});
    }

    cBase* base = nullptr;
    cBuild* house = nullptr;
};

TEST_F(WorkerSlotTest, PersonWorksRestsAndTheSlotIsFreeAgain)
{
    cPerson* person = MakePerson();
    ASSERT_TRUE(house->AddWorker(person, 0));
    // The reward is paid on entry, in the building's resource.
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 20, 0}));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"worker_in"});
    cWorkerSlot& slot = house->GetSlot(0);
    EXPECT_EQ(slot.GetState(), SLOT_WORKING);
    EXPECT_EQ(slot.GetPerson(), person);

    Steps(house, 750);
    EXPECT_EQ(slot.GetState(), SLOT_WORKING);
    Steps(house, 1);  // 25 s
    EXPECT_EQ(slot.GetState(), SLOT_RESTING);
    EXPECT_EQ(slot.GetPerson(), nullptr);
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(person->GetTarget(), base);
    EXPECT_EQ(TakeSounds().back(), "job_finish");

    Steps(house, 509);
    EXPECT_EQ(slot.GetState(), SLOT_RESTING);
    Steps(house, 1);  // 17 s
    EXPECT_EQ(slot.GetState(), SLOT_FREE);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 20, 0}));
}

TEST_F(WorkerSlotTest, FireOrRaidDrivesThePersonOutAtOnce)
{
    for (bool fire : {true, false})
    {
        SCOPED_TRACE(fire ? "fire" : "raid");
        cBuild* burger = MakeBuilding("burger", "1;1", {700, 300});
        cPerson* person = MakePerson();
        ASSERT_TRUE(burger->AddWorker(person, 1));
        Steps(burger, 100);
        const std::vector<int32_t> stock = Stock();
        TakeSounds();
        if (fire)
            burger->StartFire();
        else
            burger->SetOccupant(Create<cMarauder>(OBJ_MARAUDER, "invader", vec2{700, 200}));
        const std::vector<std::string> sounds = TakeSounds();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "person_scarry"), sounds.end());
        EXPECT_EQ(burger->GetSlot(1).GetState(), SLOT_FREE);
        EXPECT_EQ(burger->GetSlot(1).GetElapsed(), 0.0f);
        EXPECT_EQ(person->GetState(), PERSON_RUN);
        EXPECT_EQ(Stock(), stock);  // the reward is kept
        // The slot stands still while the building burns or is occupied.
        EXPECT_FALSE(burger->AddWorker(MakePerson(), 1));
    }
}

TEST_F(WorkerSlotTest, TakenSlotsRefuseAndRestingSlotsAccept)
{
    cPerson* first = MakePerson();
    cPerson* second = MakePerson();
    ASSERT_TRUE(house->AddWorker(first, 0));
    EXPECT_FALSE(house->AddWorker(second, 0));
    EXPECT_FALSE(house->AddWorker(second, 2));
    Steps(house, 751);
    ASSERT_EQ(house->GetSlot(0).GetState(), SLOT_RESTING);
    // A person arriving while the slot rests skips the rest.
    EXPECT_TRUE(house->AddWorker(second, 0));
    EXPECT_EQ(house->GetSlot(0).GetState(), SLOT_WORKING);
}

// The slot button shows its work pie, then its rest pie, where the free button was: in every
// state it takes its own clicks, never the building beneath (which would order an upgrade),
// and its hint is its own: what a click does there, or why it does nothing.
TEST_F(WorkerSlotTest, ABusyOrRestingSlotButtonTakesItsOwnClicks)
{
    AddSprite("smbtn_back", 24, 24);
    (*gLocaleTable)["house_up"] = "Upgrade the house";
    (*gLocaleTable)["AddWorker"] = "Put a person to work";
    (*gLocaleTable)["SlotWorking"] = "Working";
    (*gLocaleTable)["SlotResting"] = "Resting";
    cBuild* building = MakeBuilding("house", "2;0", {300, 200});
    const vec2 button{300, 230};
    const vec2 body{300, 180};
    ASSERT_EQ(building->HitTest(body), 1);
    struct Case
    {
        const char* what;
        int steps;
        BuildSlotState state;
        const char* hint;
    } cases[] = {{"free", 0, SLOT_FREE, "Put a person to work"},
                 {"working", 0, SLOT_WORKING, "Working"},
                 {"resting", 751, SLOT_RESTING, "Resting"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.state == SLOT_WORKING)
        {
            ASSERT_TRUE(building->AddWorker(MakePerson(), 0));
        }
        Steps(building, c.steps);
        ASSERT_EQ(building->GetSlot(0).GetState(), c.state);
        EXPECT_EQ(building->HitTest(button), 2);
        EXPECT_EQ(building->HitTest(body), 1);
        level->SetHoveredPart(2);
        EXPECT_EQ(building->GetHintText(), c.hint);
    }
}

// The raider's mark shows where the slot buttons were: a press on a button as he moves in
// lands on nothing, and the building takes presses once he has been seen there.
TEST_F(WorkerSlotTest, ABuildingARaiderJustTookTakesNoPressUntilHeShows)
{
    cBuild* building = MakeBuilding("house", "2;0", {300, 200});
    const vec2 button{300, 230};
    ASSERT_EQ(building->HitTest(button), 2);
    building->SetOccupant(Create<cMarauder>(OBJ_MARAUDER, "invader", {100, 100}));
    EXPECT_EQ(building->HitTest(button), 0);
    Steps(building, 14);
    EXPECT_EQ(building->HitTest(button), 0);
    Steps(building, 1);  // half a second
    EXPECT_EQ(building->HitTest(button), 1);
}

TEST_F(WorkerSlotTest, SlotsTheLevelDoesNotOfferOrABrokenBuildingRefuse)
{
    // Level 0 offers slot 0 only.
    cPerson* person = MakePerson();
    EXPECT_FALSE(house->AddWorker(person, 1));
    cBuild* ruin = MakeBuilding("house", "2", {300, 500});
    EXPECT_FALSE(ruin->AddWorker(person, 0));
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 0, 0}));

    // A refused person walks home instead of standing hidden.
    person->FollowPath(std::vector<vec2>{person->GetPosition(), vec2{300, 450}}, ruin, 2);
    for (int i = 0; i < 200 && person->GetTarget() == ruin; ++i)
        person->Update();
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(person->GetTarget(), base);
}

TEST_F(WorkerSlotTest, UpgradeReleasesThePersonAndTheNewLevelResetsTheSlot)
{
    cPerson* person = MakePerson();
    ASSERT_TRUE(house->AddWorker(person, 0));
    Steps(house, 30);
    TakeSounds();
    ASSERT_EQ(house->UpdateWork(kFixedStep), 2);
    EXPECT_EQ(house->GetSlot(0).GetPerson(), nullptr);
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(TakeSounds().back(), "job_finish");
    // The pie runs on without the person until the upgrade ends.
    EXPECT_EQ(house->GetSlot(0).GetState(), SLOT_WORKING);
    while (house->UpdateWork(kFixedStep) != 0)
        ;
    EXPECT_EQ(house->GetLevel(), 1);
    EXPECT_EQ(house->GetSlot(0).GetState(), SLOT_FREE);
    EXPECT_EQ(house->GetSlot(0).GetElapsed(), 0.0f);
}

TEST_F(WorkerSlotTest, CollapseSendsThePersonsOutWithTheAlarm)
{
    cPerson* person = MakePerson();
    ASSERT_TRUE(house->AddWorker(person, 0));
    TakeSounds();
    house->Collapse();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"person_scarry"});
    EXPECT_EQ(house->GetSlot(0).GetPerson(), nullptr);
    EXPECT_EQ(house->GetSlot(0).GetState(), SLOT_OFF);
    EXPECT_EQ(person->GetState(), PERSON_RUN);
}

TEST_F(WorkerSlotTest, PersonCutOffFromTheBaseWaitsInViewAtTheDoor)
{
    cPerson* person = MakePerson();
    ASSERT_TRUE(house->AddWorker(person, 0));
    ASSERT_EQ(person->SetState(PERSON_AT_WORK), 0);
    // A wall of blocked cells between the house and the base.
    for (int r = 0; r < 24; ++r)
        level->SetCellKind(10, r, -1);
    Steps(house, 751);
    EXPECT_EQ(person->GetState(), PERSON_IDLE);
    EXPECT_EQ(person->GetPosition().x, house->GetPosition().x);
    EXPECT_EQ(person->GetPosition().y, house->GetPosition().y);
}

TEST_F(WorkerSlotTest, OnlyThePauseStopsTheSlots)
{
    cPerson* person = MakePerson();
    ASSERT_TRUE(house->AddWorker(person, 0));
    level->SetFlags(WFLAG_CLICK_TRACKING | WFLAG_NO_HOVER);
    Steps(house, 10);
    EXPECT_FLOAT_EQ(house->GetSlot(0).GetElapsed(), 10 * kFixedStep);
    level->SetFlags(WFLAG_PAUSED);
    Steps(house, 10);
    EXPECT_FLOAT_EQ(house->GetSlot(0).GetElapsed(), 10 * kFixedStep);
}
}  // namespace
