#include "RulesFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/render/Render.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/TargetJob.h"
#include "game/world/Boat.h"
#include "game/world/Helicopter.h"
#include "game/world/ResourceText.h"
#include "game/world/ServiceUnit.h"

#include <algorithm>
#include <cmath>

namespace
{
class OrdersTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        MakeBase({160, 400});
    }
    cTestBarrier* MakeBarrier(const vec2& position)
    {
        return Make<cTestBarrier>(OBJ_BARRIER, "tree00", position);
    }
    std::vector<cWorker*> Workers() { return All<cWorker>(OBJ_WORKER); }
    // A press on the building's button of the given part, as the screen makes it; whether it
    // gave an order.
    bool PressSlotButton(cBuild* building, int32_t part)
    {
        g_render->FullViewport() = cRenderViewport{0, 0, 1024, 768};
        const vec2 offset = building->GetSlot(part - cBuild::kFirstSlotPart).GetOffset();
        const vec2 button{building->GetPosition().x + offset.x, building->GetPosition().y + offset.y};
        const vec2 screen = level->WorldToScreen(button);
        Win32Test_SetCursorClientPos(static_cast<int>(std::lround(screen.x)),
                                     static_cast<int>(std::lround(768.0f - screen.y)));
        level->Step();
        EXPECT_EQ(building->HitTest(level->GetCursorWorldPos()), part);
        const int given = level->GetOrdersGiven();
        level->OnObjectClicked(building);
        return level->GetOrdersGiven() > given;
    }
    std::vector<cTestBarrier*> Barriers() { return All<cTestBarrier>(OBJ_BARRIER); }
};

TEST_F(OrdersTest, TheNearestFreeWorkerGoesAndTheEarlierOfEqualOnes)
{
    // Two workers equally far from the first barrier, a third farther.
    Make(OBJ_WORKER, "", {592, 208});
    Make(OBJ_WORKER, "", {592, 592});
    Make(OBJ_WORKER, "", {900, 400});
    MakeBarrier({592, 400});
    StoreAndPlay("004");
    SetStock(100);
    const std::vector<cWorker*> workers = Workers();
    level->OnObjectClicked(Barriers()[0]);
    level->Step();
    // The step sorts layer 6 by depth before the dispatch: the earlier there wins.
    const std::vector<cObject*>& layer = level->GetLayer(6);
    const bool upperFirst = std::find(layer.begin(), layer.end(), workers[1]) <
                            std::find(layer.begin(), layer.end(), workers[0]);
    cWorker* first = upperFirst ? workers[1] : workers[0];
    cWorker* second = upperFirst ? workers[0] : workers[1];
    EXPECT_EQ(first->GetTarget(), Barriers()[0]);
    EXPECT_EQ(second->GetTarget(), nullptr);
    EXPECT_EQ(workers[2]->GetTarget(), nullptr);
    EXPECT_EQ(first->GetOrderPrice().amounts, Amounts(20, 0, 0, 0).amounts);
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 80);
    // What was paid sinks, with a minus, from over the barrier.
    ASSERT_EQ(level->FloatingTexts().size(), 1u);
    const FloatingText& cost = level->FloatingTexts().front();
    EXPECT_EQ(cost.text, std::string("-20") + ResourceGlyphs[RES_FOOD]);
    EXPECT_LT(cost.rise, 0.0f);
    EXPECT_NEAR(cost.position.x, 592.0f, 64.0f);
}

TEST_F(OrdersTest, AnOrderWaitsForAUnitAndARightClickRefundsWhatWasPaid)
{
    BuildWall();
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({528, 400});
    MakeBarrier({320, 600});
    StoreAndPlay("004");
    SetStock(60);
    level->OnObjectClicked(Barriers()[0]);
    level->OnObjectClicked(Barriers()[1]);
    const std::vector<cWorker*> workers = Workers();
    level->Step();
    ASSERT_EQ(level->GetOrders().size(), 2u);
    EXPECT_NE(level->GetOrders().front().unit, nullptr);
    EXPECT_EQ(level->GetOrders().back().unit, nullptr) << "the second waits: no free worker";
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 40) << "only the taken order is paid";

    level->OnGameEvent(WEVT_MOUSEDOWN, 2);
    EXPECT_TRUE(level->GetOrders().empty());
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 60);
    EXPECT_EQ(workers[0]->GetState(), WORKER_FREE);
    EXPECT_EQ(Barriers()[0]->GetTargetMarks(), 0);
    EXPECT_EQ(Barriers()[1]->GetTargetMarks(), 0);
    // Kept as designed: a refund is an earning, so it raises the score.
    EXPECT_EQ(level->GetTotalIncome(), 20);
}

