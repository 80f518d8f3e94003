#include "SceneFixture.h"

#include "engine/files/tests/DataTestImages.h"
#include "engine/render/Batch.h"
#include "engine/render/Texture.h"

namespace
{

class GameModeTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        screen->SetMode(MODE_GAME);
        left = AddProbe(3, rect{100, 100, 100, 100});
        right = AddProbe(5, rect{150, 100, 100, 100});
    }
    void Press(int button) { screen->OnEvent(WEVT_MOUSEDOWN, button); }
    void Release(int button) { screen->OnEvent(WEVT_MOUSEUP, button); }
    void MoveTo(float x, float y)
    {
        SetCursorVirtual(x, y);
        screen->OnEvent(WEVT_MOUSEMOVE, 0);
    }
    void HoverAt(float x, float y)
    {
        SetCursorVirtual(x, y);
        screen->Step();
    }

    cProbeObject* left = nullptr;
    cProbeObject* right = nullptr;
};

TEST_F(GameModeTest, PressAndReleaseOnAnObjectClicksIt)
{
    struct Case
    {
        const char* what;
        float drag;
        int button;
        bool clicks;
    };
    const Case cases[] = {{"still", 0, 0, true},        {"3 units", 3, 0, true},
                          {"4 units", 4, 0, true},      {"5 units", 5, 0, false},
                          {"6 units", 6, 0, false},     {"right button", 0, 2, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        screen->clicked.clear();
        HoverAt(120, 150);
        ASSERT_EQ(screen->GetHovered(), left);
        Press(c.button);
        MoveTo(120 + c.drag, 150);
        Release(c.button);
        EXPECT_EQ(screen->clicked.size(), c.clicks ? 1u : 0u);
        if (c.clicks)
        {
            EXPECT_EQ(screen->clicked[0], left);
        }
    }
}

// A tap or a quick flick: the pointer jumps onto the object with the press, before any step
// has hovered it. The press is on what lies under the pointer then, not on what a step
// hovered before.
TEST_F(GameModeTest, APressRightAfterAJumpActsOnTheObjectUnderThePointer)
{
    AddProbe(2, rect{600, 500, 50, 50});
    cProbeObject* far = AddProbe(2, rect{400, 500, 50, 50});
    MoveTo(620, 520);
    screen->Step();
    ASSERT_NE(screen->GetHovered(), far);
    MoveTo(420, 520);
    Press(0);
    Release(0);
    EXPECT_EQ(screen->clicked, (std::vector<cObject*>{far}));
    EXPECT_EQ(screen->GetHovered(), far);

    // Onto empty ground: nothing is clicked, not the object hovered before.
    screen->clicked.clear();
    MoveTo(900, 700);
    Press(0);
    Release(0);
    EXPECT_TRUE(screen->clicked.empty());
}

TEST_F(GameModeTest, TheLastObjectHitInLayerOrderIsHovered)
{
    HoverAt(175, 150);
    EXPECT_EQ(screen->GetHovered(), right);
    screen->clicked.clear();
    Press(0);
    Release(0);
    EXPECT_EQ(screen->clicked, (std::vector<cObject*>{right}));
    // Within one layer the later object wins too.
    cProbeObject* later = AddProbe(5, rect{150, 100, 100, 100});
    HoverAt(175, 150);
    EXPECT_EQ(screen->GetHovered(), later);
}

TEST_F(GameModeTest, ThePressNeedNotBeOnTheObject)
{
    HoverAt(600, 600);
    EXPECT_EQ(screen->GetHovered(), nullptr);
    Press(0);
    MoveTo(602, 600);
    SetCursorVirtual(120, 150);
    screen->Step();
    Release(0);
    EXPECT_EQ(screen->clicked, (std::vector<cObject*>{left}));
}

// Flames rising from the tree beside can come over the pressed one before the release: the
// click stays with what was pressed while the pointer is still on it.
TEST_F(GameModeTest, TheReleaseClicksWhatWasPressedWhenSomethingElseCameOverIt)
{
    HoverAt(120, 150);
    ASSERT_EQ(screen->GetHovered(), left);
    Press(0);
    right->area = rect{110, 100, 100, 100};
    HoverAt(120, 150);
    ASSERT_EQ(screen->GetHovered(), right);
    Release(0);
    EXPECT_EQ(screen->clicked, (std::vector<cObject*>{left}));

    // Off the pressed object the release clicks what lies under the pointer, as before.
    screen->clicked.clear();
    right->area = rect{150, 100, 100, 100};
    HoverAt(120, 150);
    ASSERT_EQ(screen->GetHovered(), left);
    Press(0);
    left->area = rect{300, 300, 10, 10};
    right->area = rect{110, 100, 100, 100};
    HoverAt(120, 150);
    Release(0);
    EXPECT_EQ(screen->clicked, (std::vector<cObject*>{right}));
}

TEST_F(GameModeTest, HoverMessages)
{
    HoverAt(120, 150);
    EXPECT_EQ(left->messages, (std::vector<int32_t>{OBJMSG_HOVER_ENTER, OBJMSG_SHOW_HINT}));
    left->messages.clear();
    left->part = 2;
    screen->Step();
    EXPECT_EQ(left->messages, (std::vector<int32_t>{OBJMSG_SHOW_HINT}));
    EXPECT_EQ(screen->GetHoveredPart(), 2);
    left->messages.clear();
    screen->BeginCutscene();  // no hover testing
    screen->Step();
    EXPECT_EQ(left->messages, (std::vector<int32_t>{OBJMSG_HOVER_LEAVE}));
    EXPECT_EQ(screen->GetHovered(), nullptr);
}

TEST_F(GameModeTest, EveryLayerGetsItsDrawHook)
{
    screen->DrawGame(screen->GetBatch());
    EXPECT_EQ(screen->drawnLayers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

class LoadingModeTest : public SceneTest
{
protected:
    // Textures "a" to "d"; the wanted ones have no file on disk, so every step tries them.
    void Register(const std::string& wanted)
    {
        for (const char* name : {"a", "b", "c", "d"})
            AddSprite(name, 1, 0.0f)->SetWanted(wanted.find(name[0]) != std::string::npos);
    }
    // Steps until the game mode; the loaded count after each step.
    std::vector<int> StepsToGame()
    {
        std::vector<int> counts;
        for (int i = 0; i < 10 && screen->GetMode() == MODE_LOADING; ++i)
        {
            screen->Step();
            counts.push_back(screen->LoadedCount());
        }
        return counts;
    }
};

TEST_F(LoadingModeTest, OneTextureThatNeedsWorkPerStep)
{
    Register("bcd");
    screen->Activate();
    ASSERT_EQ(screen->GetMode(), MODE_LOADING);
    EXPECT_EQ(StepsToGame(), (std::vector<int>{2, 3, 4, 4}));
    EXPECT_EQ(screen->GetMode(), MODE_GAME);
}

TEST_F(LoadingModeTest, NothingToDoEndsAtTheSecondStep)
{
    Register("");
    screen->Activate();
    EXPECT_EQ(StepsToGame(), (std::vector<int>{4, 4}));
}

TEST_F(LoadingModeTest, AnEmptyRegistryCountsAsComplete)
{
    screen->Activate();
    screen->DrawLoading(screen->GetBatch());  // no division by the empty registry
    EXPECT_EQ(StepsToGame(), (std::vector<int>{0}));
    EXPECT_EQ(screen->GetMode(), MODE_GAME);
}

// An object made during play (a raider from its camp) wants its picture after the loading
// mode is over: the picture loads before the next frame draws, not a plain rectangle.
TEST_F(LoadingModeTest, APictureFirstWantedDuringPlayLoadsBeforeTheFrame)
{
    PngPicture picture;
    picture.width = 4;
    picture.height = 4;
    picture.rows.assign(4 * 4 * 3, 90);
    WriteFile(root + "/data/late.png", EncodePng(picture));
    vgk::cTexture* late = AddSprite("late", 1, 0.0f);
    screen->Activate();
    StepsToGame();
    ASSERT_EQ(screen->GetMode(), MODE_GAME);
    // Without a device the read pixels wait in the texture for one.
    screen->Draw();
    EXPECT_EQ(late->GetImage(), nullptr) << "nothing wanted it yet";
    late->SetWanted(true);
    screen->Draw();
    EXPECT_NE(late->GetImage(), nullptr);
    EXPECT_TRUE(LogHas("Texture 'late' was wanted only during play"));
}

}  // namespace
