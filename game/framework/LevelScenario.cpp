/*
 * Holds the table of level set-ups and answers questions about it by level key. FindLevelScenario
 * does the search, and the trait and award lookups go through it, so a level without a row gets
 * "no" or null from them. A goal refers to the goal kinds by its enum value, which leads to its
 * icon, its text and what is counted. The text helpers at the end build locale and sprite names
 * out of table cells, so a changed cell also changes the name that is looked up.
 */
#include "game/framework/LevelScenario.h"

#include "game/framework/GoldTime.h"

// The header's extern declaration gives this constant its external linkage; without it a const at
// this level would be private to the file.
const char* const kDefaultLevelMusic = "music1";

namespace
{
// Indexed directly by eGoalKind, so the rows must stand in the enum's order: GOAL_COPS is 3 and
// takes the fourth row, type 123. A row left out at the end would compile and leave null names.
// Rows may share a type and differ by name or variant: "house" and "burger" are both 101, and the
// two rabbit goals differ only in the variant, 0 or 1.
const GoalKindInfo kGoalKinds[GOAL_KIND_COUNT] = {
    {109, "", 0, "task_people", "Population"},
    {104, "", 0, "task_worker", "Workers"},
    {121, "", 0, "task_marauder", "Marauder"},
    {123, "", 0, "task_cop", "Cop"},
    {119, "", 0, "task_train", "FreeTrain"},
    {101, "house", 0, "task_house", "House"},
    {101, "burger", 0, "task_burger", "Burger"},
    {112, "heliport", 0, "task_heliport", "Heliport"},
    {114, "seaport", 0, "task_seaport", "Seaport"},
    {118, "terminal", 0, "task_terminal", "Terminal"},
    {117, "hospital", 0, "task_hospital", "Hospital"},
    {126, "firestation", 0, "task_firestation", "FireStation"},
    {124, "police", 0, "task_police", "Police"},
    {102, "fire", 0, "task_fire", "Fire"},
    {120, "rabbit", 0, "task_rabbit", "Rabbit"},
    {120, "rabbit", 1, "task_rabbit_color", "RabbitColor"},
    {120, "chip", 0, "task_chip", "Chip"},
    {0, "money", 0, "task_money", "Money"},
    {0, "food", 0, "task_food", "Food"},
    {0, "wood", 0, "task_wood", "Wood"},
    {0, "gas", 0, "task_gas", "Gas"},
};

// One letter for each side keeps a talk line short in the table; the sides are written out per
// line, as they need not alternate (level "028" has the same side twice running).
constexpr eTalkSide L = TALK_LEFT;
constexpr eTalkSide R = TALK_RIGHT;
// Goes with hasTrain false. Where there is a train, the two times work together: {5, 30} in "011"
// sends the first after 5 seconds and then one every 30, {0, 15} in "014" waits one whole interval
// for the first, and {1, 0} in "026" sends a single train after 1 second.
constexpr ScenarioTrain kNoTrain = {0.0f, 0.0f, 0, 0};
// The stock's order, as in the rows' stock.
constexpr int32_t kFood = 0;
constexpr int32_t kWood = 1;
constexpr int32_t kMoney = 2;
// The rows below are filled by position, so a new field of LevelScenario belongs at its end.
// Traits and awards may be left off, but a row with awards and no traits must still write the 0
// before them, as "005" does. No row has more than three goals, the number of goal frames on the
// level's HUD.
constexpr int32_t kGas = 3;

// key, stock food/wood/money/gas, gold time, music, ambience, weather, goals, talk, train,
// traits and the level's own achievements.
const std::vector<LevelScenario> kScenarios = {
    {"000", {0, 0, 0, 0}, 86400, "music3", "", "", {},
     {{"mayor", L}, {"boss", R}, {"mayor", L}, {"boss", R}, {"mayor", L}, {"boss", R}, {"mayor", L}},
     false, kNoTrain,
     TRAIT_INTRO},
    {"001", {60, 40, 40, 40}, 200, "music2", "ambi_jungle", "shine", {{GOAL_PEOPLE, 8}},
     {{"pilot", L}, {"worker1", R}}, false, kNoTrain},
    {"002", {50, 30, 40, 60}, 270, "music6", "ambi_mountain", "shine",
     {{GOAL_HELIPORT, 1}, {GOAL_WORKERS, 4}, {GOAL_PEOPLE, 7}},
     {{"boss", L}, {"worker1", R}, {"pilot", L}}, false, kNoTrain},
    {"003", {10, 10, 50, 100}, 190, "music7", "ambi_sea", "shine",
     {{GOAL_SEAPORT, 1}, {GOAL_WORKERS, 4}, {GOAL_PEOPLE, 5}},
     {{"captain", L}, {"boss", R}, {"worker0", L}, {"boss", R}}, false, kNoTrain},
    {"004", {80, 20, 20, 0}, 165, "music6", "ambi_mountain", "shine", {{GOAL_PEOPLE, 12}},
     {{"medic", L}, {"captain", R}}, false, kNoTrain},
    {"005", {40, 20, 20, 40}, 252, "music3", "ambi_winter", "shine", {{GOAL_PEOPLE, 10}},
     {{"worker1", L}, {"worker0", R}, {"worker1", L}}, false, kNoTrain,
     0, {{AWARD_NO_DYNAMITE, "achieve_dynamit"}}},
    {"006", {40, 20, 20, 60}, 235, "music4", "", "rain", {{GOAL_WORKERS, 5}, {GOAL_PEOPLE, 8}},
     {{"captain", L}, {"boss", R}, {"captain", L}}, false, kNoTrain,
     0, {{AWARD_EVERY_BOAT_ITEM, "achieve_boat"}}},
    {"007", {200, 30, 80, 60}, 210, "music7", "ambi_sea", "shine", {{GOAL_PEOPLE, 9}},
     {{"medic", L}, {"captain", R}, {"medic", L}, {"worker1", R}}, false, kNoTrain,
     0, {{AWARD_STOCK, "achieve_money", kMoney, 500}}},
    {"008", {20, 20, 0, 60}, 195, "music7", "ambi_sea", "", {{GOAL_PEOPLE, 7}, {GOAL_MONEY, 300}},
     {{"boss", L}, {"worker1", R}, {"boss", L}}, false, kNoTrain},
    {"009", {80, 20, 80, 60}, 235, "music7", "", "rain", {{GOAL_PEOPLE, 10}},
     {{"captain", L}, {"medic", R}}, false, kNoTrain},
    {"010", {60, 60, 20, 0}, 250, "music2", "", "rain",
     {{GOAL_MONEY, 1000}, {GOAL_FOOD, 300}, {GOAL_WOOD, 300}},
     {{"boss", L}, {"worker0", R}, {"boss", L}, {"worker0", R}}, false, kNoTrain},
    {"011", {100, 40, 20, 0}, 180, "music2", "ambi_jungle", "shine",
     {{GOAL_HOUSES, 2}, {GOAL_FREE_TRAINS, 3}},
     {{"worker0", L}, {"worker1", R}, {"worker0", L}}, true, {5.0f, 30.0f, 0, 100}},
    {"012", {130, 20, 90, 0}, 235, "music7", "ambi_winter", "snow", {{GOAL_WORKERS, 4}, {GOAL_PEOPLE, 5}},
     {{"pilot", L}, {"worker1", R}, {"pilot", L}}, false, kNoTrain,
     0, {{AWARD_GOLD_WITHOUT_PUTTING_TO_WORK, "achieve_person"}}},
    {"013", {999, 40, 40, 80}, 260, "music4", "", "rain", {{GOAL_PEOPLE, 18}},
     {{"boss", L}, {"mayor", R}, {"boss", L}}, false, kNoTrain,
     0, {{AWARD_STOCK, "achieve_gas", kGas, 500}}},
    {"014", {40, 40, 40, 0}, 245, "music1", "ambi_winter", "shine", {{GOAL_COLOURED_RABBITS, 13}},
     {{"boss", L}, {"worker0", R}, {"boss", L}, {"worker0", R}, {"worker1", L}, {"worker0", R}},
     true, {0.0f, 15.0f, 1, 100},
     0, {{AWARD_LAST_RABBIT, "achieve_rabbit"}}},
    {"015", {60, 0, 20, 0}, 215, "music5", "ambi_mountain", "", {{GOAL_MARAUDERS, 3}, {GOAL_PEOPLE, 5}},
     {{"worker1", L}, {"worker0", R}, {"cop", L}}, false, kNoTrain},
    {"016", {60, 0, 40, 0}, 282, "music4", "ambi_sands", "",
     {{GOAL_HOUSES, 4}, {GOAL_WORKERS, 4}, {GOAL_MARAUDERS, 10}},
     {{"cop", L}, {"marauder", R}, {"cop", L}, {"marauder", R}}, false, kNoTrain},
    {"017", {40, 20, 40, 80}, 325, "music3", "ambi_mountain", "", {{GOAL_PEOPLE, 15}},
     {{"boss", L}, {"mayor", R}, {"boss", L}, {"mayor", R}, {"boss", L}}, false, kNoTrain,
     0, {{AWARD_NO_ONE_ILL_IN_MEDIC_TIME, "achieve_medic"}}},
    {"018", {50, 20, 40, 0}, 275, "music5", "ambi_sands", "", {{GOAL_WORKERS, 5}, {GOAL_PEOPLE, 8}},
     {{"boss", L}, {"worker1", R}, {"boss", L}, {"worker1", R}}, false, kNoTrain,
     0, {{AWARD_NO_BUILDING_RAIDED, "achieve_marauder"}, {AWARD_STOCK, "achieve_wood", kWood, 200}}},
    {"019", {60, 20, 40, 0}, 280, "music2", "", "rain",
     {{GOAL_TERMINAL, 1}, {GOAL_FREE_TRAINS, 4}, {GOAL_GAS, 100}},
     {{"worker1", L}, {"boss", R}, {"worker1", L}, {"boss", R}}, true, {0.0f, 5.0f, 3, 100}},
    {"020", {9999, 40, 40, 60}, 250, "music5", "ambi_mountain", "shine", {{GOAL_MONEY, 300}, {GOAL_PEOPLE, 12}},
     {{"boss", L}, {"pilot", R}, {"worker0", L}}, false, kNoTrain,
     TRAIT_FIRE_BY_PEOPLE_LOSES},
    {"021", {100, 0, 30, 0}, 192, "music3", "ambi_mountain", "shine", {{GOAL_MONEY, 300}, {GOAL_PEOPLE, 7}},
     {{"boss", L}, {"worker1", R}, {"boss", L}}, false, kNoTrain,
     TRAIT_FIRE_BY_PEOPLE_LOSES, {{AWARD_FIRES_WITHIN_ALLOWANCE, "achieve_firefighter", 0, 20}}},
    {"022", {60, 50, 80, 0}, 330, "music6", "ambi_jungle", "shine", {{GOAL_PEOPLE, 11}},
     {{"worker1", L}, {"boss", R}}, false, kNoTrain,
     0, {{AWARD_GOLD_WITHOUT_FAST_HELICOPTER, "achieve_helicopter"}}},
    {"023", {10, 30, 0, 0}, 180, "music2", "ambi_sea", "shine", {{GOAL_BURGER_BARS, 1}, {GOAL_WORKERS, 4}},
     {{"boss", L}, {"worker1", R}}, false, kNoTrain,
     TRAIT_SLOTS_HIDDEN},
    {"024", {120, 120, 40, 0}, 140, "music3", "ambi_jungle", "", {{GOAL_HOUSES, 2}, {GOAL_PEOPLE, 2}},
     {{"worker0", L}, {"worker1", R}, {"worker0", L}, {"worker1", R}}, false, kNoTrain},
    {"025", {50, 30, 40, 0}, 250, "music1", "ambi_mountain", "shine", {{GOAL_PEOPLE, 7}, {GOAL_FIRES, 11}},
     {{"boss", L}, {"worker0", R}, {"boss", L}}, false, kNoTrain},
    {"026", {9999, 30, 10, 0}, 210, "music6", "ambi_winter", "", {{GOAL_FREE_TRAINS, 2}},
     {{"worker0", L}, {"captain", R}}, true, {1.0f, 0.0f, 3, 100}},
    {"027", {80, 20, 40, 0}, 310, "music1", "ambi_sands", "shine", {{GOAL_PEOPLE, 7}, {GOAL_FIRES, 6}},
     {{"pilot", L}, {"boss", R}}, false, kNoTrain},
    {"028", {9999, 50, 180, 0}, 180, "music4", "ambi_jungle", "shine",
     {{GOAL_FIRE_STATION, 1}, {GOAL_HOUSES, 3}, {GOAL_FIRES, 4}},
     {{"boss", L}, {"mayor", R}, {"mayor", R}, {"boss", L}, {"boss", L}}, false, kNoTrain},
    {"029", {60, 20, 80, 0}, 175, "music5", "", "rain", {{GOAL_HOUSES, 3}, {GOAL_CHIPS, 6}},
     {{"worker1", L}, {"mayor", R}, {"worker1", L}}, false, kNoTrain},
    {"030", {60, 20, 40, 0}, 250, "music2", "ambi_winter", "snow", {{GOAL_PEOPLE, 8}},
     {{"boss", L}, {"worker1", R}}, false, kNoTrain},
    {"031", {80, 600, 100, 0}, 150, "music6", "ambi_jungle", "",
     {{GOAL_HOSPITAL, 1}, {GOAL_HOUSES, 3}, {GOAL_PEOPLE, 4}},
     {{"medic", L}, {"mayor", R}}, false, kNoTrain},
    {"032", {0, 9999, 80, 0}, 175, "music3", "ambi_sea", "", {{GOAL_PEOPLE, 6}, {GOAL_FOOD, 200}},
     {{"worker1", L}, {"worker0", R}, {"worker1", L}}, false, kNoTrain},
    {"033", {80, 0, 20, 80}, 180, "music1", "ambi_sea", "", {{GOAL_SEAPORT, 1}, {GOAL_PEOPLE, 5}},
     {{"worker1", L}, {"captain", R}}, false, kNoTrain},
    {"034", {60, 30, 40, 80}, 210, "music4", "ambi_sea", "shine", {{GOAL_PEOPLE, 9}},
     {{"boss", L}, {"worker1", R}}, false, kNoTrain},
    {"035", {80, 40, 40, 80}, 200, "music1", "", "rain", {{GOAL_PEOPLE, 4}},
     {{"mayor", L}, {"boss", R}, {"mayor", L}, {"boss", R}}, false, kNoTrain},
    {"036", {0, 0, 0, 0}, 190, "music5", "ambi_mountain", "", {{GOAL_WORKERS, 6}, {GOAL_PEOPLE, 7}},
     {{"worker0", L}, {"worker1", R}, {"worker0", L}, {"worker1", R}}, false, kNoTrain,
     0, {{AWARD_STOCK, "achieve_food", kFood, 500}}},
    {"037", {100, 20, 40, 80}, 255, "music5", "ambi_winter", "snow", {{GOAL_PEOPLE, 10}},
     {{"worker1", L}, {"worker0", R}, {"worker1", L}}, false, kNoTrain},
    {"038", {40, 40, 40, 0}, 190, "music4", "ambi_winter", "snow", {{GOAL_WORKERS, 6}, {GOAL_RABBITS, 12}},
     {{"worker1", L}, {"worker0", R}, {"worker1", L}}, false, kNoTrain},
    {"039", {60, 40, 40, 0}, 265, "music3", "ambi_mountain", "",
     {{GOAL_PEOPLE, 9}, {GOAL_FOOD, 300}, {GOAL_MONEY, 300}},
     {{"worker0", L}, {"worker1", R}, {"worker0", L}}, false, kNoTrain,
     0, {{AWARD_LAST_CHIP, "achieve_chip"}}},
    {"040", {9999, 40, 40, 40}, 270, "music2", "ambi_winter", "shine",
     {{GOAL_POLICE_STATION, 1}, {GOAL_PEOPLE, 8}, {GOAL_COPS, 1}},
     {{"boss", L}, {"boss", L}, {"cop", R}, {"worker0", L}}, false, kNoTrain,
     TRAIT_LAST},
};
}  // namespace

