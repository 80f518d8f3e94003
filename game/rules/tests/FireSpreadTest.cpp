/*
 * Lays out small scenes, runs the fire's spread over them and checks what catches fire and when
 * the level is lost; the last two tests cover switching barriers by name and finding the nearest
 * marauder base. The fixture adds the sprites and the helpers that place trees, standing or
 * already alight. Spread makes one pass over the level, after which a test reads the burning
 * flags, the posted events, the sounds and loseText. Distances are chosen just inside or outside
 * the reach, so moving an object or resizing a sprite can change what a test proves.
 */
#include "game/rules/FireSpread.h"
#include "game/world/tests/WorldFixture.h"

class FireSpreadTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The distances in the tests count on these sizes: a tree of 32 has radius 16, a burger of
        // 64 has 32, and a person 24 high has 12.
        AddSprite("bar_tree00", 32, 32, 8);
        AddSprite("bar_stone00", 32, 32, 8);
        for (const char* prefix : {"man_", "wman_"})
            for (const char* name : {"idle0", "idle1", "idle2", "run0", "run1", "run2", "run3", "run4", "run5", "run6", "run7"})
                AddSprite(std::string(prefix) + name, 16, 24, 2);
        AddBuildingSprites("burger", 64, 64);
        (*gLocaleTable)["GameOver_020"] = "The fire reached the people";
    }
    cBarrier* Tree(const vec2& position)
    {
        cBarrier* tree = Create<cBarrier>(OBJ_BARRIER, "tree00", position);
        tree->MarkCells(true);
        return tree;
    }
    cBarrier* BurningTree(const vec2& position)
    {
        cBarrier* tree = Tree(position);
        tree->StartFire();
        return tree;
    }
    void Spread(bool heatBuildings = false)
    {
        // Events and sounds left from the setup or an earlier pass are dropped first, so the
        // counts after a call belong to that pass alone.
        level->posted.clear();
        TakeSounds();
        SpreadFire(*level, heatBuildings, loseText);
    }

    // SpreadFire writes the lose text here. Spread does not empty it, so a test that loops over
    // levels clears it for each case.
    std::string loseText;
};

TEST_F(FireSpreadTest, ANewFireNextToAVisiblePersonLosesTheFireLevels)
{
    struct Case
    {
        const char* level;
        float factor;  // distance person-fire over the sum of their radii (16 + 12)
        int32_t personState;
        bool loses;
    };
    // The first two rows bracket the reach to a person. The rest keep the near distance and vary
    // the level or the state: level 034 does not lose, nor does a person in the base, at work or
    // picked up, while those waiting for a boat or helicopter count.
    const Case cases[] = {
        {"020", 1.15f, PERSON_IDLE, true},      {"020", 1.25f, PERSON_IDLE, false},
        {"021", 1.15f, PERSON_WAIT_BOAT, true},      {"034", 1.15f, PERSON_IDLE, false},
        {"020", 1.15f, PERSON_IN_BASE, false},  {"020", 1.15f, PERSON_AT_WORK, false},
        {"021", 1.15f, PERSON_PICKED_UP, false}, {"021", 1.15f, PERSON_WAIT_HELICOPTER, true},
    };
    for (const Case& c : cases)
    {
        level->ClearLevel();
        level->UseLevelName(c.level);
        loseText.clear();
        BurningTree({300, 300});
        cBarrier* next = Tree({330, 300});
        // With factor 1.15 the person is 32.2 from the new fire but about 44 from the old one, so
        // only the newly lit tree can lose the level.
        cPerson* person = Create<cPerson>(OBJ_PERSON, "", {330, 300 + c.factor * 28.0f});
        person->SetState(c.personState);
        ASSERT_EQ(person->GetState(), c.personState);
        Spread();
        EXPECT_TRUE(next->IsBurning()) << c.level << " " << c.factor;
        EXPECT_EQ(CountPosted(WEVT_LEVEL_END, 0), c.loses ? 1 : 0) << c.level << " " << c.factor << " " << c.personState;
        EXPECT_EQ(loseText, c.loses ? "The fire reached the people" : "") << c.level;
    }
}

TEST_F(FireSpreadTest, AFireThatAlreadyBurnsNextToAPersonLosesNothing)
{
    level->UseLevelName("020");
    BurningTree({300, 300});
    // At 20 the person is well inside the radii's sum of 28, yet no tree is newly lit in this
    // pass, and only a new fire is held against the level.
    Create<cPerson>(OBJ_PERSON, "", {300, 320});
    Spread();
    EXPECT_EQ(CountPosted(WEVT_LEVEL_END, 0), 0);
    EXPECT_TRUE(loseText.empty());
}

TEST_F(FireSpreadTest, OrderedClearedAndWorkedTreesAreSpared)
{
    // The ordered tree, the worked tree and the stone are each 30 from the fire, inside the reach
    // of 35.2, so distance is not what spares them.
    BurningTree({300, 300});
    cBarrier* ordered = Tree({330, 300});
    ordered->AddTargetMark();
    cBarrier* worked = Tree({270, 300});
    worked->SetState(0);
    cBarrier* stone = Create<cBarrier>(OBJ_BARRIER, "stone00", {300, 330});
    cBarrier* far = Tree({300, 250});  // 50 away, reach 35.2
    Spread();
    EXPECT_FALSE(ordered->IsBurning());
    EXPECT_FALSE(worked->IsBurning());
    EXPECT_FALSE(stone->IsBurning());
    EXPECT_FALSE(far->IsBurning());

    ordered->ClearTargetMarks();
    Spread();
    EXPECT_TRUE(ordered->IsBurning()) << "once the order is taken back";
}

