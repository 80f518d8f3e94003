/*
 * Steps the floating texts, sprite effects, fireworks and wandering sprites through time and
 * checks where they are, how long they last and what they push into the batch. Sprites and fonts
 * are registered first, since a list looks them up by name. Where chance is involved, the
 * application's generator and Replay start from the same seed. The test then takes its draws in
 * the order the lists take theirs, so positions, speeds and timers can be predicted exactly.
 */
#include "SceneFixture.h"

#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/SpriteEffectList.h"
#include "game/scene/WanderingSpriteList.h"

#include <cmath>

namespace
{

// The application's generator, replayed: the raw 15-bit value of the next draw.
struct Replay
{
    // Must start at the value given to SetSeed; after the same number of draws it equals the
    // application's own seed again.
    uint32_t seed;
    int Next()
    {
        // The product wraps modulo 2^32, as unsigned arithmetic does. The whole value is carried
        // on as the seed, though only its low 15 bits are handed out.
        seed = seed * 69069u + 1u;
        return static_cast<int>(seed & 0x7FFFu);
    }
    // Ranges from 0 to 32767/32768, so 1 itself is not reached.
    float Fraction() { return static_cast<float>(Next()) / 32768.0f; }
};

// A gain rises in green and a cost sinks in red, both at 12 units a second, fading in their
// last second.
TEST_F(SceneTest, FloatingTextMovesByItsChangeFadesAndGoes)
{
    AddFont("float");
    const struct
    {
        eStockChange change;
        float rise;
    } cases[] = {{eStockChange::GAIN, 12.0f}, {eStockChange::COST, -12.0f}};
    for (const auto& c : cases)
    {
        cFloatingTextList texts(game->GetBatch(), "float");
        texts.Add("ab", vec2{100, 100}, c.change);
        ASSERT_EQ(texts.GetTexts().size(), 1u);
        const FloatingText& text = texts.GetTexts().front();
        EXPECT_EQ(text.position.x, 92.0f);  // centred: 16 x 16
        EXPECT_EQ(text.position.y, 92.0f);
        // The alpha is masked off, because it changes during the fade while the colour must stay
        // the same.
        const uint32_t rgb = text.color & 0xFFFFFFu;
        const int r = rgb >> 16, g = (rgb >> 8) & 0xFF;
        if (c.change == eStockChange::GAIN)
            EXPECT_GT(g, r + 80) << "a gain is not green";
        else
            EXPECT_GT(r, g + 80) << "a cost is not red";
        // At 30 steps a second these stay inside the first second, where the text is still opaque.
        for (int step = 1; step <= 29; ++step)
        {
            texts.Update(kFixedStep);
            EXPECT_EQ(texts.GetTexts().front().color, 0xFF000000u | rgb);
        }
        // Steps 30 and 31 pass without a check between them, so rounding in the summed time at
        // exactly one second does not matter.
        texts.Update(kFixedStep);
        texts.Update(kFixedStep);
        EXPECT_LT(texts.GetTexts().front().color >> 24, 255u);
        EXPECT_EQ(texts.GetTexts().front().color & 0xFFFFFFu, rgb);
        // This brings the total to 59 steps, just short of two seconds. A gain has then risen 12 *
        // 59 / 30 = 23.6 units to 115.6, and a cost has sunk to 68.4.
        for (int step = 32; step <= 59; ++step)
            texts.Update(kFixedStep);
        ASSERT_EQ(texts.GetTexts().size(), 1u);
        EXPECT_NEAR(texts.GetTexts().front().position.y, 92.0f + c.rise * 59.0f / 30.0f, 1e-3f);
        // Two steps again, 60 and 61, to be past the end at two seconds whatever the rounding.
        texts.Update(kFixedStep);
        texts.Update(kFixedStep);
        EXPECT_TRUE(texts.GetTexts().empty());
    }

    // With an unknown font there is no text size to centre by: the text is still added, stays at
    // its raw position, and drawing it must do no harm.
    cFloatingTextList unseen(game->GetBatch(), "no such font");
    unseen.Add("ab", vec2{100, 100}, eStockChange::GAIN);
    EXPECT_EQ(unseen.GetTexts().front().position.x, 100.0f);
    unseen.Draw(mat4());
}

TEST_F(SceneTest, SpriteEffectsEndAfterTheirLastFrame)
{
    // Ten frames at 20 a second last 0.5 seconds: the first update of 0.25 leaves the effect
    // alive, the second ends it.
    AddSprite("blast", 10, 20.0f);
    AddSprite("still", 3, 0.0f);
    cSpriteEffectList effects;
    effects.AddEffect("no such sprite", vec2{});
    EXPECT_TRUE(effects.GetEffects().empty());
    effects.AddEffect("blast", vec2{});
    effects.Update(0.25f);
    EXPECT_EQ(effects.GetEffects().size(), 1u);
    effects.Update(0.25f);
    EXPECT_TRUE(effects.GetEffects().empty());

    // Without a frame rate: frame 0 until the first update with time above 0.
    effects.AddEffect("still", vec2{});
    effects.Update(0.0f);
    EXPECT_EQ(effects.GetEffects().size(), 1u);
    effects.Update(0.01f);
    EXPECT_TRUE(effects.GetEffects().empty());
}

TEST_F(SceneTest, DrawEffectsLeavesTheBatchOpenAndDrawStartsAfresh)
{
    AddSprite("blast", 10, 20.0f, 10.5f, 10.5f);
    cSpriteEffectList effects;
    effects.AddEffect("blast", vec2{100.7f, 50.2f});
    cBatch* batch = game->GetBatch();
    batch->Clear();
    // This quad shows whether DrawEffects keeps what is already in the batch. It has no texture,
    // so the effect after it gets a run of its own.
    batch->PushQuad(nullptr, rect{}, rect{0, 0, 1, 1}, 0xFFFFFFFFu);
    effects.DrawEffects(batch);
    ASSERT_EQ(batch->GetRunCount(), 2);
    EXPECT_EQ(batch->GetRun(0).count, 6);
    // Snapped: offset (5.25, 0), size floored to 10.
    const cBatchVertex& corner = batch->GetVertices()[batch->GetRun(1).first];
    // 100.7 - 5.25 = 95.45 snaps to 95, and 50.2 snaps to 50; the width of 10 then puts the right
    // edge at 105.
    EXPECT_EQ(corner.x, 95.0f);
    EXPECT_EQ(corner.y, 50.0f);
    EXPECT_EQ(batch->GetVertices()[batch->GetRun(1).first + 1].x, 105.0f);
    // One run is left: Draw dropped the earlier quad and pushed the effect alone.
    effects.Draw(batch);
    EXPECT_EQ(batch->GetRunCount(), 1);
}

TEST_F(SceneTest, FireworksShootFiveTimesAtTheirInterval)
{
    AddSprite("effect_firework", 1, 0.001f);  // lasts long enough to count every shot
    app->SetSeed(4242);
    Replay replay{4242};
    cSpriteEffectList effects;
    effects.AddFireworks(vec2{500, 400}, 70.0f, 0.65f);
    std::vector<int> shotSteps;
    std::vector<vec2> expected;
    for (int step = 1; step <= 120; ++step)
    {
        // A shot is recognised by the list growing, which works only while no earlier effect ends.
        const size_t before = effects.GetEffects().size();
        effects.Update(kFixedStep);
        if (effects.GetEffects().size() > before)
        {
            shotSteps.push_back(step);
            // The order of draws matters: x first, then y, then one for the sound. Changing it in
            // the list shifts every later position.
            const float u1 = replay.Fraction();
            const float u2 = replay.Fraction();
            replay.Next();  // the salute sound
            // The shot lands in a square of 70 units to each side of the centre: a fraction of 0
            // gives x = 430, and 0.5 gives 500.
            expected.push_back(vec2{500.0f - 70.0f + u1 * 140.0f, 400.0f - 70.0f + u2 * 140.0f});
        }
    }
    // The first shot comes with the first step. 0.65 seconds are 19.5 steps, so the next one falls
    // 20 steps later, and the half step left over is not carried on.
    EXPECT_EQ(shotSteps, (std::vector<int>{1, 21, 41, 61, 81}));
    EXPECT_TRUE(effects.GetFireworks().empty());
    ASSERT_EQ(effects.GetEffects().size(), 5u);
    size_t i = 0;
    for (const SpriteEffect& effect : effects.GetEffects())
    {
        EXPECT_EQ(effect.position.x, expected[i].x);
        EXPECT_EQ(effect.position.y, expected[i].y);
        EXPECT_LE(std::fabs(effect.position.x - 500.0f), 70.0f);
        ++i;
    }
    // Equal seeds prove that the fireworks drew three numbers a shot and nothing more.
    EXPECT_EQ(app->GetSeed(), replay.seed);
    EXPECT_TRUE(LogHas("salute0"));
}

TEST_F(SceneTest, WanderingSpritesChangeCourseEveryTwoToThreeSeconds)
{
    AddSprite("bee", 4, 10.0f);
    AddSprite("stone", 2, 0.0f);
    app->SetSeed(99);
    Replay replay{99};
    cWanderingSpriteList sprites;
    // An unknown sprite must add nothing and draw no number either, or the bee's values below
    // would not match the replay.
    sprites.Add("no such sprite", vec2{});
    sprites.Add("bee", vec2{300, 300});
    sprites.Add("stone", vec2{10, 10});
    ASSERT_EQ(sprites.GetSprites().size(), 2u);
    // Refers to the sprite inside the list, so it shows the state after each update.
    const WanderingSprite& bee = sprites.GetSprites().front();
    // The first draw goes to y and the second to x. Both components run from -10 to just under 10.
    const float u1 = replay.Fraction();
    const float u2 = replay.Fraction();
    EXPECT_EQ(bee.velocity.x, u2 * 20.0f - 10.0f);
    EXPECT_EQ(bee.velocity.y, u1 * 20.0f - 10.0f);
    EXPECT_EQ(bee.timer, replay.Fraction() + 2.0f);

    float sinceChange = 0.0f;
    vec2 course = bee.velocity;
    int changes = 0;
    // Twenty seconds. With courses of at most about three seconds, at least six changes must fall
    // into them.
    for (int step = 0; step < 30 * 20; ++step)
    {
        sprites.Update(kFixedStep);
        sinceChange += kFixedStep;
        EXPECT_LE(std::hypot(bee.velocity.x, bee.velocity.y), 10.0f * std::sqrt(2.0f));
        if (bee.velocity.x != course.x || bee.velocity.y != course.y)
        {
            // A change can only happen on a step, hence the tolerance of one step at both ends.
            EXPECT_GE(sinceChange, 2.0f - kFixedStep);
            EXPECT_LE(sinceChange, 3.0f + kFixedStep);
            sinceChange = 0.0f;
            course = bee.velocity;
            ++changes;
        }
    }
    EXPECT_GE(changes, 6);
    const WanderingSprite& stone = sprites.GetSprites().back();
    EXPECT_EQ(stone.time, 0.0f);  // no frame rate: frame 0, yet it drifts
    EXPECT_NE(stone.position.x, 10.0f);
    sprites.Draw(game->GetBatch());
    EXPECT_EQ(game->GetBatch()->GetRun(0).count, 6);
    EXPECT_EQ(game->GetBatch()->GetRun(1).count, 6);
}

}  // namespace
