/*
 * Lets libvorbisfile read from memory through read, seek and tell callbacks, with m_position as
 * the file cursor. Open fixes the rate, channel count and length; Read then weaves the library's
 * separate channel planes into interleaved frames of that layout.
 */
#include "compat/bass/VorbisSource.h"

#include <algorithm>
#include <cstring>

std::unique_ptr<cVorbisSource> cVorbisSource::Open(const uint8_t* data, size_t size)
{
    std::unique_ptr<cVorbisSource> source(new cVorbisSource(data, size));
    // There is no close callback, as the memory belongs to the caller. The library gets the
    // object's address as its context, so the object must not move; holding it by pointer keeps it
    // in place.
    const ov_callbacks callbacks = {&ReadCallback, &SeekCallback, nullptr, &TellCallback};
    if (ov_open_callbacks(source.get(), &source->m_file, nullptr, 0, callbacks) != 0)
        return nullptr;
    // From here on the destructor clears the library's state, also on the null return below.
    source->m_open = true;
    const vorbis_info* info = ov_info(&source->m_file, -1);
    if (!info || info->channels < 1 || info->rate < 1)
        return nullptr;
    source->m_rate = static_cast<int>(info->rate);
    source->m_channels = info->channels;
    const ogg_int64_t total = ov_pcm_total(&source->m_file, -1);
    // A negative total is an error code; it becomes 0, which means unknown.
    source->m_frameCount = total > 0 ? static_cast<size_t>(total) : 0;
    return source;
}

cVorbisSource::~cVorbisSource()
{
    if (m_open)
        ov_clear(&m_file);
}

int cVorbisSource::Read(float* out, int frames)
{
    int done = 0;
    int failures = 0;
    while (done < frames)
    {
        float** planes = nullptr;
        int section = 0;
        // The library may give fewer frames than asked before the end, so the loop goes on until
        // the request is full or it returns 0.
        const long got = ov_read_float(&m_file, &planes, frames - done, &section);
        if (got == 0)
            break;
        if (got < 0)
        {
            // A hole in the data is skipped; a run of errors is the end of a damaged file.
            if (++failures > 8)
                break;
            continue;
        }
        // Only errors in a row count: the ninth ends the read, and one good block starts the count
        // afresh.
        failures = 0;
        // A chained file may change its channel count: keep the first layout.
        const vorbis_info* info = ov_info(&m_file, -1);
        const int available = info ? info->channels : 0;
        for (long f = 0; f < got; ++f)
            for (int c = 0; c < m_channels; ++c)
                out[(done + f) * m_channels + c] = c < available ? planes[c][f] : 0.0f;
        done += static_cast<int>(got);
    }
    return done;
}

bool cVorbisSource::Rewind()
{
    return ov_pcm_seek(&m_file, 0) == 0;
}

size_t cVorbisSource::ReadCallback(void* buffer, size_t itemSize, size_t count, void* self)
{
    cVorbisSource* source = static_cast<cVorbisSource*>(self);
    if (itemSize == 0)
        return 0;
    const size_t left = source->m_size - source->m_position;
    // Whole items only: with 10 bytes left and items of 4, two are given. Zero items tells the
    // library the data has ended.
    const size_t items = std::min(count, left / itemSize);
    std::memcpy(buffer, source->m_data + source->m_position, items * itemSize);
    source->m_position += items * itemSize;
    return items;
}

int cVorbisSource::SeekCallback(void* self, ogg_int64_t offset, int whence)
{
    cVorbisSource* source = static_cast<cVorbisSource*>(self);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(source->m_position);
    else if (whence == SEEK_END)
        base = static_cast<ogg_int64_t>(source->m_size);
    const ogg_int64_t target = base + offset;
    // A target equal to the size is allowed, since the library seeks to the end to learn the
    // length. A refused seek leaves the position as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(source->m_size))
        return -1;
    source->m_position = static_cast<size_t>(target);
    return 0;
}

long cVorbisSource::TellCallback(void* self)
{
    return static_cast<long>(static_cast<cVorbisSource*>(self)->m_position);
}
