/*
 * Checks the curve templates on vec2 points: knot lookup, the plain step curve, the Catmull-Rom
 * spline with its three boundary modes, and NURBS with weights. Fill gives a curve knots at times
 * 0, 1, 2 and so on, so a knot's index and its time are the same number and expected values can be
 * worked out by hand. ExpectNear then compares a point the curve wrote into an output argument.
 * Later tests build on the earlier rules: arc length integrates the first derivative, and
 * reparametrizing moves the knot times according to that length.
 */
#include "game/scene/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
template <class Curve>
void Fill(Curve& c, std::initializer_list<vec2> points)
{
    // The postfix increment hands over the old value, so the first point lands at time 0 and the
    // points arrive in time order.
    float t = 0.0f;
    for (const vec2& p : points)
        c.AddPoint(p, t++);
}

void ExpectNear(const vec2& got, float x, float y, float tolerance = 1e-4f)
{
    EXPECT_NEAR(got.x, x, tolerance);
    EXPECT_NEAR(got.y, y, tolerance);
}

// Counts the speed evaluations of the arc length.
class CountingLine : public curve<vec2>
{
public:
    // Public and plain, because the test reads it straight after the integration.
    int calls = 0;
    void GetFirstDerivative(vec2& out, float) override
    {
        ++calls;
        // The speed is sqrt(3² + 4²) = 5 at any time, so the length over 0 to 2 must be 10.
        out = {3.0f, 4.0f};
    }
};
}  // namespace

