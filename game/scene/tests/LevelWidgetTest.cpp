#include "SceneFixture.h"

#include "engine/files/ByteBuffer.h"
#include "engine/render/Batch.h"
#include "game/scene/GameObject.h"
#include "game/scene/LevelGridRecord.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/Man.h"
#include "game/scene/RenderArea.h"
#include "game/scene/RenderHighlight.h"

#include <cmath>
#include <limits>

namespace
{
class cTestLevel : public cLevelWidget
{
public:
    void SetTool(int tool) { m_tool = tool; }
    void SetPendingTexture(const std::string& name) { m_pendingTexture = name; }
    void Hover(cObject* object, int32_t part)
    {
        m_hovered = object;
        m_hoveredPart = part;
    }
};

// A game object whose order check and highlight area the test sets.
class cCodeObject : public cGameObject
{
public:
    using cGameObject::cGameObject;
    int32_t CheckOrder() override { return code; }
    cResources GetPrice() override { return price; }
    rect GetHighlightRect() override { return {100.0f, 200.0f, 50.0f, 30.0f}; }
    int32_t code = 0;
    cResources price;
};

cResources Amounts(std::vector<int32_t> amounts)
{
    cResources resources;
    resources.amounts = std::move(amounts);
    return resources;
}

class LevelWidgetTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        level = new cTestLevel();
    }

    // Frames side by side in the texture, so that each frame has its own u.
    static void AddStrip(const std::string& name, int frames, float w, float h)
    {
        vgk::cTexture* texture =
            RegisterTextureFile(name, cFilePath("{StaticPath}/" + name + ".png"), cFilePath());
        std::vector<cTextureInfoExNode> nodes(frames);
        for (int i = 0; i < frames; ++i)
            nodes[i] = {0.0f, 0.0f, w * static_cast<float>(i), 0.0f, w, h, w, h};
        cTextureInfoEx* info = cTextureInfoEx::Create(name);
        info->SetTexture(texture);
        info->SetFrames(10.0f, nodes.data(), frames);
    }

    cBatch* FreshBatch()
    {
        cBatch* batch = level->GetBatch();
        batch->Clear();
        return batch;
    }
    static int32_t VertexCount(const cBatch* batch)
    {
        const int32_t runs = batch->GetRunCount();
        return runs == 0 ? 0 : batch->GetRun(runs - 1).first + batch->GetRun(runs - 1).count;
    }
    int CountOfType(int type)
    {
        std::vector<cObject*> found;
        return level->FindObjectsOfType(found, type, -1);
    }
    void ClickCell(int button, int32_t column, int32_t row)
    {
        SetCursorVirtual(static_cast<float>(column) * 48.0f + 10.0f,
                         static_cast<float>(row) * 48.0f + 10.0f);
        level->OnEditorMouseDown(button);
    }

    cTestLevel* level = nullptr;
};

TEST_F(LevelWidgetTest, ConstructionSizesTheGridFromTheWorld)
{
    EXPECT_EQ(level->GetName(), "level");
    EXPECT_EQ(level->GetStock().amounts, std::vector<int32_t>(4, 0));
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetColumns(), 22);
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetRows(), 16);
    level->SetWorldSize(1000.0f, 700.0f);
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetColumns(), 21);
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetRows(), 15);
    // A broken world size leaves the grid as it was.
    level->SetWorldSize(std::numeric_limits<float>::quiet_NaN(), 1.0e30f);
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetColumns(), 21);
}

