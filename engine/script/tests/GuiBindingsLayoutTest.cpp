/*
 * Tests the Lua bindings end to end: a layout script fills a real window, and simulated mouse,
 * keyboard and locale events then drive it. The fixture builds script state, bindings, GUI and
 * window in that order, and a recording handler writes the window's messages into a journal that
 * the tests filter by kind.
 */
#include "engine/script/GuiBindings.h"

#include "engine/gui/GUI.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/ListCtrl.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/gui/tests/GuiTestSupport.h"
#include "engine/files/FilePath.h"
#include "engine/script/Script.h"

#include <gtest/gtest.h>

#include <lua.hpp>

namespace
{

// A window built the way the game builds its windows: created, filled by its layout's
// FillWindow, translated, then driven by input in client pixels (1024 x 768, y down).
class GuiBindingsLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state must exist first, since the registrations below write into g_script.
        ASSERT_TRUE(CreateScript());
        RegisterGuiBindings();
        // Test stand-ins for the drawn controls, added the way their classes add theirs.
        RegisterCtrlCreator(g_script, "createTestEdit", MakeCtrl<cTestEdit>);
        RegisterCtrlCreator(g_script, "createTestSlider", MakeCtrl<cTestSlider>);
        RegisterCtrlCreator(g_script, "createTestList", MakeCtrl<vgk::cListCtrl>);
        SetLocaleString("[title]", "Options");
        // The client area matches the GUI's own 1024 x 768, so mouse pixels need no scaling.
        gui.SetClientRect(0, 0, 1024, 768);
        wf = new cRecordingWF(&journal);
        w = gui.CreateWnd("options", wf);
        // Loading the file only has to define FillWindow; the protected call below runs it on the
        // window.
        ASSERT_EQ(luafile(cFilePath(VGK_TEST_SOURCE_DIR "/fixtures/gui_layout.lua")), 0);
        lua_getglobal(g_script, "FillWindow");
        lua_pushlightuserdata(g_script, w);
        ASSERT_EQ(lua_pcall(g_script, 1, 0, 0), 0);
        w->Call(GUI_LOCALECHANGED, 0, 0);
        w->Call(GUI_FILLED, 0, 0);
        gui.ShowWnd("options");
        // Drops the messages of the setup, so a test counts only what it causes itself.
        journal.clear();
    }
    void TearDown() override
    {
        DestroyScript();
        // The locale table is global and would carry the text into later tests.
        gLocaleTable->erase("[title]");
    }

    template <class T>
    T* Get(const char* name)
    {
        return dynamic_cast<T*>(w->GetCtrl(w->FindCtrl(name)));
    }
    // Takes y counted up from the bottom edge and flips it for the input calls: 140 becomes 628.
    void Click(int x, int y)
    {
        gui.OnMouseMove(x, 768 - y);
        gui.OnMouseButton(x, 768 - y, 0, 0);
        gui.OnMouseButton(x, 768 - y, 0, 1);
    }
    std::vector<RecordedMessage> Step(int message)
    {
        gui.Update(kFixedStep);
        auto out = Only(journal, message);
        // Clearing after the filter means the next Step sees only newer messages.
        journal.clear();
        return out;
    }

    // Declared before gui, so it is destroyed after it.
    std::vector<RecordedMessage> journal;
    cGUI gui{1024.0f, 768.0f, nullptr};
    cRecordingWF* wf = nullptr;
    vgk::cWindow* w = nullptr;
};

TEST_F(GuiBindingsLayoutTest, TheLayoutBuildsEveryControl)
{
    EXPECT_EQ(w->GetCtrlCount(), 8u);
    EXPECT_TRUE(w->IsActive());
    EXPECT_EQ(Get<vgk::cLabelCtrl>("title")->GetDisplayText(), "Options");
    EXPECT_EQ(Get<vgk::cLabelCtrl>("title")->GetColor(), static_cast<int>(0xFFFFFF7Fu));
    EXPECT_EQ(Get<vgk::cImageCtrl>("ok")->GetTexture(), nullptr);
    EXPECT_EQ(Get<cTestSlider>("volume")->GetValue(), 10.0f);
    EXPECT_EQ(Get<vgk::cListCtrl>("list")->GetVisibleCount(), 3);
    EXPECT_EQ(Get<cTestEdit>("name")->GetMaxLength(), 4u);
}

TEST_F(GuiBindingsLayoutTest, ClicksReachTheTopmostVisibleControl)
{
    Click(550, 140);
    EXPECT_EQ(w->GetFocus(), Get<vgk::cImageCtrl>("ok")); // the hidden image lies above it
    // Read without Step, as the enter message is recorded before any update.
    auto enters = Only(journal, GUI_MOUSEENTER);
    ASSERT_FALSE(enters.empty());
    EXPECT_EQ(enters.back().p2, static_cast<int>(w->FindCtrl("ok")));
}

TEST_F(GuiBindingsLayoutTest, TypingGoesToTheFocusedEdit)
{
    w->SetFocus(Get<cTestEdit>("name"));
    for (char c : std::string("Bobby"))
        EXPECT_TRUE(gui.OnChar(c));
    EXPECT_TRUE(gui.OnKeyDown(8));
    // The limit of 4 cuts "Bobby" to "Bobb", and backspace (8) leaves "Bob". Four accepted letters
    // and one deletion make the five changes expected below.
    EXPECT_EQ(Get<cTestEdit>("name")->text, "Bob");
    EXPECT_TRUE(gui.OnKeyDown(13));
    auto changes = Step(GUI_EDITCHANGED);
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes[0].p2, static_cast<int>(w->FindCtrl("name")));
}

TEST_F(GuiBindingsLayoutTest, DraggingTheSliderNotifiesItsValue)
{
    auto* slider = Get<cTestSlider>("volume");
    Click(220, 310); // focus
    gui.OnMouseMove(220, 768 - 310);
    gui.OnMouseButton(220, 768 - 310, 0, 0);
    gui.OnMouseMove(170, 768 - 310);
    EXPECT_EQ(slider->GetValue(), 2.5f);
    gui.OnMouseButton(170, 768 - 310, 0, 1);
    auto changes = Step(GUI_SLIDERCHANGED);
    // The click at 220 moves the value from 10 to 5, and pressing there again adds no message. The
    // drag to 170 gives 2.5, which arrives as the integer 2.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].p1, 5);
    EXPECT_EQ(changes[1].p1, 2);
}

TEST_F(GuiBindingsLayoutTest, LocaleKeysFollowTheLanguage)
{
    SetLocaleString("[title]", "Einstellungen");
    gui.OnLocaleChanged();
    EXPECT_EQ(Get<vgk::cLabelCtrl>("title")->GetDisplayText(), "Einstellungen");
    // The label keeps the key as its text, which lets it be looked up again after a language
    // change.
    EXPECT_EQ(Get<vgk::cLabelCtrl>("title")->GetText(), "[title]");
}

} // namespace
