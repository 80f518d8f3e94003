/*
 * Shared base behaviour of the level's objects: hint popup, timed work, order checks, target marks
 * and the cells they block. Update keeps the popup's text fresh, while UpdateWork is a separate
 * countdown that reports its end through OnMessage, which sets state 1. State changes arrive by
 * the same route and are handed to OnStateChange. Much of this needs a level as owner and falls
 * back to doing nothing or to zero sizes in another kind of widget.
 */
#include "game/scene/GameObject.h"

#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/RectMath.h"

#include <algorithm>

cGameObject::cGameObject(cBaseWidget* owner) : cObject(owner)
{
    m_layer = 5;
}

cGameObject::~cGameObject()
{
    // Without this the owner would keep a popup for an object that no longer exists.
    RemoveHintPopup();
}

cLevelWidget* cGameObject::GetLevel() const
{
    // Null when the owner is not a level, so callers have to test the result.
    return dynamic_cast<cLevelWidget*>(m_owner);
}

void cGameObject::RemoveHintPopup()
{
    if (m_hint && m_owner)
        m_owner->RemoveHint(m_hint);
    // Both are cleared together, so that no refusal outlives its popup.
    m_hint = 0;
    m_refusal = 0;
}

void cGameObject::Update()
{
    cObject::Update();
    // Every 15th step: half a second. A refusal waiting its delay is checked as often.
    if (++m_hintRefresh < 15)
    {
        // Below 15 the remainder is zero only at 0 and at negative multiples, so this works for a
        // counter that was set below zero to prolong a refusal. From -30 it fires at -15 and at 0,
        // and the refusal ends at 15.
        if (m_refusal != 0 && m_hint && m_hintRefresh % 15 == 0)
            if (cLevelWidget* level = GetLevel())
                level->RefreshRefusal(this);
        return;
    }
    m_hintRefresh = 0;
    if (!m_hint)
        return;
    if (m_refusal != 0)
    {
        // Its time is over: the hover text follows only under the cursor.
        if (cLevelWidget* level = GetLevel())
            level->EndRefusal(this);
        return;
    }
    const std::string text = GetHintText();
    // An empty text means there is nothing to say any more, so the popup goes instead of staying
    // blank.
    if (text.empty())
        RemoveHintPopup();
    else if (m_owner)
        m_owner->SetHintText(m_hint, text);
}

void cGameObject::RenderOverlay()
{
    cLevelWidget* level = GetLevel();
    if (!level)
        return;
    const vec2 p = GetPosition();
    // The bar shows only while work is running; a finished or cancelled countdown stands at 0.
    if (m_workLeft > 0.0f && m_workTime > 0.0f)
        level->DrawProgressBar(level->WorldToScreen(vec2{p.x + m_progressOffset.x,
                                                         p.y + m_progressOffset.y}),
                               GetWorkProgress());
    const cSpriteAnim& mark = level->GetTargetMark();
    if (m_targetMarks <= 0 || !mark.sprite.texture || mark.sprite.frameCount < 1 ||
        !mark.sprite.sizes)
        return;
    const rect b = GetBounds(0);
    const vec2 start = level->WorldToScreen(
        vec2{b.x + b.w + m_targetMarkOffset.x, b.y + m_targetMarkOffset.y});
    // Marks overlap: for a mark 40 wide they start 12 units apart.
    const float step = 0.3f * mark.sprite.sizes[0].x;
    for (int32_t i = 0; i < m_targetMarks; ++i)
        mark.Draw(GetOwnerBatch(), vec2{start.x + static_cast<float>(i) * step, start.y},
                  0xFFFFFFFFu);
}

void cGameObject::RenderEditorInfo()
{
    cObject::RenderEditorInfo();
    cBatch* batch = GetOwnerBatch();
    if (!batch)
        return;
    const vec2 p = GetPosition();
    for (const cObject* node : m_nodes)
        batch->PushLine(rect{}, p, node->GetPosition(), 2.0f, 0xFF0000FFu);
}

int32_t cGameObject::OnMessage(int32_t message, intptr_t data)
{
    switch (message)
    {
    case OBJMSG_STATE:
    {
        // For this message data is the address of an ObjectStateChange, which must stay valid
        // during the call.
        const auto* change = reinterpret_cast<const ObjectStateChange*>(data);
        return OnStateChange(change->oldState, change->newState);
    }
    case OBJMSG_HOVER_LEAVE:
        RemoveHintPopup();
        return 0;
    case OBJMSG_SHOW_HINT:
        if (cLevelWidget* level = GetLevel())
            level->ShowObjectHint(this, std::string(), 0.0f);
        return 0;
    case OBJMSG_WORK_DONE:
        SetState(1);
        return 0;
    default:
        return 0;
    }
}

int32_t cGameObject::HitTest(const vec2& point)
{
    return m_animation && GetBounds(-1).Contains(point) ? 1 : 0;
}

int32_t cGameObject::OnStateChange(int32_t oldState, int32_t newState)
{
    (void)oldState;
    (void)newState;
    return 0;
}

// The first reason that applies is returned, so an inactive object reports a blocked path even
// when it has no free place either.
int32_t cGameObject::CheckOrder()
{
    if (!m_active)
        return ORDER_PATH_BLOCKED;
    if (GetFreePlaces() == 0)
        return ORDER_NO_PLACE;
    // With a single place only the marks count; queued orders are left out.
    if (m_places == 1 && m_targetMarks >= m_freePlaces)
        return ORDER_BUSY;
    cLevelWidget* level = GetLevel();
    const int32_t queued = level ? level->GetQueuedOrderCount(this) : 0;
    // With 3 places, 1 queued order and 2 marks make it busy.
    if (m_places > 1 && queued + m_targetMarks >= m_places)
        return ORDER_BUSY;
    return ORDER_ALLOWED;
}

