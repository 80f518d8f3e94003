/*
 * Covers how a font stores its glyphs and how the registry hands fonts out. Symbols arrive as
 * UTF-8 text with a pixel rectangle and are looked up by code point; the texture size must be set
 * before adding them if the rectangles are to be scaled. Bad symbols are logged and skipped.
 */
#include "engine/render/Font.h"
#include "engine/render/FontRegistry.h"
#include "TextureTestSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(FontTest, AddSymbolNormalisesByTextureSize)
{
    vgk::cFont font;
    font.SetTexture(nullptr, "font_tex", 256, 128);
    font.AddSymbol(8.0f, "A", rect{16, 32, 8, 16}, 1.0f, 9.0f);
    const cFontGlyph& a = font.GetGlyph('A');
    EXPECT_FLOAT_EQ(a.u, 0.0625f);
    EXPECT_FLOAT_EQ(a.cu, 8.0f / 256.0f);
    EXPECT_FLOAT_EQ(a.cv, 0.125f);
    // v is measured from the other edge: 1 - (32 + 16) / 128 = 0.625.
    EXPECT_FLOAT_EQ(a.v, 0.625f);
    EXPECT_EQ(a.fWidth, 8.0f);
    EXPECT_EQ(a.fBearingX, 1.0f);
    EXPECT_EQ(a.dx, 9.0f);

    vgk::cFont raw;
    // One zero dimension turns scaling off for both axes, so u stays 16 despite the width of 256.
    raw.SetTexture(nullptr, "font_tex", 256, 0);
    raw.AddSymbol(8.0f, "\xD0\x96", rect{16, 32, 8, 16}, 0.0f, 8.0f);
    const cFontGlyph& zhe = raw.GetGlyph(0x416);
    EXPECT_EQ(zhe.u, 16.0f);
    EXPECT_EQ(zhe.v, 32.0f);
    EXPECT_EQ(zhe.cv, 16.0f);
}

TEST(FontTest, BadSymbolsWarnAndAddNothing)
{
    cTestLog log;
    vgk::cFont font;
    font.Init("menu_font", "second", 3, 20.0f);
    font.AddSymbol(1.0f, "x", rect{}, 0.0f, 5.0f);
    font.AddSymbol(2.0f, "x", rect{}, 0.0f, 7.0f);
    // The first symbol wins; the duplicate's advance of 7 is dropped.
    EXPECT_EQ(font.GetGlyph('x').dx, 5.0f);
    EXPECT_EQ(log.Count("menu_font - symbol x already exist"), 1);

    font.AddSymbol(1.0f, "", rect{}, 0.0f, 1.0f);
    // A lone lead byte counts as empty, and must not be stored as U+FFFD either.
    font.AddSymbol(1.0f, "\xC3", rect{}, 0.0f, 1.0f);
    EXPECT_EQ(log.Count("menu_font - empty symbol founded"), 2);
    EXPECT_FALSE(font.HasGlyph(0xFFFD));

    // Outside the table: warned about and never written anywhere.
    font.AddSymbol(1.0f, "\xF0\x9F\x98\x80", rect{}, 0.0f, 1.0f);
    font.AddSymbol(1.0f, "\xEF\xBF\xBF", rect{}, 0.0f, 1.0f);
    EXPECT_EQ(log.Count("menu_font - unsupported symbol: \xF0\x9F\x98\x80"), 1);
    EXPECT_EQ(log.Count("menu_font - unsupported symbol: \xEF\xBF\xBF"), 1);
    EXPECT_FALSE(font.HasGlyph(0xFFFF));
    // 0xF600 is what U+1F600 becomes when cut to 16 bits, so this catches a truncated index.
    EXPECT_FALSE(font.HasGlyph(0xF600));
    EXPECT_EQ(font.GetGlyph(0x1F600).dx, 0.0f);

    // The real encoding of U+FFFD is a character like any other.
    font.AddSymbol(1.0f, "\xEF\xBF\xBD", rect{}, 0.0f, 1.0f);
    EXPECT_TRUE(font.HasGlyph(0xFFFD));
}

TEST(FontTest, RegisterFontResetsInPlace)
{
    g_fontRegistry.clear();
    vgk::cFont* font = RegisterFont("small");
    font->Init("small", "", 0, 12.0f);
    font->SetTransform(2.0f, 0.5f, 0.5f);
    font->AddSymbol(4.0f, "q", rect{}, 0.0f, 4.0f);

    // The same object comes back emptied, so pointers already held to the font stay valid.
    EXPECT_EQ(RegisterFont("small"), font);
    EXPECT_FALSE(font->HasGlyph('q'));
    EXPECT_EQ(font->GetHeight(), 0.0f);
    EXPECT_EQ(font->GetSpacing(), 0.0f);
    EXPECT_EQ(font->GetScaleX(), 1.0f);
    EXPECT_TRUE(font->GetName().empty());
    EXPECT_NE(RegisterFont("other"), font);
    EXPECT_EQ(g_fontRegistry.size(), 2u);
    g_fontRegistry.clear();
}

} // namespace
