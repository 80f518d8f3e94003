// Scenery on a real screen: flying decor, the level background, particle decor, comics and
// the decor kinds' drawing.

#include "SceneFixture.h"
#include "engine/base/FixedStep.h"
#include "engine/files/ByteBuffer.h"
#include "engine/files/tests/DataTestImages.h"
#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "engine/render/TextLayout.h"
#include "game/framework/FrameParticleSystem.h"
#include "game/scene/Back.h"
#include "game/scene/Comics.h"
#include "game/scene/Decor.h"
#include "game/scene/DecorTiles.h"
#include "game/scene/FlyDecor.h"
#include "game/scene/ParticlesDecor.h"

#include <cmath>

namespace
{

// Adds access to the screen's batch and a writer of picture files. The drawing tests empty the
// batch, render one object and then read the vertices, where a textured rectangle takes six;
// without the Clear, earlier drawing would be counted too.
class SceneryTest : public SceneTest
{
protected:
    cBatch* Batch() { return screen->GetBatch(); }
    // Vertices pushed since the batch was emptied.
    int32_t Pushed()
    {
        int32_t count = 0;
        // Vertices are spread over runs, so the total is the sum of the run counts.
        for (int32_t i = 0; i < Batch()->GetRunCount(); ++i)
            count += Batch()->GetRun(i).count;
        return count;
    }
    void WritePng(const std::string& relative, uint32_t w, uint32_t h)
    {
        PngPicture picture;
        picture.width = w;
        picture.height = h;
        // Three bytes per pixel, all of the same grey. The cast comes first so that the product is
        // computed in size_t.
        picture.rows.assign(static_cast<size_t>(w) * h * 3, 90);
        WriteFile(root + "/data/" + relative, EncodePng(picture));
    }
};
}  // namespace

// Follows the phases of one flight: the first Update lays the route and goes to phase 2, flying;
// at the end comes phase 1, a wait out of sight; then a new flight begins. The route runs from
// -150 to 1024 + 150 = 1174, which is 1324 units long.
TEST_F(SceneryTest, BirdCrossesTheWorldAndWaitsOutOfSight)
{
    AddSprite("bird00_idle", 2, 10.0f, 100.0f, 40.0f);
    AddSprite("bird00_action", 2, 10.0f, 100.0f, 40.0f);
    AddSprite("bird00_sh", 1, 10.0f, 60.0f, 20.0f);
    screen->SetMode(MODE_GAME);
    cFlyDecor* bird = static_cast<cFlyDecor*>(screen->CreateObject(OBJ_FLY_DECOR, 0));
    bird->Init("bird00_lr");
    EXPECT_FLOAT_EQ(bird->GetShadowDrop(), 170.0f);
    EXPECT_FLOAT_EQ(bird->GetFlightSpeed(), 35.0f);
    EXPECT_EQ(bird->GetShadow().sprite.frameCount, 1);

    bird->Update();
    EXPECT_EQ(bird->GetPhase(), 2);
    EXPECT_FLOAT_EQ(bird->GetRouteStart().x, -150.0f);
    EXPECT_FLOAT_EQ(bird->GetRouteEnd().x, 1174.0f);
    EXPECT_EQ(bird->GetRouteStart().y, bird->GetRouteEnd().y);
    // The first flight starts somewhere along the line.
    EXPECT_GE(bird->GetProgress(), 0.0f);
    EXPECT_LT(bird->GetProgress(), 1324.0f);

    // A whole crossing takes 1324 / 35 = 37.8 s.
    bird->SetPositionXY(0.0f, 0.0f);
    int steps = 0;
    // The first flight begins part of the way along, so its length is not measured. The cap on
    // steps turns a bird that never arrives into a failed assertion instead of an endless loop.
    while (bird->GetPhase() == 2 && steps < 2000)
    {
        bird->Update();
        ++steps;
    }
    ASSERT_EQ(bird->GetPhase(), 1);
    EXPECT_GE(bird->GetWaitTime(), 30.0f);
    EXPECT_LT(bird->GetWaitTime(), 60.0f);
    // One step into the wait the bird is already back at the route start, and rendering it pushes
    // nothing.
    bird->Update();
    EXPECT_FLOAT_EQ(bird->GetPosition().x, -150.0f);
    Batch()->Clear();
    bird->Render();
    EXPECT_EQ(Pushed(), 0);

    // From the route start to past its end in 38 s of steps.
    while (bird->GetPhase() == 1)
        bird->Update();
    // This flight begins at the route start, so its steps can be timed against the full 1324 / 35
    // seconds. The tolerance leaves room for the flight ending on a whole step.
    steps = 0;
    while (bird->GetPhase() == 2)
    {
        bird->Update();
        ++steps;
    }
    EXPECT_NEAR(steps * kFixedStep, 1324.0f / 35.0f, 0.05f);
}

