#include "SceneFixture.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/TrainingWF.h"
#include "game/scene/LevelWidget.h"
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
        training->GetCtrl(training->FindCtrl("frame"))
            ->SetFrame(262.0f, 540.0f, 500.0f, 140.0f, 8.0f, 8.0f, 0);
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
    game->OnMouseMove(500, 500);
    EXPECT_FALSE(HoverBlocked());
    game->OnMouseMove(500, 150);
    game->GetGUI()->HideWnd("training");
    EXPECT_FALSE(HoverBlocked());
}
