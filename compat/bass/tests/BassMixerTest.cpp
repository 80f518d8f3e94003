/*
 * Plays generated waves, Vorbis files and modules through the library's calls and checks the
 * handles, error codes and peak level that come back. The fixture starts the library on memory
 * output, so audio moves on just when a test renders, and positions and slides can be counted in
 * frames. A test loads a channel, plays it, renders up to a chosen frame and then measures a short
 * window. Settle goes before a measurement that must not include output from before the last call,
 * because rendered sound lags the mix. States such as BASS_ChannelIsActive follow the calls and
 * the mix, so they need no Settle.
 */
#include "compat/bass/tests/AudioFixtures.h"
#include "compat/bass/tests/BassTestSupport.h"

#include <deque>

namespace
{
const int kRate = 44100;
// At 44100 Hz one period of 441 Hz takes 100 frames, so a window of 441 frames (10 ms) holds more
// than four periods and is sure to contain a crest.
const int kWindow = 441;  // a few whole periods of the 441 Hz fixture sine

class BassMixerTest : public cMemoryBassTest
{
protected:
    // The defaults give a sample with room for one voice, where asking for another voice takes
    // over the one in use.
    HSAMPLE LoadWave(int frames, DWORD max = 1, DWORD flags = BASS_SAMPLE_OVER_POS)
    {
        const std::vector<uint8_t>& wave = Keep(fixtures::MakeWave(kRate, 2, frames));
        return BASS_SampleLoad(1, wave.data(), 0, static_cast<DWORD>(wave.size()), max, flags);
    }
    HSTREAM LoadStream(int frames)
    {
        const std::vector<uint8_t>& wave = Keep(fixtures::MakeWave(kRate, 2, frames));
        return BASS_StreamCreateFile(1, wave.data(), 0, wave.size(), 0);
    }
    // Nothing is rendered here, so voices started one after another begin at the same mixed frame.
    DWORD StartedVoice(HSAMPLE sample)
    {
        const HCHANNEL voice = BASS_SampleGetChannel(sample, 0);
        EXPECT_TRUE(BASS_ChannelPlay(voice, 0));
        return voice;
    }

    // Streams play from this memory, so it lives as long as the test.
    const std::vector<uint8_t>& Keep(std::vector<uint8_t> file)
    {
        m_files.push_back(std::move(file));
        return m_files.back();
    }

    // A deque leaves references to its elements valid when push_back adds more, so what Keep
    // returned earlier stays usable. TearDown frees the library before the fixture's destructor
    // drops these bytes.
    std::deque<std::vector<uint8_t>> m_files;
};

// One row of the level test. The fixture sine peaks at 0.5, so the expected peak is 0.5 *
// channelVolume * globalVolume / 10000; for {0.5, 2500} that is 0.5 * 0.5 * 0.25 = 0.0625.
struct cLevelCase
{
    float channelVolume;
    DWORD globalVolume;
    float peak;
};

TEST_F(BassMixerTest, LevelIsChannelVolumeTimesTheGlobalVolumeOfItsKind)
{
    const cLevelCase cases[] = {{1.0f, 10000, 0.5f}, {0.5f, 10000, 0.25f}, {1.0f, 5000, 0.25f},
                                {0.5f, 2500, 0.0625f}, {1.0f, 0, 0.0f}};
    const DWORD options[] = {BASS_CONFIG_GVOL_SAMPLE, BASS_CONFIG_GVOL_STREAM, BASS_CONFIG_GVOL_MUSIC};
    const std::vector<uint8_t> wave = fixtures::MakeWave(kRate, 2, kRate);
    for (DWORD option : options)
    {
        for (const cLevelCase& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "option " << option << " volume " << c.channelVolume
                                            << " global " << c.globalVolume);
            DWORD channel = 0;
            // The same wave is loaded as a sample voice, a stream and a music channel, so the
            // expected peaks hold for all three kinds.
            if (option == BASS_CONFIG_GVOL_SAMPLE)
                channel = BASS_SampleGetChannel(
                    BASS_SampleLoad(1, wave.data(), 0, static_cast<DWORD>(wave.size()), 1, 0), 0);
            else if (option == BASS_CONFIG_GVOL_STREAM)
                channel = BASS_StreamCreateFile(1, wave.data(), 0, wave.size(), 0);
            else
                channel = BASS_MusicLoad(1, wave.data(), 0, static_cast<DWORD>(wave.size()), 0, 1);
            ASSERT_NE(channel, 0u);
            // Only the channel's own kind may count: the other kinds' volumes are off.
            for (DWORD other : options)
                BASS_SetConfig(other, other == option ? c.globalVolume : 0);
            ASSERT_TRUE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, c.channelVolume));
            ASSERT_TRUE(BASS_ChannelPlay(channel, 0));
            // Also flushes the tail of the previous case's channel, which was stopped but is still
            // in the limiter's delay.
            Settle();
            EXPECT_NEAR(RenderPeak(kWindow), c.peak, 2e-3);
            BASS_ChannelStop(channel);
        }
    }
}