TEST_F(SceneryTest, FlyingBirdDrawsItsShadowBelowIt)
{
    AddSprite("bird02_idle", 1, 10.0f, 50.0f, 20.0f);
    AddSprite("bird02_sh", 1, 10.0f, 30.0f, 10.0f);
    screen->SetMode(MODE_GAME);
    cFlyDecor* bird = static_cast<cFlyDecor*>(screen->CreateObject(OBJ_FLY_DECOR, 0));
    bird->Init("bird02_lr");
    bird->Update();
    bird->Update();
    Batch()->Clear();
    bird->Render();
    // Two rectangles of six vertices. The shadow is pushed first, so the bird is drawn over it and
    // vertex 0 belongs to the shadow.
    ASSERT_EQ(Pushed(), 12);
    const cBatchVertex* v = Batch()->GetVertices();
    const vec2 p = bird->GetPosition();
    // The shadow's frame corner: 110 below, less its offset (half its width), snapped.
    EXPECT_FLOAT_EQ(v[0].x, std::floor(p.x - 15.0f));
    EXPECT_FLOAT_EQ(v[0].y, std::floor(p.y - 110.0f));
}

TEST_F(SceneryTest, CloudWaitsAtMostFiveSecondsAndHasNoShadow)
{
    AddSprite("map_cloud0", 1, 10.0f, 200.0f, 100.0f);
    screen->SetMode(MODE_GAME);
    cFlyDecor* cloud = static_cast<cFlyDecor*>(screen->CreateObject(OBJ_FLY_DECOR, 0));
    cloud->Init("map_cloud0");
    EXPECT_EQ(cloud->GetShadow().sprite.frameCount, 0);
    EXPECT_FLOAT_EQ(cloud->GetWaitMax(), 5.0f);
    // Each round runs on to the next wait, checks its length and then waits it out. The last round
    // therefore leaves the cloud in flight, which the render check below needs, and its six
    // vertices are the cloud alone.
    for (int flight = 0; flight < 3; ++flight)
    {
        while (cloud->GetPhase() != 1)
            cloud->Update();
        EXPECT_LE(cloud->GetWaitTime(), 5.0f);
        while (cloud->GetPhase() == 1)
            cloud->Update();
    }
    Batch()->Clear();
    cloud->Render();
    EXPECT_EQ(Pushed(), 6);
}

