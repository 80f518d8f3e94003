/*
 * Checks the counter that turns elapsed seconds into animation frames, and the sprite animation
 * that draws the frame it points to. Start sets the frame count, rate and mode; Step then adds
 * time, moves by the whole frames that have passed and keeps the rest in the accumulator for the
 * next call. The tests trace each mode to its ends, then feed rates and times outside the usual
 * range, where the frame must stay a valid index. The sprite tests read the drawn rectangle back
 * from the batch's vertices.
 */
#include "SpriteTestFixture.h"

#include "engine/render/Batch.h"
#include "game/framework/FrameCounter.h"
#include "game/framework/SpriteAnim.h"

#include <cmath>
#include <limits>

namespace
{
cFrameCounter Counter(int frames, float fps, int mode)
{
    cFrameCounter counter;
    counter.Start(frames, fps, mode);
    return counter;
}

TEST(FrameCounterTest, OnceRunsToItsLastFrameAndStops)
{
    cFrameCounter counter = Counter(5, 10.0f, ANIM_ONCE);
    // 0.35 seconds at 10 frames a second are 3.5 frames: 3 are taken and half a frame waits in the
    // accumulator.
    EXPECT_EQ(counter.Step(0.35f), 3);
    EXPECT_EQ(counter.frame, 3);
    EXPECT_EQ(counter.mode, ANIM_ONCE);
    // The half frame kept from before plus 3 makes 3 whole frames again. Step returns the frames
    // that passed, not the distance moved: the frame goes only from 3 to 4, where the mode stops
    // and the rest is dropped.
    EXPECT_EQ(counter.Step(0.3f), 3);
    EXPECT_EQ(counter.frame, 4);
    EXPECT_EQ(counter.mode, ANIM_STOP);
    EXPECT_EQ(counter.accumulator, 0.0f);
    EXPECT_EQ(counter.Step(1.0f), 0);
    EXPECT_EQ(counter.frame, 4);
}

TEST(FrameCounterTest, BackwardModesStartOnTheLastFrameAndWrap)
{
    cFrameCounter back = Counter(4, 10.0f, ANIM_LOOP_BACK);
    EXPECT_EQ(back.frame, 3);
    EXPECT_EQ(back.direction, -1);
    back.frame = 1;
    // Two frames back from 1 go to 0 and then wrap to 3.
    back.Step(0.2f);
    EXPECT_EQ(back.frame, 3);
    back.frame = 0;
    // Four frames are one whole cycle, so it ends where it began.
    back.Step(0.4f);
    EXPECT_EQ(back.frame, 0);

    cFrameCounter once = Counter(4, 10.0f, ANIM_ONCE_BACK);
    once.Step(0.25f);
    EXPECT_EQ(once.frame, 1);
    // Five frames are due but only one is left to go, so it is held at 0 and stops.
    once.Step(0.5f);
    EXPECT_EQ(once.frame, 0);
    EXPECT_EQ(once.mode, ANIM_STOP);
}

TEST(FrameCounterTest, PingPongTurnsAtBothEnds)
{
    cFrameCounter counter = Counter(4, 10.0f, ANIM_PINGPONG);
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i)
    {
        counter.Step(0.1f);
        frames.push_back(counter.frame);
    }
    // The end frames are shown once per turn, which makes a cycle of 6 steps for 4 frames.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
}

TEST(FrameCounterTest, LoopWrapsAndOneFrameNeverMoves)
{
    cFrameCounter loop = Counter(3, 10.0f, ANIM_LOOP);
    EXPECT_EQ(loop.Step(0.45f), 4);
    // Four steps over three frames: 0, 1, 2, 0, 1.
    EXPECT_EQ(loop.frame, 1);

    cFrameCounter single = Counter(1, 10.0f, ANIM_ONCE);
    EXPECT_EQ(single.Step(5.0f), 0);
    // With a single frame nothing is counted, so even a once-only animation does not reach
    // ANIM_STOP.
    EXPECT_EQ(single.mode, ANIM_ONCE);
    EXPECT_EQ(single.frame, 0);
}