TEST_F(BassMixerTest, SlideIsLinearAndHalfwayAtItsMidpoint)
{
    const HSTREAM stream = LoadStream(kRate * 2);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    ASSERT_TRUE(BASS_ChannelSlideAttribute(stream, BASS_ATTRIB_VOL, 0.0f, 1000));
    // 22050 - 441 = 21609 frames of the slide's 44100 are mixed here. Settle then pushes out the
    // delayed part, so the window below shows mixed frames 21609 to 22050 and ends exactly at the
    // midpoint.
    RenderPeak(kRate / 2 - kWindow);
    Settle();
    // Volume runs from 0.505 to 0.5 over the last window before the midpoint.
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f * 0.505f, 3e-3);
    // Brings the output to mixed frame 44100, where the slide ends, so the next window lies wholly
    // behind it.
    RenderPeak(kRate / 2);
    // A slide to zero silences the channel but leaves it playing.
    EXPECT_NEAR(RenderPeak(kWindow), 0.0f, 1e-6);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
}

TEST_F(BassMixerTest, SlideToMinusOneEndsWithTheChannelInactive)
{
    const HSTREAM stream = LoadStream(kRate * 3);
    const DWORD voice = StartedVoice(LoadWave(kRate * 3));
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // 500 ms is 22050 frames. The first check comes after 11025 of them, with the fade half done,
    // the second after 22060, just past its end.
    for (DWORD channel : {DWORD(stream), voice})
        ASSERT_TRUE(BASS_ChannelSlideAttribute(channel, BASS_ATTRIB_VOL, -1.0f, 500));
    RenderPeak(kRate / 4);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    RenderPeak(kRate / 4 + 10);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_ChannelIsActive(voice), BASS_ACTIVE_STOPPED);
    // The channels are stopped, but their last frames are still in the limiter; without this the
    // exact zero below would not hold.
    Settle();
    EXPECT_EQ(RenderPeak(kWindow), 0.0f);
    // The stream is still there to be played again; the voice is gone.
    EXPECT_TRUE(BASS_ChannelPlay(stream, 0));
    EXPECT_FALSE(BASS_ChannelPlay(voice, 0));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
}

TEST_F(BassMixerTest, LaterSlideOrSetReplacesARunningSlide)
{
    const HSTREAM stream = LoadStream(kRate * 4);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    ASSERT_TRUE(BASS_ChannelSlideAttribute(stream, BASS_ATTRIB_VOL, 0.0f, 1000));
    // Half of the 1000 ms slide is done, so the volume stands at 0.5. The new slide must start
    // from there, not from 1 or from the old target 0.
    RenderPeak(kRate / 2);
    // From 0.5 back up to 1 over 500 ms: three quarters at its own midpoint.
    ASSERT_TRUE(BASS_ChannelSlideAttribute(stream, BASS_ATTRIB_VOL, 1.0f, 500));
    // No Settle here, so the window lags the mix by the limiter's delay. The new slide lifts the
    // peak by about 0.00001 a frame, which leaves the lag small against the tolerance of 0.003.
    RenderPeak(kRate / 4 - kWindow);
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f * 0.75f, 3e-3);
    RenderPeak(kRate / 2);
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f, 2e-3);

    // A set ends a fade-out before it can stop the channel.
    ASSERT_TRUE(BASS_ChannelSlideAttribute(stream, BASS_ATTRIB_VOL, -1.0f, 200));
    // 4410 of the fade's 8820 frames, so the set below arrives while the fade is still running.
    // The half second rendered after it goes well past the point where the fade would have stopped
    // the channel.
    RenderPeak(kRate / 10);
    ASSERT_TRUE(BASS_ChannelSetAttribute(stream, BASS_ATTRIB_VOL, 0.5f));
    RenderPeak(kRate / 2);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    EXPECT_NEAR(RenderPeak(kWindow), 0.25f, 2e-3);
}

