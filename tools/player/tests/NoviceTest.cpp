// The novice plays a tutorial level without its plan, from the hints, goals and prices alone:
// it wins level 002 by following the hints, and the same novice acting on no hint does not get
// past the first one, so the hints, not a plan, carry the run.

#include "PlayerTable.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Novice, WinsByTheHintsAndFailsWhenItActsOnNone)
{
    const struct
    {
        const char* options;
        int code;
        const char* won;
        const char* printed;
    } cases[] = {
        {"--novice", 0, "yes", "won 1 of 1"},
        {"--novice --ignore-hints", 1, "no", "hint 1 \"Cut the tree by the west hollow"},
    };
    for (const auto& c : cases)
    {
        int code = -1;
        const std::string output = RunCommand(std::string(VGK_BIN_DIR) + "/vgk_player " + c.options + " 2 2>&1", code);
        EXPECT_EQ(code, c.code) << c.options << "\n" << output;
        const std::vector<std::string> row = PlayerTableRow(output, "002");
        ASSERT_GE(row.size(), 2u) << c.options << "\n" << output;
        EXPECT_EQ(row[1], c.won) << c.options << "\n" << output;
        EXPECT_NE(output.find(c.printed), std::string::npos) << c.options << "\n" << output;
    }
}
