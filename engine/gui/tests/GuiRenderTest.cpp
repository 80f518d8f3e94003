// Drawing the shown windows and the cursor through the real batch and renderer, against the
// recording device.

#include "GuiTestSupport.h"

#include "compat/d3d8/D3D8Testing.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/render/Batch.h"
#include "engine/render/Render.h"

#include <gtest/gtest.h>

namespace
{

// Two windows are shown and a third exists unshown, each with one image. The cursor is 32 x 32 and
// its hot spot rests at the GUI point (100, 568).
class GuiRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        d3d = D3D8CreateRecording(&recorder);
        D3DPRESENT_PARAMETERS params{};
        ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, 0, &params, &device), D3D_OK);
        render.GetDevice()->device = device;
        render.FullViewport() = cRenderViewport{0, 0, 1024, 768};
        render.SetHardwareDefaults();
        // Neither the GUI nor the batch is handed a renderer, so they reach this one through the
        // global. TearDown resets it before the device is released.
        g_render = &render;
        gui.SetClientRect(0, 0, 1024, 768);
        for (const char* name : {"low", "top", "hidden"})
        {
            vgk::cWindow* w = gui.CreateWnd(name, new cRecordingWF(&journal));
            auto* image = new vgk::cImageCtrl(w, "image");
            image->SetRect(10, 10, 20, 20, 0);
        }
        gui.ShowWnd("low");
        gui.ShowWnd("top");
        gui.GetCursor().w = 32.0f;
        gui.GetCursor().h = 32.0f;
        gui.OnMouseMove(100, 200);
        // The setup itself causes device calls and window messages; both records are emptied so
        // that the tests see only what Render does.
        recorder.Clear();
        journal.clear();
    }
    void TearDown() override
    {
        g_render = nullptr;
        device->Release();
        d3d->Release();
    }

    cD3D8Recorder recorder;
    IDirect3D8* d3d = nullptr;
    IDirect3DDevice8* device = nullptr;
    cRender render;
    cBatch batch;
    std::vector<RecordedMessage> journal;
    cGUI gui{1024.0f, 768.0f, &batch};
};

TEST_F(GuiRenderTest, ShownWindowsDrawBottomToTopThenTheCursor)
{
    gui.Render();
    EXPECT_EQ(Windows(Only(journal, GUI_DRAW)), (std::vector<std::string>{"low", "top"}));
    // One draw call for each of the two windows and one for the cursor. The batch is started anew
    // in between, so at the end it holds the cursor alone.
    EXPECT_EQ(recorder.Count("DrawPrimitiveUP"), 3u);
    // Align 9 hangs the image right of and below the hot spot (100, 768 - 200).
    ASSERT_EQ(batch.GetRunCount(), 1);
    EXPECT_EQ(batch.GetVertices()[0].x, 100.0f);
    EXPECT_EQ(batch.GetVertices()[0].y, 536.0f);
    // Blending is left off for whatever draws next.
    const std::string blendState = "SetRenderState(" + std::to_string(D3DRS_ALPHABLENDENABLE) + ",";
    std::string lastBlend;
    // Keeps the last matching call. The comma in the prefix stops a state number that merely
    // begins with the same digits from matching.
    for (const std::string& call : recorder.calls)
        if (call.rfind(blendState, 0) == 0)
            lastBlend = call;
    const std::string blendOff = D3D8CallText("SetRenderState", {D3DRS_ALPHABLENDENABLE, 0});
    EXPECT_EQ(lastBlend, blendOff);
}

TEST_F(GuiRenderTest, CursorAlignmentMovesTheImage)
{
    struct Case
    {
        int align;
        float x, y;
    };
    // 0x21 puts the lower left corner of the image on the hot spot, 0x12 centres it at 100 - 16
    // and 568 - 16, and 0x06 moves it 32 to the left. 0x1E joins 0x18 and 0x06, taking y from the
    // former and x from the latter.
    const Case cases[] = {{0x21, 100, 568}, {0x12, 84, 552}, {0x06, 68, 568}, {0x18, 100, 536}, {0x1E, 68, 536}};
    for (const Case& c : cases)
    {
        gui.GetCursor().align = c.align;
        gui.Render();
        EXPECT_EQ(batch.GetVertices()[0].x, c.x) << c.align;
        EXPECT_EQ(batch.GetVertices()[0].y, c.y) << c.align;
    }
}

TEST_F(GuiRenderTest, AHiddenCursorIsNotDrawn)
{
    gui.SetCursorVisible(false);
    gui.Render();
    EXPECT_EQ(recorder.Count("DrawPrimitiveUP"), 2u);
}

} // namespace
