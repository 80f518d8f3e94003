// Particle effects from their preset texts: the table, the parameters, drawing and steering.

#include "engine/render/Batch.h"
#include "engine/files/Image.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/FrameParticleSystem.h"
#include "game/scene/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
struct Golden
{
    const char* text;
    bool atlas;
    int pool;
    const char* texture;
    float interval;
    float spread;
    float life[2];
    float size[2];
    float sizeSpeed;
    vec3 velocityMin;
    vec3 velocityMax;
    vec3 acceleration;
    int fade;
    uint32_t colors[3];
    float angle[2];
    float spin[2];
};

constexpr uint32_t W = 0xFFFFFFFFu;
constexpr uint32_t C = 0x00FFFFFFu;

// clang-format off
const Golden kGolden[] = {
    {"fog", false, 15, "part_fog", 2.0f, 32, {10, 11}, {54, 64}, 1, {-2, -2, -2}, {2, 2, 2}, {}, 0, {C, W, C}, {0, 6.2831855f}, {-0.1f, 0.1f}},
    {"fire", true, 15, "part_fire", 0.2f, 0, {2, 2.5f}, {10, 16}, 0, {-10, 25, 0}, {10, 30, 0}, {}, 1, {W, W, W}, {0, 0}, {0, 0}},
    {"smoke", false, 15, "part_smoke", 0.6666667f, 0, {5, 7}, {10, 15}, 2, {-1, 15, -1}, {1, 20, 1}, {}, 0, {0x00C5C5C5u, 0xFF808080u, 0}, {0, 0}, {-0.5f, 0.5f}},
    {"build_smoke", false, 15, "part_smoke", 0.25f, 24, {1, 3}, {16, 24}, 8, {-1, -1, 0}, {1, 1, 0}, {}, 0, {C, W, C}, {0, 0}, {0, 0}},
    {"snow", false, 120, "part_snow", 0.016666668f, 128, {1.5f, 2}, {2, 3}, 0, {-25, -40, 0}, {25, -25, 0}, {}, 0, {C, W, C}, {0, 0}, {0, 0}},
    {"leaves", false, 30, "part_leaf", 0.05f, 32, {1.3f, 1.3f}, {6, 10}, 0, {-5, -100, -5}, {5, -90, 5}, {}, 0, {C, W, 0x80FFFFFFu}, {0, 0}, {-4, 4}},
    {"pillar_snow", false, 40, "part_snow", 0.033333335f, 32, {1.2f, 1.2f}, {3, 4}, 0, {-5, -120, -5}, {5, -100, 5}, {}, 0, {C, W, W}, {0, 0}, {0, 0}},
    {"hearts", false, 15, "part_heart", 0.5f, 5, {5, 5}, {6, 6}, 1.1f, {-3, 15, -3}, {3, 15, 3}, {}, 0, {C, W, 0x20FFFFFFu}, {0, 0}, {0, 0}},
    {"wood_spark", false, 15, "part_wood", 0.0033333334f, 8, {0.7f, 1}, {8, 10}, 0, {20, 20, 0}, {80, 40, 0}, {0, -16, 0}, 1, {W, W, W}, {0, 0}, {0, -5}},
    {"stars_tail", false, 150, "part_star_alpha", 0.05f, 6, {3, 4}, {5, 6}, -0.2f, {-3, -3, -3}, {3, 3, 3}, {}, 1, {W, W, W}, {0, 0}, {-1, 1}},
    {"explosion_smoke", false, 130, "part_smoke", 0.033333335f, 24, {1, 3}, {16, 24}, 8, {-1, -1, 0}, {1, 1, 0}, {}, 0, {C, W, C}, {0, 0}, {0, 0}},
    {"green_fog", false, 30, "part_fog_green", 1.0f, 16, {10, 11}, {28, 36}, 1, {-1, -1, -1}, {1, 1, 1}, {}, 0, {0x00B4CC3Eu, 0xD8B4CC3Eu, 0x00B4CC3Eu}, {0, 6.2831855f}, {-0.2f, 0.2f}},
    {"foam", false, 15, "part_snow", 0.33333334f, 0, {3, 4}, {8, 10}, 2, {}, {}, {}, 1, {W, W, W}, {0, 0}, {0, 0}},
};
// clang-format on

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
        cImage image(0, 2, 2, 1);
        for (const char* name : {"part_fog", "part_fire", "part_smoke", "part_snow", "part_leaf",
                                 "part_heart", "part_wood", "part_star_alpha", "part_fog_green"})
            RegisterTexture(name, image);
    }
    void TearDown() override { g_textureRegistry.clear(); }

    cBatch batch;
};
}  // namespace

