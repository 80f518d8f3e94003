/*
 * Tests the game's own GUI controls by sending them messages directly and reading back their state
 * and the quads they draw. Sprite() registers frames on one shared texture, a test creates a
 * control in the window "w", Update() passes it time, and Drawn() collects its output in the GUI's
 * batch for Quad() to measure. Since the sprites are centred on their position and share a
 * texture, expected places follow from the control's rectangle, and several parts of one control
 * end up in a single run.
 */
#include "SpriteTestFixture.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/render/Batch.h"
#include "engine/render/Texture.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/BonusCtrl.h"
#include "game/framework/CupCtrl.h"
#include "game/framework/EditorToolbarCtrl.h"
#include "game/framework/FaceCtrl.h"

#include <tuple>

namespace
{
class cCommandScreen : public vgk::cWidget, public cEditorCommandTarget
{
public:
    cCommandScreen() : vgk::cWidget("editor_screen") {}
    // Keeps the three arguments as they came, so a test can compare a whole command at once.
    int SendEditorCommand(int tool, const std::string& command, int value) override
    {
        commands.emplace_back(tool, command, value);
        return 0;
    }
    std::vector<std::tuple<int, std::string, int>> commands;
};

class GameCtrlTest : public SpriteTest
{
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        window = game->GetGUI()->CreateWnd("w", nullptr);
        cImage image;
        image.Create(0, 4, 4, 1);
        RegisterTexture("sheet", image);
    }

    // A sprite of frames, each {dx, dy} = (w / 2, h / 2), on "sheet".
    void Sprite(const std::string& name, int frames, float w = 20.0f, float h = 10.0f,
                float fps = 10.0f)
    {
        std::vector<cTextureInfoExNode> nodes(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i)
        {
            nodes[i].dx = w / 2;
            nodes[i].dy = h / 2;
            // Gives every frame its own u, so a test can tell from the texture rectangle which
            // frame was picked.
            nodes[i].u = 0.1f * i;
            nodes[i].w = w;
            nodes[i].h = h;
        }
        SetTextureInfoExNodes(NewTextureInfoEx(name), "sheet", nodes, fps);
    }

    // The time is per message: 100 with times 4 sends four updates of 100 milliseconds, not one of
    // 400.
    static void Update(vgk::cCtrl* control, int milliseconds, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            control->OnMessage(GUI_UPDATE, milliseconds, 0);
    }

    static cBatch& Drawn(vgk::cCtrl* control)
    {
        // This is the GUI's own batch, cleared on each call, so a reference from an earlier call
        // shows the new drawing. Finish the checks on one drawing before asking for the next.
        cBatch& batch = *control->GetGUI()->GetBatch();
        batch.Clear();
        control->Draw();
        return batch;
    }

    // Measures only the first quad of the run. A mirrored quad gives a negative width, as vertex 5
    // then lies to the left of vertex 0.
    static rect Quad(const cBatch& batch, int run)
    {
        const cBatchVertex* v = batch.GetVertices() + batch.GetRun(run).first;
        return rect{v[0].x, v[0].y, v[5].x - v[0].x, v[5].y - v[0].y};
    }

    vgk::cWindow* window = nullptr;
};

TEST_F(GameCtrlTest, ToolbarPlacesOneRowOfSquareCellsAndSendsPresses)
{
    Sprite("icons", 3);
    auto* toolbar = new cEditorToolbarCtrl(window, "second");
    toolbar->SetRect(0.0f, 0.0f, 400.0f, 40.0f, 0);
    // Cells are as wide as the row is high: 400 / 40 = 10.
    EXPECT_EQ(toolbar->GetVisibleCount(), 10);
    for (int i = 0; i < 12; ++i)
        toolbar->AddItem("icons", 100 + i, "tool" + std::to_string(i), 2);
    // A plain texture name works as well as a sprite and shows the whole texture. The name after
    // it is unknown and adds no item, so the count is 12 + 1 = 13.
    toolbar->AddItem("sheet", 7, "whole", 0);
    toolbar->AddItem("nothing", 8, "none", 0);
    ASSERT_EQ(toolbar->GetCount(), 13u);

    auto* item = dynamic_cast<cEditorToolbarItemCtrl*>(toolbar->GetItem(9));
    ASSERT_NE(item, nullptr);
    // Item 9 is the last one in the row: 9 * 40 = 360.
    EXPECT_EQ(item->GetRect().x, 360.0f);
    EXPECT_EQ(item->GetRect().w, 40.0f);
    EXPECT_FLOAT_EQ(item->GetUVRect().x, 0.2f) << "frame 2 of the sprite";
    EXPECT_EQ(toolbar->GetItem(10)->GetRect().w, 0.0f) << "outside the row: never placed";
    auto* whole = dynamic_cast<cEditorToolbarItemCtrl*>(toolbar->GetItem(12));
    EXPECT_EQ(whole->GetUVRect().w, 1.0f);

    // The screen is made after the toolbar and its items, so the toolbar cannot have picked its
    // target when it was built.
    auto* screen = new cCommandScreen();
    game->SetFocus("editor_screen");
    toolbar->OnMessage(GUI_MOUSEMOVE, 0, PackGuiPos(125, 20));
    // 125 / 40 is 3 and a rest, so the pointer is over item 3, whose tool is 100 + 3.
    EXPECT_EQ(toolbar->GetHoveredIndex(), 3);
    toolbar->OnMessage(GUI_LBUTTONDOWN, 0, PackGuiPos(125, 20));
    ASSERT_EQ(screen->commands.size(), 1u);
    EXPECT_EQ(screen->commands[0], std::make_tuple(103, std::string("tool3"), 3));
    // FindSelected answers with the item count when nothing is selected.
    EXPECT_EQ(toolbar->FindSelected(0), toolbar->GetCount()) << "a press selects nothing";

    // 500 lies beyond the 400 wide row, so the press there sends no command and the count stays at
    // 1.
    toolbar->OnMessage(GUI_MOUSEMOVE, 0, PackGuiPos(500, 20));
    toolbar->OnMessage(GUI_LBUTTONDOWN, 0, PackGuiPos(500, 20));
    EXPECT_EQ(screen->commands.size(), 1u);
}

