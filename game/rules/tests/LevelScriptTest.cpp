/*
 * Runs level scripts on their own, step by step, and checks which trees and buildings they set
 * alight and when. The level's name picks the script, and the names given to objects pick its
 * victims, so each test sets both before its first Run. That first step lights the opening fires,
 * and later ones count time at 30 steps a second. Marks are checked from both sides, with a few
 * steps to spare where the timing is fine.
 */
#include "engine/audio/Sound.h"
#include "game/rules/LevelScript.h"
#include "game/rules/Lightning.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/world/tests/WorldFixture.h"

// Stands in for the level's own tick: it holds the script and the parts the script works on, so
// that nothing else moves between two steps.
class LevelScriptTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AddSprite("bar_tree00", 32, 32, 8);
        AddBuildingSprites("burger", 64, 64);
        AddBuildingSprites("gas", 128, 96);
        AddBuildingSprites("sawmill", 96, 64);
        AddBuildingSprites("house", 96, 96);
    }
    void TearDown() override
    {
        // The loop stays null unless a script starts one. It is stopped before the world fixture
        // is taken down.
        if (loop)
            loop->StopAndDelete();
        WorldTest::TearDown();
    }
    // The script keeps its progress between calls, so Run(1) followed by Run(10) is the same as
    // Run(11).
    void Run(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            script.Run(*level, LevelScriptParts{clock, lightning, wanderers, loop, loseText});
    }
    cBarrier* Tree(const std::string& name, const vec2& position)
    {
        cBarrier* tree = Create<cBarrier>(OBJ_BARRIER, "tree00", position);
        tree->SetName(name);
        return tree;
    }
    // The default tag gives an intact building and an empty one a broken one. The kind decides
    // what it is, the name only how the script finds it.
    cBuild* Building(const std::string& kind, const std::string& name, const vec2& position, const std::string& tag = "2;0")
    {
        cBuild* building = MakeBuilding(kind, tag, position);
        building->SetName(name);
        return building;
    }
    // Draws of the application's sequence since the seed was set.
    static int DrawsSince(uint32_t seed)
    {
        // Replays the generator's own formula, wrapping at 32 bits, until it meets the current
        // seed. An unchanged seed gives 0 and three draws give 3.
        for (int draws = 0; draws < 1000; ++draws, seed = seed * 69069u + 1u)
            if (seed == g_middle->GetSeed())
                return draws;
        // The current seed was not met within the search limit of 999 draws.
        return -1;
    }

    cLevelScript script;
    float clock = 0.0f;
    cLightning lightning;
    cWanderingSpriteList wanderers;
    vgk::cSound* loop = nullptr;
    std::string loseText;
};

TEST_F(LevelScriptTest, FireLevelsLightTheirFiresUpToTheFirstGapAndSpreadOnTheirPeriod)
{
    level->UseLevelName("021");
    cBarrier* fire0 = Tree("fire0", {100, 100});
    cBarrier* fire1 = Tree("fire1", {300, 100});
    cBarrier* fire3 = Tree("fire3", {500, 100});
    // Without a name it is never lit directly. It stands 30 units from fire1, so only spreading
    // can reach it.
    cBarrier* neighbour = Tree("", {330, 100});
    Run();
    EXPECT_TRUE(fire0->IsBurning());
    EXPECT_TRUE(fire1->IsBurning());
    EXPECT_FALSE(fire3->IsBurning()) << "fire2 is missing";
    EXPECT_FALSE(neighbour->IsBurning()) << "no spread on the first step";
    // 1045 steps after the first are 34.8 s, and the ten that follow make 35.2 s. The mark at 1050
    // lies between, with room for rounding.
    Run(1045);
    EXPECT_FALSE(neighbour->IsBurning());
    Run(10);
    EXPECT_TRUE(neighbour->IsBurning()) << "35 s after the first step";
}

TEST_F(LevelScriptTest, OnlyTheHarbourFireLevelHeatsBuildings)
{
    for (const char* name : {"020", "034"})
    {
        level->ClearLevel();
        // The script remembers that its first step is over. Without the reset, the second level
        // would never light fire0.
        script.Reset();
        level->UseLevelName(name);
        Tree("fire0", {300, 300});
        cBuild* burger = Building("burger", "", {340, 300});
        Run(1 + 30 * 41);
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses and not text.
        EXPECT_EQ(burger->IsBurning(), std::string(name) == "034") << name;
    }
}

// A building called "fire0" ends the search just as a gap does, so the valid tree at fire1 is not
// reached.
TEST_F(LevelScriptTest, ANameOfTheWrongKindEndsTheFiresAtTheStart)
{
    level->UseLevelName("020");
    Building("burger", "fire0", {300, 300});
    cBarrier* fire1 = Tree("fire1", {500, 300});
    Run();
    EXPECT_FALSE(fire1->IsBurning());
}

TEST_F(LevelScriptTest, ScriptsWaitWhileTheLevelIsPaused)
{
    level->UseLevelName("020");
    cBarrier* fire0 = Tree("fire0", {300, 300});
    level->SetFlags(WFLAG_PAUSED);
    // Paused steps do not use up the first step: the fire is lit on the first one after the pause.
    Run(10);
    EXPECT_FALSE(fire0->IsBurning());
    level->SetFlags(0);
    Run();
    EXPECT_TRUE(fire0->IsBurning());
}

