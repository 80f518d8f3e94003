/*
 * Checks the camera of the scene widget: its limits, its easing and inertia over time, and the
 * mapping between window, screen and world. The screen is a virtual 1024 x 768 with y upwards, and
 * the scroll is the world point shown at its centre. SetZoom and SetScroll apply their limits at
 * once, while Tick moves the camera by one fixed step towards the target zoom and along the scroll
 * velocity.
 */
#include "SceneFixture.h"
#include "engine/base/FixedStep.h"

namespace
{

TEST_F(SceneTest, ZoomAndScrollClamp)
{
    struct Case
    {
        vec2 world;
        float zoom;
        vec2 scroll;
        float zoomAfter;
        vec2 scrollAfter;
    };
    // The scroll stays half a view away from the world's edges and is rounded to whole units. At
    // zoom 4 half a view is 128 x 96, so (100.5, -3.5) becomes (128, 96). In a world 1800 high,
    // 5000 becomes 1800 - 384 = 1416. Zoom ends at 4 above and at the fit zoom below, which is 0.5
    // for a world of 2048 x 1536.
    const Case cases[] = {
        {{1024, 768}, 0.5f, {0, 0}, 1.0f, {512, 384}},
        {{1024, 768}, 1.0f, {900, 10}, 1.0f, {512, 384}},
        {{1024, 768}, 10.0f, {100.5f, -3.5f}, 4.0f, {128, 96}},
        {{1024, 1800}, 1.0f, {0, 0}, 1.0f, {512, 384}},
        {{1024, 1800}, 1.0f, {700, 5000}, 1.0f, {512, 1416}},
        {{1024, 1800}, 1.0f, {0, 1000.4f}, 1.0f, {512, 1000}},
        {{4096, 4096}, 1.0f, {1000.5f, 1999.5f}, 1.0f, {1001, 2000}},
        {{4096, 4096}, 1.0f, {-1000.5f, 2000.4f}, 1.0f, {512, 2000}},
        // The fit zoom: a world smaller than the view is shown at least whole.
        {{512, 768}, 0.5f, {0, 0}, 1.0f, {256, 384}},
        {{2048, 1536}, 0.25f, {0, 0}, 0.5f, {1024, 768}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.world.x << "x" << c.world.y << " zoom " << c.zoom);
        // The order matters, as the zoom's lower limit depends on the world's size and the
        // scroll's limits on both.
        screen->SetWorldSize(c.world.x, c.world.y);
        screen->SetZoom(c.zoom);
        screen->SetScroll(c.scroll.x, c.scroll.y);
        EXPECT_EQ(screen->GetZoom(), c.zoomAfter);
        EXPECT_EQ(screen->GetScroll().x, c.scrollAfter.x);
        EXPECT_EQ(screen->GetScroll().y, c.scrollAfter.y);
        // The world point at the scroll centre is the screen's centre.
        const vec2 centre = screen->WorldToScreen(screen->GetScroll());
        EXPECT_FLOAT_EQ(centre.x, 512.0f);
        EXPECT_FLOAT_EQ(centre.y, 384.0f);
        const vec2 back = screen->ScreenToWorld(vec2{100.0f, 700.0f});
        const vec2 there = screen->WorldToScreen(back);
        EXPECT_NEAR(there.x, 100.0f, 1e-3f);
        EXPECT_NEAR(there.y, 700.0f, 1e-3f);
    }
    screen->SetWorldSize(1024, 768);
    screen->SetZoom(1.0f);
    // A world the size of the view at zoom 1 leaves nothing to move or scale, so the matrix must
    // match exactly.
    const mat4 identity;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(screen->GetViewMatrix().m[r][c], identity.m[r][c]);
}

TEST_F(SceneTest, ZoomEasesTowardsTheTarget)
{
    struct Case
    {
        float away;
        bool snaps;
        bool moves;
    };
    // Three ranges of distance to the target: 0.00005 is too small to move at all, 0.0002 is
    // closed in one jump, and 0.0005 is eased.
    const Case cases[] = {{0.0002f, true, true}, {0.0005f, false, true}, {0.00005f, false, false}};
    screen->SetMode(MODE_GAME);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.away);
        screen->SetZoom(2.0f);
        // The eased result is worked out from target - 2.0f and not from c.away, because adding
        // 0.0005 to 2 rounds and the comparison is exact.
        const float target = 2.0f + c.away;
        screen->SetTargetZoom(target);
        screen->Tick(kFixedStep);
        if (c.snaps)
            EXPECT_EQ(screen->GetZoom(), target);
        else if (c.moves)
            EXPECT_EQ(screen->GetZoom(), 2.0f + 3.0f * (target - 2.0f) * kFixedStep);
        else
            EXPECT_EQ(screen->GetZoom(), 2.0f);
    }
}