TEST_F(LevelWidgetTest, TheGridTravelsWithTheLevelRecordAndEachMarkerIsMadeOnce)
{
    level->SetCellKind(3, 4, 2);
    level->SetCellKind(0, 15, -1);
    level->GetLevelGrid().GetGrid().GetCell({3, 4})->tag = 42;
    level->SetCellBlocked(5, 5, true);
    cByteBuffer first;
    level->SaveLevel(first, 100);

    level->LoadLevel(first, 100);
    EXPECT_EQ(level->GetCellKind(3, 4), 2);
    EXPECT_EQ(level->GetCellKind(0, 15), -1);
    EXPECT_EQ(level->GetLevelGrid().GetGrid().GetCell({3, 4})->tag, 42);
    EXPECT_EQ(level->GetCellKind(5, 5), 0);  // occupation is not stored
    EXPECT_EQ(CountOfType(OBJ_RENDER_AREA), 1);
    EXPECT_EQ(CountOfType(OBJ_RENDER_HIGHLIGHT), 1);
    EXPECT_NE(level->GetAreaMarker(), nullptr);
    EXPECT_NE(level->GetHighlightMarker(), nullptr);

    // The record now holds both markers: loading it makes no second ones.
    cByteBuffer second;
    level->SaveLevel(second, 100);
    level->LoadLevel(second, 100);
    EXPECT_EQ(CountOfType(OBJ_RENDER_AREA), 1);
    EXPECT_EQ(CountOfType(OBJ_RENDER_HIGHLIGHT), 1);
    EXPECT_EQ(level->GetAreaMarker()->GetLayer(), 4);
    EXPECT_EQ(level->GetHighlightMarker()->GetLayer(), 3);
    EXPECT_EQ(level->GetCellKind(3, 4), 2);
}

TEST_F(LevelWidgetTest, AGridAfterObjectRecordsThatStopEarlyIsNotRead)
{
    const auto header = [](cByteBuffer& buffer, int32_t count) {
        buffer.WriteInt(100);
        buffer.WriteString("001");
        buffer.WriteInt(0);
        buffer.WriteInt(count);
    };
    cPathGrid dear;
    dear.Resize(22, 16);
    for (int32_t column = 0; column < 22; ++column)
        for (int32_t row = 0; row < 16; ++row)
            dear.SetBaseCost({column, row}, 10.0f);

    cByteBuffer stopped;
    header(stopped, 2);
    stopped.WriteInt(999);
    stopped.WriteInt(0);
    LevelGridRecord::Write(stopped, dear);
    level->SetCellKind(1, 1, 2);
    level->LoadLevel(stopped, 100);
    EXPECT_EQ(level->GetCellKind(1, 1), 0);
    EXPECT_EQ(level->GetCellKind(7, 7), 0);
    EXPECT_TRUE(LogHas("the objects stopped early, the grid is not read"));
    EXPECT_EQ(CountOfType(OBJ_RENDER_AREA), 1);

    // Without a grid record every cell is of kind 0.
    cByteBuffer bare;
    header(bare, 0);
    level->SetCellKind(1, 1, 2);
    level->LoadLevel(bare, 100);
    EXPECT_EQ(level->GetCellKind(1, 1), 0);

    cByteBuffer whole;
    header(whole, 0);
    LevelGridRecord::Write(whole, dear);
    level->LoadLevel(whole, 100);
    EXPECT_EQ(level->GetCellKind(21, 15), 2);
}

TEST_F(LevelWidgetTest, OrdersLeaveTheQueueOnArrivalOneAtATime)
{
    auto* house = new cGameObject(level);
    auto* man = new cMan(level);
    level->AddObject(house, 0);
    level->AddObject(man, 0);
    level->QueueOrder(house, 1);
    level->QueueOrder(house, 1);
    level->QueueOrder(house, 2);
    level->QueueOrder(house, 1);  // never dispatched
    EXPECT_EQ(house->GetTargetMarks(), 3);
    int dispatched = 0;
    for (cOrder& order : level->GetOrders())
        if (++dispatched <= 3)
            order.unit = man;

    ManTargetEvent arrival{man, house, 1};
    const int expectedMarks[] = {2, 1, 1, 1};
    const size_t expectedOrders[] = {3, 2, 1, 1};
    for (int i = 0; i < 4; ++i)
    {
        level->OnGameEvent(WEVT_MAN_ARRIVED, reinterpret_cast<intptr_t>(&arrival));
        EXPECT_EQ(house->GetTargetMarks(), expectedMarks[i]) << "arrival " << i;
        EXPECT_EQ(level->GetOrders().size(), expectedOrders[i]) << "arrival " << i;
    }

    level->QueueOrder(house, 0);
    level->ClearOrders();
    EXPECT_TRUE(level->GetOrders().empty());
    EXPECT_EQ(house->GetTargetMarks(), 0);

    // Clearing the level deletes the targets, so their orders go too.
    level->QueueOrder(house, 1);
    level->ClearLevel();
    EXPECT_TRUE(level->GetOrders().empty());
}