TEST(Curve, FindKnotAnswersTheFirstTimeNotBelow)
{
    curve<vec2> c;
    Fill(c, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Past the last knot the answer is the count, 4, and not the last index. The times jump back
    // and forth, so an answer remembered from the previous row is no help here.
    const struct { float t; int knot; } cases[] = {{1.5f, 2}, {1.0f, 1}, {-1.0f, 0}, {5.0f, 4}, {0.0f, 0},
                                                  {0.5f, 1}, {2.5f, 3}, {3.0f, 3}};
    for (const auto& row : cases)
        EXPECT_EQ(c.FindKnot(row.t), row.knot) << row.t;
    // The same answers on a steady walk through the cache.
    for (float t = -0.5f; t < 4.0f; t += 0.25f)
        EXPECT_EQ(c.FindKnot(t), t <= 0 ? 0 : (t > 3 ? 4 : int(std::ceil(t)))) << t;
    curve<vec2> empty;
    EXPECT_EQ(empty.FindKnot(1.0f), 0);
}

TEST(Curve, AddPointKeepsTimesSortedAndRemoveRestores)
{
    curve<vec2> c;
    Fill(c, {{0, 0}, {10, 0}, {20, 0}});
    // The return value is the index of the new knot: 0.5 falls between times 0 and 1, so it
    // becomes knot 1 and the later ones move up.
    EXPECT_EQ(c.AddPoint({5, 5}, 0.5f), 1);
    EXPECT_EQ(c.GetCount(), 4);
    EXPECT_FLOAT_EQ(c.GetKnotTime(1), 0.5f);
    EXPECT_FLOAT_EQ(c.GetKnotValue(1).y, 5.0f);
    c.RemovePoint(1);
    ASSERT_EQ(c.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(c.GetKnotTime(i), float(i));
    // An index outside the curve is ignored and the count stays 3.
    c.RemovePoint(7);
    EXPECT_EQ(c.GetCount(), 3);
}

TEST(Curve, StepCurveHoldsKnotValues)
{
    curve<vec2> c;
    // Starts at 9 so that an empty curve passes only if it really writes zero into the output.
    vec2 v{9, 9};
    c.GetValue(v, 1.0f);
    ExpectNear(v, 0, 0);
    Fill(c, {{1, 0}, {2, 0}, {3, 0}});
    // Between knots the step curve gives the next knot, not the previous one: 0.5 lies after knot
    // 0, so the value is that of knot 1. After the last knot the last value holds.
    c.GetValue(v, 0.5f);
    ExpectNear(v, 2, 0);
    c.GetValue(v, 7.0f);
    ExpectNear(v, 3, 0);
    c.GetFirstDerivative(v, 0.5f);
    ExpectNear(v, 0, 0);
    // The time of the last knot itself already counts as past the end.
    EXPECT_TRUE(c.IsPastEnd(2.0f));
    EXPECT_FALSE(c.IsPastEnd(1.9f));
}

TEST(Curve, CatmullRomPassesThroughItsKnots)
{
    curve_CatmullRomSpline<vec2> c;
    Fill(c, {{0, 0}, {10, 0}, {20, 10}});
    // At 0.5 the y is (0 + 0) / 2 + (0 - 5) / 8 = -0.625, with slopes 0 and 5 at the two knots. At
    // 1.5 it is (0 + 10) / 2 + (5 - 10) / 8 = 4.375.
    const struct { float t, x, y; } cases[] = {
        {0.0f, 0, 0}, {0.5f, 5, -0.625f}, {1.0f, 10, 0}, {1.5f, 15, 4.375f}, {2.0f, 20, 10}};
    for (const auto& row : cases)
    {
        vec2 v;
        c.GetValue(v, row.t);
        ExpectNear(v, row.x, row.y);
    }
    // The slope at the middle knot is half the difference of its neighbours.
    vec2 d;
    c.GetFirstDerivative(d, 1.0f);
    ExpectNear(d, 10, 5);
}

TEST(Curve, SplineEnds)
{
    curve_CatmullRomSpline<vec2> c;
    Fill(c, {{0, 0}, {10, 0}, {20, 10}});
    // With the default boundary, indices outside the curve continue it in a straight line. Index
    // -1 lies one first segment before the start, (0, 0) - (10, 0), and index 3 one last segment
    // after the end, (20, 10) + (10, 10).
    EXPECT_FLOAT_EQ(c.GetTimeAt(-2), -2.0f);
    EXPECT_FLOAT_EQ(c.GetTimeAt(4), 4.0f);
    vec2 p;
    c.GetPointAt(p, -1);
    ExpectNear(p, -10, 0);
    c.GetPointAt(p, 3);
    ExpectNear(p, 30, 20);
    EXPECT_FLOAT_EQ(c.GetClosingTime(), 0.0f);

    c.SetBoundary(SPLINE_CLAMPED);
    vec2 before, first, after, last;
    c.GetValue(before, -3.0f);
    c.GetValue(first, 0.0f);
    c.GetValue(after, 9.0f);
    c.GetValue(last, 2.0f);
    ExpectNear(before, first.x, first.y);
    ExpectNear(after, last.x, last.y);
    EXPECT_TRUE(c.IsPastEnd(2.0f));

    // Closing time is the stretch from the last knot back to the first. Knots then repeat with
    // period 2 + 1 = 3, so index 4 is knot 1 again, and no time lies past the end.
    c.SetBoundary(SPLINE_CLOSED);
    c.SetClosingTime(1.0f);
    EXPECT_FLOAT_EQ(c.GetClosingTime(), 1.0f);
    EXPECT_FALSE(c.IsPastEnd(100.0f));
    EXPECT_FLOAT_EQ(c.GetTimeAt(3), 3.0f);   // the first knot one period (2 + 1) later
    EXPECT_FLOAT_EQ(c.GetTimeAt(-1), -1.0f);  // the last knot one period earlier
    c.GetPointAt(p, 4);
    ExpectNear(p, 10, 0);
}

TEST(Curve, TooFewKnotsGiveDefinedValues)
{
    curve_CatmullRomSpline<vec2> spline;
    curve_NURBS<vec2> nurbs;
    vec2 v{1, 1};
    spline.GetValue(v, 0.3f);
    ExpectNear(v, 0, 0);
    nurbs.GetValue(v, 0.3f);
    ExpectNear(v, 0, 0);
    EXPECT_FLOAT_EQ(spline.GetTimeAt(-2), -2.0f);

    // A single knot away from time 0 shows that the value is constant whatever time is asked for,
    // and that both derivatives are zero.
    spline.AddPoint({4, 5}, 2.0f);
    nurbs.AddPoint({4, 5}, 2.0f);
    for (curve<vec2>* c : {static_cast<curve<vec2>*>(&spline), static_cast<curve<vec2>*>(&nurbs)})
    {
        c->GetValue(v, 7.0f);
        ExpectNear(v, 4, 5);
        c->GetFirstDerivative(v, 7.0f);
        ExpectNear(v, 0, 0);
        c->GetSecondDerivative(v, 7.0f);
        ExpectNear(v, 0, 0);
    }
    // One knot: its copies lie one time unit apart and keep its value.
    EXPECT_FLOAT_EQ(spline.GetTimeAt(-1), 1.0f);
    EXPECT_FLOAT_EQ(spline.GetTimeAt(2), 4.0f);
    vec2 p;
    spline.GetPointAt(p, 5);
    ExpectNear(p, 4, 5);
}

TEST(Curve, NurbsOrderFourSmoothsTheRoute)
{
    curve_NURBS<vec2> c;
    Fill(c, {{0, 0}, {10, 0}, {20, 10}, {30, 0}, {40, 5}});
    EXPECT_EQ(c.GetOrder(), 4);
    vec2 v;
    c.GetValue(v, 2.0f);
    // A cubic B-spline smooths instead of passing through the knot: y is (0 + 4 * 10 + 0) / 6 =
    // 6.6667, while the knot itself has 10.
    ExpectNear(v, 20, 6.6667f);

    float basis[4];
    // Span 1 is the interval that ends at time 2, and the four numbers belong to knots 0 to 3.
    // Knot 2 gets 2/3, its neighbours 1/6 and knot 0 nothing.
    c.GetBasis(2.0f, 1, 4, basis);
    const float expected[4] = {0, 1.0f / 6, 2.0f / 3, 1.0f / 6};
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(basis[j], expected[j], 1e-6f);
    for (float t : {0.0f, 0.3f, 1.7f, 2.5f, 3.9f})
    {
        // FindKnot gives the knot that ends the interval, so one less is the one that starts it.
        // For t = 0 that is -1, and the basis must still sum to 1 there.
        const int span = c.FindKnot(t) - 1;
        c.GetBasis(t, span, 4, basis);
        EXPECT_NEAR(basis[0] + basis[1] + basis[2] + basis[3], 1.0f, 1e-5f) << t;
    }

    // Derivatives against central differences.
    for (float t : {1.3f, 2.6f})
    {
        vec2 d, d2, a, b, da, db;
        const float h = 1e-2f;
        c.GetFirstDerivative(d, t);
        c.GetValue(a, t - h);
        c.GetValue(b, t + h);
        // Dividing by 2h = 0.02 magnifies rounding 50 times, so the tolerance is far wider than
        // the default.
        ExpectNear(d, (b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h), 0.05f);
        c.GetSecondDerivative(d2, t);
        c.GetFirstDerivative(da, t - h);
        c.GetFirstDerivative(db, t + h);
        ExpectNear(d2, (db.x - da.x) / (2 * h), (db.y - da.y) / (2 * h), 0.2f);
    }
}

TEST(Curve, NurbsWeightsPullAndCancel)
{
    curve_NURBS<vec2> c;
    // The weight comes before the time in the argument list.
    c.AddWeightedPoint({0, 0}, 1.0f, 0.0f);
    c.AddWeightedPoint({10, 0}, 1.0f, 1.0f);
    c.AddWeightedPoint({20, 10}, 5.0f, 2.0f);
    c.AddWeightedPoint({30, 0}, 1.0f, 3.0f);
    c.AddWeightedPoint({40, 5}, 1.0f, 4.0f);
    vec2 heavy;
    c.GetValue(heavy, 2.0f);
    // Weight 5 at the peak gives 10 * (10/3) / (11/3), about 9.09, instead of 6.6667.
    EXPECT_GT(heavy.y, 6.6667f);
    // Outside the curve the weight reads as 1, so it has no pull of its own.
    EXPECT_FLOAT_EQ(c.GetWeightAt(5), 1.0f);
    EXPECT_FLOAT_EQ(c.GetWeightAt(-1), 1.0f);

    // Weights summing to zero under the basis: the unit-weight curve instead of a division by zero.
    curve_NURBS<vec2> cancel;
    cancel.AddWeightedPoint({0, 0}, 0.0f, 0.0f);
    cancel.AddWeightedPoint({10, 0}, 0.0f, 1.0f);
    cancel.AddWeightedPoint({20, 10}, 0.0f, 2.0f);
    cancel.AddWeightedPoint({30, 0}, 0.0f, 3.0f);
    vec2 v, d;
    cancel.GetValue(v, 1.5f);
    cancel.GetFirstDerivative(d, 1.5f);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(d.x) && std::isfinite(d.y));
    curve_NURBS<vec2> unit;
    Fill(unit, {{0, 0}, {10, 0}, {20, 10}, {30, 0}});
    vec2 u;
    unit.GetValue(u, 1.5f);
    ExpectNear(v, u.x, u.y);
}

TEST(Curve, RombergUsesSeventeenEvaluations)
{
    CountingLine c;
    EXPECT_NEAR(c.GetArcLength(0.0f, 2.0f), 10.0f, 1e-5f);
    // Sixteen equal intervals have 17 sample points, so coarser steps must reuse the samples of
    // the finer ones.
    EXPECT_EQ(c.calls, 17);

    curve_CatmullRomSpline<vec2> line;
    Fill(line, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    EXPECT_NEAR(line.GetArcLength(0.0f, 3.0f), 30.0f, 1e-3f);
}

TEST(Curve, ReparametrizeByLength)
{
    curve_NURBS<vec2> line;
    Fill(line, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    line.ReparametrizeByLength(10.0f);
    // The two ends are compared exactly, as they are set to 0 and the wanted length. The inner
    // knots depend on integrated lengths of 10 out of 30, so 10/3 and 20/3 get a tolerance.
    EXPECT_EQ(line.GetKnotTime(0), 0.0f);
    EXPECT_NEAR(line.GetKnotTime(1), 3.333f, 0.05f);
    EXPECT_NEAR(line.GetKnotTime(2), 6.667f, 0.05f);
    EXPECT_EQ(line.GetKnotTime(3), 10.0f);

    // A curve that does not move keeps its knots evenly spread.
    curve_CatmullRomSpline<vec2> still;
    Fill(still, {{5, 5}, {5, 5}, {5, 5}});
    still.ReparametrizeByLength(8.0f);
    EXPECT_EQ(still.GetKnotTime(0), 0.0f);
    EXPECT_FLOAT_EQ(still.GetKnotTime(1), 4.0f);
    EXPECT_EQ(still.GetKnotTime(2), 8.0f);

    curve_CatmullRomSpline<vec2> single;
    // One knot has no length to spread and keeps its time 3.
    single.AddPoint({1, 1}, 3.0f);
    single.ReparametrizeByLength(8.0f);
    EXPECT_EQ(single.GetKnotTime(0), 3.0f);
}

TEST(Curve, NurbsClearAndRemoveKeepWeightsInStep)
{
    curve_NURBS<vec2> c;
    c.AddWeightedPoint({0, 0}, 2.0f, 0.0f);
    c.AddWeightedPoint({10, 0}, 3.0f, 1.0f);
    // Time 0.5 puts this point in the middle, so its weight must go to index 1 as well. Removing
    // it brings weight 3 back there.
    c.AddWeightedPoint({5, 0}, 4.0f, 0.5f);
    EXPECT_FLOAT_EQ(c.GetWeightAt(1), 4.0f);
    c.RemovePoint(1);
    EXPECT_FLOAT_EQ(c.GetWeightAt(1), 3.0f);
    // The order is clamped to 1 through kMaxCurveOrder instead of being refused.
    c.SetOrder(0);
    EXPECT_EQ(c.GetOrder(), 1);
    c.SetOrder(99);
    EXPECT_EQ(c.GetOrder(), kMaxCurveOrder);
    c.Clear();
    EXPECT_EQ(c.GetCount(), 0);
    // The 2 stored before the Clear must be gone: an absent knot has weight 1.
    EXPECT_FLOAT_EQ(c.GetWeightAt(0), 1.0f);
}
