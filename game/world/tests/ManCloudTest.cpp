/*
 * Checks the thought cloud over a waiting unit: when it fades in and out, where it stands and what
 * it draws. SpawnManCloud puts a cloud at a given point, while ShowManCloud picks the place for a
 * unit, moving the cloud off nearby figures and barriers. The placement tests first spawn a cloud
 * at the usual place to prove that it would cover something there, then ask ShowManCloud for a
 * better one.
 */
#include "WorldFixture.h"

#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/scene/RectMath.h"
#include "game/world/Person.h"

namespace
{
class ManCloudTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AddSprite("icon_cloud", 40, 30);
        AddSprite("icon_exclamation", 8, 16, 4);
    }
};

TEST_F(ManCloudTest, FadesInAfterTheFirstWaitAndOutAfterEightSeconds)
{
    // One draw from seed 1 gives 69069 + 1 = 69070, whose low 15 bits are 3534.
    g_middle->SetSeed(1);  // r = 3534 / 32768: the first wait is 4 + 3r s
    cManCloud* cloud = SpawnManCloud(vec2{300, 200});
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetLayer(), 7);
    const float firstWait = 4.0f + 3.0f * (3534.0f / 32768.0f);
    int steps = 0;
    while (!cloud->IsShown() && steps < 1000)
    {
        cloud->Update();
        ++steps;
    }
    // 4 + 3 x 0.1079 is about 4.324 s, or 129.7 steps of 1/30 s, so the cloud is shown on step
    // 130.
    EXPECT_EQ(steps, static_cast<int>(std::ceil(firstWait / kFixedStep)));
    EXPECT_EQ(cloud->GetColor() >> 24, 0u);
    // Fade in over 1 s; alpha is the fade x 255.
    Steps(cloud, 15);
    EXPECT_NEAR(static_cast<float>(cloud->GetColor() >> 24), 127.0f, 2.0f);
    // With the 15 before, that makes 31 steps: one more than the 30 of the fade, so rounding can't
    // leave it short of 255.
    Steps(cloud, 16);
    EXPECT_EQ(cloud->GetColor() >> 24, 255u);
    // Shown about 8 s after the step that followed the fade-in start.
    while (cloud->IsShown() && steps < 2000)
    {
        cloud->Update();
        ++steps;
    }
    // IsShown turns false when the fade-out begins, not when it ends, so the alpha needs another
    // second to reach 0.
    EXPECT_FALSE(cloud->IsShown());
    Steps(cloud, 31);
    EXPECT_EQ(cloud->GetColor() >> 24, 0u);
}

TEST_F(ManCloudTest, ExclamationAnimatesWhileHidden)
{
    cManCloud* cloud = SpawnManCloud(vec2{300, 200});
    Steps(cloud, 5);
    EXPECT_FALSE(cloud->IsShown());
    EXPECT_GT(cloud->GetFrame(), 0);
}

// Units waiting close together: the cloud over one never sits on the face of the next.
TEST_F(ManCloudTest, ACloudKeepsOffTheFiguresAroundItsUnit)
{
    for (const char* prefix : {"man_", "wman_"})
        for (const char* name : {"idle0", "idle1", "idle2", "ill", "ill_alert", "run0", "run2", "run4", "run6"})
            AddSprite(std::string(prefix) + name, 16, 24, 2);
    cObject* unit = Create<cPerson>(OBJ_PERSON, "", {300, 200});
    cObject* neighbour = Create<cPerson>(OBJ_PERSON, "", {330, 262});
    const rect face = neighbour->GetBounds(-1);
    ASSERT_GT(face.w, 0.0f);
    // The usual place is 80 over the unit's position. Without this check the test would pass even
    // if the neighbour were never in the way.
    cManCloud* alone = SpawnManCloud(vec2{300, 280});
    ASSERT_GT(OverlapArea(alone->GetBubbleRect(), face), 0.0f) << "the usual place covers the face";
    level->RemoveObject(alone);

    cManCloud* cloud = nullptr;
    // ShowManCloud takes the caller's pointer by reference and fills it with the cloud it makes.
    ShowManCloud(cloud, unit, true);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(OverlapArea(cloud->GetBubbleRect(), face), 0.0f);
    EXPECT_EQ(OverlapArea(cloud->GetBubbleRect(), unit->GetBounds(-1)), 0.0f);
    EXPECT_LE(std::fabs(cloud->GetPosition().x - 300.0f), 30.0f) << "still over its unit";
}

