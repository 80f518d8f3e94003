// What the game's own texts say on hover, read from the data set's locale.

#include "UnitsFixture.h"

#include "game/framework/LevelScenario.h"
#include "game/scene/TargetJob.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"

#include <lua.hpp>
#include <regex>

namespace
{
int SetLocaleText(lua_State* L)
{
    (*gLocaleTable)[luaL_checkstring(L, 1)] = luaL_checkstring(L, 2);
    return 0;
}

// An achievement's description ("<id>_d") as the wall shows it, any other text as it is.
std::string ShownAchievementText(const std::string& key, const std::string& text)
{
    const size_t idEnd = key.size() - 2;
    return key.size() > 2 && key.compare(idEnd, 2, "_d") == 0 ? WithAwardAmount(key.substr(0, idEnd), text) : text;
}

class HoverHintsTest : public UnitsTest
{
protected:
    void SetUp() override
    {
        UnitsTest::SetUp();
        lua_State* L = luaL_newstate();
        luaL_openlibs(L);
        lua_register(L, "setLocale", SetLocaleText);
        EXPECT_EQ(luaL_dofile(L, VGK_BIN_DIR "/data/conf/locale_en.lua"), 0) << lua_tostring(L, -1);
        lua_close(L);
        AddSprite("icon_marauder", 32, 16);
    }
};

// The occupied building's hint names the job and its price, the one the check and the
// dispatcher ask; the slot button says who it sends.
TEST_F(HoverHintsTest, AnOccupiedBuildingSaysACopDrivesTheRaiderOutAndForWhatPrice)
{
    cObject* object = level->CreateObject(OBJ_BUILD, 0);
    object->SetTag("2;1");
    object->Init("burger");
    auto* burger = static_cast<cBuild*>(object);
    const std::string upgrade = burger->GetHintText();
    EXPECT_EQ(upgrade.substr(0, upgrade.find('\n')), "Upgrade the burger bar") << "a negative control";

    burger->SetOccupant(Make<cMarauder>(OBJ_MARAUDER, "", {100, 100}));
    const std::string hint = burger->GetHintText();
    EXPECT_EQ(hint.substr(0, hint.find('\n')), "A cop drives the raider out");
    const cResources call = JobPrice(JOB_DRIVE_OUT);
    EXPECT_EQ(burger->GetPrice().amounts, call.amounts);
    EXPECT_NE(hint.find("Price: "), std::string::npos);
    EXPECT_NE(hint.find(std::to_string(call.amounts[RES_MONEY])), std::string::npos) << hint;

    EXPECT_EQ((*gLocaleTable)["AddWorker"], "Put a villager from the base\nto work for one shift");
}

// Under its name a unit says what it is there for and an item what taking it does: the name
// alone left a player guessing what a walking figure or a pickup was for.
TEST_F(HoverHintsTest, UnitsSayWhatTheyDoAndItemsWhatTakingThemDoes)
{
    const struct
    {
        int type;
        const char* kind;
        const char* says;
    } objects[] = {{OBJ_WORKER, "", "fells trees"},
                   {OBJ_COP, "cop", "drives the raiders"},
                   {OBJ_FIREFIGHTER, "firefighter", "puts out the fire"},
                   {OBJ_MEDIC, "", "heals"},
                   {OBJ_ITEM, "wood", "carries it to the stock"},
                   {OBJ_ITEM, "dynamite", "blow up\nthe solid rock"},
                   {OBJ_ITEM, "bonus_fast_people", "thirty seconds\nthe workers walk and run faster"}};
    for (const auto& object : objects)
    {
        const std::string hint = Make<cGameObject>(object.type, object.kind, {100, 100})->GetHintText();
        EXPECT_NE(hint.find(object.says), std::string::npos) << object.type << " " << object.kind << ": " << hint;
    }
    const std::string food = Make<cGameObject>(OBJ_ITEM, "food", {100, 100})->GetHintText();
    EXPECT_EQ(food.rfind("Food\nA worker carries it to the stock\nProfit: ", 0), 0u) << food;
}

// A text that names a call's price takes it from the job's row: every "{name}" in the texts
// is a row, and the talk shows its amount in its place.
TEST_F(HoverHintsTest, TextsNameCallPricesByTheirRows)
{
    int named = 0;
    for (const auto& [key, text] : *gLocaleTable)
    {
        const std::string shown = WithCallPrices(ShownAchievementText(key, text));
        EXPECT_EQ(shown.find('{'), std::string::npos) << key << ": " << text;
        named += shown != text;
    }
    EXPECT_GE(named, 2) << "the fire levels' talk names the firefighter's price";
    const std::string price = std::to_string(JobPrice(JOB_PUT_OUT).amounts[RES_MONEY]);
    EXPECT_NE(WithCallPrices((*gLocaleTable)["Talk022_1"]).find("costs " + price), std::string::npos);
    EXPECT_EQ(WithCallPrices("{put_out} and {road_block} and {nothing}"),
              price + " and " + std::to_string(JobPrice(JOB_DRIVE_OUT, CALLEE_ROAD_BLOCK).amounts[RES_MONEY]) +
                  " and {nothing}");
    EXPECT_EQ(JobPrice(JOB_DRIVE_OUT, CALLEE_BOAT_ITEM).amounts, JobPrice(JOB_DRIVE_OUT).amounts)
        << "a kind without a row of its own pays the job's price";
    EXPECT_TRUE(JobPrice(JOB_WORK).IsEmpty());
}

// An achievement's text shows the number its award's row measures.
TEST_F(HoverHintsTest, AnAchievementsTextTakesItsAwardsAmount)
{
    const std::string shown = ShownAchievementText("achieve_firefighter_d", (*gLocaleTable)["achieve_firefighter_d"]);
    const std::string allowance = std::to_string(FindLevelAward("021", AWARD_FIRES_WITHIN_ALLOWANCE)->amount);
    EXPECT_NE(shown.find("no more than " + allowance + " trees"), std::string::npos) << shown;
    const std::string food = ShownAchievementText("achieve_food_d", (*gLocaleTable)["achieve_food_d"]);
    EXPECT_NE(food.find("Hold " + std::to_string(FindLevelAward("036", AWARD_STOCK)->amount) + " food"), std::string::npos)
        << food;
    EXPECT_EQ(WithAwardAmount("achieve_gold", "{amount} golds"), "{amount} golds") << "no row awards it";
}

// A sentence that says what something costs or takes spells no amount of a resource, in words
// or digits: it names the call's row, so that a change of the row cannot leave the text wrong.
TEST_F(HoverHintsTest, APriceInATextIsItsRowsToken)
{
    const std::regex priced(R"(\b(costs?|takes?|price|pays?)\b)", std::regex::icase);
    const std::regex amount(
        R"(\b(\d+|(a|one|two|three|four|five|six|seven|eight|nine|ten|twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety)( hundred| thousand)?)\s+(of\s+)?(coins?|money|gas|food|wood)\b)",
        std::regex::icase);
    const std::regex sentence(R"([^.!?;:]+)");
    const auto spells = [&](const std::string& text) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), sentence); it != std::sregex_iterator(); ++it)
            if (std::regex_search(it->str(), priced) && std::regex_search(it->str(), amount))
                return true;
        return false;
    };
    for (const auto& [key, text] : *gLocaleTable)
        EXPECT_FALSE(spells(text)) << key << ": " << text;
    EXPECT_TRUE(spells("Each catch costs a hundred coins, and the houses earn them.")) << "a negative control";
    EXPECT_TRUE(spells("Each flight takes 100 gas."));
    EXPECT_FALSE(spells("Each call costs {put_out} coins. One hundred gas in the store."));
}
}  // namespace
