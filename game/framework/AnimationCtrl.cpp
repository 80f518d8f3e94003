/*
 * Plays a named sprite in a loop: SetTexture picks the sprite and restarts the counter, GUI_UPDATE
 * advances it, and Draw shows the counter's current frame about the control's centre. A name
 * without a texture stops the counter, and Draw then skips the control.
 */
#include "game/framework/AnimationCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"

void cAnimationCtrl::SetTexture(std::string name, int)
{
    m_sprite = g_middle ? g_middle->GetSpriteInfoEx(name) : cSpriteInfoEx();
    if (m_sprite.texture)
        m_counter.Start(m_sprite.frameCount, m_sprite.fps, ANIM_LOOP);
    else
        m_counter.Start(0, 1.0f, ANIM_STOP);
}

void cAnimationCtrl::SetScale(float sx, float sy)
{
    m_scaleX = sx;
    m_scaleY = sy;
}

void cAnimationCtrl::Draw()
{
    cBatch* batch = GetBatch();
    const int i = m_counter.frame;
    if (!batch || !m_sprite.texture || i < 0 || i >= m_sprite.frameCount)
        return;
    const vec2 centre = Centre();
    const vec2& offset = m_sprite.offsets[i];
    const vec2& size = m_sprite.sizes[i];
    // Scale applies to offset and size alike. With centre 100, offset 20 and size 50, scale 1
    // spans 80 to 130, while -1 starts at 120 with width -50 and spans 120 back to 70.
    batch->PushQuad(m_sprite.texture, m_sprite.uv[i],
                    rect{centre.x - m_scaleX * offset.x, centre.y - m_scaleY * offset.y,
                         m_scaleX * size.x, m_scaleY * size.y},
                    0xFFFFFFFFu);
}

int cAnimationCtrl::OnMessage(int message, int p1, int p2)
{
    if (message == GUI_UPDATE)
        m_counter.Step(UpdateSeconds(p1));
    return vgk::cCtrl::OnMessage(message, p1, p2);
}
