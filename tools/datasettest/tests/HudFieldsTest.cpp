// The level's head-up display on the data set's own layout and fonts: a stock of many digits
// stays inside its field, clear of the next resource's icon, and every goal's tooltip shows
// whole.

#include "tools/datasettest/GameTour.h"

#include "cmake/TempFolder.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "game/framework/LevelScenario.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// An index at or past the control count means no control has that name, and gives null. The window
// itself must not be null, so the tests assert it first.
vgk::cCtrl* Control(vgk::cWindow* window, const std::string& name)
{
    const unsigned index = window->FindCtrl(name);
    return index < window->GetCtrlCount() ? window->GetCtrl(index) : nullptr;
}

// Walks the windows of the running game, so it is called from a tour's capture, while g_game and
// its GUI exist. Null when no window has the name.
vgk::cWindow* Window(const std::string& name)
{
    for (vgk::cWindow* w = g_game->GetGUI()->FirstWnd(); w; w = g_game->GetGUI()->NextWnd(w))
        if (w->GetName() == name)
            return w;
    return nullptr;
}

TEST(HudFields, StocksOfManyDigitsEndBeforeTheNextIcon)
{
    const cTempFolder folder("dataset-hud");
    const std::string& root = folder.Path();
    cTour tour = QuickLevelTour({1});
    std::vector<std::string> overflows;
    // A failed ASSERT inside the capture leaves only the lambda, and the tour goes on. This flag
    // stays false then, and also when the moment never comes, so an empty overflow list can't pass
    // for a measurement.
    bool measured = false;
    tour.capture = [&](const std::string& moment) {
        if (moment != "level_001_start")
            return;
        vgk::cWindow* hud = Window("level");
        ASSERT_NE(hud, nullptr);
        const char* fields[] = {"food", "wood", "money", "mana"};
        for (int i = 0; i < 4; ++i)
        {
            // The cast gives null both for a missing control and for one that isn't a label; the
            // assertion below catches either.
            auto* counter = dynamic_cast<vgk::cLabelCtrl*>(Control(hud, fields[i]));
            // Each stock is bounded by the icon of the field after it; the last, mana, has none
            // and is bounded by "spin".
            vgk::cCtrl* next = i < 3 ? Control(hud, std::string(fields[i + 1]) + "_icon") : Control(hud, "spin");
            ASSERT_TRUE(counter && next) << fields[i];
            const auto* nextLabel = dynamic_cast<vgk::cLabelCtrl*>(next);
            // A label counts from where its text begins, which can differ from its rectangle's
            // left edge; other controls count from the rectangle.
            const float limit = nextLabel ? nextLabel->GetTextRect().x : next->GetRect().x;
            // Five digits keep a gap before the next icon; six still end before it.
            for (const auto& [stock, gap] : {std::pair{"10029", 4.0f}, {"99999", 4.0f}, {"999999", 0.0f}})
            {
                counter->SetText(stock, 0);
                const rect text = counter->GetTextRect();
                // A text starting at 100 and 46 wide with a gap of 4 needs 150: a limit of 150
                // passes, 149 is an overflow. No width at all is a fault too, since unmeasured
                // text would otherwise always fit.
                if (text.w <= 0.0f || text.x + text.w + gap > limit)
                    overflows.push_back(std::string(fields[i]) + " " + stock + " ends at " +
                                        std::to_string(text.x + text.w) + ", the next begins at " +
                                        std::to_string(limit));
            }
        }
        measured = true;
    };
    ASSERT_EQ(RunTour(tour, root), 0);
    ASSERT_TRUE(measured);
    // Comparing with an empty list prints every overflow at once on failure.
    EXPECT_EQ(overflows, std::vector<std::string>());
}
// The goal panel's tooltip says how each goal counts: every goal of every level, in the text box
// the pointer on the goal fills, keeps all its lines inside the box and names the goal's count.
TEST(HudFields, EveryGoalsTooltipFitsItsBoxAndNamesItsCount)
{
    const cTempFolder folder("dataset-goals");
    const std::string& root = folder.Path();
    cTour tour = QuickLevelTour({1});
    std::vector<std::string> faults;
    // Counts the goals checked, so that a capture that never ran or a list without goals fails
    // below instead of passing with no faults.
    int measured = 0;
    tour.capture = [&](const std::string& moment) {
        if (moment != "level_001_start")
            return;
        vgk::cWindow* popup = Window("level_task");
        ASSERT_NE(popup, nullptr);
        auto* text = dynamic_cast<vgk::cTextBoxSysCtrl*>(Control(popup, "text"));
        ASSERT_NE(text, nullptr);
        const rect box = text->GetRect();
        // One level's popup serves for the goals of all levels, because each text is set into it
        // directly; no other level has to be played.
        for (const LevelScenario& level : GetLevelScenarios())
            for (const ScenarioGoal& goal : level.goals)
            {
                const std::string key = GoalTextKey(goal);
                const std::string shown = LocaleString(key);
                text->SetText(shown, 0);
                const rect lines = text->GetTextRect();
                ++measured;
                // Compares sizes only: the laid-out lines against the box read before the loop. A
                // height of zero means that nothing was laid out.
                if (lines.h <= 0.0f || lines.h > box.h || lines.w > box.w)
                    faults.push_back(level.key + std::string(" ") + key + ": " + std::to_string(text->GetLines().size()) +
                                     " lines, " + std::to_string(lines.w) + " x " + std::to_string(lines.h) +
                                     " in " + std::to_string(box.w) + " x " + std::to_string(box.h));
                // A goal with a count of 5 must contain "5 " in its text, digits followed by a
                // space; a count of 1 may go unsaid.
                if (goal.count > 1 && shown.find(std::to_string(goal.count) + " ") == std::string::npos)
                    faults.push_back(level.key + std::string(" ") + key + " does not name its count: " + shown);
            }
    };
    ASSERT_EQ(RunTour(tour, root), 0);
    EXPECT_GT(measured, 0);
    EXPECT_EQ(faults, std::vector<std::string>());
}
}  // namespace
