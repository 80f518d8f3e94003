#pragma once
// A bitmap font: one texture with the glyph images and a glyph per UTF-16 code point.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One glyph; u, v is the lower-left corner in texture coordinates (v counted from the bottom).
struct cFontGlyph
{
    float fWidth = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float cu = 0.0f;
    float cv = 0.0f;
    float fBearingX = 0.0f;
    float dx = 0.0f;
};

namespace vgk
{

class cTexture;

class cFont
{
public:
    static constexpr uint32_t kGlyphCount = 0x10000;

    cFont();
    cFont(const cFont&) = delete;
    cFont& operator=(const cFont&) = delete;

    // Back to a fresh font; the object stays, so pointers held by controls remain valid.
    void Reset();

    void Init(const std::string& name, const std::string& secondName, int32_t value, float height);
    // Later glyph rectangles are normalised by the width and height when both are nonzero.
    void SetTexture(cTexture* texture, const std::string& textureFileName, int32_t width,
                    int32_t height);
    void SetTransform(float spacing, float scaleX, float scaleY);

    // rect is {u, v, cu, cv} in texture pixels, rows counted from the top of the image.
    void AddSymbol(float fWidth, std::string_view symbol, const rect& texels, float fBearingX,
                   float dx);

    // Code points without a glyph of their own share the empty glyph.
    const cFontGlyph& GetGlyph(uint32_t codePoint) const
    {
        return codePoint < kGlyphCount ? *m_glyphs[codePoint] : m_emptyGlyph;
    }
    bool HasGlyph(uint32_t codePoint) const
    {
        return codePoint < kGlyphCount && m_glyphs[codePoint] != &m_emptyGlyph;
    }

    cTexture* GetTexture() const { return m_texture; }
    float GetHeight() const { return m_height; }
    float GetSpacing() const { return m_spacing; }
    float GetScaleX() const { return m_scaleX; }
    float GetScaleY() const { return m_scaleY; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetSecondName() const { return m_secondName; }
    int32_t GetValue() const { return m_value; }
    const std::string& GetTextureFileName() const { return m_textureFileName; }
    int32_t GetTextureWidth() const { return m_textureWidth; }
    int32_t GetTextureHeight() const { return m_textureHeight; }

private:
    cTexture* m_texture = nullptr;
    float m_height = 0.0f;
    float m_spacing = 0.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    cFontGlyph m_emptyGlyph;
    std::vector<const cFontGlyph*> m_glyphs;
    // The glyphs defined by AddSymbol; m_glyphs points into them.
    std::vector<std::unique_ptr<cFontGlyph>> m_ownGlyphs;
    std::string m_name;
    std::string m_secondName;
    int32_t m_value = 0;
    std::string m_textureFileName;
    int32_t m_textureWidth = 0;
    int32_t m_textureHeight = 0;
};

} // namespace vgk