const GoalKindInfo& GetGoalKindInfo(eGoalKind kind)
{
    // A value outside the enum, GOAL_KIND_COUNT included, gets the people row instead of reading
    // past the table.
    return kGoalKinds[kind >= 0 && kind < GOAL_KIND_COUNT ? kind : GOAL_PEOPLE];
}

// The vector is built at run time during start-up, so the initialiser of a global in another
// source file must not rely on it being filled. After that it never changes, and pointers into its
// rows stay good until exit.
const std::vector<LevelScenario>& GetLevelScenarios()
{
    return kScenarios;
}

const LevelScenario* FindLevelScenario(const std::string& key)
{
    // Compares the characters of the whole key, zeros included: "014" is found, "14" is not. Were
    // a key there twice, the first row would win.
    for (const LevelScenario& row : kScenarios)
        if (key == row.key)
            return &row;
    return nullptr;
}

// Counts the intro "000" too: the keys run from "000" to "040", which makes 41.
int ScenarioLevelCount()
{
    return static_cast<int>(kScenarios.size());
}

bool LevelHasTrait(const std::string& key, eLevelTrait trait)
{
    const LevelScenario* row = FindLevelScenario(key);
    // Traits are bits of one number, so a row can carry several. "020" holds 1 << 3 = 8: asked for
    // TRAIT_FIRE_BY_PEOPLE_LOSES it gives 8 & 8, true; asked for TRAIT_INTRO it gives 8 & 1,
    // false.
    return row && row->Has(trait);
}