// The object keeps a flying position and an editor position, and the screen's mode decides which
// one the position calls work on. Moving it in the editor must leave the flight position
// untouched.
TEST_F(SceneryTest, EditorMovesOnlyTheEditorPositionAndTheRecordKeepsBoth)
{
    AddSprite("bird01_idle", 1, 10.0f);
    AddSprite("bird01_action", 1, 10.0f);
    screen->SetMode(MODE_GAME);
    cFlyDecor* bird = static_cast<cFlyDecor*>(screen->CreateObject(OBJ_FLY_DECOR, 0));
    bird->Init("bird01_lr");
    bird->Update();
    bird->Update();
    const vec2 flying = bird->GetPosition();

    screen->SetMode(MODE_EDITOR);
    bird->SetPositionXY(300.0f, 400.0f);
    bird->MoveXY(5.0f, -5.0f);
    EXPECT_FLOAT_EQ(bird->GetPosition().x, 305.0f);
    // The default test sprite is 10 wide with its offset at half the width, so the left edge lies
    // 5 left of the position.
    EXPECT_FLOAT_EQ(bird->GetBounds(-1).x, 305.0f - 5.0f);
    const int32_t phase = bird->GetPhase();
    bird->Update();
    EXPECT_EQ(bird->GetPhase(), phase);

    // Saved and loaded in the editor: both positions come back exactly.
    cByteBuffer record;
    bird->Save(record);
    cFlyDecor loaded(screen);
    // Saving leaves the buffer at its end, so it has to be rewound before the record can be read.
    record.Rewind();
    EXPECT_TRUE(loaded.Load(record, 100));
    EXPECT_FLOAT_EQ(loaded.GetEditorPosition().x, 305.0f);
    EXPECT_FLOAT_EQ(loaded.GetEditorPosition().y, 395.0f);
    // Back in game mode the same getter answers with the flight position that was saved. The phase
    // is 0 after loading, so the object starts its cycle afresh.
    screen->SetMode(MODE_GAME);
    EXPECT_FLOAT_EQ(loaded.GetPosition().x, flying.x);
    EXPECT_FLOAT_EQ(loaded.GetPosition().y, flying.y);
    EXPECT_EQ(loaded.GetTypeName(), "bird01_lr");
    EXPECT_EQ(loaded.GetPhase(), 0);
}

// No sprite is registered under this name. The object must still accept its updates and a render
// without a frame to work with, and keep its type.
TEST_F(SceneryTest, UnknownFlyDecorStepsInvisibly)
{
    screen->SetMode(MODE_GAME);
    cFlyDecor* thing = static_cast<cFlyDecor*>(screen->CreateObject(OBJ_FLY_DECOR, 0));
    thing->Init("bird99_lr");
    for (int i = 0; i < 100; ++i)
        thing->Update();
    Batch()->Clear();
    thing->Render();
    EXPECT_EQ(Pushed(), 0);
    EXPECT_EQ(thing->GetTypeId(), OBJ_FLY_DECOR);
    EXPECT_TRUE(thing->IsKindOf(OBJ_OBJECT));
}

// The pieces come from files named after the level, so the text given to Init has no effect on the
// name. Each loaded piece is also registered as a texture under its own index.
TEST_F(SceneryTest, BackgroundLaysItsPiecesTwoByTwo)
{
    for (int i = 0; i < 4; ++i)
        WritePng("texture/back/L7_" + std::to_string(i) + ".png", 64, 32);
    screen->SetLevelName("L7");
    cBack* back = static_cast<cBack*>(screen->CreateObject(OBJ_BACK, 0));
    EXPECT_EQ(back->GetLayer(), 2);
    back->Init("whatever");
    EXPECT_EQ(back->GetTypeName(), "L7");
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(back->GetPiece(i), nullptr) << i;
        EXPECT_EQ(FindTexture("_background" + std::to_string(i) + "_"), back->GetPiece(i));
        EXPECT_EQ(back->GetPiece(i)->GetAddressMode(), 3);
    }
    Batch()->Clear();
    back->Render();
    ASSERT_EQ(Pushed(), 24);
    const cBatchVertex* v = Batch()->GetVertices();
    // Pieces fill a column upwards before the next column starts: piece 1 sits 32 above piece 0,
    // and piece 2 starts 64 to the right. Vertex 5 of each piece is the corner opposite vertex 0.
    const float corners[4][2] = {{0, 0}, {0, 32}, {64, 0}, {64, 32}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(v[i * 6].x, corners[i][0]) << i;
        EXPECT_FLOAT_EQ(v[i * 6].y, corners[i][1]) << i;
        EXPECT_FLOAT_EQ(v[i * 6 + 5].x, corners[i][0] + 64.0f) << i;
    }

    // Init again with the same level name loads nothing.
    vgk::cTexture* first = back->GetPiece(0);
    // With the files gone a second load could not bring back the same texture, so the unchanged
    // pointer shows that the pieces were kept.
    std::filesystem::remove_all(root + "/data/texture/back");
    back->Init("");
    EXPECT_EQ(back->GetPiece(0), first);

    // It cannot be moved, turned or scaled.
    back->SetPositionXY(50.0f, 50.0f);
    back->SetAngle(1.0f);
    back->SetScaleXY(-1.0f, 2.0f);
    const rect bounds = back->GetBounds(-1);
    // The bounds span the 1024 units of the world's width, although the four test pieces cover
    // only 128.
    EXPECT_FLOAT_EQ(bounds.w, 1024.0f);
    EXPECT_FLOAT_EQ(back->GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(back->GetAngle(), 0.0f);
    EXPECT_FLOAT_EQ(back->GetScale().x, 1.0f);

    // Clearing the level must also take the pieces out of the texture registry, or the next level
    // would find the old ones under the same names.
    screen->ClearLevel();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(FindTexture("_background" + std::to_string(i) + "_"), nullptr) << i;
}

