// Medals and the achievements screen over a real application and profile.
#include "SceneFixture.h"

#include "engine/gui/LocaleTable.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/Achieve.h"
#include "game/scene/AchieveWidget.h"
#include "game/scene/ParticleEffect.h"
#include "game/framework/ParticleEmitter.h"
#include "game/scene/RectMath.h"

#include <algorithm>

namespace
{
// Gives each test a logged-on player and a medal wall with no medals on it yet. The achievements
// belong to the app, which may already hold a list when SetUp runs, so most tests take ids by
// position from GetAchievements() instead of spelling them out.
class AchieveScreenTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        AddSprite("achieve_base", 1, 0.0f, 200.0f, 200.0f);
        AddSprite("achieve_question", 1, 0.0f, 100.0f, 100.0f);
        // Filled only when empty, so a list that is already there gets no duplicates. Eighteen
        // entries make the six rows of three that the layout test expects, and the last argument
        // runs from 10 to 180.
        if (app->GetAchievementCount() == 0)
            for (int i = 0; i < 18; ++i)
                app->AddAchievement("achieve_" + std::to_string(i), "d" + std::to_string(i), 10 * (i + 1));
        app->Logon(app->NewPlayer("Ann"));
        player = app->GetActivePlayer();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // player or wall.
        ASSERT_TRUE(player);
        wall = new cAchieveWidget();
    }

    // The cast holds because OBJ_ACHIEVE is the type asked for. Every medal lands on the same
    // spot, and tests call wall->StartLevel() after adding medals and before hovering them.
    cAchieve* AddMedal(const std::string& id)
    {
        auto* medal = static_cast<cAchieve*>(wall->CreateObject(OBJ_ACHIEVE, 0));
        medal->Init(id);
        medal->SetPositionXY(300.0f, 300.0f);
        return medal;
    }
    // Looks only at the first emitter of star effect 0. A missing emitter or an interval of zero
    // both count as not emitting.
    static bool Emitting(const cAchieve* medal)
    {
        const cParticleEmitter* emitter = medal->GetStars(0)->GetFirstEmitter();
        return emitter && emitter->interval > 0.0f;
    }

    cPlayerBase* player = nullptr;
    cAchieveWidget* wall = nullptr;
};
}  // namespace

TEST_F(AchieveScreenTest, EarnedNewMedalsCircleWithStarsUntilHovered)
{
    const std::string& first = app->GetAchievements()[0].id;
    // Progress and the new flag are indexed by the achievement's place in the app's list, and a
    // progress of 1 is what makes a medal done. Entry 1 gets the progress without the flag, which
    // gives the case of a medal that was earned earlier.
    player->achievementProgress[0] = 1.0f;
    player->achievementNew[0] = 1;
    player->achievementProgress[1] = 1.0f;
    cAchieve* fresh = AddMedal(first);
    cAchieve* old = AddMedal(app->GetAchievements()[1].id);
    cAchieve* unknown = AddMedal("no_such_medal");
    wall->StartLevel();
    EXPECT_TRUE(fresh->IsDone());
    EXPECT_TRUE(Emitting(fresh));
    EXPECT_TRUE(old->IsDone());
    EXPECT_FALSE(Emitting(old));
    EXPECT_EQ(unknown->GetIndex(), cAchieve::kNoAchievement);
    EXPECT_FALSE(unknown->IsDone());

    // Hovering an unknown medal touches no achievement's flag.
    unknown->OnMessage(OBJMSG_HOVER_ENTER, 0);
    EXPECT_EQ(player->achievementNew[0], 1);
    EXPECT_EQ(unknown->GetHint(), 0);

    // The first hover counts as having seen the medal: the stars stop and the flag in the player's
    // profile is cleared.
    fresh->OnMessage(OBJMSG_HOVER_ENTER, 0);
    EXPECT_FALSE(Emitting(fresh));
    EXPECT_EQ(player->achievementNew[0], 0);
    fresh->Update();
    fresh->Update();
    // Two updates under the pointer bring the glow to exactly 0.3. After the pointer leaves it
    // must outlast four updates and be gone on the fifth, so an even fade has to take at least
    // 0.06 but less than 0.075 an update.
    EXPECT_EQ(fresh->GetGlow(), 0.3f);
    fresh->OnMessage(OBJMSG_HOVER_LEAVE, 0);
    for (int i = 0; i < 4; ++i)
        fresh->Update();
    EXPECT_GT(fresh->GetGlow(), 0.0f);
    fresh->Update();
    EXPECT_EQ(fresh->GetGlow(), 0.0f);

    // An unearned medal shows no glow.
    cAchieve* locked = AddMedal(app->GetAchievements()[2].id);
    // Run again because this medal was added after the first StartLevel.
    wall->StartLevel();
    locked->OnMessage(OBJMSG_HOVER_ENTER, 0);
    locked->Update();
    EXPECT_EQ(locked->GetGlow(), 0.0f);
}

