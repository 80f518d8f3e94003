/*
 * Drives the button, check box, edit box, link, slider and progress bar through the GUI manager
 * and checks what they report and show. The helpers feed in pointer and key input, the controls
 * post notifications, and Posted runs one update that delivers them to the journal for counting.
 * Posted empties the journal first, so some tests call it merely to discard earlier messages.
 * Caret and radial shape are read from the vertices in the batch.
 */
#include "SysCtrlTestFixture.h"

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"

#include "engine/files/Image.h"
#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <cmath>

using namespace vgk;

namespace
{

void ExpectRect(const rect& r, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

// One pointer action at a GUI position.
struct Step
{
    char action; // m move, p press, r release
    int x;
    int y;
};

} // namespace

TEST_F(SysCtrlTest, ButtonClicksOnlyOnReleaseAfterItsOwnPress)
{
    // Each case replays its steps on a new button and compares the number of clicks. Leaving the
    // button drops the press, so coming back and releasing gives 0, and a press made elsewhere
    // does not count either.
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        size_t clicks;
    } cases[] = {
        {"press and release", {{'m', 50, 50}, {'p', 50, 50}, {'r', 50, 50}}, 1},
        {"release without press", {{'m', 50, 50}, {'r', 50, 50}}, 0},
        {"press, leave, re-enter, release",
         {{'m', 50, 50}, {'p', 50, 50}, {'m', 500, 500}, {'m', 50, 50}, {'r', 50, 50}}, 0},
        {"press outside, release on it",
         {{'m', 500, 500}, {'p', 500, 500}, {'m', 50, 50}, {'r', 50, 50}}, 0},
        {"two clicks", {{'m', 50, 50}, {'p', 50, 50}, {'r', 50, 50}, {'p', 50, 50}, {'r', 50, 50}},
         2},
    };
    for (const Case& c : cases)
    {
        auto* button = new cButtonSysCtrl(w, "bt");
        button->SetRect(10, 10, 100, 80, 0);
        for (const Step& s : c.steps)
        {
            if (s.action == 'm')
                Move(s.x, s.y);
            else if (s.action == 'p')
                Press(s.x, s.y);
            else
                Release(s.x, s.y);
        }
        const auto clicks = Posted(GUI_CLICK);
        EXPECT_EQ(clicks.size(), c.clicks) << c.name;
        for (const RecordedMessage& m : clicks)
            EXPECT_EQ(m.p2, button->GetId()) << c.name;
        button->Show(false); // the next case's button lies on top anyway
        Move(900, 700);
    }
}

TEST_F(SysCtrlTest, ButtonCellsFollowStateAndDisabledWins)
{
    auto* button = new cButtonSysCtrl(w, "bt");
    button->SetRect(10, 10, 100, 80, 0);
    // The cell is 0.25 high and the states step down from it: normal at 0.75, pressed one cell
    // lower at 0.5, hovered at 0.25 and disabled at 0.0.
    button->SetUVRect(0.0f, 0.75f, 0.5f, 0.25f, 0);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.75f);
    Move(50, 50);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.25f); // hovered: two cells down
    Press(50, 50);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.5f);
    Release(50, 50);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.75f); // normal after the click
    button->Enable(false);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.0f);
    // Hovered but disabled: the press is not delivered.
    Move(500, 500);
    Move(50, 50);
    EXPECT_FALSE(Press(50, 50));
    EXPECT_EQ(button->GetState(), BUTTON_HOVERED);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.0f);
    // With a single frame the state no longer shifts the cell, so the button shows 0.75 again
    // although the pointer is still on it.
    button->SetSingleFrame(true);
    button->Enable(true);
    EXPECT_FLOAT_EQ(button->GetFaceCell().y, 0.75f);
}

TEST_F(SysCtrlTest, ButtonCaptionFollowsTheFaceAndKeepsItsFirstText)
{
    auto* button = new cButtonSysCtrl(w, "bt");
    button->SetFont("test_font", 0);
    // The first text stays as the stored one, which GetText returns, while the later call changes
    // the caption shown. The width of 20 below is that of "ok", two glyphs of 10.
    button->SetText("[key]", 0);
    button->SetText("ok", 0);
    button->SetRect(100, 100, 200, 40, 0);
    EXPECT_EQ(button->GetText(), "[key]");
    // Within the face, x is 100 + (200 - 20) / 2 = 190 and y is 100 + (40 - 20) / 2 = 110.
    ExpectRect(button->GetCaption().GetTextRect(), 190, 110, 20, 20); // centred
    button->Move(10, -10, 0);
    ExpectRect(button->GetRect(), 110, 90, 200, 40);
    ExpectRect(button->GetCaption().GetTextRect(), 200, 100, 20, 20);
}

