/*
 * Plays through the windows that follow a level: the finish count, game over, the end, the
 * achievement popup and a failed save. A fake level supplies the results and records reloads and
 * keys, while the application records screen changes and message boxes in lists that the tests
 * read. Time moves only by calls of Update, 33 ms each, so the tests count updates to stop just
 * before or just after a step. Clicks are posted and need an update or Settle to arrive, while
 * keys are handed over directly. The results are set on the level before the window opens.
 */
#include "BaseWFFixture.h"
#include "FullDisk.h"
#include "LevelScreenFake.h"

#include "game/framework/AchievePopupWF.h"
#include "game/framework/CupCtrl.h"
#include "game/framework/FinishWF.h"
#include "game/framework/GameOverWF.h"
#include "game/framework/ParticleManager.h"
#include "game/framework/TalkWF.h"
#include "game/framework/TheEndWF.h"
#include "game/framework/Player.h"

namespace
{
// Remembers each kind of cup it is given and passes it on, so a test can tell a cup that was set
// once from one set again or not at all.
class cTestCup : public cCupCtrl
{
public:
    using cCupCtrl::cCupCtrl;
    void SetCup(int kind) override
    {
        cups.push_back(kind);
        cCupCtrl::SetCup(kind);
    }
    std::vector<int> cups;
};

class ResultsWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        level = new cFakeLevel();
        // The result windows work on the screen in focus, so the fake level has to be that screen;
        // two tests move the focus away to check the other case.
        game->SetFocus("level");
        finish = MakeWindow("finish", new cFinishWF(), {"vars", "vals", "score", "close"});
        // The cup is added by hand because it must be a real cup control and not a probe, and
        // before Fill, when the window looks for its controls.
        cup = new cTestCup(finish, "cup");
        Fill(finish);
        gameOver = MakeWindow("game_over", new cGameOverWF(), {"text", "restart", "map"});
        theEnd = MakeWindow("the_end", new cTheEndWF());
        MakeWindow("level", new cBaseWF());
        (*gLocaleTable)["finishTime"] = "Time";
        (*gLocaleTable)["finishResources"] = "Income";
        (*gLocaleTable)["finishBuilds"] = "Repaired";
        (*gLocaleTable)["finishScore"] = "Score";
        // The finish moves the current level of the active player, so a player has to be logged on
        // before any window opens.
        app->Logon(app->NewPlayer("Ann"));
        player = app->GetActivePlayer();
        ASSERT_NE(player, nullptr);
    }
    // A won level of 65.5 s with an income of 57, two repaired buildings and 10570 points.
    void Win(int rating)
    {
        level->rating = rating;
        level->clock = 65.5f;
        level->income = 57;
        level->repaired = 2;
        level->score = 10570;
        // Opens the window after all results are set, then runs one update. Tests that count time
        // must include that update.
        app->OpenWindow("finish", 2);
        Update();
    }
    // The star bursts wait in the application's star system until a screen advances it.
    cParticleSystem& Stars() { return app->GetParticleManager()->GetStars(); }
    std::string Shown(vgk::cWindow* window, const char* control)
    {
        return Probe(window, control)->shown;
    }
    // Reads the member finish at the time of the call, so the window there must hold a cFinishWF.
    const cFinishWF& Finish() const { return *static_cast<cFinishWF*>(finish->GetFunction()); }

    cFakeLevel* level = nullptr;
    vgk::cWindow* finish = nullptr;
    vgk::cWindow* gameOver = nullptr;
    vgk::cWindow* theEnd = nullptr;
    cTestCup* cup = nullptr;
    cPlayerBase* player = nullptr;
};
}  // namespace

TEST_F(ResultsWFTest, TheFinishCountsUpEachRowInTurnWithTheCupOfTheRating)
{
    struct
    {
        int rating;
        std::vector<int> cups;
    } cases[] = {{4, {0}}, {3, {1}}, {2, {2}}, {1, {}}};
    for (const auto& c : cases)
    {
        // The same cup control serves every case, so the kinds recorded for the case before are
        // dropped.
        cup->cups.clear();
        Win(c.rating);
        EXPECT_EQ(Shown(finish, "vars"), "Time\nIncome\nRepaired");
        // The time takes 1 s; income and repairs still show 0 until their turn.
        Update(29);
        EXPECT_EQ(Finish().GetPhase(), 0);
        EXPECT_TRUE(cup->cups.empty());
        Update(2);
        EXPECT_EQ(Finish().GetPhase(), 1);
        // 65.5 s reads 01:06, rounded up; greyed while the rows still count.
        EXPECT_EQ(Shown(finish, "vals"), "^9A9A9AFF01:06\n0\n0^^") << c.rating;
        EXPECT_EQ(cup->cups, c.cups) << c.rating;
        // Income 1 s, two buildings 0.4 s, score 1 s.
        Update(80);
        EXPECT_EQ(Finish().GetPhase(), 3);
        EXPECT_EQ(Shown(finish, "vals"), "01:06\n57\n2");
        EXPECT_EQ(Shown(finish, "score"), "Score 10570");
        app->CloseAllWindows();
        Settle();
        EXPECT_FALSE(cup->TestFlag(vgk::CTRL_VISIBLE)) << "hidden for the next time";
    }
}

