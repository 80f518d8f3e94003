/*
 * Checks how a window routes pointer, key, focus and locale events to its controls. Two
 * overlapping probes log each message they get by name and number, while the recording window
 * function fills a journal with what reaches the window. Several tests clear one of these logs
 * after the set-up moves and then compare what the next actions add.
 */
#include "GuiTestSupport.h"

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LocaleTable.h"

#include <gtest/gtest.h>

using vgk::cCtrl;
using vgk::cWindow;

namespace
{

// A control that records the messages it gets and consumes what it is told to.
class cProbeCtrl : public vgk::cImageCtrl
{
public:
    cProbeCtrl(cWindow* w, const std::string& name, std::vector<std::string>* log)
        : cImageCtrl(w, name), m_log(log)
    {
    }
    // Logs before passing the message to the base control, whose result is returned, so probing
    // does not change the routing.
    int OnMessage(int message, int p1, int p2) override
    {
        m_log->push_back(GetName() + ":" + std::to_string(message));
        return vgk::cImageCtrl::OnMessage(message, p1, p2);
    }

private:
    std::vector<std::string>* m_log;
};

class WindowTest : public ::testing::Test
{
protected:
    // Both probes cover (75, 75), where they overlap; above was created later and so lies on top.
    // No batch is passed, as these tests do not draw.
    WindowTest() : gui(1024.0f, 768.0f, nullptr)
    {
        gui.SetClientRect(0, 0, 1024, 768);
        wf = new cRecordingWF(&journal);
        w = gui.CreateWnd("w", wf);
        w->SetActive(true);
        below = Probe("below", 0, 0, 100, 100);
        above = Probe("above", 50, 50, 100, 100);
        gui.ShowWnd("w");
    }

    cProbeCtrl* Probe(const char* name, float x, float y, float wd, float ht)
    {
        auto* c = new cProbeCtrl(w, name, &controls);
        c->SetRect(x, y, wd, ht, 0);
        return c;
    }
    // GUI units, y up; the client is 1024 x 768.
    bool Move(int x, int y) { return gui.OnMouseMove(x, 768 - y); }
    bool Press(int x, int y) { return gui.OnMouseButton(x, 768 - y, 0, 0); }

