/*
 * Checks how timed bonuses start, run out and show themselves through sounds, gauges and pulsing
 * buildings. The tests call cLevelBonuses directly, so its time moves only by their own Countdown
 * calls. The three gauges are never handed to it: they belong to the "level" window that the
 * fixture creates in the game's GUI. Starting a bonus therefore has effects in the level and on
 * that window, and the tests read both.
 */
#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "game/framework/BaseWF.h"
#include "game/framework/BonusCtrl.h"
#include "game/rules/LevelBonuses.h"
#include "game/world/tests/WorldFixture.h"

class LevelBonusesTest : public WorldTest
{
protected:
    // The base fixture goes first, as the window is created through its game. The gauges have to
    // exist before a test starts a bonus, or there would be nothing to show it on.
    void SetUp() override
    {
        WorldTest::SetUp();
        vgk::cWindow* hud = game->GetGUI()->CreateWnd("level", new cBaseWF());
        for (const char* name : {"bonus0", "bonus1", "bonus2"})
            gauges.push_back(new cBonusCtrl(hud, name));
        AddBuildingSprites("burger", 64, 64);
        AddBuildingSprites("house", 96, 96);
    }
    // Lists the gauges in the order bonus0 to bonus2, with an empty string for an idle one. IsIdle
    // is asked first because a stopped gauge keeps its last kind.
    std::vector<std::string> GaugeKinds() const
    {
        std::vector<std::string> kinds;
        for (const cBonusCtrl* gauge : gauges)
            kinds.push_back(gauge->IsIdle() ? "" : gauge->GetBonusName());
        return kinds;
    }

    cLevelBonuses bonuses;
    // Kept only for reading and stopping the gauges; the fixture does not delete them.
    std::vector<cBonusCtrl*> gauges;
};

TEST_F(LevelBonusesTest, ABonusRunsForNineHundredSteps)
{
    bonuses.Start(*level, BONUS_FAST_PEOPLE, "bonus_fast_people");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"bonus_start"});
    EXPECT_EQ(bonuses.GetTimer(BONUS_FAST_PEOPLE), 30.0f);
    // 900 steps are 30 seconds at 30 steps a second. Rounding leaves a tiny positive rest, so the
    // bonus ends on call 901.
    for (int i = 0; i < 900; ++i)
        bonuses.Countdown(*level);
    EXPECT_TRUE(bonuses.IsRunning(BONUS_FAST_PEOPLE)) << "single-precision steps leave a rest after 900";
    EXPECT_TRUE(TakeSounds().empty());
    bonuses.Countdown(*level);
    EXPECT_FALSE(bonuses.IsRunning(BONUS_FAST_PEOPLE));
    // -1 is the timer of a bonus that is not running, which keeps it apart from one that has just
    // reached zero.
    EXPECT_EQ(bonuses.GetTimer(BONUS_FAST_PEOPLE), -1.0f);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"bonus_stop"});
}

TEST_F(LevelBonusesTest, TakingTheSameBonusAgainRestartsIt)
{
    bonuses.Start(*level, BONUS_FAST_WOOD, "bonus_fast_wood");
    for (int i = 0; i < 600; ++i)
        bonuses.Countdown(*level);
    bonuses.Start(*level, BONUS_FAST_WOOD, "bonus_fast_wood");
    // 600 steps leave about 10 seconds. The restart sets the timer to 30 and does not add up to
    // 40.
    EXPECT_EQ(bonuses.GetTimer(BONUS_FAST_WOOD), 30.0f);
}

