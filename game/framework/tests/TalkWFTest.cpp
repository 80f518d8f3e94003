/*
 * Plays the talk and training windows against a fake level that records what reaches it. The talk
 * tests send clicks and keys through the game, move time with Update, and check which line is
 * shown, its opacity and when the level gets its input back. The training tests call ShowHint
 * directly and read back the arrow's place, the text and whether the level's hover is blocked.
 * Both fixtures make the level first, then the window with its controls, and fill the window last.
 */
#include "BaseWFFixture.h"
#include "LevelScreenFake.h"

#include "engine/gui/FrameCtrl.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/FaceCtrl.h"
#include "game/framework/TalkWF.h"
#include "game/framework/TrainingWF.h"

namespace
{
// A talk screen that opens its windows as the level screen does.
class cTalkingLevel : public cFakeLevel
{
public:
    // The base class counts the call for the tests; opening the level window on top of that shows
    // whether the player gets back to it.
    void EndTalk() override
    {
        cFakeLevel::EndTalk();
        g_middle->OpenWindow("level", 2);
    }
    // The window is opened before the first line is asked for. NextTalkLine moves the index on, so
    // it stands at 1 once this returns.
    void StartTalk()
    {
        g_middle->OpenWindow("talk", 2);
        talkIndex = 0;
        NextTalkLine();
    }
};

// Keeps the last scale it was given where a test can read it, and passes it on so the control
// behaves as usual.
class cTestArrow : public cAnimationCtrl
{
public:
    using cAnimationCtrl::cAnimationCtrl;
    void SetScale(float sx, float sy) override
    {
        scale = {sx, sy};
        cAnimationCtrl::SetScale(sx, sy);
    }
    vec2 scale{1.0f, 1.0f};
};

class TalkWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        level = new cTalkingLevel();
        game->SetFocus("level");
        talk = MakeWindow("talk", new cTalkWF(), {"left_text", "right_text"});
        talk->SetModal(true);  // as its layout makes it
        new cFaceCtrl(talk, "left_face");
        new cFaceCtrl(talk, "right_face");
        Fill(talk);
        MakeWindow("level", new cBaseWF());
    }
    // The cast relies on SetUp having given this window a cTalkWF.
    float Alpha() const { return static_cast<cTalkWF*>(talk->GetFunction())->GetTalkAlpha(); }
    void Click() { game->OnMouseDown(0, 100, 100); }

    cTalkingLevel* level = nullptr;
    vgk::cWindow* talk = nullptr;
};

class TrainingWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        level = new cFakeLevel();
        game->SetFocus("level");
        training = MakeWindow("training", new cTrainingWF());
        arrow = new cTestArrow(training, "arrow");
        arrow->SetRect(0.0f, 0.0f, 64.0f, 64.0f, 0);
        auto* frame = new vgk::cFrameCtrl(training, "frame");
        // The frame covers x from 262 to 762 and y from 540 to 680; the pointer tests below use
        // points inside it and on its left edge.
        frame->SetFrame(262.0f, 540.0f, 500.0f, 140.0f, 8.0f, 8.0f, 0);
        new cProbeCtrl(training, "text");
        Fill(training);
        (*gLocaleTable)["ClickToContinue"] = "Click to continue";
    }
    cTrainingWF& Hint() { return *static_cast<cTrainingWF*>(training->GetFunction()); }
    std::string Text() { return Probe(training, "text")->shown; }

    cFakeLevel* level = nullptr;
    vgk::cWindow* training = nullptr;
    cTestArrow* arrow = nullptr;
};
}  // namespace

