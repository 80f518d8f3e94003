#include "game/framework/FrameParticleSystem.h"

#include <algorithm>

void cFrameParticleSystem::SetFrames(int32_t columns, int32_t rows, float frameWidth,
                                     float frameHeight)
{
    // A grid without frames would divide by zero.
    m_columns = columns > 0 ? columns : 1;
    m_rows = rows > 0 ? rows : 1;
    m_frameWidth = frameWidth;
    m_frameHeight = frameHeight;
}

void cFrameParticleSystem::Update(float dt)
{
    const vec3 x = m_axisX;
    const vec3 y = m_axisY;
    UpdateWith(dt, [this, x, y](const Particle& p, cBatchVertex* out) {
        // A particle dying in this update may have overshot its life; its quad is degenerate.
        const float used = std::min(1.0f - p.life / p.initialLife, 1.0f);
        const uint32_t frame = static_cast<uint32_t>(used * static_cast<float>(m_columns * m_rows));
        const uint32_t column = frame % static_cast<uint32_t>(m_columns);
        const uint32_t row = frame / static_cast<uint32_t>(m_columns);
        const float u = static_cast<float>(column) / static_cast<float>(m_columns);
        // Rows count downward from the top of the image, which the 2D texture transform flips.
        const float v =
            1.0f - (static_cast<float>(row) / static_cast<float>(m_rows) + m_frameHeight);
        WriteParticleSquare(out, p, x, y, 0xFFFFFFFFu, u, v, u + m_frameWidth, v + m_frameHeight);
    });
}
