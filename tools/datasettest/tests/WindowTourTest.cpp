// The game in this process, over the generated data folder beside it: start-up to the menu, then
// every window the game created is opened once and drawn for a quarter of a second. The run's log
// must not name a missing file, texture, sprite, font, sound, window, control or locale key.

#include "GameLog.h"
#include "tools/datasettest/GameTour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{
TEST(WindowTour, EveryWindowOpensOnTheDataSetWithoutWarnings)
{
    char pattern[] = "/tmp/dataset-tour-XXXXXX";
    const std::string root = mkdtemp(pattern);
    cTour tour;
    ASSERT_EQ(RunTour(tour, root), 0);

    const std::string appPath = root + "/share/Morvane/tessik/Quorvel";
    const std::string log = ReadWholeFile(appPath + "/_log.html");
    ASSERT_TRUE(tour.finished) << log;
    const std::set<std::string> expected = {
        "achieve", "editor", "finish", "freeze", "game_over", "hint", "level", "level_achieve",
        "level_task", "loading", "map", "menu", "messagebox", "name", "object", "options",
        "profile_add", "profile_new", "profile_select", "escape", "talk", "the_end", "training"};
    EXPECT_EQ(tour.created, expected);
    EXPECT_EQ(tour.notShown, std::vector<std::string>());
    EXPECT_EQ(DataSetWarnings(log, appPath, std::string(VGK_BIN_DIR) + "/data"), "");
}
}  // namespace
