// The forest-fire levels played by a player who clicks nothing: the fire left alone reaches the
// villagers in their pen and the level is lost, but not before a player who looks up within a
// minute has had the time to send a worker to the firebreak.

#include "PlayerTable.h"
#include "RunCommand.h"
#include "cmake/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

TEST(FireLevels, TheFireLeftAloneReachesThePeopleButNotWithinTheFirstMinute)
{
    constexpr double kLooksUpWithin = 60.0;
    constexpr double kTimeToAct = 15.0;  // to click the firebreak: a booked tree does not catch fire
    const cTempFolder plans("vgk-fire-plans");
    const std::string& folder = plans.Path();
    for (const char* level : {"020", "021"})
    {
        std::ofstream(folder + "/" + level + ".plan") << "until won within 300\n";
        int code = -1;
        const std::string output = RunCommand(std::string(VGK_BIN_DIR) + "/vgk_player --plans " + folder + " " +
                                                  std::to_string(std::atoi(level)) + " 2>&1",
                                              code);
        EXPECT_EQ(code, 1) << level << "\n" << output;
        const std::vector<std::string> row = PlayerTableRow(output, level);
        ASSERT_GE(row.size(), 3u) << output;
        EXPECT_EQ(row[1], "no") << output;
        EXPECT_NE(output.find("the level was lost: The fire reached the people."), std::string::npos) << output;
        EXPECT_GE(std::atof(row[2].c_str()), kLooksUpWithin + kTimeToAct) << level << " is lost too soon\n" << output;
    }
}
