/*
 * Checks the hints of the level screen: how a hint window holds back the level's hover, and where
 * popups are placed. The first fixture sets up a level and a training window with a frame; the
 * second adds a hint style, game mode and objects whose rectangles are fixed by the test. Popups
 * get their places while the level is drawn, so the placement tests add objects, show hints, draw
 * one frame and then compare boxes. The hover tests move a simulated cursor and step the level
 * instead.
 */
#include "SceneFixture.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/TrainingWF.h"
#include "game/scene/GameObject.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/RectMath.h"
#include "game/scene/WidgetTypes.h"

namespace
{
class LevelHintTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        level = new cLevelWidget();
        game->SetFocus("level");
        level->Step();
        training = game->GetGUI()->CreateWnd("training", new cTrainingWF());
        training->SetActive(true);
        new cAnimationCtrl(training, "arrow");
        new vgk::cFrameCtrl(training, "frame");
        new vgk::cCtrl(training, "text");
        // The frame spans 262 to 762 across and 540 to 680 up, which decides the pointer positions
        // used below.
        training->GetCtrl(training->FindCtrl("frame"))
            ->SetFrame(262.0f, 540.0f, 500.0f, 140.0f, 8.0f, 8.0f, 0);
        // Sent last, when the arrow, the frame and the text already exist in the window.
        training->Call(GUI_FILLED, 0, 0);
    }
    bool HoverBlocked() const { return (level->GetFlags() & WFLAG_NO_HOVER) != 0; }

    cLevelWidget* level = nullptr;
    vgk::cWindow* training = nullptr;
};
}  // namespace

TEST_F(LevelHintTest, ThePointerOverTheHintFrameStopsTheLevelsHoverUntilTheHintGoes)
{
    game->GetGUI()->ShowWnd("training");
    // Client pixels with y down: (500, 150) is the virtual point (500, 618), inside the frame.
    game->OnMouseMove(500, 150);
    EXPECT_TRUE(HoverBlocked());
    // 768 - 500 = 268, well below the frame's lower edge at 540.
    game->OnMouseMove(500, 500);
    EXPECT_FALSE(HoverBlocked());
    game->OnMouseMove(500, 150);
    // The pointer is over the frame again and does not move, so hiding the window alone has to
    // release the hover.
    game->GetGUI()->HideWnd("training");
    EXPECT_FALSE(HoverBlocked());
}

namespace
{
// An object of known size with marks drawn above it (a badge, a bar).
class cMarkedObject : public cGameObject
{
public:
    cMarkedObject(cBaseWidget* owner, const rect& body, const rect& marks)
        : cGameObject(owner), m_body(body), m_marks(marks)
    {
    }
    rect GetBounds(int32_t) const override { return m_body; }
    // The cover takes in the marks, while GetBounds stays with the body; placement tests can thus
    // tell whether a popup avoids both.
    rect GetHintCover() override { return Enclose(m_body, m_marks); }
    std::string GetHintText() override { return "abcd"; }

private:
    rect m_body;
    rect m_marks;
};

// A building whose hovered part is a button among the marks above its body.
class cButtonObject : public cMarkedObject
{
public:
    cButtonObject(cBaseWidget* owner, const rect& body, const rect& marks, const rect& button)
        : cMarkedObject(owner, body, marks), m_button(button)
    {
    }
    rect GetHintRect(int32_t) override { return m_button; }

private:
    rect m_button;
};

// Answers the pointer anywhere on its body, so that a level step can find it under the cursor.
class cHoverableObject : public cMarkedObject
{
public:
    cHoverableObject(cBaseWidget* owner, const rect& body) : cMarkedObject(owner, body, rect{}) {}
    int32_t HitTest(const vec2& point) override { return GetBounds(-1).Contains(point) ? 1 : 0; }
};

// Rectangles that merely touch share no area and do not count as overlapping, so a popup may sit
// flush against its object.
bool Overlap(const rect& a, const rect& b)
{
    return OverlapArea(a, b) > 0.0f;
}

class LevelPopupTest : public LevelHintTest
{
protected:
    void SetUp() override
    {
        LevelHintTest::SetUp();
        UseHintStyle(level);
        level->SetMode(MODE_GAME);
    }
    cMarkedObject* Add(const rect& body, const rect& marks = rect{})
    {
        auto* object = new cMarkedObject(level, body, marks);
        level->AddObject(object, 0);
        return object;
    }
    // The places are read after drawing, because that is when they are worked out. They come in
    // the order in which the hints were added.
    std::vector<rect> DrawFrame()
    {
        level->DrawGame(level->GetBatch());
        return level->GetPlacedHints();
    }
};
}  // namespace

