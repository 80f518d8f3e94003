#pragma once
// Two-dimensional curves over time: a step curve, an interpolating Catmull-Rom spline and a
// rational B-spline whose knot vector is the knot times themselves. The map's road and the
// boats' routes are made of them; only vec2 curves exist.

#include "engine/base/MathTypes.h"

#include <vector>

// Knots are (time, value) pairs kept in ascending order of time.
template <class T>
class curve
{
public:
    virtual ~curve() = default;

    virtual int AddPoint(const T& value, float time);
    virtual void RemovePoint(int index);
    virtual void Clear();
    virtual void GetValue(T& out, float t);
    virtual void GetFirstDerivative(T& out, float t);
    virtual void GetSecondDerivative(T& out, float t);
    virtual bool IsPastEnd(float t);

    // The index of the first knot whose time is at least t, or the knot count when every
    // time is below t. The last answer is kept, so steadily growing times cost nothing.
    int FindKnot(float t);
    // Romberg integration of the speed with five rows (17 evaluations).
    float GetArcLength(float t0, float t1);
    // New knot times from 0 to total so that time grows with arc length.
    void ReparametrizeByLength(float total);

    int GetCount() const { return int(m_times.size()); }
    float GetKnotTime(int index) const { return m_times[index]; }
    const T& GetKnotValue(int index) const { return m_values[index]; }

protected:
    int Last() const { return int(m_times.size()) - 1; }

    std::vector<float> m_times;
    std::vector<T> m_values;
    int m_cachedIndex = -1;
};

enum SplineBoundary
{
    SPLINE_OPEN = 0,
    SPLINE_CLAMPED = 1,
    SPLINE_CLOSED = 2,
};

// Ends treated as open, clamped or closed, which extends the knots beyond both ends.
template <class T>
class curve_Spline : public curve<T>
{
public:
    bool IsPastEnd(float t) override;

    virtual void SetBoundary(int mode) { m_boundary = mode; }
    virtual int GetBoundary() { return m_boundary; }
    virtual void SetClosingTime(float time) { m_closingTime = time; }
    virtual float GetClosingTime() { return m_boundary == SPLINE_CLOSED ? m_closingTime : 0.0f; }

    // Knot time and value for any index; beyond the ends open and clamped curves go on in
    // a straight line, closed ones repeat. A single knot is spaced one time unit from its
    // copies and keeps its value; without knots times are the indices and values zero.
    float GetTimeAt(int i);
    void GetPointAt(T& out, int i);

protected:
    // The evaluation time: clamped curves hold their end values outside the knot times.
    float ClampTime(float t) const;
    // Index i taken into 0..n-1 and the number of whole periods it lies away.
    void Wrap(int i, int& index, int& period) const;

    int m_boundary = SPLINE_OPEN;
    float m_closingTime = 0.0f;
};

template <class T>
class curve_CatmullRomSpline : public curve_Spline<T>
{
public:
    void GetValue(T& out, float t) override;
    void GetFirstDerivative(T& out, float t) override;
    void GetSecondDerivative(T& out, float t) override;

private:
    // Sum of the four neighbouring points with the coefficients c, divided by the span
    // length raised to the power; one knot gives its value and no slope.
    void Blend(T& out, float t, int power, void (*coefficients)(float f, float c[4]));
};

template <class T>
class curve_BSpline : public curve_Spline<T>
{
};

template <class T>
class curve_NonUniformBSpline : public curve_BSpline<T>
{
public:
    // Basis functions of the given order on the knot span [T(span), T(span + 1)], the
    // Cox-de Boor recursion in place; a span of zero length contributes nothing.
    void GetBasis(float t, int span, int order, float* out);
    void GetBasisDerivative(float t, int span, int order, float* out);
    void GetBasisSecondDerivative(float t, int span, int order, float* out);
};

constexpr int kMaxCurveOrder = 16;

template <class T>
class curve_NURBS : public curve_NonUniformBSpline<T>
{
public:
    int AddPoint(const T& value, float time) override;
    void RemovePoint(int index) override;
    void Clear() override;
    void GetValue(T& out, float t) override;
    void GetFirstDerivative(T& out, float t) override;
    void GetSecondDerivative(T& out, float t) override;

    virtual int GetOrder() { return m_order; }
    // Kept within 1..kMaxCurveOrder: the basis arrays live on the stack.
    virtual void SetOrder(int order);
    virtual int AddWeightedPoint(const T& value, float weight, float time);

    // Weight of any index, extended beyond the ends like the knots.
    float GetWeightAt(int i);

private:
    // Value and derivatives at t; which of them are wanted is the number of derivatives.
    void Evaluate(T* out, float t, int derivatives);

    int m_order = 4;
    std::vector<float> m_weights;
};