// A medal's hint shows the number its award's row measures in the place of "{amount}".
TEST_F(AchieveScreenTest, AMedalsHintShowsItsAwardsAmount)
{
    UseHintStyle(wall);
    // FindAchievement reports an unknown id as an index that is not below the count. The check
    // keeps a list that already has this medal from getting it twice.
    if (app->FindAchievement("achieve_firefighter") >= app->GetAchievementCount())
        app->AddAchievement("achieve_firefighter", "achieve_firefighter_d", 30);
    (*gLocaleTable)["achieve_firefighter_d"] = "At most {amount} fires.";
    cAchieve* medal = AddMedal("achieve_firefighter");
    wall->StartLevel();
    medal->OnMessage(OBJMSG_HOVER_ENTER, 0);
    const cHintPopup* hint = wall->FindHint(medal->GetHint());
    ASSERT_NE(hint, nullptr);
    // The expected number is read from the award's own row, so retuning that row does not break
    // the test.
    const std::string allowance = std::to_string(FindLevelAward("021", AWARD_FIRES_WITHIN_ALLOWANCE)->amount);
    EXPECT_EQ(hint->lines.back(), "At most " + allowance + " fires.");
}

TEST_F(AchieveScreenTest, TheEditorLaysOutSixRowsOfThreeAndStacksTheWall)
{
    wall->SetLevelName("achieve");
    EXPECT_EQ(wall->GetWorldSize().y, 1800.0f);
    EXPECT_EQ(wall->GetMedalTextOffset().y, -91.0f);
    EXPECT_EQ(wall->GetMedalFont(), nullptr);
    wall->OnEditorCommand(0, "achieve", 0);
    std::vector<cObject*> medals;
    wall->FindObjectsOfType(medals, OBJ_ACHIEVE, 6);
    ASSERT_EQ(medals.size(), app->GetAchievementCount());
    // Rows lie 270 apart from the top down, as world y grows upwards. Medal 4 has column 4 % 3 = 1
    // and row 4 / 3 = 1, so it belongs at (510, 1280). The bound of 18 in the loop keeps i / 3
    // inside these six entries.
    const float rows[] = {1550.0f, 1280.0f, 1010.0f, 740.0f, 470.0f, 200.0f};
    for (size_t i = 0; i < medals.size() && i < 18; ++i)
    {
        EXPECT_EQ(medals[i]->GetPosition().x, 260.0f + 250.0f * static_cast<float>(i % 3)) << i;
        EXPECT_EQ(medals[i]->GetPosition().y, rows[i / 3]) << i;
    }
    // Without a wall sprite the stack ends after one piece.
    wall->OnEditorCommand(0, "back", 0);
    std::vector<cObject*> pieces;
    EXPECT_EQ(wall->FindObjectsOfType(pieces, OBJ_DECOR, 0), 1);
    AddSprite("achieve_wall", 1, 0.0f, 1024.0f, 256.0f);
    wall->OnEditorCommand(0, "back", 0);
    // The 1 is the piece left by the first command. Seven pieces of 256 reach only 1792 of the
    // wall's 1800, so the second command needs eight.
    EXPECT_EQ(wall->FindObjectsOfType(pieces, OBJ_DECOR, 0), 1 + 8);
}

TEST_F(AchieveScreenTest, TheWheelScrollsTheWallWithinItsHeight)
{
    wall->SetLevelName("achieve");
    // The scroll is the centre of a view 768 high, so it stays 384 away from either end of the
    // wall.
    const float top = 1800.0f - 384.0f, bottom = 384.0f;
    EXPECT_EQ(wall->GetScroll().y, top) << "the wall opens at its top";
    // Each turn starts where the one before it ended, so the order matters. A notch is worth 135:
    // two down go from 1416 to 1146, twenty down would pass the end and stop at 384, and three up
    // give 789.
    struct
    {
        int notches;
        float scroll;
    } turns[] = {{1, top}, {-2, top - 270.0f}, {-20, bottom}, {3, bottom + 405.0f}};
    for (const auto& turn : turns)
    {
        EXPECT_EQ(wall->OnGameEvent(WEVT_MOUSEWHEEL, turn.notches), 1);
        EXPECT_EQ(wall->GetScroll().y, turn.scroll) << turn.notches;
    }
}

