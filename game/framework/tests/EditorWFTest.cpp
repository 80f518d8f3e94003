/*
 * Runs the three editor dialogs, for layer flags, object fields and the level name, against a fake
 * level that holds the focus. A dialog copies values from the focused screen into its controls
 * when shown and writes them back when it is accepted, so each test sets the fake's data, opens a
 * window, sends keys or clicks and reads the fake again. The last test gives the focus to a plain
 * widget, where the dialogs must neither read nor write.
 */
#include "BaseWFFixture.h"
#include "LevelScreenFake.h"

#include "engine/gui/CheckBoxSysCtrl.h"
#include "game/framework/FreezeWF.h"
#include "game/framework/NameWF.h"
#include "game/framework/ObjectWF.h"

namespace
{
class EditorWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        screen = new cFakeLevel();
        // The dialogs work on the focused screen, so the fake must have the focus before one of
        // them is opened.
        game->SetFocus("level");
        freeze = MakeWindow("freeze", new cFreezeWF(),
                            {"close", "freeze-", "freeze+", "hide-", "hide+"});
        // One box of each kind for every layer, 0 to 9; the digit at the end of the name is the
        // layer's index.
        for (int i = 0; i < 10; ++i)
        {
            new vgk::cCheckBoxSysCtrl(freeze, "freeze" + std::to_string(i));
            new vgk::cCheckBoxSysCtrl(freeze, "hide" + std::to_string(i));
        }
        Fill(freeze);
        object = MakeWindow("object", new cObjectWF());
        // The order of creation is the order in which Tab visits the fields.
        for (const char* name : {"name", "tag", "data"})
            new cTestEdit(object, name);
        naming = MakeWindow("name", new cNameWF());
        new cTestEdit(naming, "name");
    }
    // Takes only the names of boxes made in SetUp, as the result of the cast is used directly.
    bool Checked(const std::string& box)
    {
        return dynamic_cast<vgk::cCheckBoxSysCtrl*>(freeze->GetCtrl(freeze->FindCtrl(box)))
            ->IsChecked();
    }
    static cTestEdit* Edit(vgk::cWindow* window, const char* name)
    {
        return dynamic_cast<cTestEdit*>(window->GetCtrl(window->FindCtrl(name)));
    }
    void Open(const char* name)
    {
        gui->ShowWnd(name);
        Update();
    }

    cFakeLevel* screen = nullptr;
    vgk::cWindow* freeze = nullptr;
    vgk::cWindow* object = nullptr;
    vgk::cWindow* naming = nullptr;
};
}  // namespace

TEST_F(EditorWFTest, FreezeShowsTheLayerFlagsAndWritesTheBoxesBackWhenItGoes)
{
    screen->frozen[3] = true;
    // Different layers are set in the two arrays, so mixing up the freeze and hide boxes would
    // show.
    screen->hidden[7] = true;
    Open("freeze");
    EXPECT_TRUE(Checked("freeze3"));
    EXPECT_FALSE(Checked("freeze4"));
    EXPECT_TRUE(Checked("hide7"));
    // Esc keeps exactly what was shown.
    EXPECT_TRUE(gui->OnKeyDown(27));
    Update();
    EXPECT_FALSE(gui->IsWndShown("freeze"));
    EXPECT_TRUE(screen->frozen[3]);
    EXPECT_TRUE(screen->hidden[7]);
    EXPECT_FALSE(screen->hidden[3]);

    Open("freeze");
    // The two clicks act on whole columns: all ten freeze boxes are set and all ten hide boxes
    // cleared, including layer 7, which was hidden until now.
    PostClick(freeze, "freeze+");
    PostClick(freeze, "hide-");
    Update();
    // F closes the dialog as Esc does, and the flags are checked after that because the boxes are
    // written back when it goes.
    gui->OnKeyDown('F');
    Update();
    for (int layer = 0; layer < 10; ++layer)
    {
        EXPECT_TRUE(screen->frozen[layer]) << layer;
        EXPECT_FALSE(screen->hidden[layer]) << layer;
    }
}

