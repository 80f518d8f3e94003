// Sound files through the engine's sound readers and the audio stand-in: the first byte picks
// sample (WAVE or Ogg Vorbis), stream (Ogg Vorbis) or music (tracker module); the rest is the file.
#include "compat/bass/BassMemoryOutput.h"
#include "engine/audio/SoundReaders.h"
#include "engine/files/FilePath.h"
#include "tools/fuzz/FuzzSupport.h"

#include <cstdlib>

namespace
{
// Plays the channel for a moment, so that the decoder runs on the file, not only its header.
void Play(DWORD channel)
{
    BASS_ChannelPlay(channel, 1);
    float out[2 * 4096];
    for (int i = 0; i < 4; ++i)
        BassRenderToMemory(out, 4096);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        BassSetMemoryOutput(true);
        return BASS_Init(-1, 44100, 0, nullptr, nullptr) != 0;
    }();
    if (!started || size < 1)
        return 0;
    switch (data[0] % 4)
    {
    case 0:
    case 1:
    {
        cSampleData sample;
        const char* name = data[0] % 4 == 0 ? "sound.wav" : "sound.ogg";
        if (ReadSoundBuffer(&sample, cFilePath(WriteFuzzFile(name, data + 1, size - 1))) == DATA_OK)
        {
            Play(BASS_SampleGetChannel(sample.handle, 0));
            BASS_SampleFree(sample.handle);
        }
        break;
    }
    case 2:
    {
        cStreamData stream;
        if (ReadStreamBuffer(&stream, cFilePath(WriteFuzzFile("music.ogg", data + 1, size - 1))) == DATA_OK)
        {
            Play(stream.handle);
            BASS_StreamFree(stream.handle);
            std::free(stream.memory);
        }
        break;
    }
    default:
    {
        HMUSIC music = 0;
        if (ReadMusicBuffer(&music, cFilePath(WriteFuzzFile("song.mod", data + 1, size - 1))) == DATA_OK)
        {
            Play(music);
            BASS_MusicFree(music);
        }
        break;
    }
    }
    return 0;
}
