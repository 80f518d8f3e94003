/*
 * Checks the colour packing, the rectangle test, the matrix operations and both tweens. The matrix
 * tests compare whole results element by element, and the tween tests drive Step with chosen time
 * steps and look at its answer and the fields after each one.
 */
#include "engine/base/LinearTween.h"
#include "engine/base/MathTypes.h"

#include <gtest/gtest.h>

TEST(MathTypes, MakeARGBTakesLowBytes)
{
    EXPECT_EQ(MakeARGB(0x12, 0x34, 0x56, 0x78), 0x78123456u);
    // Only the low byte counts: red 0x1FF becomes 0xFF and alpha 0x100 becomes 0.
    EXPECT_EQ(MakeARGB(0x1FF, 0, 0, 0x100), 0x00FF0000u);
}

TEST(MathTypes, RectContainsIsStrict)
{
    // Covers x from 10 to 40 and y from 20 to 60; the four points refused below each lie on one of
    // these borders.
    const rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains({11, 21}));
    EXPECT_FALSE(r.Contains({10, 30}));
    EXPECT_FALSE(r.Contains({15, 20}));
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({15, 60}));
}

TEST(MathTypes, MultiplyAppliesLeftFirst)
{
    mat4 scale, move, product;
    scale.Scale(2, 3, 4);
    move.Translation(5, 6, 7);
    // Scaling comes first, so the translation stays 5 and 7; in the other order it would be scaled
    // to 10 and 28.
    mat4::Multiply(product, scale, move);
    EXPECT_FLOAT_EQ(product.m[0][0], 2);
    EXPECT_FLOAT_EQ(product.m[3][0], 5);
    EXPECT_FLOAT_EQ(product.m[3][2], 7);
    // Here out is also the left factor, which only the version with a temporary allows.
    mat4::MultiplySafe(scale, scale, move);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(scale.m[r][c], product.m[r][c]);
}

TEST(MathTypes, InverseAndSingular)
{
    mat4 a, b, inv, check;
    a.Scale(2, 4, 0.5f);
    b.Translation(3, -2, 1);
    mat4::Multiply(inv, a, b);
    // Inverse overwrites its matrix, so the product is kept for multiplying back.
    const mat4 original = inv;
    inv.Inverse();
    mat4::Multiply(check, original, inv);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(check.m[r][c], r == c ? 1.0f : 0.0f, 1e-6f);

    mat4 singular;
    singular.Scale(1, 0, 1);
    // A translation beside the zero scale shows that the whole matrix is replaced, not just its
    // diagonal.
    singular.m[3][0] = 9;
    singular.Inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(singular.m[r][c], r == c ? 1.0f : 0.0f);
}

TEST(LinearTween, ArrivesOnceThenIdles)
{
    LinearTween t;
    t.speed = 2.0f;
    t.Reset(0.0f);
    // The distance 1 at speed 2 lasts 0.5: the first Step reaches the middle, the second
    // overshoots to 0.75 and is held at the target.
    t.SetTarget(1.0f);
    EXPECT_EQ(t.Step(0.25f), TWEEN_MOVING);
    EXPECT_FLOAT_EQ(t.value, 0.5f);
    EXPECT_EQ(t.Step(0.5f), TWEEN_ARRIVED);
    EXPECT_EQ(t.value, 1.0f);
    EXPECT_EQ(t.Step(0.5f), TWEEN_IDLE);
}

TEST(LinearTween, TargetWithinSnapIsIdleAtOnce)
{
    LinearTween t;
    t.speed = 1.0f;
    t.Reset(3.0f);
    // The distance of 0.00005 at speed 1 lasts less than the snap limit of 0.0001, so the value
    // jumps and no arrival is reported.
    t.SetTarget(3.00005f);
    EXPECT_EQ(t.value, 3.00005f);
    EXPECT_EQ(t.Step(0.1f), TWEEN_IDLE);
}

TEST(LinearTween, NonPositiveSpeedCountsAsOne)
{
    LinearTween t;
    t.Reset(0.0f);
    t.SetSpeed(0.0f);
    EXPECT_EQ(t.speed, 1.0f);
    // Written straight to the field, so the correction has to happen in SetTarget: a distance of 2
    // at speed 1 lasts 2.
    t.speed = -5.0f;
    t.SetTarget(2.0f);
    EXPECT_EQ(t.duration, 2.0f);
    t.SetSpeed(-3.0f);
    EXPECT_EQ(t.speed, 1.0f);
}

TEST(LinearTween, SetSpeedRestartsFromCurrentValue)
{
    LinearTween t;
    t.speed = 1.0f;
    t.Reset(0.0f);
    t.SetTarget(4.0f);
    t.Step(1.0f);
    // After one unit of time the value is 1; the remaining 3 at speed 3 last 1.
    t.SetSpeed(3.0f);
    EXPECT_EQ(t.from, 1.0f);
    EXPECT_EQ(t.duration, 1.0f);
}

TEST(LinearTweenInt, TruncatesTowardZero)
{
    LinearTweenInt t;
    t.speed = 10.0f;
    t.Reset(0);
    t.SetTarget(10);
    EXPECT_EQ(t.Step(0.55f), TWEEN_MOVING);
    EXPECT_EQ(t.value, 5);
    EXPECT_EQ(t.Step(1.0f), TWEEN_ARRIVED);
    EXPECT_EQ(t.value, 10);
}
