#pragma once
// One playing thing of the mixer: a voice of a sample, a stream or a tracker module, with its
// own volume, volume slide and loop flag.

#include "compat/bass/Bass.h"
#include "compat/bass/Resampler.h"

#include <future>
#include <memory>
#include <vector>

enum eBassKind
{
    BASS_KIND_SAMPLE,
    BASS_KIND_STREAM,
    BASS_KIND_MUSIC,
};

// A sample decoded once to 44,100 Hz stereo, shared by its voices.
struct cBassSample
{
    std::shared_ptr<const std::vector<float>> pcm;
    // Valid while the frames are still being decoded; pcm is empty until they are taken.
    std::shared_future<std::shared_ptr<const std::vector<float>>> decoding;
    DWORD max = 1;
    DWORD flags = 0;
    std::vector<HCHANNEL> voices;  // oldest first
};

class cBassChannel
{
public:
    // A voice of a sample.
    cBassChannel(HSAMPLE sample, std::shared_ptr<const std::vector<float>> pcm, DWORD flags);
    // A stream or a module; copy holds the file when the channel keeps its own, and must be
    // the memory the source reads.
    cBassChannel(eBassKind kind, std::vector<uint8_t> copy, std::unique_ptr<cResampler> source,
                 DWORD flags);

    eBassKind GetKind() const { return m_kind; }
    HSAMPLE GetSample() const { return m_sample; }
    DWORD GetFlags() const { return m_flags; }
    void SetFlags(DWORD flags) { m_flags = flags; }
    bool IsPlaying() const { return m_playing; }
    // Frames played of a voice since its start.
    size_t GetVoicePosition() const { return m_voicePosition; }

    bool Play(bool restart);
    void Stop();
    void SetVolume(float volume);
    // A target below 0 fades to silence and then stops.
    void Slide(float target, DWORD milliseconds);
    int GetOrder();
    bool SetOrder(int order, int row);

    // Adds its frames times its volume and gain into out; a channel that reaches its end
    // without looping, or the end of a fade-out, stops itself.
    void Mix(float* out, int frames, float gain);

private:
    int ReadFrames(float* out, int frames);
    bool Rewind();
    float StepVolume();

    eBassKind m_kind;
    HSAMPLE m_sample = 0;
    std::shared_ptr<const std::vector<float>> m_pcm;
    size_t m_voicePosition = 0;
    std::vector<uint8_t> m_copy;  // outlives m_source, which reads it
    std::unique_ptr<cResampler> m_source;
    DWORD m_flags;
    bool m_playing = false;
    bool m_atEnd = false;
    float m_volume = 1.0f;
    bool m_sliding = false;
    bool m_stopAfterSlide = false;
    float m_slideFrom = 0.0f;
    float m_slideTo = 0.0f;
    uint64_t m_slideFrames = 0;
    uint64_t m_slideDone = 0;
    std::vector<float> m_scratch;
};