cResources cGameObject::GetPrice()
{
    return cResources(g_middle ? g_middle->GetResourceKindCount() : 0);
}

cResources cGameObject::GetProfit()
{
    return cResources(g_middle ? g_middle->GetResourceKindCount() : 0);
}

std::string cGameObject::GetHintText()
{
    // A unit, which takes no order of its own, says what it is there for.
    static const std::pair<int32_t, const char*> kRoles[] = {
        {OBJ_WORKER, "worker_does"}, {OBJ_COP, "cop_does"}, {OBJ_FIREFIGHTER, "firefighter_does"}, {OBJ_MEDIC, "medic_does"}};
    for (const auto& [type, key] : kRoles)
        if (GetTypeId() == type)
            return LocaleString(key);
    // An empty text makes Update take the popup down.
    return std::string();
}

// Returns 2 when a countdown starts, 1 while it runs and 0 when it ends or there is none; over
// tells the last two apart. With time 1 and dt 0.4 the calls give 2, 1, 1 and then 0 with over
// set. The starting call takes no dt off, and a call after the end starts anew while time is above
// 0.
int32_t cGameObject::StepCountdown(float& left, float time, float dt, bool& over)
{
    over = false;
    if (left > 0.0f)
    {
        left -= dt;
        if (left > 0.0f)
            return 1;
        left = 0.0f;
        over = true;
        return 0;
    }
    if (time > 0.0f)
    {
        left = time;
        return 2;
    }
    return 0;
}

int32_t cGameObject::UpdateWork(float dt)
{
    bool over = false;
    const int32_t result = StepCountdown(m_workLeft, m_workTime, dt, over);
    // Sent after the countdown has been set to 0, so the handler sees the work as finished.
    if (over)
        OnMessage(OBJMSG_WORK_DONE, 0);
    return result;
}

float cGameObject::GetWorkProgress() const
{
    // With 1 s left of 4 this is 0.75. It is also 1 when no work is running, so test m_workLeft
    // first.
    return m_workTime > 0.0f ? 1.0f - m_workLeft / m_workTime : 0.0f;
}

void cGameObject::SetWorkTime(float seconds)
{
    // A countdown already running keeps its remaining time, but its progress is measured against
    // the new total.
    m_workTime = seconds;
}

rect cGameObject::GetHintRect(int32_t part)
{
    (void)part;
    return GetBounds(-1);
}

rect cGameObject::GetHintCover()
{
    const rect bounds = GetBounds(-1);
    // Same condition as the bar in RenderOverlay, so the bar's area counts only while it is shown.
    return m_workLeft > 0.0f && m_workTime > 0.0f ? Enclose(bounds, GetProgressBarArea()) : bounds;
}

rect cGameObject::GetProgressBarArea() const
{
    const cLevelWidget* level = GetLevel();
    const vec2 size = level ? level->GetProgressBarSize() : vec2{};
    const vec2 p = GetPosition();
    return rect{p.x + m_progressOffset.x - size.x / 2.0f, p.y + m_progressOffset.y - size.y / 2.0f,
                size.x, size.y};
}

float cGameObject::GetApproachRadius()
{
    // Half the width when the object has no nodes, otherwise 0.
    return m_nodes.empty() ? GetBounds(-1).w * 0.5f : 0.0f;
}

void cGameObject::SetFootprint(int32_t width, int32_t height)
{
    m_footprintWidth = width;
    m_footprintHeight = height;
}

void cGameObject::MarkCells(bool blocked)
{
    cLevelWidget* level = GetLevel();
    GridCell first;
    GridCell last;
    if (m_footprintWidth < 1 || m_footprintHeight < 1 || !level ||
        !level->GetObjectCellRange(this, first, last))
        return;
    // Both ends of the range are included, so a single cell has first equal to last.
    for (int32_t column = first.column; column <= last.column; ++column)
        for (int32_t row = first.row; row <= last.row; ++row)
            level->SetCellBlocked(column, row, blocked);
}

// A footprint of 2 by 1 with cells of 40 gives w = 80 and h = 40, and so a rectangle of 144 by
// 65.6 centred on the position. A side below 1 counts as one cell.
rect cGameObject::GetHighlightRect()
{
    cLevelWidget* level = GetLevel();
    const vec2 cell = level ? level->GetCellSize() : vec2{};
    const float w = static_cast<float>(std::max(m_footprintWidth, 1)) * cell.x;
    const float h = static_cast<float>(std::max(m_footprintHeight, 1)) * cell.y;
    const vec2 p = GetPosition();
    // Widened by 0.4 w at the sides and 0.4 w / 2.5 above and below.
    return rect{p.x - w / 2.0f - 0.4f * w, p.y - h / 2.0f - 0.16f * w, 1.8f * w, h + 0.32f * w};
}

void cGameObject::AddTargetMark()
{
    ++m_targetMarks;
}

int32_t cGameObject::RemoveTargetMark()
{
    // Stops at 0, so a surplus removal cannot make the count negative and upset CheckOrder.
    if (m_targetMarks > 0)
        --m_targetMarks;
    return m_targetMarks;
}

void cGameObject::ClearTargetMarks()
{
    m_targetMarks = 0;
}

eJob cGameObject::GetJob()
{
    return JOB_WORK;
}

void cGameObject::CancelWork()
{
    // Sends no OBJMSG_WORK_DONE. m_workTime is kept, so the next UpdateWork starts the countdown
    // from the beginning if it is above 0.
    m_workLeft = 0.0f;
}
