/*
 * Shows one level as a medal on the map, with its shadow, its number, a marker when it is the
 * current level, and a hint with the player's results. The object's name holds the level index as
 * text, and that index finds the record in the active player's levels. State and hover messages
 * choose the animation and the glow, and Update moves them on by fixed steps. A point without an
 * animation counts as closed: it draws nothing and takes no room from its neighbours. The marker
 * is placed first and the number then avoids it, so both drawing and the road ask the same
 * placement code.
 */
#include "game/scene/MapPoint.h"

#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextLayout.h"
#include "game/framework/ClockText.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GlowPulse.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/RectMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Null without an active player or for an index outside the player's levels. The pointer leads
// into the player's own vector, so use it at once and don't keep it.
const cPlayerLevel* FindLevel(int32_t index)
{
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    if (!player || index < 0 || index >= static_cast<int32_t>(player->levels.size()))
        return nullptr;
    return &player->levels[index];
}

// A number reads as its own point's while it stands clearly nearer it than any other: its
// distance from the own medal within this share of that from any other.
constexpr float kOwnShare = 0.8f;

const vgk::cFont* NumberFont()
{
    const auto found = g_fontRegistry.find("tmpCalibriBold20");
    return found == g_fontRegistry.end() ? nullptr : found->second.get();
}
}  // namespace

// The seconds are padded to two digits and the minutes are not, so 125 shown seconds read "2:05".
std::string FormatMapTime(float seconds)
{
    const int shown = ShownSeconds(seconds);
    return Format("%i:%02i", shown / 60, shown % 60);
}

cMapPoint::cMapPoint(cBaseWidget* owner) : cObject(owner), m_hint(owner)
{
    SetColor(0xFFFFFFFFu, 0xFFFFFFFFu);
}

cMapPoint::~cMapPoint() = default;

void cMapPoint::Init(const std::string&)
{
    AddAnimation("ready", "map_ready");
    AddAnimation("bronze", "map_bronze");
    AddAnimation("silver", "map_silver");
    AddAnimation("gold", "map_gold");
    SwitchAnimation("ready");
    const bool now = IsOwnerEditing();
    m_selection.SetSprite("map_selection", ANIM_LOOP, now);
    m_shadow.SetSprite("map_shadow", ANIM_LOOP, now);
}

// The name is the only store of the index, so renaming a point ties it to another level.
void cMapPoint::SetLevelIndex(int32_t index)
{
    SetName(Format("%i", index));
}

int32_t cMapPoint::GetLevelIndex() const
{
    return StrToInt(m_name.c_str());
}

std::string cMapPoint::GetHintText() const
{
    if (m_name.empty())
        return std::string();
    const int32_t index = GetLevelIndex();
    const cPlayerLevel* level = FindLevel(index);
    if (!level)
        return std::string();
    // This test comes before the one for the first point, so an open but unfinished first level
    // still gets the ready text. Levels count from 0 in the record and from 1 in the text.
    if (level->state == 1)
        return Format(LocaleString("MapHintReady"), index + 1);
    // The storm of the first point is watched, not played: no time or score to compare.
    if (index == 0)
        return Format(LocaleString("MapHintIntro"), index + 1);
    // The order of the arguments is fixed by the placeholders in the locale string: number, plays,
    // last time and score, best time and score.
    return Format(LocaleString("MapHintReplay"), index + 1, level->plays, FormatMapTime(level->lastTime),
                  level->lastScore, FormatMapTime(level->bestTime), level->bestScore);
}

// The new state indexes the animation names, so the range check has to come first. Init adds no
// animation called "closed"; the drawing code takes a missing animation as nothing to show.
int32_t cMapPoint::OnMessage(int32_t message, intptr_t data)
{
    static const char* const kStateAnimations[] = {"closed", "ready", "bronze", "silver", "gold"};
    switch (message)
    {
    case OBJMSG_STATE:
    {
        const auto* change = reinterpret_cast<const ObjectStateChange*>(data);
        // The watched intro earns no medal to show, only its open point.
        if (change && change->newState >= 0 && change->newState <= 4)
            SwitchAnimation(kStateAnimations[GetLevelIndex() == 0 ? std::min(change->newState, 1) : change->newState]);
        break;
    }
    case OBJMSG_HOVER_ENTER:
        // The glow rises at 5 a second and falls at 2 a second, so it comes quickly under the
        // cursor and dies away more slowly.
        m_glowSpeed = 5.0f;
        if (g_middle)
        {
            const std::string text = GetHintText();
            if (!text.empty())
            {
                const vec2 cursor = g_middle->GetCursorGuiPos();
                m_hint.Show(text, vec2{cursor.x + 25.0f, cursor.y + 25.0f});
            }
        }
        break;
    case OBJMSG_HOVER_LEAVE:
        m_glowSpeed = -2.0f;
        m_hint.Remove();
        break;
    default:
        break;
    }
    return 0;
}