TEST_F(SceneTest, ScrollInertiaDiesOutAfterNinetyFrames)
{
    screen->SetMode(MODE_GAME);
    // The world is wide enough that its edge does not end the movement before the inertia does.
    screen->SetWorldSize(100000.0f, 768.0f);
    screen->SetScrollVelocity(vec2{1000.0f, 0.0f});
    for (int frame = 1; frame <= 89; ++frame)
        screen->Tick(kFixedStep);
    EXPECT_GT(screen->ScrollVelocity().x, 0.0f);
    const float before = screen->GetScroll().x;
    screen->Tick(kFixedStep);
    EXPECT_EQ(screen->ScrollVelocity().x, 0.0f);
    EXPECT_GE(screen->GetScroll().x, before);
    // Outside the game and editor modes the camera rests.
    screen->SetMode(MODE_LOADING);
    screen->SetScrollVelocity(vec2{1000.0f, 0.0f});
    screen->Tick(kFixedStep);
    // The velocity is neither used up nor reduced in this mode.
    EXPECT_EQ(screen->ScrollVelocity().x, 1000.0f);
}

TEST_F(SceneTest, ClientPixelsToTheVirtualScreen)
{
    struct Case
    {
        int w, h;
        vec2 client;
        vec2 expected;
    };
    // A window of 1600 x 900 holds a 4:3 area of 1200 x 900, which leaves 200 on either side.
    // Client x 1400 thus maps to 1200 * 1024 / 1200 = 1024. Client y runs downwards, so its 0 is
    // 768 here. A window without width or height gives the screen's centre, as there is no size to
    // divide by.
    const Case cases[] = {
        {1600, 900, {200, 0}, {0, 768}},       // the 4:3 area starts at x 200
        {1600, 900, {1400, 900}, {1024, 0}},
        {1024, 768, {512, 384}, {512, 384}},
        {800, 768, {400, 0}, {512, 768}},      // narrower than 4:3: the whole width
        {1024, 0, {10, 10}, {512, 384}},       // minimised
        {0, 0, {10, 10}, {512, 384}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        g_render->FullViewport() = cRenderViewport{0, 0, c.w, c.h};
        const vec2 p = screen->ClientToScreen(c.client);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

TEST_F(SceneTest, EdgeScrollingSetsTheVelocityAtTheMargins)
{
    struct Case
    {
        vec2 cursor;
        vec2 velocity;
    };
    // Each axis is decided by itself, so a corner scrolls diagonally.
    const Case cases[] = {{{5, 400}, {-1000, 0}},  {{1020, 400}, {1000, 0}}, {{500, 5}, {0, -1000}},
                          {{500, 763}, {0, 1000}}, {{3, 3}, {-1000, -1000}}, {{500, 400}, {0, 0}}};
    for (const Case& c : cases)
    {
        SetCursorVirtual(c.cursor.x, c.cursor.y);
        // Cleared for each case, so a velocity left by the case before cannot pass for a new one.
        screen->SetScrollVelocity(vec2{});
        screen->EdgeScroll();
        EXPECT_EQ(screen->ScrollVelocity().x, c.velocity.x);
        EXPECT_EQ(screen->ScrollVelocity().y, c.velocity.y);
    }
}

}  // namespace
