/*
 * Covers the world with a grid of decors, column by column, using the first frame of the sprite as
 * the grid step. Each cell gets an animated decor and, for lava, a scrolling one at the same place
 * a layer higher.
 */
#include "game/scene/DecorTiles.h"

#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

#include <cstdint>

namespace
{
void AddTile(cBaseWidget& screen, const std::string& typeName, int layer, float x, float y)
{
    cObject* decor = screen.CreateObject(OBJ_DECOR, 0);
    if (!decor)
        return;
    decor->Init(typeName);
    screen.SetObjectLayer(decor, layer);
    decor->SetPositionXY(x, y);
}
}  // namespace

int GenerateDecorTiles(cBaseWidget& screen, const std::string& sprite, bool lava)
{
    if (!g_middle)
        return 0;
    const cSpriteInfoEx info = g_middle->GetSpriteInfoEx(sprite);
    if (!info.sizes || !info.offsets || info.frameCount < 1)
        return 0;
    // Sizes are cut to whole units, so a width of 0.5 becomes 0 and is refused below.
    const int w = static_cast<int>(info.sizes[0].x);
    const int h = static_cast<int>(info.sizes[0].y);
    const int ox = static_cast<int>(info.offsets[0].x);
    const int oy = static_cast<int>(info.offsets[0].y);
    const vec2 world = screen.GetWorldSize();
    // A frame of no size, or a negative one, would never leave the world.
    if (w < 1 || h < 1 || world.x < 0.0f)
        return 0;
    int tiles = 0;
    // A world 1024 wide with 256 wide tiles gets columns at 0, 256, 512, 768 and 1024, five in
    // all. The 64-bit counter cannot overflow when the step passes the edge.
    for (int64_t x = 0; static_cast<float>(x) <= world.x; x += w)
    {
        for (int64_t y = 0; static_cast<float>(y) <= world.y; y += h)
        {
            const float px = static_cast<float>(x + ox);
            const float py = static_cast<float>(y + oy);
            AddTile(screen, "anim=" + sprite, 0, px, py);
            if (lava)
                AddTile(screen, "offset=effect_lava_add;0.02;0.02", 1, px, py);
            ++tiles;
        }
    }
    return tiles;
}