TEST_F(GameCtrlTest, BonusGaugeFadesInRunsAndFadesOut)
{
    Sprite("gui_bonus_back", 1, 64.0f, 48.0f);
    Sprite("gui_bonus_progress", 1);
    Sprite("gui_bonus_glass", 1);
    Sprite("bonus_fast", 1);
    auto* bonus = new cBonusCtrl(window, "bonus0");
    EXPECT_FALSE(bonus->TestFlag(vgk::CTRL_VISIBLE));
    EXPECT_TRUE(bonus->IsIdle());
    bonus->SetFrame(100.0f, 100.0f, 64.0f, 64.0f, 4.0f, 4.0f, 0);
    bonus->Start("bonus_fast", 10.0f);
    EXPECT_TRUE(bonus->TestFlag(vgk::CTRL_VISIBLE));
    // Four updates make 0.4 seconds, still short of the half second that the fade-in takes.
    Update(bonus, 100, 4);
    EXPECT_LT(bonus->GetColor() >> 24, 255u);
    Update(bonus, 100);
    EXPECT_EQ(bonus->GetColor(), 0xFFFFFFFFu) << "opaque after half a second";
    EXPECT_EQ(bonus->GetState(), cBonusCtrl::STATE_RUNNING);

    cBatch& batch = Drawn(bonus);
    // With all parts in one run, their order can be seen only in the vertices: six for each quad,
    // so the second part starts at offset 6.
    ASSERT_EQ(batch.GetRunCount(), 1) << "one texture for all four parts";
    // The picture first, then the back's band of time left over its rim.
    const cBatchVertex* back = batch.GetVertices() + batch.GetRun(0).first + 6;
    // The frame's centre is 100 + 64 / 2 = 132 and the back is 64 wide, so it starts at 132 - 32 =
    // 100.
    EXPECT_EQ(back[0].x, 100.0f) << "the back, centred";
    EXPECT_EQ(back[5].x - back[0].x, 64.0f);
    EXPECT_EQ(Quad(batch, 0).w, 20.0f) << "the picture, under it";

    // With the 5 updates before, this makes 100 of 0.1 seconds. The fade-out has begun by then, so
    // the fade-in is not added to the 10 seconds given to Start.
    Update(bonus, 100, 95);
    EXPECT_EQ(bonus->GetState(), cBonusCtrl::STATE_FADE_OUT);
    EXPECT_FALSE(bonus->IsIdle());
    Update(bonus, 100, 11);
    EXPECT_TRUE(bonus->IsIdle());
    EXPECT_FALSE(bonus->TestFlag(vgk::CTRL_VISIBLE));
    // Only the alpha is gone; the colour stays white.
    EXPECT_EQ(bonus->GetColor(), 0x00FFFFFFu);
}

TEST_F(GameCtrlTest, CupZoomsAndItsCaptionFollows)
{
    Sprite("gui_cup_gold", 1, 40.0f, 40.0f);
    Sprite("gui_cup_silver", 1, 40.0f, 40.0f);
    (*gLocaleTable)["[1000]"] = "Silver!";
    auto* cup = new cCupCtrl(window, "cup");
    EXPECT_FALSE(cup->TestFlag(vgk::CTRL_VISIBLE));
    cup->SetRect(0.0f, 0.0f, 100.0f, 100.0f, 0);
    // The caption is taken from the locale table here, so the entry has to be in place first.
    cup->SetCup(1);
    EXPECT_TRUE(cup->TestFlag(vgk::CTRL_VISIBLE));
    EXPECT_EQ(cup->GetCaption(), "Silver!");
    const rect big = Quad(Drawn(cup), 0);
    EXPECT_EQ(big.w, 80.0f) << "twice its size at the start";
    // The cup is centred on 50: at 80 wide it starts at 50 - 40 = 10.
    EXPECT_EQ(big.x, 10.0f);

    Update(cup, 650);
    Update(cup, 100);
    EXPECT_EQ(cup->GetZoomTimer(), 0.0f);
    // The caption's timer holds just the 100 milliseconds of the second update: it starts to run
    // once the zoom is over, and the long first update adds nothing to it.
    EXPECT_FLOAT_EQ(cup->GetCaptionTimer(), 0.1f);
    EXPECT_EQ(Quad(Drawn(cup), 0).w, 40.0f);

    cup->SetCup(2);
    EXPECT_EQ(cup->GetCaption(), "");
    EXPECT_EQ(Drawn(cup).GetRunCount(), 0) << "no bronze sprite: nothing drawn";
    cup->SetCup(7);
    EXPECT_EQ(Drawn(cup).GetRunCount(), 0);
    cup->Reset();
    EXPECT_FALSE(cup->TestFlag(vgk::CTRL_VISIBLE));
}

