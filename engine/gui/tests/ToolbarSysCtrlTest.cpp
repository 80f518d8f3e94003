/*
 * Checks that a press on a toolbar sends the index of the enabled item under the pointer to the
 * window function at once, without selecting it.
 */
#include "SysCtrlTestFixture.h"

#include "engine/gui/ToolbarSysCtrl.h"

using namespace vgk;

TEST_F(SysCtrlTest, ToolbarPressChoosesTheItemWithoutSelectingIt)
{
    auto* bar = new cToolbarSysCtrl(w, "second");
    bar->SetRect(0, 0, 32, 32, 8);
    bar->SetRect(0, 0, 100, 70, 0);
    for (int i = 0; i < 8; ++i)
        bar->InsertImage(100, "", rect{0, 0, 1, 1}, i);
    bar->EnableItem(4, false);

    // Three items of 32 fit in 100, and rows run down from the top at 70: (70, 20) is column 2 of
    // row 1, so 3 + 2 = 5.
    struct Case
    {
        int x;
        int y;
        int chosen; // -1: none
    } cases[] = {{40, 50, 1}, {70, 20, 5}, {40, 20, 4 - 5}, {99, 69, -1}, {10, 50, 0}};
    for (const Case& c : cases)
    {
        Move(c.x, c.y);
        journal.clear();
        Press(c.x, c.y);
        const auto chosen = Only(journal, GUI_ITEMCHOSEN);
        if (c.chosen < 0)
        {
            EXPECT_TRUE(chosen.empty()) << c.x << "," << c.y;
            continue;
        }
        ASSERT_EQ(chosen.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(chosen[0].p1, c.chosen);
        EXPECT_EQ(chosen[0].p2, bar->GetId());
    }
    EXPECT_EQ(bar->FindSelected(0), bar->GetCount());
}
