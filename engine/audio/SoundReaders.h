#pragma once
// Sound files read whole and handed to the audio library from memory, for the sound manager's
// buffers. Failures are logged as warnings under "cDataManager".

#include "compat/bass/Bass.h"
#include "engine/files/DataResult.h"

class cFilePath;

// A sample to load: the caller sets the playbacks wanted (0 means 1; 20 or more, or a negative
// count, mean 20), the reader sets the handle.
struct cSampleData
{
    int maxPlaybacks = 1;
    HSAMPLE handle = 0;
};

// A stream and the file memory (from malloc) it plays from; whoever keeps the stream frees
// the memory with free after BASS_StreamFree.
struct cStreamData
{
    HSTREAM handle = 0;
    void* memory = nullptr;
};

DataResult ReadSoundBuffer(cSampleData* buffer, const cFilePath& path);
DataResult ReadMusicBuffer(HMUSIC* handle, const cFilePath& path);
DataResult ReadStreamBuffer(cStreamData* buffer, const cFilePath& path);
