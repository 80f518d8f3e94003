// The particle pools: emitter scheduling, the pool scan, the generators and the quads.

#include "game/framework/FrameParticleSystem.h"
#include "engine/base/FixedStep.h"
#include "game/framework/ParticleSystem.h"
#include "game/framework/RainParticleSystem.h"
#include "game/framework/ShineParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// A continuous emitter with an empty accumulator: one particle per interval.
cParticleEmitter* Continuous(float interval)
{
    cParticleEmitter* emitter = new cParticleEmitter();
    emitter->interval = interval;
    // A life of 100 s outlasts the tests that use this emitter unchanged, so no particle dies
    // while they count.
    emitter->lifeMin = 100.0f;
    emitter->lifeMax = 100.0f;
    return emitter;
}

// Makes a burst whose accumulator already holds one interval. All its particles become due in the
// first update, not spread over time. A count of 0 gives the interval 0 instead of a division by
// zero. The system that receives the emitter deletes it.
cParticleEmitter* Burst(int count)
{
    cParticleEmitter* emitter = new cParticleEmitter();
    emitter->flags = EMIT_BURST;
    emitter->interval = count ? 1.0f / static_cast<float>(count) : 0.0f;
    emitter->accumulator = emitter->interval;
    emitter->lifeMin = 100.0f;
    emitter->lifeMax = 100.0f;
    return emitter;
}

// Reads the pool itself, because the quad count lags behind: a new particle has no quad until the
// next update.
template <class System>
int Alive(const System& system)
{
    int alive = 0;
    for (int i = 0; i < system.GetPoolSize(); ++i)
        alive += system.GetParticle(i).life > 0.0f ? 1 : 0;
    return alive;
}

void ExpectVertex(const cBatchVertex& v, float x, float y)
{
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
}

class ParticleSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The generator states are static and run on from test to test. Without this reset the
        // expected numbers would depend on the order of the tests.
        cParticleEmitter::s_randomState = 0;
        cShineEmitter::s_randomState = 0;
    }
};
}  // namespace

TEST_F(ParticleSystemTest, EmitterGeneratorRunsFromZeroInTheDrawOrder)
{
    cParticleEmitter emitter;
    emitter.lifeMin = 1.0f;
    emitter.lifeMax = 2.0f;
    emitter.sizeMin = 10.0f;
    emitter.sizeMax = 20.0f;
    emitter.spread = 8.0f;
    emitter.position = {100.0f, 200.0f, 3.0f};
    emitter.velocityMin = {0.0f, 0.0f, 0.0f};
    emitter.velocityMax = {10.0f, 100.0f, 1000.0f};
    emitter.angleMax = 1.0f;
    emitter.spinMax = 1.0f;
    // Spawn takes one off this count and adds one to emitted, so it has to start at 1 to end at 0.
    emitter.due = 1;
    Particle p;
    emitter.Spawn(p);
    // The first nine 15-bit values from state 0: 1, 3534, 1015, 14284, 2653, 1402, 5299,
    // 10840, 24697.
    EXPECT_FLOAT_EQ(p.life, 1.0f + 1.0f / 32768.0f);
    EXPECT_FLOAT_EQ(p.initialLife, p.life);
    EXPECT_FLOAT_EQ(p.size, 10.0f + 3534.0f / 32768.0f * 10.0f);
    // The spread maps a value to -1..1 and draws y before x; z gets no draw. For y, 1015 / 32768 =
    // 0.03098, so the offset is (0.06195 - 1) * 8 = -7.504 and y is about 192.496.
    EXPECT_FLOAT_EQ(p.position.y, 200.0f + (2.0f * 1015.0f / 32768.0f - 1.0f) * 8.0f);
    EXPECT_FLOAT_EQ(p.position.x, 100.0f + (2.0f * 14284.0f / 32768.0f - 1.0f) * 8.0f);
    EXPECT_FLOAT_EQ(p.position.z, 3.0f);
    // The velocity is drawn in the order z, y, x. The ranges 1000, 100 and 10 differ so that a
    // changed order cannot pass.
    EXPECT_FLOAT_EQ(p.velocity.z, 2653.0f / 32768.0f * 1000.0f);
    EXPECT_FLOAT_EQ(p.velocity.y, 1402.0f / 32768.0f * 100.0f);
    EXPECT_FLOAT_EQ(p.velocity.x, 5299.0f / 32768.0f * 10.0f);
    EXPECT_FLOAT_EQ(p.angle, 10840.0f / 32768.0f);
    EXPECT_FLOAT_EQ(p.spin, 24697.0f / 32768.0f);
    EXPECT_EQ(emitter.due, 0);
    EXPECT_EQ(emitter.emitted, 1);
    // The raw state also pins the number of draws: one more or one less in Spawn would shift every
    // later particle.
    EXPECT_EQ(cParticleEmitter::s_randomState, 2044158073u);
    // The other kind keeps a generator of its own.
    EXPECT_EQ(cShineEmitter::s_randomState, 0u);
}

