/*
 * Builds each sound file as a byte vector, so the tests need no files on disk and can work out
 * what should be heard. MakeWave and MakeVorbis take the same sine from SineAt, one written as
 * plain samples and the other run through the Vorbis encoder. MakeFlatWave overwrites the samples
 * of a silent wave, and MakeModule fills in a module by fixed offsets.
 */
#pragma once
// Sound files made in code for the audio tests: a sine as RIFF WAVE or Ogg Vorbis, and a small
// four-channel tracker module.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace fixtures
{
// Depends on the frame number alone, so a test can work out the value at any frame. At 441 Hz and
// 44,100 Hz a cycle is 100 frames, with the peak at frame 25.
inline float SineAt(int frame, int rate, float frequency, float amplitude)
{
    const double phase = 2.0 * 3.14159265358979323846 * frequency * frame / rate;
    return static_cast<float>(amplitude * std::sin(phase));
}

// Low byte first, as RIFF wants; bits above the lower 16 are dropped.
inline void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// 16-bit PCM; every channel carries the same sine.
inline std::vector<uint8_t> MakeWave(int rate, int channels, int frames, float amplitude = 0.5f,
                                     float frequency = 441.0f)
{
    std::vector<uint8_t> out;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    // The format fields in order: PCM, channels, rate, bytes per second, bytes per frame, bits per
    // sample.
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int f = 0; f < frames; ++f)
    {
        // Scaling by 32,767 lets an amplitude of 1 fit 16 bits on both sides; a larger one would
        // not fit.
        const int value = static_cast<int>(std::lround(SineAt(f, rate, frequency, amplitude) * 32767.0f));
        for (int c = 0; c < channels; ++c)
            Put16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))));
    }
    return out;
}

// 16-bit stereo PCM holding one level throughout, so that mixed levels simply add.
inline std::vector<uint8_t> MakeFlatWave(int rate, int frames, float level)
{
    // An amplitude of 0 gives the right headers and length with silent samples, which are then
    // replaced.
    std::vector<uint8_t> out = MakeWave(rate, 2, frames, 0.0f);
    const uint16_t value =
        static_cast<uint16_t>(static_cast<int16_t>(std::lround(level * 32767.0f)));
    // The samples start at 44: 12 bytes of RIFF header, 24 of format chunk and 8 of data header.
    for (size_t at = 44; at + 1 < out.size(); at += 2)
    {
        out[at] = static_cast<uint8_t>(value);
        out[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    return out;
}

inline void AppendPage(std::vector<uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

inline std::vector<uint8_t> MakeVorbis(int rate, int channels, int frames, float amplitude = 0.5f,
                                       float frequency = 441.0f)
{
    std::vector<uint8_t> out;
    vorbis_info info;
    vorbis_info_init(&info);
    // An empty result tells the caller that the encoder does not take this rate and channel count.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.6f) != 0)
        return out;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    // The three header packets must come first and in this order, or a decoder cannot open the
    // stream.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even though they do not fill a page, so that audio starts on
    // a page of its own, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);

    const int chunk = 1024;
    for (int at = 0;; at += chunk)
    {
        // A last call with no frames marks the end of the stream.
        const int count = std::max(0, std::min(chunk, frames - at));
        if (count > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int f = 0; f < count; ++f)
                for (int c = 0; c < channels; ++c)
                    buffer[c][f] = SineAt(at + f, rate, frequency, amplitude);
        }
        vorbis_analysis_wrote(&dsp, count);
        // The encoder gives out a block only when it has gathered enough input, so one write may
        // lead to none or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                // Takes only pages that are ready; packets short of a page wait for more.
                while (ogg_stream_pageout(&stream, &page) != 0)
                    AppendPage(out, page);
            }
        }
        if (count == 0)
            break;
    }
    // Writes out whatever is still waiting in the stream after the last packet.
    while (ogg_stream_flush(&stream, &page) != 0)
        AppendPage(out, page);
    // Taken down in the reverse order of setting up; info goes last, as the encoder state refers
    // to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// A four-channel "M.K." module of `orders` patterns played in order, each starting a looped
// square-wave note on channel 1. Speed 1 makes a pattern last 64 ticks of 20 ms.
inline std::vector<uint8_t> MakeModule(int orders = 3)
{
    // The header is 1,084 bytes: 20 of title, 31 sample headers of 30 each, the order count, one
    // more byte, 128 order entries and the 4-byte tag.
    std::vector<uint8_t> out(1084, 0);
    const char title[] = "fixture";
    std::copy(title, title + sizeof title - 1, out.begin());
    uint8_t* sample = out.data() + 20;  // the first of 31 sample headers
    const int sampleWords = 16;
    // Lengths are in 16-bit words, high byte first, so 16 words are 32 bytes of sound.
    sample[22] = 0;
    sample[23] = sampleWords;
    sample[25] = 64;  // volume
    // The loop start before it stays 0.
    sample[29] = sampleWords;  // loop the whole sample
    out[950] = static_cast<uint8_t>(orders);
    out[951] = 127;
    // Each order plays a pattern of its own number; the table has room for 128.
    for (int i = 0; i < orders; ++i)
        out[952 + i] = static_cast<uint8_t>(i);
    out[1080] = 'M';
    out[1081] = '.';
    out[1082] = 'K';
    out[1083] = '.';
    for (int p = 0; p < orders; ++p)
    {
        // 64 rows of 4 channels with 4 bytes a cell, 1,024 bytes in all; only the first cell is
        // filled.
        std::vector<uint8_t> pattern(64 * 4 * 4, 0);
        const int period = 428;
        // The period is split high part first: 428 is 0x1AC, so the bytes are 0x01 and 0xAC.
        pattern[0] = static_cast<uint8_t>(period >> 8);
        pattern[1] = static_cast<uint8_t>(period & 0xFF);
        pattern[2] = 0x10 | 0x0F;  // sample 1, effect F: speed
        pattern[3] = 1;
        out.insert(out.end(), pattern.begin(), pattern.end());
    }
    // The sound data follows the patterns as signed bytes: 16 at 100, then 16 at -100. That is one
    // whole square cycle, so the loop repeats without a seam.
    for (int i = 0; i < sampleWords * 2; ++i)
        out.push_back(static_cast<uint8_t>(i < sampleWords ? 100 : -100));
    return out;
}
}