TEST_F(TalkWFTest, EachLineFadesInAndTheLastClickOpensTheHud)
{
    level->talkLines = 3;
    level->StartTalk();
    EXPECT_EQ(level->talkIndex, 1);
    EXPECT_EQ(Alpha(), 0.0f);
    // Three opacity a second: eleven updates of 33 ms make the line opaque.
    Update(6);
    // One update adds 0.033 * 3 = 0.099. The value 0.495 is five of these, so the first of the six
    // updates adds nothing.
    EXPECT_NEAR(Alpha(), 0.495f, 1e-4f);
    Update(6);
    // Eleven of the twelve updates have counted by now: 11 * 0.099 = 1.089, cut to 1.
    EXPECT_EQ(Alpha(), 1.0f);

    // A click during a fade shows the next line and starts its fade from 0.
    Click();
    EXPECT_EQ(level->talkIndex, 2);
    EXPECT_EQ(Alpha(), 0.0f);
    Update(3);
    Click();
    EXPECT_EQ(level->talkIndex, 3);
    EXPECT_EQ(Alpha(), 0.0f);
    // The third and last line is on screen, but showing it does not end the talk; that takes one
    // more press.
    EXPECT_EQ(level->talkEnds, 0);

    // Every line shown: the next key ends the talk; the window goes at the second update.
    game->OnKeyDown(65);
    EXPECT_EQ(level->talkEnds, 1);
    // The level window is already open while the talk is still there, so there is no moment
    // without either.
    EXPECT_TRUE(gui->IsWndShown("level"));
    Update();
    EXPECT_TRUE(gui->IsWndShown("talk"));
    EXPECT_GT(Alpha(), 0.0f) << "no fade-out";
    Update();
    EXPECT_FALSE(gui->IsWndShown("talk"));
}

TEST_F(TalkWFTest, PressesThatSkipTheTalkQuicklyNeverReachTheLevel)
{
    level->talkLines = 2;
    level->StartTalk();
    Click();
    Click();  // every line shown: this press ends the talk
    // The player goes on clicking as fast as before: the fading talk takes each press.
    for (int i = 0; i < 4; ++i)
    {
        // Without presses the talk is gone after 15 updates, as the end of this test shows. Here
        // 24 pass and it is still open, so each press has put off its end.
        Update(6);
        Click();
        game->OnMouseUp(0, 100, 100);
        EXPECT_TRUE(gui->IsWndShown("talk")) << i;
    }
    EXPECT_EQ(level->presses, 0);
    // It fades out and ends once the presses stop; the next one is the level's.
    Update(7);
    EXPECT_LT(Alpha(), 0.5f);
    // Unlike the key in the test above, a click that ends the talk reports the end only when the
    // fade is over.
    EXPECT_EQ(level->talkEnds, 0);
    Update(8);
    EXPECT_EQ(level->talkEnds, 1);
    EXPECT_FALSE(gui->IsWndShown("talk"));
    Click();
    EXPECT_EQ(level->presses, 1);
}

TEST_F(TalkWFTest, EscEndsTheTalkAtOnce)
{
    level->talkLines = 3;
    level->StartTalk();
    game->OnKeyDown(27);
    EXPECT_EQ(level->talkEnds, 1);
    // Esc does not show the next line first: the index stays at 1 and two lines remain unseen.
    EXPECT_EQ(level->talkIndex, 1);
    EXPECT_FALSE(level->IsTalkOver());
    Settle();
    EXPECT_FALSE(gui->IsWndShown("talk"));
}

TEST_F(TrainingWFTest, TheArrowLiesDiagonallyOffTheFocusAsItsFlagsSay)
{
    // The arrow starts 20 units from the focus (500, 400) on both axes: left gives x 480, right
    // 520, below y 380, above 420. A negative size makes it reach away from the focus, and the
    // scale of -1 mirrors its picture to match.
    struct
    {
        int flags;
        rect placed;
        vec2 scale;
    } cases[] = {{HINT_DEFAULT, {480, 380, -64, -64}, {-1, -1}},  // below and to the left
                 {0, {520, 420, 64, 64}, {1, 1}},
                 {HINT_LEFT, {480, 420, -64, 64}, {-1, 1}},
                 {HINT_BELOW, {520, 380, 64, -64}, {1, -1}}};
    // The same arrow is used for all cases, so the size of -64 left by one case must not turn the
    // next one round.
    for (const auto& c : cases)
    {
        Hint().ShowHint(20.0f, "Click the tree", vec2{500.0f, 400.0f}, false, c.flags);
        const rect r = arrow->GetRect();
        EXPECT_EQ(r.x, c.placed.x) << c.flags;
        EXPECT_EQ(r.y, c.placed.y) << c.flags;
        EXPECT_EQ(r.w, c.placed.w) << c.flags;
        EXPECT_EQ(r.h, c.placed.h) << c.flags;
        EXPECT_EQ(arrow->scale.x, c.scale.x) << c.flags;
        EXPECT_EQ(arrow->scale.y, c.scale.y) << c.flags;
        EXPECT_TRUE(arrow->TestFlag(vgk::CTRL_VISIBLE));
        EXPECT_EQ(Text(), "Click the tree");
    }
}

