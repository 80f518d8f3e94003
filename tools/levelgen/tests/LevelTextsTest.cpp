// Every text the played levels show comes from the fallback locale: goals, talk and tutorial
// hints.
#include "game/framework/LevelScenario.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cctype>
#include <map>
#include <set>
#include <string>

namespace
{
int CollectText(lua_State* L)
{
    auto* texts = static_cast<std::map<std::string, std::string>*>(lua_touserdata(L, lua_upvalueindex(1)));
    (*texts)[luaL_checkstring(L, 1)] = luaL_checkstring(L, 2);
    return 0;
}

// Every text of the fallback locale by its key.
std::map<std::string, std::string> LocaleTexts()
{
    std::map<std::string, std::string> texts;
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_pushlightuserdata(L, &texts);
    lua_pushcclosure(L, CollectText, 1);
    lua_setglobal(L, "setLocale");
    EXPECT_EQ(luaL_dofile(L, VGK_DATA_SOURCE_DIR "/conf/locale_en.lua"), 0) << lua_tostring(L, -1);
    lua_close(L);
    return texts;
}

std::set<std::string> LocaleKeys()
{
    std::set<std::string> keys;
    for (const auto& [key, text] : LocaleTexts())
        keys.insert(key);
    return keys;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The tutorial's steps by level.
const char* const kTrainingKeys[] = {
    "Training002Heliport", "Training002RescueMan", "Training002FastPeople", "Training003Seaport",
    "Training003Wood", "Training003Fish", "Training003Gas", "Training011Barrier0", "Training011Barrier1",
    "Training011Upgrade", "Training013FastHelicopter", "Training013FastBoat", "Training015Marauder",
    "Training015FastMoney", "Training019Terminal", "Training023TakeFood", "Training023BarTree",
    "Training023PanelTask", "Training023Burger", "Training023GameMinute", "Training023LevelTime",
    "Training023TakeMoney", "Training023BarStone", "Training023Targets", "Training023FreeWorker",
    "Training024Sawmill", "Training024House", "Training024FreeMan", "Training024AddMan",
    "Training024WorkingMan", "Training024BuildPaused", "Training024AddManHouse", "Training025Barrier",
    "Training025Dynamite", "Training028FireStation", "Training028FireFighter", "Training028Fire",
    "Training031Hospital", "Training031FreeMedic", "Training031CureMan", "Training033RescueMan",
    "Training035Fog", "Training035Valve",
};
}  // namespace

TEST(LevelTexts, EveryGoalTalkLineAndTutorialHintHasItsText)
{
    const std::set<std::string> keys = LocaleKeys();
    int talkLines = 0;
    for (const LevelScenario& level : GetLevelScenarios())
    {
        for (const ScenarioGoal& goal : level.goals)
            EXPECT_TRUE(keys.count(GoalTextKey(goal))) << GoalTextKey(goal);
        for (size_t i = 0; i < level.talk.size(); ++i, ++talkLines)
            EXPECT_TRUE(keys.count(TalkTextKey(level.key, static_cast<int>(i)))) << TalkTextKey(level.key, static_cast<int>(i));
        // No line beyond the scenario's talk.
        EXPECT_FALSE(keys.count(TalkTextKey(level.key, static_cast<int>(level.talk.size())))) << level.key;
    }
    EXPECT_EQ(talkLines, 133);
    for (const char* key : kTrainingKeys)
        EXPECT_TRUE(keys.count(key)) << key;
    EXPECT_EQ(std::size(kTrainingKeys), 43u);
    for (const char* key : {"TaskRemain", "TaskDone", "GameOver_020", "ClickToContinue", "dynamite", "stone_dynamite", "tap", "fire"})
        EXPECT_TRUE(keys.count(key)) << key;
}

// The figure who takes a building and is driven out by a cop has one name in every talk line,
// goal, hover and achievement, so a player who reads of him knows him on the map.
TEST(LevelTexts, TheRaiderHasOneName)
{
    for (const auto& [key, text] : LocaleTexts())
        for (const char* other : {"thief", "thieves", "marauder"})
            EXPECT_EQ(Lower(text).find(other), std::string::npos) << key << ": " << text;
}
