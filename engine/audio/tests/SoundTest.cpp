#include "engine/audio/tests/SoundManagerFixture.h"

namespace
{
class SoundTest : public cSoundManagerFixture
{
};

TEST_F(SoundTest, UnknownNameWarnsAtConstructionAndAtTheFirstPlay)
{
    PlaySoundOnce("missing");
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[lines.size() - 2].find("constructor: sound buffer not found 'missing'"), std::string::npos);
    EXPECT_NE(lines.back().find("Play: invalid sound (id = 0)"), std::string::npos);

    vgk::cSound placeholder("unnamed");
    EXPECT_EQ(CountLog("cSound", "'unnamed'"), 0);
    EXPECT_FALSE(placeholder.Play());
    EXPECT_FALSE(placeholder.Play());
    EXPECT_EQ(CountLog("cSound", "Play: invalid sound (id = 0)"), 2);  // once per sound
}

TEST_F(SoundTest, OneShotPlaysOnAfterItsSoundIsGone)
{
    AddSample("click", fixtures::MakeFlatWave(kRate, kRate / 10, 0.5f));
    PlaySoundOnce("click");
    EXPECT_NEAR(LevelAfter(1000), 0.5f, 1e-3);
    // It ends by itself.
    Render(kRate / 10);
    EXPECT_EQ(Peak(100), 0.0f);
}

TEST_F(SoundTest, LoopPlaysUntilStopAndDelete)
{
    AddSample("rain", fixtures::MakeFlatWave(kRate, 1000, 0.25f));
    vgk::cSound* rain = PlaySoundLoop("rain");
    Render(5500);
    EXPECT_NEAR(LevelAfter(100), 0.25f, 1e-3);
    rain->StopAndDelete();
    Settle();
    EXPECT_EQ(Peak(100), 0.0f);
}

TEST_F(SoundTest, DestroyingALoopingSoundStopsIt)
{
    AddSample("rain", fixtures::MakeFlatWave(kRate, 1000, 0.25f));
    {
        vgk::cSound rain("rain");
        rain.SetLoop();
        ASSERT_TRUE(rain.Play());
        Render(2500);
    }
    Settle();
    EXPECT_EQ(Peak(100), 0.0f);
}

TEST_F(SoundTest, SoundVolumeScalesEffects)
{
    AddSample("click", fixtures::MakeFlatWave(kRate, kRate, 0.5f));
    g_soundManager->SetVolume(0.5f, 1);
    PlaySoundOnce("click");
    EXPECT_NEAR(LevelAfter(100), 0.25f, 1e-3);
}

TEST_F(SoundTest, BusySampleTakesOverItsOldestVoice)
{
    AddSample("typing", fixtures::MakeFlatWave(kRate, kRate * 3, 0.25f), 2);
    for (int i = 0; i < 3; ++i)
    {
        for (int step = 0; step < 3; ++step)  // 100 ms on, so that it starts again
            g_soundManager->NextStep();
        PlaySoundOnce("typing");
        Render(100);
    }
    // Two voices at most, however many plays, once the voice taken over has faded; the older
    // ducked to half under the newer.
    Render(kRate);
    EXPECT_NEAR(LevelAfter(100), 0.375f, 1e-3);
    EXPECT_EQ(CountLog("cSound", "Init: BASS_SampleGetChannel"), 0);
}

TEST_F(SoundTest, ASoundOrATakeOfItStartedAgainWithin100MsSoundsOnce)
{
    AddSample("fire", fixtures::MakeFlatWave(kRate, kRate, 0.25f), 4);
    AddSample("fire1", fixtures::MakeFlatWave(kRate, kRate, 0.5f), 4);
    for (int i = 0; i < 3; ++i)
        PlaySoundOnce("fire");
    PlaySoundOnce("fire1");
    EXPECT_NEAR(LevelAfter(1000), 0.25f, 1e-3);
    // One and two steps later (67 ms) it is held; three steps (100 ms) after its start it
    // sounds, over the first, ducked to half.
    const float levels[] = {0.25f, 0.25f, 0.375f};
    for (float level : levels)
    {
        g_soundManager->NextStep();
        PlaySoundOnce("fire");
        EXPECT_NEAR(LevelAfter(1000), level, 1e-3);
    }
}

TEST_F(SoundTest, AnEffectUnderNewerOnesIsDuckedUntilTheyEnd)
{
    AddSample("fire", fixtures::MakeFlatWave(kRate, kRate, 0.25f));
    AddSample("take", fixtures::MakeFlatWave(kRate, kRate / 10, 0.5f));
    AddSample("click", fixtures::MakeFlatWave(kRate, kRate / 10, 0.125f));
    PlaySoundOnce("fire");
    EXPECT_NEAR(LevelAfter(1000), 0.25f, 1e-3);
    PlaySoundOnce("take");  // another sound in the same step still sounds, over it
    EXPECT_NEAR(LevelAfter(1000), 0.125f + 0.5f, 1e-3);
    PlaySoundOnce("click");  // ducks each older one once
    EXPECT_NEAR(LevelAfter(1000), 0.125f + 0.25f + 0.125f, 1e-3);
    Render(kRate / 10);
    g_soundManager->NextStep();
    EXPECT_NEAR(LevelAfter(1000), 0.25f, 1e-3);
}
}