TEST_F(TrainingWFTest, AFixedPointAtTheOriginHidesTheArrowAndClicksAskToContinue)
{
    Hint().ShowHint(0.0f, "Well done", vec2{0.0f, 0.0f}, true, HINT_DEFAULT);
    EXPECT_FALSE(arrow->TestFlag(vgk::CTRL_VISIBLE));
    // With true as the fourth argument the "ClickToContinue" text follows on a line of its own;
    // the hints above pass false and show their text alone.
    EXPECT_EQ(Text(), "Well done\nClick to continue");
}

TEST_F(TrainingWFTest, ReaimingMovesTheArrowWithoutRestartingTheFade)
{
    gui->ShowWnd("training");
    Hint().ShowHint(10.0f, "Here", vec2{300.0f, 300.0f}, false, HINT_DEFAULT);
    Update(6);
    const float reached = Hint().GetAlpha().value;
    EXPECT_GT(reached, 0.0f);
    Hint().ShowHint(10.0f, "Here", vec2{600.0f, 300.0f}, false, HINT_DEFAULT);
    // The new place is 600 - 10 = 590, while the unchanged opacity shows that the repeated hint
    // did not count as a new one.
    EXPECT_EQ(arrow->GetRect().x, 590.0f);
    EXPECT_EQ(Hint().GetAlpha().value, reached);
    Update();
    EXPECT_GT(Hint().GetAlpha().value, reached);
}

TEST_F(TrainingWFTest, ObjectsUnderTheFrameIgnoreThePointerUntilItLeavesOrTheHintGoes)
{
    gui->ShowWnd("training");
    training->Call(GUI_MOUSEMOVE, 0, PackGuiPos(400, 600));
    EXPECT_TRUE(level->hoverBlocked);
    training->Call(GUI_MOUSEMOVE, 0, PackGuiPos(262, 600));  // on the edge: outside
    EXPECT_FALSE(level->hoverBlocked);
    // The pointer goes back inside first, so that the false at the end can only come from closing
    // the window.
    training->Call(GUI_MOUSEMOVE, 0, PackGuiPos(400, 600));
    gui->CloseWnd("training");
    Settle();
    EXPECT_FALSE(gui->IsWndShown("training"));
    EXPECT_FALSE(level->hoverBlocked);
}

TEST_F(TrainingWFTest, ALayoutWithoutItsFrameShowsNothingAndPlacesNothing)
{
    vgk::cWindow* bare = MakeWindow("bare", new cTrainingWF(), {"text"});
    auto* loneArrow = new cTestArrow(bare, "arrow");
    // An unusual place, so that any move would show: with a frame, this hint would put the arrow
    // at x 480.
    loneArrow->SetRect(1.0f, 2.0f, 64.0f, 64.0f, 0);
    Fill(bare);
    static_cast<cTrainingWF*>(bare->GetFunction())
        ->ShowHint(20.0f, "Hidden", vec2{500.0f, 400.0f}, false, HINT_DEFAULT);
    EXPECT_EQ(loneArrow->GetRect().x, 1.0f);
    EXPECT_EQ(Probe(bare, "text")->shown, "");
    bare->Call(GUI_MOUSEMOVE, 0, PackGuiPos(400, 600));
    // With no frame there is no area to cover the level's objects, so the same point that blocks
    // them above does nothing here.
    EXPECT_FALSE(level->hoverBlocked);
}
