/*
 * Drives the GUI controls and checks their geometry, messages and drawing against exact numbers.
 * Controls without an owner window are called directly; the others sit in the fixture's window,
 * whose recording function writes what reaches it into a shared journal. Slider and edit
 * notifications wait in the GUI's queue, so tests read them after an update, while list selections
 * reach the journal within the call itself. Mouse tests show the window first, because input
 * visits shown windows only.
 */
#include "GuiTestSupport.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/ListCtrl.h"
#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vgk::cWindow;

namespace
{

class CtrlTest : public ::testing::Test
{
protected:
    // The client area has the GUI's own size, so a client point maps one to one with y flipped:
    // client y 768 - 110 is GUI y 110.
    CtrlTest() : gui(1024.0f, 768.0f, &batch)
    {
        gui.SetClientRect(0, 0, 1024, 768);
        w = gui.CreateWnd("w", new cRecordingWF(&journal));
        w->SetActive(true);
        // Glyphs 'a' and 'b' of widths 10 and 1 with no bearing; height 20.
        font = RegisterFont("ctrl_test_font");
        font->Init("ctrl_test_font", "", 0, 20.0f);
        font->AddSymbol(10.0f, "a", rect{}, 0.0f, 10.0f);
        font->AddSymbol(1.0f, "b", rect{}, 0.0f, 1.0f);
    }
    ~CtrlTest() override { g_fontRegistry.erase("ctrl_test_font"); }

    // Empties the journal, then lets one update deliver the queue, so the result holds what was
    // posted earlier and not what the window was told directly.
    std::vector<RecordedMessage> Delivered(int message)
    {
        journal.clear();
        gui.Update(kFixedStep);
        return Only(journal, message);
    }

