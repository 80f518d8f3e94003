/*
 * Checks the script functions for the standard controls: that each creator makes its own class
 * inside the given window, and that the setters reach the C++ object. A chunk stores the new
 * controls in Lua globals, and the test fetches them as pointers and asks them directly. The state
 * must exist before the bindings are registered and the window is published as "win".
 */
#include "engine/script/GuiBindings.h"

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/ListSysCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/tests/GuiTestSupport.h"
#include "engine/script/Script.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace
{

class SysCtrlBindingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateScript());
        RegisterGuiBindings();
        w = gui.CreateWnd("w", new cRecordingWF(&journal));
        lua_pushlightuserdata(g_script, w);
        lua_setglobal(g_script, "win");
    }
    // The members, gui among them, are destroyed after this, so the controls outlive the state
    // that refers to them.
    void TearDown() override { DestroyScript(); }

    // Leaves the Lua stack as it was and gives null if the global holds no userdata, which the
    // creator test checks before using the pointer.
    vgk::cCtrl* Ctrl(const char* name)
    {
        lua_getglobal(g_script, name);
        void* handle = lua_touserdata(g_script, -1);
        lua_pop(g_script, 1);
        return static_cast<vgk::cCtrl*>(handle);
    }

    std::vector<RecordedMessage> journal;
    cGUI gui{1024.0f, 768.0f, nullptr};
    vgk::cWindow* w = nullptr;
};

} // namespace

TEST_F(SysCtrlBindingsTest, CreatorsMakeTheirClassesInTheWindow)
{
    // Pairs of a script function and the class name its control must report.
    const char* classes[][2] = {
        {"createProgressBarSysCtrl", "cProgressBarSysCtrl"},
        {"createTextBoxSysCtrl", "cTextBoxSysCtrl"},
        {"createSliderSysCtrl", "cSliderSysCtrl"},
        {"createButtonSysCtrl", "cButtonSysCtrl"},
        {"createLinkSysCtrl", "cLinkSysCtrl"},
        {"createEditSysCtrl", "cEditSysCtrl"},
        {"createCheckBoxSysCtrl", "cCheckBoxSysCtrl"},
        {"createListSysCtrl", "cListSysCtrl"},
        {"createToolbarSysCtrl", "cToolbarSysCtrl"},
    };
    // The window is new for this test, so ids start at 0 and rise by one with each creator.
    int id = 0;
    for (const auto& entry : classes)
    {
        // The global "c" is overwritten in each round, but the earlier controls stay in the
        // window, which is why the ids go on counting. They may all share the name 'c'.
        ASSERT_EQ(RunScriptBuffer(std::string("c = ") + entry[0] + "(win, 'c')"), 0) << entry[0];
        vgk::cCtrl* control = Ctrl("c");
        ASSERT_NE(control, nullptr) << entry[0];
        EXPECT_STREQ(control->GetClassName(), entry[1]);
        EXPECT_EQ(control->GetId(), id++);
        EXPECT_EQ(control->GetWindow(), w);
    }
}

TEST_F(SysCtrlBindingsTest, SettersOfTheStandardControls)
{
    // The progress bar is made vertical and 100 high, so that its value shows in the height. On a
    // button, drawFrameCtrlInnerRect switches the single frame instead of an inner rect.
    ASSERT_EQ(RunScriptBuffer("bt = createButtonSysCtrl(win, 'bt')\n"
                              "drawFrameCtrlInnerRect(bt, true)\n"
                              "pb = createProgressBarSysCtrl(win, 'pb')\n"
                              "setProgressBarSysCtrlVertical(pb, true)\n"
                              "setCtrlRect(pb, {w = 10, h = 100}, 0)\n"
                              "ed = createEditSysCtrl(win, 'ed')\n"
                              "setEditCtrlMaxLength(ed, 12)\n"
                              "lst = createListSysCtrl(win, 'lst')\n"
                              "setListSysCtrlMultiselect(lst, true)"),
              0);
    auto* button = static_cast<vgk::cButtonSysCtrl*>(Ctrl("bt"));
    button->SetUVRect(0.0f, 0.75f, 1.0f, 0.25f, 0);
    // A disabled button must still use the whole UV rect set above, so its cell starts at 0.75.
    button->Enable(false);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.75f); // single frame: one cell for all

    auto* bar = static_cast<vgk::cProgressBarSysCtrl*>(Ctrl("pb"));
    bar->SetValue(0.5f);
    // Half of the height of 100 is 50.
    EXPECT_FLOAT_EQ(bar->GetBar().GetRect().h, 50.0f);
    EXPECT_EQ(static_cast<vgk::cEditSysCtrl*>(Ctrl("ed"))->GetMaxLength(), 12u);
    EXPECT_TRUE(static_cast<vgk::cListSysCtrl*>(Ctrl("lst"))->IsMultiselect());
}
