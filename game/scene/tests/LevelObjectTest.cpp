// Game objects and walking characters on a level screen: order checks, footprints, the
// highlight, the overlay and the blocked-cell checks.

#include "SceneFixture.h"
#include "engine/render/Batch.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/Man.h"
#include "game/scene/OrderStatus.h"

namespace
{
// 32-unit cells as on the played level; order counts, progress bars and hints are recorded.
class cTestLevel : public cLevelWidget
{
public:
    // Called in this constructor, where GetCellSize already resolves to the override below; during
    // the base constructor it would still be the base version.
    cTestLevel()
    {
        ResizeGrid();
    }
    vec2 GetCellSize() const override { return {32.0f, 32.0f}; }
    // The object is ignored: a test sets one number that holds for whichever object is asked
    // about.
    int32_t GetQueuedOrderCount(cGameObject*) override { return queuedOrders; }
    void DrawProgressBar(const vec2& centre, float fraction) override
    {
        bars.emplace_back(centre, fraction);
    }
    // Records the call and passes it on, so the usual hint handling still runs.
    void ShowObjectHint(cGameObject* object, const std::string& text, float delay) override
    {
        hinted.push_back(object);
        cLevelWidget::ShowObjectHint(object, text, delay);
    }
    // Counts the request even when it is refused. While canReroute is false the search is not run
    // at all, which stands for a target that cannot be reached.
    bool FindPathToObject(cMan* unit, cObject* target, int32_t part) override
    {
        ++reroutes;
        return canReroute && cLevelWidget::FindPathToObject(unit, target, part);
    }
    void SetTargetMarkSprite(const std::string& name) { m_targetMark.SetSprite(name, ANIM_STOP, false); }

    int32_t queuedOrders = 0;
    std::vector<std::pair<vec2, float>> bars;
    std::vector<cGameObject*> hinted;
    int reroutes = 0;
    bool canReroute = false;
};

// An object whose price is set by the test: four resources, of which wood alone can differ from 0.
class cPricedObject : public cGameObject
{
public:
    explicit cPricedObject(cBaseWidget* owner) : cGameObject(owner) {}
    cResources GetPrice() override
    {
        cResources price(4);
        price.amounts[RES_WOOD] = wood;
        return price;
    }
    int32_t wood = 0;
};

class LevelObjectTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        level = new cTestLevel();
    }
    cTestLevel* level = nullptr;
};

TEST_F(LevelObjectTest, OrderChecksInTheirOrder)
{
    // The rows fix which refusal wins: inactive (1), then no free place (-3), then places used up
    // by marks and queued orders (-2), then an unpaid price (2). With three places, one mark and
    // two queued orders make 3 and refuse; two queued orders alone leave one place.
    const struct
    {
        const char* name;
        bool active;
        int32_t places;
        int32_t taken;
        int32_t marks;
        int32_t queued;
        int32_t state;
        int32_t wood;
        int32_t stockWood;
        int32_t expected;
    } cases[] = {
        {"new, idle", true, 1, 0, 0, 0, -1, 0, 0, 0},
        {"new, state 0", true, 1, 0, 0, 0, 0, 0, 0, 0},
        {"inactive wins", false, 1, 1, 1, 0, 5, 10, 0, 1},
        {"no free place before the marks", true, 1, 1, 1, 0, -1, 0, 0, -3},
        {"one place, one mark", true, 1, 0, 1, 0, -1, 0, 0, -2},
        {"three places, booked", true, 3, 0, 1, 2, -1, 0, 0, -2},
        {"three places, one left", true, 3, 0, 0, 2, -1, 0, 0, 0},
        {"unpaid price", true, 1, 0, 0, 0, 5, 10, 9, 2},
        {"price in state 0 too", true, 1, 0, 0, 0, 0, 10, 9, 2},
        {"paid price", true, 1, 0, 0, 0, 5, 10, 10, 0},
    };
    for (const auto& c : cases)
    {
        // A fresh object per row keeps places and marks from adding up. The level is shared, so
        // its queued orders and its stock are set anew each time.
        cPricedObject object(level);
        object.SetActive(c.active);
        object.SetPlaces(c.places);
        for (int i = 0; i < c.taken; ++i)
            object.TakePlace();
        for (int i = 0; i < c.marks; ++i)
            object.AddTargetMark();
        level->queuedOrders = c.queued;
        object.SetState(c.state);
        object.wood = c.wood;
        level->GetStock().amounts.assign(4, 0);
        level->GetStock().amounts[RES_WOOD] = c.stockWood;
        EXPECT_EQ(level->TestOrder(&object, 1), c.expected) << c.name;
        // The stock is the level's to ask, once: the object's own check leaves it out.
        EXPECT_EQ(object.CheckOrder(), c.expected == ORDER_NEED_MORE ? ORDER_ALLOWED : c.expected) << c.name;
    }
}