TEST_F(ParticleSystemTest, ShineGeneratorRunsFromZeroAndPicksOneOfNineStrips)
{
    cShineEmitter emitter;
    emitter.lifeMin = 5.0f;
    emitter.lifeMax = 8.0f;
    emitter.size = 768.0f;
    emitter.due = 1;
    ShineParticle ray;
    emitter.Spawn(ray);
    EXPECT_FLOAT_EQ(ray.life, 5.0f + 1.0f / 32768.0f * 3.0f);
    EXPECT_FLOAT_EQ(ray.angle, 3534.0f / 32768.0f * 6.2831855f);
    EXPECT_FLOAT_EQ(ray.spin, 0.0f);
    // The length lies between half the size and the whole: 384 + 0.4359 * 384 = 551.39. It uses
    // the fourth value, so the third, 1015, is drawn before it although the spin comes out as 0.
    EXPECT_FLOAT_EQ(ray.length, 384.0f + 14284.0f / 32768.0f * 384.0f);
    // The fifth value 2653 mod 9 = 7.
    EXPECT_FLOAT_EQ(ray.stripV, 0.875f);
    EXPECT_FLOAT_EQ(ray.stripHeight, 0.125f);
    // Spawn links the ray to its emitter and counts it in live. The emitter's lifetime depends on
    // that count.
    EXPECT_EQ(ray.emitter, &emitter);
    EXPECT_EQ(emitter.live, 1);
    EXPECT_EQ(cParticleEmitter::s_randomState, 0u);
}

TEST_F(ParticleSystemTest, BurstYieldsTheSinglePrecisionCount)
{
    struct Case
    {
        int count;
        int particles;
    };
    // Float rounding costs most of these bursts one particle: 15 gives 14 and 30 gives 29, while
    // 10 gives all 10. The table pins this, so a change in how the emitter adds up its time or in
    // the precision shows here.
    for (const Case& c : {Case{10, 10}, Case{15, 14}, Case{30, 29}, Case{60, 59}, Case{120, 119}})
    {
        cParticleSystem system(1000);
        system.AddEmitter(Burst(c.count));
        for (int i = 0; i < 3; ++i)
            system.Update(kFixedStep);
        EXPECT_EQ(Alive(system), c.particles) << c.count;
        // The finished burst was deleted by the update after it ran out.
        EXPECT_EQ(system.GetEmitterCount(), 0) << c.count;
    }
}

TEST_F(ParticleSystemTest, EmitterWithIntervalZeroNeverEmitsAndStays)
{
    // Both kinds of emitter treat the interval 0 as switched off. The burst does not count as
    // finished either, so both stay until Clear.
    cParticleSystem system(100);
    system.AddEmitter(Burst(0));
    system.AddEmitter(Continuous(0.0f));
    for (int i = 0; i < 100; ++i)
        system.Update(kFixedStep);
    EXPECT_EQ(Alive(system), 0);
    EXPECT_EQ(system.GetEmitterCount(), 2);
    system.Clear();
    EXPECT_EQ(system.GetEmitterCount(), 0);
}

