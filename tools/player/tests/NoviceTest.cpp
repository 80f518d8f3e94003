// The novice plays each tutorial level without its plan, from the hints, goals and prices
// alone, and wins it; the same novice acting on no hint must not win, so that the hints, not
// a plan, carry the run. Where a tutorial is won without its hints the table says why.

#include "PlayerTable.h"
#include "RunCommand.h"

#include <gtest/gtest.h>

#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace
{
const struct
{
    const char* level;
    bool wonWithoutHints;
    const char* why;  // why a novice who acts on no hint still wins, or what stops them
} kTutorials[] = {
    {"002", false, "the heliport's hint waits for its repair"},
    {"003", false, "the seaport's hint waits for its repair"},
    {"011", false, "the tree on the track waits to be cut"},
    // Its hints only explain the fast helicopter and boat bonuses, read and closed with a key;
    // the order of clicks picks up every bonus anyway.
    {"013", true, "explains the vehicle bonuses only"},
    // The raider's hint says what a click on him does, and the order of clicks makes that click.
    {"015", true, "explains the raider and the money bonus only"},
    // The terminal's hint only explains it; repairing it is a click like any other.
    {"019", true, "explains the terminal only"},
    {"023", false, "the food's hint waits for the pick-up"},
    {"024", false, "the house's hint waits for its repair"},
    // The dynamite's hint explains a chain the order of clicks walks anyway: the item, then the rock.
    {"025", true, "explains the dynamite only"},
    {"028", false, "the fire station's hint waits for its repair"},
    {"031", false, "the hospital's hint waits for its repair"},
    {"033", false, "the order of clicks alone does not win it in 900 s"},
    // The valve's hint explains the fog; the valve is a barrier the order of clicks turns.
    {"035", true, "explains the fog and the valve only"},
};
}  // namespace

TEST(Novice, WinsEveryTutorialByTheHintsAndWithoutThemOnlyWhereTheyOnlyExplain)
{
    const std::string player = std::string(VGK_BIN_DIR) + "/vgk_player --novice ";
    const auto run = [&player](const std::string& options) {
        int code = -1;
        return RunCommand(player + options + " 2>&1", code);
    };
    std::future<std::string> byHints = std::async(std::launch::async, run, "");
    std::future<std::string> withoutHints = std::async(std::launch::async, run, "--ignore-hints");
    const std::string hinted = byHints.get();
    const std::string unhinted = withoutHints.get();
    for (const auto& t : kTutorials)
    {
        const std::vector<std::string> hintedRow = PlayerTableRow(hinted, t.level);
        ASSERT_GE(hintedRow.size(), 2u) << t.level << "\n" << hinted;
        EXPECT_EQ(hintedRow[1], "yes") << t.level << " by its hints\n" << hinted;
        const std::vector<std::string> unhintedRow = PlayerTableRow(unhinted, t.level);
        ASSERT_GE(unhintedRow.size(), 2u) << t.level << "\n" << unhinted;
        EXPECT_EQ(unhintedRow[1], t.wonWithoutHints ? "yes" : "no") << t.level << " without hints: " << t.why << "\n"
                                                                    << unhinted;
    }
    const std::string all = std::to_string(std::size(kTutorials));
    EXPECT_NE(hinted.find("won " + all + " of " + all), std::string::npos) << "every tutorial is in the table\n"
                                                                           << hinted;
    EXPECT_NE(unhinted.find("hint 1 \"Click the sawmill to mend it"), std::string::npos)
        << "the novice without hints stops at 002's first hint\n"
        << unhinted;
}