    // The batch and the journal are declared before the GUI so that they outlive it: its
    // destruction still sends GUI_DESTROY to the windows, and their functions write to the
    // journal.
    cBatch batch;
    std::vector<RecordedMessage> journal;
    cGUI gui;
    cWindow* w;
    vgk::cFont* font;
};

TEST_F(CtrlTest, BaseControlKeepsItsFirstTextAndFlags)
{
    vgk::cCtrl c(nullptr, "plain");
    EXPECT_EQ(c.GetFlags(), vgk::CTRL_VISIBLE);
    c.SetText("first", 0);
    c.SetText("second", 0);
    EXPECT_EQ(c.GetText(), "first");
    c.Enable(false);
    c.Ignore(true);
    c.Select(true);
    c.Show(false);
    EXPECT_EQ(c.GetFlags(), vgk::CTRL_DISABLED | vgk::CTRL_IGNORED | vgk::CTRL_SELECTED);
    EXPECT_EQ(c.Dispatch(GUI_LBUTTONDOWN, 0, 0), 1);
    EXPECT_FALSE(c.HitTest(0, 0));
    EXPECT_STREQ(c.GetClassName(), "cCtrl");
}

TEST_F(CtrlTest, ColoursFromFloatsAreDefinedForEveryInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(vgk::ColorFromFloats(1.0f, 0.5f, 0.0f), 0xFFFF7F00u);
    // NaN becomes 0, and out of range values, infinities included, are held at 0 or 255, because
    // converting such a float to an integer is undefined in C++.
    EXPECT_EQ(vgk::ColorFromFloats(nan, 1e30f, -1e30f), 0xFF00FF00u);
    EXPECT_EQ(vgk::ColorFromFloats(inf, -inf, 2.0f), 0xFFFF00FFu);
}

TEST_F(CtrlTest, LabelAlignsItsTextAndIsHitOnlyOnIt)
{
    struct Case
    {
        int align;
        float x, y;
    };
    // "a" x 10 + "b" = 101 units wide, 20 high, in {10, 5, 200, 50}.
    const std::string text = std::string(10, 'a') + "b";
    // The spare width is 200 - 101 = 99 and the spare height 50 - 20 = 30, with y growing upwards.
    // Centring (0x12) gives x 10 + 49.5, cut to 59, and y 5 + 15 = 20; right alignment gives x 10
    // + 99 = 109, and the top lies at y 5 + 30 = 35.
    const Case cases[] = {{0x21, 10, 5},  {0x12, 59, 20}, {0x06, 109, 5},
                          {0x18, 10, 35}, {0x24, 109, 5}};
    for (const Case& c : cases)
    {
        vgk::cLabelCtrl label(nullptr, "");
        label.SetFont("ctrl_test_font", 0);
        label.SetRect(10, 5, 200, 50, 0);
        label.SetText(text, 0);
        label.SetAlign(c.align, 0);
        EXPECT_EQ(label.GetTextRect().x, c.x) << c.align;
        EXPECT_EQ(label.GetTextRect().y, c.y) << c.align;
        EXPECT_EQ(label.GetTextRect().w, 101.0f);
    }
    vgk::cLabelCtrl label(nullptr, "");
    label.SetFont("ctrl_test_font", 0);
    label.SetRect(0, 0, 500, 20, 0);
    label.SetText("ab", 0);
    EXPECT_TRUE(label.HitTest(5, 10));
    EXPECT_FALSE(label.HitTest(300, 10)); // beside the short text
    label.SetFont("no such font", 0);
    EXPECT_EQ(label.GetFont(), nullptr);
    EXPECT_EQ(label.GetTextRect().w, 0.0f);
}

TEST_F(CtrlTest, ControlsDrawIntoTheBatch)
{
    auto* image = new vgk::cImageCtrl(w, "i");
    auto* frame = new vgk::cFrameCtrl(w, "f");
    auto* label = new vgk::cLabelCtrl(w, "l");
    image->SetRect(1, 2, 3, 4, 0);
    frame->SetFrame(0, 0, 100, 100, 10, 10, 0);
    label->SetFont("ctrl_test_font", 0);
    label->SetText("ab", 0);
    frame->DrawInnerRect(false);
    w->Call(GUI_DRAW, 0, 0);
    int vertices = 0;
    for (int i = 0; i < batch.GetRunCount(); ++i)
        vertices += batch.GetRun(i).count;
    // A quad takes six vertices: one quad for the image, eight for the frame without its centre,
    // and one for each of the two glyphs.
    EXPECT_EQ(vertices, 6 + 48 + 12);
    EXPECT_EQ(batch.GetVertices()[0].x, 1.0f);
    EXPECT_EQ(batch.GetVertices()[0].y, 2.0f);
}

TEST_F(CtrlTest, HiddenControlsAreNotDrawnButIgnoredAndDisabledOnesAre)
{
    struct Case
    {
        bool visible, ignored, enabled;
        int vertices;
    };
    const Case cases[] = {{true, false, true, 6}, {false, false, true, 0},
                          {true, true, true, 6},  {true, false, false, 6}};
    for (const Case& c : cases)
    {
        // Reusing the name replaces the window of the previous pass, which was never shown. The
        // draw message below starts the batch afresh, so the expected counts do not add up over
        // the passes.
        cWindow* local = gui.CreateWnd("draw", nullptr);
        auto* image = new vgk::cImageCtrl(local, "i");
        image->SetRect(1, 2, 3, 4, 0);
        image->Show(c.visible);
        image->Ignore(c.ignored);
        image->Enable(c.enabled);
        local->Call(GUI_DRAW, 0, 0);
        int vertices = 0;
        for (int i = 0; i < batch.GetRunCount(); ++i)
            vertices += batch.GetRun(i).count;
        EXPECT_EQ(vertices, c.vertices) << c.visible << c.ignored << c.enabled;
    }
}

TEST_F(CtrlTest, SliderPlacesItsThumbAndClampsItsRange)
{
    // Value 50 of 0..100 puts the middle of a 20 wide thumb at the middle of the track, x 200, so
    // its left edge is at 190; at the ends it stops at 100 and 300 - 20 = 280. A 300 wide thumb
    // exceeds the track and keeps its right edge on the track's end: 300 - 300 = 0. An empty range
    // and NaN fall to the left end, and 1e30 is held at the maximum.
    struct Case
    {
        float minimum, maximum, value, thumbW, expectedX;
    };
    // Track {100, 0, 200, 10}.
    const Case cases[] = {
        {0, 100, 50, 20, 190},  {0, 100, 0, 20, 100},   {0, 100, 100, 20, 280},
        {5, 5, 5, 20, 100},     {0, 100, 50, 300, 0},   {0, 100, 1e30f, 20, 280},
        {0, 100, std::numeric_limits<float>::quiet_NaN(), 20, 100},
    };
    for (const Case& c : cases)
    {
        cTestSlider slider(nullptr, "s");
        slider.SetFrame(100, 0, 200, 10, 0, 0, 0);
        slider.SetRect(0, 0, c.thumbW, 10, 0);
        slider.SetMinMax(c.minimum, c.maximum);
        slider.SetValue(c.value);
        EXPECT_EQ(slider.thumb.x, c.expectedX) << c.value << " thumb " << c.thumbW;
    }
    cTestSlider slider(nullptr, "s");
    slider.SetMinMax(10, 5);
    EXPECT_EQ(slider.GetMin(), 10.0f);
    EXPECT_EQ(slider.GetMax(), 10.0f);
}

TEST_F(CtrlTest, SliderFollowsADragAndNotifiesEveryMove)
{
    auto* slider = new cTestSlider(w, "s");
    slider->SetFrame(100, 100, 200, 20, 0, 0, 0);
    slider->SetRect(0, 0, 10, 20, 0);
    gui.ShowWnd("w");
    gui.OnMouseMove(150, 768 - 110);
    gui.OnMouseButton(150, 768 - 110, 0, 0); // focuses; the first press moves nothing
    EXPECT_EQ(slider->GetValue(), 50.0f);
    gui.OnMouseButton(150, 768 - 110, 0, 0);
    EXPECT_EQ(slider->GetValue(), 25.0f);
    gui.OnMouseMove(500, 768 - 400); // off the slider: the focused control still follows
    EXPECT_EQ(slider->GetValue(), 100.0f);
    // The value is already 100, yet this move posts a notification too, the third after the second
    // press and the first move of the drag.
    gui.OnMouseMove(520, 768 - 400);
    auto changes = Delivered(GUI_SLIDERCHANGED);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].p1, 25);
    EXPECT_EQ(changes[2].p1, 100);
    EXPECT_EQ(changes[2].p2, slider->GetId());
    gui.OnMouseButton(520, 768 - 400, 0, 1);
    gui.OnMouseMove(150, 768 - 110);
    EXPECT_TRUE(Delivered(GUI_SLIDERCHANGED).empty());
}