    // The two logs are declared before gui, so they are destroyed after it and stay valid for
    // whatever still records into them.
    std::vector<RecordedMessage> journal;
    std::vector<std::string> controls;
    cGUI gui;
    cRecordingWF* wf;
    cWindow* w;
    cProbeCtrl* below;
    cProbeCtrl* above;
};

TEST_F(WindowTest, TheLaterControlIsHoveredAndGetsTheClick)
{
    Move(75, 75);
    EXPECT_EQ(w->GetHover(), above);
    controls.clear();
    EXPECT_TRUE(Press(75, 75));
    EXPECT_EQ(w->GetFocus(), above);
    // The press (6) comes before the focus message (34).
    EXPECT_EQ(controls, (std::vector<std::string>{"above:6", "above:34"}));
    // Enter reached the window function with the control's id.
    auto enters = Only(journal, GUI_MOUSEENTER);
    ASSERT_FALSE(enters.empty());
    EXPECT_EQ(enters.back().p2, above->GetId());
}

TEST_F(WindowTest, AnIgnoredControlLetsThePointerThrough)
{
    above->Ignore(true);
    Move(75, 75);
    EXPECT_EQ(w->GetHover(), below);
}

TEST_F(WindowTest, ADisabledControlIsHoveredButNotPressed)
{
    above->Enable(false);
    Move(75, 75);
    EXPECT_EQ(w->GetHover(), above);
    controls.clear();
    EXPECT_FALSE(Press(75, 75));
    EXPECT_TRUE(controls.empty());
    EXPECT_EQ(w->GetFocus(), nullptr);
    for (int i = 0; i < 20; ++i)
        gui.Update(kFixedStep);
    // A pointer at rest gives one hover message, not one per update, and a disabled control is
    // reported too.
    ASSERT_EQ(Only(journal, GUI_HOVER).size(), 1u);
    EXPECT_EQ(Only(journal, GUI_HOVER)[0].p2, above->GetId());
}

TEST_F(WindowTest, APressOnEmptySpaceIsNotConsumedAndKeepsTheFocus)
{
    Move(75, 75);
    Press(75, 75);
    Move(500, 500);
    EXPECT_EQ(w->GetHover(), nullptr);
    EXPECT_FALSE(Press(500, 500));
    EXPECT_EQ(w->GetFocus(), above);
    // The release goes to the focused control and on down the stack.
    controls.clear();
    EXPECT_FALSE(gui.OnMouseButton(500, 268, 0, 1));
    EXPECT_EQ(controls, (std::vector<std::string>{"above:7"}));
}

TEST_F(WindowTest, KeysGoToTheFocusedControl)
{
    EXPECT_FALSE(gui.OnKeyDown(65)); // no focus
    Move(75, 75);
    Press(75, 75);
    controls.clear();
    EXPECT_FALSE(gui.OnKeyDown(65)); // a plain control does not take keys
    EXPECT_EQ(controls, (std::vector<std::string>{"above:3"}));
}

TEST_F(WindowTest, FindCtrlGivesTheFirstOfANameOrTheCount)
{
    Probe("above", 0, 0, 1, 1);
    // Controls count from 0 in creation order: below is 0, above is 1 and the second "above" is 2.
    EXPECT_EQ(w->FindCtrl("above"), 1u);
    EXPECT_EQ(w->FindCtrl("nothing"), w->GetCtrlCount());
    EXPECT_EQ(w->GetCtrl(w->GetCtrlCount()), nullptr);
}

TEST_F(WindowTest, HidingClearsFocusAndHoverAndShowingPicksUpTheRestingPointer)
{
    Move(75, 75);
    Press(75, 75);
    gui.HideWnd("w");
    EXPECT_EQ(w->GetFocus(), nullptr);
    EXPECT_EQ(w->GetHover(), nullptr);
    gui.ShowWnd("w");
    EXPECT_EQ(w->GetFocus(), nullptr);
    // Showing finds the hovered control from the last pointer position, with no new move; the
    // focus is not restored.
    EXPECT_EQ(w->GetHover(), above);
}

TEST_F(WindowTest, LocaleChangeTranslatesBracketedTextsOnly)
{
    auto* key = new vgk::cLabelCtrl(w, "key");
    auto* plain = new vgk::cLabelCtrl(w, "plain");
    auto* missing = new vgk::cLabelCtrl(w, "missing");
    key->SetText("[greeting]", 0);
    plain->SetText("Ok", 0);
    missing->SetText("[no such key]", 0);
    (*gLocaleTable)["[greeting]"] = "Hello";
    (*gLocaleTable)["Ok"] = "Fine";
    gui.OnLocaleChanged();
    EXPECT_EQ(key->GetDisplayText(), "Hello");
    EXPECT_EQ(plain->GetDisplayText(), "Ok");
    // A bracketed key that is not in the table shows as empty text and gets an entry in it.
    EXPECT_EQ(missing->GetDisplayText(), "");
    EXPECT_EQ(gLocaleTable->count("[no such key]"), 1u);
    (*gLocaleTable)["[greeting]"] = "Bonjour";
    gui.OnLocaleChanged();
    EXPECT_EQ(key->GetDisplayText(), "Bonjour");
    EXPECT_EQ(key->GetText(), "[greeting]");
    (*gLocaleTable)["Ok"] = "Ok";
    // The table is global and outlives this test, so its changes are undone; the seeded words must
    // map to themselves again for other tests.
    gLocaleTable->erase("[greeting]");
    gLocaleTable->erase("[no such key]");
}

TEST_F(WindowTest, FocusMovesWithKillAndSetFocus)
{
    controls.clear();
    w->SetFocus(below);
    w->SetFocus(below);
    w->SetFocus(above);
    above->Show(false);
    w->SetFocus(nullptr); // a hidden control hears nothing
    // Setting the focus to the control that has it sends nothing, so below hears 34 once, and 35
    // when the focus moves on.
    EXPECT_EQ(controls, (std::vector<std::string>{"below:34", "below:35", "above:34"}));
}

} // namespace