// Four candidates, each unfit for a reason of its own: already burning, broken, cut off, or not a
// building at all.
TEST_F(LevelScriptTest, DerricksThatCannotBurnSpendTenDraws)
{
    level->UseLevelName("022");
    cBuild* burning = Building("gas", "gas0", {150, 150});
    burning->StartFire();
    Building("gas", "gas1", {350, 150}, "");  // broken
    cBuild* cutOff = Building("gas", "gas2", {550, 150});
    cutOff->SetActive(false);
    Tree("gas3", {750, 150});
    Run();
    // Empties the list of sounds, so that the check below hears only what the attempt itself
    // causes.
    TakeSounds();
    Run(1049);
    // Taken after 1050 steps, just before the 35 s mark, so the ten draws belong to that one
    // attempt. The search gives up after them instead of running on.
    const uint32_t seed = g_middle->GetSeed();
    Run(2);
    EXPECT_EQ(DrawsSince(seed), 10);
    EXPECT_FALSE(cutOff->IsBurning());
    EXPECT_TRUE(TakeSounds().empty());

    cBuild* free = Building("gas", "gas4", {750, 500});
    // Twenty periods of 35 s, because a random pick may miss the one usable derrick several times.
    Run(30 * 35 * 20);
    EXPECT_TRUE(free->IsBurning()) << "a reachable intact derrick burns within twenty tries";
}

TEST_F(LevelScriptTest, BurgerBarsMustBeBuildings)
{
    level->UseLevelName("032");
    cBarrier* impostor = Tree("burger0", {150, 150});
    cBuild* bar = Building("burger", "burger2", {450, 150});
    // Runs for 100 s. The bar burns although "burger1" does not exist, so a gap in these names
    // does not hide it.
    Run(1 + 30 * 25 * 4);
    EXPECT_FALSE(impostor->IsBurning());
    // The tree could have burned, so it was spared for its kind and not for being fireproof.
    EXPECT_TRUE(impostor->CanCatchFire());
    EXPECT_TRUE(bar->IsBurning());
}

TEST_F(LevelScriptTest, BuildingFiresJumpToNeighboursOnceEach)
{
    level->UseLevelName("036");
    Building("burger", "fire0", {300, 300});
    Building("burger", "fire1", {420, 300});
    // About 85 units from each of the two fires, so both can reach it, while the far bar is more
    // than 480 away.
    cBuild* between = Building("house", "", {360, 360}, "");  // broken and not flammable
    cBuild* far = Building("burger", "", {800, 600});
    Run();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"fire_start", "fire_start"}));
    // Stops at 99.8 s after the first step; the next ten steps cross 100 s.
    Run(2995);
    EXPECT_FALSE(between->IsBurning());
    Run(10);
    EXPECT_TRUE(between->IsBurning()) << "fire jumps to buildings that could not burn by themselves";
    EXPECT_FALSE(far->IsBurning());
    // One sound although two fires had it in reach: a building already lit is not lit again.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"fire_start"});
}

// The whole name has to match, so "00" is left alone. The further 30 steps show that the fire is
// not started anew on each step.
TEST_F(LevelScriptTest, BuildingsNamedZeroBurnForTwoHundredSeconds)
{
    level->UseLevelName("037");
    cBuild* zero = Building("burger", "0", {300, 300});
    cBuild* other = Building("burger", "00", {600, 300});
    Run();
    EXPECT_TRUE(zero->IsBurning());
    EXPECT_EQ(zero->GetFireDuration(), 200.0f);
    EXPECT_FALSE(other->IsBurning());
    Run(30);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"fire_start"});
}

// Names alone pick the buildings: a bar called "sawmill0" at 60 s, the derrick "gas0" at 70 s,
// and at the end of every 100 s one of "house0" and "house1"; a derrick of another name never
// burns.
TEST_F(LevelScriptTest, TheCycleThreatensItsBuildingsAtTheirMarks)
{
    level->UseLevelName("040");
    cBuild* bar = Building("burger", "sawmill0", {200, 200});
    cBuild* derrick = Building("gas", "gas0", {500, 200});
    cBuild* house0 = Building("gas", "house0", {800, 200});
    cBuild* house1 = Building("burger", "house1", {800, 500});
    cBuild* other = Building("gas", "gas1", {200, 500});
    // The three runs end at about 59 s, 61 s and 71 s, one on each side of the 60 s mark and one
    // just past 70 s.
    Run(1 + 30 * 59);
    EXPECT_FALSE(bar->IsBurning());
    Run(60);
    EXPECT_TRUE(bar->IsBurning()) << "at 60 s";
    EXPECT_FALSE(derrick->IsBurning());
    Run(30 * 10);
    EXPECT_TRUE(derrick->IsBurning()) << "at 70 s";
    EXPECT_FALSE(house0->IsBurning() || house1->IsBurning());
    bool lit[2] = {false, false};
    // Each round covers one cycle end. The flags keep what was seen, since a house may have burned
    // out by the time the other is drawn.
    for (int cycle = 0; cycle < 10 && !(lit[0] && lit[1]); ++cycle)
    {
        Run(30 * 100);
        lit[0] = lit[0] || house0->IsBurning();
        lit[1] = lit[1] || house1->IsBurning();
    }
    EXPECT_TRUE(lit[0] && lit[1]) << "the draw comes again and finds both";
    EXPECT_FALSE(other->IsBurning());
}

TEST_F(LevelScriptTest, LevelsWithoutAScriptPassThrough)
{
    level->UseLevelName("001");
    cBarrier* fire0 = Tree("fire0", {300, 300});
    const uint32_t seed = g_middle->GetSeed();
    // 200 s outlast the marks used above. The unchanged seed shows that a level without a script
    // does not disturb the random sequence either.
    Run(30 * 200);
    EXPECT_FALSE(fire0->IsBurning());
    EXPECT_EQ(g_middle->GetSeed(), seed);
}
