/*
 * Checks the vertices and runs that the batch builds in memory, without a device. Quads, frames,
 * lines, circles and text all end up in one vertex array, divided into runs by texture, and the
 * tests read both back after pushing. Much of it pins the limits: fewer than 65,536 vertices, at
 * most 500 runs, and what a push does once either is reached. The text tests add a small font
 * whose glyph metrics are whole numbers, so pen positions can be worked out by hand.
 */
#include "engine/render/Batch.h"
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Stand-ins for textures: the batch only compares the pointers.
vgk::cTexture* const kTexA = reinterpret_cast<vgk::cTexture*>(0x1000);
vgk::cTexture* const kTexB = reinterpret_cast<vgk::cTexture*>(0x2000);

// Position and texture coordinates of one expected vertex; z and colour are the same for a whole
// call of ExpectVertices.
struct sXYUV
{
    float x, y, u, v;
};

// Compares floats exactly, so expected values must come out of the batch's arithmetic without
// rounding, as quarters and whole numbers do. The caller must make sure that v holds at least as
// many vertices as expected.
void ExpectVertices(const cBatchVertex* v, const std::vector<sXYUV>& expected, uint32_t color)
{
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(v[i].x, expected[i].x) << "vertex " << i;
        EXPECT_EQ(v[i].y, expected[i].y) << "vertex " << i;
        EXPECT_EQ(v[i].u, expected[i].u) << "vertex " << i;
        EXPECT_EQ(v[i].v, expected[i].v) << "vertex " << i;
        EXPECT_EQ(v[i].z, 0.0f);
        EXPECT_EQ(v[i].color, color);
    }
}

TEST(BatchTest, QuadsOfOneTextureUntilFull)
{
    cBatch batch;
    const rect uv{0, 0, 1, 1};
    for (int i = 0; i < 10922; ++i)
        ASSERT_NE(batch.Push(kTexA, 6), nullptr) << i;
    EXPECT_EQ(batch.GetRunCount(), 1);
    EXPECT_EQ(batch.GetRun(0).count, 65532);
    // 65,532 + 6 is not below 65,536.
    EXPECT_EQ(batch.Push(kTexA, 6), nullptr);
    // PushQuad returns nothing, so the unchanged count is the sign that the quad was dropped
    // whole.
    batch.PushQuad(kTexA, uv, rect{0, 0, 1, 1}, 0xFFFFFFFF);
    EXPECT_EQ(batch.GetRun(0).count, 65532);
    // Three more vertices make 65,535, still below the limit: being full depends on the size of
    // the push.
    EXPECT_NE(batch.Push(kTexA, 3), nullptr);
    // A failed push of another texture leaves its empty run behind.
    EXPECT_EQ(batch.Push(kTexB, 3), nullptr);
    EXPECT_EQ(batch.GetRunCount(), 2);
    EXPECT_EQ(batch.GetRun(1).count, 0);

    batch.Clear();
    EXPECT_EQ(batch.GetRunCount(), 0);
    // After Clear the next push starts again at the front of the vertex array.
    EXPECT_EQ(batch.Push(kTexB, 6), batch.GetVertices());
}

TEST(BatchTest, AlternatingTexturesReuseTheLastRun)
{
    cBatch batch;
    for (int i = 0; i < 500; ++i)
        batch.Push(i % 2 ? kTexB : kTexA, 6);
    ASSERT_EQ(batch.GetRunCount(), 500);
    // The loop's last index, 499, is odd and so used kTexB; the next push of kTexA therefore needs
    // a new run.
    EXPECT_EQ(batch.GetRun(499).texture, kTexB);
    EXPECT_EQ(batch.GetRun(499).first, 499 * 6);

    // The 501st run takes over run 500: new texture, its vertices overwritten.
    cBatchVertex* v = batch.Push(kTexA, 6);
    EXPECT_EQ(batch.GetRunCount(), 500);
    EXPECT_EQ(batch.GetRun(499).texture, kTexA);
    EXPECT_EQ(batch.GetRun(499).count, 6);
    EXPECT_EQ(v, batch.GetVertices() + 499 * 6);
    // Same texture again continues the run.
    batch.Push(kTexA, 3);
    EXPECT_EQ(batch.GetRun(499).count, 9);
    // Runs 498 and 499 now share a texture but stay separate: taking over the last run does not
    // merge it with the one before.
    EXPECT_EQ(batch.GetRun(498).texture, kTexA);
}

TEST(BatchTest, QuadVertexOrder)
{
    cBatch batch;
    // The upper edges are sums of origin and size: x 10 + 30 = 40, y 20 + 40 = 60, u 0.25 + 0.5 =
    // 0.75, v 0.5 + 0.25 = 0.75. The two triangles share the diagonal from the second to the third
    // vertex.
    batch.PushQuad(kTexA, rect{0.25f, 0.5f, 0.5f, 0.25f}, rect{10, 20, 30, 40}, 0x80FF0000);
    ExpectVertices(batch.GetVertices(),
                   {{10, 20, 0.25f, 0.5f}, {40, 20, 0.75f, 0.5f}, {10, 60, 0.25f, 0.75f},
                    {10, 60, 0.25f, 0.75f}, {40, 20, 0.75f, 0.5f}, {40, 60, 0.75f, 0.75f}},
                   0x80FF0000);
}

