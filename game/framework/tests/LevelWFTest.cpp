/*
 * Drives the level's HUD window over a fake level and checks its counters, time bars, goal panel,
 * tips and fading. SetUp builds the window with the control names the HUD looks up, along with the
 * tip and escape windows it opens. A test writes the fake level's fields, lets the GUI run with
 * Update or Settle, and reads what the probe controls were given. How soon a change shows depends
 * on the part: the bars follow each update, the counters every fourth, and the goals on a "level"
 * message or when the HUD is opened.
 */
#include "BaseWFFixture.h"
#include "LevelScreenFake.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/files/Image.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/BonusCtrl.h"
#include "game/framework/LevelWF.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/TaskPopupWF.h"

namespace
{
class LevelWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        level = new cFakeLevel();
        // The HUD takes its data from the focused screen. With the focus on another one it shows
        // nothing, as a later test checks.
        game->SetFocus("level");
        hud = MakeWindow("level", new cLevelWF(), {"food", "wood", "money", "mana", "menu"});
        time = new vgk::cProgressBarSysCtrl(hud, "time");
        minute = new vgk::cProgressBarSysCtrl(hud, "minute");
        // The first digit is the goal's slot and the second the part of its text: label_task10 is
        // the count of the second goal, label_task11 its state. Each slot also has an icon and a
        // frame that the mouse can point at.
        for (int i = 0; i < 3; ++i)
        {
            const std::string n = std::to_string(i);
            for (const std::string& name :
                 {"label_task" + n + "0", "label_task" + n + "1", "image_task" + n})
                new cProbeCtrl(hud, name);
            new vgk::cCtrl(hud, "frame_task" + n);
        }
        // Near misses for the tip tests: a number below zero, one beyond the three slots, and a
        // name one letter short of the prefix.
        for (const char* name : {"frame_task-1", "frame_task7", "frame_tas"})
            new vgk::cCtrl(hud, name);
        bonus = new cBonusCtrl(hud, "bonus0");
        // The window looks up its controls when it is filled, so this has to follow the last
        // control made above.
        Fill(hud);
        tip = MakeWindow("level_task", new cTaskPopupWF(), {"text"});
        MakeWindow("escape", new cBaseWF());

        cImage image;
        image.Create(0, 4, 4, 1);
        vgk::cTexture* sheet = RegisterTexture("sheet", image);
        cTextureInfoExNode frame;
        frame.u = 0.25f;
        frame.cu = 0.5f;
        frame.cv = 0.5f;
        frame.w = frame.h = 48.0f;
        // A goal's icon names a sprite, and the image control is given that sprite's texture. The
        // tests therefore look for "sheet" and not for "task_people".
        for (const char* name : {"task_people", "task_wood"})
        {
            cTextureInfoEx* sprite = cTextureInfoEx::Create(name);
            sprite->SetTexture(sheet);
            sprite->SetFrames(0.0f, &frame, 1);
        }
        (*gLocaleTable)["TaskPeople"] = "Bring the people home";
    }
    void TearDown() override
    {
        // These registries are global and would carry their entries into the next test. The
        // sprites go first, because they refer to a texture in the second registry.
        g_spriteInfoMap.clear();
        g_textureRegistry.clear();
        WFTest::TearDown();
    }
    void OpenHud()
    {
        app->OpenWindow("level", 2);
        // The first update reaches the window at the next GUI update.
        Update();
    }
    std::string Text(const std::string& control) { return Probe(hud, control)->shown; }
    // Sends the message straight to the control, without moving a mouse, so a test can also
    // deliver enter and leave in an order of its choosing.
    void Enter(const std::string& control, int message = GUI_MOUSEENTER)
    {
        hud->GetCtrl(hud->FindCtrl(control))->OnMessage(message, 0, 0);
    }

    cFakeLevel* level = nullptr;
    vgk::cWindow* hud = nullptr;
    vgk::cWindow* tip = nullptr;
    vgk::cProgressBarSysCtrl* time = nullptr;
    vgk::cProgressBarSysCtrl* minute = nullptr;
    cBonusCtrl* bonus = nullptr;
};
}  // namespace

