/*
 * Drives the scene editor the way a user would: the tests feed key and mouse events to a screen
 * and then look at its selection, layers, flags and toolbars. The fixture builds a screen that
 * records its editor commands, the windows the editor shows, and a small bush sprite. Most tests
 * begin with Enter, which switches the screen from the game to the editor. Cursor position and
 * held keys are global state that handlers read for themselves, so the helpers set them before
 * sending an event.
 */
#include "SceneFixture.h"

#include "compat/win32/Win32.h"
#include "engine/files/ByteBuffer.h"
#include "engine/gui/Window.h"
#include "engine/platform/Widget.h"
#include "game/framework/EditorToolbarCtrl.h"
#include "game/framework/Middle.h"
#include "game/scene/Node.h"

#include <cmath>
#include <ostream>

// Found by the assertions through the argument's namespace.
static bool operator==(const vec2& a, const vec2& b)
{
    // Exact, which suits scales of 1 and -1 and set velocities. Positions that came from the
    // cursor go through Near instead.
    return a.x == b.x && a.y == b.y;
}
static void PrintTo(const vec2& v, std::ostream* out)
{
    *out << "(" << v.x << ", " << v.y << ")";
}

namespace
{
// Cursor positions pass through client pixels, which leaves a little float error.
::testing::AssertionResult Near(const vec2& actual, const vec2& expected)
{
    // The limit applies to x and y separately, and a difference of exactly 1e-3 already fails.
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
           << expected.y << ")";
}

// The screen's own editor commands, recorded on their way to the base.
class cEditingScreen : public cProbeScreen
{
public:
    cEditingScreen() : cProbeScreen("editing") {}
    int OnEditorCommand(int tool, const std::string& command, int value) override
    {
        // The copy goes in before the base class handles the command, so the order of arrival is
        // kept even if handling sends another one.
        commands.push_back(command);
        return cProbeScreen::OnEditorCommand(tool, command, value);
    }
    std::vector<std::string> commands;
};

class EditorTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // Must run first: the game and its GUI, used below, come from the base fixture.
        SceneTest::SetUp();
        editing = new cEditingScreen();
        // Both names mean one object. The inherited helpers work through screen, while editing
        // reaches the members that belong to the test class.
        screen = editing;
        cGUI* gui = game->GetGUI();
        vgk::cWindow* window = gui->CreateWnd("editor", nullptr);
        first = new cEditorToolbarCtrl(window, "first");
        first->SetRect(0.0f, 728.0f, 200.0f, 40.0f, 0);
        second = new cEditorToolbarCtrl(window, "second");
        second->SetRect(0.0f, 0.0f, 1024.0f, 40.0f, 0);
        gui->CreateWnd("freeze", nullptr);
        // The pictures of the fixed tools. The first toolbar ends up with four items in this
        // order, named with an underscore, such as "_info".
        for (const char* icon : {"editor_info", "editor_freeze", "editor_save", "editor_sort"})
            AddSprite(icon, 1, 1.0f);
        AddSprite("bush", 1, 1.0f, 40.0f, 20.0f);
    }

    void Enter()
    {
        screen->SetMode(MODE_GAME);
        // Without this the key below is ignored in game mode.
        g_middle->m_editorSwitch = 1;
        screen->OnEvent(WEVT_KEYDOWN, 9);
        // A failed ASSERT leaves only this helper, not the test that called it, which would carry
        // on outside the editor.
        ASSERT_EQ(screen->GetMode(), MODE_EDITOR);
    }
    void Key(int key, bool ctrl = false)
    {
        // The event carries only the key, so Ctrl has to be set as held first. It is let go right
        // after, or the next plain key would count as a Ctrl combination.
        Win32Test_SetKeyDown(VK_LCONTROL, ctrl);
        screen->OnEvent(WEVT_KEYDOWN, key);
        Win32Test_SetKeyDown(VK_LCONTROL, false);
    }
    void Press(float x, float y, bool ctrl = false, int button = 0)
    {
        // The event carries the button but no position, so the cursor must already be in place.
        SetCursorVirtual(x, y);
        Win32Test_SetKeyDown(VK_LCONTROL, ctrl);
        screen->OnEvent(WEVT_MOUSEDOWN, button);
        Win32Test_SetKeyDown(VK_LCONTROL, false);
    }
    void MoveTo(float x, float y)
    {
        SetCursorVirtual(x, y);
        screen->OnEvent(WEVT_MOUSEMOVE, 0);
    }
    void Release() { screen->OnEvent(WEVT_MOUSEUP, 0); }
    // A 40 x 20 bush whose box starts 20 units left of its position.
    cObject* Bush(int layer, float x, float y)
    {
        cObject* decor = screen->CreateObject(OBJ_DECOR, 0);
        // The text gives the decor its sprite; until then there is no box that a press or a band
        // could find.
        decor->Init("simple=bush");
        screen->SetObjectLayer(decor, layer);
        decor->SetPositionXY(x, y);
        return decor;
    }
    const std::vector<cObject*>& Selection() const { return screen->GetSelection(); }
    static std::string Bytes(const cByteBuffer& buffer)
    {
        // As strings, two saved levels can be compared in one assertion.
        return std::string(buffer.Data().begin(), buffer.Data().end());
    }
    static std::string ItemName(cEditorToolbarCtrl* toolbar, unsigned index)
    {
        auto* item = dynamic_cast<cEditorToolbarItemCtrl*>(toolbar->GetItem(index));
        // An item of another class gives an empty name instead of a crash, and the comparison in
        // the test then fails.
        return item ? item->itemName : std::string();
    }

    cEditingScreen* editing = nullptr;
    cEditorToolbarCtrl* first = nullptr;
    cEditorToolbarCtrl* second = nullptr;
};

