/*
 * Shows a value from 0 to 1 either as a cut-off quad or as a circle sector. Refresh cuts m_bar, a
 * windowless image that holds the texture, colour and rectangles, and Draw pushes it; the radial
 * form instead works from m_rect, m_uv and m_value at draw time.
 */
#include "engine/gui/ProgressBarSysCtrl.h"

#include "engine/render/Batch.h"

#include <algorithm>
#include <cmath>

namespace vgk
{

namespace
{
constexpr float kTop = 1.5707964f;     // pi / 2: straight up
constexpr float kFullTurn = 6.2831855f; // 2 pi
constexpr int32_t kSegments = 32;
} // namespace

cProgressBarSysCtrl::cProgressBarSysCtrl(cWindow* window, const std::string& name)
    : cCtrl(window, name), m_bar(nullptr, std::string())
{
}

void cProgressBarSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    if (!batch)
        return;
    if (!m_radial)
    {
        batch->PushQuad(m_bar.GetTexture(), m_bar.GetUVRect(), m_bar.GetRect(), m_bar.GetColor());
        return;
    }
    const vec2 centre{m_rect.x + m_rect.w * 0.5f, m_rect.y + m_rect.h * 0.5f};
    // The shorter side sets the radius, so the circle stays inside a rectangle that is not square.
    const float radius = std::min(m_rect.w, m_rect.h) * 0.5f;
    // Angles fall as the value grows, which turns clockwise: 0.25 runs from pi / 2 to 0, the
    // quarter between top and right.
    batch->PushCircle(m_bar.GetTexture(), m_uv, centre, radius, kSegments, kTop,
                      kTop - m_value * kFullTurn, m_bar.GetColor());
}

void cProgressBarSysCtrl::Refresh()
{
    // Rectangle and texture area shrink by the same factor, so the texture is cut, not squeezed:
    // at 0.25 a bar 200 wide with a texture width of 0.8 becomes 50 and 0.2.
    const float p = m_value;
    if (m_vertical)
    {
        m_bar.SetRect(m_rect.x, m_rect.y, m_rect.w, m_rect.h * p, 0);
        m_bar.SetUVRect(m_uv.x, m_uv.y, m_uv.w, m_uv.h * p, 0);
    }
    else
    {
        m_bar.SetRect(m_rect.x, m_rect.y, m_rect.w * p, m_rect.h, 0);
        m_bar.SetUVRect(m_uv.x, m_uv.y, m_uv.w * p, m_uv.h, 0);
    }
}

void cProgressBarSysCtrl::Move(float dx, float dy, int)
{
    m_rect.x += dx;
    m_rect.y += dy;
    Refresh();
}

void cProgressBarSysCtrl::SetRect(float x, float y, float w, float h, int)
{
    m_rect = {x, y, w, h};
    Refresh();
}

void cProgressBarSysCtrl::SetUVRect(float u, float v, float w, float h, int)
{
    m_uv = {u, v, w, h};
}

bool cProgressBarSysCtrl::HitTest(float x, float y) const
{
    return m_rect.Contains({x, y});
}

void cProgressBarSysCtrl::SetTexture(std::string name, int parts)
{
    m_bar.SetTexture(std::move(name), parts);
}

void cProgressBarSysCtrl::SetValue(float value)
{
    // NaN would spread into the bar's size.
    m_value = std::isnan(value) ? 0.0f : std::min(std::max(value, 0.0f), 1.0f);
    Refresh();
}

} // namespace vgk
