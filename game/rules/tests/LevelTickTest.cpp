/*
 * Checks what the level's own Step does over time: scenario set-up, income and bonuses, repeating
 * ambience, cutscenes and the intro. The tests place buildings and people, start a level by its
 * scenario name through StoreAndPlay and then count steps, 30 to the second. Several marks fall
 * one step late because the step lengths are summed in single precision. What happened is read
 * from the stock, the log and the player's progress.
 */
#include "RulesFixture.h"

#include "game/framework/LevelScenario.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/world/Build.h"
#include "game/world/ComicsBase.h"
#include "game/world/Item.h"

namespace
{
class LevelTickTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // Covers the three suffix numbers, intact and with "_br", so that a building finds its
        // picture in either state.
        for (const char* suffix : {"0", "1", "2", "0_br", "1_br", "2_br"})
        {
            AddSprite(std::string("burger") + suffix, 64, 64, 4);
            AddSprite(std::string("house") + suffix, 96, 96, 4);
        }
        AddSprite("effect_tornado", 64, 64, 4);
    }
    cBuild* MakeBuilding(const std::string& kind, const std::string& name, const vec2& position)
    {
        // Name, tag and position are set before Init, which comes last. The object is used without
        // a check, so the factory must know OBJ_BUILD, and the cast relies on its making a cBuild
        // for it.
        cObject* object = level->CreateObject(OBJ_BUILD, 0);
        object->SetName(name);
        object->SetTag("2;0");
        object->SetPosition(position);
        object->Init(kind);
        return static_cast<cBuild*>(object);
    }
};

