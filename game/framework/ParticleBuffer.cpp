/*
 * Keeps the quads of a particle system and hands them either straight to the device or to a batch.
 */
#include "game/framework/ParticleBuffer.h"

#include "engine/render/Draw2D.h"
#include "engine/render/TextureRegistry.h"

#include <cstring>

// A pool of 100 allocates 600 zeroed vertices; a negative size counts as 0.
cParticleBuffer::cParticleBuffer(int32_t poolSize)
    : m_vertices(new cBatchVertex[static_cast<size_t>(poolSize > 0 ? poolSize : 0) * 6]())
{
}

cParticleBuffer::~cParticleBuffer() = default;

void cParticleBuffer::SetTexture(const std::string& name)
{
    if (vgk::cTexture* texture = FindTexture(name))
        m_texture = texture;
}

void cParticleBuffer::TakeAxes(const mat4& matrix)
{
    m_axisX = {matrix.m[0][0], matrix.m[1][0], matrix.m[2][0]};
    m_axisY = {matrix.m[0][1], matrix.m[1][1], matrix.m[2][1]};
}

void cParticleBuffer::DrawVertices() const
{
    // Two triangles and six vertices for each quad: 3 quads pass 6 and 18.
    if (m_quadCount > 0)
        ::DrawVertices(m_texture, m_quadCount * 2, m_quadCount * 6, m_vertices.get());
}

bool cParticleBuffer::PushToBatch() const
{
    // No quads counts as success, even without a batch.
    if (m_quadCount == 0)
        return true;
    cBatchVertex* target = m_batch ? m_batch->Push(m_texture, m_quadCount * 6) : nullptr;
    if (!target)
        return false;
    std::memcpy(target, m_vertices.get(), sizeof(cBatchVertex) * 6 * static_cast<size_t>(m_quadCount));
    return true;
}