// Gives the first award of that rule, so a row can use each rule only once; a second stock award
// in one level would never be found. Different rules go together, as in "018", where AWARD_STOCK
// gives "achieve_wood" with 200.
const LevelAward* FindLevelAward(const std::string& key, eLevelAwardRule rule)
{
    if (const LevelScenario* row = FindLevelScenario(key))
        for (const LevelAward& award : row->awards)
            if (award.rule == rule)
                return &award;
    return nullptr;
}

// Replaces the first "{amount}" only. For "achieve_wood" and "Store {amount} wood" the token is
// found at 6, the award in row "018" gives 200, and the rest is taken from 6 + 8 = 14: "Store 200
// wood". An achievement that no row awards leaves the text as it is, token and all.
std::string WithAwardAmount(const std::string& achievement, const std::string& text)
{
    const std::string token = "{amount}";
    const size_t at = text.find(token);
    if (at == std::string::npos)
        return text;
    // The search covers every level, as the caller has only the achievement's name. An achievement
    // should thus belong to one award: with two, the first row's amount would be shown.
    for (const LevelScenario& row : kScenarios)
        for (const LevelAward& award : row.awards)
            if (achievement == award.achievement)
                return text.substr(0, at) + std::to_string(award.amount) + text.substr(at + token.size());
    return text;
}

// The count is part of the key: 13 coloured rabbits give "RabbitColor_13". Changing a goal's count
// in the table therefore needs a text under the new key.
std::string GoalTextKey(const ScenarioGoal& goal)
{
    return std::string(GetGoalKindInfo(goal.kind).textPrefix) + "_" + std::to_string(goal.count);
}

// The level's key goes in as it stands and the index without padding. The index is not checked
// against the number of talk lines.
std::string TalkTextKey(const std::string& key, int index)
{
    return "Talk" + key + "_" + std::to_string(index);
}

std::string TalkSpeaker(const char* role)
{
    // The std::string on the left makes this a joining of texts; role must not be null.
    return std::string("speech_") + role;
}

float TimeLimitFor(float goldTime)
{
    // Dividing by the shared constant keeps limit and gold mark in step: 200 seconds of gold time
    // give a limit of about 300. A changed share moves the limits and leaves the table's gold
    // times alone. A gold time of 0 gives 0.
    return goldTime / kGoldShareOfLimit;
}
