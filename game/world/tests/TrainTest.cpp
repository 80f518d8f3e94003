/*
 * Sends a cargo train along a straight, slanted track and checks where it enters, stops, unloads
 * and leaves. The fixture supplies a level with a base, the helpers place terminals and barriers
 * by their distance along the track, and the tests step the train one Update at a time until it
 * stands or is gone. Whatever should stop the train is placed before SetupRoute runs, and Dispatch
 * then starts the run. The results are read from the stock, the posted events and the sounds;
 * TakeSounds empties the list, so calling it before a phase leaves only that phase's sounds to
 * compare.
 */
#include "WorldFixture.h"

#include <cmath>

namespace
{
// Of unit length (0.8448 + 0.1552 = 1), so a multiple of it is a true distance along the track. x
// grows and y falls as the train runs, so a route can end at the right edge or at y 0.
const vec2 kDirection{0.919146f, -0.393918f};

class TrainTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AddSprite("train", 80, 40, 4);
        // The tests use terminals at levels 0 to 2 as well as a broken one, hence three sprites
        // and a _br partner for each.
        for (int i = 0; i < 3; ++i)
        {
            AddSprite("railstation" + std::to_string(i), 128, 96);
            AddSprite("railstation" + std::to_string(i) + "_br", 128, 96);
        }
        AddSprite("bar_tree00", 32, 32, 8);
        AddSprite("base0", 160, 96);
        AddWalkerSprites();
        base = Create<cBase>(OBJ_BASE, "base", {100, 100});
    }
    // A point on the track through (200, 600).
    static vec2 OnTrack(float along)
    {
        // OnTrack(400) is (567.7, 442.4), for example.
        return vec2{200.0f + along * kDirection.x, 600.0f + along * kDirection.y};
    }
    cTrain* MakeTrain()
    {
        cTrain* train = Create<cTrain>(OBJ_TRAIN, "train", OnTrack(0.0f));
        train->SetupRoute();
        return train;
    }
    cTerminal* MakeTerminal(const std::string& tag, float along)
    {
        // Beside the track, close enough to stop the train's centre.
        const vec2 p = OnTrack(along);
        cTerminal* terminal = Create<cTerminal>(OBJ_TERMINAL, "terminal", vec2{p.x + 10.0f, p.y + 20.0f}, tag);
        // The unloaded persons appear at this node, so a terminal that is to unload passengers
        // needs one.
        AddNode(terminal, {p.x + 10.0f, p.y - 40.0f});
        return terminal;
    }
    // Built step by step so that the name is set before Init. The default name is the one the
    // blocker tests also give their train.
    cBarrier* MakeBlocker(float along, const std::string& name = "train")
    {
        cObject* object = level->CreateObject(OBJ_BARRIER, 0);
        object->SetName(name);
        object->SetPosition(OnTrack(along));
        object->Init("tree00");
        return static_cast<cBarrier*>(object);
    }
    static cResources Cargo(int food, int wood, int gas)
    {
        cResources cargo(4);
        // The order is food, wood, a third resource the train cargo leaves at 0, and gas: Cargo(0,
        // 0, 100) becomes {0, 0, 0, 100}.
        cargo.amounts = {food, wood, 0, gas};
        return cargo;
    }
    // Steps until the train stands; the steps taken, or -1.
    static int StepUntilStanding(cTrain* train, int limit = 3000)
    {
        for (int i = 1; i <= limit; ++i)
        {
            // The speed is read after the step, so a success is at least 1 and callers can assert
            // a result above 0 to rule out the -1 of a timeout.
            train->Update();
            if (train->GetSpeedFactor() == 0.0f)
                return i;
        }
        return -1;
    }
    static int StepUntilGone(cTrain* train, int limit = 5000)
    {
        for (int i = 1; i <= limit; ++i)
        {
            train->Update();
            if (!train->IsRunning())
                return i;
        }
        return -1;
    }

    // Where unloaded persons must be heading; SetUp creates it anew for each test.
    cBase* base = nullptr;
};

