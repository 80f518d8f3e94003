#include "WorldFixture.h"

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
    EXPECT_EQ(steps, static_cast<int>(std::ceil(firstWait / 0.033333335f)));
    EXPECT_EQ(cloud->GetColor() >> 24, 0u);
    // Fade in over 1 s; alpha is the fade x 255.
    Steps(cloud, 15);
    EXPECT_NEAR(static_cast<float>(cloud->GetColor() >> 24), 127.0f, 2.0f);
    Steps(cloud, 16);
    EXPECT_EQ(cloud->GetColor() >> 24, 255u);
    // Shown about 8 s after the step that followed the fade-in start.
    while (cloud->IsShown() && steps < 2000)
    {
        cloud->Update();
        ++steps;
    }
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

TEST_F(ManCloudTest, NoCloudInTheEditor)
{
    level->SetMode(MODE_EDITOR);
    EXPECT_EQ(SpawnManCloud(vec2{300, 200}), nullptr);
}
}  // namespace
