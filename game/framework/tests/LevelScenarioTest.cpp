/*
 * Compares the built-in table of level scenarios with a second copy written out by hand, and
 * checks the helpers that derive keys, time limits and goal data from it. Describe turns a table
 * row into one line of text, so a whole row is compared at once and a failure prints both
 * versions. What Describe leaves out, the trains, has a test of its own. A change to a level
 * therefore has to be made both in the table and in the expected rows here.
 */
#include "game/framework/LevelScenario.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Indexed by goal kind, so the words must stand in the order of the enum. A kind added there
// without a word here leaves a null pointer, which Describe must not turn into a string.
const char* const kKindWords[GOAL_KIND_COUNT] = {
    "people", "workers", "marauders", "cops", "free trains", "houses", "burger bars",
    "heliport", "seaport", "terminal", "hospital", "fire station", "police station", "fires",
    "rabbits", "coloured rabbits", "chips", "money", "food", "wood", "gas",
};

// Writes a row as key, stock, gold time, music, ambience, weather, goals and talk, parted by bars.
// Level 004 gives "004 | 80/20/20/0 | 165 | music6 | ambi_mountain | shine | people x 12 | medic
// L, captain R".
std::string Describe(const LevelScenario& row)
{
    std::string text = std::string(row.key) + " | ";
    // A slash follows the first three amounts and a bar the fourth.
    for (int i = 0; i < 4; ++i)
        text += std::to_string(row.stock[i]) + (i < 3 ? "/" : " | ");
    // The gold time is cut to a whole number, so a fraction in the table would not show in the
    // text. An empty ambience or weather becomes a dash, which keeps the number of columns the
    // same in each row.
    text += std::to_string(static_cast<int>(row.goldTime)) + " | " + row.music + " | " +
            (*row.ambience ? row.ambience : "-") + " | " + (*row.weather ? row.weather : "-") + " |";
    // Each goal brings its own leading space or comma. A row without goals, such as 000, therefore
    // leaves "| |" with a single space between the bars.
    for (size_t i = 0; i < row.goals.size(); ++i)
        text += std::string(i ? ", " : " ") + kKindWords[row.goals[i].kind] + " x " +
                std::to_string(row.goals[i].count);
    text += " |";
    // Any side other than TALK_LEFT is written as R.
    for (size_t i = 0; i < row.talk.size(); ++i)
        text += std::string(i ? ", " : " ") + row.talk[i].role + (row.talk[i].side == TALK_LEFT ? " L" : " R");
    return text;
}

