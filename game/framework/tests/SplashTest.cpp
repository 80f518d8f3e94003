/*
 * Drives the splash widget step by step with a script written for each test, and checks the order
 * of its pictures, their fades, skipping by key or click, and what is loaded and released.
 * Building the widget runs the script, so nodes, textures and colours can be checked before the
 * first step. From then on the tests move time by calling Step, and an event shows its effect at
 * the step after it. The end is read both from the widget and from the log.
 */
#include "SpriteTestFixture.h"

#include "engine/platform/Widget.h"
#include "engine/render/Batch.h"
#include "game/framework/SplashWidget.h"

namespace
{
class SplashTest : public SpriteTest
{
protected:
    // Wraps fill in FillSplash, whose parameter is named splash, so the lines a test passes in can
    // use that name. The file has to be written first, because building the widget runs it.
    cSplashWidget* Make(const std::string& fill)
    {
        WriteData("conf/splash.lua", "function FillSplash(splash)\n" + fill + "\nend");
        splash = new cSplashWidget(app);
        return splash;
    }
    bool Ended() const { return LogText().find("End splash screen") != std::string::npos; }

    cSplashWidget* splash = nullptr;
};

TEST_F(SplashTest, AThreeSecondPictureFadesInHoldsAndFadesOut)
{
    Make("addSplashNode(splash, 3)");
    // The value before any step goes in first, so alpha[n] is the opacity after n steps.
    std::vector<float> alpha{splash->GetAlpha()};
    for (int step = 1; step <= 91; ++step)
    {
        splash->Step();
        alpha.push_back(splash->GetAlpha());
    }
    EXPECT_EQ(alpha[0], 0.0f);
    EXPECT_LT(alpha[14], 1.0f);
    EXPECT_EQ(alpha[15], 1.0f) << "in over 15 steps";
    EXPECT_EQ(alpha[76], 1.0f) << "the fade out starts on step 76";
    EXPECT_LT(alpha[77], 1.0f);
    EXPECT_GT(alpha[90], 0.0f);
    EXPECT_EQ(alpha[91], 0.0f);
    // One node was added, so index 1 is past the last. The end itself is logged one step later, on
    // step 92.
    EXPECT_EQ(splash->GetCurrent(), 1u) << "the node ends on step 91";
    EXPECT_FALSE(Ended());
    splash->Step();
    EXPECT_TRUE(Ended());
    EXPECT_TRUE(splash->HasEnded());
    EXPECT_EQ(splash->GetNodeCount(), 0u);
}

TEST_F(SplashTest, AKeyOrAClickEndsThePictureAndTheNextFadesInFromThere)
{
    // Three nodes, so that after two skips index 2 still names a picture.
    Make("addSplashNode(splash, 3)\naddSplashNode(splash, 3)\naddSplashNode(splash, 3)");
    for (int step = 0; step < 5; ++step)
        splash->Step();
    const float reached = splash->GetAlpha();
    EXPECT_EQ(splash->OnEvent(WEVT_KEYDOWN, 'A'), 0);
    splash->Step();
    EXPECT_EQ(splash->GetCurrent(), 1u);
    // The second picture goes on from the opacity the first had reached; starting again from 0
    // would show as a dip.
    EXPECT_GE(splash->GetAlpha(), reached);
    splash->Step();
    EXPECT_GT(splash->GetAlpha(), reached);
    splash->OnEvent(WEVT_MOUSEMOVE, 0);
    splash->Step();
    EXPECT_EQ(splash->GetCurrent(), 1u);
    splash->OnEvent(WEVT_MOUSEDOWN, 0);
    splash->Step();
    EXPECT_EQ(splash->GetCurrent(), 2u);
}

TEST_F(SplashTest, ShortAndBadTimes)
{
    // The 15 steps of a fade-out take about half a second (3 seconds last 91 steps), which is more
    // than 0.4.
    Make("addSplashNode(splash, 0.4)");
    splash->Step();
    const float first = splash->GetAlpha();
    splash->Step();
    EXPECT_LT(splash->GetAlpha(), first) << "fading out from its first step";

    // Not a number or below zero: over at once; an endless time is cut to an hour.
    WriteData("conf/splash.lua", "");
    cSplashWidget* bad = new cSplashWidget(app);
    // The widget goes to Lua as light userdata under a global name, so nodes can be added by later
    // chunks.
    lua_pushlightuserdata(g_script, bad);
    lua_setglobal(g_script, "bad");
    // In Lua 0/0 is not a number and 1/0 is infinite; neither raises an error, so both reach
    // addSplashNode.
    for (const char* seconds : {"0/0", "-1", "1/0"})
        EXPECT_EQ(RunScriptBuffer(std::string("addSplashNode(bad, ") + seconds + ")"), 0);
    bad->Step();
    bad->Step();
    EXPECT_EQ(bad->GetCurrent(), 2u);
    for (int step = 0; step < 100; ++step)
        bad->Step();
    EXPECT_EQ(bad->GetCurrent(), 2u);
    bad->OnEvent(WEVT_KEYDOWN, 'A');
    bad->Step();
    EXPECT_EQ(bad->GetCurrent(), 3u);
}

TEST_F(SplashTest, NoNodesEndsAtTheFirstStep)
{
    Make("-- nothing");
    splash->Step();
    EXPECT_TRUE(Ended());
    splash->Step();
    splash->OnEvent(WEVT_KEYDOWN, 'A');
    const std::string log = LogText();
    // Equal first and last positions mean a single match. They would also be equal with no match,
    // which the Ended() check above rules out.
    EXPECT_EQ(log.find("End splash screen"), log.rfind("End splash screen")) << "once";
}

TEST_F(SplashTest, OnlyPicturesOfTheFolderAreLoadedAndOnlyTheyAreReleased)
{
    WriteData("texture/splash/a.png", Png(4, 4));
    WriteData("texture/splash/a.alpha", GreyJpeg(4, 4, 60));
    // One sprite lies on the folder's own picture and one on a texture registered by hand, which
    // shows that descriptions are released by their texture and not by the script that made them.
    WriteData("texture/splash/a.lua",
              "runs = (runs or 0) + 1\n"
              "addTextureInfoExNodes(createTextureInfoEx('splash_sprite'), 'a', {{w = 1}}, 1)\n"
              "addTextureInfoExNodes(createTextureInfoEx('kept_sprite'), 'kept', {{w = 1}}, 1)");
    WriteData("texture/splash/b.jpg", GreyJpeg(4, 4, 1));
    WriteData("texture/splash/notes.txt", "x");
    cImage image;
    image.Create(0, 2, 2, 1);
    RegisterTexture("kept", image);
    Make("setSplashBackColor(splash, 0.25, 0.5, 2)\n"
         "local n = addSplashNode(splash, 0.1)\n"
         "addSplashNodeImage(n, 'a', 0, 0, 800, 600)");
    EXPECT_EQ(Run("result = runs"), 1.0);
    EXPECT_NE(FindTexture("a"), nullptr);
    EXPECT_NE(FindTexture("b"), nullptr);
    EXPECT_EQ(g_textureRegistry.size(), 3u) << "no mask, script or text as a picture";
    EXPECT_EQ(app->m_clearColor[0], 0.25f);
    // The script's blue of 2 is cut to 1, and alpha is 1 although only three components are given.
    EXPECT_EQ(app->m_clearColor[2], 1.0f);
    EXPECT_EQ(app->m_clearColor[3], 1.0f);
    EXPECT_EQ(app->GetSpriteInfoEx("splash_sprite").frameCount, 1);

    // The limit lets a splash that does not end fail at the assertion below instead of hanging the
    // test.
    for (int step = 0; step < 10 && !splash->HasEnded(); ++step)
        splash->Step();
    ASSERT_TRUE(splash->HasEnded());
    EXPECT_EQ(FindTexture("a"), nullptr);
    EXPECT_EQ(FindTexture("b"), nullptr);
    EXPECT_NE(FindTexture("kept"), nullptr);
    EXPECT_EQ(g_spriteInfoMap.count("splash_sprite"), 0u);
    EXPECT_EQ(app->GetSpriteInfoEx("kept_sprite").frameCount, 1);
}

TEST_F(SplashTest, ImagesAreDrawnOnWholeUnitsAndHandlesStayValid)
{
    cImage image;
    image.Create(0, 2, 2, 1);
    RegisterTexture("logo", image);
    // Without "local" both handles are globals that a later chunk can still reach. The first is
    // used after the second was added, so adding a node must not invalidate an earlier one.
    Make("first = addSplashNode(splash, 2)\n"
         "second = addSplashNode(splash, 2)\n"
         "addSplashNodeImage(first, 'logo', 10.6, 20.4, 300.9, 200.2)\n"
         "addSplashNodeImage(first, 'missing', 0, 0, 1, 1)");
    // Twenty steps are past the 15 of the fade-in, so the vertex colour checked below is fully
    // opaque.
    for (int step = 0; step < 20; ++step)
        splash->Step();
    cBatch* batch = game->GetBatch();
    splash->Draw();
    ASSERT_GE(batch->GetRunCount(), 2);
    const cBatchVertex* v = batch->GetVertices() + batch->GetRun(0).first;
    EXPECT_EQ(batch->GetRun(0).texture, FindTexture("logo"));
    EXPECT_EQ(v[0].x, 10.0f);
    EXPECT_EQ(v[0].y, 20.0f);
    // Position and size are cut separately: 10 + 300 = 310, while cutting the sum 10.6 + 300.9 =
    // 311.5 would give 311.
    EXPECT_EQ(v[5].x, 310.0f);
    EXPECT_EQ(v[5].y, 220.0f);
    EXPECT_EQ(v[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(batch->GetRun(1).texture, nullptr) << "an unknown picture is a white quad";

    // Once the splash is over its nodes are gone, and scripts holding them are ignored.
    for (int step = 0; step < 200 && !splash->HasEnded(); ++step)
        splash->Step();
    EXPECT_EQ(RunScriptBuffer("addSplashNodeImage(first, 'logo', 0, 0, 1, 1)"), 0);
    EXPECT_NE(LogText().find("Argument 1 is not a splash node"), std::string::npos);
}
}  // namespace