TEST_F(GameCtrlTest, AnimationLoopsScaledAndMirrored)
{
    Sprite("arrow", 4, 20.0f, 10.0f, 10.0f);
    auto* animation = new cAnimationCtrl(window, "arrow");
    animation->SetRect(0.0f, 0.0f, 100.0f, 100.0f, 0);
    animation->SetTexture("missing", 0);
    // A missing sprite leaves the animation stopped and drawing nothing; setting a known one below
    // starts it looping again.
    EXPECT_EQ(animation->GetCounter().mode, ANIM_STOP);
    EXPECT_EQ(Drawn(animation).GetRunCount(), 0);

    animation->SetTexture("arrow", 0);
    EXPECT_EQ(animation->GetCounter().mode, ANIM_LOOP);
    Update(animation, 250);
    // 250 milliseconds at 10 frames a second are two whole frames and a half that waits.
    EXPECT_EQ(animation->GetCounter().frame, 2);
    animation->SetScale(-1.0f, 1.0f);
    const rect mirrored = Quad(Drawn(animation), 0);
    // The centre is 50 and the sprite's offset of -10 is mirrored to +10, so the quad runs from 60
    // back to 40.
    EXPECT_EQ(mirrored.x, 60.0f);
    EXPECT_EQ(mirrored.w, -20.0f);
    EXPECT_STREQ(animation->GetClassName(), "cAnimationCtrl");
}

TEST_F(GameCtrlTest, FaceOfThreeSpritesAndItsRequestedTextures)
{
    Sprite("boss_face", 1, 40.0f, 40.0f);
    Sprite("boss_eye", 1, 20.0f, 10.0f);
    Sprite("boss_mouth", 3, 10.0f, 6.0f);
    // Registered, but with no frames at all, unlike a name that was never registered.
    SetTextureInfoExNodes(NewTextureInfoEx("empty_face"), "sheet", {}, 1.0f);
    auto* face = new cFaceCtrl(window, "left_face");
    face->SetRect(0.0f, 0.0f, 100.0f, 100.0f, 0);
    // One unusable part is enough to leave the control without a face, although the other two are
    // fine.
    face->SetFace("boss_face", "boss_eye", "empty_face");
    EXPECT_FALSE(face->HasFace()) << "a description without frames is missing";
    face->SetFace("boss_face", "boss_eye", "boss_mouth");
    EXPECT_TRUE(face->HasFace());
    Update(face, 100);
    EXPECT_EQ(face->GetCounter().frame, 1);
    const cBatch& batch = Drawn(face);
    ASSERT_EQ(batch.GetRunCount(), 1);
    // Face, eye and mouth are three quads of six vertices each.
    EXPECT_EQ(batch.GetRun(0).count, 18);
    EXPECT_EQ(Quad(batch, 0).x, 30.0f);
    EXPECT_EQ(batch.GetVertices()[0].color, 0xFFFFFFFFu);

    // The listener: smaller about the same centre, and darker.
    face->SetListening(true);
    const cBatch& listening = Drawn(face);
    const rect small = Quad(listening, 0);
    // Four fifths of 40. The quad then starts at 34 instead of 30, which keeps its centre at 50.
    EXPECT_EQ(small.w, 32.0f);
    EXPECT_EQ(small.x + small.w / 2.0f, 50.0f);
    EXPECT_LT(listening.GetVertices()[0].color & 0xFFu, 0xC0u);
    // The listener is darkened by its colour alone and stays opaque.
    EXPECT_EQ(listening.GetVertices()[0].color >> 24, 0xFFu);

    WriteData("speech/mayor_face.png", Png(2, 2));
    RegisterTextureFile("mayor_face", cFilePath(DataPath("speech/mayor_face.png")), cFilePath());
    SetTextureInfoExNodes(NewTextureInfoEx("mayor_f"), "mayor_face",
                          std::vector<cTextureInfoExNode>(1), 1.0f);
    // The unknown sprite in the middle is passed over and does not keep the others from being
    // handled.
    RequestFaceTextures("mayor_f", "nothing", "boss_face");
    vgk::cTexture* mayor = FindTexture("mayor_face");
    EXPECT_TRUE(mayor->IsWanted());
    // The request only marks the texture as wanted; the image is still absent when the call
    // returns.
    EXPECT_EQ(mayor->GetImage(), nullptr) << "wanted, not loaded here";
    EXPECT_FALSE(FindTexture("sheet")->IsWanted()) << "not a file texture";
}
}  // namespace
