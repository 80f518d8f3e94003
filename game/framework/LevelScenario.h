#pragma once
// The fixed set-up of every played level that its level file does not hold: the starting
// stock, the goals, music and ambience, weather, the gold time, the talk before play, the
// trains and what the level does apart from the others. One row per level, in play order:
// the table is the one list of the game's levels.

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

// What a level does apart from the others; the rule that reads a trait names it.
enum eLevelTrait : uint32_t
{
    // The storm intro: a cutscene with no HUD, people fear instead of cheering, and its win
    // opens the first played level and goes back to the map.
    TRAIT_INTRO = 1u << 0,
    // Its results lead to the end of the game instead of the map.
    TRAIT_LAST = 1u << 1,
    // The buildings' slot buttons start hidden: the level's tutorial shows them.
    TRAIT_SLOTS_HIDDEN = 1u << 2,
    // A barrier lit beside a visible person loses the level.
    TRAIT_FIRE_BY_PEOPLE_LOSES = 1u << 3,
};

// The condition under which a level earns one of its own achievements.
enum eLevelAwardRule
{
    AWARD_STOCK,                        // the stock of `resource` reaches `amount`
    AWARD_EVERY_BOAT_ITEM,              // the boat has landed the last of its items
    AWARD_LAST_CHIP,                    // the last chip is caught
    AWARD_LAST_RABBIT,                  // the last rabbit is caught
    AWARD_NO_ONE_ILL_IN_MEDIC_TIME,     // every person is well while the medic's timer runs
    AWARD_GOLD_WITHOUT_FAST_HELICOPTER, // won at gold without the fast helicopter bonus
    AWARD_NO_BUILDING_RAIDED,           // no raider took a building
    AWARD_NO_DYNAMITE,                  // won without taking the dynamite
    AWARD_FIRES_WITHIN_ALLOWANCE,       // no more than `amount` barrier fires
    AWARD_GOLD_WITHOUT_PUTTING_TO_WORK, // won at gold without putting a person to work
};

struct LevelAward
{
    eLevelAwardRule rule;
    const char* achievement;
    int32_t resource = 0;  // AWARD_STOCK: the stock's index, food, wood, money, gas
    // The number its rule measures against; its text shows it as "{amount}".
    int32_t amount = 0;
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
    uint32_t traits = 0;  // eLevelTrait
    std::vector<LevelAward> awards = {};

    bool Has(eLevelTrait trait) const { return (traits & trait) != 0; }
};

const GoalKindInfo& GetGoalKindInfo(eGoalKind kind);
// Every row, "000" first.
const std::vector<LevelScenario>& GetLevelScenarios();
// The row of exactly that key, or null.
const LevelScenario* FindLevelScenario(const std::string& key);
// The game's number of levels: the table's rows.
int ScenarioLevelCount();
// Whether the row of that key has the trait; a level without a row (the editor's) has none.
bool LevelHasTrait(const std::string& key, eLevelTrait trait);
// The achievement the row of that key earns by that rule, or null.
const LevelAward* FindLevelAward(const std::string& key, eLevelAwardRule rule);
// The text of an achievement with "{amount}" replaced by the amount of the award that earns it.
std::string WithAwardAmount(const std::string& achievement, const std::string& text);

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
