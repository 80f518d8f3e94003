/*
 * Follows a level from its stored record to its first steps, and checks what happens when that
 * record is absent or broken. Most tests build objects in the live level, pass them through
 * StoreAndPlay and then fetch them again with All, GetBase or GetVehicle, because what counts is
 * the played level and not the objects first made. The load tests write to the level buffers of
 * g_middle and drive the level through ReloadLevel or a change of focus. A level that cannot start
 * stays in MODE_NONE, and its next Step hands the screen to the widget called "map".
 */
#include "RulesFixture.h"

#include "engine/files/ByteBuffer.h"
#include "game/framework/LevelScenario.h"
#include "game/world/Animal.h"
#include "game/world/Base.h"
#include "game/world/Boat.h"
#include "game/world/Helicopter.h"
#include "game/world/Build.h"
#include "game/world/Item.h"
#include "game/world/Train.h"

#include <functional>

namespace
{
using LevelLifeTest = RulesTest;

TEST_F(LevelLifeTest, TheLevelScreenIsSetUpOnce)
{
    EXPECT_EQ(g_vamirWidget, level);
    EXPECT_EQ(level->GetName(), "level");
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetColumns(), 32);
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetRows(), 24);
    EXPECT_EQ(level->GetCellSize().x, 32.0f);
    EXPECT_EQ(level->GetLayerBlend(1), BLEND_ADD);
    // Before any bonus starts, the timers hold -1 rather than 0.
    for (int kind = 0; kind < BONUS_KIND_COUNT; ++kind)
        EXPECT_EQ(level->GetBonusTimer(kind), -1.0f);
    // Only layers 5, 6 and 7 may move: for 5 both comparisons are false, while 4 passes the first
    // and 8 the second.
    for (int layer = 0; layer < 10; ++layer)
        EXPECT_EQ(level->IsLayerFrozen(layer), layer < 5 || layer > 7) << layer;
}

// Three outcomes are told apart here: an index outside the scenario, an index inside it without a
// record, and an index with a record.
TEST_F(LevelLifeTest, ALevelThatDoesNotExistIsNotPlayed)
{
    level->SetLevelName("004");
    // Slots count from 0, so the level named "004" goes to slot 3. This is the one record the test
    // can load at its end.
    level->SaveLevel(*g_middle->GetLevelBuffer(3), 100);
    const int past = ScenarioLevelCount();
    // These are the nearest wrong indexes on either side of the valid range 0 to past - 1. Both
    // loading and storing have to refuse them without touching a buffer.
    for (int index : {-1, past})
    {
        Player()->currentLevel = index;
        EXPECT_FALSE(level->ReloadLevel()) << index;
        level->StoreLevel();
    }
    // Each index is tried once, so exactly one line per index and operation is expected. The two
    // checks take one end of the range for loading and the other for storing.
    EXPECT_EQ(CountLog("Can't load level " + std::to_string(past) + ": no such level"), 1);
    EXPECT_EQ(CountLog("Can't store level -1: no such level"), 1);
    // A level without a file has an empty record: it would never end.
    Player()->currentLevel = 5;
    EXPECT_FALSE(level->ReloadLevel());
    EXPECT_EQ(CountLog("Level 5 has no record, back to the map"), 1);
    // The refusals before must leave the level able to load. The name read back comes from the
    // record in slot 3.
    Player()->currentLevel = 3;
    EXPECT_TRUE(level->ReloadLevel());
    EXPECT_EQ(level->GetLevelName(), "004");
}

TEST_F(LevelLifeTest, ActivatingALevelThatCannotLoadGoesBackToTheMap)
{
    // The fallback looks for a widget by this name, so one has to exist before the level gives up.
    new vgk::cWidget("map");
    Player()->currentLevel = 41;
    // Gaining the focus is what tries to load the level. The failure shows first as MODE_NONE, and
    // the test takes one Step before it expects the map.
    g_game->SetFocus("level");
    EXPECT_EQ(level->GetMode(), MODE_NONE);
    level->Step();
    EXPECT_EQ(g_game->GetCurrentWidget()->GetName(), "map");
}