TEST_F(EditorTest, TheSwitchOpensTheEditorWhichShowsItsToolsAndAsksForThePalette)
{
    screen->SetMode(MODE_GAME);
    screen->OnEvent(WEVT_KEYDOWN, 9);
    EXPECT_EQ(screen->GetMode(), MODE_GAME) << "the switch is off";

    g_middle->m_editorSwitch = 1;
    screen->OnEvent(WEVT_KEYDOWN, 9);
    ASSERT_EQ(screen->GetMode(), MODE_EDITOR);
    EXPECT_TRUE(game->GetGUI()->IsWndShown("editor"));
    ASSERT_EQ(first->GetCount(), 4u);
    EXPECT_EQ(ItemName(first, 0), "_info");
    EXPECT_EQ(ItemName(first, 3), "_sort");
    EXPECT_TRUE(first->IsSelected(0));
    // Opening the editor sends just this one command, the name of the second toolbar. That is the
    // screen's moment to fill its palette.
    EXPECT_EQ(editing->commands, std::vector<std::string>{"second"});
    // Nothing but the info flag is on at first, which matches the pressed first item.
    EXPECT_EQ(screen->GetEditorFlags(), EFLAG_SHOW_INFO);
    EXPECT_EQ(screen->GetTool(), 0);

    // Back to the game needs no switch.
    g_middle->m_editorSwitch = 0;
    screen->OnEvent(WEVT_KEYDOWN, 9);
    EXPECT_EQ(screen->GetMode(), MODE_GAME);
}

