// The device layer against the recording device: creation rules, and the loss and reset
// state machine driven by the loss hooks.

#include "cmake/TempFolder.h"
#include "compat/d3d8/D3D8Testing.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "engine/log/Log.h"
#include "engine/render/D3D8Device.h"
#include "engine/render/Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{
// Puts a recording Direct3D object and a fresh cRender into the globals that the device layer
// works on, so tests can count device calls and read log lines. These globals outlive a test,
// which is why SetUp and TearDown restore them.
class DeviceLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedApp = GetPathVariable(PATHVAR_APP);
        // The application path points to a temporary folder before the log capture starts, and is
        // put back after the capture ends.
        SetPathVariable(PATHVAR_APP, m_logFolder.Path());
        log = std::make_unique<cCapturedLog>();
        // The loss hooks are shared by the process; a loss left armed by an earlier test would
        // otherwise fire in this one.
        D3D8GetLossHooks() = D3D8LossHooks();
        g_d3d = D3D8CreateRecording(&recorder);
        g_render = new cRender();
        g_deviceLost = g_forceReset = 0;
    }

    void TearDown() override
    {
        // The device goes first, while g_d3d and g_render still exist: releasing it also clears
        // the pointer that g_render holds.
        DX8ReleaseDevice();
        g_d3d->Release();
        g_d3d = nullptr;
        delete g_render;
        g_render = nullptr;
        // Tests set these settings and the device layer itself clears refused ones, so they return
        // to 0 for the next test.
        g_cfgStencil = g_cfgDepthBuffer = g_cfgAntiAlias = g_cfgVSync = 0;
        log.reset();
        SetPathVariable(PATHVAR_APP, savedApp);
    }

    // The console line of Log (sender, level, text).
    bool Logged(const std::string& sender, const std::string& level, const std::string& text) const
    {
        // The whole line must match, colour codes and the sender's leading spaces included; "
        // DX8" and "DX8" are different senders here.
        const std::string line = "^7" + sender + "^6: " + level + text;
        const auto& lines = log->GetLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // One pass of the frame loop: begin, draw and end when allowed, update always, present.
    bool Frame()
    {
        const bool ok = Begin();
        if (ok)
            End();
        // Counted on skipped frames too, so tests can show that updating goes on while the device
        // is lost.
        ++updates;
        if (ok)
            SwapBuffers();
        // Tells whether Begin allowed drawing. A loss found by SwapBuffers still returns true and
        // shows up in the next pass.
        return ok;
    }

    const cTempFolder m_logFolder{"vgk-device"};
    std::string savedApp;
    std::unique_ptr<cCapturedLog> log;
    cD3D8Recorder recorder;
    int updates = 0;
};

TEST_F(DeviceLayerTest, ThirtyTwoBitDesktopHasNoDepthBuffer)
{
    ASSERT_TRUE(DX8CreateDevice());
    EXPECT_EQ(g_presentParams.BackBufferFormat, D3DFMT_A8R8G8B8);
    // In windowed mode Direct3D takes a zero size to mean the window's client area.
    EXPECT_EQ(g_presentParams.BackBufferWidth, 0u);
    EXPECT_EQ(g_presentParams.SwapEffect, D3DSWAPEFFECT_COPY);
    EXPECT_EQ(g_presentParams.Windowed, 1);
    EXPECT_EQ(g_presentParams.EnableAutoDepthStencil, 0);
    // With no depth, stencil or anti-aliasing asked for, creation makes no capability queries.
    EXPECT_EQ(recorder.Count("Check"), 0u);
    EXPECT_EQ(g_depthStencil, nullptr);
    EXPECT_EQ(g_render->GetDevice()->device, g_d3dDevice);
    EXPECT_TRUE(Logged("  DX8", "^6", "Attempt #0 to create Direct3D device"));
    EXPECT_FALSE(Logged("  DX8", "^6", "Attempt #1 to create Direct3D device"));
    EXPECT_TRUE(Logged("DX8", "^6", "Depth&stencil surface not used"));
}