TEST_F(LevelLifeTest, TheStartPlacesPeopleUnitsAndWaitingWorkers)
{
    BuildWall();
    // Closes cell (16, 12). With cells 32 wide, column 16 begins at x = 512, between the workers
    // at x = 320 and x = 700, so the second one is cut off from the base at x = 160.
    level->SetCellKind(16, 12, -1);
    cBase* base = MakeBase({160, 400});
    Make(OBJ_WORKER, "", {320, 400});
    Make(OBJ_WORKER, "", {700, 400});
    // The three persons cover the three start states: one 10 units from the base, one far from it,
    // and one whose type name asks for the helicopter.
    Make(OBJ_PERSON, "", {150, 400});
    Make(OBJ_PERSON, "", {320, 600});
    Make(OBJ_PERSON, "helicopter", {330, 650});
    base->SetState(0);
    StoreAndPlay("004");
    // Record order, as the layer holds them before the first sorting step.
    const std::vector<cWorker*> workers = All<cWorker>(OBJ_WORKER);
    const std::vector<cPerson*> persons = All<cPerson>(OBJ_PERSON);
    EXPECT_EQ(workers[0]->GetState(), WORKER_FREE);
    EXPECT_EQ(workers[1]->GetState(), WORKER_WAIT) << "no way to the base";
    EXPECT_EQ(persons[0]->GetState(), PERSON_IN_BASE);
    // The person was made at x = 150, so 256 shows that the start moved it and did not just change
    // its state.
    EXPECT_EQ(persons[0]->GetPosition().x, 256.0f) << "at the base's spot";
    EXPECT_EQ(persons[1]->GetState(), PERSON_IDLE);
    EXPECT_EQ(persons[2]->GetState(), PERSON_WAIT_HELICOPTER);

    // The same level again starts the same way.
    const std::vector<GridCell> freeCells = level->GetFreeCells();
    // Reloads without storing again. A start that left its changes in the record or in the grid
    // would give other states or another number of free cells.
    ASSERT_TRUE(level->ReloadLevel());
    EXPECT_EQ(All<cWorker>(OBJ_WORKER)[1]->GetState(), WORKER_WAIT);
    EXPECT_EQ(All<cPerson>(OBJ_PERSON)[0]->GetState(), PERSON_IN_BASE);
    EXPECT_EQ(level->GetFreeCells().size(), freeCells.size());
}

// Waiting and being cut off are judged by the way to the base. Without one there is nothing to
// measure against, so even the worker beyond the wall is free.
TEST_F(LevelLifeTest, WithoutABaseNoWorkerWaitsAndEveryPersonIsIdle)
{
    BuildWall();
    Make(OBJ_WORKER, "", {700, 400});
    Make(OBJ_PERSON, "", {150, 400});
    StoreAndPlay("004");
    EXPECT_EQ(All<cWorker>(OBJ_WORKER)[0]->GetState(), WORKER_FREE);
    EXPECT_EQ(All<cPerson>(OBJ_PERSON)[0]->GetState(), PERSON_IDLE);
    EXPECT_TRUE(All<cPerson>(OBJ_PERSON)[0]->IsActive()) << "no reachability without a base";
}

TEST_F(LevelLifeTest, TheFactoryMakesTheWorldTypesItHas)
{
    // Pairs each type number with whether the factory makes it. The refused ones must give null
    // and not an object of some other type.
    const struct
    {
        int type;
        bool made;
    } cases[] = {
        {OBJ_BUILD, true},   {OBJ_WORKER, true},     {OBJ_ITEM, true},       {OBJ_PERSON, true},
        {OBJ_BASE, true},    {OBJ_MARAUDER, true},   {OBJ_MAN_CLOUD, true},  {OBJ_COMICS_BASE, true},
        {103, false},        {105, false},           {106, false},           {107, false},
        {OBJ_MAP_DESTR, false}, {131, false},        {OBJ_RENDER_AREA, true}, {OBJ_NODE, true},
        {OBJ_ANIMAL, true},
    };
    cVamirWidget& plain = *level;
    for (const auto& c : cases)
    {
        // The class-qualified call runs this class's own factory even where a derived level
        // overrides it, so the table describes the basic types alone.
        cObject* object = plain.cVamirWidget::CreateObject(c.type, 0);
        EXPECT_EQ(object != nullptr, c.made) << c.type;
        // A null is the expected answer for the refused types, and EXPECT_EQ does not leave the
        // test, so the object is looked at only if there is one.
        if (object)
        {
            EXPECT_EQ(object->GetTypeId(), c.type);
        }
    }
}

