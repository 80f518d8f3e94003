/*
 * Keeps the built-in effects as constant rows and serves them in two steps: a lookup turns a text
 * into a row, then the row copies its emission values onto an emitter. The lookup answers a
 * pointer into the table, which lives as long as the program, so no caller frees it. The copy
 * covers just the emitter's own values; pool size, texture and atlas grid stay in the row for the
 * code that builds the particle system. The rows are filled by position, so a new field in the
 * struct shifts the values after it unless the rows change too.
 */
#include "game/scene/ParticlePresets.h"

#include "game/framework/ParticleEmitter.h"

namespace
{
constexpr float kTwoPi = 6.2831855f;
// The top byte is the alpha. Both constants share the same white, so a row that runs from clear to
// white and back changes its opacity and not its tint.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kClearWhite = 0x00FFFFFFu;

// clang-format off
const cParticlePreset kPresets[] = {
    // name, parameter, spread from it, atlas columns, rows, pool, texture, interval, spread,
    // life, size, size speed, velocity min, max, acceleration, fade, colours, angle, spin
    {"fog", false, false, 0, 0, 15, "part_fog", 2.0f, 32.0f, 10.0f, 11.0f, 54.0f, 64.0f, 1.0f,
     {-2, -2, -2}, {2, 2, 2}, {0, 0, 0}, 0, kClearWhite, kWhite, kClearWhite, 0.0f, kTwoPi, -0.1f, 0.1f},
    {"fire", false, false, 8, 4, 15, "part_fire", 0.2f, 0.0f, 2.0f, 2.5f, 10.0f, 16.0f, 0.0f,
     {-10, 25, 0}, {10, 30, 0}, {0, 0, 0}, 1, kWhite, kWhite, kWhite, 0.0f, 0.0f, 0.0f, 0.0f},
    {"smoke", false, false, 0, 0, 15, "part_smoke", 0.6666667f, 0.0f, 5.0f, 7.0f, 10.0f, 15.0f, 2.0f,
     {-1, 15, -1}, {1, 20, 1}, {0, 0, 0}, 0, 0x00C5C5C5u, 0xFF808080u, 0x00000000u, 0.0f, 0.0f, -0.5f, 0.5f},
    {"build_smoke", true, true, 0, 0, 15, "part_smoke", 0.25f, 24.0f, 1.0f, 3.0f, 16.0f, 24.0f, 8.0f,
     {-1, -1, 0}, {1, 1, 0}, {0, 0, 0}, 0, kClearWhite, kWhite, kClearWhite, 0.0f, 0.0f, 0.0f, 0.0f},
    {"snow", true, true, 0, 0, 120, "part_snow", 0.016666668f, 128.0f, 1.5f, 2.0f, 2.0f, 3.0f, 0.0f,
     {-25, -40, 0}, {25, -25, 0}, {0, 0, 0}, 0, kClearWhite, kWhite, kClearWhite, 0.0f, 0.0f, 0.0f, 0.0f},
    {"leaves", true, true, 0, 0, 30, "part_leaf", 0.05f, 32.0f, 1.3f, 1.3f, 6.0f, 10.0f, 0.0f,
     {-5, -100, -5}, {5, -90, 5}, {0, 0, 0}, 0, kClearWhite, kWhite, 0x80FFFFFFu, 0.0f, 0.0f, -4.0f, 4.0f},
    {"pillar_snow", true, true, 0, 0, 40, "part_snow", 0.033333335f, 32.0f, 1.2f, 1.2f, 3.0f, 4.0f, 0.0f,
     {-5, -120, -5}, {5, -100, 5}, {0, 0, 0}, 0, kClearWhite, kWhite, kWhite, 0.0f, 0.0f, 0.0f, 0.0f},
    {"hearts", true, false, 0, 0, 15, "part_heart", 0.5f, 5.0f, 5.0f, 5.0f, 6.0f, 6.0f, 1.1f,
     {-3, 15, -3}, {3, 15, 3}, {0, 0, 0}, 0, kClearWhite, kWhite, 0x20FFFFFFu, 0.0f, 0.0f, 0.0f, 0.0f},
    {"wood_spark", false, false, 0, 0, 15, "part_wood", 0.0033333334f, 8.0f, 0.7f, 1.0f, 8.0f, 10.0f, 0.0f,
     {20, 20, 0}, {80, 40, 0}, {0, -16, 0}, 1, kWhite, kWhite, kWhite, 0.0f, 0.0f, 0.0f, -5.0f},
    {"stars_tail", false, false, 0, 0, 150, "part_star_alpha", 0.05f, 6.0f, 3.0f, 4.0f, 5.0f, 6.0f, -0.2f,
     {-3, -3, -3}, {3, 3, 3}, {0, 0, 0}, 1, kWhite, kWhite, kWhite, 0.0f, 0.0f, -1.0f, 1.0f},
    {"explosion_smoke", true, true, 0, 0, 130, "part_smoke", 0.033333335f, 24.0f, 1.0f, 3.0f, 16.0f, 24.0f, 8.0f,
     {-1, -1, 0}, {1, 1, 0}, {0, 0, 0}, 0, kClearWhite, kWhite, kClearWhite, 0.0f, 0.0f, 0.0f, 0.0f},
    {"green_fog", false, false, 0, 0, 30, "part_fog_green", 1.0f, 16.0f, 10.0f, 11.0f, 28.0f, 36.0f, 1.0f,
     {-1, -1, -1}, {1, 1, 1}, {0, 0, 0}, 0, 0x00B4CC3Eu, 0xD8B4CC3Eu, 0x00B4CC3Eu, 0.0f, kTwoPi, -0.2f, 0.2f},
    // The direction of the foam is set by its owner.
    {"foam", false, false, 0, 0, 15, "part_snow", 0.33333334f, 0.0f, 3.0f, 4.0f, 8.0f, 10.0f, 2.0f,
     {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1, kWhite, kWhite, kWhite, 0.0f, 0.0f, 0.0f, 0.0f},
};
// clang-format on
}  // namespace

// Overwrites the emitter's spread with the row's, so a spread taken from the text's parameter has
// to be set after this call or it is lost.
void cParticlePreset::Apply(cParticleEmitter& emitter) const
{
    emitter.interval = interval;
    // Starting from 0 would hold the first particle back by a whole interval, which for the fog
    // row is 2.0.
    emitter.accumulator = interval;
    emitter.spread = spread;
    emitter.lifeMin = lifeMin;
    emitter.lifeMax = lifeMax;
    emitter.sizeMin = sizeMin;
    emitter.sizeMax = sizeMax;
    // The table has no column for the stretch, so it is set to the same neutral value for each
    // preset.
    emitter.stretch = 1.0f;
    emitter.sizeSpeed = sizeSpeed;
    emitter.velocityMin = velocityMin;
    emitter.velocityMax = velocityMax;
    emitter.acceleration = acceleration;
    emitter.fadeByLife = fadeByLife;
    emitter.colorStart = colorStart;
    emitter.colorMiddle = colorMiddle;
    emitter.colorEnd = colorEnd;
    emitter.angleMin = angleMin;
    emitter.angleMax = angleMax;
    emitter.spinMin = spinMin;
    emitter.spinMax = spinMax;
}

// With the text "snow=64" and the name "snow", the snow row matches by its name. With "fog=3" the
// whole text is compared with "fog", so nothing matches and the answer is null. The comparison is
// exact, including upper and lower case.
const cParticlePreset* FindParticlePreset(const std::string& text, const std::string& name)
{
    // The first matching row wins, so a second row with the same name and the same parameter flag
    // would never be reached.
    for (const cParticlePreset& preset : kPresets)
        if ((preset.takesParameter ? name : text) == preset.name)
            return &preset;
    return nullptr;
}
