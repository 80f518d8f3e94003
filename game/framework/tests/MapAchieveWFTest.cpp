/*
 * Checks which screens the map and achievement windows ask for and how the score is computed.
 * SetUp adds the achievements, logs a player on, and then builds and fills both windows. Requested
 * screens collect in app->screens as target<origin, so the tests clear that list before the input
 * they examine.
 */
#include "BaseWFFixture.h"

#include "game/framework/AchieveWF.h"
#include "game/framework/MapWF.h"

namespace
{
class MapAchieveWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        app->AddAchievement("achieve_boat", "achieve_boat_d", 20);
        app->AddAchievement("achieve_gold", "achieve_gold_d", 50);
        app->Logon("");
        map = MakeWindow("map", new cMapWF(), {"play", "back"});
        achieve = MakeWindow("achieve", new cAchieveWF(), {"score", "back"});
        Fill(map);
        Fill(achieve);
    }
    void Show(const char* name)
    {
        app->OpenWindow(name, 1);
        Settle();
    }

    vgk::cWindow* map = nullptr;
    vgk::cWindow* achieve = nullptr;
};
}  // namespace

TEST_F(MapAchieveWFTest, MapKeysAndButtonsChangeTheScreen)
{
    Show("map");
    const struct { int key; const char* screen; } cases[] = {
        {32, "level<map"}, {13, "level<map"}, {27, "menu<map"}};
    // The map is opened once for all three keys, so a screen request must leave it able to take
    // the next key.
    for (const auto& row : cases)
    {
        app->screens.clear();
        gui->OnKeyDown(row.key);
        Settle();
        ASSERT_EQ(app->screens.size(), 1u) << row.key;
        EXPECT_EQ(app->screens[0], row.screen);
    }
    // A click on a control is consumed, also when it names no button of the window.
    EXPECT_EQ(map->Call(GUI_CLICK, 0, Id(map, "back")), 1);
    EXPECT_EQ(map->Call(GUI_CLICK, 0, 99), 1);
}

TEST_F(MapAchieveWFTest, AFadingMapWindowIgnoresKeysAndClicks)
{
    Show("map");
    gui->CloseWnd("map");
    Update();
    app->screens.clear();
    // Calling the window directly skips the key routing of the GUI, so the window itself has to
    // refuse the input while it fades.
    map->Call(GUI_CLICK, 0, Id(map, "play"));
    map->Call(GUI_KEYDOWN, 32, 0);
    Settle();
    EXPECT_TRUE(app->screens.empty());
}

TEST_F(MapAchieveWFTest, AchieveScoreCountsCompletedAchievementsOnEachShow)
{
    cPlayerBase* player = app->GetActivePlayer();
    ASSERT_TRUE(player);
    const std::vector<cAchievementInfo>& table = app->GetAchievements();
    ASSERT_GE(table.size(), 2u);
    Show("achieve");
    EXPECT_EQ(Probe(achieve, "score")->shown, "0");

    // Closed and opened again because the label takes the new score when the window is shown.
    gui->CloseWnd("achieve");
    Settle();
    player->achievementProgress[0] = 1.0f;
    // An achievement counts only once its progress reaches 1.0: the entry at 0.99 adds nothing, so
    // the score is the first entry's points alone.
    player->achievementProgress[1] = 0.99f;
    Show("achieve");
    EXPECT_EQ(Probe(achieve, "score")->shown, std::to_string(table[0].points));
    EXPECT_EQ(cAchieveWF::ComputeScore(), table[0].points);
}

TEST_F(MapAchieveWFTest, AchieveKeysGoBack)
{
    Show("achieve");
    // Enter, Esc and Space all lead back to the menu.
    for (int key : {13, 27, 32})
    {
        app->screens.clear();
        gui->OnKeyDown(key);
        Update(2);
        ASSERT_EQ(app->screens.size(), 1u) << key;
        EXPECT_EQ(app->screens[0], "menu<achieve");
    }
}
