// Particle effects from their preset texts: the table, the parameters, drawing and steering.

#include "engine/render/Batch.h"
#include "engine/files/Image.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/FrameParticleSystem.h"
#include "game/scene/ParticleEffect.h"
#include "game/scene/ParticlePresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// Every preset's name; its numbers are its row's.
const char* const kPresetNames[] = {"fog",    "fire",       "smoke",      "build_smoke",     "snow",
                                    "leaves", "pillar_snow", "hearts",    "wood_spark",      "stars_tail",
                                    "explosion_smoke", "green_fog", "foam"};

// Compares within float rounding, and the text names the preset or case when a check made in a
// loop fails.
void ExpectVec(const vec3& actual, const vec3& expected, const std::string& what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

class ParticleEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same small image goes in under each name. The tests only compare which texture a
        // system holds, so the content does not matter, but the names must be registered before an
        // effect is created.
        cImage image(0, 2, 2, 1);
        for (const char* name : {"part_fog", "part_fire", "part_smoke", "part_snow", "part_leaf",
                                 "part_heart", "part_wood", "part_star_alpha", "part_fog_green"})
            RegisterTexture(name, image);
    }
    // The registry is global, so its entries would otherwise carry over into the next test.
    void TearDown() override { g_textureRegistry.clear(); }

    // The effects keep a pointer to this batch. As a fixture member it outlives the effects, which
    // are local to the test bodies.
    cBatch batch;
};
}  // namespace

// An effect made from a preset's name is its row: its system, pool and texture, and an
// emitter with the row's values.
TEST_F(ParticleEffectTest, PresetsMatchTheTable)
{
    for (const char* name : kPresetNames)
    {
        const std::string what = name;
        const cParticlePreset* row = FindParticlePreset(name, name);
        ASSERT_NE(row, nullptr) << what;
        cParticleEffect effect;
        effect.Create(&batch, name);
        // A row with atlas columns puts its particles in the atlas system, a row without them in
        // the plain one. The other system must stay null, which is checked just below.
        const bool atlas = row->atlasColumns > 0;
        cParticleSystem* system = atlas ? effect.GetAtlas() : effect.GetSystem();
        ASSERT_NE(system, nullptr) << what;
        EXPECT_EQ(atlas ? effect.GetSystem() : effect.GetAtlas(), nullptr) << what;
        EXPECT_EQ(system->GetPoolSize(), row->poolSize) << what;
        EXPECT_EQ(system->GetTexture(), FindTexture(row->texture)) << what;
        EXPECT_EQ(system->GetBatch(), &batch) << what;
        ASSERT_EQ(system->GetEmitterCount(), 1) << what;
        const cParticleEmitter* e = effect.GetFirstEmitter();
        ASSERT_EQ(system->GetEmitter(0), e) << what;
        EXPECT_EQ(effect.GetSecondEmitter(), nullptr) << what;
        EXPECT_FLOAT_EQ(e->interval, row->interval) << what;
        // The accumulator starts with a whole interval in it, so the first particle does not have
        // to wait for one to pass.
        EXPECT_FLOAT_EQ(e->accumulator, row->interval) << what;
        // The rate is the interval turned over: an interval of 0.2 seconds is 5 particles a
        // second.
        EXPECT_FLOAT_EQ(effect.GetFirstRate(), 1.0f / row->interval) << what;
        EXPECT_FLOAT_EQ(e->spread, row->spread) << what;
        EXPECT_FLOAT_EQ(e->lifeMin, row->lifeMin) << what;
        EXPECT_FLOAT_EQ(e->lifeMax, row->lifeMax) << what;
        EXPECT_FLOAT_EQ(e->sizeMin, row->sizeMin) << what;
        EXPECT_FLOAT_EQ(e->sizeMax, row->sizeMax) << what;
        // The stretch is compared with a constant, not with the row: each preset starts at 1.
        EXPECT_FLOAT_EQ(e->stretch, 1.0f) << what;
        EXPECT_FLOAT_EQ(e->sizeSpeed, row->sizeSpeed) << what;
        ExpectVec(e->velocityMin, row->velocityMin, what);
        ExpectVec(e->velocityMax, row->velocityMax, what);
        ExpectVec(e->acceleration, row->acceleration, what);
        EXPECT_EQ(e->fadeByLife, row->fadeByLife) << what;
        EXPECT_EQ(e->colorStart, row->colorStart) << what;
        EXPECT_EQ(e->colorMiddle, row->colorMiddle) << what;
        EXPECT_EQ(e->colorEnd, row->colorEnd) << what;
        EXPECT_FLOAT_EQ(e->angleMin, row->angleMin) << what;
        EXPECT_FLOAT_EQ(e->angleMax, row->angleMax) << what;
        EXPECT_FLOAT_EQ(e->spinMin, row->spinMin) << what;
        EXPECT_FLOAT_EQ(e->spinMax, row->spinMax) << what;
    }
    cParticleEffect fire;
    fire.Create(&batch, "fire");
    EXPECT_EQ(fire.GetAtlas()->GetColumns(), 8);
    EXPECT_EQ(fire.GetAtlas()->GetRows(), 4);
    // A frame's size is its share of the texture: 1 / 8 = 0.125 across and 1 / 4 = 0.25 down.
    EXPECT_FLOAT_EQ(fire.GetAtlas()->GetFrameWidth(), 0.125f);
    EXPECT_FLOAT_EQ(fire.GetAtlas()->GetFrameHeight(), 0.25f);
}

