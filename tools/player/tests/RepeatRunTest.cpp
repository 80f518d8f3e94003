// A level's run depends on its seed alone, not on the levels the same process played before
// it: the player's tables and CTest's entries group levels differently and must agree.

#include "PlayerTable.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The row's verdict and figures (won, clock, gold, idle, rating, score), without its CPU times.
std::vector<std::string> Figures(const std::string& before)
{
    int code = -1;
    const std::string output = RunCommand(std::string(VGK_BIN_DIR) + "/vgk_player " + before + " 34 2>&1", code);
    std::vector<std::string> row = PlayerTableRow(output, "034");
    EXPECT_GE(row.size(), 7u) << output;
    if (row.size() >= 7u)
        row.resize(7u);
    return row;
}

// 034's fires are put out by clicks on their flames, which are drawn from the effects' own
// generators: the levels before it once moved them and lost it the level.
TEST(RepeatRun, ALevelPlaysTheSameWhateverWasPlayedBefore)
{
    const std::vector<std::string> alone = Figures("");
    ASSERT_FALSE(alone.empty());
    for (const char* before : {"33", "1 2"})
        EXPECT_EQ(Figures(before), alone) << "after " << before;
}
}  // namespace
