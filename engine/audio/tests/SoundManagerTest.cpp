/*
 * Checks the sound manager's creation and end, its lists, volumes and pause, and its behaviour
 * when no audio device can be opened. The fixture creates a manager for each SoundManagerTest,
 * while NoAudioDeviceTest holds that back and creates one itself after breaking the driver.
 * Results are read from the global g_soundManager, from the mixer's global volumes and rendered
 * levels, and from counts of log lines, which add up over a whole test.
 */
#include "engine/audio/tests/SoundManagerFixture.h"

#include <cmath>

namespace
{
class SoundManagerTest : public cSoundManagerFixture
{
};

TEST_F(SoundManagerTest, CreateAndDestroyLogTheirOutcome)
{
    EXPECT_EQ(CountLog("CreateSoundManager", "Ok"), 1);
    EXPECT_FALSE(CreateSoundManager());
    EXPECT_EQ(CountLog("CreateSoundManager", "Manager already exists"), 1);
    EXPECT_TRUE(DestroySoundManager());
    EXPECT_EQ(g_soundManager, nullptr);
    EXPECT_EQ(CountLog("DestroySoundManager", "Ok"), 1);
    EXPECT_FALSE(DestroySoundManager());
    EXPECT_EQ(CountLog("DestroySoundManager", "Manager does not exist"), 1);
}

TEST_F(SoundManagerTest, EveryListStartsWithTheUnnamedPlaceholder)
{
    // Entry 0 is the placeholder, so an index of 0 from the Find methods means not found, and the
    // first entry added gets index 1.
    ASSERT_EQ(g_soundManager->GetSoundBuffers().size(), 1u);
    ASSERT_EQ(g_soundManager->GetMusicBuffers().size(), 1u);
    ASSERT_EQ(g_soundManager->GetStreamBuffers().size(), 1u);
    ASSERT_EQ(g_soundManager->GetMusics().size(), 1u);
    EXPECT_EQ(g_soundManager->GetSoundBuffers()[0]->name, "unnamed");
    EXPECT_EQ(g_soundManager->GetSoundBuffers()[0]->handle, 0u);
    EXPECT_EQ(g_soundManager->GetMusics()[0]->GetName(), "unnamed");
    EXPECT_EQ(g_soundManager->GetMusics()[0]->GetHandle(), 0u);
    EXPECT_FALSE(g_soundManager->GetMusics()[0]->Fade(1.0f, true));
    EXPECT_FALSE(g_soundManager->IsPaused());

    AddSample("click", fixtures::MakeWave(kRate, 1, 100));
    AddSample("click", fixtures::MakeWave(kRate, 1, 200));
    EXPECT_EQ(g_soundManager->FindSoundBuffer("click"), 1);  // the first of a name wins
    EXPECT_EQ(g_soundManager->FindSoundBuffer("clic"), 0);
    EXPECT_EQ(g_soundManager->FindMusic("unnamed"), 0);
    EXPECT_EQ(g_soundManager->FindMusic("nothing"), 0);
    EXPECT_EQ(g_soundManager->FindStreamBuffer("nothing"), 0);
}

struct cVolumeCase
{
    float volume;
    // 1 sets the sample volume, 2 the music and stream volumes together, 3 neither.
    int kind;
    DWORD sample;  // expected global volumes afterwards, starting from 10000
    DWORD music;
    bool warns;
};

TEST_F(SoundManagerTest, SetVolumeRoundsAndClampsPerKind)
{
    // Volumes are stored in steps of 1/10000 and rounded to the nearest: 0.69989997 gives
    // 6998.9997 and so 6999, where cutting off would give 6998.
    const cVolumeCase cases[] = {
        {0.5f, 2, 10000, 5000, false},
        {0.5f, 3, 10000, 10000, false},
        {0.25f, 1, 2500, 10000, false},
        {0.7f, 1, 7000, 10000, false},
        // What the settings file gives back for 0.7: rounding keeps it from creeping down.
        {0.699999f, 1, 7000, 10000, false},
        {0.69989997f, 2, 10000, 6999, false},
        {1.5f, 1, 10000, 10000, true},
        {-0.1f, 2, 10000, 0, true},
        {std::nanf(""), 1, 10000, 10000, true},
    };
    for (const cVolumeCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.volume << " kind " << c.kind);
        // Each row starts from full volume, or the kind it leaves alone would show an earlier
        // row's value.
        BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, 10000);
        BASS_SetConfig(BASS_CONFIG_GVOL_MUSIC, 10000);
        BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, 10000);
        // The log keeps the lines of earlier rows, so only the increase counts.
        const int warnings = CountLog("cSoundManager", "SetVolume: volume invalid");
        g_soundManager->SetVolume(c.volume, c.kind);
        EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_SAMPLE), c.sample);
        EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_MUSIC), c.music);
        EXPECT_EQ(BASS_GetConfig(BASS_CONFIG_GVOL_STREAM), c.music);
        EXPECT_EQ(CountLog("cSoundManager", "SetVolume: volume invalid") - warnings, c.warns ? 1 : 0);
    }
    g_soundManager->SetVolume(0.25f, 1);
    EXPECT_EQ(GetSoundVolume(), 0.25f);
    g_soundManager->SetVolume(0.5f, 2);
    EXPECT_EQ(GetMusicVolume(), 0.5f);
}