TEST_F(LevelObjectTest, FootprintCellsAndHighlight)
{
    cGameObject object(level);
    object.SetPositionXY(100.0f, 200.0f);
    object.SetFootprint(2, 1);
    // Two cells by one are 64 x 32 units. The highlight is larger, 115.2 x 52.48, and centred on
    // the position: 100 - 57.6 = 42.4 and 200 - 26.24 = 173.76.
    const rect r = object.GetHighlightRect();
    EXPECT_FLOAT_EQ(r.x, 42.4f);
    EXPECT_FLOAT_EQ(r.y, 173.76f);
    EXPECT_FLOAT_EQ(r.w, 115.2f);
    EXPECT_FLOAT_EQ(r.h, 52.48f);

    // (100, 50) with a 2 x 2 footprint covers columns 2 and 3, rows 1 and 2.
    object.SetPositionXY(100.0f, 50.0f);
    object.SetFootprint(2, 2);
    object.MarkCells(true);
    // The loops also visit the cells around the block, so a footprint marked one cell too wide or
    // too far is noticed.
    for (int column = 1; column <= 4; ++column)
        for (int row = 0; row <= 3; ++row)
            EXPECT_EQ(level->IsCellBlocked(column, row),
                      column >= 2 && column <= 3 && row >= 1 && row <= 2)
                << column << ", " << row;
    // Position and footprint are the same as when the cells were marked; they decide which cells
    // are freed.
    object.MarkCells(false);
    EXPECT_FALSE(level->IsCellBlocked(2, 1));

    // An empty footprint or a place outside the grid marks nothing.
    object.SetFootprint(0, 2);
    object.MarkCells(true);
    EXPECT_FALSE(level->IsCellBlocked(2, 1));
    object.SetFootprint(1, 1);
    object.SetPositionXY(-50.0f, 50.0f);
    // The place left of the grid must not be pulled to its edge, where column 0 of row 1 would be
    // marked.
    object.MarkCells(true);
    EXPECT_FALSE(level->IsCellBlocked(0, 1));
}

TEST_F(LevelObjectTest, OverlayDrawsTheProgressBarAndOneMarkPerOrder)
{
    AddSprite("box", 1, 10.0f, 20.0f, 10.0f);
    AddSprite("target", 1, 10.0f, 10.0f, 10.0f);
    level->SetTargetMarkSprite("target");
    cGameObject object(level);
    ASSERT_TRUE(object.AddAnimation("box", "box"));
    object.PlayAnimation("box", ANIM_STOP);
    object.SetPositionXY(512.0f, 384.0f);
    cBatch* batch = level->GetBatch();
    batch->Clear();

    // Without work or marks the overlay must leave both the list of bars and the batch empty.
    object.RenderOverlay();
    EXPECT_TRUE(level->bars.empty());
    EXPECT_EQ(batch->GetRunCount(), 0);

    object.SetWorkTime(2.0f);
    object.UpdateWork(0.5f);
    object.UpdateWork(0.5f);
    object.AddTargetMark();
    object.AddTargetMark();
    object.RenderOverlay();
    ASSERT_EQ(level->bars.size(), 1u);
    // Two updates of 0.5 against a work time of 2.0 bring the bar to a quarter, not to a half.
    EXPECT_EQ(level->bars[0].second, 0.25f);
    // Marks from the right bottom corner of the bounds, 0.3 of a mark's width apart.
    ASSERT_EQ(batch->GetRunCount(), 1);
    // Two marks of six vertices. Progress bars go to the list of the test level, so the batch
    // holds the marks alone.
    ASSERT_EQ(batch->GetRun(0).count, 12);
    const vec2 start = level->WorldToScreen(vec2{512.0f + 10.0f, 384.0f});
    // The left edge is half a mark's width, 5, left of the start and rounded down to a whole
    // pixel. Vertex 6 opens the second mark, 0.3 * 10 = 3 further right.
    EXPECT_EQ(batch->GetVertices()[0].x, std::floor(start.x - 5.0f));
    EXPECT_EQ(batch->GetVertices()[6].x, std::floor(start.x + 3.0f - 5.0f));
    batch->Clear();

    object.OnMessage(OBJMSG_SHOW_HINT, 0);
    ASSERT_EQ(level->hinted.size(), 1u);
    EXPECT_EQ(level->hinted[0], &object);
}

