// Map points, the road, the ruins and the map screen over a real application and profile.
#include "SceneFixture.h"

#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "game/framework/tests/VertexArea.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Player.h"
#include "game/framework/Tolvar.h"
#include "game/scene/MapDestr.h"
#include "game/scene/MapPath.h"
#include "game/scene/MapPoint.h"
#include "game/scene/MapWidget.h"
#include "game/scene/RectMath.h"

#include <tuple>

namespace
{
class MapScreenTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        for (const char* sprite : {"map_ready", "map_bronze", "map_silver", "map_gold"})
            AddSprite(sprite, 1, 0.0f, 40.0f, 40.0f);
        AddSprite("map_pt", 1, 0.0f, 8.0f, 8.0f);
        AddSprite("map_destr00", 1, 0.0f, 100.0f, 60.0f);
        app->Logon(app->NewPlayer("Ann"));
        player = dynamic_cast<cPlayer*>(app->GetActivePlayer());
        ASSERT_TRUE(player);
        player->levels.resize(41);
        map = new cMapWidget();
    }

    cMapPoint* AddPoint(int index, float x, float y = 100.0f)
    {
        auto* point = static_cast<cMapPoint*>(map->CreateObject(OBJ_MAP_POINT, 0));
        point->Init("");
        point->SetLevelIndex(index);
        point->SetPositionXY(x, y);
        return point;
    }
    // Levels 0 .. count-1 open, the rest closed.
    void OpenLevels(int count)
    {
        for (size_t i = 0; i < player->levels.size(); ++i)
            player->levels[i].state = static_cast<int>(i) < count ? 1 : 0;
    }
    // The box of the batch's last quad.
    static rect LastQuad(cBatch* batch)
    {
        const cBatchRun& last = batch->GetRun(batch->GetRunCount() - 1);
        return VertexArea(batch->GetVertices() + last.first + last.count - 6, 6);
    }
    // Inside the test sprites, whose frames stand on their position.
    static vec2 Inside(const cObject* object) { return vec2{object->GetPosition().x, object->GetPosition().y + 5.0f}; }
    static void Steps(cObject* object, int count)
    {
        for (int i = 0; i < count; ++i)
            object->Update();
    }

    cPlayer* player = nullptr;
    cMapWidget* map = nullptr;
};
}  // namespace

TEST_F(MapScreenTest, PointsShowTheirLevelStateAndTheCurrentLevel)
{
    OpenLevels(5);
    player->levels[1].state = 2;
    player->currentLevel = 2;
    std::vector<cMapPoint*> points;
    for (int i = 0; i < 7; ++i)
        points.push_back(AddPoint(i, 100.0f * i));
    cMapPoint* unnamed = AddPoint(0, 800.0f);
    unnamed->SetName("");
    cMapPoint* negative = AddPoint(-1, 900.0f);
    map->StartLevel();

    EXPECT_EQ(points[0]->GetAnimationName(), "ready");
    EXPECT_EQ(points[1]->GetAnimationName(), "bronze");
    EXPECT_TRUE(points[2]->IsCurrent());
    EXPECT_FALSE(points[1]->IsCurrent());
    for (cMapPoint* closed : {points[5], points[6], unnamed, negative})
    {
        EXPECT_EQ(closed->GetState(), 0);
        EXPECT_EQ(closed->GetAnimation(), nullptr);
        EXPECT_EQ(closed->HitTest(Inside(closed)), 0);
    }
    EXPECT_EQ(points[0]->HitTest(Inside(points[0])), 1);

    // A click makes the point current and its level the profile's; other objects do nothing.
    map->OnObjectClicked(points[3]);
    EXPECT_TRUE(points[3]->IsCurrent());
    EXPECT_FALSE(points[2]->IsCurrent());
    EXPECT_EQ(player->currentLevel, 3);
    cObject* other = map->CreateObject(OBJ_OBJECT, 0);
    map->OnObjectClicked(other);
    EXPECT_EQ(player->currentLevel, 3);
    EXPECT_TRUE(points[3]->IsCurrent());
}

