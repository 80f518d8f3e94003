#pragma once
// Where a frame can differ from the last one drawn. Two logs that start from the same states and
// each clear the whole target before they draw give the same pixels outside the damage. Logs of
// the same calls in the same order (an animated scene: only arguments change) are compared call
// by call: a draw or clear that is alike and runs under alike states draws alike wherever the
// pixels beneath it are alike. Other logs share the calls at their start, and at their end when
// the states in between are alike. Every other draw or clear touches only its screen box.

#include "compat/d3d8/D3D8.h"
#include "compat/d3d8/FrameLog.h"

#include <vector>

// Back-buffer pixels, top-left origin, right and bottom exclusive.
struct cPixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const cPixelRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    // Grows to hold other too.
    void Add(const cPixelRect& other);
    cPixelRect Intersect(const cPixelRect& other) const;
};

// The transforms and viewport in force where the logs begin.
struct cLogView
{
    D3DMATRIX world;
    D3DMATRIX view;
    D3DMATRIX projection;
    D3DVIEWPORT8 viewport;
};

class cFrameDamage
{
public:
    // Apart changes are kept apart up to this many rectangles; more are merged.
    static constexpr size_t kMaxRects = 4;
    // Frames of more calls are drawn over one rectangle.
    static constexpr size_t kMaxEntriesForPasses = 1024;

    // Rectangles that hold every pixel of a width x height back buffer that current may draw
    // differently from last; none when it draws the same.
    const std::vector<cPixelRect>& Find(const cFrameLog& last, const cFrameLog& current,
                                        const cLogView& start, int width, int height);

private:
    void Add(const cPixelRect& box);
    // The damage of logs that pair call by call; false when they do not pair.
    bool AddPairedBoxes(const cFrameLog& last, const cFrameLog& current, const cLogView& start);
    bool IsNearlyWhole() const;
    // The damage of logs that share only their first and last calls.
    void AddSharedEndBoxes(const cFrameLog& last, const cFrameLog& current, const cLogView& start);
    // Adds the boxes of the draws and clears among entries [first, end), walking the states
    // from the log's start; stops once nearly the whole screen is damaged.
    void AddBoxes(const cFrameLog& log, const std::vector<size_t>& offsets, size_t first, size_t end,
                  const cLogView& start);
    // Whether the calls other than draws and clears among the entries [lastFirst, lastEnd) of
    // last and [currentFirst, currentEnd) of current are the same, in order.
    bool SameStatesBetween(const cFrameLog& last, size_t lastFirst, size_t lastEnd,
                           const cFrameLog& current, size_t currentFirst, size_t currentEnd) const;

    std::vector<size_t> m_last;
    std::vector<size_t> m_current;
    std::vector<uint64_t> m_unalike;  // the states the paired logs hold apart
    cPixelRect m_screen;
    std::vector<cPixelRect> m_rects;
    long long m_area = 0;  // of the rectangles, overlaps counted twice
};
