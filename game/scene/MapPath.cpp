/*
 * Turns the opened map points into a row of dots along a smooth curve. The samples are computed
 * once by BuildPath and kept; Render only reads them, so BuildPath has to run again after a point
 * moves or changes state. What Render does work out afresh on each call is which dots would touch
 * a level's number.
 */
#include "game/scene/MapPath.h"

#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Curve.h"
#include "game/scene/MapPoint.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/RectMath.h"

#include <algorithm>
#include <cmath>

void cMapPath::Init(const std::string&)
{
    AddAnimation("base", "map_pt");
    SwitchAnimation("base");
}

rect cMapPath::GetBounds(int32_t) const
{
    return rect{m_position.x - 50.0f, m_position.y - 25.0f, 100.0f, 50.0f};
}

// Old samples go first, so fewer than two usable points leave no road at all. Closed points and
// points without a name are passed over.
void cMapPath::BuildPath()
{
    m_samples.clear();
    if (!m_owner)
        return;
    std::vector<cObject*> points;
    m_owner->FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    curve_CatmullRomSpline<vec2> spline;
    for (cObject* object : points)
    {
        const auto* point = static_cast<cMapPoint*>(object);
        if (point->GetState() != 0 && !point->GetName().empty())
            spline.AddPoint(point->GetPosition(), static_cast<float>(point->GetLevelIndex()));
    }
    const int knots = spline.GetCount();
    if (knots < 2)
        return;
    // Five samples per segment, 0.2 apart: three points make two segments and ten samples, at 0,
    // 0.2 and so on up to 1.8. The end of the last segment gets no sample of its own.
    m_samples.resize(static_cast<size_t>(knots - 1) * 5);
    for (size_t i = 0; i < m_samples.size(); ++i)
        spline.GetValue(m_samples[i], static_cast<float>(i) / 5.0f);
}

void cMapPath::Render()
{
    const cSpriteInfoEx* sprite = GetAnimation();
    cBatch* batch = GetOwnerBatch();
    if (!sprite || !sprite->texture || sprite->frameCount < 1 || !batch)
        return;
    const vec2 offset = sprite->offsets[0];
    const vec2 size = sprite->sizes[0];
    const uint32_t color = GetColor();
    // The road passes under the levels' numbers, never over them.
    std::vector<rect> numbers;
    std::vector<cObject*> points;
    m_owner->FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    for (const cObject* point : points)
        if (const rect number = static_cast<const cMapPoint*>(point)->GetNumberArea(); !IsEmptyRect(number))
            numbers.push_back(number);
    for (const vec2& p : m_samples)
    {
        const rect dot{std::floor(p.x - offset.x), std::floor(p.y - offset.y), std::floor(size.x), std::floor(size.y)};
        // One number touched is enough to drop the whole dot; dots that merely share an edge with
        // a number have no overlap and stay.
        if (std::none_of(numbers.begin(), numbers.end(), [&dot](const rect& number) { return OverlapArea(dot, number) > 0.0f; }))
            batch->PushQuad(sprite->texture, sprite->uv[0], dot, color);
    }
}

void cMapPath::RenderEditor()
{
    if (cBatch* batch = GetOwnerBatch())
        batch->PushQuad(nullptr, rect{}, GetBounds(-1), 0xFF004000u);
    if (g_middle)
        g_middle->DrawTextCentered("Map Path", m_position.x, m_position.y);
}
