/*
 * Checks how a picture file becomes a registered texture, and how sprite descriptions are laid
 * over such textures. The first tests write small files and load them by path, with or without
 * extension, at once or deferred. The later ones register images in memory, describe frames on
 * them by texture name, and read the result back as a view from the application. Textures and
 * descriptions live in two global maps, which the fixture empties after each test, so names can be
 * used again.
 */
#include "SpriteTestFixture.h"

#include "engine/render/Texture.h"
#include "game/framework/TextureFile.h"

namespace
{
TEST_F(SpriteTest, ColourFilesAreFoundPngFirstThenJpgThenPvr)
{
    WriteData("t/both.png", Png(2, 2));
    WriteData("t/both.jpg", GreyJpeg(2, 2, 9));
    // One byte is no picture, yet the file is found: the search does not depend on the contents.
    WriteData("t/only.pvr", "x");
    EXPECT_EQ(FindTextureFile(cFilePath(DataPath("t/both"))).GetExt(), "png");
    EXPECT_EQ(FindTextureFile(cFilePath(DataPath("t/only"))).GetExt(), "pvr");
    EXPECT_TRUE(FindTextureFile(cFilePath(DataPath("t/none"))).IsEmpty());
    EXPECT_TRUE(FindAlphaFile(cFilePath(DataPath("t/both"))).IsEmpty());
}

TEST_F(SpriteTest, ANameWithoutColourFileRegistersNothing)
{
    // Both ways of loading must notice the missing file at the call; a deferred load may not
    // register a name that can never be filled.
    for (bool deferred : {false, true})
    {
        EXPECT_EQ(LoadTextureFile(cFilePath(DataPath("t/none")), deferred), 2);
        EXPECT_EQ(LoadTextureFile(cFilePath(DataPath("t/none.png")), deferred), 2);
    }
    EXPECT_TRUE(g_textureRegistry.empty());
}

TEST_F(SpriteTest, MaskAndScriptBesideTheColourFile)
{
    WriteData("t/a.png", Png(8, 8));
    // The PNG is opaque, so an alpha of 77 can only come from this mask.
    WriteData("t/a.alpha", GreyJpeg(8, 8, 77));
    WriteData("t/a.lua", "runs = (runs or 0) + 1");
    ASSERT_EQ(LoadTextureFile(cFilePath(DataPath("t/a")), false), 0);
    ASSERT_EQ(g_textureRegistry.size(), 1u);
    vgk::cTexture* texture = FindTexture("a");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Run("result = runs"), 1.0);
    // Without a device the image stays in memory: its alpha is the mask's grey.
    ASSERT_NE(texture->GetImage(), nullptr);
    EXPECT_STREQ(PixelFormatName(texture->GetImage()->GetFormat().id), "R8G8B8A8");
    // Byte 3 is the alpha of the first pixel. The tolerance of 2 allows for the loss in JPEG
    // coding.
    EXPECT_NEAR(texture->GetImage()->GetLevel(0)[3], 77, 2);
}

TEST_F(SpriteTest, DeferredTexturesKeepTheirFilesUntilWanted)
{
    WriteData("t/d.jpg", GreyJpeg(4, 4, 10));
    WriteData("t/d.alpha", GreyJpeg(4, 4, 20));
    // The path names the colour file with its extension, and the mask beside it is still found.
    ASSERT_EQ(LoadTextureFile(cFilePath(DataPath("t/d.jpg")), true), 0);
    vgk::cTexture* texture = FindTexture("d");
    ASSERT_NE(texture, nullptr);
    // Only the paths are kept so far; no pixels have been decoded.
    EXPECT_EQ(texture->GetImage(), nullptr);
    EXPECT_FALSE(texture->IsWanted());
    EXPECT_EQ(texture->GetColorFile().GetExt(), "jpg");
    EXPECT_EQ(texture->GetAlphaFile().GetExt(), "alpha");
}

TEST_F(SpriteTest, ReloadKeepsTheTextureObject)
{
    WriteData("t/r.png", Png(2, 2, 10));
    WriteData("u/r.png", Png(4, 4, 250));
    ASSERT_EQ(LoadTextureFile(cFilePath(DataPath("t/r")), false), 0);
    vgk::cTexture* before = FindTexture("r");
    ASSERT_EQ(ReloadTextureFile("r", cFilePath(DataPath("u/r"))), 0);
    // Code that holds the texture's pointer must see the new picture, so the reload fills the same
    // object: its width goes from 2 to 4.
    EXPECT_EQ(FindTexture("r"), before);
    ASSERT_NE(before->GetImage(), nullptr);
    EXPECT_EQ(before->GetImage()->GetWidth(), 4u);
    EXPECT_EQ(ReloadTextureFile("r", cFilePath(DataPath("u/none"))), 2);
    // A name not registered before is added under the name given, "fresh", and not under the
    // file's own name, "r".
    EXPECT_EQ(ReloadTextureFile("fresh", cFilePath(DataPath("u/r"))), 0);
    EXPECT_NE(FindTexture("fresh"), nullptr);
}