TEST_F(OrdersTest, ARightClickLeavesTheWorkerOnItsWayToTheDynamiteRock)
{
    Make(OBJ_WORKER, "", {320, 300});
    Make(OBJ_WORKER, "", {320, 500});
    MakeBarrier({600, 300});
    MakeBarrier({600, 500});
    StoreAndPlay("004");
    SetStock(60);
    // Layer 6 is sorted by depth in every step: keep the workers as they were made.
    const std::vector<cWorker*> workers = Workers();
    level->SetDynamiteBarrier(Barriers()[1]);
    level->OnObjectClicked(Barriers()[0]);
    level->OnObjectClicked(Barriers()[1]);
    level->Step();
    level->OnGameEvent(WEVT_MOUSEDOWN, 2);
    EXPECT_EQ(workers[0]->GetState(), WORKER_FREE);
    EXPECT_EQ(workers[1]->GetState(), WORKER_GO);
    EXPECT_EQ(workers[1]->GetTarget(), Barriers()[1]);
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 40);
}

// The pointer over a worker at work, over his tree: the tree is hovered and clicked, never
// the worker, whose order would send another worker to him.
TEST_F(OrdersTest, APointerOverAWorkerAtWorkReachesHisTargetBeneath)
{
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({528, 400});
    StoreAndPlay("004");
    SetStock(60);
    cWorker* worker = Workers()[0];
    cTestBarrier* tree = Barriers()[0];
    level->OnObjectClicked(tree);
    for (int i = 0; i < 30 * 60 && worker->GetState() != WORKER_WORK; ++i)
        level->Step();
    ASSERT_EQ(worker->GetState(), WORKER_WORK);
    // Where the worker's frame and the tree's overlap, on the virtual screen's pixels.
    g_render->FullViewport() = cRenderViewport{0, 0, 1024, 768};
    const rect a = worker->GetBounds(-1);
    const rect b = tree->GetBounds(-1);
    const float x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
    const float y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
    ASSERT_TRUE(x0 < x1 && y0 < y1) << "the worker stands over his tree";
    const vec2 screen = level->WorldToScreen(vec2{(x0 + x1) / 2.0f, (y0 + y1) / 2.0f});
    Win32Test_SetCursorClientPos(static_cast<int>(screen.x), static_cast<int>(768.0f - screen.y));
    level->Step();
    EXPECT_EQ(level->GetHovered(), tree);
    Win32Test_Reset();
}

TEST_F(OrdersTest, RefusalsShowTheirHints)
{
    BuildWall();
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({528, 400});
    MakeBarrier({800, 400});
    StoreAndPlay("004");
    SetStock(10);
    level->OnObjectClicked(Barriers()[1]);
    level->OnObjectClicked(Barriers()[0]);
    ASSERT_EQ(level->hints.size(), 2u);
    EXPECT_EQ(level->hints[0], "Blocked") << "cut off behind the wall";
    EXPECT_EQ(level->hints[1], "Need more: " + g_shortfallColor + "10^^^FFFFFFFF" + ResourceGlyphs[RES_FOOD] + "^^");
    EXPECT_TRUE(level->GetOrders().empty());
    EXPECT_EQ(Barriers()[0]->GetTargetMarks(), 0);
}

