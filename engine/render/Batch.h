#pragma once
// The 2D vertex batch: consecutive vertices of one texture form a run, drawn with one call.
// It never flushes by itself: when it is full, pushes fail and draw nothing.

#include "engine/base/MathTypes.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vgk
{
class cFont;
class cTexture;
}

// The renderer's 2D vertex: position, ARGB colour, texture coordinates (24 bytes).
struct cBatchVertex
{
    float x;
    float y;
    float z;
    uint32_t color;
    float u;
    float v;
};
static_assert(sizeof(cBatchVertex) == 24, "the device reads 24-byte vertices");

struct cBatchRun
{
    vgk::cTexture* texture = nullptr;
    int32_t first = 0;
    int32_t count = 0;
};

class cBatch
{
public:
    static constexpr int32_t kMaxVertices = 65536;
    static constexpr int32_t kMaxRuns = 500;

    cBatch();
    cBatch(const cBatch&) = delete;
    cBatch& operator=(const cBatch&) = delete;

    void Clear() { m_runCount = 0; }

    // Room for n vertices of the texture (null: untextured), or null when they do not fit.
    cBatchVertex* Push(vgk::cTexture* texture, int32_t n)
    {
        if (m_runCount == 0 || m_runs[m_runCount - 1].texture != texture)
            OpenRun(texture);
        cBatchRun& run = m_runs[m_runCount - 1];
        const int32_t start = run.first + run.count;
        if (start + n >= kMaxVertices)
            return nullptr;
        run.count += n;
        return &m_vertices[start];
    }

    // Draws every run; the content stays, so it may be flushed again.
    void Flush();

    void PushQuad(vgk::cTexture* texture, const rect& uv, const rect& screen, uint32_t color)
    {
        cBatchVertex* v = Push(texture, 6);
        if (v)
            WriteQuad(v, screen.x, screen.y, screen.x + screen.w, screen.y + screen.h, uv.x, uv.y,
                      uv.x + uv.w, uv.y + uv.h, color);
    }
    // The rectangle's x, y, w and h floored to whole units, so unscaled sprites stay sharp.
    void PushQuadSnapped(vgk::cTexture* texture, const rect& uv, const rect& screen, uint32_t color)
    {
        PushQuad(texture, uv,
                 rect{std::floor(screen.x), std::floor(screen.y), std::floor(screen.w),
                      std::floor(screen.h)},
                 color);
    }
    // A 9-slice frame: the corners keep their size, edges stretch along one axis, the
    // centre (optional) along both.
    void PushFrame(vgk::cTexture* texture, const rect& uv, const vec2& uvBorder,
                   const rect& screen, const vec2& border, bool withCentre, uint32_t color);
    void PushText(const vgk::cFont* font, std::string_view text, const vec2& position,
                  uint32_t color);
    // Honours colour codes; the colour in force at the end is written back through color,
    // so it carries over to the next line drawn with the same variable.
    void PushColoredText(const vgk::cFont* font, std::string_view text, const vec2& position,
                         uint32_t* color);
    void PushLine(const rect& uv, const vec2& from, const vec2& to, float thickness,
                  uint32_t color);
    // A filled circle or sector, angles in radians; returns the segments drawn, 0 on failure.
    int32_t PushCircle(vgk::cTexture* texture, const rect& uv, const vec2& centre, float radius,
                       int32_t segments, float startAngle, float endAngle, uint32_t color);

    int32_t GetRunCount() const { return m_runCount; }
    const cBatchRun& GetRun(int32_t index) const { return m_runs[index]; }
    const cBatchVertex* GetVertices() const { return m_vertices.get(); }

private:
    // Text with or without colour codes; color is read at the start and written at the end.
    void PushGlyphs(const vgk::cFont* font, std::string_view text, const vec2& position,
                    uint32_t* color, bool colorCodes);

    void OpenRun(vgk::cTexture* texture)
    {
        // At the limit the last run is taken over by the new texture.
        if (m_runCount < kMaxRuns)
        {
            const cBatchRun* previous = m_runCount > 0 ? &m_runs[m_runCount - 1] : nullptr;
            m_runs[m_runCount].first = previous ? previous->first + previous->count : 0;
            ++m_runCount;
        }
        cBatchRun& run = m_runs[m_runCount - 1];
        run.texture = texture;
        run.count = 0;
    }

    // Two triangles sharing the left-top and right-bottom corners.
    static void WriteQuad(cBatchVertex* v, float x0, float y0, float x1, float y1, float u0,
                          float v0, float u1, float v1, uint32_t color)
    {
        v[0] = {x0, y0, 0.0f, color, u0, v0};
        v[1] = {x1, y0, 0.0f, color, u1, v0};
        v[2] = {x0, y1, 0.0f, color, u0, v1};
        v[3] = {x0, y1, 0.0f, color, u0, v1};
        v[4] = {x1, y0, 0.0f, color, u1, v0};
        v[5] = {x1, y1, 0.0f, color, u1, v1};
    }

    std::unique_ptr<cBatchVertex[]> m_vertices;
    std::unique_ptr<cBatchRun[]> m_runs;
    int32_t m_runCount = 0;
};