// A background may have fewer than four pieces, and they may differ in file type and height. A
// JPEG piece takes its transparency from a second picture with the extension .alpha.
TEST_F(SceneryTest, BackgroundWithTwoPiecesOfTwoKinds)
{
    WritePng("texture/back/007_0.png", 32, 16);
    WriteFile(root + "/data/texture/back/007_1.jpg",
              EncodeJpeg(32, 8, 1, std::vector<uint8_t>(32 * 8, 120)));
    WriteFile(root + "/data/texture/back/007_1.alpha",
              EncodeJpeg(32, 8, 1, std::vector<uint8_t>(32 * 8, 255)));
    screen->SetLevelName("007");
    cBack* back = static_cast<cBack*>(screen->CreateObject(OBJ_BACK, 0));
    back->Init("");
    ASSERT_NE(back->GetPiece(0), nullptr);
    ASSERT_NE(back->GetPiece(1), nullptr);
    EXPECT_EQ(back->GetPiece(2), nullptr);
    EXPECT_EQ(back->GetPiece(3), nullptr);
    EXPECT_FALSE(back->GetPiece(1)->GetAlphaFile().IsEmpty());
    Batch()->Clear();
    back->Render();
    ASSERT_EQ(Pushed(), 12);
    // Vertex 6 is the first of the second piece. It starts at 16, the height of the piece below
    // it, and not at its own height of 8.
    EXPECT_FLOAT_EQ(Batch()->GetVertices()[6].y, 16.0f);

    // A new level name in the editor loads the new pieces.
    screen->SetLevelName("008");
    EXPECT_EQ(back->GetTypeName(), "008");
    EXPECT_EQ(back->GetPiece(0), nullptr);
    EXPECT_EQ(FindTexture("_background0_"), nullptr);
}

TEST_F(SceneryTest, BackgroundRefusesNamesThatAreNotPlainWords)
{
    // The picture exists under exactly this name, so the empty piece below comes from refusing the
    // name and not from a file that cannot be found.
    WritePng("texture/back/a b_0.png", 8, 8);
    screen->SetLevelName("a b");
    cBack* back = static_cast<cBack*>(screen->CreateObject(OBJ_BACK, 0));
    back->Init("");
    EXPECT_EQ(back->GetPiece(0), nullptr);
    EXPECT_TRUE(LogHas("is not a valid background name"));
}