TEST_F(SysCtrlTest, CheckBoxTogglesOnPressAndNotifiesWithItsState)
{
    auto* box = new cCheckBoxSysCtrl(w, "cb");
    box->SetRect(10, 10, 100, 20, 0);
    // The box is a square with the height of the rectangle, 20 by 20, and the caption gets the
    // other 100 - 20 = 80 units to its right.
    ExpectRect(box->GetRect(), 10, 10, 20, 20);
    ExpectRect(box->GetCaption().GetRect(), 30, 10, 80, 20);
    box->SetUVRect(0.0f, 0.5f, 0.5f, 0.5f, 0);

    Move(15, 15);
    EXPECT_TRUE(box->IsHovered());
    Press(15, 15);
    EXPECT_TRUE(box->IsChecked());
    auto changes = Posted(GUI_CHECKCHANGED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].p1, 1);
    EXPECT_EQ(changes[0].p2, box->GetId());
    // Hovered and checked: the cell to the right, one down.
    EXPECT_FLOAT_EQ(box->GetBoxCell().x, 0.5f);
    EXPECT_FLOAT_EQ(box->GetBoxCell().y, 0.0f);

    Release(15, 15);
    Press(15, 15);
    changes = Posted(GUI_CHECKCHANGED);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].p1, 0);
    // Setting the state from code posts nothing; the notification belongs to the user's press.
    box->SetChecked(true);
    EXPECT_TRUE(Posted(GUI_CHECKCHANGED).empty());
}

TEST_F(SysCtrlTest, LinkClicksOnlyAfterAPressOnIt)
{
    auto* link = new cLinkSysCtrl(w, "lnk");
    link->SetFont("test_font", 0);
    link->SetText("link", 0);
    link->SetRect(100, 100, 200, 20, 0);
    link->SetColor(1.0f, 0.0f, 0.0f, 1); // hover
    link->SetColor(0.0f, 0.0f, 1.0f, 0); // normal, at once
    EXPECT_EQ(static_cast<uint32_t>(link->GetColor()), 0xFF0000FFu);

    Move(110, 110);
    EXPECT_EQ(static_cast<uint32_t>(link->GetColor()), 0xFFFF0000u);
    Press(110, 110);
    Release(110, 110);
    EXPECT_EQ(Posted(GUI_CLICK).size(), 1u);
    EXPECT_EQ(w->GetFocus(), link);

    // The link keeps the focus, so a release elsewhere reaches it; without a press on it
    // that is no click.
    Move(600, 600);
    EXPECT_EQ(static_cast<uint32_t>(link->GetColor()), 0xFF0000FFu);
    Press(600, 600);
    Release(600, 600);
    EXPECT_TRUE(Posted(GUI_CLICK).empty());
}

// Fixture with an edit box that already has the focus, since characters and keys sent through the
// manager go to the focused control. The journal is cleared to drop what the set-up click has
// recorded.
class EditBoxTest : public SysCtrlTest
{
protected:
    EditBoxTest()
    {
        edit = new cEditSysCtrl(w, "ed");
        edit->SetFont("test_font", 0);
        edit->SetFrame(100, 100, 300, 40, 5, 10, 0);
        Click(200, 120); // focus
        journal.clear();
    }
    bool Char(int c) { return gui.OnChar(c); }
    bool Key(int k) { return gui.OnKeyDown(k); }

    cEditSysCtrl* edit = nullptr;
};

TEST_F(EditBoxTest, TakesCharactersItsFontShowsExceptTheRefusedOnes)
{
    EXPECT_EQ(w->GetFocus(), edit);
    ExpectRect(edit->GetLabel().GetRect(), 105, 110, 290, 20);
    // The backquote, the tilde, the diaeresis (168) and the cedilla (184) are consumed but not
    // inserted, though the font has glyphs for them. A character without a glyph is not consumed.
    struct Case
    {
        int code;
        bool consumed;
        const char* text;
    } cases[] = {
        {'a', true, "a"},   {'`', true, "a"},  {'~', true, "a"}, {168, true, "a"},
        {184, true, "a"},   {'b', true, "ab"}, {'Z', false, "ab"}, // no glyph
        {0xD800, false, "ab"},                                     // no glyph either
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Char(c.code), c.consumed) << c.code;
        EXPECT_EQ(edit->GetEditText(), c.text) << c.code;
    }
    EXPECT_EQ(Posted(GUI_EDITCHANGED).size(), 2u);
    // The edit box keeps no stored text: window translation never touches it.
    EXPECT_EQ(edit->GetText(), "");
}