// At every scroll of the wall the chevrons lie beside the medals, never on one.
TEST_F(AchieveScreenTest, TheChevronsCoverNoMedalWhereverTheWallIsScrolled)
{
    wall->SetLevelName("achieve");
    wall->OnEditorCommand(0, "achieve", 0);
    std::vector<cObject*> medals;
    wall->FindObjectsOfType(medals, OBJ_ACHIEVE, 6);
    ASSERT_FALSE(medals.empty());
    // Counts the chevrons that were checked, since the loops would also pass if the wall showed
    // none.
    size_t seen = 0;
    // Steps of 45 give 23 scroll positions, from 384 to 1374.
    for (float y = 384.0f; y <= 1800.0f - 384.0f; y += 45.0f)
    {
        wall->SetScroll(wall->GetScroll().x, y);
        for (const cAchieveWidget::cChevron& chevron : wall->GetChevrons())
        {
            ++seen;
            const float r = cAchieveWidget::kChevronRadius;
            // The square around the disc is tested, which is slightly stricter than the disc
            // itself. Chevron centres are in screen space, so the medal's world bounds are
            // converted before the two are compared.
            const rect disc{chevron.centre.x - r, chevron.centre.y - r, 2.0f * r, 2.0f * r};
            for (cObject* medal : medals)
                EXPECT_EQ(OverlapArea(disc, wall->WorldToScreenRect(medal->GetBounds(-1))), 0.0f)
                    << "scroll " << y << ", medal at " << medal->GetPosition().y;
        }
    }
    EXPECT_GT(seen, 0u);
}

// The hint hangs under the medal's points and their plate (100 x 34 around the points in the
// wall's art), so the number stays in sight.
TEST_F(AchieveScreenTest, AMedalsHintLeavesItsPointsInSight)
{
    UseHintStyle(wall);
    (*gLocaleTable)[app->GetAchievements()[0].id] = "abcd";
    wall->SetLevelName("achieve");
    cAchieve* medal = AddMedal(app->GetAchievements()[0].id);
    // The lowest scroll shows world heights 0 to 768, which keeps the medal at (300, 300) in view.
    wall->SetScroll(512.0f, 384.0f);
    wall->StartLevel();
    medal->OnMessage(OBJMSG_HOVER_ENTER, 0);
    ASSERT_NE(medal->GetHint(), 0);
    // The hint's rectangle is read after a draw, with the scroll and the hover already set.
    wall->DrawGame(wall->GetBatch());
    ASSERT_EQ(wall->GetPlacedHints().size(), 1u);
    const rect box = wall->GetPlacedHints().front();
    const vec2 points = wall->WorldToScreen(
        vec2{medal->GetPosition().x, medal->GetPosition().y + wall->GetMedalTextOffset().y});
    const rect plate{points.x - 50.0f, points.y - 17.0f, 100.0f, 34.0f};
    EXPECT_EQ(OverlapArea(box, plate), 0.0f) << box.x << ", " << box.y << ", " << box.w << ", " << box.h;
    // Screen y grows upwards, so box.y + box.h is the hint's top edge. The plate takes the first
    // 17 units below the points, which leaves the hint less than 23 more.
    EXPECT_LT(points.y - (box.y + box.h), 40.0f) << "still right under its medal";
    EXPECT_NEAR(box.x + box.w / 2.0f, points.x, 8.0f);
}

// A medal shows one popup while the pointer is over it; it fades out once the pointer leaves or
// the medal goes.
TEST_F(AchieveScreenTest, AMedalsPopupLastsWhileThePointerIsOverIt)
{
    UseHintStyle(wall);
    // Counts popups that have a handle and are not fading out. A negative fadeSpeed marks one on
    // its way out, so it drops from the count at once even while it is still in the list.
    const auto shown = [this] {
        return std::count_if(wall->GetHints().begin(), wall->GetHints().end(),
                             [](const cHintPopup& popup) { return popup.handle != 0 && popup.fadeSpeed >= 0.0f; });
    };
    cAchieve* medal = AddMedal(app->GetAchievements()[0].id);
    wall->StartLevel();
    medal->OnMessage(OBJMSG_HOVER_ENTER, 0);
    medal->OnMessage(OBJMSG_HOVER_ENTER, 0);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(wall->GetHints().size(), 1u) << "one popup, not one a hover";
    medal->OnMessage(OBJMSG_HOVER_LEAVE, 0);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(medal->GetHint(), 0);

    // Built directly instead of through CreateObject, so the test sets the index by hand and
    // deletes the medal itself. The delete has to retire the popup, because no leave message is
    // sent.
    auto* loose = new cAchieve(wall);
    loose->Init(app->GetAchievements()[0].id);
    loose->SetIndex(0);
    loose->OnMessage(OBJMSG_HOVER_ENTER, 0);
    ASSERT_EQ(shown(), 1);
    delete loose;
    EXPECT_EQ(shown(), 0) << "gone with its medal";
}