TEST_F(CtrlTest, SliderWithAZeroLengthTrackKeepsItsValue)
{
    // No frame is set, so the track has no length to divide the pointer's offset by. Focus comes
    // first, since a press on an unfocused slider moves nothing and would prove nothing.
    cTestSlider slider(nullptr, "s");
    slider.OnMessage(GUI_SETFOCUS, 0, 0);
    slider.OnMessage(GUI_LBUTTONDOWN, 0, PackGuiPos(5, 5));
    EXPECT_EQ(slider.GetValue(), 50.0f);
}

TEST_F(CtrlTest, EditTypesUpToItsMaximumAndNotifies)
{
    cTestEdit& edit = *new cTestEdit(w, "e");
    edit.SetMaxLength(3);
    // Only 'a', 0xE9 and 'b' get in. The codes 96, 126, 168 and 184, the surrogate 0xD800 and the
    // values outside Unicode are swallowed, and 'c' and 'd' meet the maximum, which counts
    // characters: three of them take four bytes here.
    for (int code : std::initializer_list<int>{'a', 0xE9, 96, 126, 168, 184, 0xD800, -5, 0x110000, 'b', 'c', 'd'})
        EXPECT_EQ(edit.OnMessage(GUI_CHAR, code, 0), 0);
    // The literal is split because the b would otherwise be read as another hex digit of the
    // escape before it.
    EXPECT_EQ(edit.text, "a\xC3\xA9" "b");
    EXPECT_EQ(Delivered(GUI_EDITCHANGED).size(), 3u);
    EXPECT_EQ(edit.OnMessage(GUI_KEYDOWN, 8, 0), 0);
    // The second backspace has to remove both bytes of the accented character.
    EXPECT_EQ(edit.OnMessage(GUI_KEYDOWN, 8, 0), 0);
    EXPECT_EQ(edit.text, "a");
    EXPECT_EQ(edit.OnMessage(GUI_KEYDOWN, 13, 0), 0);
    EXPECT_EQ(edit.OnMessage(GUI_KEYDOWN, 'Q', 0), 0);
    edit.OnMessage(GUI_KILLFOCUS, 0, 0);
    journal.clear();
    gui.Update(kFixedStep);
    EXPECT_EQ(Only(journal, GUI_EDITCHANGED).size(), 2u);
    EXPECT_EQ(Only(journal, GUI_KILLFOCUS).size(), 1u);
    EXPECT_EQ(Only(journal, GUI_EDITDONE).size(), 1u);
    edit.text.clear();
    edit.OnMessage(GUI_KEYDOWN, 8, 0); // nothing to erase: no notification
    EXPECT_TRUE(Delivered(GUI_EDITCHANGED).empty());
}