TEST_F(FireSpreadTest, ATreeBetweenTwoFiresIsLitOnceAndNewFiresWaitForTheNextSpread)
{
    level->UseLevelName("020");
    BurningTree({300, 300});
    BurningTree({360, 300});
    // The middle tree is 30 from both fires. The one beyond is 30 from the middle tree but about
    // 42 from the fires, so it can burn only after the middle one does.
    cBarrier* between = Tree({330, 300});
    cBarrier* beyond = Tree({330, 330});  // in reach of the middle tree only
    Create<cPerson>(OBJ_PERSON, "", {330, 270});
    // Read after the two setup fires are lit, so the difference shows only what the spread itself
    // used.
    const int allowance = level->fireAllowance;
    Spread();
    EXPECT_TRUE(between->IsBurning());
    EXPECT_FALSE(beyond->IsBurning());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"fire_start"});
    EXPECT_EQ(level->fireAllowance, allowance - 1);
    EXPECT_EQ(CountPosted(WEVT_BARRIER_CHANGED, 0), 1);
    EXPECT_EQ(CountPosted(WEVT_LEVEL_END, 0), 1);

    // The middle tree now burns from the start of the pass and can pass the fire on.
    Spread();
    EXPECT_TRUE(beyond->IsBurning());
}

// The fire reaches 1.1 times the sum of the radii, centre to centre: a tree (16) to a tree
// and, with heat, to a burger (32).
TEST_F(FireSpreadTest, TheFireReachesElevenTenthsOfTheRadii)
{
    // For two trees the reach is 35.2, tried at 34.88 and 35.52; for a tree and a burger it is
    // 52.8, tried at 52.32 and 53.28.
    const struct
    {
        bool building;
        float factor;  // distance over the sum of the radii
        bool lit;
    } cases[] = {
        {false, 1.09f, true}, {false, 1.11f, false}, {true, 1.09f, true}, {true, 1.11f, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.building ? "burger " : "tree ") + std::to_string(c.factor));
        level->ClearLevel();
        BurningTree({300, 300});
        const float radii = c.building ? 48.0f : 32.0f;
        const vec2 at{300.0f + c.factor * radii, 300.0f};
        cGameObject* target = c.building ? static_cast<cGameObject*>(MakeBuilding("burger", "2;0", at))
                                         : static_cast<cGameObject*>(Tree(at));
        Spread(true);
        const bool burning = c.building ? static_cast<cBuild*>(target)->IsBurning()
                                        : static_cast<cBarrier*>(target)->IsBurning();
        EXPECT_EQ(burning, c.lit);
    }
}

// The burger is 40 from each fire, inside the reach of 52.8, so the pass without heat shows that
// distance alone does not light a building. The single sound at the end shows that the second fire
// does not light it again.
TEST_F(FireSpreadTest, HeatLightsABuildingInReachOfTwoFiresOnce)
{
    BurningTree({300, 300});
    BurningTree({380, 300});
    cBuild* burger = MakeBuilding("burger", "2;0", {340, 300});
    cBuild* distant = MakeBuilding("burger", "2;0", {600, 600});
    Spread(false);
    EXPECT_FALSE(burger->IsBurning());
    Spread(true);
    EXPECT_TRUE(burger->IsBurning());
    EXPECT_FALSE(distant->IsBurning());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"fire_start"});
}

TEST_F(FireSpreadTest, BarriersOfOneNameSwitchTogether)
{
    cBarrier* fogA = Tree({100, 100});
    cBarrier* fogB = Tree({200, 100});
    cBarrier* other = Tree({300, 100});
    cBarrier* unnamed = Tree({400, 100});
    fogA->SetName("tap1");
    fogB->SetName("tap1");
    other->SetName("tap2");
    // False puts the barriers of that name into state 1, and true brings them back to -1, the
    // state of a standing tree.
    SwitchBarriers(*level, "tap1", false);
    EXPECT_EQ(fogA->GetState(), 1);
    EXPECT_EQ(fogB->GetState(), 1);
    EXPECT_EQ(other->GetState(), -1);
    SwitchBarriers(*level, "tap1", true);
    EXPECT_EQ(fogA->GetState(), -1);
    SwitchBarriers(*level, "", false);
    EXPECT_EQ(unnamed->GetState(), -1) << "an empty name switches nothing";
    SwitchBarriers(*level, "tap9", false);
    EXPECT_EQ(other->GetState(), -1);
}

TEST_F(FireSpreadTest, TheNearestMarauderBaseByPathWinsAndTheFirstOfEquals)
{
    cPerson* unit = Create<cPerson>(OBJ_PERSON, "", {496, 400});
    EXPECT_EQ(FindNearestMarauderBase(*level, unit), nullptr);

    // Both bases lie 192 from the unit, so the one created first must win; the later base at 96
    // then beats them both.
    auto* right = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", {496 + 192, 400});
    auto* left = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", {496 - 192, 400});
    EXPECT_EQ(FindNearestMarauderBase(*level, unit), right);
    auto* near = Create<cMarauderBase>(OBJ_MARAUDER_BASE, "", {496, 400 + 96});
    EXPECT_EQ(FindNearestMarauderBase(*level, unit), near);
    (void)left;

    // Walled in: no base has a path.
    for (int c = 0; c < 32; ++c)
        level->SetCellKind(c, 14, -1);
    // The unit stands in column 15, row 12. Columns 14 and 16 cut it off from the side bases, and
    // row 14 from the near one in row 15.
    for (int r = 0; r < 24; ++r)
        level->SetCellKind(16, r, -1), level->SetCellKind(14, r, -1);
    EXPECT_EQ(FindNearestMarauderBase(*level, unit), nullptr);
}