TEST_F(ParticleSystemTest, ContinuousEmitterStartingFullEmitsInItsFirstUpdate)
{
    cParticleSystem system(100);
    cParticleEmitter* emitter = Continuous(0.01f);
    emitter->accumulator = emitter->interval;
    system.AddEmitter(emitter);
    system.Update(kFixedStep);
    // The accumulator holds 0.01 plus one step, which is between four and five intervals. Four
    // particles are due, and the remainder stays in the accumulator for the next update.
    const int expected = static_cast<int>((0.01f + kFixedStep) / 0.01f);
    EXPECT_EQ(expected, 4);
    EXPECT_EQ(Alive(system), expected);
    EXPECT_FLOAT_EQ(emitter->accumulator, 0.01f + kFixedStep - 4 * 0.01f);
    // New particles get their first quad at the next update.
    EXPECT_EQ(system.GetQuadCount(), 0);
    system.Update(kFixedStep);
    EXPECT_EQ(system.GetQuadCount(), 4);
}

TEST_F(ParticleSystemTest, FullPoolLosesContinuousParticlesAndDefersTheBurst)
{
    cParticleSystem system(10);
    // With the step as its interval the stream has one particle due in each update. It is added
    // before the burst, so it gets the first free slot.
    cParticleEmitter* stream = Continuous(kFixedStep);
    system.AddEmitter(stream);
    system.AddEmitter(Burst(30));
    system.Update(kFixedStep);
    // Round robin: the stream's one particle, then the burst fills the rest.
    EXPECT_EQ(Alive(system), 10);
    EXPECT_EQ(stream->emitted, 1);
    // A burst of 30 has 29 particles due. Nine fit beside the stream's one in the pool of 10, and
    // 20 stay due.
    EXPECT_EQ(system.GetEmitter(1)->due, 29 - 9);
    for (int i = 0; i < 5; ++i)
        system.Update(kFixedStep);
    // Five more updates on a full pool change neither number: the stream's due particles are
    // dropped, while the burst keeps its 20 waiting.
    EXPECT_EQ(stream->emitted, 1);
    EXPECT_EQ(system.GetEmitter(1)->due, 20);

    // Freeing the pool lets the burst go on where it stopped; the stream's lost particles
    // are not made up.
    system.Clear();
    // Clear deleted both emitters, so the old stream pointer is dead and new ones have to be made.
    system.AddEmitter(stream = Continuous(kFixedStep));
    system.AddEmitter(Burst(30));
    for (int i = 0; i < 5; ++i)
        system.Update(kFixedStep);
    EXPECT_EQ(Alive(system), 10);
    EXPECT_LE(system.GetHighWater(), 9);
}

TEST_F(ParticleSystemTest, ScanStopsAtThePreviousHighWater)
{
    cParticleSystem system(50);
    cParticleEmitter* emitter = Continuous(kFixedStep);
    // A life of 0.05 s is longer than one step and shorter than two. The particle is born in the
    // first update, survives the second and dies in the third.
    emitter->lifeMin = emitter->lifeMax = 0.05f;
    system.AddEmitter(emitter);
    system.Update(kFixedStep);
    // The mark is an index, so 0 here means that slot 0 is in use. An empty pool gives 0 as well,
    // as the end of this test shows.
    EXPECT_EQ(system.GetHighWater(), 0);
    // Switches the emitter off without deleting it, so no second particle disturbs the counts.
    emitter->interval = 0.0f;
    system.Update(kFixedStep);
    // The particle dies in this update and still gets its (empty) quad.
    system.Update(kFixedStep);
    EXPECT_EQ(Alive(system), 0);
    EXPECT_EQ(system.GetQuadCount(), 1);
    system.Update(kFixedStep);
    EXPECT_EQ(system.GetHighWater(), 0);
    EXPECT_EQ(system.GetQuadCount(), 0);
}

