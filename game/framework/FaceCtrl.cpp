/*
 * Draws a talk window face as three sprites stacked on one centre: a base, an overlay and a
 * looping animation. SetFace looks the sprites up by name and starts the frame counter, update
 * messages advance it, and Draw pushes the current frames into the batch. RequestFaceTextures does
 * the same lookup without a control and only marks textures wanted.
 */
#include "game/framework/FaceCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/render/Batch.h"
#include "engine/render/Texture.h"
#include "game/framework/Middle.h"

namespace
{
cSpriteInfoEx Sprite(const std::string& name)
{
    return g_middle ? g_middle->GetSpriteInfoEx(name) : cSpriteInfoEx();
}

constexpr float kListenerScale = 0.8f;
constexpr uint32_t kListenerColor = 0xFF8C8C8Cu;

// The frame around the centre, scaled about it.
void DrawAround(cBatch* batch, const cSpriteInfoEx& sprite, int frame, const vec2& centre,
                float scale, uint32_t color)
{
    // A sprite without a texture is skipped by itself, so the other layers still draw; the range
    // test also guards the uv index below.
    if (!sprite.texture || frame < 0 || frame >= sprite.frameCount)
        return;
    const rect r = sprite.GetFrameRect(frame, centre);
    // Offsets from the centre shrink with the size: at 0.8 a left edge 50 units out moves to 40
    // and a width of 100 becomes 80.
    const rect scaled{centre.x + (r.x - centre.x) * scale, centre.y + (r.y - centre.y) * scale,
                      r.w * scale, r.h * scale};
    batch->PushQuad(sprite.texture, sprite.uv[frame], scaled, color);
}
}  // namespace

void cFaceCtrl::SetFace(const std::string& base, const std::string& overlay,
                        const std::string& animated)
{
    m_base = Sprite(base);
    m_overlay = Sprite(overlay);
    m_animated = Sprite(animated);
    m_counter.Start(m_animated.frameCount, m_animated.fps, ANIM_LOOP);
}

bool cFaceCtrl::HasFace() const
{
    return m_base.texture && m_overlay.texture && m_animated.texture;
}

void cFaceCtrl::Draw()
{
    cBatch* batch = GetBatch();
    if (!batch)
        return;
    const vec2 centre = Centre();
    const float scale = m_listening ? kListenerScale : 1.0f;
    const uint32_t color = m_listening ? kListenerColor : 0xFFFFFFFFu;
    DrawAround(batch, m_base, 0, centre, scale, color);
    DrawAround(batch, m_overlay, 0, centre, scale, color);
    DrawAround(batch, m_animated, m_counter.frame, centre, scale, color);
}

int cFaceCtrl::OnMessage(int message, int p1, int p2)
{
    // The message goes on to the base class as well, so stepping the animation does not consume
    // the update.
    if (message == GUI_UPDATE)
        m_counter.Step(UpdateSeconds(p1));
    return vgk::cCtrl::OnMessage(message, p1, p2);
}

void RequestFaceTextures(const std::string& base, const std::string& overlay,
                         const std::string& animated)
{
    for (const std::string* name : {&base, &overlay, &animated})
    {
        vgk::cTexture* texture = Sprite(*name).texture;
        if (texture && !texture->GetColorFile().IsEmpty() && !texture->IsWanted())
            texture->SetWanted(true);
    }
}
