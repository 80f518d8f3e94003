// The tutorial driver's timing, the level's side of it, and two whole chains on test levels.
#include "RulesFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/base/FixedStep.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/TrainingWF.h"
#include "game/rules/Training.h"
#include "game/rules/Training003.h"
#include "game/rules/Training028.h"
#include "game/rules/TrainingTargets.h"
#include "game/world/Boat.h"
#include "game/world/BoatItem.h"
#include "game/world/Build.h"
#include "game/world/Item.h"
#include "game/world/ServiceUnit.h"
#include "game/world/Worker.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace
{
constexpr int kKeyA = 65;

// The hint text as the window function sets it.
class cProbeCtrl : public vgk::cCtrl
{
public:
    using cCtrl::cCtrl;
    void SetText(std::string value, int parts) override
    {
        shown = value;
        cCtrl::SetText(std::move(value), parts);
    }
    std::string shown;
};

// A step whose situation and completion the test decides, counting its Next calls.
class cProbeStep : public cTraining
{
public:
    cProbeStep(cObject* target, bool modal, int startFrom, int doneFrom, int* nexts)
        : m_startFrom(startFrom), m_doneFrom(doneFrom), m_nexts(nexts)
    {
        SetTargetObject(target);
        SetModal(modal);
        SetHint("ProbeHint");
    }
    bool CanStart() override { return ++m_asked >= m_startFrom; }
    bool IsDone() override { return m_doneFrom > 0 && ++m_checked >= m_doneFrom; }
    std::unique_ptr<cTraining> Next() override
    {
        ++*m_nexts;
        return nullptr;
    }

private:
    int m_startFrom;
    int m_doneFrom;
    int* m_nexts;
    int m_asked = 0;
    int m_checked = 0;
};

// A step that points at its target from its right and above, and is never done.
class cArrowStep : public cTraining
{
public:
    explicit cArrowStep(cObject* target)
    {
        SetTargetObject(target);
        SetFlags(0);
    }
    bool IsDone() override { return false; }
};

bool Overlap(const rect& a, const rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class TrainingTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        gui = g_game->GetGUI();
        training = gui->CreateWnd("training", new cTrainingWF());
        auto* arrow = new cAnimationCtrl(training, "arrow");
        arrow->SetRect(0.0f, 0.0f, 64.0f, 64.0f, 0);
        auto* frame = new vgk::cFrameCtrl(training, "frame");
        frame->SetFrame(100.0f, 100.0f, 800.0f, 200.0f, 8.0f, 8.0f, 0);
        new cProbeCtrl(training, "text");
        training->Call(GUI_FILLED, 0, 0);
        level->SetTrainingWindow(static_cast<cTrainingWF*>(training->GetFunction()));
        for (const char* key : {"Training024Sawmill", "Training024House", "Training024FreeMan",
                                "Training024AddMan", "Training024WorkingMan", "Training024BuildPaused",
                                "Training024AddManHouse", "Training028FireStation", "Training028FireFighter",
                                "Training028Fire", "Training019Terminal", "Training025Barrier",
                                "Training025Dynamite", "Training002RescueMan", "Training003Fish",
                                "Training003Gas", "ProbeHint"})
            (*gLocaleTable)[key] = std::string("hint ") + key;
        (*gLocaleTable)["ClickToContinue"] = "Click";
    }
    void TearDown() override
    {
        Win32Test_Reset();
        RulesTest::TearDown();
    }

    std::string Text() const
    {
        return static_cast<cProbeCtrl*>(training->GetCtrl(training->FindCtrl("text")))->shown;
    }
    cTraining* Step() const { return level->GetTraining(); }
    // 028's ground: a broken fire station with its firefighter and one fire.
    void Make028WithOneFire()
    {
        MakeBase({100, 100});
        cObject* station = level->CreateObject(OBJ_FIRE_STATION, 0);
        station->SetName("firestation0");
        station->SetTag("0");
        station->SetPosition({500, 400});
        station->Init("firestation");
        AddEntrance(station);
        Make(OBJ_FIREFIGHTER, "", {700, 200})->SetName("firefighter0");
        Make(OBJ_BARRIER, "fire", {800, 600})->SetName("fire0");
    }
    // Game steps until the current step shows its hint; the count, or -1 after the limit.
    int StepsUntilShown(int limit = 400)
    {
        for (int i = 1; i <= limit; ++i)
        {
            Steps(1);
            if (Step() && Step()->GetState() == TRAINING_SHOWN)
                return i;
        }
        return -1;
    }
    void ExpectShownOn(cObject* target, const std::string& key, bool modal)
    {
        ASSERT_NE(StepsUntilShown(), -1) << key;
        EXPECT_EQ(Step()->GetTargetObject(), target) << key;
        EXPECT_EQ(Text(), "hint " + key + (modal ? "\nClick" : "")) << key;
        EXPECT_TRUE(gui->IsWndShown("training")) << key;
    }
    // The hint closes and the next step starts waiting; true when that took a step or two.
    bool Advances()
    {
        cTraining* shown = Step();
        Steps(2);
        return Step() != shown || Step() == nullptr || Step()->IsFinished();
    }
    // A player reads the hint for a second, then presses a key.
    void Key()
    {
        Steps(30);
        level->OnEvent(WEVT_KEYDOWN, kKeyA);
    }

    cBuild* Building(const std::string& kind, const std::string& name, const std::string& tag,
                     const vec2& position)
    {
        cObject* object = level->CreateObject(OBJ_BUILD, 0);
        object->SetName(name);
        object->SetTag(tag);
        object->SetPosition(position);
        object->Init(kind);
        AddEntrance(object);
        return static_cast<cBuild*>(object);
    }
    // Routes to a building end at its entrance below it, outside its blocked footprint.
    void AddEntrance(cObject* object)
    {
        const vec2 at = object->GetPosition();
        Make<cObject>(OBJ_NODE, "", {at.x, at.y - 80.0f})->SetData(object->GetId());
    }
    cObject* Named(const std::string& name) { return level->FindObjectByName(name, -1); }
    cBuild* NamedBuilding(const std::string& name) { return static_cast<cBuild*>(Named(name)); }
    cPerson* NewPerson(const vec2& position) { return Make<cPerson>(OBJ_PERSON, "", position); }

    // Level "024": a sawmill, a broken house, a stone and an intact burger bar.
    void Make024()
    {
        MakeBase({100, 100});
        Building("sawmill", "sawmill0", "2;0", {300, 500});
        Building("house", "house0", "2", {600, 500});
        Make(OBJ_BARRIER, "stone00", {800, 300})->SetName("stone0");
        Building("burger", "burger0", "2;0", {300, 250});
        StoreAndPlay("024");
    }
    // From the start of "024" to the paused-building step, its delay not yet begun.
    void WalkTo024BuildPaused()
    {
        ExpectShownOn(Named("sawmill0"), "Training024Sawmill", true);
        Key();
        ASSERT_TRUE(Advances());
        ExpectShownOn(Named("house0"), "Training024House", false);
        Steps(10);
        EXPECT_EQ(Step()->GetState(), TRAINING_SHOWN) << "the house is not repaired yet";
        NamedBuilding("house0")->OnMessage(OBJMSG_WORK_DONE, 0);
        ASSERT_TRUE(Advances());
        ExpectShownOn(Named("stone0"), "Training024FreeMan", false);
        EXPECT_EQ(Step()->GetFlags(), 9);
        Named("stone0")->SetState(kBarrierCleared);
        ASSERT_TRUE(Advances());
        ExpectShownOn(Named("burger0"), "Training024AddMan", false);
        ASSERT_TRUE(NamedBuilding("burger0")->AddWorker(NewPerson({300, 300}), 0));
        ASSERT_TRUE(Advances());
        ExpectShownOn(Named("burger0"), "Training024WorkingMan", true);
        Key();
        ASSERT_TRUE(Advances());
    }

    cGUI* gui = nullptr;
    vgk::cWindow* training = nullptr;
};