TEST(BatchTest, FrameCellsInOrder)
{
    cBatch batch;
    const rect uv{0, 0, 1, 1};
    const vec2 uvBorder{0.25f, 0.25f};
    const rect screen{0, 0, 100, 60};
    const vec2 border{10, 10};
    // Without the middle a frame has 8 cells of 6 vertices, 48 in all; with it 9 cells, 54. Both
    // frames use one texture and so share run 0.
    batch.PushFrame(kTexA, uv, uvBorder, screen, border, false, 0xFFFFFFFF);
    EXPECT_EQ(batch.GetRun(0).count, 48);
    batch.PushFrame(kTexA, uv, uvBorder, screen, border, true, 0xFFFFFFFF);
    EXPECT_EQ(batch.GetRun(0).count, 48 + 54);

    // Lower-left corner of each cell, in drawing order, and the cell's upper-right corner.
    const float xs[4] = {0, 10, 90, 100};
    const float ys[4] = {0, 10, 50, 60};
    // One table serves u and v, because the texture rectangle and its border are square.
    const float us[4] = {0, 0.25f, 0.75f, 1};
    // Column and row of the cells: round the edge from the lower-left corner, then the middle
    // last.
    const int cells[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}};
    // Skips the 48 vertices of the first frame, which has no middle.
    const cBatchVertex* v = batch.GetVertices() + 48;
    for (int c = 0; c < 9; ++c)
    {
        const int i = cells[c][0];
        const int j = cells[c][1];
        ExpectVertices(v + c * 6,
                       {{xs[i], ys[j], us[i], us[j]}, {xs[i + 1], ys[j], us[i + 1], us[j]},
                        {xs[i], ys[j + 1], us[i], us[j + 1]}, {xs[i], ys[j + 1], us[i], us[j + 1]},
                        {xs[i + 1], ys[j], us[i + 1], us[j]},
                        {xs[i + 1], ys[j + 1], us[i + 1], us[j + 1]}},
                       0xFFFFFFFF);
    }

    // Borders beyond half the size still give every cell, the middle ones inverted.
    batch.Clear();
    batch.PushFrame(kTexA, uv, uvBorder, rect{0, 0, 10, 10}, vec2{8, 8}, true, 0xFFFFFFFF);
    EXPECT_EQ(batch.GetRun(0).count, 54);
    // Vertices 6 and 7 begin the bottom middle cell, which runs from the left border's end at 8
    // back to the right border's start at 10 - 8 = 2.
    EXPECT_EQ(batch.GetVertices()[6].x, 8.0f);
    EXPECT_EQ(batch.GetVertices()[7].x, 2.0f);
}

TEST(BatchTest, LineAndCircle)
{
    cBatch batch;
    // Width 4 puts the edges 2 units either side of the line, at y = 2 and y = -2.
    batch.PushLine(rect{0, 0, 1, 1}, vec2{0, 0}, vec2{10, 0}, 4.0f, 0xFF00FF00);
    ASSERT_EQ(batch.GetRunCount(), 1);
    EXPECT_EQ(batch.GetRun(0).texture, nullptr);
    ExpectVertices(batch.GetVertices(),
                   {{0, 2, 0, 1}, {0, -2, 0, 0}, {10, 2, 1, 1}, {10, 2, 1, 1}, {0, -2, 0, 0},
                    {10, -2, 1, 0}},
                   0xFF00FF00);

    batch.Clear();
    // Two segments are asked for but three are made, the least that encloses an area; at three
    // vertices a segment that is 9 vertices.
    EXPECT_EQ(batch.PushCircle(kTexA, rect{0, 0, 1, 1}, vec2{50, 50}, 10, 2, 0.0f,
                               6.2831853f, 0xFFFFFFFF), 3);
    EXPECT_EQ(batch.GetRun(0).count, 9);
    const cBatchVertex* v = batch.GetVertices();
    // Vertex 0 is the centre and vertex 1 the rim at angle 0: x is 50 + 10 = 60 and u is 0.5 + 0.5
    // = 1.
    EXPECT_EQ(v[0].x, 50.0f);
    EXPECT_EQ(v[0].u, 0.5f);
    EXPECT_EQ(v[1].x, 60.0f);
    EXPECT_EQ(v[1].u, 1.0f);
    // The last segment closes at the end angle.
    EXPECT_NEAR(v[8].x, 60.0f, 1e-4);
    EXPECT_NEAR(v[8].y, 50.0f, 1e-4);
    // Three times 2^30 does not fit in 32 signed bits, so the size check has to hold without a
    // wrapped product. A refused circle returns 0.
    EXPECT_EQ(batch.PushCircle(kTexA, rect{}, vec2{}, 1, 1 << 30, 0, 1, 0), 0);
    // An empty batch takes one circle of 65,535 vertices, its whole capacity.
    batch.Clear();
    EXPECT_EQ(batch.PushCircle(kTexA, rect{}, vec2{}, 1, 21845, 0, 1, 0), 21845);
    EXPECT_EQ(batch.PushCircle(kTexA, rect{}, vec2{}, 1, 3, 0, 1, 0), 0);
}

