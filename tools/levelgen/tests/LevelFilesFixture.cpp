/*
 * Loads one level's record, scenario and source before each test case, with the test parameter as
 * the level number, and creates a case for each number below ScenarioLevelCount().
 */
#include "tools/levelgen/tests/LevelFilesFixture.h"

#include "game/framework/Tolvar.h"

#include <cstdio>

const std::string kLevelDir = VGK_DATA_DIR "/level/";
const std::string kSourceDir = VGK_DATA_SOURCE_DIR "/level/";

namespace
{
std::string Key(int i)
{
    char key[8];
    std::snprintf(key, sizeof key, "%03d", i);
    return key;
}
}  // namespace

void LevelFiles::SetUp()
{
    m_key = Key(GetParam());
    ASSERT_TRUE(ReadLevelFile(kLevelDir + "level" + m_key + ".lvl", m_level)) << m_key;
    m_scenario = FindLevelScenario(m_key);
    ASSERT_NE(m_scenario, nullptr);
    std::string error;
    ASSERT_TRUE(ReadLevelSource(kSourceDir + "level" + m_key + ".lua", m_source, error)) << error;
    // One watched declaration marks the level, and EverythingToWorkOnIsReachedFromTheBase returns
    // early on it.
    for (const cLevelExpectation& e : m_source.expectations)
        m_watched = m_watched || e.rule == "watched";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelFiles, testing::Range(0, ScenarioLevelCount()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + Key(info.param); });
