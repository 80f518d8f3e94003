/*
 * Lays out a label's text as wrapped lines inside its box and draws them. Refresh does the work:
 * it wraps the text, gives every line a rectangle and keeps their common bounds, which HitTest
 * uses. Draw and GetLineRect index the line rectangles by line number, so the lines and their
 * rectangles must keep equal counts.
 */
#include "engine/gui/TextBoxSysCtrl.h"

#include "engine/gui/EngineHost.h"
#include "engine/render/Batch.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace vgk
{

namespace
{
constexpr float kUnboundedWidth = 4096.0f;
} // namespace

void cTextBoxSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    const cFont* font = GetFont();
    if (!batch || !font)
        return;
    const uint32_t labelColor = static_cast<uint32_t>(GetColor());
    // One colour variable: a colour code keeps its effect on the wrapped lines after it.
    uint32_t color = labelColor;
    const float c = font->GetHeight();
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const rect& r = m_lineRects[i];
        batch->PushColoredText(font, m_lines[i], {r.x, r.y}, &color);
        // The bar is 2 high and sits around the middle of the line: for y 100 and a height of 20
        // it starts at 109. It takes the label's colour, so colour codes in the text do not tint
        // it.
        if (i < m_kinds.size() && m_kinds[i] == 1)
            batch->PushQuad(nullptr, rect{0.0f, 0.0f, 1.0f, 1.0f},
                            rect{std::floor(r.x), std::floor(r.y + c * 0.5f - 1.0f),
                                 std::floor(r.w), 2.0f},
                            labelColor);
    }
}

void cTextBoxSysCtrl::Refresh()
{
    const cFont* font = GetFont();
    if (m_moving || !font)
        return;
    const rect box = GetRect();
    const float wrapWidth = box.w < 0.0f ? kUnboundedWidth : box.w;
    std::vector<std::string> lines;
    std::vector<rect> measured;
    const std::string text = GetDisplayText();
    // Japanese, Korean and Chinese texts have no spaces to break at.
    if (g_engineHost && g_engineHost->IsCJK())
        WrapTextChars(font, wrapWidth, text, lines, measured);
    else
        WrapTextWords(font, wrapWidth, text, lines, measured);

    const size_t n = lines.size();
    const float c = font->GetHeight();
    const float total = static_cast<float>(n) * c;
    const int align = GetAlign();
    float e = 0.0f;
    // The offset lifts the block from the bottom of the box. Three lines of 20 in a box 100 high
    // give 20 when centred (0x10) and 40 at the top (8); if both bits are set, 8 wins.
    if (align & 0x10)
        e = (box.h - total) * 0.5f;
    if (align & 8)
        e = box.h - total;
    m_textRect = rect{0.0f, box.y + e, 0.0f, total};

    m_lineRects.assign(n, rect{});
    float y = box.y + e;
    // Y grows upwards, so the lines are placed from the last one at the bottom to the first on
    // top.
    for (size_t k = n; k-- > 0; y += c)
    {
        const float f = measured[k].w;
        float g = 0.0f;
        if (align & 2)
            g = (box.w - f) * 0.5f;
        if (align & 4)
            g = box.w - f;
        m_lineRects[k] = rect{box.x + g, y, f, c};
        // The bottom line starts the bounds and the others widen them; joining it to the initial
        // zero rectangle would stretch the bounds to x = 0.
        if (k == n - 1)
        {
            m_textRect.x = box.x + g;
            m_textRect.w = f;
            continue;
        }
        const float right = std::max(m_textRect.x + m_textRect.w, box.x + g + f);
        m_textRect.x = std::min(m_textRect.x, box.x + g);
        m_textRect.w = right - m_textRect.x;
    }
    m_lines = std::move(lines);
    // Added lines start as kind 0, and a wrap to fewer lines drops the kinds past the end.
    m_kinds.resize(n, 0);
}

void cTextBoxSysCtrl::Move(float dx, float dy, int parts)
{
    // While this is set, a Refresh reached through the base Move returns at once, and the stored
    // rectangles are shifted below instead.
    m_moving = true;
    cLabelCtrl::Move(dx, dy, parts);
    m_moving = false;
    m_textRect.x += dx;
    m_textRect.y += dy;
    for (rect& r : m_lineRects)
    {
        r.x += dx;
        r.y += dy;
    }
}

bool cTextBoxSysCtrl::HitTest(float x, float y) const
{
    return m_textRect.Contains({x, y});
}

rect cTextBoxSysCtrl::GetLineRect(unsigned line) const
{
    if (line >= m_lines.size())
        return rect{};
    rect r = MeasureText(GetFont(), m_lines[line], true);
    r.x += m_lineRects[line].x;
    r.y += m_lineRects[line].y;
    return r;
}

void cTextBoxSysCtrl::SetLineKind(unsigned line, int kind)
{
    // The kinds get their size in Refresh, so a call before the first wrap has no effect.
    if (line < m_kinds.size())
        m_kinds[line] = kind;
}

} // namespace vgk
