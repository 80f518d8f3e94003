#include "game/scene/GameObject.h"

#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"

#include <algorithm>

cGameObject::cGameObject(cBaseWidget* owner) : cObject(owner)
{
    m_layer = 5;
}

cGameObject::~cGameObject()
{
    RemoveHintPopup();
}

cLevelWidget* cGameObject::GetLevel() const
{
    return nullptr;
}

void cGameObject::RemoveHintPopup()
{
    if (m_hint && m_owner)
        m_owner->RemoveHint(m_hint);
    m_hint = 0;
}

void cGameObject::Update()
{
    cObject::Update();
    // Every 15th step: half a second.
    if (++m_hintRefresh < 15)
        return;
    m_hintRefresh = 0;
    if (!m_hint)
        return;
    const std::string text = GetHintText();
    if (text.empty())
        RemoveHintPopup();
    else if (m_owner)
        m_owner->SetHintText(m_hint, text);
}

void cGameObject::RenderOverlay() {}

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
        const auto* change = reinterpret_cast<const ObjectStateChange*>(data);
        return OnStateChange(change->oldState, change->newState);
    }
    case OBJMSG_HOVER_LEAVE:
        RemoveHintPopup();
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

int32_t cGameObject::CheckOrder()
{
    if (!m_active)
        return 1;
    if (GetFreePlaces() == 0)
        return -3;
    if (m_places == 1 && m_targetMarks >= m_freePlaces)
        return -2;
    return 0;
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
    return std::string();
}

int32_t cGameObject::UpdateWork(float dt)
{
    if (m_workLeft > 0.0f)
    {
        m_workLeft -= dt;
        if (m_workLeft > 0.0f)
            return 1;
        m_workLeft = 0.0f;
        OnMessage(OBJMSG_WORK_DONE, 0);
        return 0;
    }
    if (m_workTime > 0.0f)
    {
        m_workLeft = m_workTime;
        return 2;
    }
    return 0;
}

float cGameObject::GetWorkProgress() const
{
    return m_workTime > 0.0f ? 1.0f - m_workLeft / m_workTime : 0.0f;
}

void cGameObject::SetWorkTime(float seconds)
{
    m_workTime = seconds;
}

rect cGameObject::GetHintRect(int32_t part)
{
    (void)part;
    return GetBounds(-1);
}

float cGameObject::GetApproachRadius()
{
    return m_nodes.empty() ? GetBounds(-1).w * 0.5f : 0.0f;
}

void cGameObject::SetFootprint(int32_t width, int32_t height)
{
    m_footprintWidth = width;
    m_footprintHeight = height;
}

void cGameObject::MarkCells(bool blocked)
{
    (void)blocked;
}

rect cGameObject::GetHighlightRect()
{
    return rect{};
}

void cGameObject::AddTargetMark()
{
    ++m_targetMarks;
}

int32_t cGameObject::RemoveTargetMark()
{
    if (m_targetMarks > 0)
        --m_targetMarks;
    return m_targetMarks;
}

void cGameObject::ClearTargetMarks()
{
    m_targetMarks = 0;
}