TEST_F(LevelBonusesTest, IndexesThatNameNoBonusAreIgnored)
{
    // The valid indexes are 0 to 5, so these lie just below, just past and far past them. Start
    // and Stop must both leave sounds and gauges alone.
    for (int index : {-1, 6, 1000})
    {
        bonuses.Start(*level, index, "bonus_fast_people");
        bonuses.Stop(*level, index);
        EXPECT_FALSE(bonuses.IsRunning(index));
        EXPECT_EQ(bonuses.GetTimer(index), -1.0f);
    }
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(GaugeKinds(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(LevelBonusesTest, ProductionBonusesPulseTheirBuildingKind)
{
    cBuild* burger = MakeBuilding("burger", "2;0", {200, 200});
    cBuild* burgerBar = MakeBuilding("burger_bar", "2;0", {400, 200});
    cBuild* house = MakeBuilding("house", "2;0", {600, 200});
    bonuses.Start(*level, BONUS_FAST_FOOD, "bonus_fast_food");
    EXPECT_TRUE(burger->IsPulsing());
    EXPECT_TRUE(burgerBar->IsPulsing()) << "the type name begins with the prefix";
    EXPECT_FALSE(house->IsPulsing());
    // Stopping has to reach the same buildings as starting did, or one would go on pulsing without
    // a bonus.
    bonuses.Stop(*level, BONUS_FAST_FOOD);
    EXPECT_FALSE(burger->IsPulsing());
    EXPECT_FALSE(burgerBar->IsPulsing());
}

// The fast-food bonus pays the food buildings only, the fast-wood bonus the wood ones, the
// fast-money bonus the money ones; no bonus pays the gas.
TEST_F(LevelBonusesTest, EachProductionBonusPaysOnlyTheProducersOfItsResource)
{
    // An empty name matches no building, so the last two bonuses must pay none of the four. The
    // derrick stands in no row and is expected to be refused by all five.
    const struct
    {
        int bonus;
        const char* paid;
    } cases[] = {{BONUS_FAST_FOOD, "burger"}, {BONUS_FAST_WOOD, "sawmill"}, {BONUS_FAST_MONEY, "house"},
                 {BONUS_FAST_PEOPLE, ""}, {BONUS_FAST_HELICOPTER, ""}};
    for (const auto& c : cases)
        for (const char* building : {"house", "sawmill", "burger", "derrick"})
            EXPECT_EQ(cLevelBonuses::PaysBuilding(c.bonus, building), std::string(building) == c.paid)
                << c.bonus << " " << building;
}

TEST_F(LevelBonusesTest, OnlyTheFastHelicopterBarsItsAchievement)
{
    // Every kind but 4, the fast helicopter.
    for (int index : {0, 1, 2, 3, 5})
        bonuses.Start(*level, index, "bonus");
    EXPECT_TRUE(bonuses.HasNoFastHelicopter());
    bonuses.Start(*level, BONUS_FAST_HELICOPTER, "bonus_fast_helicopter");
    EXPECT_FALSE(bonuses.HasNoFastHelicopter());
    // Clear resets the helicopter condition along with the timers, so a new run can earn the
    // achievement again.
    bonuses.Clear();
    EXPECT_TRUE(bonuses.HasNoFastHelicopter());
    for (int index = 0; index < BONUS_KIND_COUNT; ++index)
        EXPECT_FALSE(bonuses.IsRunning(index));
}

TEST_F(LevelBonusesTest, GaugesGoToTheirLastKindThenToTheFirstIdleOne)
{
    bonuses.Start(*level, BONUS_FAST_PEOPLE, "bonus_fast_people");
    bonuses.Start(*level, BONUS_FAST_FOOD, "bonus_fast_food");
    bonuses.Start(*level, BONUS_FAST_WOOD, "bonus_fast_wood");
    EXPECT_EQ(GaugeKinds(), (std::vector<std::string>{"bonus_fast_people", "bonus_fast_food", "bonus_fast_wood"}));
    // With all three gauges taken, the fourth bonus must not push out a running one.
    bonuses.Start(*level, BONUS_FAST_BOAT, "bonus_fast_boat");
    EXPECT_TRUE(bonuses.IsRunning(BONUS_FAST_BOAT)) << "no gauge, but the bonus runs";
    EXPECT_EQ(GaugeKinds(), (std::vector<std::string>{"bonus_fast_people", "bonus_fast_food", "bonus_fast_wood"}));

    // A hidden gauge still remembers its kind and wins over an earlier idle one.
    gauges[0]->Stop();
    gauges[1]->Stop();
    // Only the gauges were stopped, so this restarts a food bonus that is still running. Gauges 0
    // and 1 are both idle, and the kind goes back to gauge 1.
    bonuses.Start(*level, BONUS_FAST_FOOD, "bonus_fast_food");
    EXPECT_EQ(GaugeKinds(), (std::vector<std::string>{"", "bonus_fast_food", "bonus_fast_wood"}));
    EXPECT_EQ(gauges[1]->GetRemaining(), 30.0f);
}