TEST_F(EditBoxTest, HoldsAtMostItsMaximumLength)
{
    EXPECT_EQ(edit->GetMaxLength(), 256u);
    // Characters beyond the limit are still consumed, so all 300 calls return true while the text
    // stops at 256.
    for (int i = 0; i < 300; ++i)
        EXPECT_TRUE(Char('x'));
    EXPECT_EQ(edit->GetEditText().size(), 256u);
    edit->SetMaxLength(3);
    edit->SetText("", 0);
    for (int c : {'a', 'b', 'c', 'd'})
        Char(c);
    EXPECT_EQ(edit->GetEditText(), "abc");
}

TEST_F(EditBoxTest, KeysEditTheEndAndPostTheirNotifications)
{
    for (int c : {'a', 'b', 'c'})
        Char(c);
    Posted(GUI_EDITCHANGED);
    EXPECT_TRUE(Key(8));
    EXPECT_EQ(edit->GetEditText(), "ab");
    auto changed = Posted(GUI_EDITCHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].p2, edit->GetId());
    EXPECT_TRUE(Key(0x25)); // consumed without effect
    EXPECT_EQ(edit->GetEditText(), "ab");

    // Enter posts the focus notification but the box keeps the focus, as the later
    // SetFocus(nullptr) still makes it post GUI_EDITDONE.
    EXPECT_TRUE(Key(13));
    auto kill = Posted(GUI_KILLFOCUS);
    ASSERT_EQ(kill.size(), 1u);
    EXPECT_EQ(kill[0].p2, edit->GetId());

    Key(8);
    Key(8);
    Posted(GUI_EDITCHANGED);
    Key(8); // empty: nothing to post
    EXPECT_TRUE(Posted(GUI_EDITCHANGED).empty());

    w->SetFocus(nullptr);
    auto done = Posted(GUI_EDITDONE);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].p2, edit->GetId());
}

TEST_F(EditBoxTest, CaretFollowsTheEndOfTheTextWhileFocused)
{
    // Redraws the box and returns the x of the caret, which is drawn last: its quad is the final
    // six vertices of the last run.
    const auto caretX = [&]() -> float {
        batch.Clear();
        edit->Draw();
        const cBatchRun& run = batch.GetRun(batch.GetRunCount() - 1);
        return batch.GetVertices()[run.first + run.count - 6].x;
    };
    // The caret is drawn just in the on phase of the blink, so time is advanced until it is on;
    // otherwise the last quad would not be the caret.
    while (!gui.IsCaretBlinkOn())
        gui.Update(kFixedStep);
    const float start = caretX();
    EXPECT_FLOAT_EQ(start, edit->GetLabel().GetTextRect().x + edit->GetLabel().GetTextRect().w);
    Char('a');
    Char('b');
    EXPECT_FLOAT_EQ(caretX(), start + 20.0f);
    Key(8);
    EXPECT_FLOAT_EQ(caretX(), start + 10.0f);

    // Unfocused: the last quad drawn is the text, no caret.
    w->SetFocus(nullptr);
    batch.Clear();
    edit->Draw();
    int32_t vertices = 0;
    for (int32_t i = 0; i < batch.GetRunCount(); ++i)
        vertices += batch.GetRun(i).count;
    EXPECT_EQ(vertices, 54 + 6); // the frame with its centre and one glyph
}

TEST_F(SysCtrlTest, EditBoxWithoutFontRefusesEverything)
{
    auto* edit = new cEditSysCtrl(w, "ed");
    edit->SetFrame(100, 100, 300, 40, 5, 5, 0);
    Click(200, 120);
    EXPECT_FALSE(gui.OnChar('a'));
    EXPECT_EQ(edit->GetEditText(), "");
}

TEST_F(SysCtrlTest, SliderNotifiesWithItsValueWhileDragged)
{
    auto* slider = new cSliderSysCtrl(w, "sl");
    slider->SetFrame(100, 100, 200, 20, 4, 4, 0);
    slider->SetRect(0, 0, 20, 20, 0);
    // The thumb travels 200 - 20 = 180 units, so value 50 puts it at 100 + 0.5 * 180 = 190.
    ExpectRect(slider->GetThumbRect(), 190, 100, 20, 20); // value 50 of 0..100

    Move(150, 110);
    EXPECT_TRUE(slider->IsHovered());
    Press(150, 110); // focus comes after the press: the value stays
    EXPECT_FLOAT_EQ(slider->GetValue(), 50.0f);
    Posted(GUI_SLIDERCHANGED);

    // The value follows the pointer's place along the whole track: at x 250 it is (250 - 100) /
    // 200, or 75 of 100. Positions past the ends are held at 0 and 100, a repeated position
    // notifies again, and at 101 the value 0.5 is sent as the integer 0.
    struct Case
    {
        int x;
        int p1;
    } cases[] = {{250, 75}, {250, 75}, {400, 100}, {0, 0}, {101, 0}};
    for (const Case& c : cases)
    {
        Move(c.x, 300); // off the slider: the focused control still follows
        const auto changes = Posted(GUI_SLIDERCHANGED);
        ASSERT_EQ(changes.size(), 1u) << c.x;
        EXPECT_EQ(changes[0].p1, c.p1) << c.x;
        EXPECT_EQ(changes[0].p2, slider->GetId());
    }
    Release(101, 300);
    Move(250, 110);
    EXPECT_TRUE(Posted(GUI_SLIDERCHANGED).empty());
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f);
}