// The order procedure's test asks the stock once, short or not, for a worker's job and for a
// vehicle's call alike: the target's own check leaves the price to it.
TEST_F(OrdersTest, AnOrdersTestAsksTheStockOnce)
{
    cObject* port = level->CreateObject(OBJ_HELIPORT, 0);
    port->SetPosition({300.0f, 200.0f});
    port->SetTag("0;0");
    port->Init("");
    Make<cObject>(OBJ_HELICOPTER, "", {600, 600});
    Make(OBJ_PERSON, "helicopter", {330, 650});
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({600, 400});
    StoreAndPlay("004");
    cVehicle* helicopter = level->GetVehicle(JOB_HELICOPTER_TRIP);
    for (int i = 0; i < 900 && !helicopter->IsReady(); ++i)
        level->Step();
    ASSERT_TRUE(helicopter->IsReady());
    for (cGameObject* target : {static_cast<cGameObject*>(Barriers()[0]), All(OBJ_PERSON)[0]})
        for (const bool enough : {false, true})
        {
            cResources stock = target->GetPrice();
            for (int32_t& amount : stock.amounts)
                amount -= enough ? 0 : 1;
            level->GetStock().amounts = stock.amounts;
            level->stockAsked = 0;
            EXPECT_EQ(level->TestOrder(target, 1), enough ? ORDER_ALLOWED : ORDER_NEED_MORE) << target->GetTypeName();
            EXPECT_EQ(level->stockAsked, 1) << target->GetTypeName() << (enough ? ", enough" : ", short");
        }
}

// From the click to the payment a queued order asks the stock three times: the click's test,
// the dispatcher's test as a unit is free, and the payment's own guard.
TEST_F(OrdersTest, AQueuedOrderAsksTheStockOnceAtTheClickAndOnceAtTheDispatch)
{
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({600, 400});
    StoreAndPlay("004");
    SetStock(60);
    level->stockAsked = 0;
    level->OnObjectClicked(Barriers()[0]);
    ASSERT_EQ(level->GetOrders().size(), 1u);
    EXPECT_EQ(level->stockAsked, 1);
    level->Step();
    ASSERT_EQ(Workers()[0]->GetTarget(), Barriers()[0]);
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 40) << "paid";
    EXPECT_EQ(level->stockAsked, 3);
}

TEST_F(OrdersTest, AnOrderThatCanNoLongerBePaidIsDroppedUnpaid)
{
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({600, 400});
    StoreAndPlay("004");
    SetStock(60);
    cTestBarrier* barrier = Barriers()[0];
    level->OnObjectClicked(barrier);
    ASSERT_EQ(barrier->GetTargetMarks(), 1);
    // Without a free place the order waits, unpaid and kept, whatever the stock.
    barrier->code = ORDER_NO_PLACE;
    SetStock(5);
    level->Step();
    ASSERT_EQ(level->GetOrders().size(), 1u);
    EXPECT_EQ(Workers()[0]->GetTarget(), nullptr);
    EXPECT_TRUE(level->hints.empty());
    // Free again, its price is asked before anything is paid: dropped, with the word.
    barrier->code.reset();
    level->Step();
    EXPECT_TRUE(level->GetOrders().empty());
    EXPECT_EQ(barrier->GetTargetMarks(), 0);
    EXPECT_EQ(Workers()[0]->GetTarget(), nullptr);
    EXPECT_TRUE(Workers()[0]->GetOrderPrice().IsEmpty());
    EXPECT_EQ(level->GetStock().amounts[RES_FOOD], 5);
    ASSERT_FALSE(level->hints.empty());
    EXPECT_EQ(level->hints.back().rfind("Need more: ", 0), 0u);
}

