// A level that its fire can lose is savable in time: the game's own script, fire spread and
// timings run the level, and a firebreak ordered from the start keeps the fire from the people
// (FireDeadline.h).
#include "tools/levelgen/LevelSource.h"
#include "tools/levelgen/tests/EditedLevel.h"
#include "tools/levelgen/tests/FireDeadline.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "engine/files/ByteBuffer.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Middle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
const std::string kLevelDir = VGK_DATA_DIR "/level/";
// Longer than any level's gold time: a fire that has not reached the people by then never does.
constexpr float kHorizon = 300.0f;

// A fresh level on the game's random sequence from its first number, so that every run repeats.
cLevelLoader Loader(std::function<bool(cPlayedLevel&, std::string&)> load)
{
    return [load]() {
        auto played = std::make_unique<cPlayedLevel>();
        g_middle->SetSeed(1);
        std::string error;
        return load(*played, error) ? std::move(played) : nullptr;
    };
}

cLevelLoader FromFile(const std::string& path)
{
    return Loader([path](cPlayedLevel& played, std::string& error) { return played.Load(path, error); });
}

cLevelLoader FromRecord(const cByteBuffer& record)
{
    return Loader([record](cPlayedLevel& played, std::string& error) {
        cByteBuffer copy = record;
        return played.Load(copy, error);
    });
}

std::string CheckEditedLevel(const std::string& key, const std::vector<std::pair<std::string, std::string>>& edits)
{
    cLevelSource read;
    std::string error;
    if (!ReadEditedLevel(key, edits, read, error))
        return error;
    cByteBuffer record;
    WriteLevelRecord(read, 100, record);
    return FindFireDeadlineMissed(FromRecord(record), kHorizon);
}

// 021 with its pen moved beside the forest's burning east edge: two villagers walled in to the
// north and south, the burning trees their door. The first spread, at 35 s, lights a tree beside
// them that no worker can reach in time, so the fire wins whatever is ordered.
TEST(FireDeadline, FindsTheFireThatWins)
{
    const std::string fault = CheckEditedLevel(
        "021", {{"W.people(4, 20, 13, 2)", "W.people(2, 30, 12, 1)"},
                {".............#..#.....#.........\n.............#..###.###",
                 ".............#..#.....#......###\n.............#..###.###"},
                {"~~~~~~~~~,~~~~..................\n~~~~~~~~~,~~~~", "~~~~~~~~~,~~~~...............###\n~~~~~~~~~,~~~~"}});
    EXPECT_EQ(fault.rfind("the fire reaches the people at 35.1 s and no firebreak saves them", 0), 0u) << fault;
}

TEST(FireDeadline, EveryLevelThatItsFireCanLoseIsSavedByAFirebreak)
{
    for (const LevelScenario& scenario : GetLevelScenarios())
        if (scenario.Has(TRAIT_FIRE_BY_PEOPLE_LOSES))
        {
            const std::string key = scenario.key;
            EXPECT_EQ(FindFireDeadlineMissed(FromFile(kLevelDir + "level" + key + ".lvl"), kHorizon), "") << key;
        }
}
}  // namespace
