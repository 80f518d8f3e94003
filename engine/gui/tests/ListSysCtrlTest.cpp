/*
 * Checks a list of text rows and a list of image cells through their layout, selection and
 * drawing. Both stack their items from the top while y grows upwards. A press acts on the item
 * under the pointer, so the tests call Move before Press, and selections are then read from the
 * journal. The text list keeps the style of its rows in a template, which reaches existing rows
 * only on certain events.
 */
#include "SysCtrlTestFixture.h"

#include "engine/gui/ImageListSysCtrl.h"
#include "engine/gui/ListSysCtrl.h"

using namespace vgk;

namespace
{
void ExpectRect(const rect& r, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

class TextListTest : public SysCtrlTest
{
protected:
    // Ten rows of height 20 in a list 70 high at (100, 100): three visible.
    TextListTest()
    {
        list = new cListSysCtrl(w, "lst");
        list->SetRect(100, 100, 200, 70, 0);
        // For this list SetFrame gives the size of a row, not of the list. The index 100 used
        // below lies past the end, so InsertItem appends.
        list->SetFrame(0, 0, 200, 20, 4, 4, 0);
        list->SetFont("test_font", 0);
        for (int i = 0; i < 10; ++i)
            list->InsertItem(100, "item" + std::to_string(i), i * 10);
    }
    // The centre of visible row r, from the top.
    // The texts are 50 wide from x 100; an item is hit on its text.
    int RowY(int r) const { return 100 + 70 - 20 * r - 10; }
    // The cast is unchecked; it holds because the rows here are created by the list itself from a
    // text.
    const cListItemSysCtrl* Item(unsigned i) const
    {
        return static_cast<const cListItemSysCtrl*>(list->GetItem(i));
    }

    cListSysCtrl* list = nullptr;
};
} // namespace

TEST_F(TextListTest, RowsStackFromTheTopAndEnsureVisibleScrolls)
{
    EXPECT_EQ(list->GetVisibleCount(), 3);
    ExpectRect(list->GetItem(0)->GetRect(), 100, 150, 200, 20);
    ExpectRect(list->GetItem(2)->GetRect(), 100, 110, 200, 20);
    list->EnsureVisible(7);
    EXPECT_EQ(list->GetTopIndex(), 5u);
    // Rows 5 to 7 are visible now, so item 7 takes the place that item 2 had before.
    ExpectRect(list->GetItem(7)->GetRect(), 100, 110, 200, 20);
    list->EnsureVisible(2);
    EXPECT_EQ(list->GetTopIndex(), 2u);
    list->EnsureVisible(10); // out of range
    EXPECT_EQ(list->GetTopIndex(), 2u);
    EXPECT_EQ(list->GetItemText(3), "item3");
    EXPECT_EQ(list->GetItemData(3), 30);
}

TEST_F(TextListTest, AnItemSizeOfZeroShowsNothing)
{
    for (float h : {0.0f, -20.0f})
    {
        list->SetFrame(0, 0, 200, h, 0, 0, 0);
        EXPECT_EQ(list->GetVisibleCount(), 0) << h;
        list->EnsureVisible(7);
        EXPECT_FALSE(list->IsIndexVisible(7)) << h;
        Move(150, 150);
        Press(150, 150);
        // FindSelected returns the item count when nothing is selected.
        EXPECT_EQ(list->FindSelected(0), list->GetCount()) << h;
    }
}

TEST_F(TextListTest, SingleSelectionNotifiesTheDeselectedThenTheSelectedItem)
{
    Move(120, RowY(0));
    Press(120, RowY(0));
    Release(120, RowY(0));
    Move(120, RowY(2));
    journal.clear();
    Press(120, RowY(2));
    const auto chosen = Only(journal, GUI_ITEMCHOSEN);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].p1, 0);
    EXPECT_EQ(chosen[1].p1, 2);
    EXPECT_EQ(chosen[1].p2, list->GetId());
    EXPECT_TRUE(list->IsSelected(2));
    EXPECT_FALSE(list->IsSelected(0));
    // A press on the selected row changes nothing.
    journal.clear();
    Press(120, RowY(2));
    EXPECT_TRUE(Only(journal, GUI_ITEMCHOSEN).empty());
    EXPECT_TRUE(list->IsSelected(2));
}

TEST_F(TextListTest, MultiselectTogglesAndDisabledRowsStay)
{
    list->SetMultiselect(true);
    // Row 0 is pressed twice, on and then off, while row 1 stays on, since a press leaves the
    // other rows alone in this mode.
    for (int row : {0, 1, 0})
    {
        Move(120, RowY(row));
        Press(120, RowY(row));
        Release(120, RowY(row));
    }
    EXPECT_FALSE(list->IsSelected(0));
    EXPECT_TRUE(list->IsSelected(1));
    list->EnableItem(2, false);
    journal.clear();
    Move(120, RowY(2));
    Press(120, RowY(2));
    EXPECT_FALSE(list->IsSelected(2));
    EXPECT_TRUE(Only(journal, GUI_ITEMCHOSEN).empty());
}