// A look while the count runs reads grey figures, never a final-looking score; the time
// shown and the gold limit under it agree with the cup, also a fraction over the limit.
TEST_F(ResultsWFTest, TheShownTimeTheGoldLimitAndTheCupAgreeAndCountingFiguresAreGrey)
{
    // Replaces the fixture's window for this test with one that has a gold line as well.
    finish = MakeWindow("finish_gold", new cFinishWF(), {"vars", "vals", "score", "gold", "close"});
    new cTestCup(finish, "cup");
    Fill(finish);
    (*gLocaleTable)["finishGold"] = "Gold";
    struct
    {
        float clock;
        int rating;
        // Times are rounded up to whole seconds: 175.4 reads 176 s or 02:56, past the limit, so
        // its rating is one lower. 174.2 reads 175 s or 02:55, the limit itself.
        const char* time;
    } cases[] = {{175.0f, 4, "02:55"}, {175.4f, 3, "02:56"}, {174.2f, 4, "02:55"}};
    for (const auto& c : cases)
    {
        level->limit = 262.5f;  // gold up to 175 s
        level->rating = c.rating;
        level->clock = c.clock;
        level->score = 16000;
        app->OpenWindow("finish_gold", 2);
        // With the update of the opening, about 1 s has passed: the time row is done, but the
        // score is still counting.
        Update(31);
        EXPECT_EQ(Shown(finish, "gold"), "Gold 02:55");
        EXPECT_EQ(Shown(finish, "score").find("Score ^9A9A9AFF"), 0u) << "still counting";
        Update(100);
        // The first five characters are the time row, without the rows below it.
        EXPECT_EQ(Shown(finish, "vals").substr(0, 5), c.time) << c.clock;
        EXPECT_EQ(Shown(finish, "score"), "Score 16000");
        app->CloseAllWindows();
        Settle();
    }
    level->limit = 0.0f;
    app->OpenWindow("finish_gold", 2);
    Update();
    EXPECT_EQ(Shown(finish, "gold"), "") << "no limit, no gold time";
}

TEST_F(ResultsWFTest, ShowingTheFinishOpensTheNextLevelAndMakesItCurrent)
{
    player->currentLevel = 3;
    Win(4);
    EXPECT_EQ(player->currentLevel, 4);
    EXPECT_EQ(player->levels[4].state, 1);
    // After the last level nothing moves.
    app->CloseAllWindows();
    Settle();
    // The last index is the count less one; one more step would leave the level table.
    player->currentLevel = app->GetLevelCount() - 1;
    Win(4);
    EXPECT_EQ(player->currentLevel, app->GetLevelCount() - 1);
}

TEST_F(ResultsWFTest, CloseEndsTheCountAtOnceThenSavesAndLeavesForTheMap)
{
    Win(3);
    Update(5);
    // While the count runs, the first close just ends it; the second, by key, leaves the screen.
    PostClick(finish, "close");
    Update();
    EXPECT_TRUE(app->screens.empty());
    // One phase an update: the cup first, then the rows, all with their final values.
    Update();
    EXPECT_EQ(cup->cups, std::vector<int>{1});
    Update(3);
    EXPECT_EQ(Finish().GetPhase(), 3);
    EXPECT_EQ(Shown(finish, "vals"), "01:06\n57\n2");
    EXPECT_EQ(Shown(finish, "score"), "Score 10570");

    gui->OnKeyDown(13);
    Update(2);
    EXPECT_EQ(app->screens, std::vector<std::string>{"map<level"});
    EXPECT_TRUE(std::filesystem::exists(m_root + "/app/conf/settings.lua"));
}

TEST_F(ResultsWFTest, AfterTheLastLevelTheFinishGivesWayToTheEnd)
{
    level->name = "040";
    Win(4);
    Settle();
    // Lets the count run out, 3.3 s in all, so that a single close is enough to leave.
    Update(100);
    PostClick(finish, "close");
    Settle();
    EXPECT_FALSE(gui->IsWndShown("finish"));
    EXPECT_TRUE(gui->IsWndShown("the_end"));
    EXPECT_TRUE(app->screens.empty());
    game->OnMouseDown(0, 10, 10);
    EXPECT_EQ(app->screens, std::vector<std::string>{"map<level"});
}