TEST_F(DeviceLayerTest, SixteenBitDesktopGetsASixteenBitDepthSurface)
{
    recorder.options.desktopFormat = D3DFMT_R5G6B5;
    // Stencil is asked for, but D16 has no stencil bits, so the setting is expected back as 0.
    g_cfgStencil = 1;
    ASSERT_TRUE(DX8CreateDevice());
    EXPECT_EQ(g_presentParams.BackBufferFormat, D3DFMT_R5G6B5);
    EXPECT_EQ(g_presentParams.EnableAutoDepthStencil, 1);
    EXPECT_EQ(g_presentParams.AutoDepthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(g_cfgStencil, 0);
    // 80 is D3DFMT_D16. The surface is then reachable through g_depthStencil and through the
    // renderer's device record, and both must agree.
    EXPECT_EQ(recorder.Count("CreateDepthStencilSurface(1024, 768, 80, 0)"), 1u);
    ASSERT_NE(g_depthStencil, nullptr);
    EXPECT_EQ(g_render->GetDevice()->depthStencil, g_depthStencil);
    EXPECT_EQ(g_render->GetDevice()->presentParams.AutoDepthStencilFormat, D3DFMT_D16);
}

// Calls DX8FillPresentParams alone, so the choice of format is checked without making a device.
TEST_F(DeviceLayerTest, DepthRequestsEndAsSixteenBitUnlessStencilSurvives)
{
    const struct
    {
        int depth, stencil;
        bool failFormat;
        D3DFORMAT expected;
    } cases[] = {
        {1, 0, false, D3DFMT_D16},
        {0, 1, false, D3DFMT_D24S8},
        {0, 1, true, D3DFMT_D16},
    };
    for (const auto& c : cases)
    {
        // Both settings are written again for each case, because filling the parameters can clear
        // a request that was not met.
        g_cfgDepthBuffer = c.depth;
        g_cfgStencil = c.stencil;
        recorder.options.failDepthFormatCheck = c.failFormat;
        ASSERT_TRUE(DX8FillPresentParams());
        EXPECT_EQ(g_presentParams.EnableAutoDepthStencil, 1);
        EXPECT_EQ(g_presentParams.AutoDepthStencilFormat, c.expected) << c.depth << c.stencil << c.failFormat;
    }
}

TEST_F(DeviceLayerTest, AntiAliasingDiscardsOrIsRefused)
{
    g_cfgAntiAlias = 4;
    ASSERT_TRUE(DX8FillPresentParams());
    EXPECT_EQ(g_presentParams.MultiSampleType, D3DMULTISAMPLE_4_SAMPLES);
    // Direct3D 8 allows multisampling only with the discard swap effect, so the two fields have to
    // change together.
    EXPECT_EQ(g_presentParams.SwapEffect, D3DSWAPEFFECT_DISCARD);
    recorder.options.failMultiSampleCheck = true;
    // g_presentParams still holds the multisampled values from the first call; the refusal must
    // put back both the sample type and the copy effect, and clear the setting.
    ASSERT_TRUE(DX8FillPresentParams());
    EXPECT_EQ(g_presentParams.MultiSampleType, D3DMULTISAMPLE_NONE);
    EXPECT_EQ(g_presentParams.SwapEffect, D3DSWAPEFFECT_COPY);
    EXPECT_EQ(g_cfgAntiAlias, 0);
}

TEST_F(DeviceLayerTest, CreationTriesHardwareMixedThenSoftware)
{
    // Two failures leave the third and last attempt to succeed; its flag 32 is software vertex
    // processing.
    recorder.options.failedCreateAttempts = 2;
    ASSERT_TRUE(DX8CreateDevice());
    EXPECT_EQ(recorder.Count("CreateDevice("), 3u);
    EXPECT_EQ(recorder.Count("CreateDevice(0, 1, 32)"), 1u);

    DX8ReleaseDevice();
    EXPECT_EQ(g_render->GetDevice()->device, nullptr);
    recorder.Clear();
    recorder.options.failedCreateAttempts = 100;
    // A second recording object stands in for g_d3d during the failing attempts. It is swapped out
    // again afterwards, so TearDown releases the first one and the test releases this one.
    IDirect3D8* failing = D3D8CreateRecording(&recorder);
    std::swap(failing, g_d3d);
    EXPECT_FALSE(DX8CreateDevice());
    EXPECT_EQ(recorder.Count("CreateDevice("), 3u);
    // Attempts are numbered from 0, so #2 is the third and there is no fourth.
    EXPECT_TRUE(Logged("  DX8", "^6", "Attempt #2 to create Direct3D device"));
    EXPECT_TRUE(Logged("DX8", "^4", "Was not able to create Direct3D8 device"));
    std::swap(failing, g_d3d);
    failing->Release();
}

TEST_F(DeviceLayerTest, ResizeResetsOnceThenDraws)
{
    ASSERT_TRUE(DX8CreateDevice());
    // Both flags are set by hand, as for a resize: the device itself has lost nothing, yet the
    // first Begin must reset it.
    g_deviceLost = g_forceReset = 1;
    recorder.Clear();
    EXPECT_FALSE(Frame());
    EXPECT_EQ(recorder.Count("Reset("), 1u);
    // Render state 22 is the cull mode and value 1 is no culling, the first of the hardware
    // defaults. A reset drops device state, so the defaults have to be sent again.
    EXPECT_EQ(recorder.Count("SetRenderState(22, 1)"), 1u);  // hardware defaults again
    EXPECT_TRUE(Logged("DX8", "^6", "Begin. TestCooperativeLevel return 'device not reset'"));
    EXPECT_TRUE(Logged("  cRender", "^6", "Set hardware defaults - ok"));
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame());
    EXPECT_EQ(recorder.Count("Reset("), 1u);
    // Two queries over three passes: a frame on a healthy device goes without asking.
    EXPECT_EQ(recorder.Count("TestCooperativeLevel"), 2u);
    EXPECT_EQ(recorder.Count("Present"), 2u);
    EXPECT_EQ(updates, 3);
}

