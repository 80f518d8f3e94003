#include "SceneFixture.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "game/framework/BaseWF.h"
#include "game/framework/FaceCtrl.h"
#include "game/framework/TalkWF.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/WidgetTypes.h"

namespace
{
// A face that keeps the sprite names it was given.
class cTestFace : public cFaceCtrl
{
public:
    using cFaceCtrl::cFaceCtrl;
    void SetFace(const std::string& base, const std::string& overlay,
                 const std::string& animated) override
    {
        face = base + "|" + overlay + "|" + animated;
        cFaceCtrl::SetFace(base, overlay, animated);
    }
    std::string face;
};

// A text control that keeps its last text.
class cTestText : public vgk::cCtrl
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

class LevelTalkTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        level = new cLevelWidget();
        gui = game->GetGUI();
        vgk::cWindow* hud = gui->CreateWnd("level", new cBaseWF());
        hud->SetActive(true);
        (*gLocaleTable)["Talk001_0"] = "The storm is coming.";
        (*gLocaleTable)["Talk001_1"] = "Then we build.";
        (*gLocaleTable)["Talk001_2"] = "Start with the sawmill.";
    }
    // The talk window with every control the talk uses but those named.
    void MakeTalk(const std::vector<std::string>& missing = {})
    {
        talk = gui->CreateWnd("talk", new cTalkWF());
        talk->SetActive(true);
        const auto wanted = [&missing](const std::string& name) {
            return std::find(missing.begin(), missing.end(), name) == missing.end();
        };
        for (const char* side : {"left", "right"})
        {
            const std::string s = side;
            if (wanted(s + "_frame"))
                new vgk::cCtrl(talk, s + "_frame");
            if (wanted(s + "_text"))
                new cTestText(talk, s + "_text");
            if (wanted(s + "_tail"))
                new vgk::cCtrl(talk, s + "_tail");
        }
        for (const char* face : {"left_face", "right_face"})
            if (wanted(face))
                new cTestFace(talk, face);
        talk->Call(GUI_FILLED, 0, 0);
    }
    // Loading has nothing to bring in: the first step enters play.
    void Play()
    {
        game->SetFocus("level");
        level->Step();
    }
    void Update(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            gui->Update(kFixedStep);
    }
    vgk::cCtrl* Control(const std::string& name)
    {
        return talk->GetCtrl(talk->FindCtrl(name));
    }
    bool Visible(const std::string& name) { return Control(name)->TestFlag(vgk::CTRL_VISIBLE); }
    std::string Text(const std::string& side)
    {
        return static_cast<cTestText*>(Control(side + "_text"))->shown;
    }
    std::string Face(const std::string& side)
    {
        return static_cast<cTestFace*>(Control(side + "_face"))->face;
    }
    bool Paused() const { return (level->GetFlags() & WFLAG_PAUSED) != 0; }
    float Alpha() const { return static_cast<cTalkWF*>(talk->GetFunction())->GetTalkAlpha(); }
    void Click() { game->OnMouseDown(0, 500, 300); }

    cLevelWidget* level = nullptr;
    cGUI* gui = nullptr;
    vgk::cWindow* talk = nullptr;
};
}  // namespace

TEST_F(LevelTalkTest, ALevelWithoutTalkOpensItsHudWhenPlayBegins)
{
    MakeTalk();
    Play();
    EXPECT_EQ(level->GetMode(), MODE_GAME);
    EXPECT_TRUE(gui->IsWndShown("level"));
    EXPECT_FALSE(gui->IsWndShown("talk"));
    EXPECT_FALSE(Paused());
}