struct DriverCase
{
    const char* name;
    bool modal;
    bool target;
    int startFrom;
    int doneFrom;
    int shownAt;
    int closedAt;
    int nextAt;
};

TEST_F(TrainingTest, TheDriverWaitsASecondThenShowsAndClosesAsItsStepSays)
{
    cObject* target = Make(OBJ_BUILD, "house", {500, 300});
    const DriverCase cases[] = {
        {"a second's delay, then done once shown", false, true, 1, 2, 30, 31, 32},
        // Asked from the end of the delay on: the 21 asks before the situation comes.
        {"situation late", false, true, 21, 26, 50, 55, 56},
        {"done before its turn: passed, never shown", false, true, 1, 1, -1, -1, 30},
        {"done before a late situation: passed all the same", false, true, 1000, 1, -1, -1, 30},
        {"modal closes by itself on the 211th call", true, true, 1, 0, 30, 241, 242},
        {"no target: over at once, no next", false, false, 1, 0, -1, -1, -1},
    };
    for (const DriverCase& c : cases)
    {
        int nexts = 0;
        cProbeStep step(c.target ? target : nullptr, c.modal, c.startFrom, c.doneFrom, &nexts);
        int shownAt = -1;
        int closedAt = -1;
        int nextAt = -1;
        for (int call = 1; call <= 400; ++call)
        {
            step.Update(nullptr);
            if (shownAt < 0 && step.GetState() == TRAINING_SHOWN)
                shownAt = call;
            if (closedAt < 0 && step.GetState() == TRAINING_CLOSE)
                closedAt = call;
            if (nextAt < 0 && nexts > 0)
                nextAt = call;
        }
        EXPECT_EQ(shownAt, c.shownAt) << c.name;
        EXPECT_EQ(closedAt, c.closedAt) << c.name;
        EXPECT_EQ(nextAt, c.nextAt) << c.name;
        EXPECT_EQ(nexts, c.nextAt > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(step.GetState(), TRAINING_OVER) << c.name;
    }
}

TEST_F(TrainingTest, TheFocusIsTheCentreOfTheObjectOrTheControl)
{
    int nexts = 0;
    AddSprite("probe_target", 60, 30);
    cObject* target = Make(OBJ_ITEM, "food", {200, 100});
    target->AddAnimation("0", "probe_target");
    target->SwitchAnimation("0");
    cProbeStep step(target, false, 1, 0, &nexts);
    vec2 point;
    float radius = 0.0f;
    ASSERT_TRUE(step.GetFocus(point, radius));
    const rect bounds = target->GetBounds(-1);
    EXPECT_EQ(point.x, bounds.x + 30.0f);
    EXPECT_EQ(point.y, bounds.y + 15.0f);
    EXPECT_EQ(radius, 10.0f);
    cProbeStep none(nullptr, false, 1, 0, &nexts);
    EXPECT_FALSE(none.GetFocus(point, radius));
}

// The popup of an object opens at the corner the tutorial arrow covers: it takes another
// corner of its object while the arrow shows, and its own without it.
TEST_F(TrainingTest, AnObjectsPopupStaysOffTheTutorialArrow)
{
    AddSprite("probe_target", 60, 30);
    cObject* wood = Make(OBJ_ITEM, "wood", {300, 200});
    wood->AddAnimation("0", "probe_target");
    wood->SwitchAnimation("0");
    wood->SetName("wood0");
    StoreAndPlay("004");
    cHintPopup popup;
    popup.anchor = static_cast<cGameObject*>(Named("wood0"))->GetHintRect(0);
    popup.block = rect{0.0f, 0.0f, 120.0f, 40.0f};
    const rect alone = level->PlaceHint(popup);

    level->SetTraining(std::make_unique<cArrowStep>(Named("wood0")));
    ASSERT_NE(StepsUntilShown(), -1);
    rect arrow;
    ASSERT_TRUE(static_cast<cTrainingWF*>(training->GetFunction())->GetArrowArea(arrow));
    ASSERT_TRUE(Overlap(alone, arrow)) << "the arrow lies where the popup opens";
    // The hint's text where the popup opens on the left too: a popup under it shows no word.
    auto* frame = static_cast<vgk::cFrameCtrl*>(training->GetCtrl(training->FindCtrl("frame")));
    frame->SetFrame(alone.x - alone.w, alone.y, alone.w, alone.h, 8.0f, 8.0f, 0);
    const rect beside = level->PlaceHint(popup);
    EXPECT_FALSE(Overlap(beside, arrow));
    EXPECT_FALSE(Overlap(beside, frame->GetRect())) << "nor under the hint's text";
    EXPECT_EQ(beside.w, alone.w);
    EXPECT_EQ(beside.h, alone.h);

    Key();
    level->SetTraining(nullptr);
    Steps(1);
    const rect after = level->PlaceHint(popup);
    EXPECT_EQ(after.x, alone.x);
    EXPECT_EQ(after.y, alone.y);
}

// A popup of an object near the HUD (a raider clicked at the top right) never lies under the
// top bar or a shown goal panel: it turns to another corner, or slides off the panels.
TEST_F(TrainingTest, AnObjectsPopupStaysOffTheHudPanels)
{
    vgk::cWindow* hud = gui->CreateWnd("level", new vgk::cWindowFunction());
    std::vector<rect> panels;
    for (const auto& [name, area] : std::vector<std::pair<const char*, rect>>{
             {"bar", {0, 712, 1024, 56}},
             {"frame_task0", {848, 640, 168, 64}},
             {"frame_task1", {848, 568, 168, 64}}})
    {
        (new vgk::cFrameCtrl(hud, name))->SetFrame(area.x, area.y, area.w, area.h, 8, 8, 0);
        panels.push_back(area);
    }
    StoreAndPlay("004");
    const auto world = [&](const rect& screen) {
        const vec2 p = level->ScreenToWorld(vec2{screen.x, screen.y});
        const vec2 q = level->ScreenToWorld(vec2{screen.x + screen.w, screen.y + screen.h});
        return rect{p.x, p.y, q.x - p.x, q.y - p.y};
    };
    const auto underAPanel = [&](const rect& box) {
        return std::any_of(panels.begin(), panels.end(),
                           [&](const rect& panel) { return Overlap(box, panel); });
    };
    cHintPopup popup;
    popup.block = rect{0.0f, 0.0f, 260.0f, 40.0f};
    const rect raider = world(rect{900.0f, 600.0f, 40.0f, 56.0f});
    popup.anchor = raider;
    gui->HideWnd("level");
    ASSERT_TRUE(underAPanel(level->PlaceHint(popup))) << "without the HUD it opens there";

    gui->ShowWnd("level");
    const rect anchors[] = {
        raider,
        world(rect{500.0f, 690.0f, 20.0f, 20.0f}),
        world(rect{950.0f, 600.0f, 10.0f, 10.0f}),
        world(rect{980.0f, 680.0f, 30.0f, 60.0f}),
    };
    for (const rect& at : anchors)
    {
        popup.anchor = at;
        const rect box = level->PlaceHint(popup);
        EXPECT_FALSE(underAPanel(box)) << at.x << ", " << at.y << " -> " << box.x << ", " << box.y;
    }
}

// The dynamite is clicked while the rock's hint still shows: the hint that asks for that
// click is passed over, and shown when the click is still to come.
TEST_F(TrainingTest, AStepWhoseClickWasAlreadyMadeIsPassedOver)
{
    level->standInBarriers = false;
    AddSprite("stone_dynamite", 32, 32, 8);
    AddSprite("dynamite", 8, 16);
    for (const bool clicked : {true, false})
    {
        level->ClearLevel();
        OpenGrid();
        MakeBase({100, 100});
        Make(OBJ_WORKER, "", {200, 300});
        Make(OBJ_BARRIER, "stone_dynamite", {600, 300});
        Make(OBJ_ITEM, "dynamite", {300, 500});
        StoreAndPlay("025");
        cObject* rock = level->GetDynamiteBarrier();
        ASSERT_NE(rock, nullptr);
        cGameObject* dynamite = All(OBJ_ITEM).front();
        ExpectShownOn(rock, "Training025Barrier", true);
        if (clicked)
        {
            level->OnObjectClicked(dynamite);
            ASSERT_GT(dynamite->GetTargetMarks(), 0);
        }
        Key();
        ASSERT_TRUE(Advances());
        if (clicked)
        {
            EXPECT_EQ(StepsUntilShown(90), -1) << "no hint for a click made";
            EXPECT_TRUE(!Step() || Step()->IsFinished()) << "the chain ended";
            EXPECT_EQ(Text(), "hint Training025Barrier\nClick") << "the window was given no other text";
        }
        else
            ExpectShownOn(dynamite, "Training025Dynamite", true);
    }
}

// The coin was clicked before its hint's turn and the worker picks it up just as the hint
// would show: a hint that asks for what is already under way is passed over, modal or not,
// rather than flash up for a frame.
TEST_F(TrainingTest, AHintForAnActAlreadyUnderWayIsPassedOverModalOrNot)
{
    for (const bool modal : {false, true})
        for (const bool clicked : {true, false})
        {
            level->ClearLevel();
            OpenGrid();
            MakeBase({100, 100});
            Make(OBJ_WORKER, "", {200, 300});
            Make(OBJ_ITEM, "food", {900, 600});
            StoreAndPlay("001");
            cGameObject* coin = All(OBJ_ITEM).front();
            if (clicked)
            {
                level->OnObjectClicked(coin);
                ASSERT_GT(coin->GetTargetMarks(), 0);
            }
            int nexts = 0;
            cProbeStep step(coin, modal, 1, 0, &nexts);
            bool shown = false;
            for (int call = 0; call < 60; ++call)
            {
                step.Update(nullptr);
                shown = shown || step.GetState() == TRAINING_SHOWN;
            }
            const std::string what = std::string(modal ? "modal" : "plain") + (clicked ? ", clicked" : "");
            EXPECT_EQ(shown, !clicked) << what;
            EXPECT_EQ(nexts, clicked ? 1 : 0) << what << ": a passed step hands on to the next";
        }
}

// A boat item's call takes it off the clickable ones long before the boat brings it in: the
// hint that asked for the click closes at the click, modal or not.
TEST_F(TrainingTest, AHintOnABoatItemClosesAtTheCallNotAtTheLoading)
{
    for (const bool modal : {false, true})
    {
        level->ClearLevel();
        cObject* seaport = level->CreateObject(OBJ_SEAPORT, 0);
        seaport->SetPosition({600.0f, 200.0f});
        seaport->SetTag("0;0");
        seaport->Init("");
        Make<cObject>(OBJ_BOAT, "", {800, 100});
        Make<cBoatItem>(OBJ_BOAT_ITEM, "fish", {900, 600});
        StoreAndPlay("004");
        // The level was stored and played again: its objects are new ones.
        cBoatItem* fish = All<cBoatItem>(OBJ_BOAT_ITEM).front();
        SetStock(0, 0, 0, 500);
        int nexts = 0;
        cProbeStep step(fish, modal, 1, 0, &nexts);
        for (int call = 0; call < 40 && step.GetState() != TRAINING_SHOWN; ++call)
            step.Update(nullptr);
        const char* what = modal ? "modal" : "plain";
        ASSERT_EQ(step.GetState(), TRAINING_SHOWN) << what;
        level->OnObjectClicked(fish);
        ASSERT_EQ(level->GetVehicle(JOB_BOAT_TRIP)->GetTarget(), fish) << what;
        step.Update(nullptr);
        EXPECT_TRUE(fish->IsVisible() && fish->GetWorkLeft() <= 0.0f) << what << ": the boat is on its way";
        EXPECT_TRUE(step.IsActionDone()) << what;
        EXPECT_EQ(step.GetState(), modal ? TRAINING_CLOSE : TRAINING_SHOWN) << what << ": a plain step closes by its own end";
    }
}

// Level "003" as its hints ask: the planks' seaport, the driftwood's call, then the fish and the
// derrick explained; the driftwood's hint closes at the call, the fish's at a key or at its own
// call once the boat is back, and the chain goes on to its end either way.
TEST_F(TrainingTest, Chain003FromTheSeaportToTheDerrick)
{
    for (const char* key : {"Training003Seaport", "Training003Wood", "Training003Fish", "Training003Gas"})
        (*gLocaleTable)[key] = std::string("hint ") + key;
    for (const bool callFish : {false, true})
    {
        const char* what = callFish ? "the fish called" : "the fish's hint read";
        level->ClearLevel();
        OpenGrid();
        MakeBase({100, 100});
        Make(OBJ_WORKER, "", {200, 150});
        cObject* seaport = level->CreateObject(OBJ_SEAPORT, 0);
        seaport->SetPosition({600.0f, 200.0f});
        seaport->SetName("seaport0");
        seaport->Init("");
        AddEntrance(seaport);
        Make<cObject>(OBJ_BOAT, "", {800, 100});
        Make(OBJ_BOAT_ITEM, "wood", {900, 300})->SetName("wood0");
        Make(OBJ_BOAT_ITEM, "fish", {900, 600})->SetName("fish0");
        Building("derrick", "gas0", "0", {200, 300});
        StoreAndPlay("003");
        SetStock(0, 500, 0, 500);

        ExpectShownOn(Named("seaport0"), "Training003Seaport", false);
        level->OnObjectClicked(static_cast<cGameObject*>(Named("seaport0")));
        for (int i = 0; i < 1800 && !training::IsBoatMoored(); ++i)
            Steps(1);
        ASSERT_TRUE(training::IsBoatMoored()) << "the repair brings the boat to its mooring";
        auto* driftwood = static_cast<cBoatItem*>(Named("wood0"));
        ExpectShownOn(driftwood, "Training003Wood", false);
        level->OnObjectClicked(driftwood);
        ASSERT_EQ(level->GetVehicle(JOB_BOAT_TRIP)->GetTarget(), driftwood);
        ASSERT_TRUE(Advances()) << "the hint closes at the click";
        EXPECT_TRUE(driftwood->IsVisible()) << "while the driftwood is still out";
        auto* fish = static_cast<cBoatItem*>(Named("fish0"));
        ExpectShownOn(fish, "Training003Fish", true);
        if (callFish)
        {
            for (int i = 0; i < 900 && !level->GetVehicle(JOB_BOAT_TRIP)->IsReady(); ++i)
                Steps(1);
            ASSERT_EQ(Step()->GetState(), TRAINING_SHOWN) << what << ": the boat is back within the hint's time";
            level->OnObjectClicked(fish);
            ASSERT_EQ(level->GetVehicle(JOB_BOAT_TRIP)->GetTarget(), fish) << what;
        }
        else
            Key();
        ASSERT_TRUE(Advances()) << what;
        ExpectShownOn(Named("gas0"), "Training003Gas", true);
        Key();
        ASSERT_TRUE(Advances()) << what;
        EXPECT_TRUE(!Step() || Step()->IsFinished()) << what << ": the chain ended";
    }
}

TEST_F(TrainingTest, TheLevelsBackstopClosesAModalHintLeftOpenTenSeconds)
{
    // A modal step put into view by hand once its delay is spent never runs its own 7 s:
    // only the level's 10 s close it.
    Make(OBJ_BUILD, "terminal", {500, 300})->SetName("terminal0");
    StoreAndPlay("019");
    int nexts = 0;
    level->SetTraining(std::make_unique<cProbeStep>(Named("terminal0"), true, 1000, 0, &nexts));
    Steps(40);
    ASSERT_EQ(Step()->GetState(), TRAINING_WAIT);
    Step()->SetState(TRAINING_SHOWN);
    int closedAt = -1;
    for (int i = 1; i <= 400 && closedAt < 0; ++i)
    {
        Steps(1);
        if (Step()->GetState() == TRAINING_CLOSE)
            closedAt = i;
    }
    EXPECT_EQ(closedAt, 301);
    Steps(1);
    EXPECT_EQ(nexts, 1);
}

TEST_F(TrainingTest, AKeyOrAClickInTheFrameClosesAModalHintAndAClickOutsideDoesNot)
{
    Make(OBJ_BUILD, "terminal", {500, 300})->SetName("terminal0");
    StoreAndPlay("019");
    ExpectShownOn(level->FindObjectByName("terminal0", -1), "Training019Terminal", true);
    Steps(30);
    Win32Test_SetCursorClientPos(20, 20);
    level->OnEvent(WEVT_MOUSEDOWN, 0);
    EXPECT_EQ(Step()->GetState(), TRAINING_SHOWN) << "outside the frame";
    Win32Test_SetCursorClientPos(500, 200);
    level->OnEvent(WEVT_MOUSEDOWN, 0);
    EXPECT_EQ(Step()->GetState(), TRAINING_CLOSE);

    StoreAndPlay("019");
    ASSERT_NE(StepsUntilShown(), -1);
    Key();
    EXPECT_EQ(Step()->GetState(), TRAINING_CLOSE);
    Steps(1);
    EXPECT_EQ(Step()->GetState(), TRAINING_OVER);
    EXPECT_TRUE(Step()->IsFinished()) << "the one step of its chain";
    Steps(1);
    EXPECT_EQ(Step(), nullptr);
}

// Two "click to continue" hints one after the other stand in the same frame: a second press
// as the next one comes in (a double click, a key pressed twice) is the tail of the first
// answer, and the next hint stays until it has had a second to be read.
TEST_F(TrainingTest, AModalHintTakesNoAnswerInItsFirstSecond)
{
    Building("derrick", "gas0", "0", {200, 300});
    Make(OBJ_BOAT_ITEM, "fish", {900, 600})->SetName("fish0");
    StoreAndPlay("003");
    level->SetTraining(std::make_unique<training003::cFish>());
    ExpectShownOn(Named("fish0"), "Training003Fish", true);
    Key();
    ASSERT_TRUE(Advances());
    ExpectShownOn(Named("gas0"), "Training003Gas", true);
    const cTraining* gas = Step();
    level->OnEvent(WEVT_KEYDOWN, kKeyA);
    Win32Test_SetCursorClientPos(500, 200);
    level->OnEvent(WEVT_MOUSEDOWN, 0);
    Steps(28);
    level->OnEvent(WEVT_KEYDOWN, kKeyA);
    level->OnEvent(WEVT_MOUSEDOWN, 0);
    ASSERT_EQ(Step(), gas) << "a key or a click in its first second";
    EXPECT_EQ(Step()->GetState(), TRAINING_SHOWN);
    Steps(2);
    level->OnEvent(WEVT_MOUSEDOWN, 0);
    EXPECT_EQ(Step()->GetState(), TRAINING_CLOSE) << "a click once it has been read";
}

// The press comes through the GUI first, as in play: the hint window lies over the level and
// is hovered, yet a "Click to continue" press on its frame reaches the level and closes the
// hint. A hint without "Click to continue" keeps its presses.
TEST_F(TrainingTest, AClickThroughTheGuiOnTheFrameClosesAModalHint)
{
    gui->SetClientRect(0, 0, 1024, 768);
    training->SetActive(true); // as its layout makes it
    // As the engine core offers a press: the GUI first, then the screen.
    const auto press = [&](int x, int y) {
        Win32Test_SetCursorClientPos(x, y);
        gui->OnMouseMove(x, y);
        const bool taken = gui->OnMouseButton(x, y, 0, 0);
        if (!taken)
            level->OnEvent(WEVT_MOUSEDOWN, 0);
        gui->OnMouseButton(x, y, 0, 1);
        return taken;
    };
    Make(OBJ_BUILD, "terminal", {500, 300})->SetName("terminal0");
    StoreAndPlay("019");
    ExpectShownOn(level->FindObjectByName("terminal0", -1), "Training019Terminal", true);
    Steps(30);
    EXPECT_FALSE(press(500, 568));
    EXPECT_EQ(Step()->GetState(), TRAINING_CLOSE);

    static_cast<cTrainingWF*>(training->GetFunction())
        ->ShowHint(10.0f, "plain", vec2{500.0f, 300.0f}, false, 0);
    gui->ShowWnd("training");
    EXPECT_TRUE(press(500, 568)) << "a plain hint keeps the press";
}

TEST_F(TrainingTest, APausedLevelFreezesTheStepAndHintsOffEndTheChain)
{
    Make(OBJ_BUILD, "terminal", {500, 300})->SetName("terminal0");
    StoreAndPlay("019");
    Steps(20);
    level->BeginCutscene();
    Steps(100);
    EXPECT_EQ(Step()->GetState(), TRAINING_WAIT);
    level->EndCutscene();
    EXPECT_EQ(StepsUntilShown(), 10);
    const int sounds = CountLog("'hint'");
    EXPECT_GE(sounds, 1);

    Player()->hints = false;
    Steps(1);
    EXPECT_EQ(Step(), nullptr);
    EXPECT_EQ(static_cast<cTrainingWF*>(training->GetFunction())->GetAlpha().to, 0.0f) << "closing";
    Player()->hints = true;
}
TEST_F(TrainingTest, Chain024FromTheSawmillToTheHousesWorker)
{
    Make024();
    WalkTo024BuildPaused();
    cBuild* burger = NamedBuilding("burger0");
    // Shown only once the bar's first slot rests.
    int shown = -1;
    for (int i = 1; i <= 3000 && shown < 0; ++i)
    {
        Steps(1);
        if (Step()->GetState() == TRAINING_SHOWN)
            shown = i;
    }
    ASSERT_GE(shown, 30);
    EXPECT_EQ(burger->GetSlot(0).GetState(), SLOT_RESTING);
    EXPECT_EQ(Step()->GetTargetObject(), burger);
    EXPECT_EQ(Text(), "hint Training024BuildPaused\nClick");
    // Modal: it closes when the rest is over or after 7 s, whichever comes first.
    int open = 0;
    while (open < 3000 && Step()->GetState() == TRAINING_SHOWN)
    {
        Steps(1);
        ++open;
    }
    EXPECT_LE(open, 211);
    EXPECT_TRUE(open == 211 || burger->GetSlot(0).GetState() != SLOT_RESTING);
    Steps(1);

    ExpectShownOn(Named("house0"), "Training024AddManHouse", false);
    ASSERT_TRUE(NamedBuilding("house0")->AddWorker(NewPerson({600, 560}), 0));
    Steps(2);
    ASSERT_NE(Step(), nullptr);
    EXPECT_TRUE(Step()->IsFinished());
    Steps(1);
    EXPECT_EQ(Step(), nullptr) << "the chain has ended";
    Steps(60);
    EXPECT_EQ(Step(), nullptr);
}

TEST_F(TrainingTest, Chain028FromTheFireStationToTheFire)
{
    Make028WithOneFire();
    StoreAndPlay("028");
    SetStock(0);
    EXPECT_EQ(Named("firefighter0")->GetState(), UNIT_REST);
    // The station's hint waits until its repair could be ordered.
    EXPECT_EQ(StepsUntilShown(90), -1);
    SetStock(500, 500, 500, 500);
    ExpectShownOn(Named("firestation0"), "Training028FireStation", false);
    EXPECT_EQ(Step()->GetFlags(), 9);
    Named("firestation0")->OnMessage(OBJMSG_WORK_DONE, 0);
    ASSERT_TRUE(Advances());

    ExpectShownOn(Named("firefighter0"), "Training028FireFighter", false);
    if (Named("firefighter0")->GetState() == UNIT_REST)
        Named("firefighter0")->SetState(UNIT_IN_STATION);
    ASSERT_TRUE(Advances());

    ExpectShownOn(Named("fire0"), "Training028Fire", false);
    Steps(10);
    EXPECT_EQ(Step()->GetState(), TRAINING_SHOWN);
    Named("fire0")->SetState(kBarrierCleared);
    Steps(2);
    EXPECT_TRUE(Step()->IsFinished());
    Steps(1);
    EXPECT_EQ(Step(), nullptr);
}

// 028's fire hint asks for a click on a fire: a click on another fire is the lesson learned,
// and the hint does not open for it.
TEST_F(TrainingTest, The028FireHintIsPassedOverForAnyFireClicked)
{
    Make028WithOneFire();
    Make(OBJ_BARRIER, "fire", {300, 600})->SetName("fire1");
    StoreAndPlay("028");
    SetStock(500, 500, 500, 500);
    Named("firestation0")->OnMessage(OBJMSG_WORK_DONE, 0);
    Named("firefighter0")->SetState(UNIT_IN_STATION);
    level->SetTraining(std::make_unique<training028::cFire>());
    level->OnObjectClicked(static_cast<cGameObject*>(Named("fire1")));
    ASSERT_GT(static_cast<cGameObject*>(Named("fire1"))->GetTargetMarks(), 0) << "the firefighter goes";
    EXPECT_EQ(StepsUntilShown(90), -1);
    EXPECT_TRUE(!Step() || Step()->GetState() == TRAINING_OVER);
}

// Level "023"'s lesson, its acts done as the hints ask and again in another order, the bar's
// repair (which wins the level) last: every hint shows or is passed over before that win,
// the clock's explanations show either way, and no hint asks for what is done already.
TEST_F(TrainingTest, Chain023ShowsOrPassesEveryHintInAnyOrderOfTheActs)
{
    const char* const keys[] = {"TakeFood", "GameMinute", "LevelTime", "BarTree", "PanelTask",
                                "Burger", "TakeMoney", "BarStone", "Targets", "FreeWorker"};
    for (const char* key : keys)
        (*gLocaleTable)[std::string("Training023") + key] = std::string("hint ") + key;
    vgk::cWindow* hud = gui->CreateWnd("level", new vgk::cWindowFunction());
    for (const char* name : {"image_task0", "minute", "spin"})
        (new vgk::cFrameCtrl(hud, name))->SetFrame(800, 700, 40, 40, 8, 8, 0);
    gui->ShowWnd("level");
    gui->CreateWnd("level_task", new vgk::cWindowFunction());
    const auto taken = [this](const char* name) { static_cast<cItem*>(Named(name))->SetVisible(false); };
    const auto cleared = [this](const char* name) { Named(name)->SetState(kBarrierCleared); };
    // What each hint asks for, as the player does it.
    const std::map<std::string, std::function<void()>> acts = {
        {"TakeFood", [&] { taken("food0"); }},
        {"BarTree", [&] { cleared("tree0"); }},
        {"PanelTask", [&] { gui->ShowWnd("level_task"); }},
        {"Burger", [&] { NamedBuilding("burger0")->OnMessage(OBJMSG_WORK_DONE, 0); }},
        {"TakeMoney", [&] { taken("money0"); }},
        {"BarStone", [&] { cleared("stone0"); }},
        {"Targets", [&] { taken("money1"); }},
        {"FreeWorker", [&] { cleared("tree1"); Named("worker0")->SetState(WORKER_FREE); }},
    };
    const struct
    {
        const char* name;
        std::vector<const char*> ahead;  // acts done from the start, one every two seconds
        std::vector<std::string> shown;
    } orders[] = {
        {"as the hints ask", {}, {"TakeFood", "GameMinute", "LevelTime", "BarTree", "PanelTask", "Burger",
                                  "TakeMoney", "BarStone", "Targets", "FreeWorker"}},
        {"the food, the stone, the pen's tree, the bar's tree",
         {"TakeFood", "BarStone", "Targets", "FreeWorker", "TakeMoney", "BarTree"},
         {"GameMinute", "LevelTime", "BarTree", "PanelTask", "Burger"}},
    };
    for (const auto& order : orders)
    {
        level->ClearLevel();
        OpenGrid();
        MakeBase({100, 100});
        for (const auto& [name, kind, at] : std::vector<std::tuple<const char*, const char*, vec2>>{
                 {"food0", "food", {300, 300}}, {"money0", "money", {260, 500}}, {"money1", "money", {160, 480}}})
            Make(OBJ_ITEM, kind, at)->SetName(name);
        for (const auto& [name, at] : std::vector<std::pair<const char*, vec2>>{
                 {"tree0", {640, 260}}, {"stone0", {260, 450}}, {"tree1", {200, 540}}})
            Make(OBJ_BARRIER, std::string(name) == "stone0" ? "stone00" : "tree00", at)->SetName(name);
        Building("burger", "burger0", "1", {750, 240});
        Make(OBJ_WORKER, "", {100, 580})->SetName("worker0");
        StoreAndPlay("023");
        std::vector<std::string> shown;
        std::set<std::string> done;
        size_t ahead = 0;
        bool won = false;
        for (int frame = 1; frame <= 6000 && !won; ++frame)
        {
            if (ahead < order.ahead.size() && frame % 60 == 1)
            {
                done.insert(order.ahead[ahead]);
                acts.at(order.ahead[ahead++])();
            }
            if (!done.count("FreeWorker"))
                Named("worker0")->SetState(WORKER_WAIT);  // shut in until its tree falls
            Steps(1);
            cTraining* step = Step();
            if (!step || step->GetState() != TRAINING_SHOWN)
                continue;
            const std::string key = Text().substr(5, Text().find('\n') - 5);
            if (shown.empty() || shown.back() != key)
            {
                shown.push_back(key);
                EXPECT_EQ(done.count(key), 0u) << order.name << ": " << key << " asks for what is done";
                continue;
            }
            if (step->IsModal())
                Key();
            else if (key != "Burger" || ahead == order.ahead.size())
            {
                done.insert(key);
                acts.at(key)();
                if (key == "PanelTask")
                {
                    Steps(60);
                    EXPECT_NE(Step()->GetState(), TRAINING_SHOWN) << order.name << ": a hint over the goal window";
                    gui->HideWnd("level_task");
                }
            }
            won = done.size() == acts.size();
        }
        EXPECT_TRUE(won) << order.name;
        // The frames the level's end leaves the chain, as the win comes with that act.
        Steps(2);
        EXPECT_TRUE(!Step() || Step()->IsFinished() || Step()->GetState() == TRAINING_OVER) << order.name;
        EXPECT_EQ(shown, order.shown) << order.name;
    }
}

TEST_F(TrainingTest, ConditionsOnATargetOfTheWrongKindAreFalse)
{
    using namespace training;
    cBuild* house = Building("house", "house0", "2;1", {300, 300});
    cObject* stone = Make(OBJ_BARRIER, "stone00", {500, 300});
    auto* item = Make<cItem>(OBJ_ITEM, "wood", {600, 300});
    auto* fish = Make<cBoatItem>(OBJ_BOAT_ITEM, "fish", {700, 300});
    cObject* node = Make<cObject>(OBJ_NODE, "", {800, 300});
    EXPECT_TRUE(IsUpgraded(house));
    EXPECT_FALSE(IsUpgraded(stone));
    EXPECT_FALSE(IsUpgraded(item));
    EXPECT_FALSE(IsFirstSlot(stone, stone->GetState()));
    EXPECT_FALSE(IsFirstSlot(nullptr, SLOT_OFF));
    EXPECT_FALSE(IsItemTaken(house));
    EXPECT_FALSE(IsItemTaken(item));
    item->SetVisible(false);
    // The boat's loading ends its work and takes it.
    for (int i = 0; i < 1000 && fish->IsVisible(); ++i)
        fish->UpdateWork(kFixedStep);
    EXPECT_TRUE(IsItemTaken(item));
    EXPECT_TRUE(IsItemTaken(fish)) << "a boat item counts as well";
    EXPECT_TRUE(IsReachable(house));
    EXPECT_FALSE(IsReachable(node));
    EXPECT_FALSE(IsOrderAllowed(node));
    EXPECT_FALSE(IsWorkDone(nullptr));
    EXPECT_FALSE(HasLeftState(nullptr, 5));
    EXPECT_FALSE(IsTrainRunning());
    EXPECT_FALSE(IsBoatMoored());
}
}  // namespace