TEST_F(EditorWFTest, OneSelectedObjectIsEditedAndTabWalksTheFields)
{
    screen->selection = {{"house0", "north", 12}};
    Open("object");
    EXPECT_EQ(Edit(object, "name")->text, "house0");
    EXPECT_EQ(Edit(object, "tag")->text, "north");
    EXPECT_EQ(Edit(object, "data")->text, "12");
    EXPECT_EQ(object->GetFocus(), Edit(object, "name"));
    // The character of the key that opened the dialog is dropped, the next one is not.
    gui->OnChar('o');
    gui->OnChar('x');
    EXPECT_EQ(Edit(object, "name")->text, "house0x");
    // Tab wraps from the last field to the first, so three presses end on "name" again.
    for (const char* next : {"tag", "data", "name"})
    {
        gui->OnKeyDown(9);
        EXPECT_EQ(object->GetFocus(), Edit(object, next));
    }
    Edit(object, "name")->text = "house1";
    // Text that is no number is stored as 0 and does not stop the other fields from being taken;
    // the tag was not touched and stays "north".
    Edit(object, "data")->text = "seven";
    gui->OnKeyDown(13);
    Update();
    EXPECT_EQ(screen->selection[0].name, "house1");
    EXPECT_EQ(screen->selection[0].tag, "north");
    EXPECT_EQ(screen->selection[0].data, 0) << "not a number";
    EXPECT_FALSE(gui->IsWndShown("object"));
}

TEST_F(EditorWFTest, SeveralSelectedObjectsStartEmptyAndAllTakeTheValues)
{
    screen->selection = {{"a", "x", 1}, {"b", "y", 2}};
    Open("object");
    EXPECT_EQ(Edit(object, "name")->text, "");
    EXPECT_EQ(Edit(object, "data")->text, "");
    // Enter writes to the objects within the key press itself, so the loop below needs no update
    // first. The untouched empty fields overwrite the old values: "a" and "b" become empty names,
    // 1 and 2 become 0.
    gui->OnKeyDown(13);
    for (const cObjectFields& fields : screen->selection)
    {
        EXPECT_EQ(fields.name, "");
        EXPECT_EQ(fields.tag, "");
        EXPECT_EQ(fields.data, 0);
    }
    // Esc leaves the objects alone.
    screen->selection = {{"a", "x", 1}};
    Open("object");
    Edit(object, "name")->text = "changed";
    gui->OnKeyDown(27);
    Update();
    EXPECT_EQ(screen->selection[0].name, "a");
}

TEST_F(EditorWFTest, TheNameDialogRenamesTheLevel)
{
    screen->name = "012";
    Open("name");
    EXPECT_EQ(Edit(naming, "name")->text, "012");
    EXPECT_EQ(naming->GetFocus(), Edit(naming, "name"));
    // The first character is dropped as the one from the opening key, so only the 3 is added to
    // "012".
    gui->OnChar('l');
    gui->OnChar('3');
    EXPECT_EQ(Edit(naming, "name")->text, "0123");
    Edit(naming, "name")->text = "013";
    EXPECT_TRUE(gui->OnKeyDown(13));
    EXPECT_EQ(screen->name, "013");
}

TEST_F(EditorWFTest, OnAScreenThatIsNotEditedTheDialogsChangeNothing)
{
    new vgk::cWidget("menu");
    game->SetFocus("menu");
    // A text the dialog would replace if it read a level name on opening.
    Edit(naming, "name")->text = "kept";
    Open("name");
    EXPECT_EQ(Edit(naming, "name")->text, "kept");
    // Enter is not the dialog's then: it goes on to the focused control.
    naming->Call(GUI_KEYDOWN, 13, 0);
    Open("object");
    object->Call(GUI_KEYDOWN, 13, 0);
    Open("freeze");
    gui->OnKeyDown(27);
    Update();
    // The fake level still exists without the focus, so any write to it would be seen here.
    EXPECT_EQ(screen->name, "004");
    EXPECT_FALSE(screen->frozen[0]);
    EXPECT_TRUE(gui->IsWndShown("name"));
    EXPECT_TRUE(gui->IsWndShown("object"));
}
