#pragma once
// Turns a source at any rate and channel count into the mixer's 44,100 Hz stereo, by linear
// interpolation. Mono plays on both sides; of more channels the first two are kept. A source
// that is already stereo at that rate is passed through: interpolating at whole steps would
// give its frames unchanged.

#include "compat/bass/PcmSource.h"

#include <vector>

class cResampler
{
public:
    static const int kOutputRate = 44100;

    explicit cResampler(std::unique_ptr<cPcmSource> source);

    // Interleaved stereo frames; fewer than asked only at the end of the source.
    int Read(float* out, int frames);
    // The frames Read gives in all, as far as the source knows its length; 0 when it does not.
    size_t ExpectedFrames() const;
    bool Rewind();
    int GetOrder() { return m_source->GetOrder(); }
    bool SetOrder(int order, int row);

private:
    bool Fetch(float frame[2]);
    void Restart();

    std::unique_ptr<cPcmSource> m_source;
    std::vector<float> m_block;
    int m_blockFrames = 0;
    int m_blockPos = 0;
    double m_step;
    double m_frac = 0.0;
    float m_prev[2] = {};
    float m_next[2] = {};
    bool m_started = false;
    bool m_hasNext = false;
    bool m_ended = false;
    bool m_passThrough;
};
