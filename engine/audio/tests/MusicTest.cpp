/*
 * Plays flat-level tracks and reads their fades back from the rendered output. Each test starts
 * with two stream tracks, day at 0.5 and night at 0.25, so the level alone tells which of them
 * sounds and how far its fade has come. Playback moves on as frames are rendered, so an expected
 * level depends on the Render, LevelAfter, Peak and Settle calls before it.
 */
#include "engine/audio/tests/SoundManagerFixture.h"

namespace
{
class MusicTest : public cSoundManagerFixture
{
protected:
    void SetUp() override
    {
        cSoundManagerFixture::SetUp();
        AddStreamTrack("day", fixtures::MakeFlatWave(kRate, kRate * 6, 0.5f));
        AddStreamTrack("night", fixtures::MakeFlatWave(kRate, kRate * 6, 0.25f));
    }
    vgk::cMusic* Track(const std::string& name)
    {
        // FindMusic gives 0 for an unknown name, so a misspelt one yields the unnamed placeholder,
        // not a failure.
        return g_soundManager->GetMusics()[static_cast<size_t>(g_soundManager->FindMusic(name))];
    }
};

TEST_F(MusicTest, PlayMusicFadesInFromSilence)
{
    PlayMusic("day");
    EXPECT_TRUE(Track("day")->IsPlaying());
    // Skips the limiter's delay, which puts the next half second at the middle of the fade: 0.5 *
    // 0.5 = 0.25.
    Settle();
    EXPECT_NEAR(LevelAfter(kRate / 2), 0.25f, 1e-3);
    EXPECT_NEAR(LevelAfter(kRate / 2), 0.5f, 1e-3);
}

TEST_F(MusicTest, AnotherTrackCrossFadesOverOneSecond)
{
    PlayMusic("day");
    Render(kRate);
    PlayMusic("night");
    // Halfway: day at half of 0.5, night at half of 0.25.
    EXPECT_NEAR(LevelAfter(kRate / 2), 0.25f + 0.125f, 1e-3);
    EXPECT_TRUE(Track("day")->IsPlaying());
    Render(kRate / 2 + 10);
    EXPECT_FALSE(Track("day")->IsPlaying());
    EXPECT_TRUE(Track("night")->IsPlaying());
    EXPECT_NEAR(LevelAfter(100), 0.25f, 1e-3);
}

TEST_F(MusicTest, TheCurrentTrackKeepsPlaying)
{
    PlayMusic("day");
    Render(kRate * 2);
    PlayMusic("day");
    Settle();
    // It dips to silence and rises again, never stopping.
    EXPECT_NEAR(LevelAfter(10), 0.0f, 1e-3);
    Render(kRate);
    EXPECT_TRUE(Track("day")->IsPlaying());
    EXPECT_NEAR(LevelAfter(100), 0.5f, 1e-3);
}

TEST_F(MusicTest, UnknownTrackLogsAndFadesOutWhatPlays)
{
    PlayMusic("day");
    Render(kRate);
    // No track has this name, so the lookup ends at the placeholder, which is why the log says
    // 'unnamed' and not 'dusk'.
    PlayMusic("dusk");
    EXPECT_EQ(CountLog("cMusic", "Play: invalid music 'unnamed'"), 1);
    Render(kRate + 10);
    EXPECT_FALSE(Track("day")->IsPlaying());
    Settle();
    EXPECT_EQ(Peak(100), 0.0f);
}

TEST_F(MusicTest, TrackStartedWhilePausedPlaysSilently)
{
    g_soundManager->SetPaused(true);
    PlayMusic("day");
    EXPECT_TRUE(Track("day")->IsPlaying());
    EXPECT_TRUE(g_soundManager->IsPaused());
    EXPECT_EQ(Peak(kRate), 0.0f);
    g_soundManager->SetPaused(false);
    Render(kRate);
    EXPECT_NEAR(LevelAfter(100), 0.5f, 1e-3);
}

TEST_F(MusicTest, ModuleStartsAtItsStartOrder)
{
    AddModule("song", fixtures::MakeModule(3));
    vgk::cMusic* song = new vgk::cMusic("song", "song", 2);
    const DWORD handle = song->GetHandle();
    ASSERT_NE(handle, 0u);
    PlayMusic("song");
    EXPECT_TRUE(song->IsPlaying());
    // The low word is the order and the high word the row, hence the mask; it is read before
    // rendering moves the position on.
    EXPECT_EQ(BASS_ChannelGetPosition(handle, BASS_POS_MUSIC_ORDER) & 0xFFFF, 2u);
    Render(kRate / 2);
    EXPECT_GT(Peak(1000), 0.0f);

    // A start order the module does not have leaves the track stopped.
    vgk::cMusic* beyond = new vgk::cMusic("beyond", "song", 7);
    song->Fade(0.0f, false);
    EXPECT_FALSE(beyond->Play());
    EXPECT_EQ(CountLog("cMusic", "Play: BASS_ChannelSetPosition"), 1);
}

TEST_F(MusicTest, TrackWithoutItsBufferIsInvalid)
{
    vgk::cMusic* lost = new vgk::cMusic("lost", "no-such-module");
    EXPECT_EQ(lost->GetHandle(), 0u);
    EXPECT_FALSE(lost->Play());
    EXPECT_FALSE(lost->Fade(1.0f, true));
    EXPECT_EQ(CountLog("cMusic", "Play: invalid music 'lost'"), 1);
}
}
