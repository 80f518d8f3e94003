/*
 * Checks that a weather name sets the level's tint, particle emitters and sound loop, and that
 * lightning keeps its timing, sound and drawing. The thunder test replays the random draws in
 * Sequence from the seed given to g_middle, so its expected values depend on the order in which
 * the lightning draws. TakeSounds hands over the sounds recorded so far, so a call that ignores
 * the result just empties the record. The fixture's loop holds the running sound, which TearDown
 * stops if a test has not.
 */
#include "engine/audio/Sound.h"
#include "engine/render/Batch.h"
#include "game/framework/ParticleManager.h"
#include "game/rules/Lightning.h"
#include "game/rules/Weather.h"
#include "game/world/tests/WorldFixture.h"

namespace
{
// The application's sequence as the lightning draws it.
struct Sequence
{
    uint32_t seed;
    int Next()
    {
        // Unsigned arithmetic wraps at 32 bits and the low 15 bits are the draw: seed 1 becomes
        // 69070, which gives 3534.
        seed = seed * 69069u + 1u;
        return static_cast<int>(seed & 0x7FFF);
    }
};
}  // namespace

class WeatherTest : public WorldTest
{
protected:
    void TearDown() override
    {
        if (loop)
            loop->StopAndDelete();
        // The manager is reached through g_middle, so it is cleared before the base fixture tears
        // down.
        g_middle->GetParticleManager()->Clear();
        WorldTest::TearDown();
    }
    cParticleManager& Particles() { return *g_middle->GetParticleManager(); }

    vgk::cSound* loop = nullptr;
};

TEST_F(WeatherTest, EachNameTintsTheLevelAndStartsItsParticles)
{
    struct Case
    {
        const char* name;
        uint32_t tint;
        int rain, snow, shine;
        bool loops;
    };
    const Case cases[] = {
        {"snow", 0xFFFFFFFF, 0, 1, 0, false}, {"rain", 0xFFC8C8C8, 1, 0, 0, true},
        {"shine", 0xFFFFFFDC, 0, 0, 1, false}, {"night", 0xFF6060C0, 0, 0, 0, false},
        {"Rain", 0xFFFFFFFF, 0, 0, 0, false},  {"", 0xFFFFFFFF, 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        // No case expects this tint, so a name that left the tint alone would fail; "Rain" with a
        // capital must still set white.
        level->SetTint(0x12345678);
        SetLevelWeather(*level, c.name, loop);
        EXPECT_EQ(level->GetTint(), c.tint) << c.name;
        EXPECT_EQ(Particles().GetRain().GetEmitterCount(), c.rain) << c.name;
        EXPECT_EQ(Particles().GetSnow().GetEmitterCount(), c.snow) << c.name;
        EXPECT_EQ(Particles().GetShine().GetEmitterCount(), c.shine) << c.name;
        EXPECT_EQ(loop != nullptr, c.loops) << c.name;
        // The next case must start with a null loop and no emitters, or it would be judged by what
        // this one left.
        if (loop)
            loop->StopAndDelete();
        loop = nullptr;
        Particles().Clear();
    }
}

TEST_F(WeatherTest, RainKeepsALoopThatAlreadyRuns)
{
    loop = PlaySoundLoop("storm");
    vgk::cSound* storm = loop;
    // Empties the record, so the check below sees only what SetLevelWeather plays.
    TakeSounds();
    SetLevelWeather(*level, "rain", loop);
    EXPECT_EQ(loop, storm);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Particles().GetRain().GetEmitterCount(), 1);
}

TEST_F(WeatherTest, OffLightningNeverThunders)
{
    cLightning lightning;
    lightning.Reset();
    // An hour at 30 steps a second. Taking a step's time from FLT_MAX rounds back to FLT_MAX, so
    // the exact comparison below holds.
    for (int i = 0; i < 30 * 60 * 60; ++i)
        lightning.Update();
    EXPECT_EQ(lightning.GetThunderTimer(), FLT_MAX);
    EXPECT_EQ(lightning.GetFlashLeft(), 0.0f);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(WeatherTest, ThunderFlashesAsItsDrawsSay)
{
    for (uint32_t seed : {1u, 7u, 12345u, 99u})
    {
        g_middle->SetSeed(seed);
        Sequence draws{seed};
        cLightning lightning;
        lightning.ScheduleThunder(1.7f);
        TakeSounds();

        int step = 0;
        // Ends on the step that thunders, because the next wait is at least 10 s.
        while (lightning.GetThunderTimer() < 5.0f)
        {
            lightning.Update();
            ++step;
        }
        // The thunder comes 52 steps after it was scheduled and shows its first flash at once.
        EXPECT_EQ(step, 52) << seed;
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"lighting"}) << seed;
        // The first draw gives the number of flashes, the second the next wait: seed 1 draws 3534
        // and 1015, so 417 / 100 = 4 flashes and about 10.15 s.
        const int flashes = (draws.Next() % 201 + 300) / 100;
        const float thunder = 10.0f + 5.0f * static_cast<float>(draws.Next()) / 32768.0f;
        EXPECT_FLOAT_EQ(lightning.GetThunderTimer(), thunder) << seed;
        EXPECT_GT(lightning.GetFlashLeft(), 0.0f);

        // The flash already showing counts as step 0. Five flashes at most 8 steps apart start by
        // step 32, well within the 60 steps watched.
        std::vector<int> starts{0};
        bool shown = true;
        int visible = 1;
        for (int i = 1; i < 60; ++i)
        {
            lightning.Update();
            const bool now = lightning.GetFlashLeft() > 0.0f;
            if (now && !shown)
                starts.push_back(i);
            visible += now;
            shown = now;
        }
        ASSERT_EQ(static_cast<int>(starts.size()), flashes) << seed;
        for (size_t i = 1; i < starts.size(); ++i)
        {
            const int gap = starts[i] - starts[i - 1];
            EXPECT_TRUE(gap == 7 || gap == 8) << seed << " gap " << gap;
        }
        // Each flash lasts 0.12 to 0.17 s: three to five steps.
        EXPECT_GE(visible, 3 * flashes);
        EXPECT_LE(visible, 5 * flashes);
    }
}

TEST_F(WeatherTest, AFlashDrawsOneQuarterWhiteQuadOverTheScreen)
{
    cBatch batch;
    cLightning lightning;
    lightning.Draw(&batch);
    EXPECT_EQ(batch.GetRunCount(), 0);

    lightning.ScheduleThunder(0.0f);
    lightning.Update();
    // One run of six vertices, all in the flash's colour, shows that Draw discards what the batch
    // held before.
    batch.PushQuad(nullptr, rect{0, 0, 1, 1}, rect{5, 5, 5, 5}, 0xFF000000);
    lightning.Draw(&batch);
    ASSERT_EQ(batch.GetRunCount(), 1);
    ASSERT_EQ(batch.GetRun(0).count, 6);
    EXPECT_EQ(batch.GetRun(0).texture, nullptr);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 6; ++i)
    {
        const cBatchVertex& v = batch.GetVertices()[i];
        EXPECT_EQ(v.color, 0x40FFFFFFu);
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(maxX, 1024.0f);
    EXPECT_EQ(minY, 0.0f);
    EXPECT_EQ(maxY, 768.0f);
}