TEST_F(TrainTest, TheRouteRunsFromEdgeToEdgeThroughThePlacedPosition)
{
    const struct
    {
        vec2 placed;
    } cases[] = {{{200, 600}}, {{10, 10}}, {{1000, 700}}, {{512, 384}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.placed.x);
        cTrain* train = Create<cTrain>(OBJ_TRAIN, "train", c.placed);
        train->SetupRoute();
        // The walk in steps of 20 that the crossing stands for.
        vec2 entry = c.placed;
        // From (200, 600), 11 steps back reach x -2.2, and 30 units more put the entry at (-29.8,
        // 698.5). Forward, 45 steps reach the exit at (1027.2, 245.5), with no extra margin.
        while (entry.x > 0.0f && entry.y < 768.0f)
            entry = vec2{entry.x - 20.0f * kDirection.x, entry.y - 20.0f * kDirection.y};
        entry = vec2{entry.x - 30.0f * kDirection.x, entry.y - 30.0f * kDirection.y};
        vec2 exit = c.placed;
        while (exit.x < 1024.0f && exit.y > 0.0f)
            exit = vec2{exit.x + 20.0f * kDirection.x, exit.y + 20.0f * kDirection.y};
        // The loops above add up rounding errors that a directly computed crossing does not have,
        // hence the tolerance.
        EXPECT_NEAR(train->GetEntry().x, entry.x, 0.01f);
        EXPECT_NEAR(train->GetEntry().y, entry.y, 0.01f);
        EXPECT_NEAR(train->GetExit().x, exit.x, 0.01f);
        EXPECT_NEAR(train->GetExit().y, exit.y, 0.01f);
    }
    // Far off the map: the crossing at once, not a walk of a hundred million steps.
    cTrain* far = Create<cTrain>(OBJ_TRAIN, "train", {1.0e9f, -1.0e9f});
    far->SetupRoute();
    // Floats near 1.0e9 lie 64 apart, so the entry can only be expected near the left edge, not
    // exactly on it.
    EXPECT_NEAR(far->GetEntry().x, 0.0f, 200.0f);
}

TEST_F(TrainTest, ACargoOfGasShowsTheLocomotiveAndTheGasWagon)
{
    cTrain* train = MakeTrain();
    train->Dispatch(Cargo(0, 0, 100), 0);
    EXPECT_TRUE(train->IsRunning());
    EXPECT_TRUE(train->IsPartShown(0) && train->IsPartShown(1));
    EXPECT_FALSE(train->IsPartShown(2) || train->IsPartShown(3));
    EXPECT_EQ(train->GetPosition().x, train->GetEntry().x);
    const vec2 gas = train->WagonOffset(0);
    EXPECT_EQ(gas.x, -85.0f);
    EXPECT_EQ(gas.y, 35.0f);
    EXPECT_EQ(train->WagonOffset(3).x, -85.0f - 73.0f);
    // Index -1 stands for the locomotive itself, which has no offset.
    EXPECT_EQ(train->WagonOffset(-1).x, 0.0f);

    // Two quads: the gas wagon first, the locomotive over it.
    train->SetPosition({400.0f, 400.0f});
    cBatch* batch = level->GetBatch();
    ASSERT_NE(batch, nullptr);
    batch->Clear();
    train->Render();
    ASSERT_EQ(batch->GetRunCount(), 1);
    ASSERT_EQ(batch->GetRun(0).count, 12);
    const cBatchVertex* v = batch->GetVertices() + batch->GetRun(0).first;
    // Six vertices make a quad, so v[0] and v[6] are the same corner of the first and second quad.
    // The difference equals the wagon's offset only if the wagon is drawn first; the other order
    // would give 85 and -35.
    EXPECT_EQ(v[0].x - v[6].x, -85.0f);
    EXPECT_EQ(v[0].y - v[6].y, 35.0f);
}

