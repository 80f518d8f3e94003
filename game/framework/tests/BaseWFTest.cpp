/*
 * Checks the base window function through the GUI: showing a window fades it in, closing fades it
 * out and hides it only at the end, and an error state leaves Esc as the way out. SetUp ties a
 * cBaseWF and a transform probe to the window "hint"; each fade test then shows or closes it, runs
 * updates and reads the fade from GetAlpha(). The later tests cover the helpers that post clicks,
 * find controls and send messages by name, with cRecordingBaseWF noting what arrives.
 */
#include "BaseWFFixture.h"

#include "game/framework/BaseWF.h"

#include <cmath>

namespace
{
// Records what the base passes it and what its own clicks carried.
class cRecordingBaseWF : public cBaseWF
{
public:
    // Notes the message before the base handles it, so the record does not depend on the base's
    // answer. GUI_REFRESH answers 7 so that a delivered SendMessage can be told from the 0 it
    // returns for an unknown window.
    int Call(vgk::cWindow* window, int message, int p1, int p2) override
    {
        if (message == GUI_CLICK)
            clicks.push_back(p2);
        if (message == GUI_REFRESH)
            ++refreshes;
        const int result = cBaseWF::Call(window, message, p1, p2);
        return message == GUI_REFRESH ? 7 : result;
    }
    std::vector<int> clicks;
    int refreshes = 0;
};

class BaseWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        function = new cBaseWF();
        window = MakeWindow("hint", function);
        probe = new cTransformProbe(window, "probe");
    }
    // GUI_UPDATE reaches the window one update after it was queued.
    void Deliver(int count) { Update(count); }

    cBaseWF* function = nullptr;
    vgk::cWindow* window = nullptr;
    cTransformProbe* probe = nullptr;
};
}  // namespace

TEST_F(BaseWFTest, FadesInOverHalfASecondShrinkingFromTheZoomAboutTheCentre)
{
    gui->ShowWnd("hint");
    Update(1);
    // Each delivery adds 0.066 to the alpha: 5 give 0.33 and 15 give 0.99. The 16th would reach
    // 1.056 and is held at 1.
    struct
    {
        int deliveries;
        float alpha;
    } const steps[] = {{1, 0.066f}, {5, 0.33f}, {15, 0.99f}, {16, 1.0f}};
    int delivered = 0;
    for (const auto& step : steps)
    {
        // The table counts deliveries since the window was shown, so only the difference from the
        // step before is run: 1, 4, 10 and 1.
        Deliver(step.deliveries - delivered);
        delivered = step.deliveries;
        EXPECT_NEAR(function->GetAlpha().value, step.alpha, 1e-4f) << step.deliveries;
        window->Call(GUI_DRAW, 0, 0);
        const float value = function->GetAlpha().value;
        // At alpha 0.33 the scale is 1.1 - 0.033 = 1.067 and the shift is about -34.3, -25.7,
        // which keeps the point 512, 384 where it is.
        const float scale = value < 1.0f ? 1.1f - 0.1f * value : 1.0f;
        EXPECT_NEAR(probe->scale, scale, 1e-5f);
        EXPECT_NEAR(probe->shiftX, 512.0f * (1.0f - scale), 1e-3f);
        EXPECT_NEAR(probe->shiftY, 384.0f * (1.0f - scale), 1e-3f);
        // Drawing ends with the identity again.
        EXPECT_EQ(g_render->World().m[0][0], 1.0f);
        EXPECT_EQ(g_render->World().m[3][0], 0.0f);
        // The window is ready from the first step of the fade-in, not just once it is opaque.
        EXPECT_TRUE(function->IsReady());
    }
}

TEST_F(BaseWFTest, ClosingHalfShownFadesOutFromWhereItIsAndHidesItself)
{
    gui->ShowWnd("hint");
    // One update to get the first GUI_UPDATE queued, then four deliveries of 0.066 make 0.264.
    Update(1 + 4);
    const float reached = function->GetAlpha().value;
    ASSERT_NEAR(reached, 0.264f, 1e-4f);
    gui->CloseWnd("hint");
    EXPECT_FALSE(function->IsReady());
    EXPECT_TRUE(gui->IsWndShown("hint"));
    // The duration shrinks with the alpha left, so the fade keeps its speed of a full range in
    // half a second: 0.264 takes 0.132 seconds.
    EXPECT_NEAR(function->GetAlpha().duration, reached / 2.0f, 1e-6f);

    // Esc while fading out is consumed and starts the fade-out again from the current value.
    Update(2);
    const float midway = function->GetAlpha().value;
    EXPECT_LT(midway, reached);
    EXPECT_TRUE(gui->OnKeyDown(27));
    EXPECT_EQ(function->GetAlpha().from, midway);
    EXPECT_NEAR(function->GetAlpha().duration, midway / 2.0f, 1e-6f);

    Update(1);
    EXPECT_TRUE(gui->IsWndShown("hint"));
    Update(2);
    EXPECT_FALSE(gui->IsWndShown("hint"));
    EXPECT_EQ(function->GetAlpha().value, 0.0f);
    EXPECT_TRUE(function->IsReady());
}

