// The weather set: its four pools, the emitters it adds, its handles and its textures.

#include "AppFixture.h"
#include "engine/base/FixedStep.h"
#include "engine/files/Image.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/ParticleManager.h"

#include <gtest/gtest.h>

namespace
{

// Counts by remaining life over the whole pool, so the slots above the high water mark are
// included. It is a template because the shine system stores another particle type than the rest.
template <class System>
int Alive(const System& system)
{
    int alive = 0;
    for (int i = 0; i < system.GetPoolSize(); ++i)
        alive += system.GetParticle(i).life > 0.0f ? 1 : 0;
    return alive;
}
}  // namespace

TEST(ParticleManagerTest, PoolsNeverExceedTheirSizes)
{
    cParticleManager manager;
    EXPECT_EQ(manager.GetRain().GetPoolSize(), 550);
    EXPECT_EQ(manager.GetSnow().GetPoolSize(), 550);
    EXPECT_EQ(manager.GetStars().GetPoolSize(), 1000);
    EXPECT_EQ(manager.GetShine().GetPoolSize(), 30);
    for (int i = 0; i < 3; ++i)
    {
        // Three emitters of each kind ask for more than the pools hold. One rain emitter makes a
        // drop every 1/300 s, so three make 900 a second for 550 slots. The shine rate of 100 a
        // second with lives of at least 5 s overfills 30 slots at once.
        manager.AddRain({512.0f, 384.0f}, 512.0f);
        manager.AddSnow({512.0f, 384.0f}, 512.0f);
        manager.AddShine({0.0f, 768.0f}, 768.0f, 100.0f, 5.0f, 8.0f);
    }
    for (int frame = 0; frame < 200; ++frame)
    {
        // Twenty bursts of 400 over the run keep pressing on the 1000 star slots.
        if (frame % 10 == 0)
            manager.AddStars(400, {100.0f, 100.0f}, 30.0f, 0xFFFFFFFFu);
        manager.Update(kFixedStep);
        EXPECT_LE(manager.GetRain().GetQuadCount(), 550);
        EXPECT_LE(manager.GetSnow().GetQuadCount(), 550);
        EXPECT_LE(manager.GetStars().GetQuadCount(), 1000);
        EXPECT_LE(manager.GetShine().GetQuadCount(), 30);
    }
    // Full pools: only the slots freed by this update's deaths are empty.
    EXPECT_GT(Alive(manager.GetRain()), 530);
    EXPECT_GT(Alive(manager.GetSnow()), 530);
    EXPECT_GT(Alive(manager.GetStars()), 980);
    EXPECT_EQ(Alive(manager.GetShine()), 30);
    // The high water mark is the index of the last used slot, not a count, so a full pool of 1000
    // gives 999.
    EXPECT_EQ(manager.GetStars().GetHighWater(), 999);
}

TEST(ParticleManagerTest, AddedEmittersCarryTheirWeather)
{
    cParticleManager manager;
    cParticleEmitter* rain = manager.GetRain().FindEmitter(manager.AddRain({10.0f, 20.0f}, 5.0f));
    ASSERT_NE(rain, nullptr);
    EXPECT_FLOAT_EQ(rain->interval, 0.0033333334f);
    // The accumulator starts with one whole interval, so the first drop is due in the first
    // update.
    EXPECT_FLOAT_EQ(rain->accumulator, rain->interval);
    EXPECT_FLOAT_EQ(rain->position.y, 20.0f);
    EXPECT_FLOAT_EQ(rain->stretch, 60.0f);
    EXPECT_FLOAT_EQ(rain->velocityMax.y, -360.0f);
    EXPECT_FLOAT_EQ(rain->angleMin, -1.8925469f);

    cShineEmitter* shine =
        manager.GetShine().FindEmitter(manager.AddShine({-30.0f, 798.0f}, 768.0f, 0.8f, 5.0f, 8.0f));
    ASSERT_NE(shine, nullptr);
    // The interval is one over the rate: 1 / 0.8 = 1.25 s.
    EXPECT_FLOAT_EQ(shine->interval, 1.25f);
    EXPECT_FLOAT_EQ(shine->halfWidth, 32.0f);
    // A ray keeps a pointer to its emitter, so the emitter may not be deleted before its last ray
    // has died.
    EXPECT_EQ(shine->flags, EMIT_KEEP_UNTIL_EMPTY);
    cShineEmitter* idle =
        manager.GetShine().FindEmitter(manager.AddShine({0.0f, 0.0f}, 10.0f, 0.0f, 1.0f, 1.0f));
    ASSERT_NE(idle, nullptr);
    // A rate of 0 must not be divided by. It gives the interval 0, which means that nothing is
    // emitted.
    EXPECT_FLOAT_EQ(idle->interval, 0.0f);

    manager.AddStars(30, {5.0f, 6.0f}, 30.0f, 0xFF00FF00u);
    const cParticleEmitter* stars = manager.GetStars().GetEmitter(0);
    EXPECT_EQ(stars->flags, EMIT_BURST);
    EXPECT_FLOAT_EQ(stars->interval, 1.0f / 30.0f);
    // The caller's colour is the middle one and the run ends in black. This works only while
    // fadeByLife is 0, since that flag replaces the three colours with fading white.
    EXPECT_EQ(stars->colorMiddle, 0xFF00FF00u);
    EXPECT_EQ(stars->colorEnd, 0xFF000000u);
    EXPECT_EQ(stars->fadeByLife, 0);
}

