/*
 * Turns frames, text, lines and circles into triangles in the batch's vertex array and hands the
 * finished runs to the renderer. Each shape, or each glyph of a text, first reserves its vertices
 * with Push and writes them only if it got room. Runs are drawn in the order they were pushed, so
 * later shapes come out over earlier ones wherever the device simply paints over. Runs hold plain
 * texture pointers, so a texture must live until the batch has been flushed for the last time and
 * cleared.
 */
#include "engine/render/Batch.h"

#include "engine/base/TextUtils.h"
#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"

#include <cmath>

// Both arrays get their full size once and never grow, so a pointer from Push is not moved by
// later pushes.
cBatch::cBatch()
    : m_vertices(new cBatchVertex[kMaxVertices]), m_runs(new cBatchRun[kMaxRuns])
{
}

// Without a renderer nothing is drawn and the runs stay as they are.
void cBatch::Flush()
{
    if (!g_render)
        return;
    for (int32_t i = 0; i < m_runCount; ++i)
    {
        const cBatchRun& run = m_runs[i];
        // A texture that is not on the device unbinds, like an untextured run: a plain
        // rectangle on screen, so it is reported.
        if (run.texture && run.texture->TakeMissingPixelsReport())
            Log("cBatch", "^5", "Flush: texture '%s' has no pixels", run.texture->GetName());
        g_render->SetTexture(run.texture ? run.texture->GetDeviceTexture() : nullptr);
        // The shapes here push whole triangles, so the count divides by three: a frame with its
        // centre has 54 vertices, 18 triangles.
        g_render->DrawPrimitives(run.count / 3, run.count, &m_vertices[run.first]);
    }
}

void cBatch::PushFrame(vgk::cTexture* texture, const rect& uv, const vec2& uvBorder,
                       const rect& screen, const vec2& border, bool withCentre, uint32_t color)
{
    // Six vertices for each of nine or eight cells, reserved together, so a frame is drawn whole
    // or not at all.
    cBatchVertex* v = Push(texture, withCentre ? 54 : 48);
    if (!v)
        return;
    // The four grid lines along x: for x 10, width 100 and border 8 they are 10, 18, 102 and 110.
    // A border must not exceed half the size, or the inner lines cross.
    const float xs[4] = {screen.x, screen.x + border.x, screen.x + screen.w - border.x,
                         screen.x + screen.w};
    const float ys[4] = {screen.y, screen.y + border.y, screen.y + screen.h - border.y,
                         screen.y + screen.h};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.w - uvBorder.x, uv.x + uv.w};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.y + uv.h - uvBorder.y, uv.y + uv.h};
    // Bottom row left to right, up the right, top row back, down the left, then the centre.
    static const int kCells[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2},
                                     {1, 2}, {0, 2}, {0, 1}, {1, 1}};
    const int cellCount = withCentre ? 9 : 8;
    for (int c = 0; c < cellCount; ++c)
    {
        const int i = kCells[c][0];
        const int j = kCells[c][1];
        // Cell (i, j) spans lines i to i + 1 and j to j + 1, in texture and screen alike; {2, 1}
        // is the right edge between its corners.
        WriteQuad(v + c * 6, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1],
                  vs[j + 1], color);
    }
}

void cBatch::PushGlyphs(const vgk::cFont* font, std::string_view text, const vec2& position,
                        uint32_t* color, bool colorCodes)
{
    uint32_t current = *color;
    uint32_t previous = current;
    vgk::cTexture* texture = font->GetTexture();
    const float height = font->GetHeight();
    const float spacing = font->GetSpacing();
    // Only the start is floored; the advances may be fractional and are added as they are.
    float penX = std::floor(position.x);
    const float penY = std::floor(position.y);
    const char* pos = text.data();
    const char* end = pos + text.size();
    while (pos < end)
    {
        const uint32_t c = Utf8Next(pos, end);
        // Such a character, an emoji for instance, draws nothing and does not move the pen.
        if (c > 0xFFFF)
            continue;
        // With codes on, the '^' itself draws nothing, whether or not a code follows.
        if (colorCodes && c == '^')
        {
            uint32_t parsed = 0;
            if (ParseColorCode(&parsed, pos, end, previous))
            {
                // Only one earlier colour is remembered: after A, then B, previous is A, and going
                // back to A makes it B.
                previous = current;
                current = parsed;
            }
            continue;
        }
        cBatchVertex* v = Push(texture, 6);
        // A full batch cuts the text here: glyphs already pushed stay, and the colour reached so
        // far is still written back.
        if (!v)
            break;
        const cFontGlyph& g = font->GetGlyph(c);
        // The bearing shifts this glyph's quad only, not the pen.
        const float left = penX + g.fBearingX;
        WriteQuad(v, left, penY, left + g.fWidth, penY + height, g.u, g.v, g.u + g.cu, g.v + g.cv,
                  current);
        penX = penX + g.dx + spacing;
    }
    *color = current;
}