TEST_F(EditorTest, ADecorIsPlacedDraggedNudgedRotatedAndMirrored)
{
    Enter();
    screen->SendEditorCommand(OBJ_DECOR, "simple=bush", 2);
    EXPECT_EQ(screen->GetTool(), OBJ_DECOR);
    EXPECT_EQ(screen->GetToolTypeName(), "simple=bush");

    // With a tool chosen, a press on a free spot creates the object, selects it and begins to drag
    // it, all in one event.
    Press(300.0f, 200.0f);
    ASSERT_EQ(Selection().size(), 1u);
    cObject* bush = Selection().front();
    EXPECT_EQ(bush->GetTypeId(), OBJ_DECOR);
    EXPECT_EQ(bush->GetTypeName(), "simple=bush");
    EXPECT_TRUE(Near(bush->GetPosition(), (vec2{300.0f, 200.0f})));
    EXPECT_TRUE(screen->GetEditorFlags() & EFLAG_DRAGGING);
    // The object follows the cursor by the same distance, 20 right and 10 down in y.
    MoveTo(320.0f, 190.0f);
    EXPECT_TRUE(Near(bush->GetPosition(), (vec2{320.0f, 190.0f})));
    Release();
    EXPECT_FALSE(screen->GetEditorFlags() & EFLAG_DRAGGING);

    struct Nudge
    {
        int key;
        bool ctrl;
        vec2 position;
    };
    // The moves add up from row to row: one unit for a plain key, ten with Ctrl. So 320 becomes
    // 321 and then 311, and 190 becomes 191 and then 181.
    const Nudge nudges[] = {{39, false, {321, 190}}, {37, true, {311, 190}}, {38, false, {311, 191}},
                            {40, true, {311, 181}}};
    for (const Nudge& nudge : nudges)
    {
        Key(nudge.key, nudge.ctrl);
        EXPECT_TRUE(Near(bush->GetPosition(), nudge.position)) << nudge.key << " " << nudge.ctrl;
    }

    Key(190);
    // A plain key turns by 15 degrees, π/12. With Ctrl the opposite key takes off a quarter turn,
    // π/2.
    EXPECT_FLOAT_EQ(bush->GetAngle(), 0.2617994f);
    Key(188, true);
    EXPECT_FLOAT_EQ(bush->GetAngle(), 0.2617994f - 1.5707964f);

    // Presses flip x and y by turns, so four of them pass through all combinations and end at the
    // unmirrored object.
    const vec2 mirrors[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    for (const vec2& scale : mirrors)
    {
        Key('M');
        EXPECT_EQ(bush->GetScale(), scale);
    }
}

TEST_F(EditorTest, CopyKeepsTheReverseOrderAndEachPasteStepsDownTheDiagonal)
{
    Enter();
    cObject* a = Bush(3, 100.0f, 100.0f);
    cObject* b = Bush(3, 200.0f, 100.0f);
    cObject* c = Bush(3, 300.0f, 100.0f);
    a->SetName("a");
    b->SetName("b");
    c->SetName("c");
    // Ctrl adds to the selection instead of replacing it. The y of 105 is inside the boxes, and at
    // 100 units apart the 40 wide bushes don't overlap, so one press finds one bush.
    for (cObject* object : {a, b, c})
        Press(object->GetPosition().x, 105.0f, true);
    ASSERT_EQ(Selection(), (std::vector<cObject*>{a, b, c}));

    Key('C', true);
    // Taken after the copy, so that only ids handed out by the paste are counted from here.
    const int32_t lastId = screen->GetIdCounter();
    Key('V', true);
    ASSERT_EQ(Selection().size(), 3u);
    // The copy stores the selection from its end, so c is pasted first and gets the lowest new id.
    const char* names[] = {"c", "b", "a"};
    for (size_t i = 0; i < 3; ++i)
    {
        cObject* copy = Selection()[i];
        EXPECT_EQ(copy->GetName(), names[i]);
        EXPECT_EQ(copy->GetId(), lastId + 1 + static_cast<int32_t>(i)) << "new ids in order";
        EXPECT_EQ(copy->GetTypeName(), "simple=bush");
        EXPECT_EQ(copy->GetLayer(), 3);
    }
    EXPECT_TRUE(Near(Selection()[0]->GetPosition(), (vec2{310.0f, 110.0f})));
    EXPECT_TRUE(Near(Selection()[2]->GetPosition(), (vec2{110.0f, 110.0f})));

    Key('V', true);
    // The distance grows with each paste of the same copy: 300 + 10, then 300 + 20, so the copies
    // don't cover one another.
    EXPECT_TRUE(Near(Selection()[0]->GetPosition(), (vec2{320.0f, 120.0f})));
    EXPECT_EQ(screen->GetLayer(3).size(), 9u);
}

TEST_F(EditorTest, PasteStopsAtTheFirstTypeTheScreenCannotMake)
{
    Enter();
    // The types the probe screen agrees to create. Emptying the list between copy and paste makes
    // type 55 impossible to make.
    editing->probeTypes = {55};
    cObject* a = Bush(2, 100.0f, 100.0f);
    cObject* probe = screen->CreateObject(55, 0);
    cObject* b = Bush(2, 200.0f, 100.0f);
    editing->SetSelection({a, probe, b});
    Key('C', true);
    editing->probeTypes.clear();
    Key('V', true);
    // Stored b, probe, a: only b's copy can be made.
    ASSERT_EQ(Selection().size(), 1u);
    EXPECT_TRUE(Near(Selection().front()->GetPosition(), (vec2{210.0f, 110.0f})));
    EXPECT_TRUE(LogHas("Can't paste object type: 55"));
    // Two originals and the one copy. The bush a would have been possible, but it comes after the
    // failure and is not tried.
    EXPECT_EQ(screen->GetLayer(2).size(), 3u);
}

TEST_F(EditorTest, TheEditedSceneSavesAndLoadsBackByteForByte)
{
    Enter();
    screen->SendEditorCommand(OBJ_DECOR, "simple=bush", 0);
    Press(400.0f, 300.0f);
    Release();
    // Acts on the bush just placed, which is still selected: it goes to layer 5, then gets turned
    // and mirrored, so that the saved level holds more than default values.
    Key('5');
    Key(190);
    Key('M');
    screen->SendEditorCommand(OBJ_NODE, "", 1);
    Press(420.0f, 300.0f);
    Release();
    Press(0.0f, 0.0f, false, 2);  // drops the tool
    cObject* bush = screen->GetLayer(5).front();
    // A new node is put on layer 7 without any key.
    cObject* node = screen->GetLayer(7).front();
    editing->SetSelection({bush, node});
    Key('N');
    // The link is kept as an id in the node's data, not as a pointer, and so it can be saved.
    EXPECT_EQ(node->GetData(), bush->GetId());
    Key('C', true);
    Key('V', true);

    cByteBuffer saved;
    screen->SaveLevel(saved, 100);
    auto* other = new cProbeScreen("other");
    other->LoadLevel(saved, 100);
    other->StartLevel();
    cByteBuffer again;
    other->SaveLevel(again, 100);
    // Equal bytes mean that ids, order, links and transforms all came through the load unchanged,
    // without listing them one by one.
    EXPECT_EQ(Bytes(again), Bytes(saved));
    EXPECT_EQ(other->GetLayer(5).size(), 2u);
    // The pasted node still names the bush it was copied with.
    EXPECT_EQ(other->GetLayer(5).front()->GetNodes().size(), 2u);
}

TEST_F(EditorTest, PickingTakesTheLowestLayerAndCtrlTogglesEverythingThere)
{
    Enter();
    // Created first but on the higher layer, so picking by age and picking by layer would give
    // different results.
    cObject* high = Bush(7, 300.0f, 300.0f);
    cObject* low = Bush(3, 300.0f, 300.0f);
    Press(305.0f, 305.0f);
    EXPECT_EQ(Selection(), std::vector<cObject*>{low});
    EXPECT_TRUE(screen->GetEditorFlags() & EFLAG_DRAGGING);
    Release();

    editing->SetSelection({});
    Press(305.0f, 305.0f, true);
    // A plain press takes one object, Ctrl takes all under the cursor, listed from the lowest
    // layer up. The same press again removes them all.
    EXPECT_EQ(Selection(), (std::vector<cObject*>{low, high}));
    Press(305.0f, 305.0f, true);
    EXPECT_TRUE(Selection().empty());

    // Frozen and hidden layers are not picked; the step still hovers a hidden one.
    screen->SetLayerFrozen(3, true);
    screen->SetLayerHidden(7, true);
    // With nothing left to pick, the press counts as one on empty ground and starts a band.
    Press(305.0f, 305.0f);
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(screen->GetEditorFlags() & EFLAG_RUBBER_BAND);
    Release();
    SetCursorVirtual(305.0f, 305.0f);
    screen->Step();
    EXPECT_EQ(screen->GetHovered(), high);
}

TEST_F(EditorTest, ABandSelectsTheSameWhicheverWayItIsDragged)
{
    Enter();
    cObject* inside = Bush(2, 300.0f, 300.0f);
    // Its box runs from 380 to 420, so the band up to 381 covers only a sliver of it. Overlap is
    // enough; the box need not lie inside.
    cObject* touching = Bush(4, 400.0f, 300.0f);
    Bush(4, 600.0f, 300.0f);
    // The second box starts at x = 380, one unit inside the band; the third is far outside.
    const std::pair<vec2, vec2> drags[] = {{{250, 250}, {381, 350}}, {{381, 350}, {250, 250}}};
    for (const auto& drag : drags)
    {
        editing->SetSelection({});
        Press(drag.first.x, drag.first.y);
        ASSERT_TRUE(screen->GetEditorFlags() & EFLAG_RUBBER_BAND);
        MoveTo(drag.second.x, drag.second.y);
        Release();
        EXPECT_EQ(Selection(), (std::vector<cObject*>{inside, touching}));
        // Letting go clears the band and its flag, so nothing of it is left for the next round.
        EXPECT_EQ(screen->GetRubberBand().w, 0.0f);
        EXPECT_EQ(screen->GetEditorFlags(), EFLAG_SHOW_INFO);
    }
}

TEST_F(EditorTest, LayerKeysOrderAndDeleteWorkOnTheSelection)
{
    Enter();
    cObject* earlier = Bush(2, 100.0f, 100.0f);
    cObject* later = Bush(5, 200.0f, 100.0f);
    cObject* resident = Bush(9, 300.0f, 100.0f);
    editing->SetSelection({earlier, later});
    Key('9');
    // The moved objects go behind the one already there, the last selected first.
    EXPECT_EQ(screen->GetLayer(9), (std::vector<cObject*>{resident, later, earlier}));

    editing->SetSelection({resident});
    // This key puts the object at the end of its layer's list and the next one at the start. The
    // layer itself stays the same.
    Key(187);
    EXPECT_EQ(screen->GetLayer(9).back(), resident);
    Key(189);
    EXPECT_EQ(screen->GetLayer(9).front(), resident);

    editing->SetSelection({earlier, resident});
    Key(46);
    EXPECT_TRUE(Selection().empty());
    // The selection is empty at once, but the layer's list is checked only after a step has run.
    screen->Step();
    EXPECT_EQ(screen->GetLayer(9), std::vector<cObject*>{later});
}

TEST_F(EditorTest, NodesAttachToTheFirstOtherObjectOrAreDetachedFromALoneOne)
{
    Enter();
    cObject* owner = Bush(3, 100.0f, 100.0f);
    cObject* first = screen->CreateObject(OBJ_NODE, 0);
    cObject* second = screen->CreateObject(OBJ_NODE, 0);
    // A node stands first on purpose: the owner is the first object that isn't a node, wherever it
    // is in the selection.
    editing->SetSelection({first, owner, second});
    Key('N');
    EXPECT_EQ(owner->GetNodes(), (std::vector<cObject*>{first, second}));
    EXPECT_EQ(first->GetData(), owner->GetId());
    EXPECT_EQ(second->GetData(), owner->GetId());

    editing->SetSelection({first, second});
    // Two nodes alone change nothing, and the links they already have survive.
    Key('N');
    EXPECT_EQ(owner->GetNodes().size(), 2u) << "no object to attach to";

    editing->SetSelection({owner});
    Key('N');
    EXPECT_TRUE(owner->GetNodes().empty());
}

TEST_F(EditorTest, CommandsOfTheFixedToolsAndThePalette)
{
    Enter();
    // Three items with the same name and text, so only the index sent with the command can tell
    // which one to press.
    for (int i = 0; i < 3; ++i)
        second->AddItem("bush", OBJ_DECOR, "simple=bush", 0);
    screen->SendEditorCommand(OBJ_DECOR, "simple=bush", 1);
    EXPECT_TRUE(second->IsSelected(1));
    screen->SendEditorCommand(OBJ_DECOR, "simple=bush", 2);
    EXPECT_FALSE(second->IsSelected(1));
    EXPECT_TRUE(second->IsSelected(2));

    // The key switches the flag and the toolbar item together, and they must not drift apart.
    Key('D');
    EXPECT_FALSE(screen->GetEditorFlags() & EFLAG_SHOW_INFO);
    EXPECT_FALSE(first->IsSelected(0));
    Key('D');
    EXPECT_TRUE(first->IsSelected(0));

    cObject* top = Bush(4, 100.0f, 500.0f);
    cObject* bottom = Bush(4, 100.0f, 100.0f);
    cObject* middle = Bush(4, 100.0f, 300.0f);
    screen->SendEditorCommand(0, "_sort", 3);
    // Sorted by falling y, 500, 300, 100, although they were created in another order.
    EXPECT_EQ(screen->GetLayer(4), (std::vector<cObject*>{top, middle, bottom}));

    editing->SetSelection({top});
    Key('F');
    EXPECT_TRUE(Selection().empty());
    EXPECT_TRUE(game->GetGUI()->IsWndShown("freeze"));

    // The right button drops the tool and the pressed item.
    Press(500.0f, 500.0f, false, 2);
    EXPECT_EQ(screen->GetTool(), 0);
    // The count as an index means that no item is selected.
    EXPECT_EQ(second->FindSelected(0), second->GetCount());
    Key('H');
    EXPECT_FALSE(game->GetGUI()->IsWndShown("editor"));
    Key('H');
    EXPECT_TRUE(game->GetGUI()->IsWndShown("editor"));
    Key('S', true);
    EXPECT_EQ(editing->commands.back(), "_save");
}

TEST_F(EditorTest, TheCameraFollowsTheHandAndTheScreenEdges)
{
    Enter();
    auto* probe = static_cast<cProbeScreen*>(screen);
    Press(500.0f, 400.0f, false, 2);
    // The place where the hand took hold. The velocity depends on how far the cursor is from here,
    // in GUI coordinates.
    const vec2 start = g_middle->GetCursorGuiPos();
    // The move handler asks whether the button is held, so it must stay down for the whole move.
    Win32Test_SetKeyDown(VK_RBUTTON, true);
    MoveTo(530.0f, 380.0f);
    Win32Test_SetKeyDown(VK_RBUTTON, false);
    const vec2 now = g_middle->GetCursorGuiPos();
    // The camera goes against the hand: moving right gives a negative x velocity, as if the scene
    // were being pulled along.
    EXPECT_FLOAT_EQ(probe->ScrollVelocity().x, 50.0f * (start.x - now.x));
    EXPECT_FLOAT_EQ(probe->ScrollVelocity().y, 50.0f * (start.y - now.y));
    // Without this the two checks above would also pass if nothing had moved at all.
    EXPECT_NE(probe->ScrollVelocity().x, 0.0f);
    // A press stops the glide.
    Press(500.0f, 400.0f);
    EXPECT_EQ(probe->ScrollVelocity(), vec2{});

    // One unit from the left edge and one below y = 768. Scrolling at the edges happens in the
    // step, so no mouse event is needed.
    SetCursorVirtual(1.0f, 767.0f);
    screen->Step();
    EXPECT_EQ(probe->ScrollVelocity(), (vec2{-1000.0f, 1000.0f}));
}

TEST_F(EditorTest, HiddenLayersAreNotDrawnAndTheDialogsReachTheSelection)
{
    Enter();
    cProbeObject* shown = AddProbe(3);
    cProbeObject* hidden = AddProbe(4);
    screen->SetLayerHidden(4, true);
    screen->DrawEditor(screen->GetBatch());
    EXPECT_EQ(shown->editorRenders, 1);
    EXPECT_EQ(hidden->editorRenders, 0);

    EXPECT_TRUE(screen->IsLayerHidden(4));
    // Layer numbers outside the range, 10 and -1 here, are ignored when set and read as false.
    screen->SetLayerFrozen(10, true);
    screen->SetLayerHidden(-1, true);
    EXPECT_FALSE(screen->IsLayerFrozen(10));
    EXPECT_FALSE(screen->IsLayerHidden(-1));

    editing->SetSelection({shown});
    // The number is a position in the selection, not an object id. The fields are name, tag and
    // data.
    screen->SetSelectedFields(0, cObjectFields{"well", "north", 7});
    EXPECT_EQ(shown->GetName(), "well");
    EXPECT_EQ(shown->GetTag(), "north");
    EXPECT_EQ(shown->GetData(), 7);
    EXPECT_EQ(screen->GetSelectedFields(0).tag, "north");
    EXPECT_EQ(screen->GetSelectedFields(1).name, "") << "outside the selection";
    // With one object selected, index 1 is out of range, and the write must not land on the other
    // probe.
    screen->SetSelectedFields(1, cObjectFields{"x", "y", 1});
    EXPECT_EQ(hidden->GetName(), "");

    // Found by the dialogs on the current screen.
    game->SetFocus(screen->GetName());
    cEditorScreen* dialogs = CurrentScreenAs<cEditorScreen>();
    // Stops here on a mismatch, since the pointer is used on the next line.
    ASSERT_EQ(dialogs, static_cast<cEditorScreen*>(screen));
    dialogs->SetLevelName("isle");
    EXPECT_EQ(screen->GetLevelName(), "isle");
}

}  // namespace
