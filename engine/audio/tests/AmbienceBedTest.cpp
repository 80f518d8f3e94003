#include "engine/audio/AmbienceBed.h"
#include "engine/audio/tests/SoundManagerFixture.h"

namespace
{
class AmbienceBedTest : public cSoundManagerFixture
{
};

// Played again while it sounds, the bed never drops out: the voice before fades under the new
// play. When its screen goes, it fades away within the fade time.
TEST_F(AmbienceBedTest, PlaysPassOnWithoutAHoleAndTheBedFadesWhenItsScreenGoes)
{
    AddSample("ambi_sea", fixtures::MakeFlatWave(kRate, kRate * 3, 0.25f));
    vgk::cAmbienceBed bed;
    bed.Play("ambi_sea");
    EXPECT_NEAR(LevelAfter(1000), 0.25f, 1e-3);
    bed.Play("ambi_sea");
    Settle();
    EXPECT_GE(Peak(100), 0.25f);
    Render(kRate);
    EXPECT_NEAR(LevelAfter(100), 0.25f, 1e-3);
    bed.FadeOut();
    Render(static_cast<int>(kRate * vgk::cAmbienceBed::kFadeOutMs / 1000));
    Settle();
    EXPECT_EQ(Peak(100), 0.0f);
    bed.FadeOut();  // twice is harmless
    bed.Play("missing");
    EXPECT_EQ(CountLog("cSound", "sound buffer not found 'missing'"), 1);
}
}  // namespace