// Text "abcd" makes a 52 x 36 box; the usual place is at the top right corner of the anchor.
TEST_F(LevelPopupTest, PopupsOfOneFrameNeverShareAPlaceAndStayWholeOnTheScreen)
{
    // The usual corner suits the first anchor. For the second it would end at 1020 + 52 = 1072,
    // past the right edge at 1024; for the third it would also reach 760 + 36 = 796, past the top
    // at 768.
    const rect anchors[] = {{400, 300, 40, 40}, {990, 300, 30, 40}, {990, 720, 30, 40}};
    for (const rect& anchor : anchors)
    {
        SCOPED_TRACE(testing::Message() << anchor.x << ", " << anchor.y);
        // Both hints share one anchor and so want the same corner; one of them has to give way.
        const HintHandle first = level->AddHint("abcd", anchor);
        const HintHandle second = level->AddHint("abcd\nab", anchor);
        const std::vector<rect> boxes = DrawFrame();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FALSE(Overlap(boxes[0], boxes[1]));
        for (const rect& box : boxes)
        {
            EXPECT_GE(box.x, 0.0f);
            EXPECT_LE(box.x + box.w, 1024.0f);
            EXPECT_GE(box.y, 0.0f);
            EXPECT_LE(box.y + box.h, 768.0f);
        }
        // Without this the next anchor would start with hints left over, and its frame would not
        // hold exactly two boxes.
        level->DropHint(first);
        level->DropHint(second);
    }
}

TEST_F(LevelPopupTest, APopupLeavesItsObjectsMarksAndTheNearestObjectInSight)
{
    // A bar wider than the body above it, and a neighbour at the corner the popup would take.
    cMarkedObject* derrick = Add(rect{400, 300, 60, 60}, rect{390, 360, 80, 20});
    // Body and bar of the derrick cover 390 to 470 by 300 to 380. A box at the corner (470, 380)
    // would reach (522, 416) and run into this building.
    cMarkedObject* hospital = Add(rect{470, 390, 60, 40});
    cMarkedObject* far = Add(rect{100, 100, 40, 40});
    level->ShowObjectHint(far, "", 0.0f);
    level->ShowObjectHint(derrick, "", 0.0f);
    const std::vector<rect> boxes = DrawFrame();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x, 140.0f) << "nothing near: the usual corner";
    EXPECT_EQ(boxes[0].y, 140.0f);
    const rect box = boxes[1];
    EXPECT_FALSE(Overlap(box, derrick->GetHintCover())) << box.x << ", " << box.y;
    EXPECT_FALSE(Overlap(box, hospital->GetBounds(-1))) << box.x << ", " << box.y;
    // Still beside its own object.
    EXPECT_LT(std::max({390.0f - (box.x + box.w), box.x - 470.0f, 0.0f}), 1.0f);
    // As on the other axis, a gap is the distance past the cover's nearer edge, and 0 where the
    // spans overlap.
    EXPECT_LT(std::max({300.0f - (box.y + box.h), box.y - 380.0f, 0.0f}), 1.0f);
}

TEST_F(LevelPopupTest, APopupOfAButtonStaysBesideItAndOffTheNeighbours)
{
    // The popup belongs to this small rectangle, not to the house. From its corner (464, 434) a
    // box would reach up to 470, ten units into the neighbour that begins at 460.
    const rect button{440, 410, 24, 24};
    auto* house = new cButtonObject(level, rect{400, 300, 120, 100}, rect{400, 400, 120, 60}, button);
    level->AddObject(house, 0);
    // Buildings close by on three sides, as a sawmill beside a house.
    const rect neighbours[] = {{280, 300, 120, 160}, {520, 300, 120, 160}, {380, 460, 160, 100}};
    for (const rect& area : neighbours)
        Add(area);
    level->ShowObjectHint(house, "", 0.0f);
    const std::vector<rect> boxes = DrawFrame();
    ASSERT_EQ(boxes.size(), 1u);
    const rect box = boxes[0];
    for (const rect& area : neighbours)
        EXPECT_FALSE(Overlap(box, area)) << box.x << ", " << box.y;
    EXPECT_FALSE(Overlap(box, button));
    // A term is positive on the side where the box lies clear of the button; 0 means that the
    // spans meet on this axis. Both gaps must stay under one unit.
    const float gapX = std::max({button.x - (box.x + box.w), box.x - (button.x + button.w), 0.0f});
    const float gapY = std::max({button.y - (box.y + box.h), box.y - (button.y + button.h), 0.0f});
    EXPECT_LT(std::max(gapX, gapY), 1.0f) << box.x << ", " << box.y;
}

