/*
 * Checks the options window by building one from two sliders, two check boxes and two buttons and
 * sending it what a player's input would cause. Each test opens the window first, because showing
 * it copies the volumes, the display form and the hint setting into the controls. Changes then
 * travel the other way, from posted messages to the sound manager, g_fullscreen and the active
 * player.
 */
#include "BaseWFFixture.h"

#include "engine/audio/SoundManager.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "game/framework/BaseWF.h"
#include "game/framework/OptionsWF.h"

namespace
{
class OptionsWFTest : public WFTest
{
protected:
    void SetUp() override
    {
        WFTest::SetUp();
        options = MakeWindow("options", new cOptionsWF());
        sound = new vgk::cSliderSysCtrl(options, "slSound");
        music = new vgk::cSliderSysCtrl(options, "slMusic");
        sound->SetMinMax(0.0f, 1.0f);
        music->SetMinMax(0.0f, 1.0f);
        windowed = new vgk::cCheckBoxSysCtrl(options, "cbWindowed");
        hints = new vgk::cCheckBoxSysCtrl(options, "cbHints");
        for (const char* name : {"btBack", "btLanguage"})
            new cProbeCtrl(options, name);
        Fill(options);
        for (const char* name : {"menu", "escape"})
            MakeWindow(name, new cBaseWF());
        app->Logon("");
    }
    void Open(int mode)
    {
        app->OpenWindow("options", mode);
        Settle();
    }
    void Post(int message, int p1, const char* control)
    {
        // The message is queued, so one update has to pass before its effect can be tested.
        gui->PostMessage(options, message, p1, Id(options, control));
        Update(1);
    }

    vgk::cWindow* options = nullptr;
    vgk::cSliderCtrl* sound = nullptr;
    vgk::cSliderCtrl* music = nullptr;
    vgk::cCheckBoxSysCtrl* windowed = nullptr;
    vgk::cCheckBoxSysCtrl* hints = nullptr;
};
}  // namespace

TEST_F(OptionsWFTest, ShowingReadsTheVolumesTheDisplayFormAndTheHints)
{
    // Two different volumes, so that swapped sliders would fail: group 1 belongs to slSound and
    // group 2 to slMusic.
    g_soundManager->SetVolume(0.25f, 1);
    g_soundManager->SetVolume(0.75f, 2);
    g_fullscreen = 1;
    app->GetActivePlayer()->hints = false;
    Open(1);
    EXPECT_NEAR(sound->GetValue(), 0.25f, 1e-3f);
    EXPECT_NEAR(music->GetValue(), 0.75f, 1e-3f);
    EXPECT_TRUE(windowed->IsChecked());
    EXPECT_FALSE(hints->IsChecked());
}

TEST_F(OptionsWFTest, SlidersSetClampedVolumesAndCheckBoxesTheDisplayAndHints)
{
    Open(1);
    sound->SetValue(0.3f);
    // The message carries 0 while the volume becomes 0.3, so the handler has to read the slider
    // itself.
    Post(GUI_SLIDERCHANGED, 0, "slSound");
    music->SetValue(0.6f);
    Post(GUI_SLIDERCHANGED, 0, "slMusic");
    EXPECT_NEAR(GetSoundVolume(), 0.3f, 1e-3f);
    EXPECT_NEAR(GetMusicVolume(), 0.6f, 1e-3f);

    // A layout whose range is not 0..1 still gives a volume in range.
    sound->SetMinMax(0.0f, 100.0f);
    // Out of range values are cut off, not scaled: 80 of 100 becomes 1.0, and -5 becomes 0.
    sound->SetValue(80.0f);
    Post(GUI_SLIDERCHANGED, 80, "slSound");
    EXPECT_NEAR(GetSoundVolume(), 1.0f, 1e-3f);
    music->SetMinMax(-5.0f, 1.0f);
    music->SetValue(-5.0f);
    Post(GUI_SLIDERCHANGED, -5, "slMusic");
    EXPECT_NEAR(GetMusicVolume(), 0.0f, 1e-3f);

    // Here the message parameter decides. The test never changes the box itself.
    Post(GUI_CHECKCHANGED, 1, "cbWindowed");
    EXPECT_EQ(g_fullscreen, 1);
    Post(GUI_CHECKCHANGED, 0, "cbWindowed");
    EXPECT_EQ(g_fullscreen, 0);
    Post(GUI_CHECKCHANGED, 0, "cbHints");
    EXPECT_FALSE(app->GetActivePlayer()->hints);
    Post(GUI_CHECKCHANGED, 1, "cbHints");
    EXPECT_TRUE(app->GetActivePlayer()->hints);
}

TEST_F(OptionsWFTest, BackReturnsToTheMenuItCameFrom)
{
    struct
    {
        // The opening mode picks the way back. With 0 there is none, and Esc leaves the options
        // open.
        int mode;
        const char* back;
    } const cases[] = {{1, "menu"}, {2, "escape"}, {0, "options"}};
    for (const auto& c : cases)
    {
        Open(c.mode);
        gui->OnKeyDown(27);
        Settle();
        EXPECT_TRUE(gui->IsWndShown(c.back)) << c.mode;
        EXPECT_EQ(gui->IsWndShown("options"), c.mode == 0);
    }
}

TEST_F(OptionsWFTest, AMissingLanguageWindowLeavesTheOptionsShown)
{
    Open(2);
    // SetUp makes no window called "locale", so this request has to fail without closing the
    // options.
    PostClick(options, "btLanguage");
    Settle();
    EXPECT_TRUE(Logged("Window with name 'locale' not found!"));
    EXPECT_TRUE(gui->IsWndShown("options"));
}
