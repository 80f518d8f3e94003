/*
 * Finds the back-buffer rectangles in which two logged frames may differ. Find first pairs the
 * logs call by call; if counts, kinds or states set do not match, it drops the result and compares
 * the shared start and end instead. Both ways replay transforms and viewport through cBoxWalk to
 * turn draws and clears into screen boxes, and pass these to Add, which merges overlaps in m_rects
 * and keeps m_area up to date. The helpers read m_last, m_current and m_screen, so Find must fill
 * those first. Once nearly the whole screen is damaged the search stops and Find answers with the
 * whole screen.
 */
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

// A clear without rectangles covers the viewport. Otherwise its rectangles are clipped to the
// viewport and joined into one box, which may also take in pixels between them.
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

// The screen box of vertices: the corners of their box in model space, transformed, hold every
// vertex's image as long as none of them lies behind the eye.
cPixelRect VerticesBox(const uint8_t* data, size_t size, size_t stride, const D3DMATRIX& transform,
                       const D3DVIEWPORT8& viewport)
{
    const cPixelRect area = ViewportRect(viewport);
    // Without room for three position floats, or without one whole vertex, no box can be worked
    // out. The viewport stands in, since a box may be too large but not too small.
    if (stride < 12 || size < stride)
        return area;
    float low[3] = {INFINITY, INFINITY, INFINITY};
    float high[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (size_t at = 0; at + 12 <= size; at += stride)
    {
        float p[3];
        std::memcpy(p, data + at, sizeof(p));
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
    // Flat in depth, as 2D draws are, the far corners are the near ones again.
    const int corners = low[2] == high[2] ? 4 : 8;
    for (int corner = 0; corner < corners; ++corner)
    {
        // Bits 0, 1 and 2 of corner choose the high x, y and z: corner 5 is high x, low y, high z.
        // Four corners suffice for flat boxes because bit 2 is then never set.
        const float p[4] = {corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1],
                            corner & 4 ? high[2] : low[2], 1.0f};
        float clip[4];
        for (int c = 0; c < 4; ++c)
            clip[c] = p[0] * transform.m[0][c] + p[1] * transform.m[1][c] + p[2] * transform.m[2][c] +
                      p[3] * transform.m[3][c];
        // Written as a negation so that a NaN also ends here. At or behind the eye the division
        // below would give a meaningless place, so the viewport is used.
        if (!(clip[3] > 1e-6f))
            return area;
        // Maps -1..1 to the viewport, with y turned over because pixels count downwards. In a
        // viewport 640 wide at X 0, a quotient of 0.5 lands at 1.5 * 0.5 * 640 = 480.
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
    // The margin is added after the clamp and the intersection trims it again. A box wholly off
    // one side keeps a thin strip: -50 to -10 clamps to 0 and 0, widens to -2 and 2, and ends as 0
    // to 2.
    const cPixelRect box{pixel(std::floor(left), area.left, area.right) - kMargin,
                         pixel(std::floor(top), area.top, area.bottom) - kMargin,
                         pixel(std::ceil(right), area.left, area.right) + kMargin,
                         pixel(std::ceil(bottom), area.top, area.bottom) + kMargin};
    return box.Intersect(area);
}

cPixelRect DrawBox(const cFrameLog::cEntry& e, const D3DMATRIX& transform, const D3DVIEWPORT8& viewport)
{
    return VerticesBox(e.data, e.size, e.words[2], transform, viewport);
}

// The boxes of one log's draws and clears, walking its transforms and viewport.
class cBoxWalk
{
public:
    explicit cBoxWalk(const cLogView& view) : m_view(view) { Update(); }

    // Takes the transform or viewport of a state entry.
    void Take(const cFrameLog::cEntry& e)
    {
        // The viewport is not part of the matrix product, so no Update is needed here.
        if (e.kind == LOGGED_VIEWPORT)
        {
            std::memcpy(&m_view.viewport, e.data, sizeof(m_view.viewport));
            return;
        }
        if (e.kind != LOGGED_TRANSFORM)
            return;
        if (e.words[0] == D3DTS_WORLD)
            std::memcpy(&m_view.world, e.data, sizeof(m_view.world));
        else if (e.words[0] == D3DTS_VIEW)
            std::memcpy(&m_view.view, e.data, sizeof(m_view.view));
        else if (e.words[0] == D3DTS_PROJECTION)
            std::memcpy(&m_view.projection, e.data, sizeof(m_view.projection));
        else
            return;
        Update();
    }

    // The box of a draw or clear; empty for other entries.
    cPixelRect Box(const cFrameLog::cEntry& e) const
    {
        if (e.kind == LOGGED_CLEAR)
            return ClearBox(e, m_view.viewport);
        if (e.kind == LOGGED_DRAW)
            return DrawBox(e, m_transform, m_view.viewport);
        return {};
    }

    // The box of a run of a draw's vertices.
    cPixelRect VerticesBox(const cFrameLog::cEntry& e, size_t offset, size_t size) const
    {
        // The leading :: reaches the free function, which this method's own name hides. Offset and
        // size are in bytes, and offset must fall on a vertex start.
        return ::VerticesBox(e.data + offset, size, e.words[2], m_transform, m_view.viewport);
    }

private:
    // Vertices are row vectors here, so the world matrix comes first. It must run after a change
    // to one of the three matrices, or the boxes would follow the old one.
    void Update() { m_transform = Multiply(Multiply(m_view.world, m_view.view), m_view.projection); }

    cLogView m_view;
    D3DMATRIX m_transform;
};

bool IsStateEntry(const cFrameLog::cEntry& e)
{
    return e.kind != LOGGED_DRAW && e.kind != LOGGED_CLEAR;
}

// Which state a state entry sets: render states, stage states, transforms and textures by
// their number and stage, the others by kind alone.
uint64_t StateKey(const cFrameLog::cEntry& e)
{
    // The kind fills the top 8 bits, words[0] the next 32 and, for stage states, words[1] the low
    // 24. Different states thus do not share a key through overlapping fields.
    uint64_t key = static_cast<uint64_t>(e.kind) << 56;
    if (e.kind == LOGGED_RENDER_STATE || e.kind == LOGGED_TRANSFORM || e.kind == LOGGED_TEXTURE ||
        e.kind == LOGGED_STAGE_STATE)
        key |= static_cast<uint64_t>(e.words[0]) << 24;
    if (e.kind == LOGGED_STAGE_STATE)
        key |= e.words[1] & 0xFFFFFFu;
    return key;
}

// Draws of as many triangles, listed apart, in the same vertex layout.
bool IsSameTriangleList(const cFrameLog::cEntry& a, const cFrameLog::cEntry& b)
{
    // Equal sizes matter beyond likeness: AddPairedBoxes compares both vertex blocks at the same
    // offsets up to a.size.
    return a.kind == LOGGED_DRAW && b.kind == LOGGED_DRAW && a.words[0] == D3DPT_TRIANGLELIST &&
           b.words[0] == D3DPT_TRIANGLELIST && a.words[1] == b.words[1] && a.words[2] == b.words[2] &&
           a.size == b.size;
}

long long Area(const cPixelRect& r)
{
    // The empty test comes first because two negative sides would multiply to a positive area: -3
    // by -2 would count as 6.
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
    // An empty rectangle is replaced, not grown, or its default corner at 0, 0 would be drawn in:
    // adding 10..20 gives 10..20, not 0..20.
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

// Rectangles that do not meet give right <= left or bottom <= top, which IsEmpty reports; callers
// rely on that as the overlap test.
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
    m_screen = {0, 0, width, height};
    m_rects.clear();
    m_area = 0;
    if (!AddPairedBoxes(last, current, start))
    {
        // Pairing can fail after boxes went in. The area is reset with the list, since a stale one
        // could make IsNearlyWhole end the second search early.
        m_rects.clear();
        m_area = 0;
        AddSharedEndBoxes(last, current, start);
    }
    if (IsNearlyWhole())
        m_rects.assign(1, m_screen);
    // Each rectangle draws the frame once more: worth it only for a short frame whose changes
    // lie well apart.
    cPixelRect all;
    for (const cPixelRect& r : m_rects)
        all.Add(r);
    // Two 100 x 100 rectangles within a 300 x 300 union stay apart, as 40000 is below 90000. Side
    // by side in 200 x 100 they become one, as 40000 exceeds 20000.
    if (m_rects.size() > 1 && (m_current.size() > kMaxEntriesForPasses || m_area * 2 > Area(all)))
        m_rects.assign(1, all);
    // The result refers to a member, so the next Find overwrites it.
    return m_rects;
}

bool cFrameDamage::AddPairedBoxes(const cFrameLog& last, const cFrameLog& current, const cLogView& start)
{
    if (m_last.size() != m_current.size())
        return false;
    m_unalike.clear();
    cBoxWalk lastWalk(start);
    cBoxWalk currentWalk(start);
    // Leaving early returns true with the rest unpaired; that is enough, because Find then answers
    // with the whole screen.
    for (size_t i = 0; i < m_last.size() && !IsNearlyWhole(); ++i)
    {
        size_t lastAt = m_last[i];
        size_t currentAt = m_current[i];
        cFrameLog::cEntry a;
        cFrameLog::cEntry b;
        last.Next(&lastAt, &a);
        current.Next(&currentAt, &b);
        if (a.kind != b.kind)
            return false;
        const bool same = last.SameEntry(m_last[i], current, m_current[i]);
        if (IsStateEntry(a))
        {
            const uint64_t key = StateKey(a);
            if (key != StateKey(b))
                return false;
            // Each log has its own walk, so a moved object is boxed by its old transform in one
            // and its new transform in the other.
            lastWalk.Take(a);
            currentWalk.Take(b);
            // m_unalike holds the states last set differently. If the logs set different textures
            // at stage 0, its key stays in, and draws count as changed until both set the same one
            // there.
            const auto found = std::find(m_unalike.begin(), m_unalike.end(), key);
            if (same && found != m_unalike.end())
                m_unalike.erase(found);
            else if (!same && found == m_unalike.end())
                m_unalike.push_back(key);
        }
        else if (!same && m_unalike.empty() && IsSameTriangleList(a, b))
        {
            // Only the triangles that moved or changed colour or coordinates.
            const size_t bytes = 3 * static_cast<size_t>(a.words[2]);
            // The states are alike here, so triangles with equal bytes draw alike and are passed
            // over. At a stride of 24 a step is 72 bytes.
            for (size_t at = 0; at + bytes <= a.size && !IsNearlyWhole(); at += bytes)
                if (std::memcmp(a.data + at, b.data + at, bytes) != 0)
                {
                    // Both places are damaged: the old one must be painted over and the new one
                    // drawn.
                    Add(lastWalk.VerticesBox(a, at, bytes));
                    Add(currentWalk.VerticesBox(b, at, bytes));
                }
        }
        else if (!same || !m_unalike.empty())
        {
            // A call with equal arguments also lands here while some state differs, as it may then
            // draw differently.
            Add(lastWalk.Box(a));
            Add(currentWalk.Box(b));
        }
    }
    return true;
}

void cFrameDamage::AddSharedEndBoxes(const cFrameLog& last, const cFrameLog& current, const cLogView& start)
{
    const size_t lastCount = m_last.size();
    const size_t currentCount = m_current.size();
    size_t prefix = 0;
    while (prefix < lastCount && prefix < currentCount &&
           last.SameEntry(m_last[prefix], current, m_current[prefix]))
        ++prefix;
    size_t suffix = 0;
    // The limits keep the shared end from reusing entries of the shared start. For logs A A and A
    // A A the start takes two, the end none, and the third A of the current log is left as the
    // difference.
    while (suffix < lastCount - prefix && suffix < currentCount - prefix &&
           last.SameEntry(m_last[lastCount - 1 - suffix], current, m_current[currentCount - 1 - suffix]))
        ++suffix;
    // The shared end draws alike only from alike states.
    if (suffix > 0 &&
        !SameStatesBetween(last, prefix, lastCount - suffix, current, prefix, currentCount - suffix))
        suffix = 0;
    // The middle of both logs counts: the last log's draws there may vanish, the current log's may
    // appear.
    AddBoxes(last, m_last, prefix, lastCount - suffix, start);
    AddBoxes(current, m_current, prefix, currentCount - suffix, start);
}

void cFrameDamage::Add(const cPixelRect& box)
{
    // Clipping comes first so that m_area measures screen pixels, which IsNearlyWhole compares
    // with the screen's area.
    const cPixelRect clipped = box.Intersect(m_screen);
    if (clipped.IsEmpty())
        return;
    // The rectangles never overlap between two calls, so one that holds the box would only
    // take it back in.
    for (const cPixelRect& r : m_rects)
        if (r.Intersect(clipped) == clipped)
            return;
    m_rects.push_back(clipped);
    // Overlapping rectangles become one; past the limit, the two whose union adds least.
    for (bool merged = true; merged;)
    {
        // A merged rectangle can touch others that were clear of it before, so the search repeats
        // until a pass merges nothing.
        merged = false;
        size_t a = 0;
        size_t b = 0;
        bool found = false;
        long long best = 0;
        for (size_t i = 0; i < m_rects.size(); ++i)
            for (size_t j = i + 1; j < m_rects.size(); ++j)
            {
                // Growth is negative when the overlap outweighs the added space: two 10 x 10
                // squares 5 apart in x give 150 - 200 = -50.
                const long long growth = Area(Union(m_rects[i], m_rects[j])) - Area(m_rects[i]) - Area(m_rects[j]);
                const bool overlap = !m_rects[i].Intersect(m_rects[j]).IsEmpty();
                if ((overlap || m_rects.size() > kMaxRects) && (!found || growth < best))
                {
                    found = true;
                    best = growth;
                    a = i;
                    b = j;
                }
            }
        if (found)
        {
            m_rects[a].Add(m_rects[b]);
            // b is larger than a, so erasing it leaves the merged rectangle's index as it was.
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(b));
            merged = true;
        }
    }
    m_area = 0;
    for (const cPixelRect& r : m_rects)
        m_area += Area(r);
}

// The share is seven eighths, kept in whole numbers: at 640 x 480 it is reached at 268800 of
// 307200 pixels.
bool cFrameDamage::IsNearlyWhole() const
{
    // Past this share of the screen, drawing the rest too costs less than finding the boxes.
    return m_area * 8 >= Area(m_screen) * 7;
}

void cFrameDamage::AddBoxes(const cFrameLog& log, const std::vector<size_t>& offsets, size_t first,
                            size_t end, const cLogView& start)
{
    cBoxWalk walk(start);
    // Starts at 0 rather than first because earlier transforms and viewports decide where the
    // later draws land.
    for (size_t i = 0; i < end && !IsNearlyWhole(); ++i)
    {
        size_t at = offsets[i];
        cFrameLog::cEntry e;
        log.Next(&at, &e);
        walk.Take(e);
        // State entries need no test of their own: their box is empty and Add drops it.
        if (i >= first)
            Add(walk.Box(e));
    }
}

bool cFrameDamage::SameStatesBetween(const cFrameLog& last, size_t lastFirst, size_t lastEnd,
                                     const cFrameLog& current, size_t currentFirst, size_t currentEnd) const
{
    // The offset is passed by value, so Next moves a copy and the stored offsets stay valid.
    const auto isState = [](const cFrameLog& log, size_t offset) {
        cFrameLog::cEntry e;
        log.Next(&offset, &e);
        return IsStateEntry(e);
    };
    size_t i = lastFirst;
    size_t j = currentFirst;
    for (;;)
    {
        while (i < lastEnd && !isState(last, m_last[i]))
            ++i;
        while (j < currentEnd && !isState(current, m_current[j]))
            ++j;
        // Alike only if both ranges run out together; one state call left over on either side
        // makes them differ. Two ranges without state calls are alike.
        if (i == lastEnd || j == currentEnd)
            return i == lastEnd && j == currentEnd;
        if (!last.SameEntry(m_last[i], current, m_current[j]))
            return false;
        ++i;
        ++j;
    }
}
