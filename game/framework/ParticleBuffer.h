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
    void SetTexture(vgk::cTexture* texture) { m_texture = texture; }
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
    // The six vertices of the next quad; vertex 3 repeats 2 and vertex 4 repeats 1.
    void WriteQuad(const vec3& c0, const vec3& c1, const vec3& c2, const vec3& c5, uint32_t color,
                   float u0, float v0, float u1, float v1)
    {
        cBatchVertex* v = &m_vertices[static_cast<size_t>(m_quadCount) * 6];
        v[0] = {c0.x, c0.y, c0.z, color, u0, v0};
        v[1] = {c1.x, c1.y, c1.z, color, u1, v0};
        v[2] = {c2.x, c2.y, c2.z, color, u0, v1};
        v[3] = v[2];
        v[4] = v[1];
        v[5] = {c5.x, c5.y, c5.z, color, u1, v1};
        ++m_quadCount;
    }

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