TEST_F(LevelObjectTest, AStuckManWalksToTheNearestFreeCellWithoutItsTarget)
{
    cGameObject target(level);
    target.SetPositionXY(500.0f, 400.0f);
    cMan man(level);
    man.SetPositionXY(48.0f, 48.0f);  // cell (1, 1)
    // The path is one unit long and stays inside cell (1, 1), the cell blocked below, so the man
    // stands in it whatever he does.
    man.FollowPath({vec2{48.0f, 48.0f}, vec2{48.0f, 49.0f}}, &target, 1);
    target.SetActive(false);
    level->SetCellBlocked(1, 1, true);

    int steps = 0;
    // The limit ends the loop if he never reroutes; the check after it asks for five updates at
    // most.
    while (!man.IsRerouting() && steps < 10)
    {
        man.Update();
        ++steps;
    }
    EXPECT_LE(steps, 5);
    EXPECT_TRUE(man.IsRerouting());
    EXPECT_EQ(man.GetTarget(), nullptr);
    // Giving up the target must also return the place he had taken there, or it would stay booked
    // for good.
    EXPECT_EQ(target.GetFreePlaces(), 1);
    EXPECT_EQ(man.GetState(), MAN_WALKING);

    // The walk is given 2000 updates, so a man who never arrives fails the test instead of hanging
    // it.
    for (int i = 0; i < 2000 && man.GetState() == MAN_WALKING; ++i)
        man.Update();
    EXPECT_EQ(man.GetState(), MAN_IDLE);
    EXPECT_FALSE(man.IsRerouting());
    GridCell cell;
    level->GetObjectCell(cell, &man);
    // A kind of 0 or more means neither blocked (-1) nor occupied (-2).
    EXPECT_GE(level->GetCellKindAt(cell), 0);
}

TEST_F(LevelObjectTest, AManFacingABlockedCellDropsAnUnreachableTarget)
{
    cGameObject target(level);
    target.SetPositionXY(400.0f, 48.0f);
    // Cell (2, 1) spans 64 to 96 across and 32 to 64 up, so it lies on the straight path at height
    // 48. The man's own cell (1, 1) stays free.
    level->SetCellBlocked(2, 1, true);
    cMan man(level);
    man.FollowPath({vec2{40.0f, 48.0f}, vec2{400.0f, 48.0f}}, &target, 1);
    // Setting out already takes the target's single place, which makes its return at the end
    // visible.
    EXPECT_EQ(target.GetFreePlaces(), 0);
    for (int i = 0; i < 5; ++i)
        man.Update();
    // One refused search is enough: he does not ask again in the remaining updates, but drops the
    // target and stops.
    EXPECT_EQ(level->reroutes, 1);
    EXPECT_EQ(man.GetTarget(), nullptr);
    EXPECT_EQ(man.GetState(), MAN_IDLE);
    EXPECT_EQ(target.GetFreePlaces(), 1);
}
}  // namespace
