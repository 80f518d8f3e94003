#pragma once
// RIFF WAVE read from memory: integer PCM of 8, 16, 24 or 32 bits, or 32-bit float.

#include "compat/bass/PcmSource.h"

class cWaveSource : public cPcmSource
{
public:
    // Null when the data is not a wave file this reader takes.
    static std::unique_ptr<cWaveSource> Open(const uint8_t* data, size_t size);

    int Rate() const override { return m_rate; }
    int Channels() const override { return m_channels; }
    int Read(float* out, int frames) override;
    bool Rewind() override;
    size_t FrameCount() const override { return m_frameCount; }

private:
    cWaveSource() = default;
    float SampleAt(const uint8_t* p) const;

    const uint8_t* m_samples = nullptr;
    size_t m_frameCount = 0;
    size_t m_frame = 0;
    int m_rate = 0;
    int m_channels = 0;
    int m_bytesPerSample = 0;
    bool m_float = false;
};