TEST_F(SysCtrlTest, SliderHoverCellsAndTextureParts)
{
    auto* slider = new cSliderSysCtrl(w, "sl");
    slider->SetFrame(100, 100, 200, 20, 4, 4, 0);
    slider->SetUVFrame(0.0f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f, 0);
    slider->SetUVRect(0.0f, 0.0f, 0.25f, 0.25f, 0);
    slider->OnMessage(GUI_MOUSEENTER, 0, 0);
    // Hover moves the horizontal track one cell down, 0.5 - 0.5 = 0, and the thumb one cell right.
    // A vertical track, checked next, moves one cell right instead.
    EXPECT_FLOAT_EQ(slider->GetTrackCell().y, 0.0f);
    EXPECT_FLOAT_EQ(slider->GetThumbCell().x, 0.25f);
    slider->SetVertical(true);
    EXPECT_FLOAT_EQ(slider->GetTrackCell().x, 0.5f);
    EXPECT_FLOAT_EQ(slider->GetTrackCell().y, 0.5f);
    slider->OnMessage(GUI_MOUSELEAVE, 0, 0);
    EXPECT_FLOAT_EQ(slider->GetThumbCell().x, 0.0f);

    vgk::cTexture* track = RegisterTexture("track_tex", cImage());
    vgk::cTexture* thumb = RegisterTexture("thumb_tex", cImage());
    slider->SetTexture("thumb_tex", 0);
    // Part 0 sets both textures, so it has to come before a call for a single part, which it would
    // overwrite.
    EXPECT_EQ(slider->GetTrack().GetTexture(), thumb);
    EXPECT_EQ(slider->GetThumb().GetTexture(), thumb);
    slider->SetTexture("track_tex", SLIDER_TRACK);
    EXPECT_EQ(slider->GetTrack().GetTexture(), track);
    EXPECT_EQ(slider->GetThumb().GetTexture(), thumb);
}

TEST_F(SysCtrlTest, ProgressBarShowsTheMatchingPartOfItsTexture)
{
    auto* bar = new cProgressBarSysCtrl(w, "pb");
    bar->SetUVRect(0.0f, 0.5f, 1.0f, 0.5f, 0);
    bar->SetRect(0, 0, 200, 20, 0);
    bar->SetValue(0.5f);
    // At half value both the drawn width and the texture width are halved, so the picture is cut
    // off rather than squeezed.
    ExpectRect(bar->GetBar().GetRect(), 0, 0, 100, 20);
    ExpectRect(bar->GetBar().GetUVRect(), 0.0f, 0.5f, 0.5f, 0.5f);
    bar->SetValue(2.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    bar->SetValue(-1.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    bar->SetVertical(true);
    bar->SetValue(0.25f);
    // Vertically the height is cut instead, 0.25 * 20 = 5, with 0.25 * 0.5 = 0.125 of the texture,
    // and the width is whole again.
    ExpectRect(bar->GetBar().GetRect(), 0, 0, 200, 5);
    ExpectRect(bar->GetBar().GetUVRect(), 0.0f, 0.5f, 1.0f, 0.125f);
}

// A quarter filled clockwise from the top covers the upper right quadrant, so no vertex lies left
// of or below the centre. The maxima show that the arc reaches the radius at both ends, x 150 and
// y 100.
TEST_F(SysCtrlTest, RadialProgressBarGrowsClockwiseFromTheTop)
{
    auto* bar = new cProgressBarSysCtrl(w, "pb");
    bar->SetRadial(true);
    bar->SetRect(0, 0, 200, 100, 0); // centre (100, 50), radius 50
    bar->SetValue(0.25f);
    batch.Clear();
    bar->Draw();
    ASSERT_EQ(batch.GetRunCount(), 1);
    const cBatchRun& run = batch.GetRun(0);
    ASSERT_GT(run.count, 0);
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (int32_t i = 0; i < run.count; ++i)
    {
        const cBatchVertex& v = batch.GetVertices()[run.first + i];
        EXPECT_GE(v.x, 100.0f - 1e-3f);
        EXPECT_GE(v.y, 50.0f - 1e-3f);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    EXPECT_NEAR(maxX, 150.0f, 1e-3f);
    EXPECT_NEAR(maxY, 100.0f, 1e-3f);
}
