// What the game's own texts say on hover, read from the data set's locale.

#include "UnitsFixture.h"

#include "game/world/Build.h"
#include "game/world/Marauder.h"

#include <lua.hpp>

namespace
{
int SetLocaleText(lua_State* L)
{
    (*gLocaleTable)[luaL_checkstring(L, 1)] = luaL_checkstring(L, 2);
    return 0;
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
    EXPECT_EQ(burger->GetPrice().amounts[RES_MONEY], 100);
    EXPECT_NE(hint.find("Price: "), std::string::npos);
    EXPECT_NE(hint.find("100"), std::string::npos) << hint;

    EXPECT_EQ((*gLocaleTable)["AddWorker"], "Put a villager from the base\nto work for one shift");
}
}  // namespace
