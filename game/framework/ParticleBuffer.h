#pragma once
// What every particle system has: the quads of its last update, their texture, the batch that
// effects draw into and the billboard axes taken from the matrix of the last draw.

#include "engine/base/MathTypes.h"
#include "engine/render/Batch.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vgk
{
class cTexture;
}

class cParticleBuffer
{
public:
    // Six vertices for every pool slot, allocated once.
    explicit cParticleBuffer(int32_t poolSize);
    cParticleBuffer(const cParticleBuffer&) = delete;
    cParticleBuffer& operator=(const cParticleBuffer&) = delete;
    virtual ~cParticleBuffer();

    // The registry's texture of that name; a name it does not know keeps the current one.
    void SetTexture(const std::string& name);
    void SetBatch(cBatch* batch) { m_batch = batch; }
    // The first two columns of the matrix become the axes of the next update's quads.
    void TakeAxes(const mat4& matrix);
    // The quads straight to the device, not through the batch.
    void DrawVertices() const;
    // The quads copied into the batch; false (nothing drawn) when it has no room.
    bool PushToBatch() const;

    vgk::cTexture* GetTexture() const { return m_texture; }
    cBatch* GetBatch() const { return m_batch; }
    int32_t GetQuadCount() const { return m_quadCount; }
    const cBatchVertex* GetVertices() const { return m_vertices.get(); }
    const vec3& GetAxisX() const { return m_axisX; }
    const vec3& GetAxisY() const { return m_axisY; }

protected:
    cBatch* m_batch = nullptr;
    std::unique_ptr<cBatchVertex[]> m_vertices;
    vgk::cTexture* m_texture = nullptr;
    int32_t m_quadCount = 0;
    vec3 m_axisX;
    vec3 m_axisY;
};

// Small vector helpers for building quads.
inline vec3 operator+(const vec3& a, const vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vec3 operator-(const vec3& a, const vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vec3 operator*(const vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }

// The six vertices of one particle quad: two triangles (0, 1, 2) and (3, 4, 5), vertex 3
// repeating 2 and vertex 4 repeating 1; texture coordinates (u0, v0) at vertex 0.
inline void WriteParticleQuad(cBatchVertex* v, const vec3& c0, const vec3& c1, const vec3& c2,
                              const vec3& c5, uint32_t color, float u0, float v0, float u1,
                              float v1)
{
    // Built in registers and stored twice: copying a vertex just written would read back
    // through the store buffer.
    const cBatchVertex second{c1.x, c1.y, c1.z, color, u1, v0};
    const cBatchVertex third{c2.x, c2.y, c2.z, color, u0, v1};
    v[0] = {c0.x, c0.y, c0.z, color, u0, v0};
    v[1] = second;
    v[2] = third;
    v[3] = third;
    v[4] = second;
    v[5] = {c5.x, c5.y, c5.z, color, u1, v1};
}