TEST_F(DeviceLayerTest, LostPresentSkipsFramesUntilTheResetSucceeds)
{
    ASSERT_TRUE(DX8CreateDevice());
    D3D8GetLossHooks().lossAtNextPresent = true;
    // The frame was drawn before Present reported the loss, so this pass still counts as drawn and
    // just leaves g_deviceLost set.
    EXPECT_TRUE(Frame());
    EXPECT_EQ(g_deviceLost, 1);

    // One "lost" answer and then one failing reset: the three passes below use these up in turn,
    // and a reset is tried in the second and third.
    D3D8GetLossHooks().lostTests = 1;
    D3D8GetLossHooks().failResets = 1;
    recorder.Clear();
    EXPECT_FALSE(Frame());  // still lost
    EXPECT_FALSE(Frame());  // not reset: the reset fails
    EXPECT_FALSE(Frame());  // not reset: the reset succeeds, the frame is still skipped
    EXPECT_EQ(recorder.Count("Reset("), 2u);
    EXPECT_EQ(recorder.Count("BeginScene"), 0u);
    EXPECT_EQ(recorder.Count("Present"), 0u);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(g_deviceLost, 0);
    // One frame before the loss, three skipped and one after it.
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(Logged("cRender", "^6", "SwapBuffers. Device lost"));
    EXPECT_TRUE(Logged("DX8", "^6", "Begin. TestCooperativeLevel return 'device lost'"));
}

TEST_F(DeviceLayerTest, NotResetAnswerResets)
{
    ASSERT_TRUE(DX8CreateDevice());
    // g_forceReset stays 0, so the reset here comes from the device's "not reset" answer alone.
    g_deviceLost = 1;
    D3D8GetLossHooks().notResetAtNextTest = true;
    EXPECT_FALSE(Frame());
    EXPECT_EQ(recorder.Count("Reset("), 1u);
    EXPECT_TRUE(Frame());
}

TEST_F(DeviceLayerTest, NoDeviceNoFrame)
{
    // No device has been created, so each of these calls must return without reaching the
    // recorder.
    EXPECT_FALSE(Begin());
    End();
    SwapBuffers();
    EXPECT_FALSE(d3dRecreateDepthStencil());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(DeviceLayerTest, DestroyWarnsAboutADeviceStillThere)
{
    ASSERT_TRUE(DX8CreateDevice());
    IDirect3D8* recording = g_d3d;
    // DX8Destroy gives up its hold on g_d3d. The extra reference keeps the object alive, and
    // storing it back lets TearDown release the device and then the object as usual.
    recording->AddRef();
    DX8Destroy();
    EXPECT_TRUE(Logged("DX8", "^5", "DX8Destroy(). Device not freed!"));
    g_d3d = recording;
}

// Runs without the fixture, because DX8Create has to load the module and fill g_d3d itself.
TEST(DeviceLayerLoading, CreateFindsTheOpenGLDevice)
{
    ASSERT_TRUE(DX8Create());
    EXPECT_NE(g_d3d, nullptr);
    DX8Destroy();
    EXPECT_EQ(g_d3d, nullptr);
    EXPECT_EQ(g_d3d8Module, nullptr);
}
}  // namespace
