/*
 * Checks the work timer, the target marks and the hit test of a game object that belongs to no
 * scene. The timer is followed through the return values of UpdateWork and the message sent when
 * the work ends.
 */
#include "SceneTestSupport.h"
#include "game/scene/GameObject.h"

#include <gtest/gtest.h>

namespace
{
class cCountingObject : public cGameObject
{
public:
    cCountingObject() : cGameObject(nullptr) {}
    // Counts the message and still passes it on, so the object's own handling stays in effect.
    int32_t OnMessage(int32_t message, intptr_t data) override
    {
        if (message == OBJMSG_WORK_DONE)
            ++workDone;
        return cGameObject::OnMessage(message, data);
    }
    int workDone = 0;
};

TEST(GameObjectTest, WorkCountsDownAndStartsAgain)
{
    cCountingObject object;
    // Without a work time there is no progress and nothing to start.
    EXPECT_EQ(object.GetWorkProgress(), 0.0f);
    EXPECT_EQ(object.UpdateWork(1.0f), 0);

    object.SetWorkTime(2.0f);
    // The update that starts the work returns 2 and uses up none of the time; later ones return 1,
    // and the one that ends it 0. Of 2 seconds, 0.5 gives progress 0.25.
    EXPECT_EQ(object.UpdateWork(0.5f), 2);
    EXPECT_EQ(object.GetWorkProgress(), 0.0f);
    EXPECT_EQ(object.UpdateWork(0.5f), 1);
    EXPECT_EQ(object.GetWorkProgress(), 0.25f);
    EXPECT_EQ(object.UpdateWork(1.0f), 1);
    EXPECT_EQ(object.workDone, 0);
    EXPECT_EQ(object.UpdateWork(0.5f), 0);
    EXPECT_EQ(object.workDone, 1);
    EXPECT_EQ(object.GetState(), 1);
    EXPECT_EQ(object.GetWorkLeft(), 0.0f);
    // The work time is kept after the end, so the next update starts another round.
    EXPECT_EQ(object.UpdateWork(0.5f), 2);
    // A step past the end ends it at nought, not below.
    EXPECT_EQ(object.UpdateWork(3.0f), 0);
    EXPECT_EQ(object.workDone, 2);
    EXPECT_EQ(object.GetWorkLeft(), 0.0f);
}

TEST(GameObjectTest, TargetMarksStayAtZeroOrAbove)
{
    cGameObject object(nullptr);
    EXPECT_EQ(object.RemoveTargetMark(), 0);
    object.AddTargetMark();
    object.AddTargetMark();
    EXPECT_EQ(object.RemoveTargetMark(), 1);
    object.ClearTargetMarks();
    EXPECT_EQ(object.GetTargetMarks(), 0);
}

TEST(GameObjectTest, HitsStrictlyInsideItsFrameOnly)
{
    cTestMiddle middle;
    cSceneSprites sprites;
    sprites.Add("box", 1, 10.0f, 20.0f, 10.0f, 0.0f, 0.0f);
    cGameObject object(nullptr);
    EXPECT_EQ(object.HitTest(vec2{}), 0);
    ASSERT_TRUE(object.AddAnimation("box", "box"));
    EXPECT_EQ(object.HitTest(vec2{1.0f, 1.0f}), 0);  // nothing plays yet
    object.PlayAnimation("box", ANIM_STOP);
    EXPECT_EQ(object.HitTest(vec2{1.0f, 1.0f}), 1);
    // Points on the edges of the 20 x 10 frame miss.
    EXPECT_EQ(object.HitTest(vec2{0.0f, 5.0f}), 0);
    EXPECT_EQ(object.HitTest(vec2{20.0f, 5.0f}), 0);
    EXPECT_EQ(object.HitTest(vec2{10.0f, 10.0f}), 0);
    EXPECT_EQ(object.GetApproachRadius(), 10.0f);
}
}  // namespace
