/*
 * Ties a borrowed block of memory to the library's decoder state, which calls back into the object
 * for its bytes. Objects come from Open alone, since the constructor leaves the stream unopened.
 */
#pragma once
// Ogg Vorbis decoded from memory through libvorbisfile.

#include "compat/bass/PcmSource.h"

#include <vorbis/vorbisfile.h>

class cVorbisSource : public cPcmSource
{
public:
    // Null when the data is not a readable Ogg Vorbis stream.
    static std::unique_ptr<cVorbisSource> Open(const uint8_t* data, size_t size);
    ~cVorbisSource() override;

    int Rate() const override { return m_rate; }
    int Channels() const override { return m_channels; }
    int Read(float* out, int frames) override;
    bool Rewind() override;
    size_t FrameCount() const override { return m_frameCount; }

private:
    cVorbisSource(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    // Static, as the library takes plain function pointers; self carries the object.
    static size_t ReadCallback(void* buffer, size_t itemSize, size_t count, void* self);
    static int SeekCallback(void* self, ogg_int64_t offset, int whence);
    static long TellCallback(void* self);

    // Not owned: the bytes must outlive the object.
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
    OggVorbis_File m_file{};
    // Tells the destructor whether there is library state to clear.
    bool m_open = false;
    int m_rate = 0;
    int m_channels = 0;
    size_t m_frameCount = 0;
};