// Written out from the level design, not from the table under test.
const char* const kGolden[] = {
    "000 | 0/0/0/0 | 86400 | music3 | - | - | | mayor L, boss R, mayor L, boss R, mayor L, boss R, mayor L",
    "001 | 60/40/40/40 | 200 | music2 | ambi_jungle | shine | people x 8 | pilot L, worker1 R",
    "002 | 50/30/40/60 | 270 | music6 | ambi_mountain | shine | heliport x 1, workers x 4, people x 7 | boss L, worker1 R, pilot L",
    "003 | 10/10/50/100 | 190 | music7 | ambi_sea | shine | seaport x 1, workers x 4, people x 5 | captain L, boss R, worker0 L, boss R",
    "004 | 80/20/20/0 | 165 | music6 | ambi_mountain | shine | people x 12 | medic L, captain R",
    "005 | 40/20/20/40 | 252 | music3 | ambi_winter | shine | people x 10 | worker1 L, worker0 R, worker1 L",
    "006 | 40/20/20/60 | 235 | music4 | - | rain | workers x 5, people x 8 | captain L, boss R, captain L",
    "007 | 200/30/80/60 | 210 | music7 | ambi_sea | shine | people x 9 | medic L, captain R, medic L, worker1 R",
    "008 | 20/20/0/60 | 195 | music7 | ambi_sea | - | people x 7, money x 300 | boss L, worker1 R, boss L",
    "009 | 80/20/80/60 | 235 | music7 | - | rain | people x 10 | captain L, medic R",
    "010 | 60/60/20/0 | 250 | music2 | - | rain | money x 1000, food x 300, wood x 300 | boss L, worker0 R, boss L, worker0 R",
    "011 | 100/40/20/0 | 180 | music2 | ambi_jungle | shine | houses x 2, free trains x 3 | worker0 L, worker1 R, worker0 L",
    "012 | 130/20/90/0 | 235 | music7 | ambi_winter | snow | workers x 4, people x 5 | pilot L, worker1 R, pilot L",
    "013 | 999/40/40/80 | 260 | music4 | - | rain | people x 18 | boss L, mayor R, boss L",
    "014 | 40/40/40/0 | 245 | music1 | ambi_winter | shine | coloured rabbits x 13 | boss L, worker0 R, boss L, worker0 R, worker1 L, worker0 R",
    "015 | 60/0/20/0 | 215 | music5 | ambi_mountain | - | marauders x 3, people x 5 | worker1 L, worker0 R, cop L",
    "016 | 60/0/40/0 | 282 | music4 | ambi_sands | - | houses x 4, workers x 4, marauders x 10 | cop L, marauder R, cop L, marauder R",
    "017 | 40/20/40/80 | 325 | music3 | ambi_mountain | - | people x 15 | boss L, mayor R, boss L, mayor R, boss L",
    "018 | 50/20/40/0 | 275 | music5 | ambi_sands | - | workers x 5, people x 8 | boss L, worker1 R, boss L, worker1 R",
    "019 | 60/20/40/0 | 280 | music2 | - | rain | terminal x 1, free trains x 4, gas x 100 | worker1 L, boss R, worker1 L, boss R",
    "020 | 9999/40/40/60 | 250 | music5 | ambi_mountain | shine | money x 300, people x 12 | boss L, pilot R, worker0 L",
    "021 | 100/0/30/0 | 192 | music3 | ambi_mountain | shine | money x 300, people x 7 | boss L, worker1 R, boss L",
    "022 | 60/50/80/0 | 330 | music6 | ambi_jungle | shine | people x 11 | worker1 L, boss R",
    "023 | 10/30/0/0 | 180 | music2 | ambi_sea | shine | burger bars x 1, workers x 4 | boss L, worker1 R",
    "024 | 120/120/40/0 | 140 | music3 | ambi_jungle | - | houses x 2, people x 2 | worker0 L, worker1 R, worker0 L, worker1 R",
    "025 | 50/30/40/0 | 250 | music1 | ambi_mountain | shine | people x 7, fires x 11 | boss L, worker0 R, boss L",
    "026 | 9999/30/10/0 | 210 | music6 | ambi_winter | - | free trains x 2 | worker0 L, captain R",
    "027 | 80/20/40/0 | 310 | music1 | ambi_sands | shine | people x 7, fires x 6 | pilot L, boss R",
    "028 | 9999/50/180/0 | 180 | music4 | ambi_jungle | shine | fire station x 1, houses x 3, fires x 4 | boss L, mayor R, mayor R, boss L, boss L",
    "029 | 60/20/80/0 | 175 | music5 | - | rain | houses x 3, chips x 6 | worker1 L, mayor R, worker1 L",
    "030 | 60/20/40/0 | 250 | music2 | ambi_winter | snow | people x 8 | boss L, worker1 R",
    "031 | 80/600/100/0 | 150 | music6 | ambi_jungle | - | hospital x 1, houses x 3, people x 4 | medic L, mayor R",
    "032 | 0/9999/80/0 | 175 | music3 | ambi_sea | - | people x 6, food x 200 | worker1 L, worker0 R, worker1 L",
    "033 | 80/0/20/80 | 180 | music1 | ambi_sea | - | seaport x 1, people x 5 | worker1 L, captain R",
    "034 | 60/30/40/80 | 210 | music4 | ambi_sea | shine | people x 9 | boss L, worker1 R",
    "035 | 80/40/40/80 | 200 | music1 | - | rain | people x 4 | mayor L, boss R, mayor L, boss R",
    "036 | 0/0/0/0 | 190 | music5 | ambi_mountain | - | workers x 6, people x 7 | worker0 L, worker1 R, worker0 L, worker1 R",
    "037 | 100/20/40/80 | 255 | music5 | ambi_winter | snow | people x 10 | worker1 L, worker0 R, worker1 L",
    "038 | 40/40/40/0 | 190 | music4 | ambi_winter | snow | workers x 6, rabbits x 12 | worker1 L, worker0 R, worker1 L",
    "039 | 60/40/40/0 | 265 | music3 | ambi_mountain | - | people x 9, food x 300, money x 300 | worker0 L, worker1 R, worker0 L",
    "040 | 9999/40/40/40 | 270 | music2 | ambi_winter | shine | police station x 1, people x 8, cops x 1 | boss L, boss L, cop R, worker0 L",
};
}  // namespace

TEST(LevelScenarioTest, EveryRowMatchesTheLevelDesign)
{
    const std::vector<LevelScenario>& rows = GetLevelScenarios();
    // Equal sizes are asserted first, because the loop reads kGolden with the table's index.
    ASSERT_EQ(rows.size(), std::size(kGolden));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // The key is the row's position in three digits, so row 7 is "007". The buffer has room
        // for the longest 64-bit number and its closing zero.
        char key[24];
        std::snprintf(key, sizeof key, "%03zu", i);
        EXPECT_EQ(rows[i].key, std::string(key));
        EXPECT_EQ(Describe(rows[i]), kGolden[i]);
        // Compares addresses: the lookup has to return the table's own row and not a copy.
        EXPECT_EQ(FindLevelScenario(key), &rows[i]);
    }
}