TEST_F(BassMixerTest, FullSampleTakesOverTheVoiceFurthestIn)
{
    const HSAMPLE sample = LoadWave(kRate, 2, BASS_SAMPLE_OVER_POS);
    const DWORD first = StartedVoice(sample);
    RenderPeak(1000);
    const DWORD second = StartedVoice(sample);
    RenderPeak(1000);
    // The first voice is now 2000 frames in and the second 1000, so the first has to give way.
    // This happens when the new voice is handed out, before it is played.
    const HCHANNEL third = BASS_SampleGetChannel(sample, 0);
    ASSERT_NE(third, 0u);
    EXPECT_EQ(BASS_ChannelIsActive(first), BASS_ACTIVE_STOPPED);
    EXPECT_EQ(BASS_ChannelIsActive(second), BASS_ACTIVE_PLAYING);
    BASS_SAMPLE info{};
    ASSERT_TRUE(BASS_SampleGetInfo(sample, &info));
    // Taking over a voice does not raise the limit the sample was loaded with.
    EXPECT_EQ(info.max, 2u);

    // Without the take-over flag a full sample gives no voice.
    const HSAMPLE strict = LoadWave(kRate, 2, 0);
    // The returned handles are not needed; the two playing voices merely fill both places.
    StartedVoice(strict);
    StartedVoice(strict);
    EXPECT_EQ(BASS_SampleGetChannel(strict, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOCHAN);
}

// A voice taken over fades out under the new play instead of stopping dead: a steady level
// stays whole where the sound starts again, and the old voice is gone a second later.
TEST_F(BassMixerTest, VoiceTakenOverFadesOutUnderTheNextPlay)
{
    // A constant level makes the sum of two voices plain to read. With a sine it would depend on
    // how far apart the two plays had started.
    const std::vector<uint8_t>& flat = Keep(fixtures::MakeFlatWave(kRate, kRate * 4, 0.25f));
    const HSAMPLE sample =
        BASS_SampleLoad(1, flat.data(), 0, static_cast<DWORD>(flat.size()), 1, BASS_SAMPLE_OVER_POS);
    const DWORD first = StartedVoice(sample);
    Settle();
    EXPECT_NEAR(RenderPeak(kWindow), 0.25f, 1e-3);
    StartedVoice(sample);
    // The handle reads as stopped at once, although its sound goes on fading in the mix.
    EXPECT_EQ(BASS_ChannelIsActive(first), BASS_ACTIVE_STOPPED);
    Settle();
    // Both sound at first, the old one dying away linearly.
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f, 5e-3);
    // After this the output stands at mixed frame 22050 of the 44100-frame fade. The old voice has
    // half its level left, so the sum is 0.25 + 0.125 = 0.375.
    RenderPeak(kRate / 2 - kWindow);
    EXPECT_NEAR(RenderPeak(kWindow), 0.375f, 5e-3);
    // Takes the output past frame 44100, the end of the fade, which leaves the new voice alone at
    // 0.25.
    RenderPeak(kRate / 2);
    EXPECT_NEAR(RenderPeak(kWindow), 0.25f, 1e-3);
    // Freeing the sample silences a voice still fading.
    StartedVoice(sample);
    ASSERT_TRUE(BASS_SampleFree(sample));
    Settle();
    EXPECT_EQ(RenderPeak(kWindow), 0.0f);
}