TEST_F(LevelWFTest, CountersRefreshOnEveryFourthUpdateAndTheBarsOnEveryOne)
{
    level->resources[0] = 60;
    level->resources[3] = 7;
    level->clock = 30.0f;
    // With 30 of 120 gone, 90 are left and the time bar shows 0.75. The other bar shows a tenth of
    // the production timer: 2.5 gives 0.25 and 9 gives 0.9.
    level->limit = 120.0f;
    level->production = 2.5f;
    OpenHud();
    // The update inside OpenHud does not count towards the four: three more leave the counter
    // empty and the next one fills it.
    Update(3);
    EXPECT_EQ(Text("food"), "");
    EXPECT_FLOAT_EQ(time->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(minute->GetValue(), 0.25f);
    Update();
    EXPECT_EQ(Text("food"), "60");
    EXPECT_EQ(Text("wood"), "0");
    EXPECT_EQ(Text("mana"), "7");

    // The timer starts again from 0: the next change shows four updates later, not three.
    level->resources[0] = 45;
    level->production = 9.0f;
    Update(3);
    EXPECT_EQ(Text("food"), "60");
    EXPECT_FLOAT_EQ(minute->GetValue(), 0.9f);
    Update();
    EXPECT_EQ(Text("food"), "45");
}

TEST_F(LevelWFTest, TheTimeBarShowsTheShareOfTheLimitLeft)
{
    struct
    {
        float clock;
        float limit;
        float shown;
    } cases[] = {{50.0f, 0.0f, 1.0f},  // no limit: full
                 {50.0f, -5.0f, 1.0f},
                 {25.0f, 100.0f, 0.75f},
                 {100.0f, 100.0f, 0.0f},
                 {150.0f, 100.0f, 0.0f}};  // past the limit the level goes on
    OpenHud();
    for (const auto& c : cases)
    {
        level->clock = c.clock;
        level->limit = c.limit;
        // One update is enough, because the bars do not wait for the counters' refresh.
        Update();
        EXPECT_FLOAT_EQ(time->GetValue(), c.shown) << c.clock << " of " << c.limit;
    }
}

TEST_F(LevelWFTest, TheGoalPanelShowsMetAndUnmetGoalsOnRefresh)
{
    level->goals = {{"task_people", "TaskPeople", "x8", "5 left"},
                    {"task_wood", "TaskWood", "^00FF00FFx200^^", "^00FF00FFDone^^"}};
    OpenHud();
    EXPECT_EQ(Text("label_task00"), "x8") << "shown with the level's goals";
    // Changing the field shows nothing by itself; the "level" message makes the panel read the
    // goals again. Going to 4 and back to 5 shows that each message does so.
    level->goals[0].state = "4 left";
    SendMessage("level");
    EXPECT_EQ(Text("label_task01"), "4 left");
    level->goals[0].state = "5 left";
    SendMessage("level");
    EXPECT_EQ(Text("label_task00"), "x8");
    EXPECT_EQ(Text("label_task01"), "5 left");
    EXPECT_EQ(Text("label_task10"), "^00FF00FFx200^^");
    EXPECT_EQ(Text("label_task11"), "^00FF00FFDone^^");
    EXPECT_EQ(Probe(hud, "image_task0")->texture, "sheet");
    EXPECT_TRUE(Probe(hud, "image_task1")->TestFlag(vgk::CTRL_VISIBLE));
    // Two goals: the third slot is empty, its icon and its panel hidden.
    EXPECT_EQ(Text("label_task20"), "");
    EXPECT_FALSE(Probe(hud, "image_task2")->TestFlag(vgk::CTRL_VISIBLE));
    EXPECT_FALSE(GetControl(hud, "frame_task2")->TestFlag(vgk::CTRL_VISIBLE));
    EXPECT_TRUE(GetControl(hud, "frame_task1")->TestFlag(vgk::CTRL_VISIBLE));

    // An icon that names no sprite: a warning, and the slot keeps what it showed.
    level->goals[1] = {"task_gone", "TaskWood", "x1", "1 left"};
    SendMessage("level");
    EXPECT_TRUE(Logged("Unknown task icon: task_gone"));
    EXPECT_EQ(Text("label_task10"), "^00FF00FFx200^^");
}

TEST_F(LevelWFTest, PointingAtAGoalShowsItsDescriptionAndBadIndicesCloseTheTip)
{
    level->goals = {{"task_people", "TaskPeople", "x8", "5 left"}};
    OpenHud();
    Enter("frame_task0");
    EXPECT_EQ(Probe(tip, "text")->shown, "Bring the people home");
    EXPECT_TRUE(gui->IsWndShown("level_task"));
    Settle();
    Enter("frame_task0", GUI_MOUSELEAVE);
    // The tip fades out, so it counts as shown until the GUI has settled.
    Settle();
    EXPECT_FALSE(gui->IsWndShown("level_task"));

    // Beyond the goals, before the first, or no number at all: the tip is closed, never read.
    for (const char* name : {"frame_task1", "frame_task-1", "frame_task7"})
    {
        Enter("frame_task0");
        Settle();
        // Emptied by hand so that any text written for a bad index would show up, even in a tip
        // that is closed again at once.
        Probe(tip, "text")->shown.clear();
        Enter(name);
        Settle();
        EXPECT_FALSE(gui->IsWndShown("level_task")) << name;
        EXPECT_EQ(Probe(tip, "text")->shown, "") << name;
    }
    // Another control, and an id outside the window: nothing at all.
    Enter("frame_task0");
    Enter("frame_tas");
    // One index past the last control and one below zero, neither of which may be used to fetch a
    // control. The tip opened above has to stay as it is.
    hud->Call(GUI_MOUSEENTER, 0, static_cast<int>(hud->GetCtrlCount()) + 3);
    hud->Call(GUI_MOUSELEAVE, 0, -1);
    Settle();
    EXPECT_TRUE(gui->IsWndShown("level_task"));
}

// The stock, the time bar and a running bonus say what they count, in a tip beside them
// towards the middle of the screen; a goal's tip goes back beside the goal panels.
TEST_F(LevelWFTest, PointingAtACounterShowsWhatItCountsBesideIt)
{
    // The frame is the part of the tip that gets moved. Its size, 300 by 96, enters the positions
    // worked out below.
    auto* frame = new vgk::cFrameCtrl(tip, "frame");
    frame->SetRect(548.0f, 560.0f, 300.0f, 96.0f, 0);
    time->SetRect(526.0f, 730.0f, 288.0f, 20.0f, 0);
    bonus->SetRect(16.0f, 16.0f, 64.0f, 64.0f, 0);
    (*gLocaleTable)["hud_time"] = "Time left";
    (*gLocaleTable)["hud_bonus"] = "Its ring empties";
    (*gLocaleTable)["hud_bonus_fast_food"] = "food pays more";
    (*gLocaleTable)["bonus_fast_food"] = "Quick food";
    level->goals = {{"task_people", "TaskPeople", "x8", "5 left"}};
    OpenHud();

    Enter("time");
    EXPECT_EQ(Probe(tip, "text")->shown, "Time left");
    EXPECT_TRUE(gui->IsWndShown("level_task"));
    // The bar's middle is at 526 + 144 = 670, and half the tip's width to the left of that is 520.
    // The tip's foot stands 8 above the bar's top at 730, which puts its own top at 626.
    EXPECT_FLOAT_EQ(frame->GetRect().x, 526.0f + 144.0f - 150.0f);
    EXPECT_FLOAT_EQ(frame->GetRect().y + 96.0f, 730.0f - 8.0f) << "the tip does not stand on the bar's side towards the middle";

    bonus->Start("bonus_fast_food", 30.0f);
    Enter("bonus0");
    // The first line joins the bonus's name with the text found under "hud_" and its key; the
    // second is the one for bonuses in general.
    EXPECT_EQ(Probe(tip, "text")->shown, "Quick food: food pays more\nIts ring empties");
    // Centred on the gauge, the tip would start at 48 - 150 = -102, so it is held 8 from the edge.
    // The gauge is near the top of the screen, so the tip goes below it, at 88.
    EXPECT_FLOAT_EQ(frame->GetRect().x, 8.0f) << "the tip runs off the screen's left edge";
    EXPECT_FLOAT_EQ(frame->GetRect().y, 16.0f + 64.0f + 8.0f) << "the tip does not stand on the gauge's side towards the middle";

    Enter("frame_task0");
    EXPECT_EQ(Probe(tip, "text")->shown, "Bring the people home");
    // The counters moved this same frame, so the HUD has to remember where it first stood and put
    // it back for a goal.
    EXPECT_FLOAT_EQ(frame->GetRect().x, 548.0f);
    EXPECT_FLOAT_EQ(frame->GetRect().y, 560.0f);
    Enter("frame_task0", GUI_MOUSELEAVE);
    Enter("time");
    Enter("time", GUI_MOUSELEAVE);
    Settle();
    EXPECT_FALSE(gui->IsWndShown("level_task"));
}

TEST_F(LevelWFTest, MenuOpensTheEscapeMenuAndHidingStopsTheBonusGauges)
{
    OpenHud();
    bonus->Start("bonus_speed", 30.0f);
    Update(5);
    EXPECT_EQ(hud->Call(GUI_CLICK, 0, Id(hud, "menu")), 1);
    Settle();
    EXPECT_TRUE(gui->IsWndShown("escape"));
    EXPECT_FALSE(gui->IsWndShown("level"));
    EXPECT_TRUE(bonus->IsIdle());
}

// A quick restart: the escape menu fades the HUD out, the restarted level recounts its goals
// while the HUD is still fading, and the HUD shown again has the new count. A level change
// while it is hidden is shown as well.
TEST_F(LevelWFTest, TheGoalPanelFollowsARecountWhileTheHudFadesOutAndALevelChange)
{
    level->goals = {{"task_people", "TaskPeople", "x8", "5 left"}};
    OpenHud();
    SendMessage("level");
    Settle();
    ASSERT_EQ(Text("label_task01"), "5 left");
    app->OpenWindow("escape", 2);
    Update(2);
    // Makes sure the recount below arrives during the fade; with the HUD already hidden this would
    // test the other case.
    ASSERT_TRUE(gui->IsWndShown("level")) << "still fading out";
    level->goals = {{"task_people", "TaskPeople", "x8", "8 left"}};
    SendMessage("level");
    Settle();
    OpenHud();
    EXPECT_EQ(Text("label_task01"), "8 left");

    app->OpenWindow("escape", 2);
    Settle();
    ASSERT_FALSE(gui->IsWndShown("level"));
    // No message is sent this time, so the new goals can appear only if opening the HUD reads them
    // again.
    level->goals = {{"task_wood", "TaskWood", "x200", "200 left"}};
    OpenHud();
    EXPECT_EQ(Text("label_task01"), "200 left");
}

// The HUD lies along the screen's edges: coming and going it fades where it stands, never
// swelling past them as a dialog does.
TEST_F(LevelWFTest, TheHudFadesInAndOutWithoutTheDialogsZoom)
{
    auto* probe = new cTransformProbe(hud, "probe");
    // Starts from a transform without scale or shift, so anything the probe records at the draw
    // was added by the window.
    g_render->SetTransform(mat4(), TRANSFORM_WORLD);  // as the scene leaves it
    gui->ShowWnd("level");
    Update(5);
    const auto* function = static_cast<const cBaseWF*>(hud->GetFunction());
    // The draw has to fall in the middle of the fade. Once the fade is complete, a scale of 1
    // would prove nothing.
    ASSERT_LT(function->GetAlpha().value, 1.0f);
    hud->Call(GUI_DRAW, 0, 0);
    EXPECT_EQ(probe->scale, 1.0f) << "fading in";
    EXPECT_EQ(probe->shiftX, 0.0f);
    Update(20);
    gui->CloseWnd("level");
    Update(3);
    ASSERT_LT(function->GetAlpha().value, 1.0f);
    ASSERT_GT(function->GetAlpha().value, 0.0f);
    hud->Call(GUI_DRAW, 0, 0);
    EXPECT_EQ(probe->scale, 1.0f) << "fading out";
    EXPECT_EQ(probe->shiftY, 0.0f);
}

TEST_F(LevelWFTest, AnotherScreenLeavesTheHudAsItWas)
{
    new vgk::cWidget("map");
    // The level still exists and has data, but it no longer has the focus, and the HUD must not
    // reach past the focused screen to find it.
    game->SetFocus("map");
    level->resources[0] = 60;
    level->goals = {{"task_people", "TaskPeople", "x8", "5 left"}};
    OpenHud();
    // Eight updates are enough for two counter refreshes, so the empty text below is not just a
    // matter of timing.
    Update(8);
    SendMessage("level");
    Enter("frame_task0");
    EXPECT_EQ(Text("food"), "");
    EXPECT_EQ(Text("label_task00"), "");
    EXPECT_FALSE(gui->IsWndShown("level_task"));
}

TEST_F(LevelWFTest, AHudWithoutItsCountersLogsAndOnlyFades)
{
    vgk::cWindow* bare = MakeWindow("bare", new cLevelWF(), {"food", "wood", "money", "mana"});
    new vgk::cProgressBarSysCtrl(bare, "time");
    // "minute" of the wrong kind counts as missing.
    new cProbeCtrl(bare, "minute");
    EXPECT_EQ(bare->Call(GUI_FILLED, 0, 0), 0);
    EXPECT_TRUE(Logged("[bare] Some controls not found"));
    level->resources[0] = 60;
    gui->ShowWnd("bare");
    // Again long enough for two refreshes: with controls missing, even the counters that were
    // found stay empty.
    Update(8);
    EXPECT_EQ(Probe(bare, "food")->shown, "");
    // Key 27 still closes the window, so the general window behaviour goes on without the
    // counters.
    gui->OnKeyDown(27);
    Settle();
    EXPECT_FALSE(gui->IsWndShown("bare"));
}