TEST_F(ParticleEffectTest, PresetsMatchTheTable)
{
    for (const Golden& g : kGolden)
    {
        cParticleEffect effect;
        effect.Create(&batch, g.text);
        const std::string what = g.text;
        cParticleSystem* system = g.atlas ? effect.GetAtlas() : effect.GetSystem();
        ASSERT_NE(system, nullptr) << what;
        EXPECT_EQ(g.atlas ? effect.GetSystem() : effect.GetAtlas(), nullptr) << what;
        EXPECT_EQ(system->GetPoolSize(), g.pool) << what;
        EXPECT_EQ(system->GetTexture(), FindTexture(g.texture)) << what;
        EXPECT_EQ(system->GetBatch(), &batch) << what;
        ASSERT_EQ(system->GetEmitterCount(), 1) << what;
        const cParticleEmitter* e = effect.GetFirstEmitter();
        ASSERT_EQ(system->GetEmitter(0), e) << what;
        EXPECT_EQ(effect.GetSecondEmitter(), nullptr) << what;
        EXPECT_FLOAT_EQ(e->interval, g.interval) << what;
        EXPECT_FLOAT_EQ(e->accumulator, g.interval) << what;
        EXPECT_FLOAT_EQ(effect.GetFirstRate(), 1.0f / g.interval) << what;
        EXPECT_FLOAT_EQ(e->spread, g.spread) << what;
        EXPECT_FLOAT_EQ(e->lifeMin, g.life[0]) << what;
        EXPECT_FLOAT_EQ(e->lifeMax, g.life[1]) << what;
        EXPECT_FLOAT_EQ(e->sizeMin, g.size[0]) << what;
        EXPECT_FLOAT_EQ(e->sizeMax, g.size[1]) << what;
        EXPECT_FLOAT_EQ(e->stretch, 1.0f) << what;
        EXPECT_FLOAT_EQ(e->sizeSpeed, g.sizeSpeed) << what;
        ExpectVec(e->velocityMin, g.velocityMin, what);
        ExpectVec(e->velocityMax, g.velocityMax, what);
        ExpectVec(e->acceleration, g.acceleration, what);
        EXPECT_EQ(e->fadeByLife, g.fade) << what;
        EXPECT_EQ(e->colorStart, g.colors[0]) << what;
        EXPECT_EQ(e->colorMiddle, g.colors[1]) << what;
        EXPECT_EQ(e->colorEnd, g.colors[2]) << what;
        EXPECT_FLOAT_EQ(e->angleMin, g.angle[0]) << what;
        EXPECT_FLOAT_EQ(e->angleMax, g.angle[1]) << what;
        EXPECT_FLOAT_EQ(e->spinMin, g.spin[0]) << what;
        EXPECT_FLOAT_EQ(e->spinMax, g.spin[1]) << what;
    }
    cParticleEffect fire;
    fire.Create(&batch, "fire");
    EXPECT_EQ(fire.GetAtlas()->GetColumns(), 8);
    EXPECT_EQ(fire.GetAtlas()->GetRows(), 4);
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
    EXPECT_FLOAT_EQ(effect.GetFirstRate(), 5.0f);
    EXPECT_FLOAT_EQ(effect.GetSecondRate(), 1.5f);
    EXPECT_FLOAT_EQ(effect.GetSecondEmitter()->sizeSpeed, 2.0f);

    effect.SetPosition({100.0f, 50.0f});
    for (int i = 0; i < 10; ++i)
        effect.Update(0.1f);
    effect.Draw(mat4());
    ASSERT_EQ(batch.GetRunCount(), 2);
    EXPECT_EQ(batch.GetRun(0).texture, FindTexture("part_smoke"));
    EXPECT_EQ(batch.GetRun(0).count, effect.GetSystem()->GetQuadCount() * 6);
    EXPECT_EQ(batch.GetRun(1).texture, FindTexture("part_fire"));
    EXPECT_EQ(batch.GetRun(1).count, effect.GetAtlas()->GetQuadCount() * 6);
    EXPECT_GT(effect.GetAtlas()->GetQuadCount(), 0);

    // Off: the particles in flight go on; on again: both emitters from both rates.
    effect.SetEmitting(false);
    EXPECT_FLOAT_EQ(effect.GetFirstEmitter()->interval, 0.0f);
    EXPECT_FLOAT_EQ(effect.GetSecondEmitter()->accumulator, 0.0f);
    effect.SetEmitting(true);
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
    ASSERT_GT(effect.GetSystem()->GetQuadCount(), 0);
    ASSERT_NE(batch.Push(nullptr, cBatch::kMaxVertices - 10), nullptr);
    effect.Draw(mat4());
    EXPECT_EQ(batch.GetRun(0).count, cBatch::kMaxVertices - 10);
    EXPECT_EQ(batch.GetRun(batch.GetRunCount() - 1).count, 0);
}

TEST_F(ParticleEffectTest, DirectionSteersTheFirstEmitterWithinItsCone)
{
    cParticleEffect effect;
    effect.Create(&batch, "foam");
    effect.SetDirection({0.0f, 0.0f}, 10.0f);
    ExpectVec(effect.GetFirstEmitter()->velocityMax, {}, "zero direction");
    effect.SetDirection({0.0f, 2.0f}, 10.0f);
    const float cone = 0.19634955f;
    const float up = std::atan2(2.0f, 0.0f);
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
    for (int i = 0; i < 10; ++i)
        effect.Update(0.1f);
    effect.Create(&batch, "fog");
    EXPECT_EQ(effect.GetSystem()->GetPoolSize(), 15);
    EXPECT_EQ(effect.GetSystem()->GetHighWater(), 0);
    EXPECT_EQ(effect.GetSystem()->GetQuadCount(), 0);
    EXPECT_EQ(effect.GetSystem()->GetTexture(), FindTexture("part_fog"));
    effect.Clear();
    EXPECT_EQ(effect.GetSystem(), nullptr);
    EXPECT_EQ(effect.GetFirstEmitter(), nullptr);
}

TEST_F(ParticleEffectTest, MissingTextureLeavesTheSystemUntextured)
{
    g_textureRegistry.clear();
    cParticleEffect effect;
    effect.Create(&batch, "stars_tail");
    ASSERT_NE(effect.GetSystem(), nullptr);
    EXPECT_EQ(effect.GetSystem()->GetTexture(), nullptr);
}
