#pragma once
// Particles that play the frames of a texture atlas once over their life, unturned and white.

#include "game/framework/ParticleSystem.h"

class cFrameParticleSystem : public cParticleSystem
{
public:
    cFrameParticleSystem() : cParticleSystem(15) {}

    // The frame grid of the atlas; one frame is frameWidth x frameHeight in texture units.
    void SetFrames(int32_t columns, int32_t rows, float frameWidth, float frameHeight);

    void Update(float dt) override;

    int32_t GetColumns() const { return m_columns; }
    int32_t GetRows() const { return m_rows; }
    float GetFrameWidth() const { return m_frameWidth; }
    float GetFrameHeight() const { return m_frameHeight; }

private:
    int32_t m_columns = 1;
    int32_t m_rows = 1;
    float m_frameWidth = 1.0f;
    float m_frameHeight = 1.0f;
};
