/*
 * Drives the loading widget frame by frame and checks the order in which queued items are
 * announced, loaded and reported complete. A test writes a window layout and usually a few small
 * pictures; Start then writes the loading script, creates the widget and gives it the focus. From
 * there each Tick stands for one frame, and the outcome is read from the progress bar, the label,
 * the loaded textures and the log. The last test creates no widget and checks what queuing does
 * then.
 */
#include "SpriteTestFixture.h"

#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/script/GuiBindings.h"
#include "game/framework/LoadData.h"
#include "game/framework/LoadingWidget.h"

namespace
{
class LoadQueueTest : public SpriteTest
{
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        RegisterCtrlCreator(g_script, "createProgressBarSysCtrl",
                            MakeCtrl<vgk::cProgressBarSysCtrl>);
    }

    void Layout(bool withProgress)
    {
        std::string layout = "function FillWindow(win)\n"
                             "  label = createLabelCtrl(win, 'label')\n"
                             "  image = createImageCtrl(win, 'image')\n";
        if (withProgress)
            layout += "  createProgressBarSysCtrl(win, 'progress')\n";
        // The closing end is added here for both variants, so the optional progress line still
        // falls inside FillWindow.
        WriteData("gui/game_loading.lua", layout + "end");
    }

    void Start(const std::string& loadingScript)
    {
        WriteData("conf/loading.lua", loadingScript);
        loading = new cLoadingWidget(app);
        game->SetFocus("loading");
    }

    template <class T>
    T* Control(const char* name)
    {
        vgk::cWindow* window = game->GetGUI()->FindWnd("loading");
        // Null when the window is missing or the control is of another type than T, so callers
        // assert on the result before using it.
        return window ? dynamic_cast<T*>(window->GetCtrl(window->FindCtrl(name))) : nullptr;
    }

    size_t Count(const std::string& text) const
    {
        const std::string log = LogText();
        size_t count = 0;
        // The search resumes one character after the last match, so overlapping matches count too.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    size_t Completions() const { return Count("Loading complete. Finish game initialization..."); }

    cLoadingWidget* loading = nullptr;
};

TEST_F(LoadQueueTest, NItemsTakeTwoNFramesAndCompleteOnTheNext)
{
    Layout(true);
    for (const char* name : {"a", "b", "c"})
        WriteData(std::string("tex/") + name + ".png", Png(2, 2));
    Start("loadTextures('{StaticPath}/tex', false)");
    EXPECT_TRUE(game->GetGUI()->IsWndShown("loading"));
    auto* progress = Control<vgk::cProgressBarSysCtrl>("progress");
    auto* label = Control<vgk::cLabelCtrl>("label");
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(loading->GetQueuedCount(), 3u);

    // While an item is announced the bar shows finished over known items: 0/3, 1/3 and 2/3 for
    // three items.
    const float shown[] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f};
    for (int item = 0; item < 3; ++item)
    {
        // Odd frames only announce an item and even ones load it, so three items take six frames
        // and the seventh reports completion.
        loading->Tick(0.0f);
        EXPECT_FLOAT_EQ(progress->GetValue(), shown[item]) << item;
        EXPECT_NE(label->GetDisplayText().find("tex/" + std::string(1, 'a' + item) + ".png"),
                  std::string::npos);
        EXPECT_EQ(FindTexture(std::string(1, 'a' + item)), nullptr) << "shown, not yet loaded";
        loading->Tick(0.0f);
        EXPECT_NE(FindTexture(std::string(1, 'a' + item)), nullptr) << item;
        EXPECT_EQ(Completions(), 0u);
    }
    loading->Tick(0.0f);
    EXPECT_EQ(Completions(), 1u);
    // One more frame must not log the message again.
    loading->Tick(0.0f);
    EXPECT_EQ(Completions(), 1u);
}

TEST_F(LoadQueueTest, AnEmptyQueueCompletesOnTheFirstFrameWithoutAProgressControl)
{
    Layout(false);
    Start("-- nothing to load");
    loading->Tick(0.0f);
    EXPECT_EQ(Completions(), 1u);
}

TEST_F(LoadQueueTest, ASecondTextureOfOneNameIsSkipped)
{
    Layout(false);
    WriteData("one/same.png", Png(2, 2));
    WriteData("two/same.png", Png(8, 8));
    Start("loadTextures('{StaticPath}/one', false)\nloadTextures('{StaticPath}/two', false)");
    // Two items at two frames each. Width 2 below shows that the first file won; a replacement
    // would give 8.
    for (int frame = 0; frame < 4; ++frame)
        loading->Tick(0.0f);
    ASSERT_NE(FindTexture("same"), nullptr);
    ASSERT_NE(FindTexture("same")->GetImage(), nullptr);
    EXPECT_EQ(FindTexture("same")->GetImage()->GetWidth(), 2u);
}

TEST_F(LoadQueueTest, ItemsQueuedWhileLoadingKeepTheProgressAtMostOne)
{
    Layout(true);
    WriteData("first/a.png", Png(2, 2));
    // Queues four more textures from beside a.png; the script itself is not counted as an item.
    WriteData("first/a.lua", "loadTextures('{StaticPath}/more', false)");
    for (const char* name : {"m0", "m1", "m2", "m3"})
        WriteData(std::string("more/") + name + ".png", Png(2, 2));
    Start("loadTextures('{StaticPath}/first', false)");
    auto* progress = Control<vgk::cProgressBarSysCtrl>("progress");
    ASSERT_NE(progress, nullptr);
    std::vector<float> values;
    // Five items need ten frames, the eleventh completes, and the twelfth shows that completion is
    // not repeated.
    for (int frame = 0; frame < 12; ++frame)
    {
        loading->Tick(0.0f);
        values.push_back(progress->GetValue());
        EXPECT_LE(progress->GetValue(), 1.0f);
    }
    EXPECT_NE(FindTexture("m3"), nullptr);
    // a.png was loaded on the second frame, and by the third m0 to m3 are counted as well, giving
    // 1 of 5.
    EXPECT_FLOAT_EQ(values[2], 1.0f / 5.0f) << "one done of five known";
    EXPECT_EQ(Completions(), 1u);
}

TEST_F(LoadQueueTest, WithoutALoadingScreenItemsAreDroppedAndFreed)
{
    EXPECT_EQ(g_loadingWidget, nullptr);
    WriteData("snd/x.ogg", "not really");
    EXPECT_EQ(QueueLoadItem<cLoadTexture>(cFilePath(DataPath("tex/a.png")), 0), nullptr);
    // The script call still returns 1 although its item is dropped; together with the direct call
    // above it leaves two messages in the log.
    EXPECT_EQ(Run("result = loadSound('{StaticPath}/snd/x.ogg', 2)"), 1.0);
    EXPECT_EQ(Count("cLoadingWidget is unavailable"), 2u);
}

}  // namespace