// The decor's position drives the emitter, while particles already released keep their own. Each
// Init replaces the effect, and an unknown preset leaves none.
TEST_F(SceneryTest, ParticleDecorFollowsItsObjectAndSwapsItsEffect)
{
    cImage image(PF_L8, 1, 1, 1);
    RegisterTexture("part_snow", image);
    cParticlesDecor* snow = static_cast<cParticlesDecor*>(screen->CreateObject(OBJ_PARTICLES_DECOR, 0));
    EXPECT_FLOAT_EQ(snow->GetBounds(-1).w, 40.0f);
    snow->SetPositionXY(200.0f, 300.0f);
    snow->Init("snow");
    // The box is 100 x 100 centred on the position, so its corner is 200 - 50 = 150 and 300 - 50 =
    // 250. Before Init it was 40 wide.
    const rect bounds = snow->GetBounds(0);
    EXPECT_FLOAT_EQ(bounds.x, 150.0f);
    EXPECT_FLOAT_EQ(bounds.y, 250.0f);
    EXPECT_FLOAT_EQ(bounds.w, 100.0f);
    EXPECT_FLOAT_EQ(bounds.h, 100.0f);
    ASSERT_NE(snow->GetEffect()->GetSystem(), nullptr);
    EXPECT_EQ(snow->GetEffect()->GetSystem()->GetBatch(), Batch());

    for (int i = 0; i < 10; ++i)
        snow->Tick(0.05f);
    EXPECT_FLOAT_EQ(snow->GetEffect()->GetFirstEmitter()->position.x, 200.0f);
    const int32_t count = snow->GetParticleCount();
    EXPECT_GT(count, 1);
    // A copy is taken because the move has to be compared with the old place. A tick of zero
    // seconds carries the emitter to 600 without advancing the particles, so the old one must
    // still be at its x.
    const vec3 old = snow->GetEffect()->GetSystem()->GetParticle(0).position;
    snow->SetPositionXY(600.0f, 300.0f);
    snow->Tick(0.0f);
    EXPECT_FLOAT_EQ(snow->GetEffect()->GetFirstEmitter()->position.x, 600.0f);
    EXPECT_FLOAT_EQ(snow->GetEffect()->GetSystem()->GetParticle(0).position.x, old.x);

    Batch()->Clear();
    snow->Render();
    EXPECT_EQ(Pushed(), snow->GetEffect()->GetSystem()->GetQuadCount() * 6);

    snow->Init("fog");
    EXPECT_EQ(snow->GetEffect()->GetSystem()->GetPoolSize(), 15);
    // The count starts again with the new effect; the snow particles are not carried over.
    EXPECT_EQ(snow->GetParticleCount(), 1);
    snow->Init("no such preset");
    EXPECT_EQ(snow->GetParticleCount(), 0);
    EXPECT_FLOAT_EQ(snow->GetBounds(-1).w, 100.0f);
    // With no effect left, both draw calls must simply return. The box keeps the 100 units it had
    // before.
    Batch()->Clear();
    snow->Render();
    snow->RenderEditorInfo();
    EXPECT_EQ(snow->GetTypeId(), OBJ_PARTICLES_DECOR);
}