// A waiting person or a boat item calls its vehicle at once, paid on the click; a vehicle on
// a trip is busy for the next click.
TEST_F(OrdersTest, AWaitingPersonOrABoatItemCallsItsVehicleAtOnce)
{
    (*gLocaleTable)["HelicopterIsBusy"] = "Helicopter busy";
    (*gLocaleTable)["BoatIsBusy"] = "Boat busy";
    for (int type : {OBJ_HELIPORT, OBJ_SEAPORT})
    {
        cObject* port = level->CreateObject(type, 0);
        port->SetPosition({300.0f + 300.0f * (type == OBJ_SEAPORT), 200.0f});
        port->SetTag("0;0");
        port->Init("");
    }
    Make<cObject>(OBJ_HELICOPTER, "", {600, 600});
    Make<cObject>(OBJ_BOAT, "", {800, 100});
    Make(OBJ_PERSON, "helicopter", {330, 650});
    Make(OBJ_PERSON, "boat", {830, 300});
    Make(OBJ_BOAT_ITEM, "wood", {900, 300});
    StoreAndPlay("004");
    auto person = [this](const std::string& kind) {
        for (cGameObject* found : All(OBJ_PERSON))
            if (found->GetTypeName() == kind)
                return found;
        return static_cast<cGameObject*>(nullptr);
    };
    cGameObject* flier = person("helicopter");
    cGameObject* swimmer = person("boat");
    cGameObject* raft = All(OBJ_BOAT_ITEM)[0];
    ASSERT_TRUE(flier && swimmer);
    cVehicle* helicopter = level->GetVehicle(JOB_HELICOPTER_TRIP);
    cVehicle* boat = level->GetVehicle(JOB_BOAT_TRIP);
    SetStock(0, 0, 0, 50);

    level->OnObjectClicked(flier);
    ASSERT_EQ(level->hints.size(), 1u);
    EXPECT_EQ(level->hints.back(), "Helicopter busy") << "still flying in to its pad";
    for (int i = 0; i < 900 && !helicopter->IsReady(); ++i)
        level->Step();
    ASSERT_TRUE(helicopter->IsReady());

    level->OnObjectClicked(flier);
    ASSERT_EQ(level->hints.size(), 2u);
    EXPECT_EQ(level->hints.back().rfind("Need more: ", 0), 0u);
    EXPECT_EQ(helicopter->GetTarget(), nullptr);

    SetStock(0, 0, 0, 180);
    level->OnObjectClicked(flier);
    EXPECT_EQ(helicopter->GetTarget(), flier);
    EXPECT_EQ(flier->GetState(), 0) << "no longer waiting: a second click does nothing";
    level->OnObjectClicked(flier);
    EXPECT_EQ(level->GetStock().amounts[RES_GAS], 180 - JobPrice(JOB_HELICOPTER_TRIP).amounts[RES_GAS]);

    // Short of the raft's price: the hint any unpaid order shows, and the raft stays.
    const int32_t raftGas = JobPrice(JOB_BOAT_TRIP, CALLEE_BOAT_ITEM).amounts[RES_GAS];
    SetStock(0, 0, 0, raftGas - 1);
    level->OnObjectClicked(raft);
    EXPECT_EQ(level->hints.back().rfind("Need more: ", 0), 0u);
    EXPECT_EQ(boat->GetTarget(), nullptr);
    EXPECT_EQ(level->GetStock().amounts[RES_GAS], raftGas - 1);
    SetStock(0, 0, 0, raftGas);
    level->OnObjectClicked(raft);
    EXPECT_EQ(boat->GetTarget(), raft);
    EXPECT_EQ(raft->GetState(), 0);
    EXPECT_EQ(level->GetStock().amounts[RES_GAS], 0);
    level->OnObjectClicked(swimmer);
    EXPECT_EQ(level->hints.back(), "Boat busy");
    EXPECT_EQ(swimmer->GetState(), PERSON_WAIT_BOAT);
    EXPECT_TRUE(level->GetOrders().empty()) << "no unit is sent";

    level->Step();
    EXPECT_EQ(helicopter->GetTripState(), HELI_SPIN_UP);
    EXPECT_EQ(boat->GetTripState(), BOAT_SAILING);
}

TEST_F(OrdersTest, PathsToObjectsRefuseMissingTargetsAndGoalsOffTheGrid)
{
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({600, 400});
    StoreAndPlay("004");
    cWorker* worker = Workers()[0];
    EXPECT_FALSE(level->FindPathToObject(worker, nullptr, 0));
    EXPECT_FALSE(level->FindPathToObject(nullptr, Barriers()[0], 0));
    cObject* outside = Make<cObject>(OBJ_OBJECT, "", {-40, 400});
    EXPECT_FALSE(level->FindPathToObject(worker, outside, 0));

    GridCell cell;
    level->WorldToCell(cell, Barriers()[0]->GetPosition());
    ASSERT_TRUE(level->IsCellBlockedAt(cell));
    ASSERT_TRUE(level->FindPathToObject(worker, Barriers()[0], 1));
    EXPECT_TRUE(level->IsCellBlockedAt(cell)) << "the goal cell is blocked again";
    // The walk ends beside the barrier, on the side it comes from.
    EXPECT_EQ(worker->GetPath().back().x, 600.0f - 16.0f);
    EXPECT_EQ(worker->GetPath().back().y, 400.0f);
}