TEST_F(TextListTest, ColoursReachItemsThroughStyleChangesAndThePointer)
{
    list->SetColor(1.0f, 0.0f, 0.0f, 0); // hover colour
    list->SetColor(0.0f, 1.0f, 0.0f, 1); // text colour
    // SetColor changes only the template. A row picks the colours up when the pointer enters or
    // leaves it, or when a call such as SetAlign copies the style to the rows, which reaches even
    // item 5 outside the visible part.
    EXPECT_EQ(static_cast<uint32_t>(Item(0)->GetColor()), 0xFFFFFFFFu); // not yet
    EXPECT_EQ(static_cast<uint32_t>(list->GetTemplate().GetColor()), 0xFF00FF00u);

    Move(120, RowY(0));
    EXPECT_EQ(static_cast<uint32_t>(Item(0)->GetColor()), 0xFFFF0000u);
    Move(120, RowY(1));
    EXPECT_EQ(static_cast<uint32_t>(Item(0)->GetColor()), 0xFF00FF00u); // left: text colour
    EXPECT_EQ(static_cast<uint32_t>(Item(5)->GetColor()), 0xFFFFFFFFu);
    list->SetAlign(0x12, 0);
    EXPECT_EQ(static_cast<uint32_t>(Item(5)->GetColor()), 0xFF00FF00u);
    EXPECT_EQ(Item(5)->GetAlign(), 0x12);
    EXPECT_EQ(Item(5)->GetFont(), list->GetTemplate().GetFont());
    ASSERT_NE(Item(5)->GetFont(), nullptr);
}

TEST_F(TextListTest, ItemTextsAndTheSelectionFrame)
{
    list->SetItemText(1, "renamed");
    EXPECT_EQ(list->GetItemText(1), "renamed");
    // The base control keeps the text it was given first, so the text that a row shows is held
    // apart from it.
    EXPECT_EQ(list->GetItem(1)->GetText(), "item1");
    EXPECT_EQ(list->GetItemText(10), "");
    list->InsertItem(0, "first", 7);
    EXPECT_EQ(list->GetItemText(0), "first");
    EXPECT_EQ(list->GetItemData(0), 7);

    // After the insertion index 1 is "item0", the second row from the top: y is 170 - 2 * 20 =
    // 130.
    list->Select(1, true, false);
    batch.Clear();
    list->Draw();
    // The selected row draws the selection frame at its own rectangle before its text.
    ExpectRect(list->GetSelectionFrame().GetRect(), 100, 130, 200, 20);
    int32_t total = 0;
    for (int32_t i = 0; i < batch.GetRunCount(); ++i)
        total += batch.GetRun(i).count;
    // Only the three visible rows count: 17 glyphs of six vertices make 102, and the frame with
    // its centre adds nine quads.
    EXPECT_EQ(total, (5 + 5 + 7) * 6 + 54); // "first", "item0", "renamed" and one frame
}

TEST_F(SysCtrlTest, ImageListFillsRowsFromTheTopLeft)
{
    auto* images = new cImageListSysCtrl(w, "lst");
    images->SetRect(0, 0, 32, 32, 8);
    images->SetRect(0, 0, 100, 70, 0);
    for (int i = 0; i < 8; ++i)
        images->InsertImage(100, "", rect{0.1f * static_cast<float>(i), 0, 0.1f, 1}, i);
    EXPECT_EQ(images->GetVisibleCount(), 6);
    // 100 / 32 gives three columns and 70 / 32 two rows, so six of the eight images fit. The upper
    // row lies at y 70 - 32 = 38 and the lower at 38 - 32 = 6.
    const float expected[6][2] = {{0, 38}, {32, 38}, {64, 38}, {0, 6}, {32, 6}, {64, 6}};
    for (unsigned i = 0; i < 6; ++i)
        ExpectRect(images->GetItem(i)->GetRect(), expected[i][0], expected[i][1], 32, 32);

    // The cells that are not visible are not drawn.
    batch.Clear();
    images->Draw();
    EXPECT_EQ(batch.GetRunCount(), 1);
    EXPECT_EQ(batch.GetRun(0).count, 6 * 6);

    images->SetRect(0, 0, 0, 0, 8);
    EXPECT_EQ(images->GetVisibleCount(), 0);
}

TEST_F(SysCtrlTest, ImageListPicksUpTheHoverFromTheRestingPointer)
{
    auto* images = new cImageListSysCtrl(w, "lst");
    images->SetRect(0, 0, 32, 32, 8);
    for (int i = 0; i < 6; ++i)
        images->InsertImage(100, "", rect{0, 0, 1, 1}, i);
    Move(40, 50); // nothing there yet
    // Giving the list its size lays the cells out under a pointer that has not moved: (40, 50)
    // falls into cell 1, which spans x 32..64 and y 38..70.
    images->SetRect(0, 0, 100, 70, 0);
    EXPECT_EQ(images->GetHoveredIndex(), 1);
    Move(500, 500);
    images->Refresh();
    EXPECT_EQ(images->GetHoveredIndex(), -1);
}
