#include "tools/levelgen/GroundPicture.h"

#include "game/scene/ObjectTypes.h"
#include "game/world/TrackLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace
{
// The share of the points along the line through the train, this far to its side, drawn in one
// of the colours.
double ShareAlong(const datagen::Canvas& picture, const vec2& train, float side,
                  std::initializer_list<uint32_t> colours)
{
    const float x0 = train.x, y0 = 768.0f - train.y;  // the picture runs top down
    const float ax = kTrackDirectionX, ay = -kTrackDirectionY;
    int hits = 0, points = 0;
    for (float t = 100; t < 500; t += 1.0f, ++points)
    {
        const datagen::Color p = picture.At(static_cast<int>(std::lround(x0 + ax * t - ay * side)),
                                            static_cast<int>(std::lround(y0 + ay * t + ax * side)));
        bool near = false;
        for (uint32_t rgb : colours)
            near = near || std::abs(p.r - int(rgb >> 16 & 0xFF)) + std::abs(p.g - int(rgb >> 8 & 0xFF)) +
                                   std::abs(p.b - int(rgb & 0xFF)) < 90;
        hits += near;
    }
    return static_cast<double>(hits) / points;
}

TEST(GroundPicture, ATrainLaysRailsOnSleepersAlongItsLine)
{
    cLevelSource source;
    source.name = "test";
    source.ground.assign(kGridRows, std::string(kGridColumns, '.'));
    const vec2 train{40.0f, 528.0f};
    const datagen::Canvas grass = DrawGroundPicture(source);
    cSourceObject object;
    object.type = OBJ_TRAIN;
    object.record.position = train;
    source.objects.push_back(object);
    const datagen::Canvas track = DrawGroundPicture(source);
    // The steel of a rail and its shine; the wood of a sleeper and its lit edge.
    const std::initializer_list<uint32_t> rail = {0x4A4E55, 0xC8CED6}, sleeper = {0x5A3A22, 0x8A5A34};
    EXPECT_GT(ShareAlong(track, train, 5.5f, rail), 0.6);
    EXPECT_GT(ShareAlong(track, train, -8.5f, sleeper), 0.2);
    EXPECT_EQ(ShareAlong(grass, train, 5.5f, rail), 0.0);
    EXPECT_EQ(ShareAlong(grass, train, -8.5f, sleeper), 0.0);
}
}  // namespace
