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

void DrawAround(cBatch* batch, const cSpriteInfoEx& sprite, int frame, const vec2& centre)
{
    if (!sprite.texture || frame < 0 || frame >= sprite.frameCount)
        return;
    batch->PushQuad(sprite.texture, sprite.uv[frame], sprite.GetFrameRect(frame, centre),
                    0xFFFFFFFFu);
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
    DrawAround(batch, m_base, 0, centre);
    DrawAround(batch, m_overlay, 0, centre);
    DrawAround(batch, m_animated, m_counter.frame, centre);
}

int cFaceCtrl::OnMessage(int message, int p1, int p2)
{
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