// The marker stands on the current point's top edge; where the ring runs downwards and the
// level before lies there, it hangs under the point instead of covering that medal.
TEST_F(MapScreenTest, TheCurrentLevelsMarkerNeverCoversAnotherPointsMedal)
{
    AddSprite("map_selection", 1, 0.0f, 24.0f, 32.0f);
    OpenLevels(3);
    player->currentLevel = 1;
    cMapPoint* alone = AddPoint(1, 200.0f, 300.0f);
    map->StartLevel();
    ASSERT_TRUE(alone->IsCurrent());
    const auto markerBox = [&](cMapPoint* point) {
        map->GetBatch()->Clear();
        point->Render();
        const rect box = LastQuad(map->GetBatch());
        return std::pair<float, float>{box.y, box.y + box.h};
    };
    const rect bounds = alone->GetBounds(-1);
    EXPECT_EQ(markerBox(alone).first, bounds.y + bounds.h) << "nothing above: on the top edge";

    // The level before: up and a little to the left, as on the rings' way down.
    AddPoint(0, 190.0f, 345.0f);
    map->StartLevel();
    const auto [low, high] = markerBox(alone);
    EXPECT_EQ(high, bounds.y) << "under the point";
    EXPECT_EQ(low, bounds.y - 32.0f);
}

// The number hangs under its point, unless the next point down the ring or the current level's
// marker lies there: then it stands beside the point, clear of both.
TEST_F(MapScreenTest, ALevelsNumberCoversNeitherANeighboursMedalNorTheMarker)
{
    AddFont("tmpCalibriBold20");
    AddSprite("map_selection", 1, 0.0f, 24.0f, 32.0f);
    OpenLevels(8);
    player->currentLevel = 5;
    cMapPoint* alone = AddPoint(0, 100.0f, 300.0f);
    cMapPoint* overNext = AddPoint(1, 300.0f, 300.0f);
    cMapPoint* next = AddPoint(2, 300.0f, 255.0f);
    AddPoint(4, 500.0f, 345.0f);
    cMapPoint* current = AddPoint(5, 510.0f, 300.0f);
    map->StartLevel();
    ASSERT_TRUE(current->IsCurrent());
    const auto numberBox = [&](cMapPoint* point) {
        map->GetBatch()->Clear();
        point->RenderOverlay();
        return LastQuad(map->GetBatch());
    };
    const auto screen = [&](cMapPoint* point) { return map->WorldToScreenRect(point->GetBounds(-1)); };

    const rect underAlone = numberBox(alone);
    ASSERT_GT(underAlone.w, 0.0f);
    EXPECT_LE(underAlone.y, screen(alone).y) << "nothing under it: under the point";

    EXPECT_EQ(OverlapArea(numberBox(overNext), screen(next)), 0.0f) << "clear of the next medal";
    EXPECT_EQ(OverlapArea(numberBox(overNext), screen(overNext)), 0.0f) << "beside, not on, its own";

    map->GetBatch()->Clear();
    current->Render();
    const rect marker = map->WorldToScreenRect(LastQuad(map->GetBatch()));
    ASSERT_LE(marker.y + marker.h, current->GetBounds(-1).y) << "the marker hangs under the point";
    const rect number = numberBox(current);
    EXPECT_EQ(OverlapArea(number, marker), 0.0f) << "clear of the marker under it";
}

// The end of the winter ring, where four points crowd: each number stands clearly nearer its
// own medal than any other, so that none reads as a neighbour's.
TEST_F(MapScreenTest, ALevelsNumberStandsNearerItsOwnPointThanAnyOther)
{
    AddFont("tmpCalibriBold20");
    AddSprite("map_ready", 1, 0.0f, 64.0f, 64.0f);
    OpenLevels(31);
    std::vector<const cMapPoint*> points;
    for (const auto& [index, x, y] : {std::tuple{26, 753.0f, 612.0f}, {27, 684.0f, 595.0f}, {28, 639.0f, 558.0f},
                                      {29, 632.0f, 513.0f}})
        points.push_back(AddPoint(index, x, y));
    map->StartLevel();
    ASSERT_EQ(points[0]->GetBounds(-1).w, 64.0f);
    for (const cMapPoint* point : points)
    {
        const rect number = point->GetNumberArea();
        ASSERT_GT(number.w, 0.0f);
        const auto distance = [&number](const cMapPoint* p) {
            const rect b = p->GetBounds(-1);
            return std::hypot(number.x + number.w / 2 - (b.x + b.w / 2), number.y + number.h / 2 - (b.y + b.h / 2));
        };
        for (const cMapPoint* other : points)
            if (other != point)
            {
                EXPECT_LT(distance(point), 0.8f * distance(other))
                    << "number " << point->GetLevelIndex() + 1 << " reads as " << other->GetLevelIndex() + 1 << "'s";
                EXPECT_EQ(OverlapArea(number, other->GetNumberArea()), 0.0f);
            }
    }
}

