// Scenery decor: every kind from its type string, bad strings, and each kind's behaviour.

#include "SceneTestSupport.h"
#include "game/scene/Decor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
constexpr float kPi = 3.1415927f;
// Seeds whose next draw is 0, 16383 and 16384 of 32768.
constexpr uint32_t kSeedZero = 22779;
constexpr uint32_t kSeedBelowHalf = 29174;
// Sits exactly on the boundary between two equal weights, where a wrong comparison in the pick
// would show.
constexpr uint32_t kSeedHalf = 6395;

// Keeps the end-of-run messages it gets.
class cWatchedDecor : public cDecor
{
public:
    cWatchedDecor() : cDecor(nullptr) {}
    int32_t OnMessage(int32_t message, intptr_t data) override
    {
        // For this message the data is the mode of the run that ended. It is noted first and then
        // passed on, because the base class reacts to it by starting the next run.
        if (message == OBJMSG_ANIM_END)
            ends.push_back(static_cast<int>(data));
        return cDecor::OnMessage(message, data);
    }
    // Modes of the finished runs, oldest first.
    std::vector<int> ends;
};

class DecorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Three frames at 30 per second, 100 x 200 in size. The sprites have to exist before a
        // decor is initialized, since an unknown sprite name leaves it without an animation.
        sprites.Add("spr", 3, 30.0f, 100.0f, 200.0f, 0.0f, 0.0f);
        sprites.Add("spr2", 2, 30.0f);
    }
    // Holds the random seed. GoogleTest builds a new fixture for each test, so draws made in one
    // test don't shift those in the next.
    cTestMiddle middle;
    cSceneSprites sprites;
};
}  // namespace

