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
// A pen's thin wall is a wooden fence, post by post; a block of rock stays rock.
TEST(GroundPicture, APensWallIsAFenceAndABlockOfRockIsNot)
{
    cLevelSource source;
    source.name = "test";
    source.ground.assign(kGridRows, std::string(kGridColumns, '.'));
    for (int k = 2; k <= 6; ++k)  // the ring of a pen, rows 2 to 6 and columns 2 to 6
        for (auto [row, column] : {std::pair{2, k}, {6, k}, {k, 2}, {k, 6}})
            source.ground[row][column] = '#';
    for (int row = 10; row <= 13; ++row)  // and a block of rock
        source.ground[row].replace(20, 4, "####");
    const datagen::Canvas picture = DrawGroundPicture(source);
    const auto woodIn = [&picture](int column, int row) {
        int wood = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
            {
                const datagen::Color p = picture.At(column * 32 + x, (kGridRows - 1 - row) * 32 + y);
                wood += p.r > p.g + 30 && p.g > p.b + 30 && p.r > 140;
            }
        return wood;
    };
    for (const auto& [column, row] : {std::pair{2, 2}, {4, 2}, {6, 4}, {4, 6}})
        EXPECT_GT(woodIn(column, row), 40) << "no fence at " << column << ", " << row;
    EXPECT_EQ(woodIn(21, 11), 0) << "the rock is fenced";
    EXPECT_EQ(woodIn(4, 4), 0) << "the fence runs into the pen";
}
}  // namespace
