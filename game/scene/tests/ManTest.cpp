/*
 * Drives a walking man one Update() at a time and checks what can be seen from outside: vector and
 * direction arithmetic, arrivals, animation names, the places taken on targets and the fading
 * trail. The man under test overrides the message and animation hooks to record each call and then
 * forwards it to the base, so the real behaviour still runs. Time advances only through Update(),
 * which is why the expectations are counted in steps.
 */
#include "SceneTestSupport.h"
#include "game/scene/DirectionSector.h"
#include "game/scene/Man.h"
#include "game/scene/Vec2Math.h"

#include <gtest/gtest.h>

namespace
{
// A man with a time scale and a record of its arrivals.
class cWalker : public cMan
{
public:
    explicit cWalker(float speed = 1.0f) : cMan(nullptr), speed(speed) {}
    float GetSpeed() const override { return speed; }
    int32_t OnMessage(int32_t message, intptr_t data) override
    {
        // The data is a pointer to an event only for this message, so the cast must stay behind
        // the check. The event is copied to remain readable after the call.
        if (message == OBJMSG_ARRIVED)
            arrivals.push_back(*reinterpret_cast<const ManTargetEvent*>(data));
        return cMan::OnMessage(message, data);
    }
    void PlayAnimation(const std::string& name, int mode) override
    {
        // Recorded per call, not per change of name, so the size of the list reveals a restart of
        // the same animation.
        played.push_back(name);
        cMan::PlayAnimation(name, mode);
    }
    float speed;
    std::vector<ManTargetEvent> arrivals;
    std::vector<std::string> played;
};

TEST(ManTest, NormalizeAndTween)
{
    const vec2 n = Normalize(vec2{3.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    // A vector this short gives exactly zero instead of being stretched to length 1.
    const vec2 zero = Normalize(vec2{1e-8f, 0.0f});
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);

    LinearTweenVec2 move;
    EXPECT_EQ(move.speed, 100.0f);
    // Without a duration there is nothing to run, and Step returns 0.
    EXPECT_EQ(move.Step(1.0f), 0);
    move.to = vec2{10.0f, 0.0f};
    move.duration = 2.0f;
    // 0.5 of 2 seconds is a quarter of the way, so x is 2.5; 1 means still moving.
    EXPECT_EQ(move.Step(0.5f), 1);
    EXPECT_EQ(move.current.x, 2.5f);
    // The total of 2.5 seconds passes the duration: the value stops exactly at the end, and 2 is
    // returned once before going back to 0.
    EXPECT_EQ(move.Step(2.0f), 2);
    EXPECT_EQ(move.current.x, 10.0f);
    EXPECT_EQ(move.Step(1.0f), 0);
}

TEST(ManTest, DirectionSectors)
{
    // Sectors count from the +x axis towards +y: {1, -1} lies at 315 degrees, which is 7 of 8. A
    // count of zero or less gives 0, and a direction a hair below the axis must give 0 too, not
    // the last sector or the count itself.
    const struct
    {
        vec2 direction;
        int32_t count;
        int32_t sector;
    } cases[] = {
        {{1, 0}, 4, 0},   {{0, 1}, 4, 1},     {{-1, 0}, 4, 2},  {{0, -1}, 4, 3},
        {{1, 1}, 8, 1},   {{1, -1}, 8, 7},    {{-1, -1}, 8, 5}, {{1, 0}, 0, 0},
        {{1, 0}, -3, 0},  {{1, -1e-7f}, 4, 0}, {{1, -1e-7f}, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetDirectionSector(c.direction, c.count), c.sector)
            << c.direction.x << ", " << c.direction.y << " of " << c.count;
}

TEST(ManTest, AWalkOf170UnitsAt170UnitsASecondTakes30Steps)
{
    cObject target(nullptr);
    cWalker man(170.0f);
    man.FollowPath({vec2{0.0f, 0.0f}, vec2{170.0f, 0.0f}}, &target, 1);
    EXPECT_EQ(man.GetState(), MAN_WALKING);
    // The place is taken when the walk starts, not on arrival.
    EXPECT_EQ(target.GetFreePlaces(), 0);
    int steps = 0;
    // The limit of 100 ends the loop if no arrival comes.
    while (man.arrivals.empty() && steps < 100)
    {
        man.Update();
        ++steps;
    }
    // One second of walking in 30 steps makes a step 1/30 of a second.
    EXPECT_EQ(steps, 30);
    EXPECT_EQ(man.GetState(), MAN_IDLE);
    EXPECT_EQ(man.GetPosition().x, 170.0f);
    ASSERT_EQ(man.arrivals.size(), 1u);
    EXPECT_EQ(man.arrivals[0].man, &man);
    EXPECT_EQ(man.arrivals[0].target, &target);
    EXPECT_EQ(man.arrivals[0].part, 1);
    // Idle: no more moves, no more arrivals.
    man.Update();
    EXPECT_EQ(man.arrivals.size(), 1u);
}

TEST(ManTest, WalkingAnimationFollowsEachSegment)
{
    cTestMiddle middle;
    cSceneSprites sprites;
    sprites.Add("body", 2, 10.0f);
    cWalker man(100.0f);
    for (const char* name : {"walk0", "walk1", "walk2", "walk3", "stand"})
        ASSERT_TRUE(man.AddAnimation(name, "body"));
    man.PlayDirectedAnimation("walk", vec2{1.0f, 0.0f}, ANIM_LOOP);
    EXPECT_EQ(man.played.back(), "walk0");
    // The first segment points along +y, sector 1 of 4; the second along -x, sector 2.
    man.FollowPath({vec2{0.0f, 0.0f}, vec2{0.0f, 10.0f}, vec2{-10.0f, 10.0f}}, nullptr, 0);
    EXPECT_EQ(man.played.back(), "walk1");
    // 10 units at 100 a second take 0.1 seconds, about 3 steps; the fourth leaves room for
    // rounding.
    for (int i = 0; i < 4 && man.GetWaypoint() == 0; ++i)
        man.Update();
    EXPECT_EQ(man.GetWaypoint(), 1);
    EXPECT_EQ(man.played.back(), "walk2");

    // The same looping direction does not restart; a one-shot does.
    const size_t count = man.played.size();
    man.UpdateDirectedAnimation(vec2{-1.0f, 0.0f}, ANIM_LOOP);
    EXPECT_EQ(man.played.size(), count);
    man.UpdateDirectedAnimation(vec2{-1.0f, 0.0f}, ANIM_ONCE);
    man.UpdateDirectedAnimation(vec2{-1.0f, 0.0f}, ANIM_ONCE);
    EXPECT_EQ(man.played.size(), count + 2);

    // A zero direction plays the plain name and keeps the base.
    man.PlayDirectedAnimation("stand", vec2{}, ANIM_LOOP);
    EXPECT_EQ(man.played.back(), "stand");
    // The name is built from "walk", not from the "stand" just played.
    man.UpdateDirectedAnimation(vec2{0.0f, -1.0f}, ANIM_LOOP);
    EXPECT_EQ(man.played.back(), "walk3");
}

TEST(ManTest, TargetsTakeAndReleasePlaces)
{
    cObject first(nullptr);
    cObject second(nullptr);
    cWalker man;
    man.SetTarget(&first, 0);
    EXPECT_EQ(first.GetFreePlaces(), 0);
    // Setting the same target and part again must not take a second place.
    man.SetTarget(&first, 0);
    EXPECT_EQ(first.GetFreePlaces(), 0);
    // Parts above 1 are action buttons: no place is taken or released.
    man.SetTarget(&second, 2);
    EXPECT_EQ(first.GetFreePlaces(), 1);
    EXPECT_EQ(second.GetFreePlaces(), 1);
    // The target is unchanged but the part is not, so the place has to be taken now.
    man.SetTarget(&second, 1);
    EXPECT_EQ(second.GetFreePlaces(), 0);

    // Taken out of the scene in mid-walk: the place goes back at once.
    man.FollowPath({vec2{}, vec2{100.0f, 0.0f}}, &second, 1);
    EXPECT_EQ(second.GetFreePlaces(), 0);
    man.SetState(-2);
    EXPECT_EQ(second.GetFreePlaces(), 1);
    EXPECT_EQ(man.GetTarget(), nullptr);
}

TEST(ManTest, ShortPathsArriveAtOnce)
{
    cWalker man;
    man.FollowPath({vec2{5.0f, 5.0f}}, nullptr, 0);
    man.Update();
    EXPECT_EQ(man.arrivals.size(), 1u);
    EXPECT_EQ(man.GetState(), MAN_IDLE);
}

TEST(ManTest, TrailCopiesEverySecondStepAndFades)
{
    cTestMiddle middle;
    cSceneSprites sprites;
    sprites.Add("body", 1, 10.0f);
    cWalker man;
    ASSERT_TRUE(man.AddAnimation("body", "body"));
    man.PlayAnimation("body", ANIM_STOP);
    man.SetFootprints(true);
    man.Update();
    EXPECT_TRUE(man.GetTrail().empty());
    man.Update();
    ASSERT_EQ(man.GetTrail().size(), 1u);
    // 178 of 255 is a life of about 0.7 for a fresh copy.
    EXPECT_EQ(static_cast<int>(man.GetTrail()[0].life * 255.0f), 178);
    EXPECT_EQ(man.GetTrail()[0].texture, sprites.Texture());
    // The first copy lives 21 steps after it was made.
    for (int i = 0; i < 20; ++i)
        man.Update();
    EXPECT_EQ(man.GetTrail().front().corners[0].x, -8.0f);
    const size_t before = man.GetTrail().size();
    // Copies were made on steps 2, 4 and so on to 22, which is 11. Step 23 is odd and adds none,
    // so the loss of the oldest shows as exactly one less.
    man.Update();
    EXPECT_EQ(man.GetTrail().size(), before - 1);
    EXPECT_LE(man.GetTrail().size(), 11u);

    man.SetFootprints(false);
    EXPECT_TRUE(man.GetTrail().empty());
    // Two steps, because a single one might fall between copies and prove nothing.
    man.Update();
    man.Update();
    EXPECT_TRUE(man.GetTrail().empty());
}
}  // namespace
