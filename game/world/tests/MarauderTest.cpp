/*
 * Follows marauders from their base to the building they raid, and the cop's call that drives them
 * out. A base spawns an invader per interval and sends it to a building that qualifies; on arrival
 * it hides inside or, finding the building unfit, runs to the level's marauder base. A road block
 * stands guard until a cop's scuffle ends in OBJMSG_WORK_DONE, which opens its cells and makes it
 * flee. The tests step these objects by hand, so the order of Update calls is theirs to keep.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/TargetJob.h"

namespace
{
class MarauderTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Eight numbered pictures are made for each movement, and most tests compare just the
        // start of the animation's name, so the number picked doesn't matter.
        for (const char* name : {"walk", "run", "idle", "stop"})
            for (int i = 0; i < 8; ++i)
                AddSprite(std::string("maroder_") + name + std::to_string(i), 16, 24, 4);
        for (int i = 0; i < 8; ++i)
        {
            AddSprite("cop_run" + std::to_string(i), 16, 24, 4);
            AddSprite("cop_hit" + std::to_string(i), 16, 24, 4);
        }
        AddSprite("cop_idle0", 16, 24, 4);
        AddSprite("police", 96, 96);
        AddBuildingSprites("house", 96, 96);
        AddBuildingSprites("burger", 64, 64);
        (*gLocaleTable)["Price"] = "Price";
        (*gLocaleTable)["marauder"] = "Marauder";
    }

    cMarauder* MakeMarauder(const std::string& kind, const vec2& position)
    {
        return Create<cMarauder>(OBJ_MARAUDER, kind, position);
    }
    // The interval in seconds travels as the object's data, and the name limits the raids to
    // buildings of that name; an empty name allows any. An interval of 0 gives a base that spawns
    // nobody and serves purely as a place to flee to.
    cMarauderBase* MakeBase(int32_t interval, const std::string& name = "", const vec2& at = {100, 700})
    {
        cMarauderBase* base = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", at);
        base->SetData(interval);
        base->SetName(name);
        return base;
    }
    // The tests lean on the order of this list: front() is taken as the first marauder made and
    // back() as the latest.
    std::vector<cMarauder*> Marauders()
    {
        std::vector<cObject*> objects;
        level->FindObjectsOfType(objects, OBJ_MARAUDER, -1);
        std::vector<cMarauder*> marauders;
        for (cObject* object : objects)
            marauders.push_back(static_cast<cMarauder*>(object));
        return marauders;
    }
    static cBuild* TargetOf(cMarauder* marauder) { return static_cast<cBuild*>(marauder->GetTarget()); }
};

TEST_F(MarauderTest, BaseSpawnsOncePerIntervalOfUnpausedTime)
{
    cBuild* house = MakeBuilding("house", "2;0", {700, 300});
    cMarauderBase* base = MakeBase(20);
    std::vector<int> spawns;
    for (int step = 1; step <= 1300; ++step)
    {
        // Two seconds of a cutscene in the middle of the second interval.
        level->SetFlags(step > 700 && step <= 760 ? WFLAG_PAUSED : 0);
        base->Update();
        // The list outgrows the noted steps on the very step a marauder appears.
        if (Marauders().size() > spawns.size())
            spawns.push_back(step);
    }
    // 20 s are 600 steps. The second would fall on step 1200, but steps 701 to 760 are paused and
    // don't count, which moves it to 1260.
    EXPECT_EQ(spawns, (std::vector<int>{600, 1260}));
    cMarauder* marauder = Marauders().front();
    EXPECT_EQ(marauder->GetState(), MARAUDER_GO);
    EXPECT_EQ(marauder->GetTarget(), house);
    EXPECT_EQ(marauder->GetHomeBase(), base);
    EXPECT_EQ(marauder->GetAnimationName().substr(0, 4), "walk");
    EXPECT_EQ(marauder->GetMove().speed, 50.0f);
    EXPECT_EQ(marauder->GetLayer(), 6);

    // An interval of zero or less switches the base off: its timer doesn't even start to run.
    for (int32_t interval : {0, -20})
    {
        SCOPED_TRACE(interval);
        cMarauderBase* idle = MakeBase(interval);
        const size_t before = Marauders().size();
        Steps(idle, 2000);
        EXPECT_EQ(Marauders().size(), before);
        EXPECT_EQ(idle->GetSpawnTimer(), 0.0f);
    }
}

TEST_F(MarauderTest, BaseRaidsOnlyBuildingsThatQualify)
{
    cBuild* named = MakeBuilding("house", "2;0", {700, 300});
    named->SetName("house0");
    cBuild* other = MakeBuilding("house", "2;0", {700, 500});
    other->SetName("house1");
    MakeBuilding("house", "2", {400, 300});  // broken
    cBuild* burning = MakeBuilding("burger", "2;0", {400, 500});
    burning->StartFire();

    // An interval of 1 s is 30 steps, so three rounds bring three marauders. House1 is just as fit
    // to raid, and the name alone keeps them off it.
    cMarauderBase* filtered = MakeBase(1, "house0");
    for (int i = 0; i < 3; ++i)
        Steps(filtered, 30);
    ASSERT_EQ(Marauders().size(), 3u);
    for (cMarauder* marauder : Marauders())
        EXPECT_EQ(marauder->GetTarget(), named);

    // Nothing to raid: no marauder, and the next try a whole interval later.
    cMarauderBase* nothing = MakeBase(1, "house9");
    Steps(nothing, 30);
    EXPECT_EQ(Marauders().size(), 3u);
    // The timer is reset although nobody was sent, so a base without a target doesn't try again on
    // each step.
    EXPECT_EQ(nothing->GetSpawnTimer(), 0.0f);

    // Two candidates: one draw of the shared sequence picks.
    cMarauderBase* any = MakeBase(1);
    // Stopping one step short of the spawn lets the seed be read before the draw.
    Steps(any, 29);
    // This repeats one step of the shared generator. If the base drew twice, or not at all, the
    // seeds would differ. The low 15 bits modulo the two candidates make the pick: an even number
    // takes the building made first.
    const uint32_t next = g_middle->GetSeed() * 69069u + 1u;
    any->Update();
    ASSERT_EQ(Marauders().size(), 4u);
    EXPECT_EQ(g_middle->GetSeed(), next);
    EXPECT_EQ(Marauders().back()->GetTarget(), (next & 0x7FFF) % 2 == 0 ? named : other);
}

TEST_F(MarauderTest, RoadBlocksAndInvadersDifferInPriceScuffleAndLook)
{
    // The kind alone decides all these columns. A road block guards its place and can be clicked;
    // an invader waits unseen, with no animation, hint or click until it is given something to do.
    const struct
    {
        const char* kind;
        int state;
        eCallee callee;
        float work;
        bool clickable;
        const char* animation;
    } cases[] = {
        {"barrier", MARAUDER_GUARD, CALLEE_ROAD_BLOCK, 5.0f, true, "idle6"},
        {"invader", MARAUDER_WAITING, CALLEE_RAIDER, 3.0f, false, ""},
    };
    SetStock(0, 0, 1000, 0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        cMarauder* marauder = MakeMarauder(c.kind, {400, 400});
        EXPECT_EQ(marauder->GetState(), c.state);
        EXPECT_EQ(marauder->GetPrice().amounts, JobPrice(JOB_DRIVE_OUT, c.callee).amounts);
        EXPECT_EQ(marauder->GetWorkTime(), c.work);
        EXPECT_EQ(marauder->IsActive(), c.clickable);
        EXPECT_EQ(marauder->HitTest(marauder->GetPosition()) == 1, c.clickable);
        EXPECT_EQ(marauder->GetHintText().empty(), !c.clickable);
        EXPECT_EQ(marauder->GetAnimation() != nullptr, c.clickable);
        EXPECT_EQ(marauder->GetApproachRadius(), 5.0f);
    }
    cMarauder* block = MakeMarauder("barrier", {400, 400});
    EXPECT_EQ(block->GetHintText().substr(0, 16), "Marauder\nPrice: ");
}

TEST_F(MarauderTest, OrderChecksInTheirOrder)
{
    enum Police { NONE, BROKEN, REPAIRING, NO_COP, READY };
    // Each refused row also fails the checks that come after its own, so the result shows which
    // check runs first. "Cut off", for example, has a cop on the way, no police and too little
    // money as well, and still answers ORDER_PATH_BLOCKED.
    const struct
    {
        const char* name;
        const char* kind;
        bool reachable;
        int marks;
        Police police;
        int shortBy;  // money under the call's price
        int expected;
    } cases[] = {
        {"not active", "invader", false, 1, NONE, 1, ORDER_NOTHING_TO_DO},
        {"cut off", "barrier", false, 1, NONE, 1, ORDER_PATH_BLOCKED},
        {"cop on the way", "barrier", true, 1, NONE, 1, ORDER_BUSY},
        {"no police", "barrier", true, 0, NONE, 1, ORDER_POLICE_BROKEN},
        {"police broken", "barrier", true, 0, BROKEN, 1, ORDER_POLICE_BROKEN},
        {"police repairing", "barrier", true, 0, REPAIRING, 1, ORDER_POLICE_BROKEN},
        {"no cop yet", "barrier", true, 0, NO_COP, 1, ORDER_NO_FREE_COP},
        {"poor", "barrier", true, 0, READY, 1, ORDER_NEED_MORE},
        {"allowed", "barrier", true, 0, READY, 0, ORDER_ALLOWED},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cMarauder* marauder = MakeMarauder(c.kind, {400, 400});
        marauder->SetActive(c.reachable);
        for (int i = 0; i < c.marks; ++i)
            marauder->AddTargetMark();
        // The rows share one level, so the station left by an earlier row has to be forgotten
        // before this one sets up its own.
        level->police = nullptr;
        if (c.police != NONE)
        {
            cStation* police = Create<cPoliceStation>(OBJ_POLICE_STATION, "police", {150, 600},
                                                      c.police == BROKEN || c.police == REPAIRING ? "0" : "0;0");
            // A single step of work is enough to turn a broken station into one under repair.
            if (c.police == REPAIRING)
                police->UpdateWork(kFixedStep);
            if (c.police == READY)
                police->SetUnitFlag();
        }
        // The stock is counted from the marauder's own price, so the rows hold if prices change:
        // shortBy 1 leaves one coin too few, and 0 is exactly enough.
        SetStock(0, 0, marauder->GetPrice().amounts[RES_MONEY] - c.shortBy, 0);
        EXPECT_EQ(level->TestOrder(marauder, 1), c.expected);
    }
}

TEST_F(MarauderTest, ArrivalOccupiesABuildingOrTurnsTheMarauderAway)
{
    cMarauderBase* base = MakeBase(0, "", {100, 700});
    // Marauders that are turned away need somewhere to run. The base's interval is 0, so it adds
    // none of its own.
    level->marauderBase = base;
    enum Condition { FREE, WORKED_ON, BROKEN, BURNING, OCCUPIED };
    const struct
    {
        const char* name;
        Condition condition;
        bool occupies;
    } cases[] = {
        {"free", FREE, true},
        {"worked on", WORKED_ON, false},
        {"broken", BROKEN, false},
        {"burning", BURNING, false},
        {"occupied", OCCUPIED, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cBuild* burger = MakeBuilding("burger", c.condition == BROKEN ? "2" : "2;0", {700, 300});
        cMarauder* marauder = MakeMarauder("invader", {400, 300});
        // Finding the path also makes the burger the target, which the loop below relies on to
        // notice that the marauder was turned away.
        ASSERT_TRUE(level->FindPathToObject(marauder, burger, 0));
        // The mark stands for a call already made on this marauder; hiding in the building must
        // clear it.
        marauder->AddTargetMark();
        if (c.condition == WORKED_ON)
            burger->UpdateWork(kFixedStep);
        else if (c.condition == BURNING)
            burger->StartFire();
        else if (c.condition == OCCUPIED)
            burger->SetOccupant(MakeMarauder("invader", {700, 300}));
        // The counter runs on from row to row, so it is compared by difference: an occupation
        // takes one off.
        const int occupations = level->occupations;
        TakeSounds();
        // Either outcome ends the loop: occupying changes the state, and being turned away changes
        // the target while the state stays MARAUDER_GO.
        for (int i = 0; i < 600 && marauder->GetTarget() == burger && marauder->GetState() == MARAUDER_GO; ++i)
            marauder->Update();
        if (c.occupies)
        {
            EXPECT_EQ(marauder->GetState(), MARAUDER_HIDDEN);
            EXPECT_EQ(burger->GetOccupant(), marauder);
            EXPECT_EQ(marauder->GetTargetMarks(), 0);
            EXPECT_EQ(marauder->GetAnimation(), nullptr);
            EXPECT_EQ(level->occupations, occupations - 1);
            EXPECT_FALSE(marauder->IsActive());
        }
        else
        {
            EXPECT_EQ(marauder->GetState(), MARAUDER_GO);
            EXPECT_EQ(marauder->GetTarget(), base);
            // Fleeing is three times the walking speed of 50.
            EXPECT_EQ(marauder->GetMove().speed, 150.0f);
            EXPECT_EQ(marauder->GetAnimationName().substr(0, 3), "run");
            // Running away it cannot be clicked, so its hint never opens.
            EXPECT_EQ(marauder->HitTest(marauder->GetPosition()), 0);
            EXPECT_EQ(TakeSounds(), std::vector<std::string>{"people_fear"});
        }
    }
}

TEST_F(MarauderTest, CopBeatsARoadBlockAndTheBlockedCellOpens)
{
    level->marauderBase = MakeBase(0, "", {900, 700});
    cStation* police = Create<cPoliceStation>(OBJ_POLICE_STATION, "police", {150, 600}, "0;0");
    cCop* cop = Create<cCop>(OBJ_COP, "cop", {150, 600});
    // A cop counts for the station once he is in this state, as the unit count below confirms.
    cop->SetState(UNIT_IN_STATION);
    cMarauder* block = MakeMarauder("barrier", {400, 400});
    block->MarkCells(true);
    // Cells are 32 units wide: 400 / 32 = 12.5, so the block stands in the middle of cell 12.
    ASSERT_TRUE(level->IsCellBlocked(12, 12));
    ASSERT_EQ(police->GetUnitCount(), 1);

    ASSERT_TRUE(level->FindPathToObject(cop, block, 0));
    int steps = 0;
    // The cap ends the test with a failed assertion below, instead of hanging, if the cop never
    // arrives.
    while (cop->GetState() != UNIT_WORK && steps++ < 1000)
    {
        cop->Update();
        block->Update();
    }
    ASSERT_EQ(block->GetState(), MARAUDER_SCUFFLE);
    EXPECT_EQ(block->GetAnimationName().substr(0, 3), "run");
    // It darts about the centre of its cell, to a new point every half second.
    vec2 low{1e9f, 1e9f};
    vec2 high{-1e9f, -1e9f};
    int work = 0;
    while (cop->GetState() == UNIT_WORK && work < 1000)
    {
        block->Update();
        cop->Update();
        const vec2 p = block->GetPosition();
        if (work > 0)
        {
            low = vec2{std::min(low.x, p.x), std::min(low.y, p.y)};
            high = vec2{std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        ++work;
    }
    // Five seconds of the cop's time at 1.7 x speed.
    EXPECT_EQ(work, 89);
    // The cell runs from 384 to 416, so a reach of 14 either way keeps the scuffle inside it. The
    // step count above comes from 150 / 1.7 = 88.2, rounded up to whole steps.
    EXPECT_GE(low.x, 400.0f - 14.0f);
    EXPECT_LE(high.x, 400.0f + 14.0f);
    EXPECT_GE(low.y, 400.0f - 14.0f);
    EXPECT_LE(high.y, 400.0f + 14.0f);
    EXPECT_FALSE(level->IsCellBlocked(12, 12));
    EXPECT_EQ(CountPosted(WEVT_PATHS_CHANGED, 0), 1);
    EXPECT_EQ(block->GetState(), MARAUDER_GO);
    EXPECT_TRUE(block->IsFleeing());
    // His work done, the cop heads back to the station by himself.
    EXPECT_EQ(cop->GetTarget(), police);
}

// A level without a marauder base: the cop's paid work must not leave the road block standing
// in the gap it opened, unclickable for the rest of the level.
TEST_F(MarauderTest, BeatenRoadBlockWithNowhereToRunLeavesTheLevel)
{
    level->marauderBase = nullptr;
    cMarauder* block = MakeMarauder("barrier", {400, 400});
    block->MarkCells(true);
    block->SetState(MARAUDER_SCUFFLE);
    TakeSounds();
    // The message is sent directly in place of a cop, since what matters is how the block answers
    // it.
    block->OnMessage(OBJMSG_WORK_DONE, 0);
    EXPECT_FALSE(level->IsCellBlocked(12, 12));
    // It ends in the same state as an invader inside a building, without picture or job, so
    // nothing is left to click or to order.
    EXPECT_EQ(block->GetState(), MARAUDER_HIDDEN);
    EXPECT_EQ(block->GetAnimation(), nullptr);
    EXPECT_EQ(block->GetJob(), JOB_NONE);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"people_fear"});
}

TEST_F(MarauderTest, BeatenInvaderLeavesCellsItNeverBlocked)
{
    level->marauderBase = MakeBase(0, "", {900, 700});
    // A building's cells, blocked at the level's start; a spawned invader stands on them.
    cBuild* house = MakeBuilding("house", "2;0", {400, 400});
    // These cells belong to the house. An invader that cleared the cells under it, as a road block
    // does, would open a way through the building.
    house->MarkCells(true);
    cMarauder* invader = MakeMarauder("invader", {400, 400});
    invader->SetState(MARAUDER_SCUFFLE);
    invader->OnMessage(OBJMSG_WORK_DONE, 0);
    EXPECT_TRUE(level->IsCellBlocked(12, 12));
    // The change of paths is announced even though no cell was opened.
    EXPECT_EQ(CountPosted(WEVT_PATHS_CHANGED, 0), 1);
}
}  // namespace
