// Every generated played level, started in the real level screen with every barrier cleared:
// each item, person and target the player may click must then be reachable by the level's own
// reach rule, or its click can only ever answer "The way there is blocked"; and a level whose
// buildings show slot buttons has people to send to them.
#include "game/framework/Player.h"
#include "game/framework/tests/AppFixture.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/PathGrid.h"
#include "game/world/Base.h"
#include "game/world/Build.h"
#include "game/world/Person.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// The kinds the reach rule keeps its flag for, the base left out.
const int kTargetTypes[] = {OBJ_BUILD, OBJ_BARRIER, OBJ_ITEM, OBJ_ANIMAL_EX, OBJ_MARAUDER, OBJ_TAP, OBJ_PERSON};

// Not a target on foot: people the boat or the helicopter fetches, and people and marauders
// that take no order (villagers walking home by themselves, raiders inside a building, whose
// building is the target).
bool NeedsNoPath(cObject* object)
{
    if (!object->IsKindOf(OBJ_PERSON) && !object->IsKindOf(OBJ_MARAUDER))
        return false;
    const int32_t state = object->GetState();
    return state == PERSON_WAIT_BOAT || state == PERSON_WAIT_HELICOPTER ||
           static_cast<cGameObject*>(object)->CheckOrder() == ORDER_NOTHING_TO_DO;
}

class LevelReachTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        app->cMiddle::Init();
        app->Logon("");
        SetPathVariable(PATHVAR_STATIC, VGK_DATA_DIR);
        app->LoadLevelFiles();
        level = new cVamirWidget();
    }

    // The level started from its record, then every barrier gone and the reach recounted.
    bool StartCleared(int index)
    {
        g_tolvar->GetPlayer()->currentLevel = index;
        if (!level->ReloadLevel())
            return false;
        std::vector<cObject*> barriers;
        level->FindObjectsOfType(barriers, OBJ_BARRIER, -1);
        for (cObject* barrier : barriers)
            barrier->SetState(1);
        std::vector<cObject*> marauders;
        level->FindObjectsOfType(marauders, OBJ_MARAUDER, -1);
        for (cObject* marauder : marauders)
            static_cast<cGameObject*>(marauder)->MarkCells(false);
        level->UpdateReachability(3);
        return true;
    }

    // "type name (column, row)" of each target the reach rule finds no path to.
    std::vector<std::string> Unreachable()
    {
        std::vector<std::string> found;
        for (int type : kTargetTypes)
        {
            std::vector<cObject*> objects;
            level->FindObjectsOfType(objects, type, -1);
            for (cObject* object : objects)
            {
                if (object->GetTypeId() != type || object == static_cast<cObject*>(level->GetBase()) || NeedsNoPath(object) ||
                    static_cast<cGameObject*>(object)->IsActive())
                    continue;
                GridCell at;
                level->GetObjectCell(at, object);
                char cell[32];
                std::snprintf(cell, sizeof cell, " (%d, %d)", at.column, at.row);
                found.push_back(std::to_string(type) + " " + object->GetTypeName() + cell);
            }
        }
        return found;
    }

    cVamirWidget* level = nullptr;
};

class LevelReach : public LevelReachTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(LevelReach, EveryTargetIsReachableOnceTheBarriersAreCleared)
{
    ASSERT_TRUE(StartCleared(GetParam()));
    for (const std::string& target : Unreachable())
        ADD_FAILURE() << "level " << GetParam() << ": no path to " << target;
}

// A building's slot button ("+") promises work for a villager: a level that shows one must
// have someone to send, or the button can never be filled.
TEST_P(LevelReach, SlotButtonsShowOnlyWhereSomeoneCanFillThem)
{
    ASSERT_TRUE(StartCleared(GetParam()));
    std::vector<cObject*> people;
    level->FindObjectsOfType(people, OBJ_PERSON, -1);
    if (!people.empty())
        return;
    std::vector<cObject*> buildings;
    level->FindObjectsOfType(buildings, OBJ_BUILD, -1);
    for (cObject* object : buildings)
        if (object->GetTypeId() == OBJ_BUILD && static_cast<cBuild*>(object)->AreSlotButtonsShown())
        {
            GridCell at;
            level->GetObjectCell(at, object);
            ADD_FAILURE() << "level " << GetParam() << ": the " << object->GetTypeName() << " at (" << at.column
                          << ", " << at.row << ") shows slot buttons, but no one lives on the level";
        }
}

// Levels 1 to 40; the intro has nothing to click.
INSTANTIATE_TEST_SUITE_P(PlayedLevels, LevelReach, ::testing::Range(1, 41),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "L%03d", info.param);
                             return std::string(name);
                         });

// A broken input: a coin moved onto the open sea of level 8 is refused, and only that coin.
TEST_F(LevelReachTest, ACoinOnTheSeaIsRefused)
{
    ASSERT_TRUE(StartCleared(8));
    ASSERT_TRUE(Unreachable().empty());
    std::vector<cObject*> items;
    level->FindObjectsOfType(items, OBJ_ITEM, -1);
    ASSERT_FALSE(items.empty());
    items.front()->SetPosition(vec2{29.5f * 32.0f, 6.5f * 32.0f});
    level->UpdateReachability(3);
    const std::vector<std::string> refused = Unreachable();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find("(29, 6)"), std::string::npos) << refused.front();
}
}  // namespace
