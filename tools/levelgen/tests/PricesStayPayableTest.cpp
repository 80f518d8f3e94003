// No order of purchases locks a played level: whatever the player buys first, buying on
// whatever can still be paid ends with the goals met. The level is loaded into the real played
// level and its objects give their own prices, profits, products and goals, and the level's own
// path finder what stands in front of each: an item, a producer, a passenger or a cargo counts
// only once every barrier and repair in front of it is paid, so that what one price needs of
// another (the wood of the trees that the bar's food pays) is never counted before it comes.
// What no unit or vehicle can carry out, or lies behind a way nothing opens, is never made
// (LevelPurchases.h). The walk (PricesStayPayableSearch.h) tries every such order.
#include "tools/levelgen/LevelSource.h"
#include "tools/levelgen/tests/EditedLevel.h"
#include "tools/levelgen/tests/LevelPurchases.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/base/Format.h"
#include "game/framework/LevelScenario.h"
#include "game/scene/ObjectTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
const std::string kLevelDir = VGK_DATA_DIR "/level/";
const std::string kSourceDir = VGK_DATA_SOURCE_DIR "/level/";

std::string Key(int i)
{
    return Format("%03i", i);
}

// A level's record walked; empty when no order locks it.
template <class Record>
std::string CheckLevel(Record& record, const std::string& key)
{
    cPlayedLevel played;
    std::string error;
    if (!played.Load(record, error))
        return error;
    const LevelScenario* scenario = FindLevelScenario(key);
    if (!scenario)
        return "no scenario for " + key;
    return FindDeadEnd(ReadPurchaseModel(played, *scenario));
}

class PricesStayPayable : public testing::TestWithParam<int>
{
};

TEST_P(PricesStayPayable, NoOrderOfPurchasesEndsShortOfTheGoals)
{
    const std::string key = Key(GetParam());
    if (key == "000")
        return;  // the intro is watched, not played
    const std::string path = kLevelDir + "level" + key + ".lvl";
    EXPECT_EQ(CheckLevel(path, key), "") << key;
}

// The objects the predicate picks, taken off the level.
std::function<void(std::vector<cSourceObject>&)> Dropping(std::function<bool(const cSourceObject&)> picked)
{
    return [picked](std::vector<cSourceObject>& objects) {
        objects.erase(std::remove_if(objects.begin(), objects.end(), picked), objects.end());
    };
}

// The check finds the lock-ups of four levels as they were: 023 without its first food item, so
// that the stock pays neither tree in front of a bar; 019 with one tree
// fewer, so that the house's upgrade leaves too little wood for the terminal; 003 without the
// planks on the beach, so that the derrick's upgrade takes the seaport's wood and only the boat,
// which needs the seaport, would bring more; 018 with raiders that go for both houses, which
// once taken while the money is short of the cop's fee make no money ever again.
TEST(PricesStayPayable, FindsTheLockUpsOfTheLevelsBeforeTheirMends)
{
    struct Case
    {
        const char* key;
        const char* kind;
        std::function<void(std::vector<cSourceObject>&)> undo;
    };
    int grove = 0;
    const Case cases[] = {
        {"023", "food", Dropping([](const cSourceObject& o) { return o.record.name == "food0"; })},
        {"019", "wood", Dropping([&](const cSourceObject& o) { return o.record.name == "grove" && ++grove > 3; })},
        {"003", "wood", Dropping([](const cSourceObject& o) { return o.record.name == "planks"; })},
        {"018", "money",
         [](std::vector<cSourceObject>& objects) {
             for (cSourceObject& o : objects)
                 if (o.type == OBJ_MARAUDER_BASE)
                     o.record.name.clear();
         }},
    };
    for (const Case& c : cases)
    {
        cLevelSource source;
        std::string error;
        ASSERT_TRUE(ReadLevelSource(kSourceDir + "level" + c.key + ".lua", source, error)) << error;
        cByteBuffer record;
        WriteLevelRecord(source, 100, record);
        EXPECT_EQ(CheckLevel(record, c.key), "") << c.key << " as it is";
        c.undo(source.objects);
        cByteBuffer before;
        WriteLevelRecord(source, 100, before);
        const std::string fault = CheckLevel(before, c.key);
        EXPECT_EQ(fault.rfind(c.kind, 0), 0u) << c.key << ": " << fault;
    }
}

