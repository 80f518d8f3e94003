/*
 * Feeds generated sound files, loose and in a zip archive, to the sample, music and stream readers
 * and checks the handles, result codes and log lines that come back. SetUp starts the audio
 * library on the memory output and writes one good file per format, WAV, Ogg Vorbis and module,
 * beside one of a single repeated byte and one empty. The stream reader also hands over memory,
 * which the caller must free.
 */
#include "compat/bass/BassMemoryOutput.h"
#include "compat/bass/tests/AudioFixtures.h"
#include "engine/audio/SoundReaders.h"
#include "engine/files/FilePath.h"
#include "engine/files/tests/FileTestFixture.h"

#include <cstdlib>

namespace
{
// Built from the range, not from a C string, so zero bytes within the data are kept.
std::string Bytes(const std::vector<uint8_t>& data)
{
    return std::string(data.begin(), data.end());
}

class SoundReaderTest : public FileTestFixture
{
protected:
    void SetUp() override
    {
        FileTestFixture::SetUp();
        // Must come before BASS_Init, which then needs no sound device.
        BassSetMemoryOutput(true);
        ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
        WriteFile(Path("beep.wav"), Bytes(fixtures::MakeWave(22050, 1, 2205)));
        WriteFile(Path("wind.ogg"), Bytes(fixtures::MakeVorbis(44100, 2, 4410)));
        WriteFile(Path("song.mod"), Bytes(fixtures::MakeModule(2)));
        WriteFile(Path("noise.ogg"), std::string(300, '\x5A'));
        WriteFile(Path("empty.ogg"), "");
    }
    void TearDown() override
    {
        BASS_Free();
        BassSetMemoryOutput(false);
        FileTestFixture::TearDown();
    }
};

TEST_F(SoundReaderTest, PlaybackCountIsKeptBetweenOneAndTwenty)
{
    // Requests from 1 to 20 pass unchanged and 50 becomes 20. Values below the range part ways: 0
    // gives 1, but -3 gives the upper limit, 20.
    const struct
    {
        int requested;
        DWORD loaded;
    } cases[] = {{0, 1}, {1, 1}, {5, 5}, {19, 19}, {20, 20}, {50, 20}, {-3, 20}};
    for (const auto& c : cases)
    {
        cSampleData sample;
        sample.maxPlaybacks = c.requested;
        ASSERT_EQ(ReadSoundBuffer(&sample, cFilePath(Path("beep.wav"))), DATA_OK) << c.requested;
        BASS_SAMPLE info{};
        ASSERT_TRUE(BASS_SampleGetInfo(sample.handle, &info));
        EXPECT_EQ(info.max, c.loaded) << c.requested;
        // This flag lets a sample with all voices busy give a new play the voice that has played
        // longest.
        EXPECT_EQ(info.flags & BASS_SAMPLE_OVER_POS, BASS_SAMPLE_OVER_POS);
    }
}

TEST_F(SoundReaderTest, EachReaderTakesEveryFormatByContent)
{
    for (const char* name : {"beep.wav", "wind.ogg", "song.mod"})
    {
        SCOPED_TRACE(name);
        cSampleData sample;
        EXPECT_EQ(ReadSoundBuffer(&sample, cFilePath(Path(name))), DATA_OK);
        EXPECT_NE(sample.handle, 0u);
        HMUSIC music = 0;
        EXPECT_EQ(ReadMusicBuffer(&music, cFilePath(Path(name))), DATA_OK);
        EXPECT_TRUE(BASS_ChannelPlay(music, 0));
        cStreamData stream;
        EXPECT_EQ(ReadStreamBuffer(&stream, cFilePath(Path(name))), DATA_OK);
        EXPECT_NE(stream.memory, nullptr);
        EXPECT_TRUE(BASS_ChannelPlay(stream.handle, 0));
        // The stream plays straight from the memory, so the stream must be freed first. The sample
        // and the music are left to BASS_Free in TearDown.
        BASS_StreamFree(stream.handle);
        std::free(stream.memory);
    }
    EXPECT_EQ(LogText().find("cDataManager"), std::string::npos);
}

TEST_F(SoundReaderTest, FailuresGiveTheirCodeAndWarning)
{
    const cFilePath noise(Path("noise.ogg"));
    cSampleData sample;
    // The file can be read but not understood, which gives another code than the empty and the
    // missing file below.
    EXPECT_EQ(ReadSoundBuffer(&sample, noise), DATA_NO_TARGET);
    EXPECT_EQ(sample.handle, 0u);
    HMUSIC music = 0;
    EXPECT_EQ(ReadMusicBuffer(&music, noise), DATA_NO_TARGET);
    cStreamData stream;
    EXPECT_EQ(ReadStreamBuffer(&stream, noise), DATA_NO_TARGET);
    EXPECT_EQ(stream.memory, nullptr);
    // Each line names the file and the reason.
    const std::string log = LogText();
    const std::string unreadable = noise.GetFullPath() + ": not a sound format that can be read\n";
    EXPECT_NE(log.find("ReadSoundBuffer: BASS_SampleLoad " + unreadable), std::string::npos) << log;
    EXPECT_NE(log.find("ReadMusicBuffer: " + unreadable), std::string::npos) << log;
    EXPECT_NE(log.find("ReadStreamBuffer: " + unreadable), std::string::npos) << log;

    // These fail while the file is being read, before its format matters, so all three readers
    // give the same code and reason.
    const struct
    {
        const char* name;
        DataResult result;
        const char* reason;
    } unread[] = {
        {"empty.ogg", DATA_BAD_FORMAT, "empty or not read to its end"},
        {"missing.ogg", DATA_CANNOT_OPEN, "cannot be opened"},
    };
    for (const auto& c : unread)
    {
        SCOPED_TRACE(c.name);
        const cFilePath path(Path(c.name));
        EXPECT_EQ(ReadSoundBuffer(&sample, path), c.result);
        EXPECT_EQ(ReadMusicBuffer(&music, path), c.result);
        EXPECT_EQ(ReadStreamBuffer(&stream, path), c.result);
        const std::string log = LogText();
        for (const char* reader : {"ReadSoundBuffer: ", "ReadMusicBuffer: ", "ReadStreamBuffer: "})
            EXPECT_NE(log.find(reader + path.GetFullPath() + ": " + c.reason + "\n"), std::string::npos) << reader;
    }
    // The file is good here; only the null target makes the readers refuse.
    EXPECT_EQ(ReadSoundBuffer(nullptr, cFilePath(Path("beep.wav"))), DATA_NO_TARGET);
    EXPECT_EQ(ReadMusicBuffer(nullptr, cFilePath(Path("beep.wav"))), DATA_NO_TARGET);
    EXPECT_EQ(ReadStreamBuffer(nullptr, cFilePath(Path("beep.wav"))), DATA_NO_TARGET);
}

TEST_F(SoundReaderTest, SoundsAreReadFromArchives)
{
    WriteZip(Path("sounds.zip"), {{"fx/beep.wav", Bytes(fixtures::MakeWave(22050, 1, 2205))}});
    cSampleData sample;
    EXPECT_EQ(ReadSoundBuffer(&sample, cFilePath(Path("sounds.zip/fx/beep.wav"))), DATA_OK);
    EXPECT_NE(sample.handle, 0u);
}

TEST_F(SoundReaderTest, WithoutAnAudioLibraryEveryLoadFails)
{
    // The file stays readable, so the failure can only come from the library. TearDown calls
    // BASS_Free a second time and ignores the result.
    BASS_Free();
    cSampleData sample;
    EXPECT_EQ(ReadSoundBuffer(&sample, cFilePath(Path("beep.wav"))), DATA_NO_TARGET);
    EXPECT_NE(LogText().find("ReadSoundBuffer: BASS_SampleLoad"), std::string::npos);
}
}
