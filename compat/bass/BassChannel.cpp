/*
 * Produces the sound of one channel, block by block, and adds it to the mixer's output. A voice
 * copies frames from its sample's shared buffer, while a stream or module pulls them from a
 * resampler; whether m_source is set decides which. Play, Stop and Slide only change state that
 * Mix acts on later. There is no locking here, so callers hold the mixer's lock.
 */
#include "compat/bass/BassChannel.h"

#include <algorithm>

cBassChannel::cBassChannel(HSAMPLE sample, std::shared_ptr<const std::vector<float>> pcm,
                           DWORD flags)
    : m_kind(BASS_KIND_SAMPLE), m_sample(sample), m_pcm(std::move(pcm)), m_flags(flags)
{
}

cBassChannel::cBassChannel(eBassKind kind, std::vector<uint8_t> copy,
                           std::unique_ptr<cResampler> source, DWORD flags)
    : m_kind(kind), m_copy(std::move(copy)), m_source(std::move(source)), m_flags(flags)
{
}

bool cBassChannel::Rewind()
{
    m_atEnd = false;
    if (m_source)
        return m_source->Rewind();
    m_voicePosition = 0;
    return true;
}

bool cBassChannel::Play(bool restart)
{
    // A channel that ran out has nothing left to read, so it rewinds even without restart.
    if ((restart || m_atEnd) && !Rewind())
        return false;
    m_playing = true;
    return true;
}

void cBassChannel::Stop()
{
    m_playing = false;
    m_sliding = false;
}

void cBassChannel::SetVolume(float volume)
{
    m_volume = std::min(std::max(volume, 0.0f), 1.0f);
    m_sliding = false;
}

void cBassChannel::Slide(float target, DWORD milliseconds)
{
    // Set anew by each slide, so an ordinary slide cancels an earlier fade that would have stopped
    // the channel.
    m_stopAfterSlide = target < 0.0f;
    m_slideFrom = m_volume;
    m_slideTo = m_stopAfterSlide ? 0.0f : std::min(target, 1.0f);
    // Widened first, as a 32-bit product would overflow beyond about 97 seconds. 20 ms gives 882
    // frames.
    m_slideFrames = static_cast<uint64_t>(milliseconds) * cResampler::kOutputRate / 1000;
    m_slideDone = 0;
    m_sliding = true;
    if (m_slideFrames == 0)
    {
        m_volume = m_slideTo;
        m_sliding = false;
        if (m_stopAfterSlide)
            Stop();
    }
}

int cBassChannel::GetOrder()
{
    return m_source ? m_source->GetOrder() : 0;
}

bool cBassChannel::SetOrder(int order, int row)
{
    m_atEnd = false;
    if (m_source)
        return m_source->SetOrder(order, row);
    if (order != 0)
        return false;
    m_voicePosition = 0;
    return true;
}

int cBassChannel::ReadFrames(float* out, int frames)
{
    if (m_source)
        return m_source->Read(out, frames);
    const size_t total = m_pcm->size() / 2;
    const int count =
        static_cast<int>(std::min<size_t>(static_cast<size_t>(frames), total - m_voicePosition));
    std::copy_n(m_pcm->data() + m_voicePosition * 2, count * 2, out);
    m_voicePosition += count;
    return count;
}

// Advances the slide by one frame. From 1 to 0 over 882 frames, frame 441 gets 0.5; the last frame
// takes the target itself, free of rounding.
float cBassChannel::StepVolume()
{
    if (!m_sliding)
        return m_volume;
    ++m_slideDone;
    if (m_slideDone >= m_slideFrames)
    {
        m_volume = m_slideTo;
        m_sliding = false;
        if (m_stopAfterSlide)
            Stop();
        return m_volume;
    }
    const float t = static_cast<float>(m_slideDone) / static_cast<float>(m_slideFrames);
    m_volume = m_slideFrom + (m_slideTo - m_slideFrom) * t;
    return m_volume;
}

void cBassChannel::Mix(float* out, int frames, float gain)
{
    if (!m_playing)
        return;
    m_scratch.resize(static_cast<size_t>(frames) * 2);
    int got = ReadFrames(m_scratch.data(), frames);
    // A loop that gives nothing after its rewind is empty: it ends instead of spinning.
    while (got < frames && (m_flags & BASS_SAMPLE_LOOP) && Rewind())
    {
        const int more = ReadFrames(m_scratch.data() + got * 2, frames - got);
        if (more == 0)
            break;
        got += more;
    }
    // StepVolume may stop the channel at the end of a fade, which ends this loop too.
    for (int f = 0; f < got && m_playing; ++f)
    {
        const float level = StepVolume() * gain;
        out[f * 2] += m_scratch[f * 2] * level;
        out[f * 2 + 1] += m_scratch[f * 2 + 1] * level;
    }
    // A channel stopped by its fade is not marked as ended, so it can continue from where it
    // stands.
    if (got < frames && m_playing)
    {
        m_playing = false;
        m_atEnd = true;
    }
}