// Pages are animations named by their index, starting with "0". OBJMSG_NEXT_PAGE answers 0 when it
// turned a page and 1 when the last page was already showing. With three pages the answers are 0,
// 0 and 1, and the picture stays on c.
TEST_F(SceneryTest, ComicsFramePagesCrossFadeUntilTheLast)
{
    AddSprite("a", 1, 10.0f, 100.0f, 50.0f);
    AddSprite("b", 1, 10.0f, 100.0f, 50.0f);
    AddSprite("c", 1, 10.0f, 100.0f, 50.0f);
    cComicsFrame* frame = static_cast<cComicsFrame*>(screen->CreateObject(OBJ_COMICS_FRAME, 0));
    EXPECT_FLOAT_EQ(frame->GetFadeTime(), 0.5f);
    EXPECT_FLOAT_EQ(frame->GetBounds(-1).w, 512.0f);
    frame->SetPages("a;b;c");
    EXPECT_EQ(frame->GetAnimationName(), "0");
    EXPECT_EQ(frame->GetAnimation()->texture, FindTexture("a"));
    EXPECT_EQ(frame->OnMessage(OBJMSG_NEXT_PAGE, 0), 0);
    EXPECT_EQ(frame->GetAnimation()->texture, FindTexture("b"));
    EXPECT_FLOAT_EQ(frame->GetFadeLeft(), 0.5f);
    EXPECT_EQ(frame->OnMessage(OBJMSG_NEXT_PAGE, 0), 0);
    EXPECT_EQ(frame->OnMessage(OBJMSG_NEXT_PAGE, 0), 1);
    EXPECT_EQ(frame->GetAnimation()->texture, FindTexture("c"));
    EXPECT_EQ(frame->OnMessage(OBJMSG_STATE + 99, 0), 0);

    // The empty name between the semicolons is skipped, not kept as a blank page. That leaves two
    // pages, so the second message already answers 1.
    frame->SetPages("a;;b");
    EXPECT_EQ(frame->GetAnimationName(), "0");
    EXPECT_EQ(frame->OnMessage(OBJMSG_NEXT_PAGE, 0), 0);
    EXPECT_EQ(frame->GetAnimation()->texture, FindTexture("b"));
    EXPECT_EQ(frame->OnMessage(OBJMSG_NEXT_PAGE, 0), 1);

    // The editor shows a labelled box even with pictures.
    Batch()->Clear();
    frame->RenderEditor();
    ASSERT_GE(Batch()->GetRunCount(), 1);
    EXPECT_EQ(Batch()->GetRun(0).texture, nullptr);
    EXPECT_EQ(Batch()->GetVertices()[0].color, 0xFF004000u);
}

// The page names are keys of the locale table, and the glyphs come from the text found there.
// Turning pages follows the same 0 and 1 answers as the picture frames.
TEST_F(SceneryTest, ComicsCaptionTurnsPagesAndCentresItsLines)
{
    AddFont("caption");
    (*gLocaleTable)["page_one"] = "abc";
    (*gLocaleTable)["page_two"] = "def";
    cComicsText* text = static_cast<cComicsText*>(screen->CreateObject(OBJ_COMICS_TEXT, 0));
    text->SetPositionXY(500.0f, 300.0f);
    text->SetText("caption", "page_one;page_two");
    EXPECT_EQ(text->GetPages().size(), 2u);
    Batch()->Clear();
    text->Render();
    // Three letters of six vertices each.
    ASSERT_EQ(Pushed(), 18);
    // Three glyphs of 8: the line starts 12 left of the centre, one line high about y.
    EXPECT_FLOAT_EQ(Batch()->GetVertices()[0].x, 488.0f);
    EXPECT_EQ(text->OnMessage(OBJMSG_NEXT_PAGE, 0), 0);
    EXPECT_EQ(text->OnMessage(OBJMSG_NEXT_PAGE, 0), 1);
    EXPECT_EQ(text->GetPage(), 1u);
    const rect bounds = text->GetBounds(-1);
    EXPECT_FLOAT_EQ(bounds.x, 244.0f);
    EXPECT_FLOAT_EQ(bounds.h, 64.0f);

    // A tag of three numbers colours the caption; two or four leave the colour.
    struct Case
    {
        const char* tag;
        uint32_t color;
    };
    // In the last case each number keeps its low byte: 256 becomes 0, -1 becomes 255 and the x
    // reads as 0, which gives pure green. The tag is set before Init because Init is what reads
    // it.
    for (const Case& c : {Case{"255;255;0", 0xFFFFFF00u}, Case{"1;2", 0xFFFFFFFFu},
                          Case{"1;2;3;4", 0xFFFFFFFFu}, Case{"256;-1;x", 0xFF00FF00u}})
    {
        cComicsText caption(screen);
        caption.SetTag(c.tag);
        caption.Init("");
        EXPECT_EQ(caption.GetColor(), c.color) << c.tag;
    }

    // Without a font or pages nothing is drawn.
    cComicsText empty(screen);
    Batch()->Clear();
    empty.Render();
    EXPECT_EQ(Pushed(), 0);
}