TEST_F(DecorTest, EveryKindIsParsedFromItsText)
{
    struct Case
    {
        const char* text;
        int kind;
        // Null skips the name check, because the rand kind may start with either of its
        // animations.
        const char* animation;
        int mode;
    };
    // The text is the kind, an equals sign, the sprite and then numbers separated by semicolons.
    // Kinds that show a still picture and move it by other means expect ANIM_STOP.
    for (const Case& c : {Case{"simple=spr", DECOR_SIMPLE, "main", ANIM_STOP},
                          Case{"anim=spr", DECOR_ANIM, "main", ANIM_LOOP},
                          Case{"fade=spr;0.25", DECOR_FADE, "main", ANIM_LOOP},
                          Case{"offset=spr;-0.005;2", DECOR_OFFSET, "main", ANIM_STOP},
                          Case{"tree=spr;-0.1;0.1;0.2", DECOR_TREE, "main", ANIM_STOP},
                          Case{"snowman=spr;-0.2;0.3;0.5", DECOR_SNOWMAN, "main", ANIM_STOP},
                          Case{"wave=spr;1;2;3;4;5;6", DECOR_WAVE, "main", ANIM_LOOP},
                          Case{"vx5_coffee=spr", DECOR_COFFEE, "main", ANIM_ONCE},
                          Case{"wq4_bat=spr", DECOR_BAT, "main", ANIM_ONCE},
                          Case{"rand=spr;50;spr2;50", DECOR_RAND, nullptr, ANIM_ONCE}})
    {
        cDecor decor(nullptr);
        decor.Init(c.text);
        // The whole text is kept as the type name, parameters included, and not just the kind.
        EXPECT_EQ(decor.GetTypeName(), c.text);
        EXPECT_EQ(decor.GetKind(), c.kind) << c.text;
        if (c.animation)
        {
            EXPECT_EQ(decor.GetAnimationName(), c.animation) << c.text;
        }
        EXPECT_EQ(decor.GetAnimationMode(), c.mode) << c.text;
        EXPECT_NE(decor.GetAnimation(), nullptr) << c.text;
    }

    cDecor fade(nullptr);
    fade.Init("fade=spr;0.25");
    EXPECT_FLOAT_EQ(fade.GetFadeTime(), 0.25f);
    cDecor offset(nullptr);
    offset.Init("offset=spr;-0.005;2");
    EXPECT_FLOAT_EQ(offset.GetScrollSpeed().x, -0.005f);
    EXPECT_FLOAT_EQ(offset.GetScrollSpeed().y, 2.0f);
    cDecor tree(nullptr);
    tree.Init("tree=spr;-0.1;0.1;0.2");
    EXPECT_FLOAT_EQ(tree.GetSwayMin(), -0.1f);
    EXPECT_FLOAT_EQ(tree.GetSwayMax(), 0.1f);
    EXPECT_FLOAT_EQ(tree.GetSwaySpeed(), 0.2f);
    cDecor wave(nullptr);
    wave.Init("wave=spr;1;2;3;4;5;6");
    for (int i = 0; i < 3; ++i)
    {
        // The six numbers are three pairs of speed and amplitude: oscillator 1 gets 3 and 4.
        EXPECT_FLOAT_EQ(wave.GetOscillator(i).speed, 1.0f + 2.0f * i);
        EXPECT_FLOAT_EQ(wave.GetOscillator(i).amplitude, 2.0f + 2.0f * i);
    }
    cDecor coffee(nullptr);
    coffee.Init("vx5_coffee=spr");
    EXPECT_FLOAT_EQ(coffee.GetFadeTime(), 0.3f);
    cDecor bat(nullptr);
    bat.Init("wq4_bat=spr");
    // The bat takes no numbers from its text; its limits are fixed, and only the first timer is
    // drawn at random, from 4 to 8 seconds.
    EXPECT_FLOAT_EQ(bat.GetSwayMax(), kPi / 56.0f);
    EXPECT_FLOAT_EQ(bat.GetSwaySpeed(), 0.3f);
    EXPECT_GE(bat.GetFlutterTimer(), 4.0f);
    EXPECT_LT(bat.GetFlutterTimer(), 8.0f);
    cDecor rand(nullptr);
    rand.Init("rand=spr;30;spr2;30;spr;40");
    // The list holds where each share begins, not the weights: 30, 30, 40 become 0, 30, 60. The
    // last weight doesn't show up, as the last animation takes whatever remains.
    EXPECT_EQ(rand.GetWeightStarts(), (std::vector<float>{0.0f, 30.0f, 60.0f}));

    EXPECT_EQ(rand.GetTypeId(), OBJ_DECOR);
    EXPECT_TRUE(rand.IsKindOf(OBJ_OBJECT));
    EXPECT_TRUE(rand.IsKindOf(OBJ_DECOR));
    EXPECT_FALSE(rand.IsKindOf(OBJ_NODE));
    // Decor doesn't answer to a hit even at its own position.
    EXPECT_EQ(rand.HitTest(rand.GetPosition()), 0);
}