TEST_F(BassMixerTest, VoicePlaysOutUnlessItLoops)
{
    const HSAMPLE sample = LoadWave(1000);
    const DWORD once = StartedVoice(sample);
    // Half as long again as the sample's 1000 frames, so a voice without the loop flag has reached
    // its end.
    RenderPeak(1500);
    EXPECT_EQ(BASS_ChannelIsActive(once), BASS_ACTIVE_STOPPED);
    const HCHANNEL looped = BASS_SampleGetChannel(sample, 0);
    // The second argument holds the new flag values and the third the mask of flags to change; the
    // answer is the set of flags after the change.
    EXPECT_EQ(BASS_ChannelFlags(looped, BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP), BASS_SAMPLE_LOOP);
    ASSERT_TRUE(BASS_ChannelPlay(looped, 0));
    // Five times the length of the sample. Its 1000 frames are ten whole periods of the sine, so
    // the loop joins without a jump and the peak stays at 0.5.
    RenderPeak(5000);
    EXPECT_EQ(BASS_ChannelIsActive(looped), BASS_ACTIVE_PLAYING);
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f, 2e-3);
    BASS_CHANNELINFO info{};
    ASSERT_TRUE(BASS_ChannelGetInfo(looped, &info));
    EXPECT_EQ(info.flags & BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP);
    EXPECT_EQ(info.sample, sample);
    // Freeing the sample stops its voices.
    ASSERT_TRUE(BASS_SampleFree(sample));
    EXPECT_EQ(BASS_ChannelIsActive(looped), BASS_ACTIVE_STOPPED);
    Settle();
    EXPECT_EQ(RenderPeak(kWindow), 0.0f);
}

TEST_F(BassMixerTest, LoudSumStaysUnderFullScaleAndQuietSoundComesBackUnchanged)
{
    // Four voices of the 0.5 sine in step add up to 2.0.
    const HSAMPLE sample = LoadWave(kRate * 5, 4);
    std::vector<DWORD> voices;
    // The four voices are fetched first and then started with nothing rendered in between, so
    // their crests fall on the same frames.
    for (int i = 0; i < 4; ++i)
        voices.push_back(BASS_SampleGetChannel(sample, 0));
    for (DWORD voice : voices)
        ASSERT_TRUE(BASS_ChannelPlay(voice, 0));
    const float loud = RenderPeak(kRate / 2);
    EXPECT_LE(loud, 0.891f);
    EXPECT_GT(loud, 0.85f);
    // Leaves one voice of 0.5. The gain was pulled down to about 0.89 / 2.0 = 0.445, so this voice
    // comes out near 0.22 at first.
    for (size_t i = 1; i < voices.size(); ++i)
        BASS_ChannelStop(voices[i]);
    // The gain comes back slowly, then leaves the one voice as it is.
    RenderPeak(kRate / 10 - kWindow);
    EXPECT_LT(RenderPeak(kWindow), 0.4f);
    // The whole test renders about 3.6 seconds, less than the 5 seconds of the sample, so the
    // remaining voice is still playing when it is measured.
    RenderPeak(kRate * 3);
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f, 1e-3);
}