TEST_F(ParticleSystemTest, SquareQuadTurnsOnlyWhenItSpins)
{
    cParticleSystem system(1);
    mat4 identity;
    // The quads are built along these axes. Without them all the corners would fall on the centre.
    system.TakeAxes(identity);
    Particle& p = system.GetParticle(0);
    p.life = p.initialLife = 10.0f;
    // The size is half an edge: 2 around the centre (10, 20) gives corners from 8 to 12 and from
    // 18 to 22.
    p.size = 2.0f;
    p.position = {10.0f, 20.0f, 0.0f};
    // This angle must have no effect, because the spin is still 0.
    p.angle = 0.5f;
    p.fadeByLife = 1;
    // An update of 0 seconds builds the quads without ageing or moving anything.
    system.Update(0.0f);
    const cBatchVertex* v = system.GetVertices();
    ExpectVertex(v[0], 8.0f, 18.0f);
    ExpectVertex(v[1], 12.0f, 18.0f);
    ExpectVertex(v[2], 8.0f, 22.0f);
    ExpectVertex(v[5], 12.0f, 22.0f);
    EXPECT_EQ(v[3].x, v[2].x);
    EXPECT_EQ(v[4].y, v[1].y);
    EXPECT_FLOAT_EQ(v[5].u, 1.0f);
    EXPECT_FLOAT_EQ(v[5].v, 1.0f);
    EXPECT_EQ(v[0].color, 0xFFFFFFFFu);

    // A quarter turn moves vertex 0 from the bottom left to the bottom right.
    p.angle = 1.5707964f;
    // Just enough spin to turn the rotation on. With a time of 0 the angle stays at the quarter
    // turn. The pointer v is used again after the update, so the vertex buffer may not move.
    p.spin = 1e-9f;
    system.Update(0.0f);
    ExpectVertex(v[0], 12.0f, 18.0f);
    ExpectVertex(v[5], 8.0f, 22.0f);
}

TEST_F(ParticleSystemTest, QuadsBeforeTheFirstDrawAreDegenerate)
{
    cParticleSystem system(1);
    Particle& p = system.GetParticle(0);
    p.life = p.initialLife = 10.0f;
    p.size = 5.0f;
    p.position = {3.0f, 4.0f, 0.0f};
    // No axes have been taken yet and they start at zero, so a size of 5 still puts all six
    // vertices on the particle's position.
    system.Update(kFixedStep);
    for (int i = 0; i < 6; ++i)
        ExpectVertex(system.GetVertices()[i], 3.0f, 4.0f);
}

TEST_F(ParticleSystemTest, ParticleMovesGrowsAndTurnsPerUpdate)
{
    cParticleSystem system(1);
    Particle& p = system.GetParticle(0);
    p.life = p.initialLife = 2.0f;
    p.size = 1.0f;
    p.sizeSpeed = -4.0f;
    p.velocity = {10.0f, 0.0f, 0.0f};
    p.acceleration = {0.0f, -10.0f, 0.0f};
    p.spin = 2.0f;
    system.Update(0.5f);
    // The velocity changes first, the position moves with the new one.
    EXPECT_FLOAT_EQ(p.velocity.y, -5.0f);
    EXPECT_FLOAT_EQ(p.position.x, 5.0f);
    EXPECT_FLOAT_EQ(p.position.y, -2.5f);
    // 1 - 4 * 0.5 would be -1; the size stops at 0, so a quad cannot turn inside out.
    EXPECT_FLOAT_EQ(p.size, 0.0f);
    EXPECT_FLOAT_EQ(p.angle, 1.0f);
    EXPECT_FLOAT_EQ(p.life, 1.5f);
    // Dying: the size drops to 0 and the quad is still built.
    system.Update(1.5f);
    EXPECT_FLOAT_EQ(p.life, 0.0f);
    EXPECT_EQ(system.GetQuadCount(), 1);
    // The dying particle no longer moves. Another 1.5 s at a speed of 10 would have brought x to
    // 20.
    EXPECT_FLOAT_EQ(p.position.x, 5.0f);
}

TEST_F(ParticleSystemTest, ColourRunsFromStartOverMiddleToEnd)
{
    Particle p;
    p.colorStart = 0xFF0000FFu;
    p.colorMiddle = 0x80FF0000u;
    p.colorEnd = 0x00000000u;
    p.initialLife = 4.0f;
    struct Case
    {
        float life;
        uint32_t color;
    };
    // The first half of the life blends start to middle, the second half middle to end. Life 3 of
    // 4 is halfway through the first blend: alpha (255 + 128) / 2 = 191.5 is cut to 0xBF, and red
    // 127.5 to 0x7F. A life below 0 gives the end colour and does not run past it.
    for (const Case& c : {Case{4.0f, 0xFF0000FFu}, Case{3.0f, 0xBF7F007Fu},
                          Case{2.0f, 0x80FF0000u}, Case{1.0f, 0x407F0000u},
                          Case{0.0f, 0x00000000u}, Case{-0.1f, 0x00000000u}})
    {
        p.life = c.life;
        EXPECT_EQ(GetParticleColor(p), c.color) << c.life;
    }
    p.fadeByLife = 1;
    // With this flag the colour is white and the alpha is the remaining life in seconds, held to
    // 0..1. So 3 s is still opaque, 0.5 s gives 0x7F, and -1 gives 0.
    for (const Case& c : {Case{3.0f, 0xFFFFFFFFu}, Case{0.5f, 0x7FFFFFFFu},
                          Case{-1.0f, 0x00FFFFFFu}})
    {
        p.life = c.life;
        EXPECT_EQ(GetParticleColor(p), c.color) << c.life;
    }
}

