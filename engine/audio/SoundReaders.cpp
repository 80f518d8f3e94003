/*
 * Turns sound files into BASS handles: each reader takes the whole file into a byte vector, passes
 * it to the library and logs the reason when the read or the library fails. Samples and modules
 * are loaded straight from the vector, while a stream needs a copy that outlives the call. DATA_OK
 * comes with a nonzero handle; DATA_NO_TARGET covers a null target as well as a failure after the
 * read.
 */
#include "engine/audio/SoundReaders.h"

#include "engine/files/File.h"
#include "engine/log/Log.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
const int kMaxPlaybacks = 20;

DataResult ReadWhole(const cFilePath& path, std::vector<uint8_t>& bytes)
{
    cFile file;
    if (file.Open(path, "rb") != FILE_OPENED)
        return DATA_CANNOT_OPEN;
    // An empty file ends here as a bad format, so the loaders get at least one byte.
    if (file.Size() < 1 || !file.ReadAll(bytes) || bytes.empty())
        return DATA_BAD_FORMAT;
    file.Close();
    return DATA_OK;
}

// The reader's line: the file and why it gave no sound.
void LogFailure(const char* reader, const cFilePath& path, const std::string& reason)
{
    Log("cDataManager", "^5", "%s: %s", std::string(reader) + " " + path.GetFullPath(), reason);
}

std::string ReadFailure(DataResult result)
{
    return result == DATA_CANNOT_OPEN ? "cannot be opened" : "empty or not read to its end";
}

std::string LibraryFailure()
{
    // BASS keeps just the code of its latest call, so this has to run before another BASS function
    // does.
    const int code = BASS_ErrorGetCode();
    switch (code)
    {
    case BASS_ERROR_FILEFORM:
        return "not a sound format that can be read";
    case BASS_ERROR_EMPTY:
        return "holds no sound";
    case BASS_ERROR_MEM:
        return "too long to decode or out of memory";
    case BASS_ERROR_INIT:
        return "the audio output is not started";
    default:
        return "refused by the audio library, code " + std::to_string(code);
    }
}

DWORD PlaybackLimit(int requested)
{
    if (requested == 0)
        return 1;
    // Negative counts are caught before the cast, which would turn -1 into a huge unsigned number:
    // -1 and 25 both give 20, while 7 stays 7.
    if (requested < 0 || requested >= kMaxPlaybacks)
        return kMaxPlaybacks;
    return static_cast<DWORD>(requested);
}
}

DataResult ReadSoundBuffer(cSampleData* buffer, const cFilePath& path)
{
    if (!buffer)
        return DATA_NO_TARGET;
    std::vector<uint8_t> bytes;
    const DataResult read = ReadWhole(path, bytes);
    if (read != DATA_OK)
    {
        LogFailure("ReadSoundBuffer:", path, ReadFailure(read));
        return read;
    }
    // The library decodes its own copy, so the file memory goes with this function.
    buffer->handle = BASS_SampleLoad(1, bytes.data(), 0, static_cast<DWORD>(bytes.size()),
                                     PlaybackLimit(buffer->maxPlaybacks), BASS_SAMPLE_OVER_POS);
    if (buffer->handle == 0)
    {
        LogFailure("ReadSoundBuffer: BASS_SampleLoad", path, LibraryFailure());
        return DATA_NO_TARGET;
    }
    return DATA_OK;
}

DataResult ReadMusicBuffer(HMUSIC* handle, const cFilePath& path)
{
    if (!handle)
        return DATA_NO_TARGET;
    std::vector<uint8_t> bytes;
    const DataResult read = ReadWhole(path, bytes);
    if (read != DATA_OK)
    {
        LogFailure("ReadMusicBuffer:", path, ReadFailure(read));
        return read;
    }
    *handle = BASS_MusicLoad(1, bytes.data(), 0, static_cast<DWORD>(bytes.size()),
                             BASS_MUSIC_PRESCAN | BASS_MUSIC_SURROUND2 | BASS_MUSIC_RAMPS, 1);
    // A refusal has already overwritten the caller's handle with 0, whereas a failed read returns
    // earlier and leaves it as it was.
    if (*handle == 0)
    {
        LogFailure("ReadMusicBuffer:", path, LibraryFailure());
        return DATA_NO_TARGET;
    }
    return DATA_OK;
}

DataResult ReadStreamBuffer(cStreamData* buffer, const cFilePath& path)
{
    if (!buffer)
        return DATA_NO_TARGET;
    std::vector<uint8_t> bytes;
    const DataResult read = ReadWhole(path, bytes);
    if (read != DATA_OK)
    {
        LogFailure("ReadStreamBuffer:", path, ReadFailure(read));
        return read;
    }
    // BASS plays a memory stream from the caller's block without copying it, and the vector is
    // gone on return. The copy comes from malloc because the stream's buffer releases it with
    // free.
    void* memory = std::malloc(bytes.size());
    if (!memory)
        return DATA_NO_TARGET;
    std::memcpy(memory, bytes.data(), bytes.size());
    buffer->handle = BASS_StreamCreateFile(1, memory, 0, bytes.size(), BASS_STREAM_PRESCAN);
    if (buffer->handle == 0)
    {
        LogFailure("ReadStreamBuffer:", path, LibraryFailure());
        // The block has not been handed to the caller yet, so it is freed here; buffer->memory
        // keeps its earlier value on this path.
        std::free(memory);
        return DATA_NO_TARGET;
    }
    // The stream plays from this memory for as long as it lives.
    buffer->memory = memory;
    return DATA_OK;
}