TEST_F(DecorTest, BadTextsGiveAPlainSpriteOrNothing)
{
    std::string many = "rand=";
    // Ends in a semicolon, so the empty rest after it must not count as one more animation:
    // exactly 5000 are expected below.
    for (int i = 0; i < 5000; ++i)
        many += "spr;1;";
    struct Case
    {
        std::string text;
        int kind;
        // Whether Init is expected to leave the decor with an animation.
        bool picture;
    };
    // The kind needs the equals sign and is case-sensitive. It is settled before the sprite is
    // looked up, so "simple=" has a kind but no picture. Missing or unreadable numbers cost
    // neither.
    for (const Case& c : {Case{"", DECOR_NONE, false}, Case{"simple", DECOR_NONE, false},
                          Case{"spr", DECOR_NONE, false}, Case{"Simple=spr", DECOR_NONE, false},
                          Case{"simple=", DECOR_SIMPLE, false},
                          Case{"simple=nosuchsprite", DECOR_SIMPLE, false},
                          Case{"tree=spr", DECOR_TREE, true}, Case{"tree=spr;x;y;z", DECOR_TREE, true},
                          Case{"tree=;;;", DECOR_TREE, false}, Case{"wave=spr;;1", DECOR_WAVE, true},
                          Case{"wave=", DECOR_WAVE, false}, Case{"offset=spr", DECOR_OFFSET, true},
                          Case{"offset=spr;99999999999999999999999999999999999999999999999999", DECOR_OFFSET, true},
                          Case{"rand=spr", DECOR_RAND, true}, Case{"rand=", DECOR_RAND, false},
                          Case{"rand=spr;-5;spr2;abc", DECOR_RAND, true}, Case{many, DECOR_RAND, true},
                          Case{"fade=spr", DECOR_FADE, true}, Case{"fade=spr;-1", DECOR_FADE, true},
                          Case{"wq4_bat=", DECOR_BAT, false}})
    {
        cDecor decor(nullptr);
        decor.Init(c.text);
        EXPECT_EQ(decor.GetKind(), c.kind) << c.text;
        EXPECT_EQ(decor.GetAnimation() != nullptr, c.picture) << c.text;
        // 300 steps of 1/30 s are ten seconds, long enough for the bat's first timer of at most 8
        // seconds to run out.
        for (int i = 0; i < 300; ++i)
        {
            decor.Update();
            decor.Tick(0.016f);
        }
        // Only the return from these calls matters here, also for a decor without a picture; no
        // drawn result is compared.
        decor.Render();
        vec2 quad[4];
        decor.GetQuad(quad, -1);
    }
    cDecor tree(nullptr);
    // Two words that are no numbers and one missing value: all three read as 0, so the tree stands
    // still.
    tree.Init("tree=spr;x;y");
    EXPECT_FLOAT_EQ(tree.GetSwayMin(), 0.0f);
    EXPECT_FLOAT_EQ(tree.GetSwaySpeed(), 0.0f);
    cDecor many2(nullptr);
    many2.Init(many);
    EXPECT_EQ(many2.GetWeightStarts().size(), 5000u);
}

TEST_F(DecorTest, TextWithoutAKindDrawsAndStepsNothing)
{
    cDecor decor(nullptr);
    decor.Init("spr");
    EXPECT_EQ(decor.GetAnimation(), nullptr);
    // Without a kind there is no scrolling and no animation to advance, so frame and offset keep
    // their starting values.
    for (int i = 0; i < 30; ++i)
        decor.Update();
    EXPECT_EQ(decor.GetFrame(), 0);
    EXPECT_EQ(decor.GetTextureOffset().x, 0.0f);
}

TEST_F(DecorTest, RandomPickFollowsTheWeights)
{
    struct Case
    {
        uint32_t seed;
        const char* animation;
    };
    // The draw is scaled to 100: 16383 of 32768 gives about 49.997 and stays in rand0, while 16384
    // gives exactly 50, where rand1 begins. The start of a share therefore belongs to that share.
    for (const Case& c : {Case{kSeedZero, "rand0"}, Case{kSeedBelowHalf, "rand0"},
                          Case{kSeedHalf, "rand1"}})
    {
        // Has to come before Init, which already makes the first pick.
        middle.SetSeed(c.seed);
        cDecor decor(nullptr);
        decor.Init("rand=spr;50;spr2;50");
        EXPECT_EQ(decor.GetAnimationName(), c.animation) << c.seed;
    }

    // Two weights of 30: the last animation takes the rest.
    middle.SetSeed(1);
    cDecor decor(nullptr);
    decor.Init("rand=spr;30;spr2;30");
    int second = 0;
    for (int i = 0; i < 2000; ++i)
    {
        decor.PickRandomAnimation();
        second += decor.GetAnimationName() == "rand1" ? 1 : 0;
    }
    // The draw covers 0 to 100 although the weights add up to 60, so rand1 gets everything from 30
    // up: 70% of 2000 is 1400. The spread of such a count is about 20, which leaves four times
    // that as margin.
    EXPECT_NEAR(second, 1400, 80);
}

