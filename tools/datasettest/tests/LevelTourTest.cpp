// The game in this process, over the generated data folder beside it, plays every level from
// the map: each starts, its talk ends and a first order goes out. The run's log must not name a
// missing file, texture, sprite, sound, locale key or object type.

#include "GameLog.h"
#include "cmake/TempFolder.h"
#include "tools/datasettest/GameTour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
TEST(LevelTour, EveryLevelStartsAndPlaysWithoutDataWarnings)
{
    const cTempFolder folder("dataset-levels");
    const std::string& root = folder.Path();
    cTour tour = QuickLevelTour({});
    std::vector<std::string> keys;
    for (int i = 0; i <= 40; ++i)
    {
        tour.levels.push_back(i);
        char key[8];
        std::snprintf(key, sizeof key, "%03d", i);
        keys.push_back(key);
    }
    ASSERT_EQ(RunTour(tour, root), 0);

    const std::string appPath = root + "/share/Morvane/tessik/Quorvel";
    const std::string log = ReadWholeFile(appPath + "/_log.html");
    ASSERT_TRUE(tour.finished) << log;
    EXPECT_EQ(tour.playedLevels, keys);
    EXPECT_EQ(DataSetWarnings(log, appPath, std::string(VGK_BIN_DIR) + "/data"), "");
}
}  // namespace