// The record is written without the factory, as a level editor of the past may have left it.
TEST_F(LevelLifeTest, ADecorativeAnimalInTheRecordIsMadeAmongTheUnitsAndTheGridIsStillRead)
{
    AddSprite("rabbit_run0", 16, 16);
    // Made with new and added by hand, so that the factory has no part in writing the record and
    // is put to the test only when it is read back.
    auto* rabbit = new cAnimal(level);
    rabbit->SetLayer(6);
    level->AddObject(rabbit, 0);
    rabbit->SetPosition({400, 400});
    rabbit->Init("rabbit");
    MakeBase({160, 400});
    // A single marked cell. Its right-hand neighbour is checked as well, since a grid read from a
    // shifted offset would put the mark elsewhere.
    level->SetCellKind(20, 5, -1);
    StoreAndPlay("004");

    EXPECT_EQ(CountLog("Invalid object type"), 0);
    const std::vector<cObject*>& units = level->GetLayer(6);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units.front()->GetTypeId(), OBJ_ANIMAL);
    EXPECT_EQ(units.front()->GetTypeName(), "rabbit");
    // The base was added after the animal and the grid follows all objects. A reader that lost its
    // place at the animal would miss both.
    EXPECT_NE(level->GetBase(), nullptr) << "the objects after the animal";
    EXPECT_EQ(level->GetCellKind(20, 5), -1) << "the grid after the objects";
    EXPECT_EQ(level->GetCellKind(21, 5), 0);
}

TEST_F(LevelLifeTest, ItemsOnABuildingBelongToIt)
{
    AddSprite("burger0_br", 64, 64);
    cObject* building = Make(OBJ_BUILD, "burger", {600, 300});
    cObject* item = Make(OBJ_ITEM, "food", {600, 300});
    // The item's data holds the id of the building it lies on, and the link has to be found again
    // from that number once the level is played. 999 matches no building here, so the wood stays
    // on its own.
    item->SetData(building->GetId());
    Make(OBJ_ITEM, "wood", {700, 300})->SetData(999);
    StoreAndPlay("004");
    auto* build = All<cBuild>(OBJ_BUILD)[0];
    const std::vector<cItem*> items = All<cItem>(OBJ_ITEM);
    // The link must hold in both directions, and an item that belongs to a building is hidden
    // while a free one is shown.
    EXPECT_EQ(build->GetItem(), items[0]);
    EXPECT_EQ(items[0]->GetBuilding(), build);
    EXPECT_FALSE(items[0]->IsVisible());
    EXPECT_TRUE(items[1]->IsVisible());
    EXPECT_EQ(items[1]->GetBuilding(), nullptr);
}
}  // namespace