TEST_F(BaseWFTest, ShowingDuringAFadeOutTurnsItAround)
{
    gui->ShowWnd("hint");
    Settle();
    gui->CloseWnd("hint");
    Update(5);
    const float midway = function->GetAlpha().value;
    gui->ShowWnd("hint");
    EXPECT_EQ(function->GetAlpha().to, 1.0f);
    // The fade-in starts from the alpha reached, so the window does not jump to transparent first.
    EXPECT_EQ(function->GetAlpha().from, midway);
    Settle();
    EXPECT_TRUE(gui->IsWndShown("hint"));
    EXPECT_EQ(function->GetAlpha().value, 1.0f);
}

TEST_F(BaseWFTest, ErrorStateLogsOnceAndLeavesOnlyEscToCloseTheWindow)
{
    gui->ShowWnd("hint");
    Settle();
    EXPECT_EQ(function->SetError(window, "Broken layout"), 0);
    EXPECT_TRUE(Logged("^7GUI^6: ^5[hint] Broken layout"));
    EXPECT_FALSE(function->IsReady());
    // A second, empty message does not clear the error: HasError still holds at the end, even
    // after the window is hidden.
    function->SetError(window, "");
    EXPECT_TRUE(gui->OnKeyDown(27));
    EXPECT_EQ(function->GetAlpha().to, 0.0f);
    Settle();
    EXPECT_FALSE(gui->IsWndShown("hint"));
    EXPECT_TRUE(function->HasError());
}

TEST_F(BaseWFTest, PostClickQueuesTheControlIndexOrTheCountForAnUnknownName)
{
    auto* recorder = new cRecordingBaseWF();
    vgk::cWindow* other = MakeWindow("other", recorder, {"a", "b", "c"});
    EXPECT_FALSE(PostClick(nullptr, "a"));
    EXPECT_TRUE(PostClick(other, "b"));
    // An unknown name is still queued, with the control count as its index: 3 here, one past the
    // last control. IsControl below refuses that index, so such a click matches no control.
    EXPECT_TRUE(PostClick(other, "missing"));
    // Posting only queues the click; the window function sees it during the next update.
    EXPECT_TRUE(recorder->clicks.empty());
    Update(1);
    EXPECT_EQ(recorder->clicks, (std::vector<int>{1, 3}));
    EXPECT_TRUE(IsControl(other, 1, "b"));
    EXPECT_FALSE(IsControl(other, 3, "missing"));
    EXPECT_EQ(GetControl(other, "c"), other->GetCtrl(2));
    EXPECT_EQ(GetControl(other, "missing"), nullptr);
}

TEST_F(BaseWFTest, LookupsByWindowNameWarnWithoutAddingWindows)
{
    auto* recorder = new cRecordingBaseWF();
    vgk::cWindow* level = MakeWindow("level", recorder, {"food"});
    EXPECT_EQ(FindControl("level", "food"), level->GetCtrl(0));
    EXPECT_EQ(FindControl("level", "gas"), nullptr);
    EXPECT_TRUE(Logged("^7FindControl^6: ^5control 'gas' not found in window 'level'"));
    EXPECT_EQ(FindControl("nowhere", "food"), nullptr);
    EXPECT_TRUE(Logged("^7FindControl^6: ^5window 'nowhere' not found"));
    EXPECT_EQ(SendMessage("nowhere"), 0);
    EXPECT_TRUE(Logged("^7SendMessage^6: ^5window 'nowhere' not found"));
    EXPECT_EQ(gui->FindWnd("nowhere"), nullptr);
    int windows = 0;
    for (vgk::cWindow* w = gui->FirstWnd(); w; w = gui->NextWnd(w))
        ++windows;
    // "hint" from SetUp and "level" from this test: the failed lookups of "nowhere" created no
    // window.
    EXPECT_EQ(windows, 2);

    EXPECT_EQ(SendMessage("level"), 7);
    EXPECT_EQ(recorder->refreshes, 1);
}