TEST_F(ParticleEffectTest, ParametersSetTheSpreadOfThePresetsThatTakeThem)
{
    struct Case
    {
        const char* text;
        float spread;
    };
    // A missing or empty parameter keeps the preset's own spread, 128 for snow, but text that is
    // not a number counts as 0. Leading blanks and a sign are accepted and anything after the
    // digits is ignored, so " \t-12x" gives -12. The hearts preset accepts a parameter but keeps
    // its 5.
    for (const Case& c : {Case{"snow=64", 64}, Case{"snow", 128}, Case{"snow=", 128},
                          Case{"snow=abc", 0}, Case{"snow= \t-12x", -12}, Case{"leaves=7", 7},
                          Case{"build_smoke=10", 10}, Case{"pillar_snow=3", 3},
                          Case{"explosion_smoke=99", 99}, Case{"hearts=99", 5},
                          Case{"hearts", 5}})
    {
        cParticleEffect effect;
        effect.Create(&batch, c.text);
        ASSERT_NE(effect.GetFirstEmitter(), nullptr) << c.text;
        EXPECT_FLOAT_EQ(effect.GetFirstEmitter()->spread, c.spread) << c.text;
    }
}

TEST_F(ParticleEffectTest, UnknownTextsGiveAnEmptyEffect)
{
    // Names match exactly, including their case. For presets such as fire, fog and foam an equals
    // sign alone is enough to make the text unknown, even with nothing behind it. Only "=" starts
    // a parameter, so "snow;64" is not a name either.
    for (const char* text : {"", "nonsense", "fire=1", "fog=x", "foam=", "stars_tail=2", "Snow",
                             "=snow", "fire_with_smoke=1", "snow;64"})
    {
        cParticleEffect effect;
        effect.Create(&batch, text);
        EXPECT_EQ(effect.GetSystem(), nullptr) << text;
        EXPECT_EQ(effect.GetAtlas(), nullptr) << text;
        // Nothing is left behind that no one would free.
        EXPECT_EQ(effect.GetFirstEmitter(), nullptr) << text;
        EXPECT_FLOAT_EQ(effect.GetFirstRate(), 0.0f) << text;
        // Each call has to cope with having neither system nor emitter, so a caller need not check
        // whether the text was known. The draw must not even open a run in the batch.
        effect.SetPosition({1.0f, 2.0f});
        effect.SetDirection({1.0f, 0.0f}, 5.0f);
        effect.SetEmitting(true);
        effect.Update(0.1f);
        effect.Draw(mat4());
        EXPECT_EQ(batch.GetRunCount(), 0) << text;
    }
}

TEST_F(ParticleEffectTest, FireWithSmokeDrawsTheSmokeUnderTheFlames)
{
    cParticleEffect effect;
    effect.Create(&batch, "fire_with_smoke");
    ASSERT_NE(effect.GetAtlas(), nullptr);
    ASSERT_NE(effect.GetSystem(), nullptr);
    EXPECT_EQ(effect.GetAtlas()->GetEmitter(0), effect.GetFirstEmitter());
    EXPECT_EQ(effect.GetSystem()->GetEmitter(0), effect.GetSecondEmitter());
    // The two rates are kept apart, and the intervals checked at the end come from them: 1 / 5 =
    // 0.2 for the flames and 1 / 1.5 = 0.6667 for the smoke.
    EXPECT_FLOAT_EQ(effect.GetFirstRate(), 5.0f);
    EXPECT_FLOAT_EQ(effect.GetSecondRate(), 1.5f);
    EXPECT_FLOAT_EQ(effect.GetSecondEmitter()->sizeSpeed, 2.0f);

    effect.SetPosition({100.0f, 50.0f});
    // One second in all, longer than either interval, so both systems have had time to emit.
    for (int i = 0; i < 10; ++i)
        effect.Update(0.1f);
    effect.Draw(mat4());
    // The order of the runs is the order of drawing: the smoke has to be run 0 for the flames to
    // lie over it. The different textures keep the two from merging into one run.
    ASSERT_EQ(batch.GetRunCount(), 2);
    EXPECT_EQ(batch.GetRun(0).texture, FindTexture("part_smoke"));
    // A quad is two triangles, so six vertices.
    EXPECT_EQ(batch.GetRun(0).count, effect.GetSystem()->GetQuadCount() * 6);
    EXPECT_EQ(batch.GetRun(1).texture, FindTexture("part_fire"));
    EXPECT_EQ(batch.GetRun(1).count, effect.GetAtlas()->GetQuadCount() * 6);
    EXPECT_GT(effect.GetAtlas()->GetQuadCount(), 0);

    // Off: the particles in flight go on; on again: both emitters from both rates.
    effect.SetEmitting(false);
    // Turning off zeroes both the interval and the accumulator of an emitter, so no saved-up time
    // is left to release a particle later.
    EXPECT_FLOAT_EQ(effect.GetFirstEmitter()->interval, 0.0f);
    EXPECT_FLOAT_EQ(effect.GetSecondEmitter()->accumulator, 0.0f);
    effect.SetEmitting(true);
    // The zeroed interval cannot restore itself, so the effect rebuilds it from the rate it keeps.
    // The accumulator is filled again as well, as it is after Create.
    EXPECT_FLOAT_EQ(effect.GetFirstEmitter()->interval, 0.2f);
    EXPECT_FLOAT_EQ(effect.GetSecondEmitter()->interval, 0.6666667f);
    EXPECT_FLOAT_EQ(effect.GetSecondEmitter()->accumulator, 0.6666667f);
}

