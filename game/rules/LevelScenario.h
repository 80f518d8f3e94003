#pragma once
// The fixed set-up of every played level that its level file does not hold: the starting
// stock, the goals, music and ambience, weather, the gold time, the talk before play and the
// trains. One row per level key "000" to "040".

#include <cstdint>
#include <string>
#include <vector>

// The kinds of goal a scenario sets; each fixes what the recount counts and its icon.
enum eGoalKind
{
    GOAL_PEOPLE,
    GOAL_WORKERS,
    GOAL_MARAUDERS,
    GOAL_COPS,
    GOAL_FREE_TRAINS,
    GOAL_HOUSES,
    GOAL_BURGER_BARS,
    GOAL_HELIPORT,
    GOAL_SEAPORT,
    GOAL_TERMINAL,
    GOAL_HOSPITAL,
    GOAL_FIRE_STATION,
    GOAL_POLICE_STATION,
    GOAL_FIRES,
    GOAL_RABBITS,
    GOAL_COLOURED_RABBITS,
    GOAL_CHIPS,
    GOAL_MONEY,
    GOAL_FOOD,
    GOAL_WOOD,
    GOAL_GAS,
    GOAL_KIND_COUNT,
};

struct GoalKindInfo
{
    // The world type number counted; 0 for a resource, the train for its free entries.
    int32_t type;
    // The counted objects' type name, or the resource; empty for any.
    const char* name;
    // The lowest building level, or the data a counted animal has.
    int32_t variant;
    const char* iconKey;
    const char* textPrefix;
};

struct ScenarioGoal
{
    eGoalKind kind;
    int32_t count;
};

enum eTalkSide
{
    TALK_LEFT = 0,
    TALK_RIGHT = 1,
};

struct ScenarioTalkLine
{
    const char* role;
    eTalkSide side;
};

struct ScenarioTrain
{
    // Seconds to the first departure when the scenario starts the timer itself; 0 when the
    // first train leaves one interval after the start.
    float firstDeparture;
    // Seconds between trains; 0 for no further train.
    float interval;
    int32_t cargoKind;  // eResourceKind
    int32_t cargoAmount;
};

struct LevelScenario
{
    const char* key;
    int32_t stock[4];  // food, wood, money, gas
    float goldTime;
    const char* music;
    const char* ambience;  // empty for none
    const char* weather;   // empty for none
    std::vector<ScenarioGoal> goals;
    std::vector<ScenarioTalkLine> talk;
    bool hasTrain;
    ScenarioTrain train;
};

const GoalKindInfo& GetGoalKindInfo(eGoalKind kind);
// Every row, "000" first.
const std::vector<LevelScenario>& GetLevelScenarios();
// The row of exactly that key, or null.
const LevelScenario* FindLevelScenario(const std::string& key);

// "Population_8": the kind's text prefix and the count.
std::string GoalTextKey(const ScenarioGoal& goal);
// "Talk014_5".
std::string TalkTextKey(const std::string& key, int index);
// The portrait of a talk role, "speech_boss".
std::string TalkSpeaker(const char* role);
// The music a level without a row plays.
extern const char* const kDefaultLevelMusic;
// The time limit of a gold time: one and a half times it, as the clock rates it.
float TimeLimitFor(float goldTime);