// The road between two points runs under their numbers: no dot is drawn on one.
TEST_F(MapScreenTest, TheRoadsDotsLeaveTheNumbersClear)
{
    AddFont("tmpCalibriBold20");
    OpenLevels(3);
    std::vector<cMapPoint*> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(AddPoint(i, 100.0f + 60.0f * i, 300.0f - 30.0f * i));
    auto* road = static_cast<cMapPath*>(map->CreateObject(OBJ_MAP_PATH, 0));
    road->Init("");
    map->StartLevel();
    map->GetBatch()->Clear();
    road->Render();
    const cBatch* batch = map->GetBatch();
    int dots = 0;
    for (int32_t run = 0; run < batch->GetRunCount(); ++run)
        for (int32_t q = 0; q < batch->GetRun(run).count; q += 6)
        {
            const rect dot = VertexArea(batch->GetVertices() + batch->GetRun(run).first + q, 6);
            ++dots;
            for (const cMapPoint* point : points)
                EXPECT_EQ(OverlapArea(dot, point->GetNumberArea()), 0.0f) << "a dot on number " << point->GetLevelIndex() + 1;
        }
    EXPECT_GT(dots, 0) << "no road at all";
    EXPECT_LT(dots, static_cast<int>(road->GetSamples().size())) << "the road passes under no number here";
}

// A point's hint opens up and right of the pointer, unless a neighbouring point's medal lies
// there: then it goes where it covers neither that medal nor its own point.
TEST_F(MapScreenTest, APointsHintCoversNoNeighbouringPoint)
{
    UseHintStyle(map);
    (*gLocaleTable)["MapHintReady"] = "abcd";
    OpenLevels(3);
    cMapPoint* hovered = AddPoint(1, 400.0f, 300.0f);
    cMapPoint* neighbour = AddPoint(2, 450.0f, 345.0f);
    map->StartLevel();
    SetCursor(400, 768 - 320);  // on the hovered point, client y down
    hovered->OnMessage(OBJMSG_HOVER_ENTER, 0);
    ASSERT_NE(hovered->GetHint(), 0);
    map->DrawGame(map->GetBatch());
    ASSERT_EQ(map->GetPlacedHints().size(), 1u);
    const rect box = map->GetPlacedHints().front();
    EXPECT_EQ(OverlapArea(box, neighbour->GetBounds(-1)), 0.0f) << box.x << ", " << box.y;
    EXPECT_EQ(OverlapArea(box, hovered->GetBounds(-1)), 0.0f) << box.x << ", " << box.y;
}

