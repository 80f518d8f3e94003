// The game in this process, over the generated data folder beside it: start-up to the menu, then
// every window the game created is opened once and drawn for a quarter of a second, then the map,
// the achievements and the map again. The run's log must not name a missing file, texture,
// sprite, font, sound, window, control, object type or locale key, and each scene holds the
// objects its source lists.

#include "GameLog.h"
#include "cmake/TempFolder.h"
#include "game/scene/ObjectTypes.h"
#include "tools/datasettest/GameTour.h"
#include "tools/levelgen/LevelSource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
TEST(WindowTour, EveryWindowOpensOnTheDataSetWithoutWarnings)
{
    const cTempFolder folder("dataset-tour");
    const std::string& root = folder.Path();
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
    // An achievement won with the last goal shows its banner over the results: never on the
    // results' title.
    const auto overlap = [](const rect& a, const rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const rect banner = tour.controlRects["level_achieve"]["frame"];
    const rect title = tour.controlRects["finish"]["title_ribbon"];
    EXPECT_GT(banner.w * title.w, 0.0f);
    EXPECT_FALSE(overlap(banner, title));
    EXPECT_EQ(DataSetWarnings(log, appPath, std::string(VGK_BIN_DIR) + "/data"), "");

    for (const char* scene : {"menu", "map", "achieve"})
    {
        cLevelSource source;
        std::string error;
        ASSERT_TRUE(ReadLevelSource(std::string(VGK_DATA_SOURCE_DIR) + "/level/" + scene + ".lua", source, error))
            << error;
        std::map<int, int> listed;
        for (const cSourceObject& object : source.objects)
            ++listed[object.type];
        EXPECT_EQ(tour.sceneObjects[scene], listed) << scene;
    }
    // A fresh profile: the first level open, every other closed.
    ASSERT_EQ(tour.firstMapStates.size(), 41u);
    for (const auto& [index, state] : tour.firstMapStates)
        EXPECT_EQ(state, index == 0 ? 1 : 0) << index;
}
}  // namespace