TEST_F(ParticleEffectTest, FullBatchSkipsTheSystem)
{
    cParticleEffect effect;
    effect.Create(&batch, "snow");
    for (int i = 0; i < 10; ++i)
        effect.Update(0.1f);
    // Without live particles the empty run checked at the end would prove nothing.
    ASSERT_GT(effect.GetSystem()->GetQuadCount(), 0);
    // Leaves room for only ten vertices, which is a single quad of six.
    ASSERT_NE(batch.Push(nullptr, cBatch::kMaxVertices - 10), nullptr);
    effect.Draw(mat4());
    EXPECT_EQ(batch.GetRun(0).count, cBatch::kMaxVertices - 10);
    // A system that does not fit is left out whole, not cut to the space that remains: its run
    // stays empty and the vertices pushed before it are untouched.
    EXPECT_EQ(batch.GetRun(batch.GetRunCount() - 1).count, 0);
}

TEST_F(ParticleEffectTest, DirectionSteersTheFirstEmitterWithinItsCone)
{
    cParticleEffect effect;
    effect.Create(&batch, "foam");
    // A zero vector has no angle to steer by, so the velocity stays at zero whatever the speed.
    effect.SetDirection({0.0f, 0.0f}, 10.0f);
    ExpectVec(effect.GetFirstEmitter()->velocityMax, {}, "zero direction");
    // Only the angle of the direction counts, not its length: (0, 2) at speed 10 gives a speed of
    // 10, not 20.
    effect.SetDirection({0.0f, 2.0f}, 10.0f);
    const float cone = 0.19634955f;
    const float up = std::atan2(2.0f, 0.0f);
    // Min and max are the two edges of the cone, not ordered component by component. Around
    // straight up, 90 degrees, with 11.25 to each side, x is about 1.95 in the minimum and -1.95
    // in the maximum, while y is about 9.81 in both.
    ExpectVec(effect.GetFirstEmitter()->velocityMin,
              {10.0f * std::cos(up - cone), 10.0f * std::sin(up - cone), 0.0f}, "min");
    ExpectVec(effect.GetFirstEmitter()->velocityMax,
              {10.0f * std::cos(up + cone), 10.0f * std::sin(up + cone), 0.0f}, "max");
    effect.SetPosition({7.0f, 8.0f});
    ExpectVec(effect.GetFirstEmitter()->position, {7.0f, 8.0f, 0.0f}, "position");
}

TEST_F(ParticleEffectTest, SecondCreateReplacesTheFirstCompletely)
{
    cParticleEffect effect;
    effect.Create(&batch, "snow");
    // Runs the snow first so that live particles and a high-water mark exist; anything carried
    // over into the fog would then show.
    for (int i = 0; i < 10; ++i)
        effect.Update(0.1f);
    effect.Create(&batch, "fog");
    EXPECT_EQ(effect.GetSystem()->GetPoolSize(), 15);
    EXPECT_EQ(effect.GetSystem()->GetHighWater(), 0);
    EXPECT_EQ(effect.GetSystem()->GetQuadCount(), 0);
    EXPECT_EQ(effect.GetSystem()->GetTexture(), FindTexture("part_fog"));
    // Clear leaves the effect as empty as one made from an unknown text, the emitter pointer
    // included, so nothing points at a freed emitter.
    effect.Clear();
    EXPECT_EQ(effect.GetSystem(), nullptr);
    EXPECT_EQ(effect.GetFirstEmitter(), nullptr);
}

TEST_F(ParticleEffectTest, MissingTextureLeavesTheSystemUntextured)
{
    // Undoes what SetUp registered, before Create looks for the texture.
    g_textureRegistry.clear();
    cParticleEffect effect;
    effect.Create(&batch, "stars_tail");
    // A known preset still gets its system when the texture is not found; only an unknown text
    // gives none.
    ASSERT_NE(effect.GetSystem(), nullptr);
    EXPECT_EQ(effect.GetSystem()->GetTexture(), nullptr);
}