void cMapPoint::Update()
{
    cObject::Update();
    m_selection.counter.Step(kFixedStep);
    m_shadow.counter.Step(kFixedStep);
    SetGlow(HoldGlow(GetGlow() + m_glowSpeed * kFixedStep, 0.5f, m_glowSpeed));
    if (m_appearTimer > 0.0f)
    {
        m_appearTimer = std::max(0.0f, m_appearTimer - kFixedStep);
        // Fully transparent until the last second, then fading in: a timer of 2.5 keeps the point
        // unseen for 1.5 seconds, and with 0.25 left the alpha is 191.
        const float alpha = (1.0f - std::min(m_appearTimer, 1.0f)) * 255.0f;
        SetColor((static_cast<uint32_t>(alpha) << 24) | 0xFFFFFFu, 0xFFFFFFFFu);
    }
    else
        SetColor(0xFFFFFFFFu, 0xFFFFFFFFu);
}

// Drawn from the back to the front: shadow, medal, marker. All share the point's color, so they
// fade in together.
void cMapPoint::Render()
{
    if (!GetAnimation())
        return;
    cBatch* batch = GetOwnerBatch();
    const uint32_t color = GetColor();
    m_shadow.Draw(batch, GetPosition(), color);
    cObject::Render();
    if (m_current)
        DrawSelection(batch, color);
}

// The overlaps are summed medal by medal, so where two medals lie over each other the shared part
// counts twice. The point itself and closed points are left out.
float cMapPoint::CoveredPoints(const rect& area) const
{
    std::vector<cObject*> points;
    if (m_owner)
        m_owner->FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    float covered = 0.0f;
    for (const cObject* point : points)
        if (point != this && point->GetAnimation())
            covered += OverlapArea(area, point->GetBounds(-1));
    return covered;
}

// The area and the flip are set only when the result is true. World y grows upward here, so the
// top edge is y plus height.
bool cMapPoint::MarkerArea(rect& area, bool& flipped) const
{
    const cSpriteInfoEx& sprite = m_selection.sprite;
    const int frame = m_selection.counter.frame;
    if (!m_current || !sprite.texture || frame < 0 || frame >= sprite.frameCount)
        return false;
    // On the top edge, pointing down; where that would cover a neighbouring point's medal,
    // under the point, turned to point up at it.
    const rect bounds = GetBounds(-1);
    const rect above = sprite.GetFrameRect(frame, vec2{GetPosition().x, bounds.y + bounds.h});
    const rect below{above.x, bounds.y - above.h, above.w, above.h};
    const float coveredAbove = CoveredPoints(above);
    // Flips only if the lower place covers strictly less. With 40 covered above and 10 below it
    // flips; with 40 on both sides it stays on top.
    flipped = coveredAbove > 0.0f && CoveredPoints(below) < coveredAbove;
    area = flipped ? below : above;
    return true;
}

void cMapPoint::DrawSelection(cBatch* batch, uint32_t color)
{
    rect area;
    bool flipped = false;
    if (!batch || !MarkerArea(area, flipped))
        return;
    if (!flipped)
    {
        const rect bounds = GetBounds(-1);
        m_selection.Draw(batch, vec2{GetPosition().x, bounds.y + bounds.h}, color);
        return;
    }
    const int frame = m_selection.counter.frame;
    rect uv = m_selection.sprite.uv[frame];
    // Turns the picture upside down by starting at the far edge and running backward: y 0.25 with
    // height 0.5 becomes y 0.75 with height -0.5. The start must move before the height changes
    // sign.
    uv.y += uv.h;
    uv.h = -uv.h;
    batch->PushQuad(m_selection.sprite.texture, uv,
                    rect{std::floor(area.x), std::floor(area.y), std::floor(area.w), std::floor(area.h)}, color);
}

