#include "SceneFixture.h"

#include "engine/platform/Game.h"

namespace
{

// A switch asked for while the level delivers its events waits for the end of its step.
TEST_F(SceneTest, ScreenChangeDuringAStepWaitsForItsEnd)
{
    auto* level = new cProbeScreen("level");
    auto* map = new cProbeScreen("map");
    game->SetFocus("level");
    level->SetMode(MODE_GAME);
    cProbeObject* object = new cProbeObject(level);
    level->AddObject(object, 0);
    bool stillCurrent = false;
    size_t objectsDuringDelivery = 0;
    level->onGameEvent = [&](int event, intptr_t) {
        if (event != WEVT_LEVEL_END)
            return;
        app->ChangeScreen("map", "level");
        stillCurrent = game->GetCurrentWidget() == level;
        objectsDuringDelivery = level->GetLayer(9).size();
    };
    level->PostEvent(WEVT_LEVEL_END, 0);
    level->Step();
    EXPECT_TRUE(stillCurrent);
    EXPECT_EQ(objectsDuringDelivery, 1u);
    EXPECT_EQ(game->GetCurrentWidget(), map);
    EXPECT_EQ(level->GetMode(), MODE_NONE);
    EXPECT_TRUE(level->GetLayer(9).empty());

    // Outside a step the switch is immediate; names of other screens change nothing.
    app->ChangeScreen("level", "map");
    EXPECT_EQ(game->GetCurrentWidget(), level);
    app->ChangeScreen("splash", "level");
    EXPECT_EQ(game->GetCurrentWidget(), level);
}

}  // namespace
