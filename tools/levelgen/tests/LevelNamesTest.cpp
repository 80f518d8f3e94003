#include "tools/levelgen/tests/HudLayout.h"
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "game/framework/GameLuaFunctions.h"
#include "game/rules/Training.h"
#include "game/rules/TrainingChains.h"
#include "game/rules/VamirWidget.h"

#include <memory>
#include <typeinfo>

// The tutorial's own steps, walked from the one the started level holds: each looks up its
// object in this level by name or kind, or its control in the level's window, and a step that
// finds nothing to point at ends the tutorial there.
TEST_P(LevelFiles, EveryStepOfTheTutorialFindsWhatItPointsAt)
{
    if (!HasTutorial(m_key))
        return;
    cPlayedLevel played;
    RegisterGameLuaFunctions();
    vgk::cWindow* window = nullptr;
    std::string error;
    ASSERT_TRUE(FillLayoutWindow(*g_game->GetGUI(), VGK_DATA_DIR, "level", window, error)) << error;
    ASSERT_TRUE(played.Load(kLevelDir + "level" + m_key + ".lvl", error)) << error;
    cTraining* step = played.Level().GetTraining();
    ASSERT_NE(step, nullptr);
    std::unique_ptr<cTraining> next;
    for (int i = 0; step; ++i)
    {
        vec2 point;
        float radius = 0.0f;
        EXPECT_TRUE(step->GetFocus(point, radius)) << "step " << i << ", " << typeid(*step).name();
        next = step->Next();
        step = next.get();
    }
}
