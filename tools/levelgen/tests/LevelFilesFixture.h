#pragma once
// Each generated played level read back with its scenario and its source, one test case per
// level. The suite's checks: the record's structure and the track (LevelRecordTest.cpp), every
// step of a tutorial finding what it points at (LevelNamesTest.cpp), goals the objects can meet and
// that are not met at the start (LevelGoalsTest.cpp), paths from the base
// (LevelBaseReachTest.cpp), nothing to work on under the HUD (LevelHudCoverTest.cpp) and what
// the level's source declares (LevelDeclarationsTest.cpp). PricesStayPayableTest.cpp walks the
// prices and LevelFireDeadlineTest.cpp the fire levels' clock.

#include "tools/levelgen/LevelSource.h"
#include "tools/levelgen/tests/LevelFile.h"

#include "game/framework/LevelScenario.h"

#include <gtest/gtest.h>

#include <string>

extern const std::string kLevelDir;
extern const std::string kSourceDir;

class LevelFiles : public testing::TestWithParam<int>
{
protected:
    void SetUp() override;
    // One declaration of the level's source (LevelDeclarationsTest.cpp).
    void Check(const cLevelExpectation& expectation);

    std::string m_key;
    cLevelFile m_level;
    cLevelSource m_source;
    const LevelScenario* m_scenario = nullptr;
    bool m_watched = false;  // the intro, watched and not played
};