TEST_F(MapScreenTest, RoadRunsThroughTheOpenedPointsFiveDotsASegment)
{
    OpenLevels(3);
    for (int i = 0; i < 5; ++i)
        AddPoint(i, 100.0f * i);
    auto* road = static_cast<cMapPath*>(map->CreateObject(OBJ_MAP_PATH, 0));
    road->Init("");
    map->StartLevel();
    ASSERT_EQ(road->GetSamples().size(), 10u);
    EXPECT_FLOAT_EQ(road->GetSamples()[0].x, 0.0f);
    EXPECT_FLOAT_EQ(road->GetSamples()[5].x, 100.0f);
    EXPECT_NEAR(road->GetSamples()[9].x, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(road->GetBounds(-1).w, 100.0f);

    OpenLevels(1);
    map->StartLevel();
    EXPECT_TRUE(road->GetSamples().empty());
}

TEST_F(MapScreenTest, GlowAppearingAndHints)
{
    OpenLevels(5);
    (*gLocaleTable)["MapHintReady"] = "Level %i";
    (*gLocaleTable)["MapHintReplay"] = "%i %i %s %i %s %i";
    cMapPoint* point = AddPoint(4, 100.0f);
    map->StartLevel();
    EXPECT_EQ(point->GetHintText(), "Level 5");
    player->levels[4] = cPlayerLevel{};
    player->levels[4].state = 3;
    player->levels[4].plays = 2;
    player->levels[4].lastTime = 125.5f;
    player->levels[4].bestTime = 59.9f;
    player->levels[4].lastScore = 70;
    player->levels[4].bestScore = 90;
    // Times are rounded up to the second, as the results window shows them.
    EXPECT_EQ(point->GetHintText(), "5 2 2:06 70 1:00 90");
    EXPECT_EQ(FormatMapTime(125.5f), "2:06");
    EXPECT_EQ(FormatMapTime(175.0f), "2:55");
    // The intro, watched and so won at gold, shows no medal and no time or score.
    (*gLocaleTable)["MapHintIntro"] = "Level %i: intro";
    cMapPoint* intro = AddPoint(0, 300.0f);
    player->levels[0].state = 4;
    player->levels[0].plays = 1;
    map->StartLevel();
    EXPECT_EQ(intro->GetHintText(), "Level 1: intro");
    EXPECT_EQ(intro->GetAnimationName(), "ready");
    EXPECT_EQ(point->GetAnimationName(), "silver");
    point->SetLevelIndex(-1);
    EXPECT_EQ(point->GetHintText(), "");
    point->SetLevelIndex(41);
    EXPECT_EQ(point->GetHintText(), "");

    point->OnMessage(OBJMSG_HOVER_ENTER, 0);
    Steps(point, 4);
    EXPECT_EQ(point->GetGlow(), 0.5f);
    EXPECT_EQ(point->GetGlowSpeed(), 0.0f);
    point->OnMessage(OBJMSG_HOVER_LEAVE, 0);
    Steps(point, 8);
    EXPECT_EQ(point->GetGlow(), 0.0f);

    // 2.5 s of appearing: no clicks, transparent for 1.5 s, then fading in.
    point->SetLevelIndex(0);
    map->StartLevel();
    point->SetAppearTimer(2.5f);
    Steps(point, 45);
    EXPECT_EQ(point->GetColor() >> 24, 0u);
    EXPECT_EQ(point->HitTest(Inside(point)), 0);
    Steps(point, 31);
    EXPECT_EQ(point->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(point->HitTest(Inside(point)), 1);
}

TEST_F(MapScreenTest, RuinsOfAJustWonLevelFadeWhileTheNextPointAppears)
{
    OpenLevels(5);
    player->levels[3].state = 4;
    player->SetLevelMark(3);
    cMapPoint* next = AddPoint(4, 400.0f);
    auto make = [this](const std::string& name) {
        auto* ruin = static_cast<cMapDestr*>(map->CreateObject(OBJ_MAP_DESTR, 0));
        ruin->Init("map_destr00");
        ruin->SetName(name);
        return ruin;
    };
    cMapDestr* won = make("3");
    cMapDestr* open = make("2");
    cMapDestr* unnamed = make("");
    cMapDestr* outside = make("77");
    EXPECT_EQ(won->GetLayer(), 3);
    map->StartLevel();
    EXPECT_EQ(won->GetFadeTimer(), 1.5f);
    EXPECT_EQ(next->GetAppearTimer(), 2.5f);
    for (cMapDestr* stays : {open, unnamed, outside})
    {
        EXPECT_TRUE(stays->IsVisible());
        EXPECT_EQ(stays->GetFadeTimer(), 0.0f);
    }
    Steps(won, 15);
    EXPECT_EQ(won->GetColor(), 0xFFFFFFFFu);
    Steps(won, 15);
    EXPECT_LT(won->GetColor() >> 24, 255u);
    Steps(won, 16);
    EXPECT_FALSE(won->IsVisible());

    // The next visit, with the mark cleared: hidden at once, the point simply there.
    player->ClearLevelMarks();
    map->StartLevel();
    EXPECT_FALSE(won->IsVisible());
    EXPECT_EQ(next->GetAppearTimer(), 0.0f);
}

TEST_F(MapScreenTest, CollectionAwardsNeedEveryLevel)
{
    for (const cAchievementInfo& info : std::vector<cAchievementInfo>{{"achieve_bronze", "d", 50}, {"achieve_gold", "d", 60}})
        app->AddAchievement(info.id, info.descriptionKey, info.points);
    app->Logon(app->NewPlayer("Bo"));
    cPlayerBase* bo = app->GetActivePlayer();
    bo->levels.resize(static_cast<size_t>(ScenarioLevelCount()));
    const unsigned bronze = app->FindAchievement("achieve_bronze");
    const unsigned gold = app->FindAchievement("achieve_gold");
    for (cPlayerLevel& level : bo->levels)
        level.state = 4;
    bo->levels[7].state = 1;
    map->Activate();
    EXPECT_EQ(bo->achievementProgress[bronze], 0.0f);
    EXPECT_EQ(bo->achievementProgress[gold], 0.0f);
    map->Deactivate();
    bo->levels[7].state = 4;
    map->Activate();
    EXPECT_EQ(bo->achievementProgress[bronze], 1.0f);
    EXPECT_EQ(bo->achievementProgress[gold], 1.0f);
    map->Deactivate();
}
