// The camera of the screen base: zoom and scroll clamped to the world, the view matrix, edge
// scrolling with inertia, and client pixels carried to the virtual screen and the world.
#include "game/scene/BaseWidget.h"

#include "engine/base/PictureArea.h"
#include "engine/platform/Platform.h"
#include "engine/render/Render.h"

#include <algorithm>
#include <cmath>

namespace
{
// Keeps one view matrix in step with the zoom and scroll and converts points through it. The
// setters store a raw value and call UpdateCamera, which clamps it and rebuilds m_view, so the
// stored value can differ from the one passed in. TickCamera moves zoom and scroll through those
// setters, while EdgeScroll only sets the velocity that TickCamera spends. Cursor positions go
// from client pixels to the 1024 by 768 virtual screen, then through the inverse of m_view to the
// world.
vec2 Transform(const mat4& m, const vec2& p)
{
    return vec2{p.x * m.m[0][0] + p.y * m.m[1][0] + m.m[3][0],
                p.x * m.m[0][1] + p.y * m.m[1][1] + m.m[3][1]};
}

// The view centre on one axis: clamped inside the world when the world is wider than the view,
// else the world's middle.
float ClampCentre(float centre, float half, float zoom, float worldSize, float viewSize)
{
    // For a world 2048 wide at zoom 1, half is 512 and the centre stays within 512 to 1536. At
    // zoom 0.5 the scaled world is exactly 1024, the test fails and the centre is 1024.
    if (zoom * worldSize > viewSize)
    {
        centre = std::max(centre, half);
        return std::min(centre, worldSize - half);
    }
    return worldSize / 2.0f;
}

// Damping by division only approaches zero; the snap ends the motion.
float Settle(float velocity)
{
    return std::fabs(velocity) < 0.001f ? 0.0f : velocity;
}
}  // namespace

void cBaseWidget::UpdateCamera()
{
    // The zoom that fits the whole world: 2048 by 1536 gives 0.5. The cap of 4 is applied last, so
    // it wins for a tiny world.
    const float fit = std::min(768.0f / m_worldSize.y, 1024.0f / m_worldSize.x);
    m_zoom = std::min(std::max(m_zoom, fit), 4.0f);
    m_scroll.x = std::round(m_scroll.x);
    m_scroll.y = std::round(m_scroll.y);
    const float hx = 512.0f / m_zoom;
    const float hy = 384.0f / m_zoom;
    m_scroll.x = ClampCentre(m_scroll.x, hx, m_zoom, m_worldSize.x, 1024.0f);
    m_scroll.y = ClampCentre(m_scroll.y, hy, m_zoom, m_worldSize.y, 768.0f);
    mat4 translation;
    // Brings the centre to (hx, hy), which the scale then carries to (512, 384), the middle of the
    // screen.
    translation.Translation(hx - m_scroll.x, hy - m_scroll.y, 0.0f);
    mat4 scale;
    scale.Scale(m_zoom, m_zoom, 1.0f);
    mat4::Multiply(m_view, translation, scale);
}

void cBaseWidget::TickCamera(float dt)
{
    float d = m_targetZoom - m_zoom;
    if (std::fabs(d) > 0.0001f)
    {
        // From here d is a speed, three times the distance left, so the zoom slows as it nears its
        // target.
        d = 3.0f * d;
        SetZoom(std::fabs(d) < 0.001f ? m_targetZoom : m_zoom + d * dt);
    }
    if (m_scrollVelocity.x != 0.0f || m_scrollVelocity.y != 0.0f)
    {
        SetScroll(m_scroll.x + m_scrollVelocity.x * dt, m_scroll.y + m_scrollVelocity.y * dt);
        // Dividing by more than 1 cannot reverse the motion, however long dt is: at dt 0.02, 1000
        // becomes about 909.
        const float damping = 1.0f + 5.0f * dt;
        m_scrollVelocity.x = Settle(m_scrollVelocity.x / damping);
        m_scrollVelocity.y = Settle(m_scrollVelocity.y / damping);
    }
}

void cBaseWidget::EdgeScroll()
{
    const vec2 p = GetCursorScreenPos();
    if (p.x < m_edgeMargins.left)
        m_scrollVelocity.x = -1000.0f;
    if (p.x > 1024.0f - m_edgeMargins.right)
        m_scrollVelocity.x = 1000.0f;
    if (p.y < m_edgeMargins.bottom)
        m_scrollVelocity.y = -1000.0f;
    if (p.y > 768.0f - m_edgeMargins.top)
        m_scrollVelocity.y = 1000.0f;
}

vec2 cBaseWidget::ClientToScreen(const vec2& client)
{
    const int w = g_render ? g_render->FullViewport().width : 0;
    const int h = g_render ? g_render->FullViewport().height : 0;
    // A minimised window has no back buffer: the centre scrolls and hovers nothing at an edge.
    if (w <= 0 || h <= 0)
        return vec2{512.0f, 384.0f};
    const PictureColumns picture = PictureColumnsOf(w, h);
    // Client y grows downwards and screen y upwards: row 270 of 1080 gives 0.75 * 768 = 576.
    // Columns beside the picture give an x outside 0 to 1024.
    return vec2{(client.x - static_cast<float>(picture.start)) * 1024.0f / static_cast<float>(picture.width),
                (1.0f - client.y / static_cast<float>(h)) * 768.0f};
}

vec2 cBaseWidget::ScreenToWorld(const vec2& point)
{
    mat4 inverse = m_view;
    inverse.Inverse();
    return Transform(inverse, point);
}

vec2 cBaseWidget::WorldToScreen(const vec2& point)
{
    return Transform(m_view, point);
}

rect cBaseWidget::WorldToScreenRect(const rect& area)
{
    // Only the corner is transformed. Width and height pass through, so the caller gives them in
    // screen units.
    const vec2 corner = WorldToScreen(vec2{area.x, area.y});
    return rect{corner.x, corner.y, area.w, area.h};
}

vec2 cBaseWidget::GetCursorScreenPos()
{
    int x = 0;
    int y = 0;
    GetCursorClientPos(x, y);
    return ClientToScreen(vec2{static_cast<float>(x), static_cast<float>(y)});
}

vec2 cBaseWidget::GetCursorWorldPos()
{
    return ScreenToWorld(GetCursorScreenPos());
}

void cBaseWidget::SetWorldSize(float w, float h)
{
    m_worldSize = vec2{w, h};
    UpdateCamera();
}

void cBaseWidget::SetScroll(float x, float y)
{
    m_scroll = vec2{x, y};
    UpdateCamera();
}

void cBaseWidget::SetZoom(float zoom)
{
    // m_targetZoom is left alone, so TickCamera eases back towards it unless it is changed too.
    m_zoom = zoom;
    UpdateCamera();
}