void cBatch::PushText(const vgk::cFont* font, std::string_view text, const vec2& position,
                      uint32_t color)
{
    // The address is that of the by-value parameter, so the colour written back is dropped.
    if (font)
        PushGlyphs(font, text, position, &color, false);
}

void cBatch::PushColoredText(const vgk::cFont* font, std::string_view text,
                             const vec2& position, uint32_t* color)
{
    if (!font)
        return;
    // Without a variable the text starts opaque white and its last colour is lost.
    uint32_t local = color ? *color : 0xFFFFFFFFu;
    PushGlyphs(font, text, position, &local, true);
    if (color)
        *color = local;
}

void cBatch::PushLine(const rect& uv, const vec2& from, const vec2& to, float thickness,
                      uint32_t color)
{
    cBatchVertex* v = Push(nullptr, 6);
    if (!v)
        return;
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    // Half the thickness at right angles to the line: from (0, 0) to (10, 0) with thickness 2 this
    // is (0, 1), so the quad covers y from -1 to 1. The ends are square and do not reach past the
    // two points.
    const float nx = -std::sin(angle) * thickness / 2.0f;
    const float ny = std::cos(angle) * thickness / 2.0f;
    const float u0 = uv.x;
    const float v0 = uv.y;
    const float u1 = uv.x + uv.w;
    const float v1 = uv.y + uv.h;
    v[0] = {from.x + nx, from.y + ny, 0.0f, color, u0, v1};
    v[1] = {from.x - nx, from.y - ny, 0.0f, color, u0, v0};
    v[2] = {to.x + nx, to.y + ny, 0.0f, color, u1, v1};
    v[3] = {to.x + nx, to.y + ny, 0.0f, color, u1, v1};
    v[4] = {from.x - nx, from.y - ny, 0.0f, color, u0, v0};
    v[5] = {to.x - nx, to.y - ny, 0.0f, color, u1, v0};
}

int32_t cBatch::PushCircle(vgk::cTexture* texture, const rect& uv, const vec2& centre,
                           float radius, int32_t segments, float startAngle, float endAngle,
                           uint32_t color)
{
    // Zero and negative counts are raised too, and the raised count is what the caller gets back.
    if (segments < 3)
        segments = 3;
    // Bounded before multiplying, so a huge count cannot overflow the vertex count.
    if (segments > kMaxVertices / 3)
        return 0;
    cBatchVertex* v = Push(texture, segments * 3);
    if (!v)
        return 0;
    const float step = (endAngle - startAngle) / static_cast<float>(segments);
    const float cu = uv.x + uv.w / 2.0f;
    const float cv = uv.y + uv.h / 2.0f;
    for (int32_t i = 0; i < segments; ++i)
    {
        // Taken from the index rather than summed up, so rounding errors do not grow along the
        // arc.
        const float a = startAngle + static_cast<float>(i) * step;
        const float b = a + step;
        const float cosA = std::cos(a);
        const float sinA = std::sin(a);
        const float cosB = std::cos(b);
        const float sinB = std::sin(b);
        v[0] = {centre.x, centre.y, 0.0f, color, cu, cv};
        // The texture is cut as an ellipse that touches the sides of uv: angle 0 reads the middle
        // of its right side.
        v[1] = {centre.x + radius * cosA, centre.y + radius * sinA, 0.0f, color,
                cu + uv.w / 2.0f * cosA, cv + uv.h / 2.0f * sinA};
        v[2] = {centre.x + radius * cosB, centre.y + radius * sinB, 0.0f, color,
                cu + uv.w / 2.0f * cosB, cv + uv.h / 2.0f * sinB};
        v += 3;
    }
    return segments;
}