// Tag "0;0" makes a port intact, an empty tag leaves it broken.
TEST_F(LevelLifeTest, VehiclesWaitAtTheirIntactPortsAndTheTrainLearnsItsTrack)
{
    for (bool intact : {true, false})
    {
        // Both rounds share one level, so the ports and vehicles of the first must go before the
        // second makes its own.
        level->ClearLevel();
        for (int type : {OBJ_HELIPORT, OBJ_SEAPORT})
        {
            cObject* port = level->CreateObject(type, 0);
            // The comparison counts as 0 or 1, which puts the heliport at x = 200 and the seaport
            // at x = 500.
            port->SetPosition({200.0f + 300.0f * (type == OBJ_SEAPORT), 200.0f});
            port->SetTag(intact ? "0;0" : "");
            port->Init("");
        }
        Make<cObject>(OBJ_HELICOPTER, "", {600, 600});
        Make<cObject>(OBJ_BOAT, "", {800, 100});
        Make<cObject>(OBJ_TRAIN, "", {100, 300});
        // The barrier lies at the train's height, y = 300, and bears the name "train". The train
        // can list it as a blocker only after it has found its track.
        Make(OBJ_BARRIER, "", {400, 300})->SetName("train");
        StoreAndPlay("004");
        ASSERT_TRUE(level->GetTrain());
        EXPECT_EQ(level->GetTrain()->GetBlockers().size(), 1u) << "the track is known";
        cVehicle* helicopter = level->GetVehicle(JOB_HELICOPTER_TRIP);
        cVehicle* boat = level->GetVehicle(JOB_BOAT_TRIP);
        // Stops the test here if a vehicle is absent, since the lines below dereference both.
        ASSERT_TRUE(helicopter && boat);
        // With a broken port the helicopter has no target, and the boat is off instead of moored.
        EXPECT_EQ(helicopter->GetTarget() != nullptr, intact) << "intact " << intact;
        if (intact)
        {
            EXPECT_EQ(helicopter->GetTarget()->GetTypeId(), OBJ_HELIPORT);
        }
        EXPECT_EQ(boat->GetTripState(), intact ? BOAT_MOORED : BOAT_OFF) << "intact " << intact;
    }
}

// The vehicle's job is over: the person it stood over is its cargo and its port the target.
TEST_F(LevelLifeTest, AVehicleSentHomeTakesThePersonAndGoesToItsPort)
{
    for (int type : {OBJ_HELIPORT, OBJ_SEAPORT})
    {
        cObject* port = level->CreateObject(type, 0);
        port->SetPosition({200.0f + 300.0f * (type == OBJ_SEAPORT), 200.0f});
        port->SetTag("0;0");
        port->Init("");
    }
    Make<cObject>(OBJ_HELICOPTER, "", {600, 600});
    Make<cObject>(OBJ_BOAT, "", {800, 100});
    Make(OBJ_PERSON, "helicopter", {330, 650});
    Make(OBJ_PERSON, "boat", {830, 100});
    StoreAndPlay("004");
    // The order is that of creation: index 0 is the helicopter's passenger, index 1 the boat's.
    const std::vector<cPerson*> persons = All<cPerson>(OBJ_PERSON);
    cVehicle* helicopter = level->GetVehicle(JOB_HELICOPTER_TRIP);
    cVehicle* boat = level->GetVehicle(JOB_BOAT_TRIP);
    // Puts each vehicle in the state it has at the end of its job, with the person still as its
    // target.
    helicopter->SetTarget(persons[0]);
    boat->SetTarget(persons[1]);
    // The event carries the vehicle as an integer, so the pointer passed must be the cVehicle
    // itself. Each kind of vehicle has its own event.
    level->OnGameEvent(WEVT_HELICOPTER_HOME, reinterpret_cast<intptr_t>(helicopter));
    level->OnGameEvent(WEVT_BOAT_HOME, reinterpret_cast<intptr_t>(boat));
    // The former target has become the cargo and the port has taken its place as target. Were the
    // port set first, the person would be lost.
    EXPECT_EQ(helicopter->GetCargo(), persons[0]);
    EXPECT_EQ(helicopter->GetTarget()->GetTypeId(), OBJ_HELIPORT);
    EXPECT_EQ(boat->GetCargo(), persons[1]);
    EXPECT_EQ(boat->GetTarget()->GetTypeId(), OBJ_SEAPORT);
}

namespace
{
// A level record damaged in one of the ways a file can be: cut short, or with bytes that stop
// the objects.
struct Damage
{
    // Names the case in the failure messages.
    const char* what;
    // Changes the bytes in place. It may shorten the string, so offsets taken earlier can lie
    // beyond its end afterwards.
    std::function<void(std::string&)> apply;
    // A part of the log line that this damage must cause exactly once.
    const char* logged;
};

// Overwrites four bytes with the lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. The string
// must already reach to at + 3, as it is not made longer.
void PutInt(std::string& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}
}  // namespace

