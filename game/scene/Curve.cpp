/*
 * Evaluates curves through or near timed knots, with first and second derivatives. An evaluation
 * finds the knot span around t with FindKnot, gathers neighbouring knots, some of them beyond the
 * ends, through GetTimeAt and GetPointAt, and sums them with weights from a Catmull-Rom or
 * B-spline basis. Arc length is integrated from the virtual first derivative, so it follows
 * whichever curve type it is called on. Times, values and, for curve_NURBS, weights are parallel
 * arrays that must change together. Even reading a value can move the cached knot index, so
 * evaluation is not const and one curve must not be shared between threads unguarded.
 */
#include "game/scene/Curve.h"

#include "game/scene/Vec2Math.h"

#include <algorithm>
#include <cmath>

namespace
{
vec2 Add(const vec2& a, const vec2& b) { return {a.x + b.x, a.y + b.y}; }
vec2 Sub(const vec2& a, const vec2& b) { return {a.x - b.x, a.y - b.y}; }
vec2 Mul(const vec2& a, float s) { return {a.x * s, a.y * s}; }

// 0 / 0 is 0 in the basis recursion: a span of zero length carries no weight.
float Ratio(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

// Weights of the four points around a span, for f running from 0 to 1 across it. At f = 0 they are
// 0, 1, 0, 0 and at f = 1 they are 0, 0, 1, 0, so the curve passes through its knots; at 0.5 they
// are -0.0625, 0.5625, 0.5625, -0.0625.
void CatmullRomValue(float f, float c[4])
{
    c[0] = ((2.0f - f) * f - 1.0f) * f / 2.0f;
    c[1] = ((3.0f * f - 5.0f) * f * f + 2.0f) / 2.0f;
    c[2] = ((4.0f - 3.0f * f) * f + 1.0f) * f / 2.0f;
    c[3] = (f - 1.0f) * f * f / 2.0f;
}

// Derivative of CatmullRomValue by f. At f = 0 it gives -0.5, 0, 0.5, 0: half the difference
// between the neighbours on either side.
void CatmullRomFirst(float f, float c[4])
{
    c[0] = 2.0f * f - 1.5f * f * f - 0.5f;
    c[1] = 4.5f * f * f - 5.0f * f;
    c[2] = 4.0f * f - 4.5f * f * f + 0.5f;
    c[3] = 1.5f * f * f - f;
}

void CatmullRomSecond(float f, float c[4])
{
    c[0] = 2.0f - 3.0f * f;
    c[1] = 9.0f * f - 5.0f;
    c[2] = 4.0f - 9.0f * f;
    c[3] = 3.0f * f - 1.0f;
}
}  // namespace

// ---- curve --------------------------------------------------------------------------------

template <class T>
int curve<T>::FindKnot(float t)
{
    const int n = GetCount();
    if (n == 0)
        return 0;
    // The cached index is only a hint and is checked against the current times before use. Adding,
    // removing or retiming knots therefore need not reset it. The same span and the next one are
    // tried before searching.
    const int c = m_cachedIndex;
    if (c == 0 && m_times[0] >= t)
        return 0;
    if (c == n && t > m_times[n - 1])
        return n;
    if (c > 0 && c < n)
    {
        if (m_times[c - 1] < t && t <= m_times[c])
            return c;
        if (m_times[c] < t && (c + 1 == n || t <= m_times[c + 1]))
            return m_cachedIndex = c + 1;
    }
    // Bisection that keeps lo in the window; the last pass, with half at 0, compares t with
    // m_times[lo] and so decides between lo and lo + 1. With times 0, 10, 20, 30 and t = 15, mid
    // goes 2, 1, 1 and the result is 2.
    int lo = 0, len = n, half;
    bool above = false;
    do
    {
        half = len / 2;
        const int mid = lo + half;
        if (t == m_times[mid])
            return mid;
        len -= half;
        above = t > m_times[mid];
        if (above)
            lo = mid;
    } while (half != 0);
    return m_cachedIndex = above ? lo + 1 : lo;
}

template <class T>
int curve<T>::AddPoint(const T& value, float time)
{
    const int i = FindKnot(time);
    m_times.insert(m_times.begin() + i, time);
    m_values.insert(m_values.begin() + i, value);
    return i;
}

template <class T>
void curve<T>::RemovePoint(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_times.erase(m_times.begin() + index);
    m_values.erase(m_values.begin() + index);
}

template <class T>
void curve<T>::Clear()
{
    m_times.clear();
    m_values.clear();
    m_cachedIndex = -1;
}

template <class T>
void curve<T>::GetValue(T& out, float t)
{
    if (m_values.empty())
    {
        out = T();
        return;
    }
    // A knot's value holds from just after the previous knot up to its own time: with knots at 0
    // and 10, t = 4 gives the second value. Times past the last knot would index one too far,
    // hence the min.
    const int i = FindKnot(t);
    out = m_values[std::min(i, Last())];
}

template <class T>
void curve<T>::GetFirstDerivative(T& out, float)
{
    out = T();
}

template <class T>
void curve<T>::GetSecondDerivative(T& out, float)
{
    out = T();
}

template <class T>
bool curve<T>::IsPastEnd(float t)
{
    return m_times.empty() || t >= m_times.back();
}

template <class T>
float curve<T>::GetArcLength(float t0, float t1)
{
    auto speed = [this](float t) {
        T d;
        GetFirstDerivative(d, t);
        return Length(d);
    };
    float h = t1 - t0;
    float previous[5], row[5];
    previous[0] = h * (speed(t0) + speed(t1)) / 2.0f;
    // Each row halves the step and evaluates only the new midpoints, reusing the previous
    // trapezoid sum. The inner loop then cancels the leading error terms: row[1] = (4 * row[0] -
    // previous[0]) / 3 is Simpson's rule.
    for (int r = 1; r <= 4; ++r)
    {
        const int midpoints = 1 << (r - 1);
        float sum = 0.0f;
        for (int i = 1; i <= midpoints; ++i)
            sum += speed(t0 + (float(i) - 0.5f) * h);
        row[0] = (previous[0] + h * sum) / 2.0f;
        float power = 1.0f;
        for (int j = 1; j <= r; ++j)
        {
            power *= 4.0f;
            row[j] = (power * row[j - 1] - previous[j - 1]) / (power - 1.0f);
        }
        std::copy(row, row + r + 1, previous);
        h /= 2.0f;
    }
    return previous[4];
}

template <class T>
void curve<T>::ReparametrizeByLength(float total)
{
    const int n = GetCount();
    if (n < 2)
        return;
    // All lengths are measured before the first time is changed, because GetArcLength evaluates
    // the curve through m_times.
    std::vector<float> lengths(n - 1);
    float sum = 0.0f;
    for (int i = 0; i + 1 < n; ++i)
        sum += lengths[i] = GetArcLength(m_times[i], m_times[i + 1]);
    // A curve of length zero keeps its knots evenly spread over the total.
    if (!(sum > 0.0f))
    {
        std::fill(lengths.begin(), lengths.end(), 1.0f);
        sum = float(n - 1);
    }
    // Segment lengths 30 and 10 with a total of 2 give times 0, 1.5 and 2. The last time is
    // assigned directly, so rounding cannot move it off the total.
    float run = 0.0f;
    m_times[0] = 0.0f;
    for (int i = 1; i + 1 < n; ++i)
    {
        run += lengths[i - 1];
        m_times[i] = total * run / sum;
    }
    m_times[n - 1] = total;
}

// ---- curve_Spline -------------------------------------------------------------------------

template <class T>
bool curve_Spline<T>::IsPastEnd(float t)
{
    return m_boundary != SPLINE_CLOSED && curve<T>::IsPastEnd(t);
}

template <class T>
void curve_Spline<T>::Wrap(int i, int& index, int& period) const
{
    // The remainder of a negative number is negative or zero in C++, hence the added n. With n =
    // 4, index -1 becomes 3 in period -1. The count must not be 0.
    const int n = this->GetCount();
    index = ((i % n) + n) % n;
    period = (i - index) / n;
}

template <class T>
float curve_Spline<T>::GetTimeAt(int i)
{
    const std::vector<float>& times = this->m_times;
    const int n = this->GetCount(), last = n - 1;
    if (n == 0)
        return float(i);
    if (i >= 0 && i <= last)
        return times[i];
    // One period lasts the last knot's time plus the closing time. For times 0, 10, 20 and closing
    // time 5, index 3 lies at 25 and index -1 at -5.
    if (m_boundary == SPLINE_CLOSED)
    {
        int index, period;
        Wrap(i, index, period);
        return times[index] + float(period) * (times[last] + m_closingTime);
    }
    // Must come before the extrapolation below, which needs two knots to take a spacing from.
    if (n == 1)
        return times[0] + float(i);
    if (i < 0)
        return times[0] + float(i) * (times[1] - times[0]);
    return times[last] + float(i - last) * (times[last] - times[last - 1]);
}

template <class T>
void curve_Spline<T>::GetPointAt(T& out, int i)
{
    const std::vector<T>& values = this->m_values;
    const int n = this->GetCount(), last = n - 1;
    if (n == 0)
        out = T();
    else if (i >= 0 && i <= last)
        out = values[i];
    else if (m_boundary == SPLINE_CLOSED)
    {
        int index, period;
        Wrap(i, index, period);
        out = values[index];
    }
    else if (n == 1)
        out = values[0];
    else if (i < 0)
        out = Add(values[0], Mul(Sub(values[1], values[0]), float(i)));
    else
        out = Add(values[last], Mul(Sub(values[last], values[last - 1]), float(i - last)));
}

template <class T>
float curve_Spline<T>::ClampTime(float t) const
{
    if (m_boundary != SPLINE_CLAMPED || this->m_times.empty())
        return t;
    if (t < this->m_times.front())
        return this->m_times.front();
    if (t >= this->m_times.back())
        return this->m_times.back();
    return t;
}

// ---- curve_CatmullRomSpline ---------------------------------------------------------------

template <class T>
void curve_CatmullRomSpline<T>::Blend(T& out, float t, int power, void (*coefficients)(float, float[4]))
{
    if (this->GetCount() <= 1)
    {
        out = (power == 0 && this->GetCount() == 1) ? this->m_values[0] : T();
        return;
    }
    t = this->ClampTime(t);
    // The span runs from knot b - 1 to knot b, and the points used are b - 2 to b + 1. At the
    // first knot's time b is 0, so the span starts at the extended knot -1; f is then 1, which
    // selects the first value exactly.
    const int b = this->FindKnot(t);
    const float span = this->GetTimeAt(b) - this->GetTimeAt(b - 1);
    const float f = Ratio(t - this->GetTimeAt(b - 1), span);
    float c[4];
    coefficients(f, c);
    out = T();
    for (int j = 0; j < 4; ++j)
    {
        T p;
        this->GetPointAt(p, b - 2 + j);
        out = Add(out, Mul(p, c[j]));
    }
    // The coefficients are derivatives by f, so the chain rule divides by the span once for the
    // first and twice for the second. Ratio makes derivatives on a zero-length span 0.
    const float scale = power == 0 ? 1.0f : (power == 1 ? span : span * span);
    out = Mul(out, Ratio(1.0f, scale));
}

template <class T>
void curve_CatmullRomSpline<T>::GetValue(T& out, float t)
{
    Blend(out, t, 0, CatmullRomValue);
}

template <class T>
void curve_CatmullRomSpline<T>::GetFirstDerivative(T& out, float t)
{
    Blend(out, t, 1, CatmullRomFirst);
}

template <class T>
void curve_CatmullRomSpline<T>::GetSecondDerivative(T& out, float t)
{
    Blend(out, t, 2, CatmullRomSecond);
}

// ---- curve_NonUniformBSpline --------------------------------------------------------------

template <class T>
void curve_NonUniformBSpline<T>::GetBasis(float t, int b, int k, float* N)
{
    if (k < 1)
        return;
    // Starts from order 1 and raises it by one per pass, each reaching one entry further left.
    // N[j] is split between N[j - 1] and N[j] in the proportions 1 - o and o, so the sum stays 1:
    // at the middle of a span, order 2 gives 0.5 and 0.5. N[j - 1] must take its share before N[j]
    // is overwritten.
    N[k - 1] = 1.0f;
    for (int m = 2; m <= k; ++m)
    {
        const int c = k - m + 1;
        N[c - 1] = 0.0f;
        for (int j = c; j <= k - 1; ++j)
        {
            const int e = b - k + 1 + j;
            const float te = this->GetTimeAt(e);
            const float o = Ratio(t - te, this->GetTimeAt(e + m - 1) - te);
            N[j - 1] += (1.0f - o) * N[j];
            N[j] = o * N[j];
        }
    }
}

template <class T>
void curve_NonUniformBSpline<T>::GetBasisDerivative(float t, int b, int k, float* D)
{
    // The lower-order basis sits at M[1] to M[k - 1] between two zeros, so that M[j] and M[j + 1]
    // exist for every j; this is why M has one entry more than the largest order.
    float M[kMaxCurveOrder + 1] = {};
    GetBasis(t, b, k - 1, M + 1);
    M[0] = 0.0f;
    M[k] = 0.0f;
    for (int j = 0; j < k; ++j)
        D[j] = float(k - 1) *
               Ratio(M[j] - M[j + 1], this->GetTimeAt(b + j + k - 3) - this->GetTimeAt(b + j - 2));
}

template <class T>
void curve_NonUniformBSpline<T>::GetBasisSecondDerivative(float t, int b, int k, float* D)
{
    float M[kMaxCurveOrder + 1] = {};
    if (k > 1)
        GetBasisDerivative(t, b, k - 1, M + 1);
    M[0] = 0.0f;
    M[k] = 0.0f;
    for (int j = 0; j < k; ++j)
        D[j] = float(k - 1) *
               Ratio(M[j] - M[j + 1], this->GetTimeAt(b + j + k - 3) - this->GetTimeAt(b + j - 2));
}

// ---- curve_NURBS --------------------------------------------------------------------------

template <class T>
void curve_NURBS<T>::SetOrder(int order)
{
    m_order = std::clamp(order, 1, kMaxCurveOrder);
}

template <class T>
int curve_NURBS<T>::AddWeightedPoint(const T& value, float weight, float time)
{
    // The base method is named explicitly: a virtual call would reach this class's AddPoint, which
    // calls back here. The weight goes in at the same index as the knot.
    const int i = curve<T>::AddPoint(value, time);
    m_weights.insert(m_weights.begin() + i, weight);
    return i;
}

template <class T>
int curve_NURBS<T>::AddPoint(const T& value, float time)
{
    return AddWeightedPoint(value, 1.0f, time);
}

template <class T>
void curve_NURBS<T>::RemovePoint(int index)
{
    // The base class checks the index too, but returns silently; without this test the erase on
    // m_weights would still run.
    if (index < 0 || index >= this->GetCount())
        return;
    curve<T>::RemovePoint(index);
    m_weights.erase(m_weights.begin() + index);
}

template <class T>
void curve_NURBS<T>::Clear()
{
    curve<T>::Clear();
    m_weights.clear();
}

template <class T>
float curve_NURBS<T>::GetWeightAt(int i)
{
    const int n = int(m_weights.size()), last = n - 1;
    if (n == 0)
        return 1.0f;
    if (i >= 0 && i <= last)
        return m_weights[i];
    if (this->m_boundary == SPLINE_CLOSED)
        return m_weights[((i % n) + n) % n];
    if (n == 1)
        return m_weights[0];
    // The straight-line extension can reach zero or below: weights 1 and 3 give -1 at index -1.
    // Evaluate therefore tests the weight sum before dividing.
    if (i < 0)
        return m_weights[0] + float(i) * (m_weights[1] - m_weights[0]);
    return m_weights[last] + float(i - last) * (m_weights[last] - m_weights[last - 1]);
}

template <class T>
void curve_NURBS<T>::Evaluate(T* out, float t, int derivatives)
{
    if (this->GetCount() <= 1)
    {
        out[0] = this->GetCount() == 1 ? this->m_values[0] : T();
        for (int d = 1; d <= derivatives; ++d)
            out[d] = T();
        return;
    }
    t = this->ClampTime(t);
    const int k = m_order;
    const int k0 = this->FindKnot(t);
    float N[3][kMaxCurveOrder] = {};
    this->GetBasis(t, k0 - 1, k, N[0]);
    if (derivatives >= 1)
        this->GetBasisDerivative(t, k0 - 1, k, N[1]);
    if (derivatives >= 2)
        this->GetBasisSecondDerivative(t, k0 - 1, k, N[2]);

    float w[kMaxCurveOrder];
    T p[kMaxCurveOrder];
    for (int j = 0; j < k; ++j)
    {
        // The window of k points is laid around the span: order 4 takes knots k0 - 2 to k0 + 1.
        const int i = k0 - k / 2 + j;
        w[j] = GetWeightAt(i);
        this->GetPointAt(p[j], i);
    }
    float W[3] = {};
    T A[3] = {};
    auto sum = [&] {
        for (int d = 0; d <= derivatives; ++d)
        {
            W[d] = 0.0f;
            A[d] = T();
            for (int j = 0; j < k; ++j)
            {
                W[d] += N[d][j] * w[j];
                A[d] = Add(A[d], Mul(p[j], N[d][j] * w[j]));
            }
        }
    };
    sum();
    // Weights that cancel out would divide by zero: the curve is then taken with unit weights.
    if (W[0] == 0.0f)
    {
        std::fill(w, w + k, 1.0f);
        sum();
    }
    if (W[0] == 0.0f)
    {
        for (int d = 0; d <= derivatives; ++d)
            out[d] = T();
        return;
    }
    out[0] = Mul(A[0], 1.0f / W[0]);
    if (derivatives >= 1)
    {
        // The quotient rule applied to A / W; first is its numerator and is used again in the
        // second derivative.
        const T first = Sub(Mul(A[1], W[0]), Mul(A[0], W[1]));
        out[1] = Mul(first, 1.0f / (W[0] * W[0]));
        if (derivatives >= 2)
            out[2] = Sub(Mul(Sub(Mul(A[2], W[0]), Mul(A[0], W[2])), 1.0f / (W[0] * W[0])),
                         Mul(first, 2.0f * W[1] / (W[0] * W[0] * W[0])));
    }
}

template <class T>
void curve_NURBS<T>::GetValue(T& out, float t)
{
    Evaluate(&out, t, 0);
}

template <class T>
void curve_NURBS<T>::GetFirstDerivative(T& out, float t)
{
    T values[2];
    Evaluate(values, t, 1);
    out = values[1];
}

template <class T>
void curve_NURBS<T>::GetSecondDerivative(T& out, float t)
{
    T values[3];
    Evaluate(values, t, 2);
    out = values[2];
}

// The template bodies exist only in this source file, so another value type needs its own
// instantiations here, along with Add, Sub, Mul and Length for it.
template class curve<vec2>;
template class curve_Spline<vec2>;
template class curve_CatmullRomSpline<vec2>;
template class curve_NonUniformBSpline<vec2>;
template class curve_NURBS<vec2>;