TEST_F(BassMixerTest, ModuleOrderCanBeReadAndSet)
{
    const std::vector<uint8_t> module = fixtures::MakeModule(3);
    const HMUSIC music = BASS_MusicLoad(1, module.data(), 0, static_cast<DWORD>(module.size()),
                                        BASS_MUSIC_PRESCAN | BASS_MUSIC_SURROUND2 | BASS_MUSIC_RAMPS, 1);
    ASSERT_NE(music, 0u);
    // The position packs the order into the low 16 bits and the row into the high ones, so the
    // mask leaves the order.
    EXPECT_EQ(BASS_ChannelGetPosition(music, BASS_POS_MUSIC_ORDER) & 0xFFFF, 0u);
    ASSERT_TRUE(BASS_ChannelSetPosition(music, 2, BASS_POS_MUSIC_ORDER));
    EXPECT_EQ(BASS_ChannelGetPosition(music, BASS_POS_MUSIC_ORDER) & 0xFFFF, 2u);
    // Three orders are numbered 0 to 2, so 3 is the first position past the end.
    EXPECT_FALSE(BASS_ChannelSetPosition(music, 3, BASS_POS_MUSIC_ORDER));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_POSITION);

    // Playing from order 0 reaches order 1 after one pattern of 64 ticks.
    ASSERT_TRUE(BASS_ChannelSetPosition(music, 0, BASS_POS_MUSIC_ORDER));
    ASSERT_TRUE(BASS_ChannelPlay(music, 0));
    // The order is read after 1 second and again after 1.5 seconds, so the first pattern must end
    // between the two.
    EXPECT_GT(RenderPeak(kRate), 0.01f);
    EXPECT_EQ(BASS_ChannelGetPosition(music, BASS_POS_MUSIC_ORDER) & 0xFFFF, 0u);
    RenderPeak(kRate / 2);
    EXPECT_EQ(BASS_ChannelGetPosition(music, BASS_POS_MUSIC_ORDER) & 0xFFFF, 1u);
    EXPECT_TRUE(BASS_MusicFree(music));
    EXPECT_FALSE(BASS_MusicFree(music));
}

TEST_F(BassMixerTest, PauseSilencesTheOutputAndStartResumesIt)
{
    const HSTREAM stream = LoadStream(kRate * 2);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    ASSERT_TRUE(BASS_ChannelSlideAttribute(stream, BASS_ATTRIB_VOL, 0.0f, 1000));
    RenderPeak(kRate / 2);
    ASSERT_TRUE(BASS_Pause());
    // The result is exactly 0 straight after the pause, without Settle, so frames waiting in the
    // limiter do not leak out either. Had the slide gone on during this second, it would have
    // reached 0 before BASS_Start.
    EXPECT_EQ(RenderPeak(kRate), 0.0f);
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_PLAYING);
    ASSERT_TRUE(BASS_Start());
    // Nothing moved on while paused: the slide resumes at its midpoint.
    EXPECT_NEAR(RenderPeak(kWindow), 0.25f, 3e-3);
}

TEST_F(BassMixerTest, OggVorbisIsDecodedAndResampled)
{
    const int sourceRate = 22050;
    // Half a second of mono at half the mixer's rate: 11025 frames, which become about 22050
    // stereo frames after resampling.
    const std::vector<uint8_t> ogg = fixtures::MakeVorbis(sourceRate, 1, sourceRate / 2, 0.5f);
    ASSERT_FALSE(ogg.empty());
    const HSAMPLE sample = BASS_SampleLoad(1, ogg.data(), 0, static_cast<DWORD>(ogg.size()), 1, 0);
    ASSERT_NE(sample, 0u);
    BASS_SAMPLE info{};
    ASSERT_TRUE(BASS_SampleGetInfo(sample, &info));
    // The length counts bytes of decoded audio: two float channels, so 8 bytes a frame.
    const DWORD frames = info.length / (2 * sizeof(float));
    EXPECT_NEAR(static_cast<double>(frames), kRate / 2.0, 4.0);
    const DWORD voice = StartedVoice(sample);
    RenderPeak(kRate / 8);
    // The tolerance is wider than for waves because Vorbis is lossy and does not give back the
    // exact amplitude.
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f, 0.05f);
    // The voice has now been given about 28000 frames, more than the 22050 it holds, so it has
    // ended.
    RenderPeak(kRate / 2);
    EXPECT_EQ(BASS_ChannelIsActive(voice), BASS_ACTIVE_STOPPED);

    // A stream plays straight from the caller's memory and may loop.
    const HSTREAM stream = BASS_StreamCreateFile(1, ogg.data(), 0, ogg.size(), BASS_SAMPLE_LOOP);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    // Twice the length of the file, so sound after this point can come only from the loop.
    RenderPeak(kRate);
    EXPECT_NEAR(RenderPeak(kWindow), 0.5f, 0.05f);
    EXPECT_TRUE(BASS_StreamFree(stream));
}

