/*
 * Pulls source frames in blocks and steps between two neighbours, m_prev and m_next, with m_frac
 * as the place between them. Read fills the pair on its first call and again after Restart. Rewind
 * and SetOrder drop what is buffered, so no old sound follows a jump.
 */
#include "compat/bass/Resampler.h"

namespace
{
const int kBlockFrames = 1024;
}

cResampler::cResampler(std::unique_ptr<cPcmSource> source)
    : m_source(std::move(source)),
      m_block(static_cast<size_t>(kBlockFrames) * m_source->Channels()),
      m_step(static_cast<double>(m_source->Rate()) / kOutputRate),
      m_passThrough(m_source->Rate() == kOutputRate && m_source->Channels() == 2)
{
}

size_t cResampler::ExpectedFrames() const
{
    const size_t sourceFrames = m_source->FrameCount();
    if (m_passThrough || sourceFrames == 0)
        return sourceFrames;
    // The one more covers rounding: 3 frames at a step of 2 give outputs at 0 and 2, while 3 / 2
    // cuts to 1.
    return static_cast<size_t>(static_cast<double>(sourceFrames) / m_step) + 1;
}

bool cResampler::Fetch(float frame[2])
{
    if (m_blockPos == m_blockFrames)
    {
        m_blockFrames = m_source->Read(m_block.data(), kBlockFrames);
        m_blockPos = 0;
        if (m_blockFrames <= 0)
        {
            m_blockFrames = 0;
            return false;
        }
    }
    const int channels = m_source->Channels();
    const float* in = m_block.data() + static_cast<size_t>(m_blockPos) * channels;
    frame[0] = in[0];
    frame[1] = channels > 1 ? in[1] : in[0];
    ++m_blockPos;
    return true;
}

int cResampler::Read(float* out, int frames)
{
    if (m_passThrough)
        return m_source->Read(out, frames);
    if (!m_started)
    {
        m_started = true;
        m_ended = !Fetch(m_prev);
        m_hasNext = !m_ended && Fetch(m_next);
        m_frac = 0.0;
    }
    int done = 0;
    while (done < frames && !m_ended)
    {
        // A step above 1 passes several source frames: at 88,200 Hz it is 2, so each output moves
        // two on.
        while (m_frac >= 1.0)
        {
            if (!m_hasNext)
            {
                m_ended = true;
                break;
            }
            m_prev[0] = m_next[0];
            m_prev[1] = m_next[1];
            m_hasNext = Fetch(m_next);
            m_frac -= 1.0;
        }
        if (m_ended)
            break;
        const float t = static_cast<float>(m_frac);
        // The last source frame has no next one to blend with, so it is held until its span is
        // over.
        for (int c = 0; c < 2; ++c)
            out[done * 2 + c] = m_hasNext ? m_prev[c] + (m_next[c] - m_prev[c]) * t : m_prev[c];
        m_frac += m_step;
        ++done;
    }
    return done;
}

void cResampler::Restart()
{
    // m_frac and the frame pair need no reset here, as Read sets them when m_started is false.
    m_blockFrames = 0;
    m_blockPos = 0;
    m_started = false;
    m_ended = false;
}

bool cResampler::Rewind()
{
    Restart();
    return m_source->Rewind();
}

bool cResampler::SetOrder(int order, int row)
{
    if (!m_source->SetOrder(order, row))
        return false;
    Restart();
    return true;
}
