#include "engine/audio/AmbienceBed.h"
#include "engine/audio/tests/SoundManagerFixture.h"

namespace
{
class AmbienceBedTest : public cSoundManagerFixture
{
protected:
    static int Frames(unsigned milliseconds)
    {
        return static_cast<int>(kRate * milliseconds / 1000);
    }
};

// The bed fades in, loops past the end of its sample, and a play of the same bed while it
// sounds leaves it untouched. Another bed fades in as the first fades out; when its screen
// goes, the bed fades away.
TEST_F(AmbienceBedTest, BedLoopsOnThroughPlaysAndPassesToTheNextWithoutAHole)
{
    AddSample("ambi_sea", fixtures::MakeFlatWave(kRate, kRate / 2, 0.25f));
    AddSample("ambi_sands", fixtures::MakeFlatWave(kRate, kRate / 2, 0.25f));
    vgk::cAmbienceBed bed;
    bed.Play("ambi_sea");
    Settle();
    EXPECT_NEAR(LevelAfter(Frames(vgk::cAmbienceBed::kFadeInMs / 2)), 0.125f, 2e-3);
    Render(kRate * 2);
    EXPECT_NEAR(LevelAfter(100), 0.25f, 1e-3);
    bed.Play("ambi_sea");
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(LevelAfter(kRate / 20), 0.25f, 1e-3) << "the same bed goes on as it was";

    bed.Play("ambi_sands");
    Settle();
    float least = 1.0f;
    for (int i = 0; i < 40; ++i)
        least = std::min(least, LevelAfter(Frames(vgk::cAmbienceBed::kFadeInMs) / 40));
    EXPECT_GE(least, 0.25f * 0.7f) << "no hole where one bed passes to the next";
    EXPECT_NEAR(LevelAfter(100), 0.25f, 1e-3);

    bed.FadeOut();
    Render(Frames(vgk::cAmbienceBed::kFadeOutMs));
    Settle();
    EXPECT_EQ(Peak(100), 0.0f);
    bed.FadeOut();  // twice is harmless
    bed.Play("missing");
    EXPECT_EQ(CountLog("cSound", "sound buffer not found 'missing'"), 1);
}
}  // namespace