class SpriteInfoTest : public SpriteTest
{
protected:
    vgk::cTexture* Texture(const std::string& name)
    {
        cImage image;
        image.Create(0, 4, 4, 1);
        return RegisterTexture(name, image);
    }
    // Makes frames that differ in dx and u, so a test can tell which one it got: frame 0 has dx 1
    // and u 0, frame 2 has dx 3 and u 0.5.
    static std::vector<cTextureInfoExNode> Frames(int count)
    {
        std::vector<cTextureInfoExNode> nodes(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            nodes[i].dx = 1.0f + i;
            nodes[i].dy = 2.0f;
            nodes[i].u = 0.25f * i;
            nodes[i].w = 16.0f;
            nodes[i].h = 8.0f;
        }
        return nodes;
    }
};

TEST_F(SpriteInfoTest, FrameRectanglesAndTheirBounds)
{
    vgk::cTexture* texture = Texture("sheet");
    ASSERT_EQ(SetTextureInfoExNodes(NewTextureInfoEx("walk"), "sheet", Frames(3), 12.0f), 0);
    const cSpriteInfoEx view = app->GetSpriteInfoEx("walk");
    ASSERT_EQ(view.texture, texture);
    EXPECT_EQ(view.frameCount, 3);
    EXPECT_EQ(view.fps, 12.0f);
    EXPECT_EQ(view.uv[2].x, 0.5f);
    // The frame's offset is subtracted from the position: frame 1 has dx 2 and dy 2, so (100, 50)
    // gives (98, 48).
    const rect frame = view.GetFrameRect(1, vec2{100.0f, 50.0f});
    EXPECT_EQ(frame.x, 98.0f);
    EXPECT_EQ(frame.y, 48.0f);
    EXPECT_EQ(frame.w, 16.0f);
    EXPECT_EQ(frame.h, 8.0f);
    // Index 3 is one past the last frame. Both bounds give an empty rectangle instead of reading
    // outside the arrays.
    for (int outside : {3, -1})
    {
        const rect none = view.GetFrameRect(outside, vec2{100.0f, 50.0f});
        EXPECT_EQ(none.x + none.y + none.w + none.h, 0.0f) << outside;
    }
    // Three frames at 12 a second last 3 / 12 = 0.25 seconds.
    EXPECT_NEAR(app->GetSpriteDuration("walk"), 0.25f, 1e-6f);
}

// A description counts as missing unless it has both a registered texture and at least one frame;
// the caller then gets a view with no texture and 0 frames.
TEST_F(SpriteInfoTest, DescriptionsWithoutTextureOrFramesAreMissing)
{
    Texture("sheet");
    NewTextureInfoEx("no_nodes");
    SetTextureInfoExNodes(NewTextureInfoEx("no_texture"), "unregistered", Frames(2), 10.0f);
    SetTextureInfoExNodes(NewTextureInfoEx("no_frames"), "sheet", {}, 10.0f);
    for (const char* name : {"no_nodes", "no_texture", "no_frames", "unknown", ""})
    {
        const cSpriteInfoEx view = app->GetSpriteInfoEx(name);
        EXPECT_EQ(view.texture, nullptr) << name;
        EXPECT_EQ(view.frameCount, 0) << name;
    }
    EXPECT_EQ(FindTexture("unregistered"), nullptr);
    const std::string log = LogText();
    EXPECT_NE(log.find("SpriteEx with area no_frames not found"), std::string::npos);
    // An empty name would leave two spaces in the message. It means "no sprite" and is not logged.
    EXPECT_EQ(log.find("SpriteEx with area  not found"), std::string::npos);
}

TEST_F(SpriteInfoTest, RedescribingANameKeepsHandlesAndOlderViewsValid)
{
    Texture("sheet");
    cTextureInfoEx* first = NewTextureInfoEx("s");
    SetTextureInfoExNodes(first, "sheet", Frames(2), 10.0f);
    const cSpriteInfoEx old = app->GetSpriteInfoEx("s");

    cTextureInfoEx* second = NewTextureInfoEx("s");
    // The same object is filled again, so a handle a script took earlier still works.
    EXPECT_EQ(second, first);
    EXPECT_EQ(app->GetSpriteInfoEx("s").texture, nullptr) << "emptied until nodes come";
    SetTextureInfoExNodes(second, "sheet", Frames(5), 20.0f);
    EXPECT_EQ(app->GetSpriteInfoEx("s").frameCount, 5);
    // The view taken before still reads its own frames.
    EXPECT_EQ(old.frameCount, 2);
    EXPECT_EQ(old.offsets[1].x, 2.0f);
    EXPECT_EQ(old.sizes[1].x, 16.0f);
}

TEST_F(SpriteInfoTest, DroppingATexturesDescriptions)
{
    vgk::cTexture* gone = Texture("gone");
    Texture("kept");
    SetTextureInfoExNodes(NewTextureInfoEx("a"), "gone", Frames(1), 1.0f);
    cTextureInfoEx* b = NewTextureInfoEx("b");
    SetTextureInfoExNodes(b, "kept", Frames(1), 1.0f);
    // The pointer is taken before the drop; afterwards the map's [] would insert an empty entry
    // for "a".
    cTextureInfoEx* a = g_spriteInfoMap["a"].get();
    DropSpriteInfoOfTexture(gone);
    EXPECT_EQ(g_spriteInfoMap.count("a"), 0u);
    // The description may be destroyed by now, so the pointer is passed on for the check but not
    // dereferenced here.
    EXPECT_FALSE(cTextureInfoEx::IsLive(a));
    EXPECT_TRUE(cTextureInfoEx::IsLive(b));
}
}  // namespace