TEST(LevelScenarioTest, UnknownKeysFindNoRow)
{
    // Keys match exactly and are not read as numbers. "041" is one past the last row, "1" and "41"
    // lack their zeros, and "001 " has a space too many.
    for (const char* key : {"", "41", "041", "1", "001 ", "level001"})
        EXPECT_EQ(FindLevelScenario(key), nullptr) << key;
}

TEST(LevelScenarioTest, TimeLimitsAreOneAndAHalfGoldTimes)
{
    // One and a half times 165 is 247.5. These products can all be held exactly in a float, so a
    // plain equality check is enough.
    const std::pair<float, float> cases[] = {{200.0f, 300.0f}, {165.0f, 247.5f}, {192.0f, 288.0f},
                                             {86400.0f, 129600.0f}, {0.0f, 0.0f}};
    for (const auto& [gold, limit] : cases)
        EXPECT_EQ(TimeLimitFor(gold), limit) << gold;
}

TEST(LevelScenarioTest, GoalsNameTheirTextsIconsAndCountedObjects)
{
    // The text key is the kind's own stem, an underscore and the count without padding. The stems
    // are not the words used by Describe: people gives "Population_8".
    EXPECT_EQ(GoalTextKey({GOAL_PEOPLE, 8}), "Population_8");
    EXPECT_EQ(GoalTextKey({GOAL_FREE_TRAINS, 3}), "FreeTrain_3");
    EXPECT_EQ(GoalTextKey({GOAL_COLOURED_RABBITS, 13}), "RabbitColor_13");

    // Coloured rabbits are counted under the plain object name "rabbit"; the variant 1 and the
    // separate icon carry the colour.
    const GoalKindInfo& colour = GetGoalKindInfo(GOAL_COLOURED_RABBITS);
    EXPECT_EQ(colour.type, 120);
    EXPECT_STREQ(colour.name, "rabbit");
    EXPECT_EQ(colour.variant, 1);
    EXPECT_STREQ(colour.iconKey, "task_rabbit_color");
    const GoalKindInfo& police = GetGoalKindInfo(GOAL_POLICE_STATION);
    EXPECT_EQ(police.type, 124);
    EXPECT_STREQ(police.name, "police");
    // Money has type 0, unlike the two kinds above, but it still has a name.
    EXPECT_EQ(GetGoalKindInfo(GOAL_MONEY).type, 0);
    EXPECT_STREQ(GetGoalKindInfo(GOAL_MONEY).name, "money");
}

TEST(LevelScenarioTest, TalkLinesNameTheirTextsAndPortraits)
{
    // The level key goes in with its zeros, while the line number is not padded.
    EXPECT_EQ(TalkTextKey("014", 5), "Talk014_5");
    EXPECT_EQ(TalkSpeaker("boss"), "speech_boss");
    int lines = 0;
    for (const LevelScenario& row : GetLevelScenarios())
        lines += static_cast<int>(row.talk.size());
    // The sum of the talk entries in the expected rows above: 7 for level 000, 2 for 001, 3 for
    // 002 and so on up to 4 for 040. Adding or dropping a line of talk changes it.
    EXPECT_EQ(lines, 133);
}

TEST(LevelScenarioTest, FourLevelsRunTrains)
{
    // One expected train. Its numbers are compared with the row's first departure, interval, cargo
    // kind and cargo amount.
    struct Case
    {
        const char* key;
        float first, interval;
        int kind, amount;
    };
    // Levels 011, 019 and 026 have a free trains goal. Level 014 runs a train as well, though its
    // goal is rabbits, so the goals alone do not tell which levels have one.
    const Case cases[] = {{"011", 5, 30, 0, 100}, {"014", 0, 15, 1, 100}, {"019", 0, 5, 3, 100}, {"026", 1, 0, 3, 100}};
    int withTrain = 0;
    // hasTrain adds 0 or 1, so the total catches a train on a level that is not among the cases.
    for (const LevelScenario& row : GetLevelScenarios())
        withTrain += row.hasTrain;
    EXPECT_EQ(withTrain, 4);
    for (const Case& c : cases)
    {
        const LevelScenario* row = FindLevelScenario(c.key);
        // The null check comes first, and the assertion ends the test before the row is read
        // below.
        ASSERT_TRUE(row && row->hasTrain) << c.key;
        EXPECT_EQ(row->train.firstDeparture, c.first) << c.key;
        EXPECT_EQ(row->train.interval, c.interval) << c.key;
        EXPECT_EQ(row->train.cargoKind, c.kind) << c.key;
        EXPECT_EQ(row->train.cargoAmount, c.amount) << c.key;
    }
}
