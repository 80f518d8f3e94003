// The level's head-up display on the data set's own layout and fonts: a stock of many digits
// stays inside its field, clear of the next resource's icon.

#include "tools/datasettest/GameTour.h"

#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
vgk::cCtrl* Control(vgk::cWindow* window, const std::string& name)
{
    const unsigned index = window->FindCtrl(name);
    return index < window->GetCtrlCount() ? window->GetCtrl(index) : nullptr;
}

TEST(HudFields, StocksOfManyDigitsEndBeforeTheNextIcon)
{
    char pattern[] = "/tmp/dataset-hud-XXXXXX";
    const std::string root = mkdtemp(pattern);
    cTour tour = QuickLevelTour({1});
    std::vector<std::string> overflows;
    bool measured = false;
    tour.capture = [&](const std::string& moment) {
        if (moment != "level_001_start")
            return;
        vgk::cWindow* hud = nullptr;
        for (vgk::cWindow* w = g_game->GetGUI()->FirstWnd(); w; w = g_game->GetGUI()->NextWnd(w))
            if (w->GetName() == "level")
                hud = w;
        ASSERT_NE(hud, nullptr);
        const char* fields[] = {"food", "wood", "money", "mana"};
        for (int i = 0; i < 4; ++i)
        {
            auto* counter = dynamic_cast<vgk::cLabelCtrl*>(Control(hud, fields[i]));
            vgk::cCtrl* next = i < 3 ? Control(hud, std::string(fields[i + 1]) + "_icon") : Control(hud, "spin");
            ASSERT_TRUE(counter && next) << fields[i];
            const auto* nextLabel = dynamic_cast<vgk::cLabelCtrl*>(next);
            const float limit = nextLabel ? nextLabel->GetTextRect().x : next->GetRect().x;
            // Five digits keep a gap before the next icon; six still end before it.
            for (const auto& [stock, gap] : {std::pair{"10029", 4.0f}, {"99999", 4.0f}, {"999999", 0.0f}})
            {
                counter->SetText(stock, 0);
                const rect text = counter->GetTextRect();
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
    EXPECT_EQ(overflows, std::vector<std::string>());
}
}  // namespace
