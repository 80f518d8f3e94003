/*
 * Checks the arithmetic around a level's goals: the rating a clock time earns, the score built on
 * it, the shortfall of a price, and the goals' counts and texts. The first two tests call plain
 * functions and values. The others use the rules fixture, whose level records the events it
 * handles and posts, so a test sets a count or earns resources and then reads what was reported.
 * Those records grow over a test, so they are cleared or measured before the step under test.
 */
#include "RulesFixture.h"

#include "game/rules/TaskList.h"
#include "game/rules/TimeRating.h"
#include "game/world/ResourceText.h"

namespace
{
TEST(TimeRatingTest, RatingsAndScores)
{
    // The limit itself still earns silver and 301 of 300 is bronze. A limit of zero or below gives
    // no rating, whatever the clock says.
    const struct
    {
        float clock;
        float limit;
        eTimeRating rating;
    } ratings[] = {
        {200.0f, 300.0f, RATING_GOLD},   {250.0f, 300.0f, RATING_SILVER},
        {300.0f, 300.0f, RATING_SILVER}, {301.0f, 300.0f, RATING_BRONZE},
        {200.0f, 0.0f, RATING_NO_LIMIT}, {5.0f, -1.0f, RATING_NO_LIMIT},
    };
    for (const auto& c : ratings)
        EXPECT_EQ(RateTime(c.clock, c.limit), c.rating) << c.clock << " of " << c.limit;
    // The base is ten points a unit, 57 * 10 = 570. Silver adds 1000 and gold 10000, while bronze
    // and no limit add nothing.
    EXPECT_EQ(ScoreFor(57, RATING_NO_LIMIT), 570);
    EXPECT_EQ(ScoreFor(57, RATING_BRONZE), 570);
    EXPECT_EQ(ScoreFor(57, RATING_SILVER), 1570);
    EXPECT_EQ(ScoreFor(57, RATING_GOLD), 10570);
}

TEST(ResourcesTest, ShortfallIsWhatThePriceLacks)
{
    cResources stock(4);
    stock.amounts = {10, 20, 30, 40};
    cResources price(4);
    price.amounts = {15, 20, 0, 50};
    // Each entry is stock minus price, capped at zero: 10 - 15 = -5 and 40 - 50 = -10, but 30 - 0
    // gives 0, since a surplus is not reported.
    EXPECT_EQ(stock.Shortfall(price).amounts, (std::vector<int32_t>{-5, 0, 0, -10}));
}

using TaskListTest = RulesTest;

TEST_F(TaskListTest, GoalsReportEachChangeAndMeetTogether)
{
    cTaskList tasks(level);
    EXPECT_FALSE(tasks.Update()) << "no goals never end a level";
    // Add returns the goal's index, which GetText takes below.
    EXPECT_EQ(tasks.Add(109, "", 8, "task_people", "Population_8", 0), 0);
    EXPECT_EQ(tasks.Add(101, "house", 2, "task_house", "House_2", 1), 1);
    EXPECT_EQ(tasks.Add(101, "burger", 1, "task_burger", "Burger_1", 0), 2);
    EXPECT_EQ(tasks.Find(101, "")->name, "house") << "the first goal of the type";
    EXPECT_EQ(tasks.Find(101, "burger")->textKey, "Burger_1");
    // Names match by exact case, and a goal that is not found gives null.
    EXPECT_EQ(tasks.Find(101, "Burger"), nullptr);
    EXPECT_EQ(tasks.Find(104, ""), nullptr);

    tasks.Find(109, "")->current = 3;
    EXPECT_EQ(tasks.GetText(0), std::make_pair(std::string("x8"), std::string("5 left")));
    tasks.Find(109, "")->current = 8;
    tasks.Find(101, "house")->current = 2;
    tasks.Find(101, "burger")->current = 1;
    level->handled.clear();
    EXPECT_TRUE(tasks.Update());
    ASSERT_EQ(level->handled.size(), 3u);
    // The events come in the order of the goals, and the last carries 2, the number Add returned
    // for the burger goal.
    EXPECT_EQ(level->handled[2].event, WEVT_TASK_DONE);
    EXPECT_EQ(level->handled[2].param, 2);
    EXPECT_EQ(tasks.GetText(0), std::make_pair(std::string("^00FF00FFx8^^"), std::string("^00FF00FFDone^^")));

    // A goal met once and lost again blocks the end until it is met again.
    tasks.Find(101, "burger")->current = 0;
    level->handled.clear();
    EXPECT_FALSE(tasks.Update());
    // The two goals still met report nothing again.
    ASSERT_EQ(level->handled.size(), 1u);
    EXPECT_EQ(level->handled[0].event, WEVT_TASK_UNDONE);
}

TEST_F(TaskListTest, TheRemainingTextTakesOneNumberWhateverTheLocaleTextAsks)
{
    cTaskList tasks;
    tasks.Add(109, "", 8, "task_people", "Population_8", 0);
    tasks.Find(109, "")->current = 6;
    (*gLocaleTable)["TaskRemain"] = "%s %i %n %i%% left";
    const std::string text = tasks.GetText(0).second;
    EXPECT_NE(text.find("left"), std::string::npos);
    // 8 - 6 leaves 2, and the format asks for two numbers, a string and a %n. A second "2" after
    // the first would mean that more than one placeholder was filled.
    EXPECT_EQ(text.find("2", text.find("2") + 1), std::string::npos) << text;
}

TEST_F(TaskListTest, EarningsCountAsIncomeAndCompleteTheLevelsAwards)
{
    StoreAndPlay("036");
    level->AddResources(Amounts(499, 0, 0, 0));
    const unsigned food = g_middle->FindAchievement("achieve_food");
    ASSERT_LT(food, g_middle->GetAchievementCount());
    EXPECT_LT(Player()->achievementProgress[food], 1.0f) << "499 food is not enough";
    level->AddResources(Amounts(1, 3, 0, 0));
    EXPECT_GE(Player()->achievementProgress[food], 1.0f) << "exactly 500 food is";
    // Income sums every kind of resource: 499 + 1 + 3 = 503.
    EXPECT_EQ(level->GetTotalIncome(), 503);

    const size_t posted = level->posted.size();
    level->AddResources(Amounts(0, 0, 0, 0));
    EXPECT_EQ(level->posted.size(), posted) << "nothing earned, nothing recounted";
    EXPECT_FALSE(level->PayResources(Amounts(0, 0, 1, 0)));
    EXPECT_EQ(level->posted.back().event, WEVT_RECOUNT_TASKS) << "a refused payment still recounts";
    EXPECT_EQ(level->posted.back().param, OBJ_ITEM);
    EXPECT_EQ(level->GetStock().amounts, (std::vector<int32_t>{500, 3, 0, 0}));
}

TEST_F(TaskListTest, EarningsRingTheCoinsInThreeTakesInTurn)
{
    StoreAndPlay("036");
    // The closing quote in each search text keeps 'res_income' from also counting 'res_income1'.
    // Four earnings go through the three sounds and back to the first, hence 2, 1 and 1.
    const int first = CountLog("'res_income'"), second = CountLog("'res_income1'"), third = CountLog("'res_income2'");
    for (int i = 0; i < 4; ++i)
        level->AddResources(Amounts(1, 0, 0, 0));
    EXPECT_EQ(CountLog("'res_income'") - first, 2);
    EXPECT_EQ(CountLog("'res_income1'") - second, 1);
    EXPECT_EQ(CountLog("'res_income2'") - third, 1);
}
}  // namespace
