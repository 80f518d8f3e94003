/*
 * Drives the profile window through posted clicks and slider messages and checks what it shows,
 * selects and asks for. Profiles are created first and the window is opened afterwards, since
 * opening fills the list and picks the active profile. Real list and slider controls are used,
 * because their scroll positions are part of what is tested, while the buttons are probes. Message
 * boxes are recorded by the application with their flags, text and command, so a delete is checked
 * as a question and not carried out.
 */
#include "BaseWFFixture.h"

#include "engine/gui/ListSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "game/framework/BaseWF.h"
#include "game/framework/ProfileSelectWF.h"

namespace
{
class ProfileSelectWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        (*gLocaleTable)["ErrorOnePlayer"] = "Keep one.";
        (*gLocaleTable)["ConfirmDeletePlayer"] = "Delete %s?";
        // Plain windows stand in for the two that the profile window leads to, so a test can see
        // which one was opened.
        for (const char* name : {"menu", "profile_add"})
            MakeWindow(name, new cBaseWF());
    }
    // Builds the complete window. Fill comes last because the window looks up its list and slider
    // by name, and they must exist by then.
    void Make()
    {
        window = MakeWindow("profile_select", new cProfileSelectWF());
        list = new vgk::cListSysCtrl(window, "lstProfile");
        list->SetRect(0.0f, 0.0f, 100.0f, 40.0f, 0);
        list->SetRect(0.0f, 0.0f, 100.0f, 20.0f, 8);
        slider = new vgk::cSliderSysCtrl(window, "slProfile");
        for (const char* name : {"btAdd", "btDelete", "btOk"})
            new cProbeCtrl(window, name);
        Fill(window);
    }
    // Profiles plr000.. with these names; the last one active.
    void AddProfiles(const std::vector<std::string>& names)
    {
        // Ends as the id of the last profile made. The names must not be empty, or Logon would get
        // an empty id.
        std::string id;
        for (const std::string& name : names)
            id = app->NewPlayer(name);
        app->Logon(id);
    }
    void Open()
    {
        app->OpenWindow("profile_select", 1);
        Settle();
    }
    void Click(const char* button)
    {
        PostClick(window, button);
        Settle();
    }

    vgk::cWindow* window = nullptr;
    vgk::cListSysCtrl* list = nullptr;
    vgk::cSliderCtrl* slider = nullptr;
};
}  // namespace

TEST_F(ProfileSelectWFTest, WithoutListOrSliderTheWindowOnlyClosesOnEsc)
{
    // There is a control named lstProfile but no slProfile, which is enough for the window to give
    // up on both.
    window = MakeWindow("profile_select", new cProfileSelectWF(), {"lstProfile", "btOk"});
    Fill(window);
    EXPECT_TRUE(Logged("^7GUI^6: ^5[profile_select] List or Slider not found"));
    AddProfiles({"Ann"});
    Open();
    Click("btOk");
    EXPECT_TRUE(gui->IsWndShown("profile_select"));
    EXPECT_TRUE(gui->OnKeyDown(27));
    Settle();
    EXPECT_FALSE(gui->IsWndShown("profile_select"));
}

TEST_F(ProfileSelectWFTest, ListsProfilesInIdOrderWithTheActiveOneSelected)
{
    Make();
    // Zoe becomes plr000, Ann plr001 and Bob plr002, so id order and name order differ and the
    // rows show which one is used.
    AddProfiles({"Zoe", "Ann", "Bob"});
    // AddProfiles left plr002 active; the middle one is chosen so that the selected row is neither
    // the first nor the last.
    app->Logon("plr001");
    Open();
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetItemText(0), "Zoe");
    EXPECT_EQ(list->GetItemText(2), "Bob");
    EXPECT_EQ(list->FindSelected(0), 1u);
    EXPECT_EQ(slider->GetMax(), 2.0f);
    // The slider runs against the list: with a maximum of 2, top row 0 is value 2 and top row 1 is
    // value 1.
    EXPECT_EQ(slider->GetValue(), 2.0f - static_cast<float>(list->GetTopIndex()));

    // The slider's top end is the list's top.
    gui->PostMessage(window, GUI_SLIDERCHANGED, 1, Id(window, "slProfile"));
    Update(1);
    EXPECT_EQ(list->GetTopIndex(), 1u);

    Click("btOk");
    EXPECT_EQ(app->GetActivePlayer()->id, "plr001");
    EXPECT_TRUE(gui->IsWndShown("menu"));
}

// With nothing to scroll the knob still rests at the track's top end, beside the list's top.
TEST_F(ProfileSelectWFTest, WithASingleNameTheKnobStandsAtTheTop)
{
    Make();
    slider->SetVertical(true);
    slider->SetFrame(0.0f, 0.0f, 20.0f, 200.0f, 0.0f, 0.0f, 0);
    slider->SetRect(0.0f, 0.0f, 20.0f, 20.0f, 0);
    AddProfiles({"Ann"});
    Open();
    // The track is 200 high and the knob 20, so the top end is 200 - 20 = 180, with y growing
    // upwards.
    EXPECT_EQ(slider->GetThumbRect().y, 180.0f);
    // Dragged to the bottom, the name stays in view.
    gui->PostMessage(window, GUI_SLIDERCHANGED, 0, Id(window, "slProfile"));
    Update(1);
    EXPECT_EQ(list->GetTopIndex(), 0u);
    EXPECT_EQ(list->IsIndexVisible(0), true);
}

TEST_F(ProfileSelectWFTest, DeletingAsksWithTheNeighbourToLogOnTo)
{
    Make();
    AddProfiles({"Ann", "Bob", "Cy"});
    struct
    {
        unsigned selected;
        const char* command;
        // The command names the profile to delete, then the one to log on to. The first row has no
        // row above it and takes the one below, plr001; the last row takes the one above, also
        // plr001.
        const char* text;
    } const cases[] = {{0, "delete,plr000,plr001", "Delete Ann?"},
                       {2, "delete,plr002,plr001", "Delete Cy?"}};
    for (const auto& c : cases)
    {
        Open();
        // The row selected on opening is cleared first, so that the row of the case is the one
        // selected.
        list->Select(list->FindSelected(0), false, false);
        list->Select(c.selected, true, false);
        Click("btDelete");
        ASSERT_FALSE(app->boxes.empty());
        EXPECT_EQ(app->boxes.back().flags, 0x408);
        EXPECT_EQ(app->boxes.back().command, c.command);
        EXPECT_EQ(app->boxes.back().text, c.text);
    }
    // Nothing selected: nothing asked, nothing chosen.
    const size_t asked = app->boxes.size();
    list->Select(list->FindSelected(0), false, false);
    Click("btDelete");
    Click("btOk");
    EXPECT_EQ(app->boxes.size(), asked);
    EXPECT_TRUE(gui->IsWndShown("profile_select"));
}

TEST_F(ProfileSelectWFTest, TheLastProfileCannotBeDeletedAndNoProfileGoesToAdding)
{
    Make();
    AddProfiles({"Ann"});
    Open();
    Click("btDelete");
    ASSERT_EQ(app->boxes.size(), 1u);
    EXPECT_EQ(app->boxes[0].flags, 0x101);
    EXPECT_EQ(app->boxes[0].text, "Keep one.");
    // The command names the window to come back to once the message is dismissed.
    EXPECT_EQ(app->boxes[0].command, "profile_select");

    // The map is emptied directly, as the window itself refuses to delete the last profile.
    app->GetProfiles().clear();
    Open();
    EXPECT_TRUE(gui->IsWndShown("profile_add"));
}
