/*
 * Sends a sprite across the world again and again, with a random wait between flights. Init copies
 * one row of a fixed table; Update then runs the phases, from not started to flying, and from
 * there between waiting and flying. m_progress changes its unit with the phase, so it is reset at
 * each change. While the owner is editing, flight stands still and the position accessors work on
 * a separate position, which is saved along with the base record.
 */
#include "game/scene/FlyDecor.h"

#include "engine/base/FixedStep.h"
#include "engine/files/ByteBuffer.h"
#include "engine/render/Batch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/RandomDraw.h"

namespace
{

struct FlyKind
{
    const char* typeName;
    const char* first;
    const char* second;
    const char* shadow;  // null: no shadow
    float shadowDrop;
    float waitMin;
    float waitMax;
    float speed;
};

// Rows follow the field order of FlyKind. Where first and second are the same, the random choice
// at the end of an animation makes no visible difference.
const FlyKind kFlyKinds[] = {
    {"bird00_lr", "bird00_idle", "bird00_action", "bird00_sh", 170.0f, 30.0f, 60.0f, 35.0f},
    {"bird01_lr", "bird01_action", "bird01_idle", "bird01_sh", 150.0f, 15.0f, 45.0f, 30.0f},
    {"bird02_lr", "bird02_idle", "bird02_idle", "bird02_sh", 110.0f, 10.0f, 20.0f, 25.0f},
    {"map_cloud0", "map_cloud0", "map_cloud0", nullptr, 0.0f, 0.0f, 5.0f, 15.0f},
    {"vamir_cloud", "vamir_cloud", "vamir_cloud", nullptr, 0.0f, 0.0f, 5.0f, 15.0f},
};
}  // namespace

void cFlyDecor::Init(const std::string& typeName)
{
    m_typeName = typeName;
    // A name that is not in the table adds no animation and leaves the speed and waits at 0.
    for (const FlyKind& kind : kFlyKinds)
    {
        if (typeName != kind.typeName)
            continue;
        AddAnimation("rand0", kind.first);
        AddAnimation("rand1", kind.second);
        if (kind.shadow)
            m_shadow.SetSprite(kind.shadow, ANIM_LOOP, IsOwnerEditing());
        PlayAnimation("rand0", ANIM_ONCE);
        m_shadowDrop = kind.shadowDrop;
        m_waitMin = kind.waitMin;
        m_waitMax = kind.waitMax;
        m_speed = kind.speed;
        return;
    }
}

bool cFlyDecor::Load(cByteBuffer& buffer, int32_t version)
{
    // The fields, not the editing-aware accessors: what is loaded in the editor is saved again.
    const bool loaded = cObject::Load(buffer, version);
    // Must read in the order in which Save writes, directly after the base record.
    buffer.ReadRaw4(&m_editorPosition.x);
    buffer.ReadRaw4(&m_editorPosition.y);
    return loaded;
}

bool cFlyDecor::Save(cByteBuffer& buffer)
{
    const bool saved = cObject::Save(buffer);
    buffer.WriteRaw4(&m_editorPosition.x);
    buffer.WriteRaw4(&m_editorPosition.y);
    return saved;
}

vec2 cFlyDecor::GetPosition() const
{
    return IsOwnerEditing() ? m_editorPosition : m_position;
}

void cFlyDecor::SetPosition(const vec2& position)
{
    if (IsOwnerEditing())
        m_editorPosition = position;
    else
        m_position = position;
}

void cFlyDecor::Move(const vec2& delta)
{
    // Goes through the accessors, so a drag in the editor moves the editor position and leaves the
    // flying one alone.
    const vec2 p = GetPosition();
    SetPosition(vec2{p.x + delta.x, p.y + delta.y});
}

// A sprite 100 wide in a world 2000 wide flies from -150 to 2150, a length of 2300. Both ends lie
// far enough out to hide the sprite. Without an owner a world of 1024 by 768 is assumed.
void cFlyDecor::PickRoute()
{
    const float w = GetBounds(-1).w;
    const vec2 world = m_owner ? m_owner->GetWorldSize() : vec2{1024.0f, 768.0f};
    const float y = world.y * RandomFraction();
    m_routeStart = {-1.5f * w, y};
    m_routeEnd = {world.x + 1.5f * w, y};
}

void cFlyDecor::Update()
{
    cObject::Update();
    // Before the editing check, so the shadow is animated in the editor too.
    m_shadow.counter.Step(kFixedStep);
    if (IsOwnerEditing())
        return;
    if (m_phase == 0)
    {
        // The first flight starts at a random point of its line.
        m_phase = 2;
        // The route has to be picked first, since the progress is a share of its length.
        PickRoute();
        m_progress = RouteLength() * RandomFraction();
    }
    else if (m_phase == 1)
    {
        m_progress += kFixedStep;
        if (m_waitTime <= m_progress)
        {
            m_phase = 2;
            m_progress = 0.0f;
            PickRoute();
        }
        // Holds the sprite outside the world while it waits; on the last waiting step this is
        // already the start of the new route.
        m_position = m_routeStart;
    }
    else
    {
        m_progress += m_speed / kStepsPerSecond;
        const float t = m_progress / RouteLength();
        // Also for a route of no length, whose t is not a number.
        if (!(t <= 1.0f))
        {
            m_phase = 1;
            m_progress = 0.0f;
            // A bird00_lr waits between 30 and 60 s.
            m_waitTime = m_waitMin + (m_waitMax - m_waitMin) * RandomFraction();
        }
        else
        {
            m_position = {m_routeStart.x + (m_routeEnd.x - m_routeStart.x) * t,
                          m_routeStart.y + (m_routeEnd.y - m_routeStart.y) * t};
        }
    }
}

void cFlyDecor::Render()
{
    if (m_phase != 2 && !IsOwnerEditing())
        return;
    const vec2 p = GetPosition();
    // Drawn before the sprite so that it lies beneath it.
    m_shadow.Draw(GetOwnerBatch(), vec2{p.x, p.y - m_shadowDrop}, GetColor());
    RenderTransformed();
}

int32_t cFlyDecor::OnMessage(int32_t message, intptr_t data)
{
    (void)data;
    // Above 70 of 100 picks rand1, so it plays about three times in ten.
    if (message == OBJMSG_ANIM_END)
        PlayAnimation(100.0f * RandomFraction() > 70.0f ? "rand1" : "rand0", ANIM_ONCE);
    return 0;
}
