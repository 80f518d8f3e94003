#include "compat/d3d8/FrameDamage.h"

#include "compat/d3d8/MatrixMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Beyond a primitive's exact box: the half-pixel move and rounding of the rasteriser.
constexpr int kMargin = 2;

cPixelRect ViewportRect(const D3DVIEWPORT8& viewport)
{
    const int left = static_cast<int>(viewport.X);
    const int top = static_cast<int>(viewport.Y);
    return {left, top, left + static_cast<int>(viewport.Width), top + static_cast<int>(viewport.Height)};
}

cPixelRect ClearBox(const cFrameLog::cEntry& e, const D3DVIEWPORT8& viewport)
{
    const cPixelRect area = ViewportRect(viewport);
    if (e.words[0] == 0 || !e.data)
        return area;
    cPixelRect box{0, 0, 0, 0};
    for (uint32_t i = 0; i < e.words[0]; ++i)
    {
        D3DRECT r;
        std::memcpy(&r, e.data + i * sizeof(r), sizeof(r));
        box.Add(cPixelRect{r.x1, r.y1, r.x2, r.y2}.Intersect(area));
    }
    return box;
}

// The screen box of a draw: the corners of its vertices' box in model space, transformed, hold
// every vertex's image as long as none of them lies behind the eye.
cPixelRect DrawBox(const cFrameLog::cEntry& e, const D3DMATRIX& transform, const D3DVIEWPORT8& viewport)
{
    const cPixelRect area = ViewportRect(viewport);
    const size_t stride = e.words[2];
    if (stride < 12 || e.size < stride)
        return area;
    float low[3] = {INFINITY, INFINITY, INFINITY};
    float high[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (size_t at = 0; at + 12 <= e.size; at += stride)
    {
        float p[3];
        std::memcpy(p, e.data + at, sizeof(p));
        for (int i = 0; i < 3; ++i)
        {
            low[i] = std::min(low[i], p[i]);
            high[i] = std::max(high[i], p[i]);
        }
    }
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;
    for (int corner = 0; corner < 8; ++corner)
    {
        const float p[4] = {corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1],
                            corner & 4 ? high[2] : low[2], 1.0f};
        float clip[4];
        for (int c = 0; c < 4; ++c)
            clip[c] = p[0] * transform.m[0][c] + p[1] * transform.m[1][c] + p[2] * transform.m[2][c] +
                      p[3] * transform.m[3][c];
        if (!(clip[3] > 1e-6f))
            return area;
        const float x = static_cast<float>(viewport.X) + (clip[0] / clip[3] + 1.0f) * 0.5f * viewport.Width;
        const float y = static_cast<float>(viewport.Y) + (1.0f - clip[1] / clip[3]) * 0.5f * viewport.Height;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
        return area;
    // Clamped in float first, so that far-off vertices cannot overflow the conversion.
    const auto pixel = [](float v, int low, int high) {
        return static_cast<int>(std::min(std::max(v, static_cast<float>(low)), static_cast<float>(high)));
    };
    const cPixelRect box{pixel(std::floor(left), area.left, area.right) - kMargin,
                         pixel(std::floor(top), area.top, area.bottom) - kMargin,
                         pixel(std::ceil(right), area.left, area.right) + kMargin,
                         pixel(std::ceil(bottom), area.top, area.bottom) + kMargin};
    return box.Intersect(area);
}

long long Area(const cPixelRect& r)
{
    return r.IsEmpty() ? 0 : static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

cPixelRect Union(cPixelRect a, const cPixelRect& b)
{
    a.Add(b);
    return a;
}
}  // namespace

void cPixelRect::Add(const cPixelRect& other)
{
    if (other.IsEmpty())
        return;
    if (IsEmpty())
    {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

cPixelRect cPixelRect::Intersect(const cPixelRect& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

const std::vector<cPixelRect>& cFrameDamage::Find(const cFrameLog& last, const cFrameLog& current,
                                                  const cLogView& start, int width, int height)
{
    last.EntryOffsets(&m_last);
    current.EntryOffsets(&m_current);
    const size_t lastCount = m_last.size();
    const size_t currentCount = m_current.size();
    size_t prefix = 0;
    while (prefix < lastCount && prefix < currentCount &&
           last.SameEntry(m_last[prefix], current, m_current[prefix]))
        ++prefix;
    size_t suffix = 0;
    while (suffix < lastCount - prefix && suffix < currentCount - prefix &&
           last.SameEntry(m_last[lastCount - 1 - suffix], current, m_current[currentCount - 1 - suffix]))
        ++suffix;
    // The shared end draws alike only from alike states.
    if (suffix > 0 &&
        !SameStatesBetween(last, prefix, lastCount - suffix, current, prefix, currentCount - suffix))
        suffix = 0;
    m_screen = {0, 0, width, height};
    m_rects.clear();
    m_area = 0;
    AddBoxes(last, m_last, prefix, lastCount - suffix, start);
    AddBoxes(current, m_current, prefix, currentCount - suffix, start);
    if (IsNearlyWhole())
        m_rects.assign(1, m_screen);
    // Each rectangle draws the frame once more: worth it only for a short frame whose changes
    // lie well apart.
    cPixelRect all;
    for (const cPixelRect& r : m_rects)
        all.Add(r);
    if (m_rects.size() > 1 && (currentCount > kMaxEntriesForPasses || m_area * 2 > Area(all)))
        m_rects.assign(1, all);
    return m_rects;
}

void cFrameDamage::Add(const cPixelRect& box)
{
    const cPixelRect clipped = box.Intersect(m_screen);
    if (clipped.IsEmpty())
        return;
    m_rects.push_back(clipped);
    // Overlapping rectangles become one; past the limit, the two whose union adds least.
    for (bool merged = true; merged;)
    {
        merged = false;
        size_t a = 0;
        size_t b = 0;
        long long best = -1;
        for (size_t i = 0; i < m_rects.size(); ++i)
            for (size_t j = i + 1; j < m_rects.size(); ++j)
            {
                const long long growth = Area(Union(m_rects[i], m_rects[j])) - Area(m_rects[i]) - Area(m_rects[j]);
                const bool overlap = !m_rects[i].Intersect(m_rects[j]).IsEmpty();
                if ((overlap || m_rects.size() > kMaxRects) && (best < 0 || growth < best))
                {
                    best = growth;
                    a = i;
                    b = j;
                }
            }
        if (best >= 0)
        {
            m_rects[a].Add(m_rects[b]);
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(b));
            merged = true;
        }
    }
    m_area = 0;
    for (const cPixelRect& r : m_rects)
        m_area += Area(r);
}

bool cFrameDamage::IsNearlyWhole() const
{
    // Past this share of the screen, drawing the rest too costs less than finding the boxes.
    return m_area * 8 >= Area(m_screen) * 7;
}

void cFrameDamage::AddBoxes(const cFrameLog& log, const std::vector<size_t>& offsets, size_t first,
                            size_t end, cLogView view)
{
    D3DMATRIX transform = Multiply(Multiply(view.world, view.view), view.projection);
    for (size_t i = 0; i < end && !IsNearlyWhole(); ++i)
    {
        size_t at = offsets[i];
        cFrameLog::cEntry e;
        log.Next(&at, &e);
        switch (e.kind)
        {
        case LOGGED_TRANSFORM:
            if (e.words[0] == D3DTS_WORLD)
                std::memcpy(&view.world, e.data, sizeof(view.world));
            else if (e.words[0] == D3DTS_VIEW)
                std::memcpy(&view.view, e.data, sizeof(view.view));
            else if (e.words[0] == D3DTS_PROJECTION)
                std::memcpy(&view.projection, e.data, sizeof(view.projection));
            else
                break;
            transform = Multiply(Multiply(view.world, view.view), view.projection);
            break;
        case LOGGED_VIEWPORT: std::memcpy(&view.viewport, e.data, sizeof(view.viewport)); break;
        case LOGGED_CLEAR:
            if (i >= first)
                Add(ClearBox(e, view.viewport));
            break;
        case LOGGED_DRAW:
            if (i >= first)
                Add(DrawBox(e, transform, view.viewport));
            break;
        default: break;
        }
    }
}

bool cFrameDamage::SameStatesBetween(const cFrameLog& last, size_t lastFirst, size_t lastEnd,
                                     const cFrameLog& current, size_t currentFirst, size_t currentEnd) const
{
    const auto isState = [](const cFrameLog& log, size_t offset) {
        cFrameLog::cEntry e;
        log.Next(&offset, &e);
        return e.kind != LOGGED_DRAW && e.kind != LOGGED_CLEAR;
    };
    size_t i = lastFirst;
    size_t j = currentFirst;
    for (;;)
    {
        while (i < lastEnd && !isState(last, m_last[i]))
            ++i;
        while (j < currentEnd && !isState(current, m_current[j]))
            ++j;
        if (i == lastEnd || j == currentEnd)
            return i == lastEnd && j == currentEnd;
        if (!last.SameEntry(m_last[i], current, m_current[j]))
            return false;
        ++i;
        ++j;
    }
}