// Moved aside off a neighbour's face, the cloud still says whose it is: a trail of puffs,
// smaller and smaller, runs from under it down to its own unit's head.
TEST_F(ManCloudTest, ACloudMovedAsideTrailsPuffsDownToItsUnit)
{
    AddSprite("man_idle0", 16, 24, 2);
    cObject* unit = Create<cPerson>(OBJ_PERSON, "", {300, 200});
    Create<cPerson>(OBJ_PERSON, "", {330, 262});
    cManCloud* cloud = nullptr;
    ShowManCloud(cloud, unit, true);
    ASSERT_NE(cloud, nullptr);
    // The wait is under 7 s and the fade takes 1 s, so 240 steps are enough for the cloud to be
    // fully drawn.
    for (int i = 0; i < 600 && cloud->GetFade() < 1.0f; ++i)
        cloud->Update();
    cBatch* batch = level->GetBatch();
    ASSERT_EQ(VerticesOf(batch, [&] { cloud->Render(); }), 5 * 6) << "the bubble, its mark and three puffs";
    const cBatchVertex* v = batch->GetVertices();
    // The three puffs are the first quads in the batch. A quad is two triangles, so two corners
    // count twice; they are opposite corners, which keeps the average at the quad's middle.
    const auto middle = [v](int quad) {
        float x = 0, y = 0;
        for (int k = 0; k < 6; ++k)
            x += v[quad * 6 + k].x / 6, y += v[quad * 6 + k].y / 6;
        return vec2{x, y};
    };
    const auto width = [v](int quad) { return std::fabs(v[quad * 6 + 1].x - v[quad * 6].x); };
    const rect bubble = cloud->GetBubbleRect();
    float lastDistance = 1e9f;
    for (int puff = 0; puff < 3; ++puff)
    {
        const vec2 c = middle(puff);
        // The trail is aimed at the unit's head, taken as 48 over its position: 200 + 48 = 248.
        const float distance = std::hypot(c.x - 300.0f, c.y - 248.0f);
        EXPECT_LT(distance, lastDistance) << "puff " << puff << " does not lead to the unit";
        EXPECT_LT(c.y, bubble.y) << "puff " << puff << " is not under the bubble";
        if (puff > 0)
        {
            EXPECT_LT(width(puff), width(puff - 1));
        }
        lastDistance = distance;
    }
    // The last puff must end near the head: within 0.3 of the way from there to the middle of the
    // bubble's lower edge.
    EXPECT_LT(lastDistance, 0.3f * std::hypot(bubble.x + bubble.w / 2 - 300.0f, bubble.y - 248.0f));
}

// A worker walled in by a tree: his cloud never hides the tree the player has to click, and
// the tree cut, the cloud may stand there again.
TEST_F(ManCloudTest, ACloudKeepsOffTheBarrierBesideItsUnit)
{
    AddSprite("bar_tree00", 32, 32, 8);
    AddSprite("man_idle0", 16, 24, 2);
    cObject* unit = Create<cPerson>(OBJ_PERSON, "", {300, 200});
    cObject* tree = Create<cBarrier>(OBJ_BARRIER, "tree00", {330, 285});
    const rect trunk = tree->GetBounds(-1);
    ASSERT_GT(trunk.w, 0.0f);
    cManCloud* alone = SpawnManCloud(vec2{300, 280});
    ASSERT_GT(OverlapArea(alone->GetBubbleRect(), trunk), 0.0f) << "the usual place covers the tree";
    level->RemoveObject(alone);

    cManCloud* cloud = nullptr;
    ShowManCloud(cloud, unit, true);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(OverlapArea(cloud->GetBubbleRect(), trunk), 0.0f);
    EXPECT_EQ(OverlapArea(cloud->GetBubbleRect(), unit->GetBounds(-1)), 0.0f);
    // The cloud is put away first, so the next call has to choose its place afresh with the tree
    // in state 1, cut.
    ShowManCloud(cloud, unit, false);

    tree->SetState(1);
    ShowManCloud(cloud, unit, true);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetPosition().x, 300.0f) << "a cut tree is no reason to move";
    EXPECT_EQ(cloud->GetPosition().y, 280.0f);
}

TEST_F(ManCloudTest, NoCloudInTheEditor)
{
    level->SetMode(MODE_EDITOR);
    // Null is the ordinary answer in the editor, so a caller must be ready to get no cloud.
    EXPECT_EQ(SpawnManCloud(vec2{300, 200}), nullptr);
}
}  // namespace