TEST_F(LevelWidgetTest, ResourcesCountAMissingAmountAsZero)
{
    level->GetStock().amounts = {10, 5, 0, 0};
    const struct
    {
        std::vector<int32_t> amounts;
        bool affordable;
    } cases[] = {{{10, 5, 0, 0}, true}, {{11, 0, 0, 0}, false}, {{10, 5}, true}, {{}, true},
                 {{0, 0, 0, 1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(level->HasResources(Amounts(c.amounts)), c.affordable) << c.amounts.size();

    EXPECT_TRUE(level->PayResources(Amounts({3, 5})));
    EXPECT_EQ(level->GetStock().amounts, (std::vector<int32_t>{7, 0, 0, 0}));
    EXPECT_FALSE(level->PayResources(Amounts({8})));
    EXPECT_EQ(level->GetStock().amounts, (std::vector<int32_t>{7, 0, 0, 0}));
    level->AddResources(Amounts({1, 2, 3}));
    EXPECT_EQ(level->GetStock().amounts, (std::vector<int32_t>{8, 2, 3, 0}));
}

TEST_F(LevelWidgetTest, DirectionSectorsCountCounterClockwiseFromPlusX)
{
    const struct
    {
        vec2 direction;
        uint32_t count;
        int32_t sector;
    } cases[] = {{{1.0f, 0.0f}, 8, 0},     {{0.0f, 1.0f}, 8, 2}, {{-1.0f, -0.001f}, 8, 4},
                 {{1.0f, -0.01f}, 8, 0},   {{0.0f, -1.0f}, 4, 3}, {{1.0f, 1.0f}, 0, 0},
                 {{1.0f, -1.0e-7f}, 8, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(level->GetDirectionSector(c.direction, c.count), c.sector)
            << c.direction.x << ", " << c.direction.y << " / " << c.count;
}

TEST_F(LevelWidgetTest, TheProgressBarFillsFromTheLeftWithinItsBackground)
{
    cBatch* batch = FreshBatch();
    level->DrawProgressBar({100.0f, 50.0f}, 0.5f);
    EXPECT_EQ(VertexCount(batch), 0);  // no "progress" sprite yet

    AddStrip("progress", 2, 40.0f, 8.0f);
    level->SetLevelName("001");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        float fraction;
        float width;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 20.0f}, {1.0f, 40.0f}, {1.7f, 40.0f}, {-1.0f, 0.0f},
                 {nan, 0.0f}};
    for (const auto& c : cases)
    {
        batch = FreshBatch();
        level->DrawProgressBar({100.0f, 50.0f}, c.fraction);
        ASSERT_EQ(VertexCount(batch), 12) << c.fraction;
        const cBatchVertex* v = batch->GetVertices();
        EXPECT_FLOAT_EQ(v[0].x, 80.0f);
        EXPECT_FLOAT_EQ(v[1].x - v[0].x, 40.0f);
        EXPECT_FLOAT_EQ(v[0].y, 46.0f);
        EXPECT_FLOAT_EQ(v[7].x - v[6].x, c.width) << c.fraction;
        EXPECT_FLOAT_EQ(v[6].u, 40.0f);
        EXPECT_FLOAT_EQ(v[7].u - v[6].u, c.width) << c.fraction;
    }
}

// A fire's bar has a sprite of its own, whose flame burns where the time left ends.
TEST_F(LevelWidgetTest, TheBurnBarCarriesItsFlameAtTheEndOfTheTimeLeft)
{
    AddStrip("progress", 2, 40.0f, 8.0f);
    AddStrip("progress_burn", 3, 40.0f, 8.0f);
    level->SetLevelName("001");
    const struct
    {
        float left;
        int vertices;
    } cases[] = {{0.25f, 18}, {1.0f, 18}, {0.0f, 12}};
    for (const auto& c : cases)
    {
        cBatch* batch = FreshBatch();
        level->DrawBurnBar({100.0f, 50.0f}, c.left);
        ASSERT_EQ(VertexCount(batch), c.vertices) << c.left;
        const cBatchVertex* v = batch->GetVertices();
        EXPECT_FLOAT_EQ(v[7].x - v[6].x, 40.0f * c.left);
        EXPECT_FLOAT_EQ(v[6].u, 40.0f) << "the fill is not the burn bar's own";
        if (c.vertices == 18)
        {
            EXPECT_FLOAT_EQ((v[12].x + v[13].x) / 2.0f, 80.0f + 40.0f * c.left) << "the flame is not at the fill's end";
            EXPECT_FLOAT_EQ(v[12].u, 80.0f);
        }
    }
    // Work's bar has no flame.
    cBatch* batch = FreshBatch();
    level->DrawProgressBar({100.0f, 50.0f}, 0.25f);
    EXPECT_EQ(VertexCount(batch), 12);
}

TEST_F(LevelWidgetTest, PathsStartAtTheObjectAndRandomWalksStayNear)
{
    cObject walker(level);
    walker.SetPositionXY(100.0f, 60.0f);  // cell (2, 1)
    std::vector<vec2> points;
    ASSERT_TRUE(level->FindPathToCell(points, &walker, {2, 1}, true));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(points[0].x, 100.0f);

    points.clear();
    ASSERT_TRUE(level->FindPathToCell(points, &walker, {5, 1}, false));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_FLOAT_EQ(points[0].y, 60.0f);
    EXPECT_FLOAT_EQ(points[3].x, 264.0f);
    EXPECT_FLOAT_EQ(points[3].y, 72.0f);
    EXPECT_NEAR(level->GetPathLength(points), std::sqrt(68.0f * 68.0f + 12.0f * 12.0f) + 96.0f,
                1e-3f);

    points.clear();
    level->SetCellKind(5, 1, -1);
    EXPECT_FALSE(level->FindPathToCell(points, &walker, {5, 1}, false));
    EXPECT_TRUE(points.empty());

    // Free cells: row 1 from the walker's column 2 to the open ones given, and far-off (15, 1).
    const auto openRow = [&](int32_t lastColumn) {
        level->ClearLevel();
        for (int32_t column = 0; column < 22; ++column)
            for (int32_t row = 0; row < 16; ++row)
                level->SetCellKind(column, row, -1);
        for (int32_t column = 2; column <= lastColumn; ++column)
            level->SetCellKind(column, 1, 0);
        level->SetCellKind(15, 1, 0);
        level->StartLevel();
    };
    openRow(2);
    EXPECT_EQ(level->GetFreeCells().size(), 2u);
    app->SetSeed(0);
    EXPECT_FALSE(level->FindRandomWalk(points, &walker));
    EXPECT_TRUE(points.empty());

    // The first draw (15-bit value 1) picks the second free cell, (3, 1).
    openRow(9);
    app->SetSeed(0);
    ASSERT_TRUE(level->FindRandomWalk(points, &walker));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[0].x, 100.0f);
    EXPECT_FLOAT_EQ(points[1].x, 168.0f);
}

TEST_F(LevelWidgetTest, TheAreaToolSelectsCellsAndSetsTheirKindByKey)
{
    level->SetTool(cLevelWidget::kAreaTool);
    Win32Test_SetKeyDown(VK_LCONTROL, false);
    ClickCell(0, 3, 4);
    EXPECT_EQ(level->GetSelectionAnchor(), (GridCell{3, 4}));
    Win32Test_SetKeyDown(VK_LBUTTON, true);
    SetCursorVirtual(5.0f * 48.0f + 10.0f, 2.0f * 48.0f + 10.0f);
    EXPECT_EQ(level->OnEditorMouseMove(0), 0);
    Win32Test_SetKeyDown(VK_LBUTTON, false);
    EXPECT_EQ(level->GetSelectionEnd(), (GridCell{5, 2}));
    EXPECT_EQ(level->OnEditorKeyDown('2'), 0);
    int dear = 0;
    for (int32_t column = 0; column < 22; ++column)
        for (int32_t row = 0; row < 16; ++row)
            if (level->GetCellKind(column, row) == 2)
            {
                ++dear;
                EXPECT_TRUE(column >= 3 && column <= 5 && row >= 2 && row <= 4);
            }
    EXPECT_EQ(dear, 9);
    EXPECT_EQ(level->OnEditorKeyDown('7'), 0);  // consumed, no kind

    level->OnEditorMouseDown(2);
    EXPECT_EQ(level->GetSelectionAnchor(), GridCell{});
    EXPECT_FALSE(level->IsCellSelected(0, 0));
}

TEST_F(LevelWidgetTest, CtrlFillsTheAnchorsKindColumnByColumnFromItsRow)
{
    level->SetTool(cLevelWidget::kAreaTool);
    level->SetCellKind(3, 6, 2);
    ClickCell(0, 3, 4);
    Win32Test_SetKeyDown(VK_LCONTROL, true);
    level->OnEditorKeyDown(189);
    Win32Test_SetKeyDown(VK_LCONTROL, false);
    EXPECT_EQ(level->GetCellKind(3, 5), -1);
    EXPECT_EQ(level->GetCellKind(3, 6), 2);
    EXPECT_EQ(level->GetCellKind(3, 7), 0);  // its column stopped at the kind-2 cell
    EXPECT_EQ(level->GetCellKind(4, 7), -1);
    EXPECT_EQ(level->GetCellKind(0, 0), -1);
    EXPECT_EQ(level->GetCellKind(21, 15), -1);

    // An anchor off the grid fills nothing.
    level->SetCellKind(0, 0, 0);
    ClickCell(0, 40, 40);
    Win32Test_SetKeyDown(VK_LCONTROL, true);
    level->OnEditorKeyDown('2');
    Win32Test_SetKeyDown(VK_LCONTROL, false);
    EXPECT_EQ(level->GetCellKind(0, 0), 0);
}

TEST_F(LevelWidgetTest, TheGridOverlayColoursEachCellByKind)
{
    cBatch* batch = FreshBatch();
    level->DrawGrid();
    EXPECT_EQ(VertexCount(batch), 0);  // the overlay is off unless switched on

    level->SetGridShown(true);
    level->SetCellKind(0, 1, 1);
    level->SetCellKind(0, 2, 2);
    level->SetCellKind(0, 3, -1);
    level->SetCellBlocked(0, 4, true);
    level->CreateObject(OBJ_RENDER_AREA, 0);
    ASSERT_NE(level->GetAreaMarker(), nullptr);
    batch = FreshBatch();
    level->GetAreaMarker()->Render();
    const int32_t lines = (22 + 1) + (16 + 1);
    ASSERT_EQ(VertexCount(batch), lines * 6 + 22 * 16 * 6);
    const cBatchVertex* v = batch->GetVertices();
    EXPECT_EQ(v[0].color, 0xFF00FF00u);
    const uint32_t expected[] = {0x8000FF00u, 0x00000000u, 0x80FF0000u, 0x96000000u, 0x460000FFu};
    for (int32_t row = 0; row < 5; ++row)
        EXPECT_EQ(v[(lines + row) * 6].color, expected[row]) << "row " << row;
    // Cell (1, 0): triangles (c0, c3, c1) and (c1, c3, c2).
    const cBatchVertex* cell = v + (lines + 16) * 6;
    EXPECT_FLOAT_EQ(cell[0].x, 48.0f);
    EXPECT_FLOAT_EQ(cell[1].x, 96.0f);
    EXPECT_FLOAT_EQ(cell[1].y, 0.0f);
    EXPECT_FLOAT_EQ(cell[5].x, 96.0f);
    EXPECT_FLOAT_EQ(cell[5].y, 48.0f);
}

TEST_F(LevelWidgetTest, TheHighlightBreathesAndShowsWhetherAnOrderCanBeGiven)
{
    AddStrip("highlight", 2, 16.0f, 16.0f);
    auto* highlight = static_cast<cRenderHighlight*>(level->CreateObject(OBJ_RENDER_HIGHLIGHT, 0));
    ASSERT_EQ(level->GetHighlightMarker(), highlight);
    auto* house = new cCodeObject(level);
    level->AddObject(house, 0);

    const struct
    {
        int32_t code;
        int32_t part;
        int quads;
        float u;
        bool stockShort;  // the stock lacks the price its own check leaves to the level
    } cases[] = {{0, 1, 1, 16.0f, false}, {2, 1, 1, 0.0f, false}, {0, 1, 1, 0.0f, true},
                 {-2, 1, 0, 0.0f, false}, {0, 2, 0, 0.0f, false}};
    for (const auto& c : cases)
    {
        house->code = c.code;
        house->price = Amounts({0, c.stockShort ? 10 : 0, 0, 0});
        level->GetStock().amounts.assign(4, 0);
        level->Hover(house, c.part);
        cBatch* batch = FreshBatch();
        highlight->Render();
        ASSERT_EQ(VertexCount(batch), c.quads * 6) << c.code << " / " << c.part;
        if (c.quads == 0)
            continue;
        const cBatchVertex* v = batch->GetVertices();
        EXPECT_FLOAT_EQ(v[0].u, c.u);
        // At phase 0 the frame is 4 units wider than the area and as high.
        EXPECT_FLOAT_EQ(v[0].x, 98.0f);
        EXPECT_FLOAT_EQ(v[1].x - v[0].x, 54.0f);
        EXPECT_FLOAT_EQ(v[2].y - v[0].y, 30.0f);
    }

    level->Hover(house, 1);
    house->code = 0;
    level->SetOpenInEditor(true);
    cBatch* batch = FreshBatch();
    highlight->Render();
    EXPECT_EQ(VertexCount(batch), 0);
    level->SetOpenInEditor(false);

    for (int step = 0; step < 62; ++step)
        highlight->Update();
    EXPECT_NEAR(highlight->GetPhase(), 6.2f, 1e-4f);
    highlight->Update();
    EXPECT_EQ(highlight->GetPhase(), 0.0f);
}

TEST_F(LevelWidgetTest, ObjectHintsWaitTheirDelayBeforeTheNextRefresh)
{
    auto* house = new cCodeObject(level);
    level->AddObject(house, 0);
    level->ShowObjectHint(house, "", 1.0f);
    EXPECT_EQ(house->GetHint(), 0);
    EXPECT_EQ(house->GetHintRefresh(), 0);
    level->ShowObjectHint(house, "Ready", 1.5f);
    EXPECT_EQ(house->GetHintRefresh(), -45);
}
TEST_F(LevelWidgetTest, TalkLinesNameTheSpeakersSprites)
{
    EXPECT_TRUE(level->IsTalkOver());
    level->AddTalkLine(0, "speech_boss", "Talk000_0");
    level->AddAnimatedTalkLine(1, "speech_cop", "", "Talk000_1");
    level->AddAnimatedTalkLine(1, "speech_cop", "v", "Talk000_2");
    const std::vector<TalkLine>& lines = level->GetTalkLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].face, "speech_boss_face");
    EXPECT_EQ(lines[0].eye + lines[0].mouth, "");
    EXPECT_EQ(lines[1].face, "speech_cop_face");
    EXPECT_EQ(lines[1].eye, "speech_cop_eye");
    EXPECT_EQ(lines[1].mouth, "speech_cop_mouth");
    EXPECT_EQ(lines[2].eye, "speech_cop_eye_v");
    EXPECT_EQ(lines[2].textKey, "Talk000_2");
    EXPECT_FALSE(level->IsTalkOver());
    level->ClearLevel();
    EXPECT_TRUE(level->GetTalkLines().empty());
    EXPECT_TRUE(level->IsTalkOver());
}
TEST_F(LevelWidgetTest, ALevelOpenedInTheEditorEntersItOnceItsTexturesAreLoaded)
{
    level->SetOpenInEditor(true);
    EXPECT_TRUE(level->IsEditing());
    level->SetPendingTexture("not_loaded_yet");
    level->StepLoading();
    EXPECT_NE(level->GetMode(), MODE_EDITOR);
    level->StepLoading();
    EXPECT_EQ(level->GetMode(), MODE_EDITOR);
    level->SetMode(MODE_GAME);
    EXPECT_FALSE(level->IsEditing());
}
}  // namespace