TEST_F(OrdersTest, AUnitThatStartsInItsStationLeavesItOnTheFirstOrder)
{
    AddSprite("hospital", 96, 96);
    AddSprite("medic_wait270", 16, 24);
    AddSprite("man_ill", 16, 24);
    AddSprite("wman_ill", 16, 24);
    cObject* hospital = level->CreateObject(OBJ_HOSPITAL, 0);
    hospital->SetTag("0;0");
    hospital->SetPosition({600, 600});
    hospital->Init("hospital");
    Make<cObject>(OBJ_NODE, "", {600, 520})->SetData(hospital->GetId());
    Make(OBJ_MEDIC, "", {600, 600});
    Make(OBJ_PERSON, "medic", {800, 300});
    StoreAndPlay("004");
    SetStock(0, 0, JobPrice(JOB_CURE).amounts[RES_MONEY]);
    cMan* medic = All<cMan>(OBJ_MEDIC).front();
    cGameObject* ill = All(OBJ_PERSON).front();
    ASSERT_EQ(medic->GetState(), UNIT_IN_STATION);
    EXPECT_EQ(medic->GetPosition().y, 520.0f) << "it waits at the door, outside the footprint";

    level->OnObjectClicked(ill);
    level->Step();
    EXPECT_EQ(medic->GetTarget(), ill);
    EXPECT_EQ(medic->GetState(), UNIT_RUN);
    EXPECT_EQ(level->GetStock().amounts[RES_MONEY], 0);
}
}  // namespace

