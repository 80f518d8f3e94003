/*
 * Keeps a measured text rectangle placed inside the label's own rectangle, so that drawing and hit
 * testing only read a stored result. Moving, resizing and changing the font or alignment each end
 * in Refresh, which measures and places the text again.
 */
#include "engine/gui/LabelCtrl.h"

#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextLayout.h"

#include <cmath>

namespace vgk
{

void cLabelCtrl::Draw()
{
    cBatch* batch = GetBatch();
    if (!batch || !m_font)
        return;
    uint32_t color = m_color;
    batch->PushColoredText(m_font, m_displayText, {m_textRect.x, m_textRect.y}, &color);
}

void cLabelCtrl::Refresh()
{
    m_textRect = MeasureText(m_font, m_displayText, true);
    float ax = 0.0f;
    if (m_align & 2)
        ax = (m_rect.w - m_textRect.w) * 0.5f;
    // Tested after centring, so the right edge wins when both bits are set.
    if (m_align & 4)
        ax = m_rect.w - m_textRect.w;
    float ay = 0.0f;
    if (m_align & 0x10)
        ay = (m_rect.h - m_textRect.h) * 0.5f;
    if (m_align & 8)
        ay = m_rect.h - m_textRect.h;
    // Cut to whole coordinates: a text 41 wide centred in 100 at x 0 would start at 29.5 and is
    // placed at 29.
    m_textRect.x = std::trunc(m_rect.x + ax);
    m_textRect.y = std::trunc(m_rect.y + ay);
}

void cLabelCtrl::Move(float dx, float dy, int)
{
    m_rect.x += dx;
    m_rect.y += dy;
    Refresh();
}

void cLabelCtrl::SetRect(float x, float y, float w, float h, int)
{
    m_rect = {x, y, w, h};
    Refresh();
}

bool cLabelCtrl::HitTest(float x, float y) const
{
    return m_textRect.Contains({x, y});
}

void cLabelCtrl::SetColor(float r, float g, float b, int)
{
    m_color = ColorFromFloats(r, g, b);
}

void cLabelCtrl::SetText(std::string text, int parts)
{
    // Copied before the next line moves the string away.
    m_displayText = text;
    cCtrl::SetText(std::move(text), parts);
}

void cLabelCtrl::SetFont(std::string name, int)
{
    auto it = g_fontRegistry.find(name);
    m_font = it != g_fontRegistry.end() ? it->second.get() : nullptr;
    Refresh();
}

void cLabelCtrl::SetAlign(int align, int)
{
    m_align = align;
    Refresh();
}

} // namespace vgk