TEST_F(ResultsWFTest, AFinishWithoutItsControlsNeitherCountsNorCloses)
{
    // The four named controls are there but the cup is not, and one missing control is enough to
    // stop the window from working.
    vgk::cWindow* bare = MakeWindow("bare", new cFinishWF(), {"vars", "vals", "score", "close"});
    Fill(bare);
    EXPECT_TRUE(Logged("[bare] Some controls not found"));
    gui->ShowWnd("bare");
    Settle();
    PostClick(bare, "close");
    Settle();
    EXPECT_EQ(Probe(bare, "vals")->shown, "");
    EXPECT_TRUE(app->screens.empty());
    gui->OnKeyDown(27);
    Settle();
    EXPECT_FALSE(gui->IsWndShown("bare"));
}

TEST_F(ResultsWFTest, OverAnotherScreenTheFinishCountsNothingAndStillLeaves)
{
    new vgk::cWidget("map");
    // The focus is on a plain widget with no results to read, so there is no count to end and the
    // first close leaves at once.
    game->SetFocus("map");
    player->currentLevel = 3;
    Win(4);
    Update(100);
    EXPECT_EQ(player->currentLevel, 3);
    EXPECT_TRUE(cup->cups.empty());
    PostClick(finish, "close");
    Update();
    EXPECT_EQ(app->screens, std::vector<std::string>{"map<level"});
}

TEST_F(ResultsWFTest, GameOverRestartsInPlaceOrLeavesForTheMap)
{
    app->OpenWindow("game_over", 2);
    Settle();
    // Space restarts the level, while Escape further down leaves for the map without a reload.
    gui->OnKeyDown(32);
    Settle();
    EXPECT_EQ(level->reloads, 1);
    EXPECT_EQ(level->mode, 1);
    EXPECT_FALSE(gui->IsWndShown("game_over"));

    app->OpenWindow("game_over", 2);
    Settle();
    gui->OnKeyDown(27);
    Update(2);
    EXPECT_EQ(app->screens, std::vector<std::string>{"map<level"});
    EXPECT_EQ(level->reloads, 1);

    // Another screen cannot be restarted.
    new vgk::cWidget("map");
    game->SetFocus("map");
    // The button's message is sent straight to the window. It is answered with 1, yet the reload
    // count stays where it was.
    EXPECT_EQ(gameOver->Call(GUI_CLICK, 0, Id(gameOver, "restart")), 1);
    EXPECT_EQ(level->reloads, 1);
}

TEST_F(ResultsWFTest, TheEndBurstsStarsFromTheSeedAtItsOwnPace)
{
    app->SetSeed(12345);
    uint32_t seed = 12345;
    // Repeats the application's random numbers: the seed moves on with 32-bit wrap-around, and its
    // low 15 bits divided by 32768 give a value from 0 up to, but not including, 1.
    const auto draw = [&seed]() {
        seed = seed * 69069u + 1u;
        return static_cast<float>(seed & 0x7FFFu) / 32768.0f;
    };
    gui->ShowWnd("the_end");
    Update();
    EXPECT_EQ(Stars().GetEmitterCount(), 0);
    // The first burst comes with the first update.
    Update();
    ASSERT_EQ(Stars().GetEmitterCount(), 1);
    // The order of the draws is part of the check: delay, red, green, blue, x, y. Each stands in
    // its own statement, because the order within one expression would not be fixed. Colour parts
    // fall between 127 and 254, x from 256 to below 768 and y from 128 to below 640.
    const float d1 = draw();
    const uint32_t r = static_cast<uint32_t>((draw() * 0.5f + 0.5f) * 255.0f);
    const uint32_t g = static_cast<uint32_t>((draw() * 0.5f + 0.5f) * 255.0f);
    const uint32_t b = static_cast<uint32_t>((draw() * 0.5f + 0.5f) * 255.0f);
    const float x = draw() * 512.0f + 256.0f;
    const float y = draw() * 512.0f + 128.0f;
    const cParticleEmitter& first = *Stars().GetEmitter(0);
    EXPECT_EQ(first.spread, 30.0f);
    EXPECT_EQ(first.colorStart, 0xFF000000u | (r << 16) | (g << 8) | b);
    EXPECT_EQ(first.position.x, x);
    EXPECT_EQ(first.position.y, y);

    // The next one after d1 x 0.2 + 0.3 s, counted down in 33 ms updates.
    float countdown = d1 * 0.2f + 0.3f;
    int updates = 0;
    while (countdown >= 0.0f)
    {
        countdown -= 0.033f;
        ++updates;
    }
    Update(updates - 1);
    EXPECT_EQ(Stars().GetEmitterCount(), 1);
    Update();
    EXPECT_EQ(Stars().GetEmitterCount(), 2);
    // Four more seconds at 0.3 to 0.5 s a burst.
    Update(120);
    EXPECT_GE(Stars().GetEmitterCount(), 10);
    EXPECT_LE(Stars().GetEmitterCount(), 16);
    EXPECT_EQ(static_cast<cTheEndWF*>(theEnd->GetFunction())->GetBurstCount(),
              Stars().GetEmitterCount());

    gui->OnKeyDown('A');
    EXPECT_EQ(app->screens, std::vector<std::string>{"map<level"});
}

