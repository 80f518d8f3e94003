/*
 * Checks the hint popups: where their style comes from, how their text is laid out, how they fade,
 * and where they open. A popup is addressed by its handle, with 0 standing for none. The fixture
 * sets a style directly, while the tests on the plain scene start without one, because adding a
 * hint fails until a style is complete.
 */
#include "SceneFixture.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Window.h"
#include "engine/render/Batch.h"

namespace
{

class HintTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        font = AddFont("hint");
        cHintStyle& style = screen->HintStyle();
        style.font = font;
        style.frameRect = rect{0, 0, 100, 50};
        style.labelRect = rect{10, 5, 80, 30};  // padding 20 x 20, text 10 right and 5 up
        style.align = 0;
        screen->SetMode(MODE_GAME);
    }
    // The lower left corner of the frame DrawHint pushed first.
    vec2 DrawnBox(const cHintPopup& popup)
    {
        // Run 0 holds the frame, so its first vertex gives the position of the whole box.
        cBatch* batch = screen->GetBatch();
        screen->DrawHint(popup);
        const cBatchVertex& v = batch->GetVertices()[batch->GetRun(0).first];
        return vec2{v.x, v.y};
    }

    vgk::cFont* font = nullptr;
};

TEST_F(SceneTest, NoHintStyleMeansNoHints)
{
    // Without a style the handle is 0, and the calls below must accept that handle and do nothing.
    EXPECT_EQ(screen->AddHint("text", rect{}), 0);
    screen->RemoveHint(0);
    screen->SetHintText(0, "x");
    EXPECT_TRUE(screen->GetHints().empty());
}

TEST_F(SceneTest, HintStyleComesFromALabelAndAFrame)
{
    AddFont("hint");
    vgk::cWindow* window = game->GetGUI()->CreateWnd("hint", nullptr);
    auto* label = new vgk::cLabelCtrl(window, "text");
    label->SetFont("hint", 0);
    label->SetAlign(2, 0);
    label->SetRect(10, 5, 80, 30, 0);
    auto* frame = new vgk::cFrameCtrl(window, "frame");
    frame->SetRect(0, 0, 100, 50, 0);

    // The label exists but the frame does not, so no usable style results and hints stay off.
    screen->SetHintStyle("hint", "text", "no such frame");
    EXPECT_EQ(screen->AddHint("ab", rect{}), 0);
    screen->SetHintStyle("hint", "text", "frame");
    EXPECT_EQ(screen->HintStyle().align, 2);
    EXPECT_EQ(screen->HintStyle().frameRect.w, 100.0f);
    EXPECT_EQ(screen->HintStyle().labelRect.x, 10.0f);
    EXPECT_NE(screen->AddHint("ab", rect{}), 0);
}

TEST_F(HintTest, LinesAreShiftedByTheHorizontalAlignment)
{
    struct Case
    {
        int align;
        float firstShift;
    };
    // "ab" is 16 wide, "abcd" 32: the first line is 16 narrower.
    const Case cases[] = {{0, 0.0f}, {2, 8.0f}, {4, 16.0f}, {6, 16.0f}, {0x18, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.align);
        cHintPopup popup;
        LayoutHintText(popup, font, c.align, "ab\nabcd", false);
        ASSERT_EQ(popup.lines.size(), 2u);
        EXPECT_EQ(popup.offsets[0].x, c.firstShift);
        EXPECT_EQ(popup.offsets[1].x, 0.0f);
        // Y grows upwards: the last line sits at 0 and the first one line height of 16 above it.
        EXPECT_EQ(popup.offsets[0].y, 16.0f);
        EXPECT_EQ(popup.offsets[1].y, 0.0f);
    }
}

TEST_F(HintTest, PopupsFadeInAndOutOverTenSteps)
{
    const HintHandle handle = screen->AddHintAt("ab", vec2{100, 100});
    ASSERT_NE(handle, 0);
    for (int i = 0; i < 10; ++i)
        screen->Step();
    EXPECT_EQ(screen->FindHint(handle)->alpha, 1.0f);
    screen->RemoveHint(handle);
    // The handle is dead as soon as the hint is removed, though the popup stays in the list until
    // it has faded out.
    EXPECT_EQ(screen->FindHint(handle), nullptr);
    for (int i = 0; i < 9; ++i)
        screen->Step();
    EXPECT_EQ(screen->GetHints().size(), 1u);
    screen->Step();
    EXPECT_TRUE(screen->GetHints().empty());
}

TEST_F(HintTest, AStaleHandleNeverReachesAnotherPopup)
{
    const HintHandle first = screen->AddHintAt("ab", vec2{100, 100});
    const HintHandle second = screen->AddHintAt("abcd", vec2{200, 200});
    screen->RemoveHint(first);
    for (int i = 0; i < 10; ++i)
        screen->Step();
    ASSERT_EQ(screen->GetHints().size(), 1u);
    // The first popup is gone by now. Its old handle must neither change the text of the second
    // nor start it fading out.
    screen->SetHintText(first, "zzzzzz");
    screen->RemoveHint(first);
    const cHintPopup* kept = screen->FindHint(second);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->lines, (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(kept->fadeSpeed, 1.0f);
    screen->SetHintText(second, "ab ab");
    EXPECT_EQ(screen->FindHint(second)->lines, (std::vector<std::string>{"ab ab"}));
    // Clearing the level drops the popups at once, without a fade, and a handle kept from before
    // stays harmless.
    screen->ClearLevel();
    EXPECT_EQ(screen->FindHint(second), nullptr);
    screen->RemoveHint(second);
}

TEST_F(HintTest, PopupsOpenBesideTheirAnchorInsideTheScreen)
{
    struct Case
    {
        rect anchor;
        vec2 box;
    };
    // Text "ab": 16 x 16, so the box is 36 x 36.
    const Case cases[] = {
        {{100, 100, 20, 20}, {120, 120}},   // right of and above the anchor
        {{1000, 100, 20, 20}, {964, 120}},  // at the right edge: left of the anchor
        {{100, 440, 20, 20}, {120, 404}},   // reaching above 468: below the anchor
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.anchor.x << "," << c.anchor.y);
        const HintHandle handle = screen->AddHint("ab", c.anchor);
        const vec2 box = DrawnBox(*screen->FindHint(handle));
        EXPECT_EQ(box.x, c.box.x);
        EXPECT_EQ(box.y, c.box.y);
        screen->RemoveHint(handle);
    }
}

}  // namespace
