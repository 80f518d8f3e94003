// Every hint of a tutorial, placed by the real hint window from the data set's layout at what
// its step points at in the started level: its arrow stays on the screen.
#include "tools/levelgen/tests/HudLayout.h"
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "game/framework/GameLuaFunctions.h"
#include "game/framework/TrainingWF.h"
#include "game/rules/Training.h"
#include "game/rules/TrainingChains.h"
#include "game/rules/VamirWidget.h"

#include <memory>
#include <typeinfo>

// Training steps are walked without being played: Next() is asked of each one in turn, and a step
// that reports a focus has its hint shown and its arrow rectangle compared with the virtual
// screen.
TEST_P(LevelFiles, EveryHintsArrowIsOnTheScreen)
{
    if (!HasTutorial(m_key))
        return;
    cPlayedLevel played;
    RegisterGameLuaFunctions();
    cGUI& gui = *g_game->GetGUI();
    vgk::cWindow* window = nullptr;
    std::string error;
    ASSERT_TRUE(FillLayoutWindow(gui, VGK_DATA_DIR, "level", window, error)) << error;
    // The second call points window at the training window, so the message and the cast below both
    // work on the one that carries the cTrainingWF.
    ASSERT_TRUE(FillLayoutWindow(gui, VGK_DATA_DIR, "training", window, error, new cTrainingWF())) << error;
    window->Call(GUI_FILLED, 0, 0);
    auto* hint = static_cast<cTrainingWF*>(window->GetFunction());
    ASSERT_TRUE(played.Load(kLevelDir + "level" + m_key + ".lvl", error)) << error;
    const rect screen{0.0f, 0.0f, gui.GetVirtualWidth(), gui.GetVirtualHeight()};
    cTraining* step = played.Level().GetTraining();
    // The first step comes from the level as a plain pointer; each later one is owned by next,
    // with step as a view of it.
    std::unique_ptr<cTraining> next;
    for (int i = 0; step; ++i)
    {
        vec2 focus;
        float radius = 0.0f;
        rect arrow;
        if (step->GetFocus(focus, radius))
        {
            hint->ShowHint(radius, step->GetHintText(), focus, step->IsModal(), step->GetFlags());
            ASSERT_TRUE(hint->GetArrowArea(arrow)) << "step " << i;
            EXPECT_TRUE(arrow.x >= screen.x && arrow.y >= screen.y && arrow.x + arrow.w <= screen.x + screen.w &&
                        arrow.y + arrow.h <= screen.y + screen.h)
                << "step " << i << ", " << typeid(*step).name() << ": the arrow at " << arrow.x << ", " << arrow.y
                << " (" << arrow.w << " x " << arrow.h << ") leaves the screen";
        }
        // Next() runs before the assignment destroys the step it was called on, so next and step
        // must be set in this order.
        next = step->Next();
        step = next.get();
    }
}
