/*
 * Sends cops, firefighters and medics out of their stations and checks the whole trip: leaving,
 * running, working on the target and coming home. A test makes the station first, then a unit
 * inside it and a target; FindPathToObject starts the run, and StepUntil and WorkSteps advance the
 * unit by hand. The level's police, fire and hospital pointers tie units and order checks to their
 * station. Other tests cover refused orders, needs that vanish on the way, station repair, work
 * directions and idle animations. TakeSounds empties the sound list, so it is called before the
 * part whose sounds matter.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/scene/OrderStatus.h"

#include <algorithm>
#include <functional>

namespace
{
class ServiceUnitTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Sprite names are a prefix plus index times step. Cops and firefighters get run0 to run7,
        // while the medic's names count in degrees: run0, run45 up to run315, and work0, work90,
        // work180 and work270.
        const struct
        {
            const char* run;
            int runStep;
            const char* work;
            int workCount;
            int workStep;
        } kinds[] = {{"cop_run", 1, "cop_hit", 8, 1},
                     {"firefighter_run", 1, "firefighter_work", 8, 1},
                     {"medic_run", 45, "medic_work", 4, 90}};
        for (const auto& kind : kinds)
        {
            for (int i = 0; i < 8; ++i)
                AddSprite(kind.run + std::to_string(i * kind.runStep), 16, 24, 4);
            for (int i = 0; i < kind.workCount; ++i)
                AddSprite(kind.work + std::to_string(i * kind.workStep), 16, 24, 4);
        }
        for (const char* name : {"cop_idle0", "cop_alert0", "firefighter_idle0", "firefighter_idle0a",
                                 "medic_wait270", "medic_alert1_270", "medic_alert2_270", "cop_shadow",
                                 "firefighter_shadow", "medic_shadow"})
            AddSprite(name, 16, 24, 4);
        for (const char* name : {"police", "police_br", "firestation", "firestation_br", "hospital", "hospital_br"})
            AddSprite(name, 96, 96, 4);
        // The icon width of 32 enters the numbers of the icon row in StationRepairIconsAndTag.
        AddSprite("icon_police", 32, 16);
        AddSprite("icon_firefighter", 32, 16);
        AddSprite("icon_medic", 32, 16);
        AddSprite("icon_exclamation", 8, 16, 2);
        AddBuildingSprites("house", 96, 96);
        AddBuildingSprites("burger", 64, 64);
        for (const char* name : {"walk", "run", "idle", "stop"})
            for (int i = 0; i < 8; ++i)
                AddSprite(std::string("maroder_") + name + std::to_string(i), 16, 24, 4);
        AddSprite("man_ill", 16, 24, 4);
        (*gLocaleTable)["Price"] = "Price";
        base = Create<cBase>(OBJ_BASE, "base", {900, 100});
    }

    // The tag "0;0" gives an intact station and "0" one that needs repair. The place is the one
    // MakeUnitInside uses, so unit and station coincide.
    template <typename T>
    T* MakeStation(int type, const char* kind, const std::string& tag = "0;0")
    {
        return Create<T>(type, kind, {150, 600}, tag);
    }
    // A unit that starts inside its station, as the level start puts it there.
    template <typename T>
    T* MakeUnitInside(int type, const char* kind)
    {
        T* unit = Create<T>(type, kind, {150, 600});
        // Entering this state adds the unit to its station's count, so the station has to exist
        // before the unit is put inside.
        unit->SetState(UNIT_IN_STATION);
        return unit;
    }
    cMarauder* MakeMarauder(const std::string& kind, const vec2& position)
    {
        return Create<cMarauder>(OBJ_MARAUDER, kind, position);
    }
    // Steps the objects once each, in order.
    static void StepAll(const std::vector<cObject*>& objects)
    {
        for (cObject* object : objects)
            object->Update();
    }
    // Steps until the unit is in the state; the steps taken, or -1.
    static int StepUntil(cMan* unit, int state, const std::vector<cObject*>& others = {}, int limit = 3000)
    {
        // Counts from 1 and takes at least one step even if the unit is already in the state.
        // Callers test for a result above 0, so running into the limit fails them.
        for (int i = 1; i <= limit; ++i)
        {
            unit->Update();
            // The others are stepped before the state is checked, so they have taken as many steps
            // as the unit when this returns.
            StepAll(others);
            if (unit->GetState() == state)
                return i;
        }
        return -1;
    }
    // The steps the unit spends working, from its first step of work to the one that ends it.
    static int WorkSteps(cMan* unit, const std::vector<cObject*>& others = {}, int limit = 10000)
    {
        int steps = 0;
        // The unit has to be working already, otherwise the result is 0. A unit that never stops
        // working gives back the limit.
        while (unit->GetState() == UNIT_WORK && steps < limit)
        {
            unit->Update();
            StepAll(others);
            ++steps;
        }
        return steps;
    }

    // Where healed persons run to; made anew by SetUp for each test.
    cBase* base = nullptr;
};

TEST_F(ServiceUnitTest, FirefighterPutsOutAFireAndComesHome)
{
    cStation* station = MakeStation<cFireStation>(OBJ_FIRE_STATION, "firestation");
    level->fire = station;
    cFirefighter* firefighter = MakeUnitInside<cFirefighter>(OBJ_FIREFIGHTER, "firefighter");
    EXPECT_EQ(station->GetUnitCount(), 1);
    cBuild* burger = MakeBuilding("burger", "2;0", {700, 300});
    burger->StartFire();
    TakeSounds();

    // A found path also starts the unit: it runs, has left the station's count and is no longer
    // free before its first Update.
    ASSERT_TRUE(level->FindPathToObject(firefighter, burger, 0));
    EXPECT_EQ(firefighter->GetState(), UNIT_RUN);
    EXPECT_EQ(station->GetUnitCount(), 0);
    EXPECT_FALSE(firefighter->IsFree());
    // 170 units a second, animations at 1.7.
    EXPECT_FLOAT_EQ(firefighter->GetSpeed(), 1.7f);
    ASSERT_GT(StepUntil(firefighter, UNIT_WORK), 0);
    // Which of the two foam streams runs depends on the direction to the fire, so either one will
    // do here.
    EXPECT_TRUE(firefighter->GetFoam().GetFirstRate() > 0.0f || firefighter->GetFoam().GetSecondRate() > 0.0f);

    // Six seconds of the building's countdown at 1.7 x speed.
    EXPECT_EQ(WorkSteps(firefighter), 106);
    EXPECT_FALSE(burger->IsBurning());
    EXPECT_EQ(firefighter->GetState(), UNIT_RUN);
    EXPECT_EQ(firefighter->GetTarget(), station);
    // A unit counts as free as soon as it turns home, not only once it is back inside.
    EXPECT_TRUE(firefighter->IsFree());
    ASSERT_GT(StepUntil(firefighter, UNIT_IN_STATION), 0);
    EXPECT_EQ(station->GetUnitCount(), 1);
    // Out without a sound, the siren, the foam, and in.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"firefighter_out", "firefighter_stew", "worker_in"}));
}

TEST_F(ServiceUnitTest, CopFreesAnOccupiedBuildingAndTheMarauderFlees)
{
    cStation* station = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police");
    level->police = station;
    cMarauderBase* hideout = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", {900, 700});
    level->marauderBase = hideout;
    cCop* cop = MakeUnitInside<cCop>(OBJ_COP, "cop");
    cBuild* house = MakeBuilding("house", "2;0", {700, 300});
    cMarauder* marauder = MakeMarauder("invader", {100, 100});
    // Occupies the house directly; the marauder itself stands far away at {100, 100} and never
    // walks in.
    house->SetOccupant(marauder);
    // The stock is set from the price of the job, so the order below cannot be refused for lack of
    // funds.
    SetStock(JobPrice(JOB_DRIVE_OUT));
    ASSERT_EQ(house->CheckOrder(), ORDER_ALLOWED);
    TakeSounds();

    ASSERT_TRUE(level->FindPathToObject(cop, house, 0));
    ASSERT_GT(StepUntil(cop, UNIT_WORK), 0);
    // At 30 steps a second and 1.7 x speed, six seconds take 180 / 1.7 = 105.9, so the 106th step
    // ends the work. The house is stepped as well, and the count equals the firefighter's, whose
    // building is not stepped: the countdown runs on the unit's calls alone.
    EXPECT_EQ(WorkSteps(cop, {house}), 106);
    EXPECT_FALSE(house->IsOccupied());
    EXPECT_EQ(marauder->GetState(), MARAUDER_GO);
    EXPECT_EQ(marauder->GetTarget(), hideout);
    EXPECT_TRUE(marauder->IsFleeing());
    // Part 0 means that nothing is hit: a marauder in flight can no longer be clicked.
    EXPECT_EQ(marauder->HitTest(marauder->GetPosition()), 0);
    // The marauder is stepped along with the cop. Without that it would still be on its way when
    // the cop is home, not hidden.
    ASSERT_GT(StepUntil(cop, UNIT_IN_STATION, {marauder}), 0);
    EXPECT_EQ(marauder->GetState(), MARAUDER_HIDDEN);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"worker_out", "firefighter_out", "police_fight",
                                                      "people_fear", "worker_in"}));
}

TEST_F(ServiceUnitTest, MedicHealsAnIllPersonWhoRunsToTheBase)
{
    cStation* station = MakeStation<cHospital>(OBJ_HOSPITAL, "hospital");
    level->hospital = station;
    cMedic* medic = MakeUnitInside<cMedic>(OBJ_MEDIC, "");
    cPerson* person = Create<cPerson>(OBJ_PERSON, "medic", {600, 300});
    ASSERT_EQ(person->GetState(), PERSON_ILL);
    TakeSounds();

    ASSERT_TRUE(level->FindPathToObject(medic, person, 0));
    // 170 units a second at normal animation speed.
    EXPECT_EQ(medic->GetSpeed(), 1.0f);
    EXPECT_EQ(medic->GetMove().speed, 170.0f);
    ASSERT_GT(StepUntil(medic, UNIT_WORK), 0);
    // The arrival turns the person from ill to healing, which closes it to further calls.
    EXPECT_EQ(person->GetState(), PERSON_HEALING);
    // Four seconds of the pick-up at normal speed.
    EXPECT_EQ(WorkSteps(medic), 121);
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(person->GetTarget(), base);
    // Posted once for the whole cure, not once for each step of it.
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_PERSON), 1);
    ASSERT_GT(StepUntil(medic, UNIT_IN_STATION), 0);
    const std::vector<std::string> sounds = TakeSounds();
    // Has to stop the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(sounds.size(), 4u);
    EXPECT_EQ(sounds[0], "worker_out");
    EXPECT_EQ(sounds[1].substr(0, 10), "doctor_out");
    // Only the first 14 characters are compared, since a drawn variant number ends the name:
    // "people_joy_man0" is cut to "people_joy_man", "people_joy_woman0" to "people_joy_wom".
    EXPECT_EQ(sounds[2].substr(0, 14), person->IsMan() ? "people_joy_man" : "people_joy_wom");
    EXPECT_EQ(sounds[3], "worker_in");
}

TEST_F(ServiceUnitTest, MedicWithoutAWayHomeStillLetsTheHealedPersonGo)
{
    level->hospital = MakeStation<cHospital>(OBJ_HOSPITAL, "hospital");
    cMedic* medic = MakeUnitInside<cMedic>(OBJ_MEDIC, "");
    cPerson* person = Create<cPerson>(OBJ_PERSON, "medic", {600, 300});
    ASSERT_TRUE(level->FindPathToObject(medic, person, 0));
    ASSERT_GT(StepUntil(medic, UNIT_WORK), 0);
    // The hospital is cut off: no way home.
    level->hospital = nullptr;
    // With no way home the medic stays in UNIT_WORK and the helper runs to its limit of 300. The
    // cure needs only 121 of these steps; in the rest the medic stands by a person who has been
    // healed already.
    EXPECT_EQ(WorkSteps(medic, {}, 300), 300);
    EXPECT_EQ(person->GetState(), PERSON_RUN);
    EXPECT_EQ(person->GetPickUpTime(), 0.0f);
    // Still a single event: the steps after the cure must not finish it a second time.
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_PERSON), 1);
}

TEST_F(ServiceUnitTest, RefusalsWhileAStationIsMissingBrokenOrWithoutUnits)
{
    enum Target { OCCUPIED, BURNING, ILL, ROAD_BLOCK };
    // BROKEN and REPAIRING both start from the tag "0", and REPAIRING has its work begun as well.
    // NO_UNIT_YET is intact but has had no unit report, and READY adds that report.
    enum Station { MISSING, BROKEN, REPAIRING, NO_UNIT_YET, READY };
    const struct
    {
        const char* hint;
        Target target;
        Station station;
        int expected;
    } cases[] = {
        {"PoliceStationNotRepaired", OCCUPIED, MISSING, ORDER_POLICE_BROKEN},
        {"PoliceStationNotRepaired", OCCUPIED, BROKEN, ORDER_POLICE_BROKEN},
        {"PoliceStationNotRepaired", OCCUPIED, REPAIRING, ORDER_POLICE_BROKEN},
        {"PoliceStationNotRepaired", ROAD_BLOCK, REPAIRING, ORDER_POLICE_BROKEN},
        {"FireStationNotRepaired", BURNING, BROKEN, ORDER_FIRE_STATION_BROKEN},
        {"FireStationNotRepaired", BURNING, REPAIRING, ORDER_FIRE_STATION_BROKEN},
        {"HospitalNotRepaired", ILL, MISSING, ORDER_HOSPITAL_BROKEN},
        {"HospitalNotRepaired", ILL, REPAIRING, ORDER_HOSPITAL_BROKEN},
        {"NoFreeCops", OCCUPIED, NO_UNIT_YET, ORDER_NO_FREE_COP},
        {"NoFreeCops", ROAD_BLOCK, NO_UNIT_YET, ORDER_NO_FREE_COP},
        {"NoFreeFirefighters", BURNING, NO_UNIT_YET, ORDER_NO_FREE_FIREFIGHTER},
        {"NoFreeMedics", ILL, NO_UNIT_YET, ORDER_NO_FREE_MEDIC},
        {"allowed: cop", OCCUPIED, READY, ORDER_ALLOWED},
        {"allowed: road block", ROAD_BLOCK, READY, ORDER_ALLOWED},
        {"allowed: firefighter", BURNING, READY, ORDER_ALLOWED},
        {"allowed: medic", ILL, READY, ORDER_ALLOWED},
    };
    // Plenty of money in stock, so a refusal comes from the station and not from the price.
    SetStock(0, 0, 1000, 0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hint);
        cGameObject* target = nullptr;
        cStation* station = nullptr;
        const std::string tag = c.station == BROKEN || c.station == REPAIRING ? "0" : "0;0";
        // Cops serve two kinds of target: an occupied building, and a road block, which is a
        // marauder of the kind "barrier".
        if (c.target == OCCUPIED || c.target == ROAD_BLOCK)
        {
            station = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police", tag);
            if (c.target == OCCUPIED)
            {
                cBuild* house = MakeBuilding("house", "2;0", {700, 300});
                house->SetOccupant(MakeMarauder("invader", {100, 100}));
                target = house;
            }
            else
                target = MakeMarauder("barrier", {400, 400});
        }
        else if (c.target == BURNING)
        {
            station = MakeStation<cFireStation>(OBJ_FIRE_STATION, "firestation", tag);
            cBuild* burger = MakeBuilding("burger", "2;0", {700, 300});
            burger->StartFire();
            target = burger;
        }
        else
        {
            station = MakeStation<cHospital>(OBJ_HOSPITAL, "hospital", tag);
            target = Create<cPerson>(OBJ_PERSON, "medic", {600, 300});
        }
        if (c.station == REPAIRING)
        {
            // The first call returns 2 and starts the repair. It is left unfinished, and a station
            // under repair has to refuse orders like a broken one.
            EXPECT_EQ(station->UpdateWork(kFixedStep), 2);
        }
        if (c.station == READY)
        {
            // A unit that ends its rest outside frees the station's orders.
            cMan* unit = static_cast<cMan*>(level->CreateObject(
                c.target == BURNING ? OBJ_FIREFIGHTER : c.target == ILL ? OBJ_MEDIC : OBJ_COP, 0));
            unit->Init("");
            unit->SetState(UNIT_REST);
            // Rest alone does not open the station: until the unit leaves it, the flag is down and
            // the unit is not free.
            EXPECT_FALSE(station->HasUnitFlag());
            EXPECT_FALSE(unit->IsFree());
            // Leaving UNIT_REST is what raises the station's flag. The state -1 is enough for
            // that, so no path is needed.
            unit->SetState(-1);
        }
        // Nothing in this test assigns the new station to these pointers, so the other rows rely
        // on its creation having done so. Clearing them gives a level without stations.
        if (c.station == MISSING)
            level->police = level->fire = level->hospital = nullptr;
        EXPECT_EQ(target->CheckOrder(), c.expected);
        // Keeps this row's station from answering for the next row.
        level->police = level->fire = level->hospital = nullptr;
    }
}

TEST_F(ServiceUnitTest, TargetWhoseUnitIsAtWorkIsBusyForASecondCall)
{
    // The unit's mark is gone once it works: the burning tree's countdown keeps a second, paid
    // call off, as the healing does for the ill person.
    SetStock(0, 0, 1000, 0);
    for (const bool fire : {true, false})
    {
        SCOPED_TRACE(fire ? "put out" : "cure");
        cGameObject* target = nullptr;
        cMan* unit = nullptr;
        if (fire)
        {
            level->fire = MakeStation<cFireStation>(OBJ_FIRE_STATION, "firestation");
            unit = MakeUnitInside<cFirefighter>(OBJ_FIREFIGHTER, "firefighter");
            // A second unit waits inside, so the second call cannot be refused for want of a free
            // one and the answer has to come from the target.
            MakeUnitInside<cFirefighter>(OBJ_FIREFIGHTER, "firefighter");
            AddSprite("bar_tree00", 32, 32, 8);
            cBarrier* tree = Create<cBarrier>(OBJ_BARRIER, "tree00", {700, 300});
            tree->StartFire();
            target = tree;
        }
        else
        {
            level->hospital = MakeStation<cHospital>(OBJ_HOSPITAL, "hospital");
            unit = MakeUnitInside<cMedic>(OBJ_MEDIC, "");
            // The spare medic serves the same purpose as the spare firefighter above.
            MakeUnitInside<cMedic>(OBJ_MEDIC, "");
            target = Create<cPerson>(OBJ_PERSON, "medic", {600, 300});
        }
        ASSERT_EQ(target->CheckOrder(), ORDER_ALLOWED);
        ASSERT_TRUE(level->FindPathToObject(unit, target, 0));
        ASSERT_GT(StepUntil(unit, UNIT_WORK), 0);
        // One step into the work, so that the check below sees a job under way and not merely a
        // unit that has arrived.
        unit->Update();
        ASSERT_EQ(target->GetTargetMarks(), 0);
        // The two targets refuse in different ways: the burning tree still has its job but is
        // being worked on, while a person in PERSON_HEALING has no job to offer.
        EXPECT_EQ(target->CheckOrder(), fire ? ORDER_BUSY : ORDER_NOTHING_TO_DO);
        level->fire = level->hospital = nullptr;
    }
}

TEST_F(ServiceUnitTest, StationRepairIconsAndTag)
{
    cStation* station = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police", "0");
    // Expected prices and times are read from the rules, so changing their values there does not
    // break the test.
    const cFacilityRules& repair = WorldKindOfType(OBJ_POLICE_STATION)->facility;
    EXPECT_FALSE(station->IsIntact());
    // The amounts stand in the order food, wood, money, gas, so a station's repair costs wood
    // only.
    EXPECT_EQ(station->GetPrice().amounts, (std::vector<int32_t>{0, repair.prices[0], 0, 0}));
    EXPECT_EQ(station->GetWorkTime(), repair.workTimes[0]);
    EXPECT_EQ(station->GetFootprintWidth(), 3);
    EXPECT_EQ(station->GetFootprintHeight(), 3);
    EXPECT_FALSE(station->CanBeRaided());
    EXPECT_FALSE(station->CanCatchFire());
    (*gLocaleTable)["police"] = "Police";
    // Exactly the price in stock, which has to be enough for the order.
    SetStock(0, repair.prices[0], 0, 0);
    const std::string hint = station->GetHintText();
    EXPECT_EQ(hint.substr(0, 14), "Police\nPrice: ");
    // The amount is wrapped in colour codes, so it is searched for and not compared in place.
    EXPECT_NE(hint.find(std::to_string(repair.prices[0])), std::string::npos) << hint;
    EXPECT_EQ(station->CheckOrder(), ORDER_ALLOWED);
    TakeSounds();

    int calls = 0;
    // Calls that return something other than 0 are counted, starting with the one that begins the
    // repair; the one that returns 0 has finished it and is not. The bound of 1000 only ends a
    // repair that would never finish.
    while (station->UpdateWork(kFixedStep) != 0 && calls < 1000)
    {
        ++calls;
        // The hint is gone from the first call of the repair on, not just when the station is
        // intact.
        EXPECT_EQ(station->GetHintText(), "");
    }
    // The extra 1 is the call that starts the repair without counting down: 10 seconds at 30 steps
    // a second would make 301.
    EXPECT_EQ(calls, static_cast<int>(repair.workTimes[0] * kStepsPerSecond) + 1);
    EXPECT_TRUE(station->IsIntact());
    EXPECT_EQ(station->GetAnimationName(), "0");
    EXPECT_EQ(level->repaired, 1);
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_POLICE_STATION), 1);
    // The repair is silent from start to end.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{});
    EXPECT_EQ(station->CheckOrder(), ORDER_NOTHING_TO_DO);
    EXPECT_EQ(station->HitTest(station->GetPosition()), 0);

    // Three units inside, icons 32 wide: a row of 48 centred 20 right of the station.
    station->SetUnitCount(3);
    // The station stands at x 150, so 170 is the 20 to the right; y is the lower edge of its
    // bounds.
    const vec2 centre = level->WorldToScreen(vec2{170.0f, station->GetBounds(-1).y + station->GetBounds(-1).h});
    const rect first = station->GetUnitIconRect(0);
    const rect last = station->GetUnitIconRect(2);
    // Three icons of 32 fit into 48 only by overlapping, 32 + 2 x 8 = 48, so the row reaches 24 to
    // each side of the centre.
    EXPECT_FLOAT_EQ(first.x, centre.x - 24.0f);
    EXPECT_FLOAT_EQ(last.x + last.w, centre.x + 24.0f);
    EXPECT_FLOAT_EQ(first.y, centre.y - 16.0f);
    // An index past the units inside gives an empty rectangle.
    EXPECT_EQ(station->GetUnitIconRect(3).w, 0.0f);

    // A tag above level 0 would leave the station without a sprite.
    const int warnings = CountLog("asks for levels up to");
    // The tag asks for levels up to 2 and a start at 1. Both are brought down to 0, where a sprite
    // exists, and the log tells of it.
    cStation* tagged = MakeStation<cHospital>(OBJ_HOSPITAL, "hospital", "2;1");
    EXPECT_EQ(tagged->GetMaxLevel(), 0);
    EXPECT_EQ(tagged->GetLevel(), 0);
    EXPECT_EQ(tagged->GetAnimationName(), "0");
    EXPECT_NE(tagged->GetAnimation(), nullptr);
    // Compared with the count from before, since the log can hold the same warning from earlier.
    EXPECT_GT(CountLog("asks for levels up to"), warnings);
}

TEST_F(ServiceUnitTest, StationCountNeverDropsBelowZero)
{
    cStation* station = MakeStation<cFireStation>(OBJ_FIRE_STATION, "firestation");
    level->fire = station;
    cFirefighter* firefighter = MakeUnitInside<cFirefighter>(OBJ_FIREFIGHTER, "firefighter");
    // Sets the count to 0 although one unit is inside, so the unit's leaving would make it -1 if
    // nothing held it at 0.
    station->SetUnitCount(0);
    firefighter->SetState(-1);
    EXPECT_EQ(station->GetUnitCount(), 0);
    firefighter->SetState(UNIT_IN_STATION);
    // Had the count dropped to -1 unseen, the unit's return would bring it to 0 and not to 1.
    EXPECT_EQ(station->GetUnitCount(), 1);
}

TEST_F(ServiceUnitTest, LeavingARestCheersAndFreesTheStationsOrders)
{
    cStation* station = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police");
    level->police = station;
    cCop* cop = Create<cCop>(OBJ_COP, "cop", {500, 500});
    // A resting unit stands outside its station under a cloud and cannot be called.
    cop->SetState(UNIT_REST);
    EXPECT_TRUE(cop->IsResting());
    EXPECT_NE(cop->GetCloud(), nullptr);
    EXPECT_FALSE(cop->IsFree());
    TakeSounds();
    // The level sends it home when a path opens.
    ASSERT_TRUE(level->FindPathToObject(cop, station, 0));
    EXPECT_TRUE(cop->IsFree());
    EXPECT_EQ(cop->GetCloud(), nullptr);
    // The path home ends the rest, and that alone opens the station for orders; the cop has not
    // reached it yet.
    EXPECT_TRUE(station->HasUnitFlag());
    EXPECT_EQ(CountPosted(WEVT_RECOUNT_TASKS, OBJ_COP), 1);
    // No siren on the way home.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"people_joy"});
}

TEST_F(ServiceUnitTest, CopChasesAWalkingMarauderWithANewPathEverySecond)
{
    level->police = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police");
    cCop* cop = MakeUnitInside<cCop>(OBJ_COP, "cop");
    cMarauder* marauder = MakeMarauder("invader", {900, 700});
    cBuild* house = MakeBuilding("house", "2;0", {700, 100});
    // Sets the marauder walking first. A cop turns back at one that is still waiting, as
    // CopTurnsBackAtAMarauderThatIsNotActive shows.
    ASSERT_TRUE(level->FindPathToObject(marauder, house, 0));
    TakeSounds();
    ASSERT_TRUE(level->FindPathToObject(cop, marauder, 0));
    std::vector<int> repaths;
    // Ends one step after the third request for a path, so the cop is seen running again below.
    for (int step = 1; step <= 96; ++step)
    {
        cop->Update();
        marauder->Update();
        // The state lasts a single step, or neighbouring numbers would be recorded too. The
        // requests lie 32 steps apart: 31 that end in a request and the one that takes up the new
        // path.
        if (cop->GetState() == UNIT_REPATH)
            repaths.push_back(step);
    }
    // A step asking for a path after each second of running; the siren only for the first call.
    EXPECT_EQ(repaths, (std::vector<int>{31, 63, 95}));
    EXPECT_EQ(cop->GetState(), UNIT_RUN);
    EXPECT_EQ(cop->GetTarget(), marauder);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"worker_out", "firefighter_out"}));
}

TEST_F(ServiceUnitTest, UnitsSentForAnotherJobGoHomeWithoutWorking)
{
    cStation* police = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police");
    // Placed apart from the police station, which MakeStation puts at {150, 600}; the two would
    // share that spot otherwise.
    cStation* fire = Create<cFireStation>(OBJ_FIRE_STATION, "firestation", {150, 150}, "0;0");
    level->police = police;
    level->fire = fire;
    cMarauderBase* hideout = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", {900, 700});
    level->marauderBase = hideout;

    // The occupied burger catches fire on the cop's way: the fire drives the marauder out.
    cCop* cop = MakeUnitInside<cCop>(OBJ_COP, "cop");
    cBuild* burger = MakeBuilding("burger", "2;0", {700, 300});
    burger->SetOccupant(MakeMarauder("invader", {100, 100}));
    ASSERT_TRUE(level->FindPathToObject(cop, burger, 0));
    burger->StartFire();
    ASSERT_GT(StepUntil(cop, UNIT_IN_STATION), 0);
    EXPECT_TRUE(burger->IsBurning());
    // Nothing is left on the countdown, so the cop never started work on the burning building.
    EXPECT_EQ(burger->GetWorkLeft(), 0.0f);

    // The fire is out before the firefighter comes.
    cFirefighter* firefighter = Create<cFirefighter>(OBJ_FIREFIGHTER, "firefighter", {150, 150});
    // Put inside by hand, because MakeUnitInside would place the firefighter at the police
    // station's spot.
    firefighter->SetState(UNIT_IN_STATION);
    ASSERT_TRUE(level->FindPathToObject(firefighter, burger, 0));
    // The message that work is done puts the fire out without any unit having worked.
    burger->OnMessage(OBJMSG_WORK_DONE, 0);
    ASSERT_FALSE(burger->IsBurning());
    ASSERT_GT(StepUntil(firefighter, UNIT_IN_STATION), 0);
    EXPECT_EQ(burger->GetWorkLeft(), 0.0f);
    // The firefighter's arrival must not count as other work on the building, so its level stays
    // 0.
    EXPECT_EQ(burger->GetLevel(), 0);
}

// A target whose need went away on the unit's way or under its work: the unit leaves it as
// it is and goes home, whether it arrives or is already at work.
TEST_F(ServiceUnitTest, UnitsLeaveATargetThatNeedsThemNoLonger)
{
    level->hospital = MakeStation<cHospital>(OBJ_HOSPITAL, "hospital");
    level->police = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police");
    level->fire = MakeStation<cFireStation>(OBJ_FIRE_STATION, "firestation");
    level->marauderBase = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", {900, 700});
    const struct
    {
        const char* name;
        int unit;
        bool atWork;  // the need goes while the unit works, else while it walks
    } cases[] = {{"patient gone on the way", OBJ_MEDIC, false},
                 {"patient gone during the cure", OBJ_MEDIC, true},
                 {"raider gone during the drive", OBJ_COP, true},
                 {"fire out on the way", OBJ_FIREFIGHTER, false}};
    // The work's first sound, which a unit that never starts it does not play.
    const char* const kFoam = "firefighter_stew";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cServiceUnit* unit = nullptr;
        cGameObject* target = nullptr;
        // Takes the need away from the target at the moment the row asks for; each branch below
        // fills it in for its own kind of target.
        std::function<void()> needGoes;
        if (c.unit == OBJ_MEDIC)
        {
            unit = MakeUnitInside<cMedic>(OBJ_MEDIC, "");
            target = Create<cPerson>(OBJ_PERSON, "medic", {600, 300});
            // An idle person is neither ill nor healing, so the medic has nothing left to do
            // there.
            needGoes = [&] { target->SetState(PERSON_IDLE); };
        }
        else
        {
            cBuild* house = MakeBuilding("house", "2;0", {700, 300});
            target = house;
            if (c.unit == OBJ_COP)
            {
                unit = MakeUnitInside<cCop>(OBJ_COP, "cop");
                house->SetOccupant(MakeMarauder("invader", {100, 100}));
                // The building loses its occupant while the cop is busy driving it out.
                needGoes = [house] { house->SetOccupant(nullptr); };
            }
            else
            {
                unit = MakeUnitInside<cFirefighter>(OBJ_FIREFIGHTER, "firefighter");
                house->StartFire();
                needGoes = [house] { house->OnMessage(OBJMSG_WORK_DONE, 0); };
            }
        }
        ASSERT_TRUE(level->FindPathToObject(unit, target, 0));
        if (c.atWork)
        {
            ASSERT_GT(StepUntil(unit, UNIT_WORK), 0);
            // One step of work is done first, so the need goes in the middle of the job and not at
            // the moment of arrival.
            unit->Update();
        }
        needGoes();
        // Drops what was heard so far. Sounds from before the need went would spoil the count of
        // foam sounds below.
        TakeSounds();

        int worked = 0;
        for (int i = 0; i < 600 && unit->GetState() != UNIT_IN_STATION; ++i)
        {
            unit->Update();
            // Looks at the state after the step, so even one step that leaves the unit working is
            // counted. A unit at work has to turn home on the very next Update.
            worked += unit->GetState() == UNIT_WORK ? 1 : 0;
        }
        EXPECT_EQ(unit->GetState(), UNIT_IN_STATION);
        EXPECT_EQ(worked, 0) << "no step of work after the need went";
        // The countdown is back at 0 even where the work had begun, so no half-done job stays on
        // the target.
        EXPECT_EQ(target->GetWorkLeft(), 0.0f);
        EXPECT_NE(target->GetJob(), static_cast<eJob>(c.unit));
        const std::vector<std::string> sounds = TakeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), kFoam), 0) << "no foam";
        if (c.unit == OBJ_MEDIC)
        {
            // A finished cure would have brought this time down to 0, as in
            // MedicWithoutAWayHomeStillLetsTheHealedPersonGo.
            EXPECT_GT(static_cast<cPerson*>(target)->GetPickUpTime(), 0.0f) << "no cure";
        }
    }
}

TEST_F(ServiceUnitTest, CopTurnsBackAtAMarauderThatIsNotActive)
{
    level->police = MakeStation<cPoliceStation>(OBJ_POLICE_STATION, "police");
    cCop* cop = MakeUnitInside<cCop>(OBJ_COP, "cop");
    cMarauder* marauder = MakeMarauder("invader", {600, 300});
    // An invader that has not been sent anywhere is waiting, which is the state the cop must leave
    // alone.
    ASSERT_EQ(marauder->GetState(), MARAUDER_WAITING);
    // The path is found and the cop does set out; it turns back without ever working.
    ASSERT_TRUE(level->FindPathToObject(cop, marauder, 0));
    int worked = 0;
    for (int i = 0; i < 600 && cop->GetState() != UNIT_IN_STATION; ++i)
    {
        cop->Update();
        worked += cop->GetState() == UNIT_WORK ? 1 : 0;
    }
    EXPECT_EQ(cop->GetState(), UNIT_IN_STATION);
    EXPECT_EQ(worked, 0);
    EXPECT_EQ(marauder->GetState(), MARAUDER_WAITING);
}

TEST_F(ServiceUnitTest, WorkDirectionsOfMedicsAndFirefighters)
{
    level->fire = MakeStation<cFireStation>(OBJ_FIRE_STATION, "firestation");
    level->hospital = Create<cHospital>(OBJ_HOSPITAL, "hospital", {150, 150}, "0;0");
    const vec2 at{500, 400};
    const struct
    {
        vec2 target;
        const char* animation;
        int sector;  // the firefighter's; -1 for the medic
    } cases[] = {
        {{600, 400}, "work0", 0}, {{600, 500}, "work1", 1}, {{500, 500}, "work2", 2},
        {{400, 500}, "work3", 3}, {{400, 400}, "work4", 4}, {{500, 300}, "work6", 6},
        {{600, 400}, "work0", -1}, {{600, 430}, "work0", -1}, {{500, 500}, "work1", -1},
        {{400, 400}, "work2", -1}, {{500, 300}, "work3", -1},
    };
    // The number follows the angle from the unit to the target, with y growing downwards. The
    // firefighter has eight sectors of 45 degrees: {600, 500} lies at 45, sector 1, and {500, 300}
    // at 270, sector 6. The medic has four of 90, so {500, 300} gives 3, and {600, 430}, about 17
    // degrees off, still gives 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.animation) + (c.sector < 0 ? " medic" : " firefighter"));
        cGameObject* target = MakeBuilding("burger", "2;0", c.target);
        cServiceUnit* unit = c.sector < 0 ? static_cast<cServiceUnit*>(Create<cMedic>(OBJ_MEDIC, "", at))
                                          : Create<cFirefighter>(OBJ_FIREFIGHTER, "firefighter", at);
        // The direction is chosen on entering UNIT_WORK, so the target has to be set before the
        // state.
        unit->SetTarget(target, 0);
        unit->SetState(UNIT_WORK);
        EXPECT_EQ(unit->GetAnimationName(), c.animation);
        if (c.sector >= 0)
        {
            EXPECT_EQ(static_cast<cFirefighter*>(unit)->GetFoamSector(), c.sector);
        }
    }
    // The medic runs in all eight directions.
    cMedic* medic = Create<cMedic>(OBJ_MEDIC, "", at);
    // From {500, 400} this target lies 200 left and 200 up, at 225 degrees, and 225 / 45 = 5.
    medic->SetTarget(MakeBuilding("burger", "2;0", {300, 200}), 0);
    medic->SetState(UNIT_RUN);
    EXPECT_EQ(medic->GetAnimationName(), "run5");
}
}  // namespace

namespace
{
// A seed whose next two draws are alerts (above 90 of 101) or not, as asked.
uint32_t SeedForIdle(bool first, bool second = false)
{
    // Tries seeds upwards from 1 until both draws fit. Seed 1 draws 3534, and 3534 % 101 = 100 is
    // an alert; then 1015, and 1015 % 101 = 5 is none. So a call with true and false returns 1.
    for (uint32_t seed = 1;; ++seed)
    {
        // Repeats the steps of the generator behind g_middle, wrapping at 32 bits. It has to match
        // that generator exactly, or the seeds found would mean other draws.
        const uint32_t a = seed * 69069u + 1u;
        const uint32_t b = a * 69069u + 1u;
        if (((a & 0x7FFFu) % 101 > 90) == first && ((b & 0x7FFFu) % 101 > 90) == second)
            return seed;
    }
}

TEST_F(ServiceUnitTest, IdleAlertsRepeatForCopsAndComeSingleForMedics)
{
    cCop* cop = Create<cCop>(OBJ_COP, "cop", {500, 500});
    cop->SetState(UNIT_REST);
    // Set after the cop has entered its rest, so that draws made before this point cannot use the
    // seed up.
    g_middle->SetSeed(SeedForIdle(true));
    cop->OnMessage(OBJMSG_ANIM_END, ANIM_ONCE);
    EXPECT_EQ(cop->GetAnimationName(), "alert0");
    // The alert then plays 3 to 5 more times without a draw.
    const uint32_t seed = g_middle->GetSeed();
    // The low 15 bits of the present seed are the last value drawn, so the count can be worked out
    // from it: a last draw of 1015 gives 3 + 1015 % 3 = 4.
    const int repeats = 3 + static_cast<int>((seed & 0x7FFFu) % 3);
    for (int i = 0; i < repeats; ++i)
    {
        cop->OnMessage(OBJMSG_ANIM_END, ANIM_ONCE);
        EXPECT_EQ(cop->GetAnimationName(), "alert0");
        // An unchanged seed proves that the repeat made no draw.
        EXPECT_EQ(g_middle->GetSeed(), seed);
    }
    g_middle->SetSeed(SeedForIdle(false));
    // The repeats are used up, so this end of the animation draws again, and the seed makes it no
    // alert.
    cop->OnMessage(OBJMSG_ANIM_END, ANIM_ONCE);
    EXPECT_EQ(cop->GetAnimationName(), "rest");

    // The medic draws a second time for its other alert, and repeats none.
    cMedic* medic = Create<cMedic>(OBJ_MEDIC, "", {600, 500});
    medic->SetState(UNIT_REST);
    const struct
    {
        bool first, second;
        const char* animation;
    } cases[] = {{true, true, "alert0"}, {false, true, "alert1"}, {false, false, "rest"}};
    for (const auto& c : cases)
    {
        g_middle->SetSeed(SeedForIdle(c.first, c.second));
        // The same medic goes through the rows in order. Had the first alert left repeats behind,
        // the second row would show alert0 again and not alert1.
        medic->OnMessage(OBJMSG_ANIM_END, ANIM_ONCE);
        EXPECT_EQ(medic->GetAnimationName(), c.animation);
    }
}
}  // namespace
