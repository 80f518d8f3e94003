/*
 * Checks the conversions between world points and grid cells, the cells that an object's footprint
 * covers, and the length of a path. The geometry consists of an origin and a cell size and knows
 * no grid bounds, so cells past the end of a level come back as they are.
 */
#include "game/scene/CellGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
const cCellGeometry kLevel{{0.0f, 0.0f}, {32.0f, 32.0f}};

// A point left of or below the origin gives (-1, -1) on both axes, even if just one coordinate is
// negative. Truncation alone would put -0.5 / 32 into cell 0. NaN gets the same answer.
TEST(CellGeometryTest, WorldPointsMapToCellsByTruncation)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        vec2 point;
        GridCell cell;
    } cases[] = {
        {{0.0f, 0.0f}, {0, 0}},
        {{31.9f, 32.0f}, {0, 1}},
        {{-0.5f, 10.0f}, {-1, -1}},
        {{10.0f, -0.001f}, {-1, -1}},
        {{1024.0f, 768.0f}, {32, 24}},  // past a 32 x 24 grid, no upper bound
        {{nan, 5.0f}, {-1, -1}},
    };
    for (const auto& c : cases)
    {
        const GridCell cell = kLevel.WorldToCell(c.point);
        EXPECT_EQ(cell.column, c.cell.column) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(cell.row, c.cell.row) << c.point.x << ", " << c.point.y;
    }
    // These quotients are far beyond a 32-bit integer, where a plain cast is undefined, yet the
    // cell must still come out large and positive.
    const GridCell far = kLevel.WorldToCell({3.0e38f, 1.0e30f});
    EXPECT_GT(far.column, 1 << 20);
    EXPECT_GT(far.row, 1 << 20);
}

TEST(CellGeometryTest, FootprintsCoverOddAndEvenSizesAroundThePosition)
{
    const struct
    {
        vec2 position;
        int32_t width;
        int32_t height;
        GridCell min;
        GridCell max;
    } cases[] = {
        {{100.0f, 50.0f}, 1, 1, {3, 1}, {3, 1}},
        {{100.0f, 50.0f}, 2, 2, {2, 1}, {3, 2}},
        {{100.0f, 50.0f}, 3, 3, {2, 0}, {4, 2}},
        {{100.0f, 50.0f}, 4, 1, {1, 1}, {4, 1}},
        {{100.0f, 50.0f}, 0, 0, {3, 2}, {2, 1}},  // no cell: min above max
    };
    for (const auto& c : cases)
    {
        GridCell min;
        GridCell max;
        ASSERT_TRUE(kLevel.GetFootprintRange(c.position, c.width, c.height, min, max));
        EXPECT_EQ(min, c.min) << c.width << " x " << c.height;
        EXPECT_EQ(max, c.max) << c.width << " x " << c.height;
    }
    // On failure the outputs must keep the values they came with.
    GridCell min{7, 7};
    GridCell max{8, 8};
    EXPECT_FALSE(kLevel.GetFootprintRange({-1.0f, 50.0f}, 1, 1, min, max));
    EXPECT_EQ(min, (GridCell{7, 7}));
    EXPECT_EQ(max, (GridCell{8, 8}));
}

TEST(CellGeometryTest, CornersCentresAndPathLengthFollowTheOrigin)
{
    const cCellGeometry geometry{{10.0f, 20.0f}, {48.0f, 48.0f}};
    vec2 corners[4];
    geometry.GetCellCorners(1, 2, &corners[0], &corners[1], &corners[2], &corners[3]);
    const vec2 expected[4] = {{58.0f, 116.0f}, {58.0f, 164.0f}, {106.0f, 164.0f},
                              {106.0f, 116.0f}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(corners[i].x, expected[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(corners[i].y, expected[i].y) << "corner " << i;
    }
    // Corners passed as null are skipped, and a negative column is computed like any other: the
    // right edge of column -1 is the origin's x.
    geometry.GetCellCorners(-1, 0, nullptr, nullptr, &corners[0], nullptr);
    EXPECT_FLOAT_EQ(corners[0].x, 10.0f);

    // Cell centres are appended behind the point already there. Cell (1, 2) gives 10 + 1.5 * 48 =
    // 82 and 20 + 2.5 * 48 = 140.
    std::vector<vec2> points{{1.0f, 1.0f}};
    geometry.CellsToPoints({{0, 0}, {1, 2}}, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[1].x, 34.0f);
    EXPECT_FLOAT_EQ(points[1].y, 44.0f);
    EXPECT_FLOAT_EQ(points[2].x, 82.0f);
    EXPECT_FLOAT_EQ(points[2].y, 140.0f);

    EXPECT_FLOAT_EQ(GetPathLength({}), 0.0f);
    EXPECT_FLOAT_EQ(GetPathLength({{3.0f, 4.0f}}), 0.0f);
    // The two legs are 5 and 6 long. With fewer than two points there is no leg, hence the zeros
    // above.
    EXPECT_FLOAT_EQ(GetPathLength({{0.0f, 0.0f}, {3.0f, 4.0f}, {3.0f, 10.0f}}), 11.0f);
}
}  // namespace