namespace
{
// The game's press on a slot button and a player's question are one rule: a press sends the
// person the question names, the first in the base or else one on the way back to it, and
// none while another is on the way to that slot or the button is not live. With no one to
// send, the press says so.
TEST_F(OrdersTest, ASlotPressSendsThePersonTheQuestionNames)
{
    (*gLocaleTable)["NoPersonInBase"] = "Nobody at the base";
    AddSprite("smbtn_add", 24, 24, 3);
    MakeBurger("1;1", {500, 400});
    Make(OBJ_PERSON, "", {320, 300});
    Make(OBJ_PERSON, "", {320, 500});
    StoreAndPlay("004");
    auto* building = static_cast<cBuild*>(level->FindObjectByName("burger0", -1));
    const std::vector<cPerson*> persons = All<cPerson>(OBJ_PERSON);
    ASSERT_EQ(persons.size(), 2u);
    for (cPerson* person : persons)
        person->SetState(PERSON_IDLE);
    const auto press = [&](int32_t part) { return PressSlotButton(building, part); };

    EXPECT_EQ(level->FindPersonForSlotButton(building, 2), nullptr) << "nobody free";
    EXPECT_EQ(level->TestOrder(building, 2), ORDER_NO_PERSON_IN_BASE) << "the order's test says the same";
    EXPECT_FALSE(press(2));
    ASSERT_FALSE(level->hints.empty());
    EXPECT_EQ(level->hints.back(), "Nobody at the base");
    const size_t said = level->hints.size();
    // One runs home: the press turns him to the slot.
    ASSERT_TRUE(level->FindPathToObject(persons[1], level->GetBase(), 0));
    ASSERT_EQ(persons[1]->GetState(), PERSON_RUN);
    EXPECT_EQ(level->FindPersonForSlotButton(building, 2), persons[1]);
    EXPECT_EQ(level->TestOrder(building, 2), ORDER_ALLOWED);
    EXPECT_TRUE(press(2));
    EXPECT_EQ(persons[1]->GetTarget(), building);
    EXPECT_EQ(persons[1]->GetTargetPart(), 2);
    // One waits in the base, another runs home: the one in the base goes, and only once.
    ASSERT_TRUE(level->FindPathToObject(persons[1], level->GetBase(), 0));
    persons[0]->SetState(PERSON_IN_BASE);
    EXPECT_EQ(level->FindPersonForSlotButton(building, 2), persons[0]);
    EXPECT_TRUE(press(2));
    EXPECT_EQ(persons[0]->GetTarget(), building);
    EXPECT_EQ(level->FindPersonForSlotButton(building, 2), nullptr) << "a person is on the way to that slot";
    EXPECT_EQ(level->TestOrder(building, 2), ORDER_NOTHING_TO_DO);
    EXPECT_FALSE(press(2));
    EXPECT_EQ(persons[1]->GetTarget(), level->GetBase()) << "the one running home runs on";
    EXPECT_EQ(std::count(level->hints.begin() + static_cast<std::ptrdiff_t>(said), level->hints.end(),
                         "Nobody at the base"), 0) << "someone could be sent: no word";
    // A burning building's button is not live: its press lands on the body.
    building->StartFire();
    EXPECT_EQ(level->FindPersonForSlotButton(building, 3), nullptr);
    Win32Test_Reset();
}

// A working or resting slot takes its click and orders nothing: the person in the base stays,
// the rest runs on, and no refusal says there is nobody to send.
TEST_F(OrdersTest, AWorkingOrRestingSlotTakesItsClickAndOrdersNothing)
{
    (*gLocaleTable)["NoPersonInBase"] = "Nobody at the base";
    AddSprite("smbtn_add", 24, 24, 3);
    AddSprite("smbtn_back", 24, 24);
    MakeBurger("1;1", {500, 400});
    for (int i = 0; i < 3; ++i)
        Make(OBJ_PERSON, "", {320, 300});
    StoreAndPlay("004");
    auto* building = static_cast<cBuild*>(level->FindObjectByName("burger0", -1));
    const std::vector<cPerson*> persons = All<cPerson>(OBJ_PERSON);
    ASSERT_EQ(persons.size(), 3u);
    ASSERT_TRUE(building->AddWorker(persons[0], 1));
    for (int i = 0; i < 3000 && building->GetSlot(1).GetState() != SLOT_RESTING; ++i)
        building->Update();
    ASSERT_EQ(building->GetSlot(1).GetState(), SLOT_RESTING);
    ASSERT_TRUE(building->AddWorker(persons[1], 0));
    persons[2]->SetState(PERSON_IN_BASE);
    for (const int32_t part : {2, 3})
    {
        SCOPED_TRACE(part == 2 ? "working" : "resting");
        EXPECT_FALSE(PressSlotButton(building, part));
        EXPECT_EQ(persons[2]->GetState(), PERSON_IN_BASE);
    }
    EXPECT_EQ(building->GetSlot(0).GetState(), SLOT_WORKING);
    EXPECT_EQ(building->GetSlot(1).GetState(), SLOT_RESTING);
    EXPECT_EQ(std::count(level->hints.begin(), level->hints.end(), "Nobody at the base"), 0);
    Win32Test_Reset();
}
}  // namespace

namespace
{
// A unit whose smoothed path cut a wall's corner stands on a closed cell: its next path, to a
// hare it chases or home, sets off from the open cell beside it instead of failing.
TEST_F(OrdersTest, AUnitOnAWallsCornerFindsItsWayOn)
{
    BuildWall();
    Make(OBJ_WORKER, "", {320, 400});
    MakeBarrier({700, 400});
    StoreAndPlay("004");
    cWorker* worker = Workers()[0];
    vec2 corner;
    level->GetCellCenter(corner, {16, 11});
    ASSERT_LT(level->GetCellKindAt({16, 11}), 0) << "a cell of the wall, beside its gap";
    worker->SetPosition(vec2{corner.x, corner.y + 4.0f});
    EXPECT_TRUE(level->FindPathToObject(worker, Barriers()[0], 1));
    EXPECT_EQ(worker->GetTarget(), Barriers()[0]);
    EXPECT_EQ(worker->GetPath().front().x, worker->GetPosition().x) << "it walks on from where it stands";
}
}  // namespace