TEST_F(LevelPopupTest, APopupStaysOffABigBuildingWhoseCentreLiesFarFromItsSmallObject)
{
    // A bar and the big house up beside it: the house's centre lies over 200 away from the bar's.
    cMarkedObject* bar = Add(rect{632, 92, 80, 104});
    // The centres are 144 apart on both axes, about 204 in all, yet a box at the bar's corner
    // (712, 196) would reach (764, 232) and cut into this house at (760, 220). Judging nearness by
    // centres would miss it.
    cMarkedObject* house = Add(rect{760, 220, 112, 136});
    level->ShowObjectHint(bar, "", 0.0f);
    const std::vector<rect> boxes = DrawFrame();
    ASSERT_EQ(boxes.size(), 1u);
    const rect box = boxes[0];
    EXPECT_FALSE(Overlap(box, house->GetBounds(-1))) << box.x << ", " << box.y;
    EXPECT_LT(GapBetween(box, bar->GetBounds(-1)), 1.0f) << box.x << ", " << box.y;
}

TEST_F(LevelPopupTest, ANewTextTakesTheOldPopupsPlaceAtOnce)
{
    cMarkedObject* house = Add(rect{400, 300, 60, 60});
    level->ShowObjectHint(house, "", 0.0f);
    level->ShowObjectHint(house, "refused", 4.0f);
    ASSERT_EQ(level->GetHints().size(), 1u) << "no fading hover text under the refusal";
    EXPECT_EQ(level->GetHints().front().lines, (std::vector<std::string>{"refused"}));
    // Asking for the hover text again while the refusal is up must not add a second popup.
    level->ShowObjectHint(house, "", 0.0f);
    EXPECT_EQ(level->GetHints().size(), 1u);
}

TEST_F(LevelPopupTest, APointerRunFastOverARowOfObjectsLeavesOnePopupStanding)
{
    for (const float x : {100.0f, 300.0f, 500.0f})
        level->AddObject(new cHoverableObject(level, rect{x, 300, 60, 60}), 0);
    // Client pixels with y down: 438 is the virtual row 330, through the three; each step
    // lies well inside the third of a second that a popup takes to fade out.
    for (const int x : {130, 330, 530})
    {
        Win32Test_SetCursorClientPos(x, 438);
        level->Step();
    }
    // The simulated cursor is put back before the checks, so a failing ASSERT cannot leave it set
    // for later tests.
    Win32Test_Reset();
    ASSERT_EQ(level->GetHints().size(), 1u) << "the popups passed over still fade beside the new one";
    EXPECT_GT(level->GetHints().front().fadeSpeed, 0.0f);
    // The popup that remains must belong to the object now under the pointer, not to one passed
    // earlier.
    EXPECT_EQ(level->GetHints().front().handle, static_cast<cGameObject*>(level->GetHovered())->GetHint());
}

TEST_F(LevelPopupTest, ALevelStoppedUnderAWindowLetsGoOfItsHoverAndItsPopup)
{
    auto* house = new cHoverableObject(level, rect{400, 300, 60, 60});
    level->AddObject(house, 0);
    // Client pixels with y down: (430, 438) is the virtual point (430, 330), on the house.
    Win32Test_SetCursorClientPos(430, 438);
    level->Step();
    Win32Test_Reset();
    // Hover and popup must exist first, or the checks after DropHover would pass without proving
    // anything.
    ASSERT_EQ(level->GetHovered(), house);
    ASSERT_NE(house->GetHint(), 0);
    // No step follows, so the hover and the popup must both be gone when this call returns, with
    // no fade left to run.
    level->DropHover();
    EXPECT_EQ(level->GetHovered(), nullptr);
    EXPECT_EQ(house->GetHint(), 0);
    EXPECT_TRUE(level->GetHints().empty()) << "nothing left standing while the steps stop";
}