// Each of the ten words takes 80 units plus a blank of 4, so together they need 840. The last word
// has 20 letters, 160 units, and 840 + 160 is more than 900, so it wraps.
TEST_F(SceneryTest, ShortCaptionLineIsCentredInAWideBlock)
{
    const vgk::cFont* font = AddFont("caption");
    std::string wide;
    for (int i = 0; i < 10; ++i)
        wide += "abcdefghij ";
    // Ten words of 80 and their blanks fill most of the 900; the last word goes below.
    const std::string caption = wide + "abcdefghijabcdefghij";
    (*gLocaleTable)["long"] = caption;
    cComicsText text(screen);
    text.SetPositionXY(512.0f, 400.0f);
    text.SetText("caption", "long");
    Batch()->Clear();
    text.Render();
    std::vector<std::string> lines;
    std::vector<rect> lineRects;
    // The expected layout comes from the wrapping function itself, with the width of 900.
    const rect block = WrapTextWords(font, 900.0f, caption, lines, lineRects);
    ASSERT_EQ(lines.size(), 2u);
    const cBatchVertex* v = Batch()->GetVertices();
    int32_t second = 0;
    // Steps from glyph to glyph until the height changes, which finds the first glyph of the
    // second line.
    while (second < Pushed() && v[second].y == v[0].y)
        second += 6;
    ASSERT_LT(second, Pushed());
    // Both lines about y, 16 apart; the short one centred on the position's x.
    EXPECT_FLOAT_EQ(v[second].y, v[0].y - 16.0f);
    EXPECT_FLOAT_EQ(lineRects[1].w, 160.0f);
    // The block's width cancels out: half of it is taken off and half added back, less 80. What
    // remains is 512 - 80 = 432, whatever the first line's width is.
    EXPECT_FLOAT_EQ(v[second].x, std::floor(512.0f - block.w / 2.0f + (block.w - 160.0f) / 2.0f));
    EXPECT_FLOAT_EQ(v[second].x, 432.0f);
}

// The word before the equals sign chooses how the decor is drawn, and the sprite and its numbers
// follow it. A tree is bent sideways, a snowman changes its height, and a name without that second
// part draws nothing.
TEST_F(SceneryTest, DecorDrawsByItsKind)
{
    AddSprite("tree", 3, 10.0f, 100.0f, 200.0f);
    screen->SetMode(MODE_GAME);
    cDecor* tree = static_cast<cDecor*>(screen->CreateObject(OBJ_DECOR, 0));
    tree->SetPositionXY(300.0f, 100.0f);
    tree->Init("tree=tree;0.1;0.1;0");
    Batch()->Clear();
    tree->Render();
    ASSERT_EQ(Pushed(), 6);
    vec2 c[4];
    // The expected corners are computed from the same bounds. Six vertices cover four corners, so
    // vertices 0, 1 and 2 are the first three and vertex 5 is the fourth.
    GetSwayCorners(tree->GetBounds(-1), 0.1f, 1.0f, c);
    const cBatchVertex* v = Batch()->GetVertices();
    EXPECT_FLOAT_EQ(v[0].x, c[0].x);
    EXPECT_FLOAT_EQ(v[1].x, c[1].x);
    EXPECT_FLOAT_EQ(v[2].x, c[2].x);
    EXPECT_FLOAT_EQ(v[5].y, c[3].y);
    EXPECT_FLOAT_EQ(v[0].y, 100.0f);

    // A snowman at phase 0 is 1/30 shorter than its frame; its bottom stays.
    app->SetSeed(22779);
    cDecor* snowman = static_cast<cDecor*>(screen->CreateObject(OBJ_DECOR, 0));
    snowman->Init("snowman=tree;0;0;0");
    EXPECT_FLOAT_EQ(snowman->GetPhase(), 0.0f);
    Batch()->Clear();
    snowman->Render();
    ASSERT_EQ(Pushed(), 6);
    const rect b = snowman->GetBounds(-1);
    // The frame is 200 high, so the top edge is drawn at 200 * 29 / 30, about 193.33 above the
    // bottom.
    EXPECT_NEAR(Batch()->GetVertices()[5].y, b.y + b.h * (1.0f - 1.0f / 30.0f), 1e-3f);
    EXPECT_FLOAT_EQ(Batch()->GetVertices()[0].y, b.y);

    cDecor* none = static_cast<cDecor*>(screen->CreateObject(OBJ_DECOR, 0));
    none->Init("tree");
    Batch()->Clear();
    none->Render();
    EXPECT_EQ(Pushed(), 0);
}