TEST_F(LevelTickTest, TheScenarioSetsTheLevelUp)
{
    struct Case
    {
        const char* key;
        // In the order of the RES_ indexes, as it is compared with the whole stock at once.
        std::vector<int32_t> stock;
        float limit;
        const char* music;
        const char* ambience;
        uint32_t tint;
        size_t goals;
        size_t talk;
    };
    // The last row shows what a level gets without goals or talk of its own: an empty stock, no
    // time limit, the first music and a plain tint.
    const Case cases[] = {
        {"001", {60, 40, 40, 40}, 300.0f, "music2", "ambi_jungle", 0xFFFFFFDC, 1, 2},
        {"036", {0, 0, 0, 0}, 285.0f, "music5", "ambi_mountain", 0xFFFFFFFF, 2, 4},
        {"032", {0, 9999, 80, 0}, 262.5f, "music3", "ambi_sea", 0xFFFFFFFF, 2, 3},
        {"006", {40, 20, 20, 60}, 352.5f, "music4", "", 0xFFC8C8C8, 2, 3},
        {"level7", {0, 0, 0, 0}, 0.0f, "music1", "", 0xFFFFFFFF, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Without this, goals, talk and the rain loop of one row could survive into the next. The
        // row after "006" expects no loop.
        level->ClearLevel();
        level->SetLevelName(c.key);
        EXPECT_EQ(level->GetStock().amounts, c.stock) << c.key;
        EXPECT_FLOAT_EQ(level->GetTimeLimit(), c.limit) << c.key;
        EXPECT_EQ(level->GetMusicName(), c.music) << c.key;
        EXPECT_EQ(level->GetAmbienceName(), c.ambience) << c.key;
        EXPECT_EQ(level->GetTint(), c.tint) << c.key;
        EXPECT_EQ(level->GetTasks().GetCount(), c.goals) << c.key;
        EXPECT_EQ(level->GetTalkLines().size(), c.talk) << c.key;
        EXPECT_EQ(level->GetAmbienceLoop() != nullptr, std::string(c.key) == "006") << "rain has its loop";
    }
    level->ClearLevel();
    EXPECT_EQ(level->GetAmbienceLoop(), nullptr);

    // Looks inside the entries that the table only counted. The text keys are built from numbers:
    // the goal of one heliport gives "Heliport_1", and the third line of talk, counted from 0,
    // gives "Talk002_2".
    level->SetLevelName("002");
    const cTask& heliport = level->GetTasks().Get(0);
    EXPECT_EQ(heliport.type, 112);
    EXPECT_EQ(heliport.name, "heliport");
    EXPECT_EQ(heliport.target, 1);
    EXPECT_EQ(heliport.iconKey, "task_heliport");
    EXPECT_EQ(heliport.textKey, "Heliport_1");
    EXPECT_EQ(level->GetTasks().Get(2).textKey, "Population_7");
    const TalkLine& third = level->GetTalkLines()[2];
    EXPECT_EQ(third.side, 0);
    EXPECT_EQ(third.textKey, "Talk002_2");
}

TEST_F(LevelTickTest, AProductionBonusPaysHalfTheIncomeAtTheThreeMarksOnly)
{
    MakeBuilding("burger", "", {300, 600});
    MakeBuilding("burger_deluxe", "", {600, 600});
    MakeBuilding("house", "", {300, 150});
    // Scenario "036" begins with an empty stock, so the money at the end is exactly what was
    // earned.
    StoreAndPlay("036");
    auto* item = Make<cItem>(OBJ_ITEM, "bonus_fast_food", {800, 100});
    level->StartBonus(BONUS_FAST_FOOD, item);

    // Pairs of step and gain, noted only when the food changes. A payment at any other time would
    // add an entry and fail the comparison.
    std::vector<std::pair<int, int>> paid;
    for (int step = 1; step <= 300; ++step)
    {
        const int before = level->GetStock().amounts[RES_FOOD];
        level->Step();
        if (level->GetStock().amounts[RES_FOOD] != before)
            paid.emplace_back(step, level->GetStock().amounts[RES_FOOD] - before);
    }
    // Two burger bars of income 10: half each at the marks, the full income at 10 s.
    const std::vector<std::pair<int, int>> expected = {{76, 10}, {151, 10}, {226, 10}, {300, 20}};
    // A quarter of the 10 s is 75 steps, and the bonus pays on the step after each of the first
    // three quarters. Half of 10 + 10 is 10; the last entry is the ordinary income of both bars,
    // 20, with no bonus on top.
    EXPECT_EQ(paid, expected);
    EXPECT_EQ(level->GetStock().amounts[RES_MONEY], 10) << "houses pay only their own income";
}

TEST_F(LevelTickTest, AmbienceStartsWithTheLevelAndRepeatsEvery35Seconds)
{
    const int before = CountLog("'ambi_jungle'");
    StoreAndPlay("001");
    // The fixture sets the level up twice, by name and by its reload: the bed starts each time.
    const int atStart = CountLog("'ambi_jungle'");
    EXPECT_EQ(atStart, before + 2);
    // Stops just before the repeat: 1049 steps are silent and the two after them include step
    // 1051.
    Steps(1049);
    EXPECT_EQ(CountLog("'ambi_jungle'"), atStart);
    Steps(2);
    EXPECT_EQ(CountLog("'ambi_jungle'"), atStart + 1);
    // The single-precision steps reach 35 s on the 1051st: each period is as long.
    Steps(1049);
    EXPECT_EQ(CountLog("'ambi_jungle'"), atStart + 1);
    Steps(2);
    EXPECT_EQ(CountLog("'ambi_jungle'"), atStart + 2);
}

TEST_F(LevelTickTest, BonusesAndTheAmbienceGoOnDuringATalkWhileTheClockStands)
{
    Make(OBJ_WORKER, "", {320, 400});
    StoreAndPlay("001");
    const int atStart = CountLog("'ambi_jungle'");
    const cWorker* worker = All<cWorker>(OBJ_WORKER).front();
    // Read before the bonus starts, as the factor 1.8 applies to the speed without it.
    const float speed = worker->GetSpeed();
    level->StartBonus(BONUS_FAST_PEOPLE, Make<cItem>(OBJ_ITEM, "bonus_fast_people", {800, 100}));
    EXPECT_TRUE(level->HasFasterWorkers());
    EXPECT_FLOAT_EQ(worker->GetSpeed(), speed * 1.8f);
    level->BeginCutscene();
    // The clock is already standing here and must show the same value after the 901 steps.
    const float clock = level->GetElapsedTime();
    // One step more than 30 s. The bonus runs out although the level's time stands still, so it
    // has a timer of its own.
    Steps(901);
    EXPECT_FALSE(level->HasFasterWorkers());
    EXPECT_EQ(level->GetElapsedTime(), clock);
    // 1101 steps in all: past the repeat at 1051, but far from a second one.
    Steps(200);
    EXPECT_EQ(CountLog("'ambi_jungle'"), atStart + 1);
}

TEST_F(LevelTickTest, TheStormIntroRunsItsStagesAndOpensTheMapWithLevelOneReady)
{
    // The names decide what the storm does: "burn" collapses in flames, "kept" survives, and the
    // unnamed house collapses without fire.
    MakeBuilding("burger", "burn", {500, 500});
    cBuild* plain = MakeBuilding("house", "", {700, 200});
    MakeBuilding("house", "kept", {300, 200});
    Make(OBJ_COMICS_BASE, "", {900, 400});
    for (int i = 0; i < 3; ++i)
        Make(OBJ_PERSON, "", {200.0f, 300.0f + 60.0f * static_cast<float>(i)});
    (void)plain;
    // Both level 0 and level 1 are indexed below, so the test ends here if the player has fewer.
    ASSERT_GE(Player()->levels.size(), 2u);
    // Level 1 begins locked, so that the 1 read at the end must come from the intro.
    Player()->levels[1].state = 0;
    StoreAndPlay("000", 0);
    ASSERT_TRUE(level->GetFlags() & WFLAG_PAUSED) << "the intro is a cutscene";
    EXPECT_EQ(level->GetTimeLimit(), 129600.0f);

    const cLevelScript& script = level->GetScript();
    std::vector<int> stageSteps;
    int step = 0;
    uint32_t stage = script.GetIntroStage();
    // The limit of 900 steps, or 30 s, ends the loop if a stage gets stuck.
    while (stage < INTRO_END && step < 30 * 30)
    {
        level->Step();
        ++step;
        if (script.GetIntroStage() != stage)
        {
            // Notes the step of every change and looks at the level in the same step, before later
            // stages alter it.
            stage = script.GetIntroStage();
            stageSteps.push_back(step);
            if (stage == INTRO_EVACUATE)
            {
                // 70 % of 255 is 178.5, cut to 178 or 0xB2 in each colour, while alpha stays full.
                EXPECT_EQ(level->GetTint(), 0xFFB2B2B2u) << "darkened to 70 %";
                EXPECT_NE(level->GetAmbienceLoop(), nullptr) << "the storm loop";
                EXPECT_FLOAT_EQ(level->GetLightning().GetThunderTimer(), 1.7f);
            }
            if (stage == INTRO_TORNADO)
            {
                for (cPerson* person : All<cPerson>(OBJ_PERSON))
                    EXPECT_EQ(person->GetState(), PERSON_RUN) << "off to the assembly point";
            }
        }
    }
    ASSERT_EQ(stage, INTRO_END);
    // 2.5 + 3 + 2 + 5 + 1 + 1 + 7 s, each stage ending on the step past its time.
    EXPECT_GE(step, 645);
    EXPECT_LE(step, 652);
    EXPECT_EQ(stageSteps.size(), 7u);
    for (cBuild* building : All<cBuild>(OBJ_BUILD))
    {
        const bool ruined = building->GetName() != "kept";
        EXPECT_EQ(building->IsCollapsing(), ruined) << building->GetName();
        EXPECT_EQ(building->IsBurning(), building->GetName() == "burn") << building->GetName();
    }
    EXPECT_GE(CountLog("'lighting'"), 1) << "thunder rolls during the intro";

    // The talk has no window here and ends at once: the level ends and opens the map.
    Steps(2);
    // Ending the intro counts one play for level 0, unlocks level 1 and selects it for the map.
    EXPECT_TRUE(level->HasLevelEnded());
    EXPECT_EQ(Player()->levels[1].state, 1);
    EXPECT_EQ(Player()->currentLevel, 1);
    EXPECT_EQ(Player()->levels[0].plays, 1);
}
}  // namespace
