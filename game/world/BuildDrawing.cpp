// Drawing a building: its dimmed colour, the shaking body, smoke and flames, and the
// stars, icons, slot buttons and fire bar over it.
#include "game/world/Build.h"

#include "engine/render/Batch.h"
#include "game/world/Item.h"
#include "game/world/WorldLevel.h"

#include <algorithm>
#include <cmath>

// Each colour channel is multiplied by m_brightness and truncated, so at 0.5 a channel of 255
// becomes 127. The dimmed result has full alpha; the alpha of the base colour survives only in the
// early return.
uint32_t cBuild::GetColor() const
{
    const uint32_t color = cGameObject::GetColor();
    if (m_brightness >= 1.0f)
        return color;
    const auto scale = [this](uint32_t channel) {
        return static_cast<uint32_t>(static_cast<float>(channel) * m_brightness);
    };
    return MakeARGB(scale((color >> 16) & 0xFF), scale((color >> 8) & 0xFF), scale(color & 0xFF), 0xFF);
}

void cBuild::Render()
{
    // The test uses the two ends of the swing, not the current angle, so the body does not drop
    // out of DrawBody as it passes through zero. The ends set by ToggleShake, -0.3 and 0.3, add up
    // to 0.6. A shake takes precedence over pulsing.
    if (std::fabs(m_shakeFrom) + std::fabs(m_shakeTo) > 0.05f)
        DrawBody();
    else if (m_pulsing && GetState() != 0)
        RenderTransformed();
    else
        cGameObject::Render();
    const mat4& view = GetOwner()->GetViewMatrix();
    m_buildSmoke.Draw(view);
    for (cParticleEffect& fire : m_fire)
        fire.Draw(view);
}

// The body is drawn as two triangles whose corners at b.y stay put while the opposite edge turns
// about the centre of the bounds, so the picture leans instead of rotating whole.
void cBuild::DrawBody()
{
    const cSpriteInfoEx* sprite = GetAnimation();
    const int frame = GetFrame();
    if (!sprite || !sprite->texture || frame < 0 || frame >= sprite->frameCount)
        return;
    // Space is asked for only once the sprite and frame are known to be good, because the loop
    // below must fill all six vertices.
    cBatchVertex* v = GetOwner()->GetBatch()->Push(sprite->texture, 6);
    if (!v)
        return;
    const rect b = GetBounds(-1);
    // Blend 0 gives m_shakeFrom and 1 gives m_shakeTo; halfway between -0.3 and 0.3 the angle is
    // 0.
    const float a = m_shakeFrom + (m_shakeTo - m_shakeFrom) * m_shakeBlend;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const vec2 centre{b.x + b.w / 2.0f, b.y + b.h / 2.0f};
    // Rotates the point (dx, half the height) about the centre. At angle 0 it returns the plain
    // corner, so the picture is then an undistorted rectangle.
    const auto top = [&](float dx) {
        const float dy = b.h / 2.0f;
        return vec2{centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
    };
    const vec2 corners[4] = {{b.x, b.y}, {b.x + b.w, b.y}, top(b.w / 2.0f), top(-b.w / 2.0f)};
    const rect& uv = sprite->uv[frame];
    const vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    // Corners run round the quad, and uvs uses the same numbering. The two triangles share the
    // diagonal from corner 1 to corner 3.
    static const int kOrder[6] = {0, 1, 3, 3, 1, 2};
    const uint32_t color = GetColor();
    for (int i = 0; i < 6; ++i)
    {
        const int k = kOrder[i];
        v[i] = cBatchVertex{corners[k].x, corners[k].y, 0.0f, color, uvs[k].x, uvs[k].y};
    }
}

void cBuild::RenderEditorInfo()
{
    cGameObject::RenderEditorInfo();
    if (m_item)
        GetOwner()->GetBatch()->PushLine(rect{0, 0, 1, 1}, GetPosition(),
                                         m_item->GetPosition(), 2.0f, 0xFF0000FF);
}

// The marks exclude one another: work in progress hides them all, then an occupant's icon, then
// the fire bar, and only otherwise stars, icons and slot buttons. Occupied comes before burning,
// as in GetJob, so the mark agrees with what a click orders.
void cBuild::RenderOverlay()
{
    cGameObject::RenderOverlay();
    if (GetWorkLeft() > 0.0f)
        return;
    cBaseWidget* owner = GetOwner();
    cBatch* batch = owner->GetBatch();
    const rect bounds = GetBounds(-1);
    if (IsOccupied())
    {
        // The icon is lowered by the height of its current frame from bounds.y + bounds.h; without
        // frame sizes it is not lowered at all.
        const float h = m_unitIcon.sprite.frameCount > 0 && m_unitIcon.sprite.sizes
                            ? m_unitIcon.sprite.sizes[m_unitIcon.counter.frame].y
                            : 0.0f;
        m_unitIcon.Draw(batch, owner->WorldToScreen(vec2{GetPosition().x, bounds.y + bounds.h - h}),
                        0xFFFFFFFF);
        return;
    }
    if (m_burning)
    {
        // A positive duration also guards the division below.
        if (m_fireDuration > 0.0f && m_fireTimeLeft > 0.0f)
        {
            const vec2 p = GetPosition();
            const vec2 offset = m_progressOffset;
            g_vamirWidget->DrawBurnBar(owner->WorldToScreen(vec2{p.x + offset.x, p.y + offset.y}),
                                       m_fireTimeLeft / m_fireDuration);
        }
        return;
    }
    const vec2 s = owner->WorldToScreen(GetPosition());
    // Level 0 and the broken level -1 draw no stars; level 2 draws two, 15 apart.
    for (int i = 0; i < m_level; ++i)
        m_starIcon.Draw(batch, vec2{s.x + m_starOffset.x + 15.0f * static_cast<float>(i), s.y + m_starOffset.y},
                        0xFFFFFFFF);
    const bool reachable = IsActive();
    if (reachable && (!IsIntact() || m_level < m_maxLevel))
    {
        const int frame = IsAffordable() ? 1 : 0;
        if (!IsIntact())
        {
            // The clamp keeps the frame inside the sprite: with a single frame, the affordable
            // frame 1 falls back to 0, and an empty sprite also gives 0.
            m_repairIcon.counter.frame = std::min(frame, std::max(m_repairIcon.sprite.frameCount - 1, 0));
            // The vertical sine runs at twice the phase, so the icon traces a figure of eight, 8
            // to each side and 4 up and down. GetHintCover widens its area by these same amounts,
            // and by 5 for the upgrade icon, so change them together.
            m_repairIcon.Draw(batch,
                              vec2{s.x + 8.0f * std::cos(m_iconPhase), s.y + 4.0f * std::sin(2.0f * m_iconPhase)},
                              0xFFFFFFFF);
        }
        else
        {
            m_upgradeIcon.counter.frame = std::min(frame, std::max(m_upgradeIcon.sprite.frameCount - 1, 0));
            m_upgradeIcon.Draw(batch,
                               vec2{s.x + m_upgradeIconOffset.x,
                                    s.y + m_upgradeIconOffset.y + 5.0f * std::sin(m_iconPhase)},
                               0xFFFFFFFF);
        }
    }
    if (reachable && m_slotButtonsShown)
    {
        m_slots[0].Render(batch);
        m_slots[1].Render(batch);
    }
}