TEST_F(CtrlTest, EditSurvivesInvalidUtf8)
{
    cTestEdit& edit = *new cTestEdit(w, "e");
    // In turn: bytes that never occur in UTF-8, a two-byte and a three-byte sequence cut short,
    // and an encoded surrogate. Only the absence of exceptions is required.
    for (const char* text : {"\xFF\xFE", "ab\xC3", "\xE2\x82", "\xED\xA0\x80"})
    {
        edit.text = text;
        EXPECT_NO_THROW(edit.OnMessage(GUI_KEYDOWN, 8, 0));
        EXPECT_NO_THROW(edit.OnMessage(GUI_CHAR, 'x', 0));
        EXPECT_NO_THROW(edit.OnMessage(GUI_KEYDOWN, 8, 0));
    }
}

class ListTest : public CtrlTest
{
protected:
    // The last argument of SetRect picks the target: 8 sets the item size, here 100 x 20, and 0
    // the list's own rectangle.
    vgk::cListCtrl* MakeList(unsigned count, float height = 70.0f)
    {
        auto* list = new vgk::cListCtrl(w, "list");
        list->SetRect(0, 0, 100, 20, 8);
        list->SetRect(0, 0, 100, height, 0);
        for (unsigned i = 0; i < count; ++i)
            list->InsertItem(i, new vgk::cImageCtrl(nullptr, ""), static_cast<int>(i) * 10);
        return list;
    }
    std::vector<int> Chosen()
    {
        std::vector<int> out;
        for (const RecordedMessage& m : Only(journal, GUI_ITEMCHOSEN))
            out.push_back(m.p1);
        journal.clear();
        return out;
    }
};

