// The forest-fire levels played by their real plans without the firebreak: the fire left
// alone reaches the villagers in their pen and the level is lost.

#include "PlayerTable.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
const std::string kPlanDir = std::string(VGK_TEST_SOURCE_DIR) + "/../../../data/level";

// The plan with every line that names the firebreak left out; false when it names none.
bool WritePlanWithoutFirebreak(const std::string& level, const std::string& folder)
{
    std::ifstream in(kPlanDir + "/" + level + ".plan");
    std::ofstream out(folder + "/" + level + ".plan");
    std::string line;
    bool dropped = false;
    while (std::getline(in, line))
        if (line.find("firebreak") != std::string::npos && line.rfind("#", 0) != 0)
            dropped = true;
        else
            out << line << "\n";
    return dropped;
}

TEST(FireLevels, TheFireLeftAloneReachesThePeopleAndTheLevelIsLost)
{
    char pattern[] = "/tmp/vgk-fire-plans-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    for (const char* level : {"020", "021"})
    {
        ASSERT_TRUE(WritePlanWithoutFirebreak(level, folder)) << level;
        int code = -1;
        const std::string output =
            RunCommand(std::string(VGK_BIN_DIR) + "/vgk_player --plans " + folder + " " + std::to_string(std::atoi(level)) +
                    " 2>&1",
                code);
        EXPECT_EQ(code, 1) << level << "\n" << output;
        const std::vector<std::string> row = PlayerTableRow(output, level);
        ASSERT_GE(row.size(), 2u) << output;
        EXPECT_EQ(row[1], "no") << output;
        EXPECT_NE(output.find("the level was lost: The fire reached the people."), std::string::npos) << output;
    }
    std::filesystem::remove_all(folder);
}
}  // namespace