TEST_F(LevelTalkTest, ThreeLinesTakeTurnsWithBothFacesThenTheHudOpens)
{
    MakeTalk();
    level->AddTalkLine(0, "speech_boss", "Talk001_0");
    level->AddAnimatedTalkLine(1, "speech_cop", "", "Talk001_1");
    level->AddTalkLine(0, "speech_boss", "Talk001_2");
    Play();

    // The first line on the left, the right face already set from the second line.
    EXPECT_TRUE(gui->IsWndShown("talk"));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Face("left"), "speech_boss_face||");
    EXPECT_EQ(Face("right"), "speech_cop_face|speech_cop_eye|speech_cop_mouth");
    EXPECT_EQ(Text("left"), "The storm is coming.");
    EXPECT_TRUE(Visible("left_frame"));
    EXPECT_FALSE(Visible("right_frame"));
    EXPECT_FALSE(Visible("right_text"));
    EXPECT_EQ(Alpha(), 0.0f);
    Update(12);
    EXPECT_EQ(Alpha(), 1.0f);

    Click();
    EXPECT_EQ(Alpha(), 0.0f) << "each line fades in afresh";
    EXPECT_EQ(Text("right"), "Then we build.");
    EXPECT_TRUE(Visible("right_text"));
    EXPECT_FALSE(Visible("left_frame"));
    EXPECT_FALSE(Visible("left_text"));
    EXPECT_TRUE(Visible("left_face"));
    Update(3);
    Click();
    EXPECT_EQ(Text("left"), "Start with the sawmill.");
    EXPECT_FALSE(Visible("right_text"));
    EXPECT_TRUE(level->IsTalkOver());
    EXPECT_FALSE(gui->IsWndShown("level"));

    // The press that ends the talk lets it fade out first, the level still paused.
    Click();
    EXPECT_FALSE(gui->IsWndShown("level"));
    Update(13);
    EXPECT_TRUE(gui->IsWndShown("level"));
    EXPECT_FALSE(Paused());
    Update(2);
    EXPECT_FALSE(gui->IsWndShown("talk"));

    // Back from the editor: the talk is over and does not start again.
    level->SetMode(MODE_EDITOR);
    level->SetMode(MODE_GAME);
    Update(2);
    EXPECT_FALSE(gui->IsWndShown("talk"));
    EXPECT_TRUE(gui->IsWndShown("level"));
}

// Who speaks shows at a glance: the speaker's bubble with its tail towards the speaker, the
// listener's face smaller and darker; the roles swap with the lines.
TEST_F(LevelTalkTest, TheSpeakerStandsOutAndTheListenerIsDimmed)
{
    MakeTalk();
    level->AddTalkLine(0, "speech_boss", "Talk001_0");
    level->AddTalkLine(1, "speech_cop", "Talk001_1");
    Play();
    auto* left = static_cast<cFaceCtrl*>(Control("left_face"));
    auto* right = static_cast<cFaceCtrl*>(Control("right_face"));
    EXPECT_FALSE(left->IsListening());
    EXPECT_TRUE(right->IsListening());
    EXPECT_TRUE(Visible("left_tail"));
    EXPECT_FALSE(Visible("right_tail"));
    Update(3);
    Click();
    EXPECT_TRUE(left->IsListening());
    EXPECT_FALSE(right->IsListening());
    EXPECT_FALSE(Visible("left_tail"));
    EXPECT_TRUE(Visible("right_tail"));
    level->ClearTalk();
    EXPECT_FALSE(left->IsListening());
    EXPECT_FALSE(Visible("right_tail"));
}

TEST_F(LevelTalkTest, EscEndsTheTalkAtOnceWithLinesLeft)
{
    MakeTalk();
    level->AddTalkLine(0, "speech_boss", "Talk001_0");
    level->AddTalkLine(1, "speech_mayor", "Talk001_1");
    Play();
    game->OnKeyDown(27);
    EXPECT_TRUE(gui->IsWndShown("level"));
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(level->IsTalkOver());
    EXPECT_EQ(Text("right"), "");
}

TEST_F(LevelTalkTest, ATalkWindowWithoutItsControlsEndsTheTalkAndOpensTheHud)
{
    MakeTalk();
    Play();
    for (const char* missing : {"right_face", "left_face", "right_text", "left_frame"})
    {
        SCOPED_TRACE(missing);
        gui->HideWnd("level");
        MakeTalk({missing});
        level->ClearTalk();
        level->AddTalkLine(0, "speech_boss", "Talk001_0");
        level->AddTalkLine(1, "speech_mayor", "Talk001_1");
        // Play begins again, as after the editor.
        level->SetMode(MODE_EDITOR);
        level->SetMode(MODE_GAME);
        EXPECT_TRUE(level->IsTalkOver());
        EXPECT_TRUE(gui->IsWndShown("level"));
        EXPECT_FALSE(Paused());
        Update(3);
        EXPECT_FALSE(gui->IsWndShown("talk"));
    }
}