// Distances run from middle to middle. With 30 to its own medal, a neighbour at 36 makes the area
// ambiguous, as 30 is more than 28.8; a neighbour at 40 does not, as the limit is then 32.
bool cMapPoint::ReadsAsAnotherPoints(const rect& area) const
{
    const auto distance = [&area](const rect& medal) {
        return std::hypot(area.x + area.w * 0.5f - (medal.x + medal.w * 0.5f),
                          area.y + area.h * 0.5f - (medal.y + medal.h * 0.5f));
    };
    std::vector<cObject*> points;
    if (m_owner)
        m_owner->FindObjectsOfType(points, OBJ_MAP_POINT, -1);
    const float own = distance(GetBounds(-1));
    for (const cObject* point : points)
        if (point != this && point->GetAnimation() && own > kOwnShare * distance(point->GetBounds(-1)))
            return true;
    return false;
}

rect cMapPoint::NumberArea(float width, float height) const
{
    // Under the point; where that covers a neighbour's medal or the marker, or stands about as
    // near a neighbour as its own point, beside it or over it.
    const rect bounds = GetBounds(-1);
    const float middle = bounds.y + (bounds.h - height) * 0.5f;
    // In order of preference: under, right, left, over. The first and last reach 2 units into the
    // point's own medal, which is not counted as covered.
    const rect places[] = {{GetPosition().x - width * 0.5f, bounds.y - height + 2.0f, width, height},
                           {bounds.x + bounds.w, middle, width, height},
                           {bounds.x - width, middle, width, height},
                           {GetPosition().x - width * 0.5f, bounds.y + bounds.h - 2.0f, width, height}};
    rect marker;
    bool flipped = false;
    const bool hasMarker = MarkerArea(marker, flipped);
    const rect* best = nullptr;
    float bestCovered = 0.0f;
    for (const rect& place : places)
    {
        // An ambiguous place is charged the number's whole area, as if it were fully covered: a 20
        // by 10 number pays 200 there.
        const float covered = CoveredPoints(place) + (hasMarker ? OverlapArea(place, marker) : 0.0f) +
                              (ReadsAsAnotherPoints(place) ? width * height : 0.0f);
        // Only a strictly lower cost replaces an earlier place, so ties keep the preferred one.
        // The first place is always taken, so there is a result even when every place is bad.
        if (!best || covered < bestCovered)
        {
            best = &place;
            bestCovered = covered;
        }
    }
    return *best;
}

// Measures the same text with the same font as RenderOverlay; the two must stay alike, or the road
// would leave its gap away from the drawn number.
rect cMapPoint::GetNumberArea() const
{
    const vgk::cFont* font = NumberFont();
    if (!font || !GetAnimation())
        return rect{};
    const rect size = MeasureText(font, std::to_string(GetLevelIndex() + 1), true);
    return NumberArea(size.w, size.h);
}

void cMapPoint::RenderOverlay()
{
    cObject::RenderOverlay();
    const vgk::cFont* font = NumberFont();
    cBatch* batch = GetOwnerBatch();
    if (!GetAnimation() || !batch || !font)
        return;
    // The number takes the medal's alpha, so it fades in with the point and is skipped while that
    // is zero.
    const uint32_t alpha = GetColor() & 0xFF000000u;
    if (alpha == 0)
        return;
    const std::string number = std::to_string(GetLevelIndex() + 1);
    const rect size = MeasureText(font, number, true);
    const rect place = NumberArea(size.w, size.h);
    const vec2 at = m_owner->WorldToScreen(vec2{place.x, place.y});
    // The measured box has an offset of its own, which is taken off so that the box, not the
    // text's origin, lands on the chosen place. Rounding puts the text on whole pixels.
    const vec2 corner{std::round(at.x - size.x), std::round(at.y - size.y)};
    // Four dark copies, one pixel to each side, make the outline; the cream text must come after
    // them to lie on top.
    for (const auto& [dx, dy] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}})
    {
        uint32_t ink = alpha | 0x101822u;
        batch->PushColoredText(font, number, vec2{corner.x + dx, corner.y + dy}, &ink);
    }
    uint32_t cream = alpha | 0xF6EED8u;
    batch->PushColoredText(font, number, corner, &cream);
}

void cMapPoint::RenderEditor()
{
    cObject::Render();
    if (g_middle)
        g_middle->DrawTextCentered(m_name, GetPosition().x, GetPosition().y);
}

// A point that is still appearing can't be hit, even once it is partly visible.
int32_t cMapPoint::HitTest(const vec2& point)
{
    if (m_appearTimer > 0.0f)
        return 0;
    return GetBounds(-1).Contains(point) ? 1 : 0;
}