TEST_F(ParticleSystemTest, RainStreakShortensInItsLastSecond)
{
    cRainParticleSystem rain;
    mat4 identity;
    rain.TakeAxes(identity);
    Particle& p = rain.GetParticle(0);
    p.size = 0.5f;
    p.stretch = 60.0f;
    p.angle = 0.0f;
    struct Case
    {
        float life;
        float length;
    };
    // The full length is size times stretch, 0.5 * 60 = 30. Below one second it is multiplied by
    // the remaining life, so 0.5 s leaves 15.
    for (const Case& c : {Case{3.0f, 30.0f}, Case{1.0f, 30.0f}, Case{0.5f, 15.0f}})
    {
        p.life = c.life;
        p.initialLife = 3.0f;
        rain.Update(0.0f);
        const cBatchVertex* v = rain.GetVertices();
        // Along +x from the drop, half a unit to each side.
        ExpectVertex(v[0], 0.0f, -0.5f);
        ExpectVertex(v[1], c.length, -0.5f);
        ExpectVertex(v[2], 0.0f, 0.5f);
        ExpectVertex(v[5], c.length, 0.5f);
        EXPECT_EQ(v[0].color, 0xFFFFFFFFu);
    }
}

TEST_F(ParticleSystemTest, AtlasPlaysItsFramesOnceOverTheLife)
{
    cFrameParticleSystem fire;
    // Eight columns and four rows make 32 frames. With an initial life of 32 each frame lasts one
    // unit of life, so the age without its fraction is the frame number.
    fire.SetFrames(8, 4, 0.125f, 0.25f);
    mat4 identity;
    fire.TakeAxes(identity);
    Particle& p = fire.GetParticle(0);
    p.size = 1.0f;
    p.initialLife = 32.0f;
    struct Case
    {
        float life;
        float u;
        float v;
    };
    // Frame 0 is the top left of the image, frame 9 the second of the second row.
    for (const Case& c : {Case{32.0f, 0.0f, 0.75f}, Case{31.5f, 0.0f, 0.75f},
                          Case{23.0f, 0.125f, 0.5f}, Case{0.5f, 0.875f, 0.0f}})
    {
        p.life = c.life;
        fire.Update(0.0f);
        const cBatchVertex* v = fire.GetVertices();
        EXPECT_FLOAT_EQ(v[0].u, c.u) << c.life;
        EXPECT_FLOAT_EQ(v[0].v, c.v) << c.life;
        EXPECT_FLOAT_EQ(v[5].u, c.u + 0.125f) << c.life;
        EXPECT_FLOAT_EQ(v[5].v, c.v + 0.25f) << c.life;
        EXPECT_EQ(v[0].color, 0xFFFFFFFFu);
    }
}

TEST_F(ParticleSystemTest, RayAngleWrapsAtBothEnds)
{
    cShineParticleSystem shine;
    cShineEmitter* emitter = new cShineEmitter();
    shine.AddEmitter(emitter);
    ShineParticle& ray = shine.GetParticle(0);
    ray.life = ray.initialLife = 10.0f;
    ray.emitter = emitter;
    // The ray is placed by hand and not by Spawn, so the emitter's count has to be set to match
    // it.
    emitter->live = 1;
    struct Case
    {
        float angle;
        float spin;
        float after;
    };
    // Past either end the angle jumps to the other end and the excess is dropped: 6.2 + 0.1
    // becomes exactly 0, and 0.05 - 0.1 becomes exactly two pi.
    for (const Case& c : {Case{6.2f, 1.0f, 0.0f}, Case{0.05f, -1.0f, 6.2831855f},
                          Case{3.0f, 1.0f, 3.1f}})
    {
        ray.angle = c.angle;
        ray.spin = c.spin;
        shine.Update(0.1f);
        EXPECT_FLOAT_EQ(ray.angle, c.after) << c.angle;
    }
}

