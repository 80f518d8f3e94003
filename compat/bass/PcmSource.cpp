/*
 * Picks a decoder from the first bytes of the data and hands the data on to it unchanged.
 */
#include "compat/bass/PcmSource.h"

#include "compat/bass/ModuleSource.h"
#include "compat/bass/VorbisSource.h"
#include "compat/bass/WaveSource.h"

#include <cstring>

std::unique_ptr<cPcmSource> OpenPcmSource(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0)
        return cVorbisSource::Open(data, size);
    // The size test comes before the compares, so short data is not read past its end.
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return cWaveSource::Open(data, size);
    return cModuleSource::Open(data, size);
}