TEST_F(SoundManagerTest, MusicVolumeAlsoSetsPlayingTracks)
{
    AddStreamTrack("theme", fixtures::MakeFlatWave(kRate, kRate * 4, 0.5f));
    vgk::cMusic* theme = g_soundManager->GetMusics()[1];
    ASSERT_TRUE(theme->Play());
    EXPECT_NEAR(LevelAfter(100), 0.5f, 1e-3);
    // With the wave's own 0.5 that makes three factors: 0.5 * 0.5 * 0.5 = 0.125.
    g_soundManager->SetVolume(0.5f, 2);
    // Channel 0.5 times global 0.5.
    EXPECT_NEAR(LevelAfter(100), 0.125f, 1e-3);
}

TEST_F(SoundManagerTest, PauseSilencesAndResumesTheOutput)
{
    AddStreamTrack("theme", fixtures::MakeFlatWave(kRate, kRate * 4, 0.5f));
    ASSERT_TRUE(g_soundManager->GetMusics()[1]->Play());
    g_soundManager->SetPaused(true);
    EXPECT_TRUE(g_soundManager->IsPaused());
    EXPECT_EQ(Peak(1000), 0.0f);
    g_soundManager->SetPaused(false);
    EXPECT_FALSE(g_soundManager->IsPaused());
    EXPECT_NEAR(LevelAfter(100), 0.5f, 1e-3);
}

// No sound card at all: the library cannot start, and the game goes on silently.
class NoAudioDeviceTest : public cSoundManagerFixture
{
protected:
    bool StartManager() const override { return false; }
};

TEST_F(NoAudioDeviceTest, EverySoundCallFailsSoftly)
{
    // Without the memory output the library needs a real device, and a driver name that does not
    // exist keeps it from getting one.
    BassSetMemoryOutput(false);
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(CreateSoundManager());
    // Restored before any assertion that can end the test, and removed again if it was not set at
    // first.
    old ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");

    // The failed create still leaves a manager with its placeholders, which the calls below fall
    // back on.
    ASSERT_NE(g_soundManager, nullptr);
    EXPECT_EQ(CountLog("cSoundManager", "Init: BASS_Init, code: "), 1);
    EXPECT_EQ(CountLog("CreateSoundManager", "Init"), 1);
    EXPECT_EQ(g_soundManager->GetMusics().size(), 1u);

    PlaySoundOnce("click");
    EXPECT_EQ(CountLog("cSound", "constructor: sound buffer not found 'click'"), 1);
    EXPECT_EQ(CountLog("cSound", "Play: invalid sound (id = 0)"), 1);
    // Even without a buffer the caller gets an object and must end it with StopAndDelete.
    vgk::cSound* loop = PlaySoundLoop("rain");
    loop->StopAndDelete();
    PlayMusic("theme");
    EXPECT_EQ(CountLog("cMusic", "Play: invalid music 'unnamed'"), 1);
    g_soundManager->SetVolume(0.5f, 1);
    EXPECT_EQ(GetSoundVolume(), 0.5f);
    g_soundManager->SetPaused(true);
    g_soundManager->SetPaused(false);

    // Destroying succeeds even though the library never started; the failed BASS_Free only leaves
    // a log line.
    EXPECT_TRUE(DestroySoundManager());
    EXPECT_EQ(CountLog("cSoundManager", "Free: BASS_Free"), 1);
}
}