// Every frame of a sample is kept, whether it is passed through (stereo at the mixer's rate) or
// resampled, at lengths around the decoder's chunk.
TEST_F(BassMixerTest, SampleKeepsEveryFrameOfItsSource)
{
    struct cCase
    {
        bool vorbis;
        int rate;
        int channels;
        int frames;
        // In frames at the mixer's rate. Rows that need no resampling must match exactly; the
        // others may differ by a few frames.
        double tolerance;
    };
    const cCase cases[] = {
        {false, kRate, 2, 1, 0.0},        {false, kRate, 2, 4096, 0.0}, {false, kRate, 2, 3 * 4096 + 5, 0.0},
        {true, kRate, 2, 4096, 0.0},      {true, kRate, 2, 20000, 0.0}, {false, kRate / 2, 1, 4097, 2.0},
        {true, kRate / 2, 1, 10000, 4.0},
    };
    for (const cCase& c : cases)
    {
        const std::vector<uint8_t> file = c.vorbis ? fixtures::MakeVorbis(c.rate, c.channels, c.frames)
                                                   : fixtures::MakeWave(c.rate, c.channels, c.frames);
        const HSAMPLE sample = BASS_SampleLoad(1, file.data(), 0, static_cast<DWORD>(file.size()), 1, 0);
        ASSERT_NE(sample, 0u) << c.frames << " frames";
        BASS_SAMPLE info{};
        ASSERT_TRUE(BASS_SampleGetInfo(sample, &info));
        // Scales the source length to the mixer's rate: 4097 frames at 22050 Hz should give 8194
        // frames, give or take 2.
        const double expected = static_cast<double>(c.frames) * kRate / c.rate;
        EXPECT_NEAR(info.length / (2.0 * sizeof(float)), expected, c.tolerance)
            << (c.vorbis ? "vorbis, " : "wave, ") << c.rate << " Hz, " << c.frames << " frames";
    }
    // Freed at once, while its frames may still be decoding.
    const std::vector<uint8_t> ogg = fixtures::MakeVorbis(kRate, 2, kRate * 2);
    EXPECT_TRUE(BASS_SampleFree(BASS_SampleLoad(1, ogg.data(), 0, static_cast<DWORD>(ogg.size()), 1, 0)));
}