// A font of three glyphs, each 8 by 16 with bearing 1 and advance 9, plus the batch that its text
// goes into.
class BatchTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_font.Init("test", "", 0, 16.0f);
        m_font.SetTransform(1.0f, 1.0f, 1.0f);
        for (char c : std::string("abc"))
            m_font.AddSymbol(8.0f, std::string(1, c), rect{float(c - 'a') * 8, 0, 8, 16}, 1.0f, 9.0f);
        // Set after the symbols and with size 0, so the glyph rectangles stay in pixels and the
        // tests expect u values such as 8 instead of fractions.
        m_font.SetTexture(kTexA, "font", 0, 0);
    }

    // One colour per quad, taken from its first vertex. It indexes the vertex array from 0, so it
    // suits a batch whose text is all in the first run.
    std::vector<uint32_t> Colors() const
    {
        std::vector<uint32_t> colors;
        for (int32_t i = 0; i < m_batch.GetRun(0).count; i += 6)
            colors.push_back(m_batch.GetVertices()[i].color);
        return colors;
    }

    vgk::cFont m_font;
    cBatch m_batch;
};

TEST_F(BatchTextTest, TextQuads)
{
    m_batch.PushText(&m_font, "ab^4", vec2{10.7f, 20.2f}, 0xFF123456);
    ASSERT_EQ(m_batch.GetRun(0).count, 24);
    EXPECT_EQ(m_batch.GetRun(0).texture, kTexA);
    // Pen at floor(10.7) = 10; bearing 1; advance 9 plus spacing 1.
    ExpectVertices(m_batch.GetVertices(),
                   {{11, 20, 0, 0}, {19, 20, 8, 0}, {11, 36, 0, 16}, {11, 36, 0, 16},
                    {19, 20, 8, 0}, {19, 36, 8, 16}},
                   0xFF123456);
    // The second pen position is 10 + 9 + 1 = 20, and the bearing adds 1.
    EXPECT_EQ(m_batch.GetVertices()[6].x, 21.0f);
    EXPECT_EQ(m_batch.GetVertices()[6].u, 8.0f);
    // Plain text draws "^" and "4" as empty glyphs that advance by the spacing alone.
    EXPECT_EQ(m_batch.GetVertices()[12].x, 30.0f);
    // The pen stands at 30 after "b"; the empty glyph for "^" moves it by the spacing of 1.
    EXPECT_EQ(m_batch.GetVertices()[18].x, 31.0f);

    m_batch.Clear();
    // A null font draws nothing and does not even open a run.
    m_batch.PushText(nullptr, "ab", vec2{}, 0);
    EXPECT_EQ(m_batch.GetRunCount(), 0);
}

TEST_F(BatchTextTest, ColourCodes)
{
    const uint32_t start = 0xFF808080;
    uint32_t color = start;
    // "^4" switches to red and "^^" goes back to the colour the text started with. Codes make no
    // quads, so three letters give three colours, and the colour written back is the starting one.
    m_batch.PushColoredText(&m_font, "a^4b^^c", vec2{}, &color);
    EXPECT_EQ(Colors(), (std::vector<uint32_t>{start, 0xFFFF0000, start}));
    EXPECT_EQ(color, start);

    // A colour set on one line carries over to the next.
    m_batch.Clear();
    // Eight digits after "^" give a full colour with alpha; 00FF00FF is stored as ARGB 0xFF00FF00,
    // not as the digits read straight through.
    m_batch.PushColoredText(&m_font, "a^00FF00FF", vec2{}, &color);
    EXPECT_EQ(color, 0xFF00FF00);
    m_batch.PushColoredText(&m_font, "b", vec2{}, &color);
    EXPECT_EQ(Colors(), (std::vector<uint32_t>{start, 0xFF00FF00}));

    // A "^" that starts no code is dropped; a null colour starts white.
    m_batch.Clear();
    // Just the "^" disappears; "x" is still drawn, which makes three quads.
    m_batch.PushColoredText(&m_font, "a^xb", vec2{}, nullptr);
    EXPECT_EQ(Colors(), (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}));
}

TEST_F(BatchTextTest, TextStopsWhenFull)
{
    // 10,921 quads take 65,526 vertices; "a" brings that to 65,532, and "b" would need 65,538.
    for (int i = 0; i < 10921; ++i)
        m_batch.Push(kTexA, 6);
    // "a" still fits; "b" does not, and the text ends there.
    m_batch.PushText(&m_font, "abc", vec2{}, 0);
    EXPECT_EQ(m_batch.GetRun(0).count, 10922 * 6);
}

} // namespace