TEST(FrameCounterTest, BadFrameRatesKeepTheFirstFrame)
{
    const float rates[] = {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (float fps : rates)
        for (int mode : {ANIM_ONCE, ANIM_LOOP, ANIM_PINGPONG})
        {
            cFrameCounter counter = Counter(5, fps, mode);
            EXPECT_EQ(counter.Step(100.0f), 0) << fps << " mode " << mode;
            EXPECT_EQ(counter.frame, 0) << fps << " mode " << mode;
        }
}

TEST(FrameCounterTest, HugeStepsStayInsideTheCycle)
{
    for (int mode : {ANIM_ONCE, ANIM_ONCE_BACK, ANIM_LOOP, ANIM_LOOP_BACK, ANIM_PINGPONG})
    {
        cFrameCounter counter = Counter(4, 1.0e6f, mode);
        // About 1e36 frames are due: a float can hold that, an int cannot. The same counter then
        // takes an infinite and a negative step, so a bad accumulator left by one call would spoil
        // the next.
        counter.Step(1.0e30f);
        counter.Step(std::numeric_limits<float>::infinity());
        counter.Step(-1.0e30f);
        EXPECT_GE(counter.frame, 0) << mode;
        EXPECT_LT(counter.frame, 4) << mode;
        EXPECT_TRUE(std::isfinite(counter.accumulator)) << mode;
    }
}

class SpriteAnimTest : public SpriteTest
{
protected:
    cSpriteAnim Anim(const std::vector<cTextureInfoExNode>& nodes)
    {
        cImage image;
        image.Create(0, 4, 4, 1);
        // The texture is registered under the name that the sprite's frames refer to.
        RegisterTexture("t", image);
        cTextureInfoEx* info = cTextureInfoEx::Create("s");
        SetTextureInfoExNodes(info, "t", nodes, 10.0f);
        cSpriteAnim anim;
        anim.SetSprite("s", ANIM_LOOP, false);
        return anim;
    }
    // Needs at least one run in the batch. Vertices 0 and 5 are opposite corners of the first
    // quad, so their difference is its size.
    static rect Drawn(const cBatch& batch)
    {
        const cBatchVertex* v = batch.GetVertices() + batch.GetRun(0).first;
        return rect{v[0].x, v[0].y, v[5].x - v[0].x, v[5].y - v[0].y};
    }
};

TEST_F(SpriteAnimTest, DrawSnapsTheFrameRectangleDown)
{
    cTextureInfoExNode node;
    node.dx = 0.5f;
    node.dy = 0.5f;
    node.w = 31.6f;
    node.h = 15.9f;
    const cSpriteAnim anim = Anim({node});
    ASSERT_EQ(anim.sprite.frameCount, 1);
    cBatch batch;
    anim.Draw(&batch, vec2{10.7f, 20.2f}, 0xFFFFFFFFu);
    const rect snapped = Drawn(batch);
    EXPECT_EQ(snapped.x, 10.0f);
    EXPECT_EQ(snapped.y, 19.0f);
    // Position and size are rounded down separately. The top is 20.2 - 0.5 = 19.7, so 19, and the
    // height 15.9 becomes 15; rounding the bottom edge 35.6 to 35 instead would give a height of
    // 16.
    EXPECT_EQ(snapped.w, 31.0f);
    EXPECT_EQ(snapped.h, 15.0f);

    cBatch smooth;
    anim.DrawUnsnapped(&smooth, vec2{10.7f, 20.2f}, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(Drawn(smooth).x, 10.2f);
}

TEST_F(SpriteAnimTest, AFrameOutsideTheSpriteDrawsNothing)
{
    cSpriteAnim anim = Anim({cTextureInfoExNode(), cTextureInfoExNode()});
    // With two frames, 2 is the first index past the end.
    for (int frame : {2, -1, 1000})
    {
        anim.counter.frame = frame;
        cBatch batch;
        anim.Draw(&batch, vec2{}, 0xFFFFFFFFu);
        EXPECT_EQ(batch.GetRunCount(), 0) << frame;
    }
}

TEST_F(SpriteAnimTest, AMissingSpriteDrawsNothingAndStaysStill)
{
    cSpriteAnim anim;
    anim.SetSprite("nothing", ANIM_LOOP, true);
    EXPECT_EQ(anim.sprite.texture, nullptr);
    EXPECT_EQ(anim.counter.Step(1.0f), 0);
    cBatch batch;
    anim.Draw(&batch, vec2{}, 0xFFFFFFFFu);
    EXPECT_EQ(batch.GetRunCount(), 0);
}
}  // namespace