TEST_F(DecorTest, RandomDecorPicksAgainAtTheEndOfEachRun)
{
    cWatchedDecor decor;
    decor.Init("rand=spr;50;spr2;50");
    // Read after Init, so the first pick doesn't count. A changed seed later proves that a new
    // draw was made, even if it chose the same animation again.
    const uint32_t seed = middle.GetSeed();
    // Three frames at 30 per second end a one-shot run within four steps.
    for (int i = 0; i < 4; ++i)
        decor.Update();
    EXPECT_EQ(decor.ends, std::vector<int>{ANIM_ONCE});
    EXPECT_NE(middle.GetSeed(), seed);
    EXPECT_EQ(decor.GetAnimationMode(), ANIM_ONCE);
}

TEST_F(DecorTest, OffsetScrollsWithoutBoundDownwardAndWrapsAtAHundred)
{
    cDecor down(nullptr);
    down.Init("offset=map_clouds;-0.005;0");
    cDecor scrolling(nullptr);
    scrolling.Init("offset=spr;-0.005;0");
    for (int i = 0; i < 300; ++i)
        scrolling.Update();
    // Ten seconds at -0.005 per second. A negative offset just keeps falling; the wrap applies at
    // the upper end.
    EXPECT_NEAR(scrolling.GetTextureOffset().x, -0.05f, 1e-5f);
    EXPECT_EQ(scrolling.GetFrame(), 0);

    cDecor up(nullptr);
    // One step is 1/30 s, so the offsets grow by 50 and 100. The y reaches the limit at once, the
    // x on the second step.
    up.Init("offset=spr;1500;3000");
    up.Update();
    EXPECT_FLOAT_EQ(up.GetTextureOffset().x, 50.0f);
    // Exactly 100 is 0 on the same step.
    EXPECT_FLOAT_EQ(up.GetTextureOffset().y, 0.0f);
    up.Update();
    EXPECT_FLOAT_EQ(up.GetTextureOffset().x, 0.0f);
}

TEST_F(DecorTest, TreeSwingsLinearlyBetweenItsLimits)
{
    // The starting phase is drawn at random; this seed makes it 0, so the steps can be counted
    // from there.
    middle.SetSeed(kSeedZero);
    cDecor tree(nullptr);
    tree.Init("tree=spr;-0.1;0.1;0.2");
    EXPECT_FLOAT_EQ(tree.GetPhase(), 0.0f);
    // A step adds 0.2 / 30 = 1/150 to the phase, so after 149 steps it is still just under 1 and
    // the direction hasn't changed.
    for (int i = 1; i <= 149; ++i)
    {
        tree.Update();
        EXPECT_NEAR(tree.GetPhase(), i * 0.2f / 30.0f, 1e-4f) << i;
    }
    EXPECT_GT(tree.GetSwaySpeed(), 0.0f);
    // Five seconds up, then back down.
    tree.Update();
    // After 150 steps the sum is 1 only up to rounding. The next step goes over the limit, which
    // holds the phase at exactly 1 and reverses the speed.
    tree.Update();
    EXPECT_FLOAT_EQ(tree.GetPhase(), 1.0f);
    EXPECT_FLOAT_EQ(tree.GetSwaySpeed(), -0.2f);
    for (int i = 0; i < 151; ++i)
        tree.Update();
    EXPECT_FLOAT_EQ(tree.GetPhase(), 0.0f);
    EXPECT_FLOAT_EQ(tree.GetSwaySpeed(), 0.2f);
    // A still picture: frame 0 forever.
    EXPECT_EQ(tree.GetFrame(), 0);
    cDecor simple(nullptr);
    simple.Init("simple=spr");
    for (int i = 0; i < 100; ++i)
        simple.Update();
    EXPECT_EQ(simple.GetFrame(), 0);
}