// Tiles start at 0 and go on while the point is not past the world's edge, so the last row and
// column reach beyond it. For water that is 5 columns times 4 rows, 20 tiles.
TEST_F(SceneryTest, WaterAndLavaTileTheWholeWorld)
{
    AddSprite("water0", 4, 10.0f, 256.0f, 256.0f);
    AddSprite("effect_lava_base", 1, 10.0f, 512.0f, 384.0f);
    AddSprite("effect_lava_add", 1, 10.0f, 512.0f, 384.0f);
    screen->SetWorldSize(1024.0f, 768.0f);
    // Both ends included: x 0 to 1024 and y 0 to 768 in steps of 256.
    EXPECT_EQ(GenerateDecorTiles(*screen, "water0", false), 20);
    EXPECT_EQ(screen->GetLayer(0).size(), 20u);
    // A second call adds another 20 tiles on top of the first ones; it does not clear the layer.
    EXPECT_EQ(GenerateDecorTiles(*screen, "water0", false), 20);
    EXPECT_EQ(screen->GetLayer(0).size(), 40u);
    const cObject* tile = screen->GetLayer(0).back();
    EXPECT_EQ(tile->GetTypeName(), "anim=water0");
    // The frame's offset (half its width) is added to every point.
    EXPECT_FLOAT_EQ(tile->GetPosition().x, 1024.0f + 128.0f);
    EXPECT_FLOAT_EQ(tile->GetPosition().y, 768.0f);

    // With tiles of 512 x 384 the points are 0, 512 and 1024 across and 0, 384 and 768 up, which
    // makes 9. The tiles go to layer 1 and name the second lava sprite, although the base sprite
    // sets their size.
    EXPECT_EQ(GenerateDecorTiles(*screen, "effect_lava_base", true), 9);
    EXPECT_EQ(screen->GetLayer(1).size(), 9u);
    EXPECT_EQ(screen->GetLayer(1).back()->GetTypeName(), "offset=effect_lava_add;0.02;0.02");
}

// A step that is negative would never reach the far edge, so such sizes must be turned away before
// any tile is made. A width of 0.5 and an unknown sprite are refused in the same way.
TEST_F(SceneryTest, TilesOfNoSizeMakeNothing)
{
    AddSprite("flat", 1, 10.0f, 0.5f, 64.0f);
    AddSprite("backward", 1, 10.0f, -64.0f, 64.0f);
    AddSprite("upside", 1, 10.0f, 64.0f, -1.0f);
    for (const char* sprite : {"flat", "backward", "upside", "missing"})
        EXPECT_EQ(GenerateDecorTiles(*screen, sprite, true), 0) << sprite;
    // This sprite has a usable size, so the result of 0 comes from the negative world width alone.
    AddSprite("water1", 1, 10.0f, 256.0f, 256.0f);
    screen->SetWorldSize(-10.0f, 768.0f);
    EXPECT_EQ(GenerateDecorTiles(*screen, "water1", false), 0);
    // Looks through the layers as well as the returned counts, since a tile could have been added
    // without being counted.
    for (int layer = 0; layer < 10; ++layer)
        EXPECT_TRUE(screen->GetLayer(layer).empty());
}
