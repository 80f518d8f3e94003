#include "SysCtrlTestFixture.h"

#include "engine/gui/TextBoxSysCtrl.h"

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
} // namespace

TEST_F(SysCtrlTest, TextBoxLinePositionsByAlignment)
{
    // Three lines of 20 make a block 60 high in a box of 100. It starts at 0 for the bottom, (100
    // - 60) / 2 = 20 for the middle and 40 for the top, and the first line sits 40 above that.
    struct Case
    {
        int align;
        float firstX;
        float firstY; // the first (top) line of three
        float textY;
    } cases[] = {
        {0x21, 0, 40, 0},    // left, bottom
        {0x10, 0, 60, 20},   // middle
        {0x08 | 0x10, 0, 80, 40}, // top wins over middle
        {0x02, 25, 40, 0},   // centre: (100 - 50) / 2
        {0x02 | 0x04, 50, 40, 0}, // right wins over centre
    };
    for (const Case& c : cases)
    {
        auto* box = new cTextBoxSysCtrl(w, "lb");
        box->SetFont("test_font", 0);
        box->SetAlign(c.align, 0);
        box->SetRect(0, 0, 100, 100, 0);
        box->SetText("aaaaa bbbbb ccccc", 0); // two 50-wide words and the blank exceed 100
        ASSERT_EQ(box->GetLines().size(), 3u) << c.align;
        EXPECT_EQ(box->GetLines()[0], "aaaaa");
        ExpectRect(box->GetLineRects()[0], c.firstX, c.firstY, 50, 20);
        EXPECT_FLOAT_EQ(box->GetLineRects()[2].y, c.firstY - 40) << c.align;
        EXPECT_FLOAT_EQ(box->GetTextRect().y, c.textY) << c.align;
        EXPECT_FLOAT_EQ(box->GetTextRect().h, 60) << c.align;
    }
}

TEST_F(SysCtrlTest, TextBoxTextRectCoversEveryLine)
{
    auto* box = new cTextBoxSysCtrl(w, "lb");
    box->SetFont("test_font", 0);
    box->SetAlign(0x02, 0);
    box->SetRect(10, 0, 100, 100, 0);
    box->SetText("aaaaaaaa\nbb", 0); // 80 wide on top, 20 wide below, centred
    ExpectRect(box->GetLineRects()[0], 20, 20, 80, 20);
    ExpectRect(box->GetLineRects()[1], 50, 0, 20, 20);
    ExpectRect(box->GetTextRect(), 20, 0, 80, 40);
    ExpectRect(box->GetLineRect(1), 50, 0, 20, 20);
    // An index past the last line gives an empty rectangle.
    ExpectRect(box->GetLineRect(2), 0, 0, 0, 0);
}

TEST_F(SysCtrlTest, TextBoxWrapsAtUnboundedWidthForANegativeWidth)
{
    auto* box = new cTextBoxSysCtrl(w, "lb");
    box->SetFont("test_font", 0);
    box->SetRect(0, 0, -1, 100, 0);
    box->SetText(std::string(300, 'a') + " " + std::string(200, 'b'), 0);
    ASSERT_EQ(box->GetLines().size(), 2u); // 3000 fit, 5010 do not
    EXPECT_EQ(box->GetLines()[0], std::string(300, 'a'));
}

TEST_F(SysCtrlTest, TextBoxMoveKeepsTheWrapAndKindsStayByLine)
{
    auto* box = new cTextBoxSysCtrl(w, "lb");
    box->SetFont("test_font", 0);
    box->SetRect(0, 0, 100, 100, 0);
    box->SetText("aaaaa bbbbb", 0);
    box->SetLineKind(1, 1);
    box->SetLineKind(5, 1); // out of range: ignored
    EXPECT_EQ(box->GetLineKinds(), (std::vector<int>{0, 1}));
    box->Move(5, 7, 0);
    ExpectRect(box->GetLineRects()[0], 5, 27, 50, 20);
    ExpectRect(box->GetRect(), 5, 7, 100, 100);
    box->SetText("aaaaa bbbbb ccccc", 0);
    // A line's kind belongs to its index and outlives a new text; a line that did not exist before
    // starts with kind 0.
    EXPECT_EQ(box->GetLineKinds(), (std::vector<int>{0, 1, 0}));

    // A struck-through line draws a 2-unit bar across its middle after its text.
    batch.Clear();
    box->Draw();
    const cBatchVertex* v = batch.GetVertices();
    int32_t total = 0;
    for (int32_t i = 0; i < batch.GetRunCount(); ++i)
        total += batch.GetRun(i).count;
    // The fifteen letters give 90 vertices and the bar 6; the blanks at the line breaks draw
    // nothing.
    EXPECT_EQ(total, 15 * 6 + 6);
    const int32_t bar = 10 * 6; // after the glyphs of the first two lines
    EXPECT_FLOAT_EQ(v[bar].x, 5);
    EXPECT_FLOAT_EQ(v[bar].y, 27 + 10 - 1); // the middle one of three lines from y 7
    // The bar's last vertex is the corner opposite its first, so the two give its extent: x 5 to
    // 55 is the 50 of the line's text.
    EXPECT_FLOAT_EQ(v[bar + 5].x, 55);
    EXPECT_FLOAT_EQ(v[bar + 5].y, 27 + 10 + 1);
}

TEST_F(SysCtrlTest, TextBoxWithoutFontKeepsItsLayout)
{
    auto* box = new cTextBoxSysCtrl(w, "lb");
    box->SetRect(0, 0, 100, 100, 0);
    box->SetText("aaaaa", 0);
    // No font means no lines, so drawing adds no run.
    EXPECT_TRUE(box->GetLines().empty());
    batch.Clear();
    box->Draw();
    EXPECT_EQ(batch.GetRunCount(), 0);
}