TEST_F(DecorTest, SwayingCornersKeepTheBottomAndTurnTheTop)
{
    vec2 c[4];
    // The rectangle is x, y, width, height; the angle and the vertical stretch follow. Corners 0
    // and 1 are the bottom, 2 and 3 the top left and top right.
    GetSwayCorners({0.0f, 0.0f, 100.0f, 200.0f}, 0.1f, 1.0f, c);
    EXPECT_FLOAT_EQ(c[0].x, 0.0f);
    EXPECT_FLOAT_EQ(c[0].y, 0.0f);
    EXPECT_FLOAT_EQ(c[1].x, 100.0f);
    EXPECT_FLOAT_EQ(c[1].y, 0.0f);
    // The top turns about the centre (50, 100), not about the bottom edge. For the left corner,
    // (-50, 100) from the centre, x is 50 - 50 cos 0.1 - 100 sin 0.1 = -9.73 and y is 100 - 50 sin
    // 0.1 + 100 cos 0.1 = 194.51.
    EXPECT_NEAR(c[2].x, -9.73f, 0.005f);
    EXPECT_NEAR(c[2].y, 194.51f, 0.005f);
    EXPECT_NEAR(c[3].x, 89.77f, 0.005f);
    EXPECT_NEAR(c[3].y, 204.49f, 0.005f);

    // The snowman's squash: 1/30 taller in the middle of its sway.
    GetSwayCorners({10.0f, 20.0f, 30.0f, 300.0f}, 0.0f, 1.0f + 1.0f / 30.0f, c);
    // 300 * 31/30 = 310 above the bottom at 20. The stretch leaves the bottom and the width alone.
    EXPECT_FLOAT_EQ(c[2].y, 330.0f);
    EXPECT_FLOAT_EQ(c[3].x, 40.0f);
    EXPECT_FLOAT_EQ(c[0].y, 20.0f);
}

TEST_F(DecorTest, WaveOnlyRocksWithoutAmplitudesForItsPosition)
{
    cDecor wave(nullptr);
    wave.SetPositionXY(50.0f, 60.0f);
    // The first two pairs move the picture and are zero here; the third, speed 1.2 and amplitude
    // 0.035, turns it.
    wave.Init("wave=spr;0;0;0;0;1.2;0.035");
    vec2 still[4];
    // A plain object at the same place with the same sprite serves as the unmoved reference.
    cObject plain(nullptr);
    plain.SetPositionXY(50.0f, 60.0f);
    plain.AddAnimation("main", "spr");
    plain.PlayAnimation("main", ANIM_STOP);
    plain.GetQuad(still, -1);
    for (int i = 0; i < 10; ++i)
        wave.Update();
    EXPECT_FLOAT_EQ(wave.GetAngle(), 0.035f * std::cos(wave.GetOscillator(2).phase));
    // Turned about the position, which stays.
    vec2 quad[4];
    // Takes the rocking out again, so that any difference left in the corners would be a shift.
    wave.SetAngle(0.0f);
    wave.GetQuad(quad, -1);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(quad[i].x, still[i].x);
        EXPECT_FLOAT_EQ(quad[i].y, still[i].y);
    }

    cDecor moving(nullptr);
    moving.Init("wave=spr;1;2;3;4;0;0");
    moving.Update();
    moving.GetQuad(quad, -1);
    // Oscillator 1 moves x by its amplitude 4 and a cosine, oscillator 0 moves y by its amplitude
    // 2 and a sine. The reference stood at (50, 60) and this decor at the origin, hence the
    // subtraction.
    EXPECT_FLOAT_EQ(quad[0].x, still[0].x - 50.0f + 4.0f * std::cos(moving.GetOscillator(1).phase));
    EXPECT_FLOAT_EQ(quad[0].y, still[0].y - 60.0f + 2.0f * std::sin(moving.GetOscillator(0).phase));
}