TEST_F(ResultsWFTest, TheAchievementPopupClosesItselfAfterFiveSeconds)
{
    vgk::cWindow* popup = MakeWindow("level_achieve", new cAchievePopupWF(), {"name"});
    // A reference, so that the later checks see the fade's present target: 1 while the popup
    // stays, 0 once it is closing.
    const auto& fade = static_cast<cBaseWF*>(popup->GetFunction())->GetAlpha();
    gui->ShowWnd("level_achieve");
    Update();
    // Opening another window spares it.
    app->OpenWindow("game_over", 2);
    // 151 updates of 33 ms leave 17 ms; the 152nd closes it.
    Update(151);
    EXPECT_EQ(fade.to, 1.0f);
    Update();
    EXPECT_EQ(fade.to, 0.0f);
    // The target turns to 0 when the popup starts to close; the window is hidden after the fade
    // has run.
    Settle();
    EXPECT_FALSE(gui->IsWndShown("level_achieve"));
}

TEST_F(ResultsWFTest, KeysNeverReachTheLevelUnderTheTalkAndResultsWindows)
{
    MakeWindow("talk", new cTalkWF());
    level->talkLines = 3;
    for (const char* name : {"talk", "finish", "game_over", "the_end"})
    {
        app->OpenWindow(name, 2);
        Settle();
        for (int key : {27, 65, 9})
        {
            // The key goes in through the game, not the window system, since that is the way on
            // which it could reach the level.
            game->OnKeyDown(key);
            EXPECT_TRUE(level->keys.empty()) << name << " let " << key << " through";
            // Emptied so that one key let through is reported once and not again for the keys
            // after it.
            level->keys.clear();
        }
    }
    // With no window up the level hears its keys.
    app->CloseAllWindows();
    Settle();
    // The counter-check: the fake does record keys, so the empty lists above mean that the windows
    // held them back.
    game->OnKeyDown(27);
    EXPECT_EQ(level->keys, std::vector<int>{27});
}

TEST_F(ResultsWFTest, AWinThatCannotBeSavedIsToldOnTheMapAndSavedAtTheNextSavePoint)
{
    (*gLocaleTable)["ErrorSaveProgress"] = "Not saved: %s.";
    (*gLocaleTable)["SaveCauseNoSpace"] = "no space left";
    MakeWindow("map", new cBaseWF());
    Win(3);
    // A change made after the win and before the failing save, used at the end to see whether the
    // later save reached the disk.
    player->levels[0].state = 3;
    {
        // The disk counts as full for as long as this object lives, so the brackets end the
        // shortage before the map opens.
        const cFullDisk full;
        PostClick(finish, "close");
        Update();
        // The click before ended the count; this key leaves the level and meets the full disk.
        gui->OnKeyDown(13);
        Update(2);
    }
    EXPECT_EQ(app->screens, std::vector<std::string>{"map<level"});
    EXPECT_TRUE(app->boxes.empty()) << "the screen change would close it";
    // The map screen opens its window: the box stands in front of it and gives it back.
    app->OpenWindow("map", 1);
    ASSERT_EQ(app->boxes.size(), 1u);
    EXPECT_EQ(app->boxes[0].flags, MB_ICON_ERROR | MB_BUTTONS_OK);
    EXPECT_EQ(app->boxes[0].text, "Not saved: no space left.");
    EXPECT_FALSE(gui->IsWndShown("map"));
    // Dismissing the box runs its command, which brings back the map window that the box had taken
    // the place of.
    app->RunMessageBoxCommand(app->boxes[0].command, 0);
    EXPECT_TRUE(gui->IsWndShown("map"));
    app->OpenWindow("map", 1);
    EXPECT_EQ(app->boxes.size(), 1u) << "told once";

    EXPECT_EQ(app->Save(), 0);
    // A separate player object loads the file, so the state 3 must come from disk and not from the
    // player still in memory.
    cPlayer saved(player->id);
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.levels[0].state, 3);
}