TEST_F(LevelLifeTest, ADamagedRecordIsNotStartedAndThePlayerIsToldOnTheMap)
{
    (*gLocaleTable)["ErrorLevelLoad"] = "This level could not be loaded.";
    new vgk::cWidget("map");
    MakeBase({160, 400});
    Make(OBJ_WORKER, "", {320, 400});
    level->SetLevelName("002");
    level->SaveLevel(*g_middle->GetLevelBuffer(1), 100);
    const cByteBuffer* stored = g_middle->GetLevelBuffer(1);
    // A copy of the intact bytes, needed because SetData replaces the buffer's content in every
    // round.
    const std::string whole(stored->Data().begin(), stored->Data().end());
    // Version, the name "002", the last id, then the count and the first object's type.
    const size_t countAt = 4 + 2 + 3 + 4;
    // Eight bytes ahead of the cells and eight for each of the 32 * 24 cells make 6152. The grid
    // ends the record, so cutting this many bytes removes it entirely and cutting half leaves it
    // incomplete.
    const size_t gridBytes = 8 + 32 * 24 * 8;
    // The count sits at offset 13 and the first type at 17. Cutting to 17 bytes keeps a count with
    // no objects behind it, while the huge count sends the reader past the last object into bytes
    // that are no type.
    const std::vector<Damage> damages = {
        {"cut in the grid", [&](std::string& b) { b.resize(b.size() - gridBytes / 2); }, "Grid record holds"},
        {"cut after the objects", [&](std::string& b) { b.resize(b.size() - gridBytes); }, "The grid record is missing"},
        {"cut before the objects", [&](std::string& b) { b.resize(countAt + 4); }, "the grid is not read"},
        {"object count 0x7fffffff", [&](std::string& b) { PutInt(b, countAt, 0x7FFFFFFF); }, "Invalid object type"},
        {"a bit flipped in a type", [&](std::string& b) { b[countAt + 4] ^= 0x40; }, "Invalid object type"},
    };
    Player()->currentLevel = 1;
    const std::vector<cPlayerLevel> records = Player()->levels;
    for (const Damage& damage : damages)
    {
        std::string bytes = whole;
        damage.apply(bytes);
        g_middle->GetLevelBuffer(1)->SetData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        // Two of the damages share the same log text, so each round measures the increase and not
        // the total.
        const int before = CountLog(damage.logged);
        // Leaves the level first, so that the next line is a real activation and loads the record
        // again.
        g_game->SetFocus("map");
        g_game->SetFocus("level");
        EXPECT_EQ(level->GetMode(), MODE_NONE) << damage.what;
        EXPECT_TRUE(All(OBJ_WORKER).empty()) << damage.what << ": the damaged level is cleared";
        level->Step();
        EXPECT_EQ(g_game->GetCurrentWidget()->GetName(), "map") << damage.what;
        EXPECT_EQ(CountLog(damage.logged), before + 1) << damage.what;
        EXPECT_EQ(g_middle->GetPendingNotice(), "This level could not be loaded.") << damage.what;
        // Posts over the notice, or the next round could pass on the text left by this one.
        g_middle->PostNotice("");
        // A failed start must not count as a play or change the state of any level.
        for (size_t i = 0; i < records.size(); ++i)
        {
            EXPECT_EQ(Player()->levels[i].state, records[i].state) << damage.what << ": level " << i;
            EXPECT_EQ(Player()->levels[i].plays, records[i].plays) << damage.what << ": level " << i;
        }
        EXPECT_EQ(Player()->currentLevel, 1);
    }
    EXPECT_EQ(CountLog("Level '002' is damaged and is not started"), static_cast<int>(damages.size()));

    // The whole record is played.
    g_middle->GetLevelBuffer(1)->SetData(std::vector<uint8_t>(whole.begin(), whole.end()));
    // After all the failures the same slot starts normally, so no refusal is remembered.
    g_game->SetFocus("map");
    g_game->SetFocus("level");
    EXPECT_EQ(level->GetMode(), MODE_LOADING);
    EXPECT_EQ(g_middle->GetPendingNotice(), "");
}