TEST_F(ListTest, ShowsWhatFitsAndScrollsToAnItem)
{
    vgk::cListCtrl* list = MakeList(10);
    EXPECT_EQ(list->GetVisibleCount(), 3);
    // Items are stacked from the top.
    EXPECT_EQ(list->GetItem(0)->GetRect().y, 50.0f);
    EXPECT_EQ(list->GetItem(2)->GetRect().y, 10.0f);
    list->EnsureVisible(7);
    // The list scrolls no further than needed: item 7 becomes the last of three visible ones, so
    // the top is 7 - 2 = 5.
    EXPECT_EQ(list->GetTopIndex(), 5u);
    EXPECT_TRUE(list->IsIndexVisible(7));
    EXPECT_FALSE(list->IsIndexVisible(8));
    list->EnsureVisible(2);
    EXPECT_EQ(list->GetTopIndex(), 2u);
    list->SetTopIndex(10);
    EXPECT_EQ(list->GetTopIndex(), 2u);
    EXPECT_EQ(list->GetItemData(3), 30);
    EXPECT_EQ(list->GetItemData(10), 0);
}

TEST_F(ListTest, ZeroSizedItemsShowNothing)
{
    for (float height : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        // The number of items that fit comes from the item height, so these heights must give 0,
        // and EnsureVisible must then leave the top index alone.
        vgk::cListCtrl* list = MakeList(4);
        list->SetRect(0, 0, 100, height, 8);
        EXPECT_EQ(list->GetVisibleCount(), 0);
        list->EnsureVisible(3);
        EXPECT_EQ(list->GetTopIndex(), 0u);
        list->Draw();
    }
}

TEST_F(ListTest, SelectionNotifiesTheWindowDirectly)
{
    vgk::cListCtrl* list = MakeList(4);
    list->Select(1, true, true);
    EXPECT_EQ(Chosen(), (std::vector<int>{1}));
    list->Select(2, true, true); // first the deselected item, then the selected one
    EXPECT_EQ(Chosen(), (std::vector<int>{1, 2}));
    list->Select(2, true, true);
    EXPECT_TRUE(Chosen().empty());
    list->EnableItem(3, false);
    // The refused selection of a disabled item leaves item 2 selected, as FindSelected(1) shows
    // below by searching from index 1 upwards.
    list->Select(3, true, true);
    EXPECT_TRUE(Chosen().empty());
    EXPECT_FALSE(list->IsSelected(3));
    list->SetMultiselect(true);
    list->Select(0, true, true);
    EXPECT_EQ(Chosen(), (std::vector<int>{0}));
    EXPECT_EQ(list->FindSelected(0), 0u);
    EXPECT_EQ(list->FindSelected(1), 2u);
    EXPECT_TRUE(list->IsItemDisabled(99));
}

TEST_F(ListTest, AWindowFunctionMayClearTheListWhileItIsTold)
{
    vgk::cListCtrl* list = MakeList(4);
    list->Select(0, true, false);
    // Telling the window that item 0 was deselected runs this handler in the middle of Select.
    // Item 2 no longer exists when its turn comes, so Select has to stop there, and only 0 is
    // recorded.
    static_cast<cRecordingWF*>(w->GetFunction())->onCall = [&](cWindow*, int message) {
        if (message == GUI_ITEMCHOSEN)
            list->Clear();
    };
    list->Select(2, true, true);
    EXPECT_EQ(Chosen(), (std::vector<int>{0}));
    EXPECT_EQ(list->GetCount(), 0u);
}

TEST_F(ListTest, AClickSelectsTheHoveredItem)
{
    vgk::cListCtrl* list = MakeList(4);
    gui.ShowWnd("w");
    gui.OnMouseMove(50, 768 - 35); // the second item spans y 30..50
    EXPECT_EQ(list->GetHoveredIndex(), 1);
    journal.clear();
    EXPECT_TRUE(gui.OnMouseButton(50, 768 - 35, 0, 0));
    EXPECT_EQ(Chosen(), (std::vector<int>{1}));
    // Removing the hovered item drops the hover instead of passing it to the item that takes over
    // its index.
    list->RemoveItem(1);
    EXPECT_EQ(list->GetHoveredIndex(), -1);
    EXPECT_EQ(list->GetCount(), 3u);
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0u);
}

} // namespace