TEST_F(TrainTest, StopsAtAnIntactTerminalUnloadsAndLeaves)
{
    // The second number of the tag is the level; a tag without it makes a broken terminal.
    cTerminal* terminal = MakeTerminal("2;2", 400.0f);
    cTrain* train = MakeTrain();
    train->Dispatch(Cargo(100, 0, 0), 2);
    TakeSounds();

    const int arriving = StepUntilStanding(train);
    ASSERT_GT(arriving, 0);
    const std::vector<std::string> braking = TakeSounds();
    EXPECT_EQ(std::count(braking.begin(), braking.end(), "train_stop"), 1);
    // Unloading takes 2 s once it stands.
    int steps = 0;
    // The cap of 200 steps ends the loop if the terminal never finishes, and the step count below
    // then fails.
    while (terminal->IsWaitingToUnload() && steps < 200)
    {
        train->Update();
        ++steps;
    }
    // At 30 steps a second, 2 s are 60 steps, and one more notices that the time is up.
    EXPECT_NEAR(steps, 61, 1);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{100, 0, 0, 0}));
    std::vector<cObject*> persons;
    level->FindObjectsOfType(persons, OBJ_PERSON, -1);
    ASSERT_EQ(persons.size(), 2u);
    for (cObject* person : persons)
    {
        EXPECT_LE(std::fabs(person->GetPosition().x - terminal->GetNodes()[0]->GetPosition().x), 5.0f);
        EXPECT_EQ(static_cast<cPerson*>(person)->GetTarget(), base);
    }

    train->Update();
    // The whole list since braking is compared, so this also requires that unloading made no
    // sound.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"train_start"});
    ASSERT_GT(StepUntilGone(train), 0);
    EXPECT_EQ(CountPosted(WEVT_TRAIN_LEFT, 0), 1);
    // Gone only with the last part past the right edge or the bottom.
    const rect last = train->GetBounds(0);
    EXPECT_TRUE(last.x + train->WagonOffset(-1).x > 1024.0f || last.y + last.h < 0.0f ||
                train->GetPosition().x + train->WagonOffset(3).x > train->GetExit().x);
    // Leaving must not pay the cargo a second time.
    EXPECT_EQ(Stock(), (std::vector<int32_t>{100, 0, 0, 0}));

    terminal->ClearUnload();
    // Clearing makes the terminal wait again, ready for another train.
    EXPECT_TRUE(terminal->IsWaitingToUnload());
}

TEST_F(TrainTest, ABrokenTerminalLetsTheTrainPassAndTheCargoIsLost)
{
    cTerminal* terminal = MakeTerminal("2", 400.0f);
    const cFacilityRules& rules = WorldKindOfType(OBJ_TERMINAL)->facility;
    ASSERT_FALSE(terminal->IsIntact());
    EXPECT_EQ(terminal->GetWorkTime(), rules.workTimes[0]);
    EXPECT_EQ(terminal->GetPrice().amounts, (std::vector<int32_t>{0, rules.prices[0], 0, 0}));
    cTrain* train = MakeTrain();
    train->Dispatch(Cargo(0, 100, 0), 0);
    float slowest = 1.0f;
    for (int i = 0; i < 5000 && train->IsRunning(); ++i)
    {
        train->Update();
        slowest = std::min(slowest, train->GetSpeedFactor());
    }
    EXPECT_FALSE(train->IsRunning());
    // The factor starts at 1 and only the minimum is kept, so a single braking step anywhere on
    // the route would show.
    EXPECT_EQ(slowest, 1.0f);
    EXPECT_EQ(Stock(), (std::vector<int32_t>{0, 0, 0, 0}));
}

