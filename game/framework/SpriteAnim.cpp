/*
 * Pairs a copied sprite view with a counter and draws the counter's frame. SetSprite comes first:
 * it fills the view, marks the texture wanted and starts the counter with the view's frame count
 * and speed. Both draw methods share DrawFrame, which draws nothing for a missing sprite.
 */
#include "game/framework/SpriteAnim.h"

#include "engine/render/Batch.h"
#include "engine/render/Texture.h"
#include "game/framework/Middle.h"

#include <cmath>

namespace
{
void DrawFrame(const cSpriteAnim& anim, cBatch* batch, const vec2& point, uint32_t color,
               bool snap)
{
    const cSpriteInfoEx& sprite = anim.sprite;
    const int i = anim.counter.frame;
    // The counter is separate from the frame tables, so its index is checked before it reads them.
    if (!batch || !sprite.texture || i < 0 || i >= sprite.frameCount)
        return;
    rect screen{point.x - sprite.offsets[i].x, point.y - sprite.offsets[i].y,
                sprite.sizes[i].x, sprite.sizes[i].y};
    if (snap)
        screen = rect{std::floor(screen.x), std::floor(screen.y), std::floor(screen.w),
                      std::floor(screen.h)};
    batch->PushQuad(sprite.texture, sprite.uv[i], screen, color);
}
}  // namespace

void WantTexture(vgk::cTexture* texture, bool loadNow)
{
    if (!texture || texture->GetColorFile().IsEmpty())
        return;
    if (!texture->IsWanted())
        texture->SetWanted(true);
    if (loadNow)
        texture->Apply();
}

void cSpriteAnim::SetSprite(const std::string& name, int mode, bool loadNow)
{
    sprite = g_middle ? g_middle->GetSpriteInfoEx(name) : cSpriteInfoEx();
    WantTexture(sprite.texture, loadNow);
    counter.Start(sprite.frameCount, sprite.fps, mode);
}

void cSpriteAnim::Draw(cBatch* batch, const vec2& point, uint32_t color) const
{
    DrawFrame(*this, batch, point, color, true);
}

void cSpriteAnim::DrawUnsnapped(cBatch* batch, const vec2& point, uint32_t color) const
{
    DrawFrame(*this, batch, point, color, false);
}

rect cSpriteAnim::IconInRow(const vec2& bottomCentre, int count, int index) const
{
    if (index < 0 || index >= count)
        return rect{};
    const int frame = counter.frame;
    const bool sized = sprite.sizes && frame >= 0 && frame < sprite.frameCount;
    const float w = sized ? sprite.sizes[frame].x * 0.5f : 0.0f;
    const float h = sized ? sprite.sizes[frame].y : 0.0f;
    return rect{bottomCentre.x - static_cast<float>(count) * w / 2.0f + static_cast<float>(index) * w,
                bottomCentre.y - h, w, h};
}
