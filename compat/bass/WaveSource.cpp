/*
 * Walks the chunks of a RIFF file to a format followed by sample data, then converts frames to
 * float straight from the caller's memory, which must outlive the source. Open checks the layout
 * once, and Read and SampleAt rely on it. Numbers are put together byte by byte, so alignment does
 * not matter.
 */
#include "compat/bass/WaveSource.h"

#include <algorithm>
#include <cstring>

namespace
{
const uint16_t kFormatPcm = 1;
const uint16_t kFormatFloat = 3;
const uint16_t kFormatExtensible = 0xFFFE;

uint16_t Read16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Read32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
}

std::unique_ptr<cWaveSource> cWaveSource::Open(const uint8_t* data, size_t size)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return nullptr;
    std::unique_ptr<cWaveSource> source(new cWaveSource());
    uint16_t format = 0;
    int bits = 0;
    bool haveFormat = false;
    size_t at = 12;
    // Room for a whole chunk header is needed here, which also keeps size - at - 8 from wrapping
    // below zero.
    while (at + 8 <= size)
    {
        const uint8_t* chunk = data + at;
        // A chunk that claims more than the file holds is cut to what is there.
        const size_t length = std::min<size_t>(Read32(chunk + 4), size - at - 8);
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16)
        {
            format = Read16(body);
            source->m_channels = Read16(body + 2);
            source->m_rate = static_cast<int>(Read32(body + 4));
            bits = Read16(body + 14);
            // The extensible form keeps the real format code in the first two bytes of its
            // sub-format field, at 24, hence the 26 bytes.
            if (format == kFormatExtensible && length >= 26)
                format = Read16(body + 24);
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat)
        {
            const bool intFormat = format == kFormatPcm &&
                                   (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floatFormat = format == kFormatFloat && bits == 32;
            // With at least one channel and one byte per sample, the division below cannot be by
            // zero.
            if (!(intFormat || floatFormat) || source->m_channels < 1 ||
                source->m_channels > 8 || source->m_rate < 1 || source->m_rate > 384000)
                return nullptr;
            source->m_float = floatFormat;
            source->m_bytesPerSample = bits / 8;
            source->m_samples = body;
            // A partial last frame is dropped: 1,003 bytes of 16-bit stereo make 250 frames.
            source->m_frameCount = length / (source->m_bytesPerSample * source->m_channels);
            return source;
        }
        // A chunk of 5 bytes moves on by 14: header, body and one pad byte. One cut to the file's
        // end takes the position to the size or just past it, which ends the loop.
        at += 8 + length + (length & 1);  // chunks are padded to even sizes
    }
    return nullptr;
}

float cWaveSource::SampleAt(const uint8_t* p) const
{
    switch (m_bytesPerSample)
    {
    case 1:
        // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives 127/128.
        return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 2:
        return static_cast<int16_t>(Read16(p)) / 32768.0f;
    case 3:
    {
        int32_t value = p[0] | (p[1] << 8) | (p[2] << 16);
        // Carries the sign of 24 bits into 32: 0xFFFFFF becomes -1.
        if (value & 0x800000)
            value -= 0x1000000;
        return static_cast<float>(value) / 8388608.0f;
    }
    default:
        break;
    }
    // Four-byte samples, integer or float, end up here.
    const uint32_t bitsValue = Read32(p);
    if (m_float)
    {
        float value;
        std::memcpy(&value, &bitsValue, sizeof value);
        return value;
    }
    // The division is done in double, which holds every 32-bit integer exactly, so rounding
    // happens once, on the way to float.
    return static_cast<float>(static_cast<int32_t>(bitsValue) / 2147483648.0);
}

int cWaveSource::Read(float* out, int frames)
{
    // m_frame does not pass m_frameCount, so this cannot wrap; at the end it is 0 and Read gives
    // no frames.
    const size_t left = m_frameCount - m_frame;
    const int count = static_cast<int>(std::min<size_t>(static_cast<size_t>(frames), left));
    const size_t frameBytes = static_cast<size_t>(m_bytesPerSample) * m_channels;
    for (int f = 0; f < count; ++f)
    {
        const uint8_t* frame = m_samples + (m_frame + f) * frameBytes;
        for (int c = 0; c < m_channels; ++c)
            out[f * m_channels + c] = SampleAt(frame + c * m_bytesPerSample);
    }
    m_frame += count;
    return count;
}

bool cWaveSource::Rewind()
{
    m_frame = 0;
    return true;
}