// At each level the terminal's next job is its row's: the repair when broken, then each
// upgrade, and none at the top; it unloads only while it stands.
TEST_F(TrainTest, TerminalLevelsSetTheirWorkAndUnloading)
{
    const cFacilityRules& rules = WorldKindOfType(OBJ_TERMINAL)->facility;
    const struct
    {
        const char* tag;
        int job;  // of the row: 0 the repair, 1 and 2 the upgrades, -1 none
        bool unloads;
    } cases[] = {{"2", 0, false}, {"2;0", 1, true}, {"2;1", 2, true}, {"2;2", -1, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        cTerminal* terminal = MakeTerminal(c.tag, 100.0f);
        // A job of -1 is no index into the rules; at the top level time and price must be 0
        // instead.
        EXPECT_EQ(terminal->GetWorkTime(), c.job < 0 ? 0.0f : rules.workTimes[c.job]);
        EXPECT_EQ(terminal->GetPrice().amounts[RES_WOOD], c.job < 0 ? 0 : rules.prices[c.job]);
        EXPECT_EQ(terminal->GetUnloadDuration(), c.unloads ? rules.unloadTime : 0.0f);
        EXPECT_EQ(terminal->GetFootprintWidth(), 4);
    }
    // These two guard the table itself: with zero prices or equal times, the loop above could pass
    // with the wrong column.
    EXPECT_GT(rules.prices[1], 0) << "the terminal has upgrades to find";
    EXPECT_NE(rules.workTimes[1], rules.workTimes[2]) << "a job taken from the wrong column shows";
}

TEST_F(TrainTest, AnUnclearedBlockerStopsTheTrainUntilCleared)
{
    cBarrier* cleared = MakeBlocker(300.0f);
    cleared->SetState(1);
    cBarrier* blocker = MakeBlocker(500.0f);
    // Only game objects other than the train block it.
    cObject* node = level->CreateObject(OBJ_NODE, 0);
    node->SetName("train");
    node->SetPosition(OnTrack(200.0f));
    cTrain* train = MakeTrain();
    train->SetName("train");
    // MakeTrain ran SetupRoute before the name was set, so the route is set up again for the
    // blockers to be found under it.
    train->SetupRoute();
    EXPECT_EQ(train->GetBlockers().size(), 2u);

    train->Dispatch(Cargo(0, 0, 100), 0);
    TakeSounds();
    ASSERT_GT(StepUntilStanding(train), 0);
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "train_signal"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "train_stop"), 1);
    // Past the cleared one, before the standing one.
    const float along = (train->GetPosition().x - 200.0f) / kDirection.x;
    EXPECT_GT(along, 300.0f);
    EXPECT_LT(along, 500.0f - 16.0f);
    // Two seconds of standing must not repeat the signal or the stop sound.
    for (int i = 0; i < 60; ++i)
        train->Update();
    EXPECT_EQ(train->GetSpeedFactor(), 0.0f);
    EXPECT_TRUE(TakeSounds().empty());

    blocker->SetState(1);
    // One step is enough, so a standing train notices a cleared barrier at its next Update.
    train->Update();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"train_start"});
    EXPECT_GT(StepUntilGone(train), 0);
}
TEST_F(TrainTest, AClearedBlockerInReachDoesNotLetTheTrainOverAStandingOne)
{
    // A cleared barrier reaches 20 from its centre, a standing one 36: the train comes within
    // reach of the standing one while still within reach of the cleared one, nearer on the
    // track. Were the cleared one to end the scan, the train would roll on over the standing one.
    cBarrier* cleared = MakeBlocker(370.0f);
    cleared->SetState(1);
    // The standing barrier reaches back to 364 and the cleared one on to 390, so between the two
    // the train is within reach of both.
    MakeBlocker(400.0f);
    cTrain* train = MakeTrain();
    train->SetName("train");
    train->SetupRoute();
    // The scan has to meet the cleared barrier first, or the test would not cover the case.
    ASSERT_EQ(train->GetBlockers().front(), cleared);

    train->Dispatch(Cargo(0, 0, 100), 0);
    ASSERT_GT(StepUntilStanding(train), 0);
    const float along = (train->GetPosition().x - 200.0f) / kDirection.x;
    EXPECT_LT(along, 400.0f - 16.0f);
}
}  // namespace
