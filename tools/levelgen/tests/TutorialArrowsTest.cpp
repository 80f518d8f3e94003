// The tutorial steps that point at the level's panel, on the data set's real window layouts: the
// arrow the real hint window places must leave every goal's count and text readable.
#include "engine/files/FilePath.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/script/Script.h"
#include "game/framework/GameLuaFunctions.h"
#include "game/framework/TrainingWF.h"
#include "game/framework/tests/AppFixture.h"
#include "game/rules/Training023.h"
#include "tools/levelgen/tests/HudLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

namespace
{
// SetUp builds the level window and the hint window from their Lua layouts; ArrowOf then has the
// hint window place a step's arrow, and the test compares it with the level window's labels.
class TutorialArrows : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        app->cMiddle::Init();
        RegisterGameLuaFunctions();
        gui = g_game->GetGUI();
        ASSERT_TRUE(Fill(gui->CreateWnd("level", nullptr), "level"));
        vgk::cWindow* training = gui->CreateWnd("training", new cTrainingWF());
        ASSERT_TRUE(Fill(training, "training"));
        // Fill only runs the layout, so the hint window is told here that its controls exist,
        // before a hint is shown.
        training->Call(GUI_FILLED, 0, 0);
        hint = static_cast<cTrainingWF*>(training->GetFunction());
    }

    // The window's controls as the game builds them from its layout.
    static bool Fill(vgk::cWindow* window, const std::string& name)
    {
        if (luafile(cFilePath(std::string(VGK_DATA_DIR) + "/gui/" + name + ".lua")) != 0)
            return false;
        // Both layouts are filled through this one global, so the file has to run right before the
        // call: a FillWindow left from the other layout would build the wrong controls.
        lua_getglobal(g_script, "FillWindow");
        lua_pushlightuserdata(g_script, window);
        if (lua_pcall(g_script, 1, 0, 0) == 0)
            return true;
        // A failed call leaves its message on the Lua stack: it is read first and popped after,
        // which keeps the stack level.
        ADD_FAILURE() << name << ": " << lua_tostring(g_script, -1);
        lua_pop(g_script, 1);
        return false;
    }

    // The arrow's area once the step's hint is shown as the step shows it.
    bool ArrowOf(cTraining& step, rect& area)
    {
        vec2 focus;
        float radius = 0.0f;
        // A step without a focus gets no arrow; the caller's assert turns that into a failure, not
        // a pass with nothing covered.
        if (!step.GetFocus(focus, radius))
            return false;
        hint->ShowHint(radius, step.GetHintText(), focus, step.IsModal(), step.GetFlags());
        return hint->GetArrowArea(area);
    }

    cGUI* gui = nullptr;
    cTrainingWF* hint = nullptr;
};

TEST_F(TutorialArrows, PanelHintsLeaveTheGoalsReadable)
{
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<cTraining>()>>> steps = {
        {"goal panel", [] { return std::make_unique<training023::cPanelTask>(); }},
        {"production pie", [] { return std::make_unique<training023::cGameMinute>(); }},
        {"stopwatch", [] { return std::make_unique<training023::cLevelTime>(); }},
    };
    vgk::cWindow* level = gui->FindWnd("level");
    for (const auto& [name, make] : steps)
    {
        std::unique_ptr<cTraining> step = make();
        rect arrow;
        ASSERT_TRUE(ArrowOf(*step, arrow)) << name;
        for (int goal = 0; goal < 3; ++goal)
            for (int line = 0; line < 2; ++line)
            {
                const std::string label = "label_task" + std::to_string(goal) + std::to_string(line);
                vgk::cCtrl* control = level->GetCtrl(level->FindCtrl(label));
                // A label missing from the layout stops the test, while a covered one only adds a
                // failure and lets the rest be checked.
                ASSERT_NE(control, nullptr) << label;
                EXPECT_FALSE(Overlap(arrow, control->GetRect())) << name << " covers " << label;
            }
    }
}
}  // namespace