TEST_F(DecorTest, WavePhaseBecomesZeroAtTwoPi)
{
    cDecor wave(nullptr);
    wave.Init("wave=spr;3;1;3;1;3;1");
    bool wrapped = false;
    // At speed 3 a step adds 0.1, and a full turn takes 63 steps. Seventy steps therefore contain
    // a wrap wherever the random phase started.
    for (int i = 0; i < 70; ++i)
    {
        const float before = wave.GetOscillator(0).phase;
        wave.Update();
        const float after = wave.GetOscillator(0).phase;
        ASSERT_LT(after, 6.2831855f);
        if (before + 0.1f >= 6.2831855f)
        {
            // The overshoot is dropped and not carried over: the phase starts again at exactly 0.
            EXPECT_EQ(after, 0.0f);
            wrapped = true;
        }
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(DecorTest, CoffeeRunsForwardBackwardThenPauses)
{
    cWatchedDecor coffee;
    coffee.Init("vx5_coffee=spr");
    int steps = 0;
    // The limit turns a run that doesn't end into a failed check instead of an endless loop.
    while (coffee.ends.size() < 2 && steps < 100)
    {
        coffee.Update();
        ++steps;
    }
    EXPECT_EQ(coffee.ends, (std::vector<int>{ANIM_ONCE, ANIM_ONCE_BACK}));
    // The pause of 7 to 10 s has already lost the step that started it.
    EXPECT_GE(coffee.GetPhase(), 7.0f - 0.034f);
    // While paused, the phase holds the seconds still to wait.
    EXPECT_LT(coffee.GetPhase(), 10.0f);
    EXPECT_EQ(coffee.GetAnimationMode(), ANIM_STOP);
    // After the pause the next forward run starts from frame 0.
    const int pause = static_cast<int>(coffee.GetPhase() * 30.0f) + 1;
    // One step more than the whole steps left, so the pause surely runs out: 7.5 s would give 225
    // + 1 = 226 steps.
    for (int i = 0; i < pause; ++i)
        coffee.Update();
    EXPECT_EQ(coffee.GetAnimationMode(), ANIM_ONCE);
    EXPECT_FLOAT_EQ(coffee.GetPhase(), 0.0f);
    // Its cross-fade counts down with the frame time.
    coffee.Update();
    coffee.Update();
    EXPECT_GT(coffee.GetFadeLeft(), 0.0f);
    // One second is longer than the whole cross-fade of 0.3 s, so the rest must stop at 0 and not
    // turn negative.
    coffee.Tick(1.0f);
    EXPECT_EQ(coffee.GetFadeLeft(), 0.0f);
}

TEST_F(DecorTest, BatFluttersInTheLastTwoSecondsOfEachPeriod)
{
    cDecor bat(nullptr);
    bat.Init("wq4_bat=spr");
    int steps = 0;
    // The first timer is at most 8 seconds, or 240 steps, so 300 are enough to reach the last two.
    while (bat.GetFlutterFlag() == 0 && steps < 300)
    {
        bat.Update();
        ++steps;
    }
    EXPECT_LT(bat.GetFlutterTimer(), 2.0f);
    // The flag changes on the step that takes the timer below 2, and one step is about 0.033 s.
    EXPECT_GE(bat.GetFlutterTimer(), 2.0f - 0.04f);
    // The sign depends on which way the swing is going, so only the size is compared.
    EXPECT_NEAR(std::fabs(bat.GetSwaySpeed()), 20.0f, 1e-4f);
    while (bat.GetFlutterFlag() == 1 && steps < 600)
    {
        bat.Update();
        ++steps;
    }
    EXPECT_FLOAT_EQ(bat.GetSwaySpeed(), 0.3f);
    // The new period, 15 to 30 seconds, may already have lost one step, as the pause of the coffee
    // does.
    EXPECT_GE(bat.GetFlutterTimer(), 15.0f - 0.04f);
    EXPECT_LT(bat.GetFlutterTimer(), 30.0f);
    // Fluttering moves the phase by 20 / 30 = 0.67 per step, yet it must not leave the range 0 to
    // 1.
    EXPECT_GE(bat.GetPhase(), 0.0f);
    EXPECT_LE(bat.GetPhase(), 1.0f);
}
