/*
 * Checks the achievement table, single completion and the behaviour without a profile. Two tests
 * run Init first, which registers the table and leads to a logged-on profile; the last one skips
 * it to reach the early exits.
 */
#include "AppFixture.h"

#include "game/framework/Achievements.h"
#include "engine/gui/Console.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "game/framework/Player.h"

#include <numeric>

namespace
{
TEST_F(AppTest, AchievementTableOrderAndPoints)
{
    app->Init();
    ASSERT_EQ(app->GetAchievementCount(), 18u);
    int points = 0;
    for (const cAchievementInfo& info : app->GetAchievements())
    {
        EXPECT_EQ(info.descriptionKey, info.id + "_d");
        points += info.points;
    }
    EXPECT_EQ(points, 500);
    EXPECT_EQ(app->FindAchievement("achieve_helicopter"), 0u);
    EXPECT_EQ(app->FindAchievement("achieve_rabbit"), 17u);
    // The lookup is case-sensitive, and an id it cannot find gives the table's size, 18, one past
    // the last index.
    EXPECT_EQ(app->FindAchievement("Achieve_rabbit"), 18u);
    EXPECT_EQ(app->FindAchievement(""), 18u);
}

TEST_F(AppTest, AchievementIsCompletedOnce)
{
    app->Init();
    const unsigned boat = app->FindAchievement("achieve_boat");
    cPlayer* player = app->GetPlayer();
    app->CompleteAchievement("achieve_boat");
    EXPECT_EQ(player->achievementProgress[boat], 1.0f);
    EXPECT_EQ(player->achievementNew[boat], 1);

    // Pointed at on the achievements screen: completing again must not raise the flag.
    player->achievementNew[boat] = 0;
    app->CompleteAchievement("achieve_boat");
    EXPECT_EQ(player->achievementNew[boat], 0);

    app->CompleteAchievement("no_such_achievement");
    // The sum over all entries is exactly 1: the boat counts once, and the unknown id added
    // nothing.
    EXPECT_EQ(std::accumulate(player->achievementProgress.begin(),
                              player->achievementProgress.end(), 0.0f),
              1.0f);
}

TEST_F(AppTest, AchievementWithoutProfileOrPopupControlsChangesNothingElse)
{
    // Before any logon there is no profile to record it in.
    app->AddAchievement("achieve_boat", "achieve_boat_d", 20);
    // Returns for lack of a player before it gets to the popup, so the lines gathered below come
    // from the direct PopupAchieve call.
    app->CompleteAchievement("achieve_boat");
    app->PopupAchieve("achieve_boat", "achieve_boat");
    EXPECT_FALSE(game->GetGUI()->IsWndShown("level_achieve"));

    // The lookup names what is missing, then the popup says it gives up.
    std::vector<std::string> lines;
    // Keeps only the lines of the control lookup and of the popup, because the console also holds
    // other messages, such as the one about the missing player.
    for (const std::string& line : g_game->GetConsole()->GetLines())
        if (line.find("FindControl") != std::string::npos ||
            line.find("cBaseWidget::PopupAchieve") != std::string::npos)
            lines.push_back(line);
    // An ASSERT, since the checks below index the list and must not run on a shorter one.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("window 'level_achieve' not found"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("can't find some of window's elements"), std::string::npos)
        << lines[2];
}
}  // namespace
