/*
 * Builds a font's table from code points to glyphs. Init, SetTexture and SetTransform store its
 * properties, and AddSymbol turns pixel rectangles into glyphs using the texture size known at
 * that moment, so SetTexture has to come first. Rejected symbols are logged and skipped.
 */
#include "engine/render/Font.h"

#include "engine/base/TextUtils.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>

namespace vgk
{

namespace
{

// The first code point of text, or false for empty text or a malformed sequence.
bool FirstCodePoint(std::string_view text, uint32_t& codePoint)
{
    if (text.empty())
        return false;
    const char* pos = text.data();
    const char* end = pos + text.size();
    codePoint = Utf8Next(pos, end);
    // A bad sequence also decodes as U+FFFD; only the real encoding of it is a character.
    return codePoint != 0xFFFD ||
           (pos - text.data() == 3 && std::memcmp(text.data(), "\xEF\xBF\xBD", 3) == 0);
}

} // namespace

// Each slot starts at the shared empty glyph, so a lookup needs no null check. The slots hold the
// address of a member, which is why a font can't be copied.
cFont::cFont() : m_glyphs(kGlyphCount, &m_emptyGlyph)
{
}

void cFont::Reset()
{
    m_texture = nullptr;
    m_height = 0.0f;
    m_spacing = 0.0f;
    m_scaleX = 1.0f;
    m_scaleY = 1.0f;
    // The slots are redirected before the glyphs they point to are destroyed.
    std::fill(m_glyphs.begin(), m_glyphs.end(), &m_emptyGlyph);
    m_ownGlyphs.clear();
    m_name.clear();
    m_secondName.clear();
    m_value = 0;
    m_textureFileName.clear();
    m_textureWidth = 0;
    m_textureHeight = 0;
}

void cFont::Init(const std::string& name, const std::string& secondName, int32_t value, float height)
{
    m_name = name;
    m_secondName = secondName;
    m_value = value;
    m_height = height;
}

void cFont::SetTexture(cTexture* texture, const std::string& textureFileName, int32_t width,
                       int32_t height)
{
    m_texture = texture;
    m_textureFileName = textureFileName;
    m_textureWidth = width;
    m_textureHeight = height;
}

void cFont::SetTransform(float spacing, float scaleX, float scaleY)
{
    m_spacing = spacing;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void cFont::AddSymbol(float fWidth, std::string_view symbol, const rect& texels, float fBearingX,
                      float dx)
{
    uint32_t c = 0;
    // Only the first code point counts; further text in symbol is ignored.
    if (!FirstCodePoint(symbol, c))
    {
        Log("cFont", "^5", "%s - empty symbol founded", m_name);
        return;
    }
    if (c >= 0xFFFF)
    {
        std::string text;
        Utf8Append(text, c);
        Log("cFont", "^5", "%s - unsupported symbol: %s", m_name, text);
        return;
    }
    // The first definition of a symbol wins.
    if (m_glyphs[c] != &m_emptyGlyph)
    {
        const std::string text(symbol);
        Log("cFont", "^5", "%s - symbol %s already exist", m_name, text);
        return;
    }
    auto glyph = std::make_unique<cFontGlyph>();
    glyph->fWidth = fWidth;
    glyph->u = texels.x;
    glyph->v = texels.y;
    glyph->cu = texels.w;
    glyph->cv = texels.h;
    glyph->fBearingX = fBearingX;
    glyph->dx = dx;
    if (m_textureWidth != 0 && m_textureHeight != 0)
    {
        // Image rows run top-down, texture v bottom-up.
        const float width = static_cast<float>(m_textureWidth);
        const float height = static_cast<float>(m_textureHeight);
        glyph->cu = texels.w / width;
        glyph->cv = texels.h / height;
        glyph->u = texels.x / width;
        // In a 256-pixel-high image, y = 32 and h = 16 give cv = 0.0625 and v = 1 - 0.125 - 0.0625
        // = 0.8125, the glyph's lower edge.
        glyph->v = 1.0f - texels.y / height - glyph->cv;
    }
    // The glyph is allocated on its own, so this pointer holds when m_ownGlyphs grows.
    m_glyphs[c] = glyph.get();
    m_ownGlyphs.push_back(std::move(glyph));
}

} // namespace vgk