TEST_F(BassMixerTest, DamagedOrForeignDataIsRefused)
{
    const std::vector<uint8_t> garbage(600, 0x5A);
    EXPECT_EQ(BASS_SampleLoad(1, garbage.data(), 0, 600, 1, 0), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
    EXPECT_EQ(BASS_MusicLoad(1, garbage.data(), 0, 600, 0, 1), 0u);
    EXPECT_EQ(BASS_StreamCreateFile(1, garbage.data(), 0, 600, 0), 0u);

    std::vector<uint8_t> ogg = fixtures::MakeVorbis(kRate, 1, 1000);
    // An Ogg page header with one segment takes 28 bytes and the identification packet 30, so 40
    // bytes end inside that packet.
    ogg.resize(40);  // the identification header cut short
    EXPECT_EQ(BASS_SampleLoad(1, ogg.data(), 0, static_cast<DWORD>(ogg.size()), 1, 0), 0u);

    // A wave whose data chunk claims more than the file holds plays what is there.
    std::vector<uint8_t> wave = fixtures::MakeWave(kRate, 2, 1000);
    // A frame of this wave takes 4 bytes, so 2000 bytes are 500 of its 1000 frames. The length
    // below is larger than the bytes left because it counts decoded floats: 500 * 2 * 4 = 4000.
    wave.resize(wave.size() - 2000);
    const HSAMPLE cut = BASS_SampleLoad(1, wave.data(), 0, static_cast<DWORD>(wave.size()), 1, 0);
    ASSERT_NE(cut, 0u);
    BASS_SAMPLE info{};
    ASSERT_TRUE(BASS_SampleGetInfo(cut, &info));
    EXPECT_EQ(info.length, 500u * 2 * sizeof(float));

    // No bytes at all give no sample. The next call passes 0 as its first argument, which asks for
    // a file by name instead of memory, and gets none either.
    EXPECT_EQ(BASS_SampleLoad(1, wave.data(), 0, 0, 1, 0), 0u);
    EXPECT_EQ(BASS_SampleLoad(0, "file.wav", 0, 0, 1, 0), 0u);
}

TEST_F(BassMixerTest, ZeroAndStaleHandlesFailSoftly)
{
    const HSTREAM freed = LoadStream(100);
    ASSERT_TRUE(BASS_StreamFree(freed));
    BASS_CHANNELINFO info{};
    // Zero, a handle that was valid until it was freed, and a value that no load in this test
    // returned.
    for (DWORD handle : {DWORD(0), DWORD(freed), DWORD(0xFFFFFFFF)})
    {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(BASS_ChannelPlay(handle, 0));
        EXPECT_FALSE(BASS_ChannelStop(handle));
        // This call has no failure value of its own: an unknown handle simply reads as stopped.
        EXPECT_EQ(BASS_ChannelIsActive(handle), BASS_ACTIVE_STOPPED);
        EXPECT_FALSE(BASS_ChannelGetInfo(handle, &info));
        // Zero would be a valid answer for flags and for a position, so failure is all bits set,
        // in the width of each return type.
        EXPECT_EQ(BASS_ChannelFlags(handle, BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP), DWORD(-1));
        EXPECT_FALSE(BASS_ChannelSetAttribute(handle, BASS_ATTRIB_VOL, 1.0f));
        EXPECT_FALSE(BASS_ChannelSlideAttribute(handle, BASS_ATTRIB_VOL, -1.0f, 100));
        EXPECT_EQ(BASS_ChannelGetPosition(handle, BASS_POS_MUSIC_ORDER), QWORD(-1));
        EXPECT_FALSE(BASS_ChannelSetPosition(handle, 0, BASS_POS_MUSIC_ORDER));
        EXPECT_FALSE(BASS_ChannelSet3DAttributes(handle, 0, -1.0f, -1.0f, -1, -1, -1.0f));
        EXPECT_EQ(BASS_SampleGetChannel(handle, 0), 0u);
        EXPECT_FALSE(BASS_SampleFree(handle));
        EXPECT_FALSE(BASS_MusicFree(handle));
        EXPECT_FALSE(BASS_StreamFree(handle));
        // One code is kept for the last call, so this checks the one left by BASS_StreamFree.
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
    }
    // A handle of one kind is not freed as another.
    const HSTREAM stream = LoadStream(100);
    // The refused call must leave the stream alive, which the successful free after it shows.
    EXPECT_FALSE(BASS_MusicFree(stream));
    EXPECT_TRUE(BASS_StreamFree(stream));
}

TEST_F(BassMixerTest, GlobalVolumesStayInRange)
{
    EXPECT_EQ(BASS_SetConfig(BASS_CONFIG_GVOL_MUSIC, 7000), 7000u);
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_MUSIC), 7000u);
    // The range ends at 10000. A value beyond it is refused, not clamped, and the earlier 7000
    // stays.
    EXPECT_EQ(BASS_SetConfig(BASS_CONFIG_GVOL_MUSIC, 10001), DWORD(-1));
    EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_MUSIC), 7000u);
    EXPECT_EQ(BASS_SetConfig(99, 5), DWORD(-1));
    EXPECT_EQ(BASS_GetConfig(99), DWORD(-1));
}

TEST_F(BassMixerTest, FreeForgetsEverything)
{
    const HSTREAM stream = LoadStream(kRate);
    ASSERT_TRUE(BASS_ChannelPlay(stream, 0));
    ASSERT_TRUE(BASS_Free());
    // The library is no longer started, so a second free is an error and loading fails with the
    // same code.
    EXPECT_FALSE(BASS_Free());
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    EXPECT_EQ(LoadStream(100), 0u);
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
    ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
    EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
    // A restart does not bring old handles back. TearDown frees this second start.
    EXPECT_EQ(BASS_ChannelIsActive(stream), BASS_ACTIVE_STOPPED);
}
}
