// Every text the played levels show comes from the fallback locale: goals, talk and tutorial
// hints.
#include "game/framework/LevelScenario.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <set>
#include <string>

namespace
{
int CollectKey(lua_State* L)
{
    auto* keys = static_cast<std::set<std::string>*>(lua_touserdata(L, lua_upvalueindex(1)));
    keys->insert(luaL_checkstring(L, 1));
    luaL_checkstring(L, 2);
    return 0;
}

std::set<std::string> LocaleKeys()
{
    std::set<std::string> keys;
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    lua_pushlightuserdata(L, &keys);
    lua_pushcclosure(L, CollectKey, 1);
    lua_setglobal(L, "setLocale");
    EXPECT_EQ(luaL_dofile(L, VGK_DATA_SOURCE_DIR "/conf/locale_en.lua"), 0) << lua_tostring(L, -1);
    lua_close(L);
    return keys;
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