// The level's source with one line put in place of another, walked.
std::string CheckEditedLevel(const std::string& key, const std::string& line, const std::string& edited)
{
    cLevelSource read;
    std::string error;
    if (!ReadEditedLevel(key, {{line, edited}}, read, error))
        return error;
    cByteBuffer record;
    WriteLevelRecord(read, 100, record);
    return CheckLevel(record, key);
}

// Dead ends, each locked in the real game: 004 with an intact house whose upgrade takes the
// wood of the four trees the stock's food pays, which the bar's repair needed for the food of
// the other four (four trees, then the house); 023 with its first food item in the nook behind
// the big stone and the second tree, so that the stock pays neither tree in front of a bar; 024 without its sawmill, where the first house's
// repair and the bridge leave too little wood for the second house (the cheap order).
TEST(PricesStayPayable, FindsTheDeadEndsOfReachAndOfOnePriceOnAnother)
{
    const struct
    {
        const char* key;
        const char* kind;
        const char* line;
        const char* edited;
    } cases[] = {
        {"004", "food", "W.base(13, 2)", "W.base(13, 2)\nW.build(\"house\", 25, 4, {tag = \"1;0\"})"},
        {"023", "food", "W.item(\"food\", 11, 9, {name = \"food0\"})", "W.item(\"food\", 5, 19, {name = \"food0\"})"},
        {"024", "wood", "W.build(\"sawmill\", 20, 3, {tag = \"2;0\", name = \"sawmill0\"})", ""},
    };
    for (const auto& c : cases)
    {
        const std::string fault = CheckEditedLevel(c.key, c.line, c.edited);
        EXPECT_EQ(fault.rfind(c.kind, 0), 0u) << c.key << ": " << fault;
    }
}

// Levels built broken from the start, each unwon in the game: the goals are named with what no
// one can do before any order is walked. 002 without its helicopter, whose woman waits for it;
// 015 without its cops, whose raiders must be driven out, and 016 without those who would drive
// out the raiders its base sends; 025 without the dynamite for the rock in front of four of its
// seven people, and with the door of its east pocket walled in the ground, so that three
// villagers stand where no barrier opens a way; 035 without the valve that clears the fog over
// its four people; 001 with one person fewer than its goal counts.
TEST(PricesStayPayable, FindsWhatNoOneCanDo)
{
    const struct
    {
        const char* key;
        const char* line;
        const char* edited;
        const char* fault;
    } cases[] = {
        {"002", "W.helicopter()", "", "Population_7 can be met 6 times of 7: no helicopter for helicopter 'man0'"},
        {"015", "W.unit(\"cop\", 9, 4)\nW.unit(\"cop\", 9, 4)", "", "Marauder_3 can be met 0 times of 3: no cop for"},
        {"016", "W.unit(\"cop\", 9, 4)\nW.unit(\"cop\", 9, 4)", "",
         "Marauder_10 can be met 0 times of 10: no cop for the raiders to come"},
        {"025", "W.item(\"dynamite\", 15, 13)", "", "Population_7 can be met 3 times of 7: nothing opens stone_dynamite"},
        {"025", ".#............................#.", ".#...................#........#.",
         "Population_7 can be met 4 times of 7: no way from the base to person"},
        {"001", "W.people(5, 18, 17, 5)", "W.people(4, 18, 17, 5)", "Population_8 counts 8, the level holds 7"},
        {"035", "W.tap(29, 10, \"tap1\")", "", "Population_4 can be met 0 times of 4: nothing opens green_fog 'tap1'"},
    };
    for (const auto& c : cases)
    {
        const std::string fault = CheckEditedLevel(c.key, c.line, c.edited);
        EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.key << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, PricesStayPayable, testing::Range(0, 41),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + Key(info.param); });
}  // namespace