TEST(ParticleManagerTest, EmptyStarBurstStaysUntilClear)
{
    cParticleManager manager;
    // A count of 0 gives the interval 0. Such a burst never runs out, so the updates never delete
    // it and Clear has to.
    manager.AddStars(0, {0.0f, 0.0f}, 0.0f, 0xFFFFFFFFu);
    for (int i = 0; i < 30; ++i)
        manager.Update(kFixedStep);
    EXPECT_EQ(manager.GetStars().GetEmitterCount(), 1);
    EXPECT_EQ(Alive(manager.GetStars()), 0);
    manager.Clear();
    EXPECT_EQ(manager.GetStars().GetEmitterCount(), 0);
}

TEST(ParticleManagerTest, HandlesFindNothingAfterClear)
{
    cParticleManager manager;
    // Handles are kept here instead of pointers, because Clear deletes the emitters. A lookup then
    // gives null where a pointer would dangle.
    const cEmitterHandle rain = manager.AddRain({0.0f, 0.0f}, 1.0f);
    const cEmitterHandle snow = manager.AddSnow({0.0f, 0.0f}, 1.0f);
    const cEmitterHandle shine = manager.AddShine({0.0f, 0.0f}, 1.0f, 1.0f, 1.0f, 1.0f);
    // A handle names one emitter of one system.
    EXPECT_EQ(manager.GetSnow().FindEmitter(rain), nullptr);
    manager.Update(kFixedStep);
    manager.Clear();
    EXPECT_EQ(manager.GetRain().FindEmitter(rain), nullptr);
    EXPECT_EQ(manager.GetSnow().FindEmitter(snow), nullptr);
    EXPECT_EQ(manager.GetShine().FindEmitter(shine), nullptr);
    // New emitters get new names, so an old handle stays empty.
    manager.AddRain({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(manager.GetRain().FindEmitter(rain), nullptr);
}

TEST(ParticleManagerTest, InitBindsTheBatchAndFindsTheTexturesThatExist)
{
    cImage image(0, 2, 2, 1);
    // Only two of the textures are registered. Init has to leave the rain and snow textures null
    // and still bind the batch.
    vgk::cTexture* star = RegisterTexture("part_star", image);
    vgk::cTexture* shine = RegisterTexture("part_shine", image);
    cParticleManager manager;
    cBatch batch;
    manager.Init(&batch);
    EXPECT_EQ(manager.GetBatch(), &batch);
    EXPECT_EQ(manager.GetStars().GetBatch(), &batch);
    EXPECT_EQ(manager.GetStars().GetTexture(), star);
    EXPECT_EQ(manager.GetShine().GetTexture(), shine);
    EXPECT_EQ(manager.GetRain().GetTexture(), nullptr);
    EXPECT_EQ(manager.GetSnow().GetTexture(), nullptr);
    // The registry is global, so these entries would otherwise be found by later tests.
    g_textureRegistry.clear();
}

TEST(ParticleManagerTest, DrawLayerTakesTheAxesOfItsLayersOnly)
{
    cParticleManager manager;
    mat4 view;
    view.Scale(2.0f, 3.0f, 1.0f);
    // The axes start at zero and change only when a system's own layer is drawn. Layer 5 touches
    // none of those checked, 9 reaches rain, snow and shine, and -1 reaches the stars. The unequal
    // scales 2 and 3 tell the x axis from the y axis.
    manager.DrawLayer(view, 5);
    EXPECT_FLOAT_EQ(manager.GetRain().GetAxisX().x, 0.0f);
    manager.DrawLayer(view, 9);
    EXPECT_FLOAT_EQ(manager.GetRain().GetAxisX().x, 2.0f);
    EXPECT_FLOAT_EQ(manager.GetSnow().GetAxisY().y, 3.0f);
    EXPECT_FLOAT_EQ(manager.GetShine().GetAxisY().y, 3.0f);
    EXPECT_FLOAT_EQ(manager.GetStars().GetAxisX().x, 0.0f);
    manager.DrawLayer(mat4(), -1);
    EXPECT_FLOAT_EQ(manager.GetStars().GetAxisX().x, 1.0f);
}

class ParticleOwnerTest : public AppTest
{
};

TEST_F(ParticleOwnerTest, ApplicationOwnsOneWeatherSet)
{
    ASSERT_NE(app->GetParticleManager(), nullptr);
    // The application creates the set without a batch; Init binds one later.
    EXPECT_EQ(app->GetParticleManager()->GetBatch(), nullptr);
    EXPECT_EQ(app->GetParticleManager()->GetStars().GetPoolSize(), 1000);
}