TEST_F(ParticleSystemTest, RayFadesInAndOutAndFollowsItsEmitter)
{
    cShineParticleSystem shine;
    cShineEmitter* emitter = new cShineEmitter();
    emitter->position = {50.0f, 60.0f, 0.0f};
    shine.AddEmitter(emitter);
    mat4 identity;
    shine.TakeAxes(identity);
    ShineParticle& ray = shine.GetParticle(0);
    ray.emitter = emitter;
    ray.initialLife = 4.0f;
    ray.length = 100.0f;
    ray.stripV = 0.25f;
    ray.stripWidth = 1.0f;
    ray.stripHeight = 0.125f;
    emitter->live = 1;
    struct Case
    {
        float life;
        uint32_t color;
    };
    // Ages 0.25, 2 and life 0.1 after the update of 0.
    for (const Case& c : {Case{3.75f, 0xFF7F7F7Fu}, Case{2.0f, 0xFFFFFFFFu},
                          Case{0.1f, 0xFF666666u}})
    {
        ray.life = c.life;
        shine.Update(0.0f);
        EXPECT_EQ(shine.GetVertices()[0].color, c.color) << c.life;
    }
    // The ray starts at its emitter and runs along +x at angle 0: 50 + 100 = 150. Its v range is
    // one strip high, 0.25 + 0.125 = 0.375.
    ExpectVertex(shine.GetVertices()[1], 150.0f, 60.0f - ray.halfWidth);
    EXPECT_FLOAT_EQ(shine.GetVertices()[2].v, 0.375f);
}

TEST_F(ParticleSystemTest, FinishedShineEmitterStaysWhileItsRaysLive)
{
    cShineParticleSystem shine;
    cShineEmitter* emitter = new cShineEmitter();
    emitter->interval = emitter->accumulator = 0.5f;
    emitter->lifeMin = emitter->lifeMax = 1.0f;
    const cEmitterHandle handle = emitter->GetHandle();
    shine.AddEmitter(emitter);
    shine.Update(0.1f);
    EXPECT_EQ(emitter->live, 1);
    // Finished alone does not delete the emitter: its ray still has 0.5 s left after the next
    // update.
    emitter->flags |= EMIT_FINISHED;
    shine.Update(0.5f);
    EXPECT_EQ(shine.FindEmitter(handle), emitter);
    shine.Update(0.6f);
    // Reading the emitter is still valid here. It is deleted in the update after the one in which
    // its last ray dies.
    EXPECT_EQ(emitter->live, 0);
    shine.Update(0.1f);
    EXPECT_EQ(shine.FindEmitter(handle), nullptr);
}

TEST_F(ParticleSystemTest, ClearDropsEmittersAndParticlesButNotTheLastQuads)
{
    cParticleSystem system(20);
    cParticleEmitter* emitter = Continuous(kFixedStep);
    const cEmitterHandle handle = emitter->GetHandle();
    system.AddEmitter(emitter);
    for (int i = 0; i < 5; ++i)
        system.Update(kFixedStep);
    EXPECT_EQ(system.FindEmitter(handle), emitter);
    // Five particles have been born, but the newest has no quad yet.
    EXPECT_EQ(system.GetQuadCount(), 4);
    system.Clear();
    EXPECT_EQ(Alive(system), 0);
    EXPECT_EQ(system.GetHighWater(), 0);
    // Clear leaves the built vertices alone, so a draw before the next update still shows the last
    // picture. That update then brings the count to 0.
    EXPECT_EQ(system.GetQuadCount(), 4);
    // The handle no longer reaches the deleted emitter.
    EXPECT_EQ(system.FindEmitter(handle), nullptr);
    EXPECT_EQ(system.FindEmitter(cEmitterHandle()), nullptr);
    system.Update(kFixedStep);
    EXPECT_EQ(system.GetQuadCount(), 0);
}
