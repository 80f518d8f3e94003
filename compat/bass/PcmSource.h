#pragma once
// A decoder of one sound held in memory, giving float frames at its own rate and channels.

#include <cstddef>
#include <cstdint>
#include <memory>

class cPcmSource
{
public:
    virtual ~cPcmSource() = default;

    virtual int Rate() const = 0;
    virtual int Channels() const = 0;
    // Interleaved frames of Channels() floats; fewer than asked only at the end.
    virtual int Read(float* out, int frames) = 0;
    virtual bool Rewind() = 0;
    // The frames Read gives from the start to the end, where the stream says; 0 when unknown.
    virtual size_t FrameCount() const { return 0; }

    // Tracker modules have orders; any other sound is one order, 0.
    virtual int GetOrder() { return 0; }
    virtual bool SetOrder(int order, int /*row*/) { return order == 0 && Rewind(); }
};

// Chooses the decoder by content: "OggS" is Ogg Vorbis, "RIFF" with "WAVE" is a wave file,
// anything else is offered to the tracker-module decoder. The data must outlive the source.
// Null when no decoder takes it.
std::unique_ptr<cPcmSource> OpenPcmSource(const uint8_t* data, size_t size);
