#include "game/scene/Man.h"

#include "game/scene/Vec2Math.h"

cMan::cMan(cBaseWidget* owner) : cGameObject(owner) {}

cMan::~cMan() = default;

void cMan::Update()
{
    cGameObject::Update();
}

void cMan::Render()
{
    cObject::Render();
}

int32_t cMan::OnMessage(int32_t message, intptr_t data)
{
    return cGameObject::OnMessage(message, data);
}

void cMan::RenderFootprints() {}

void cMan::StartMove() {}

void cMan::FollowPath(const std::vector<vec2>& path, cObject* target, int32_t part)
{
    SetState(MAN_IDLE);
    m_path = path;
    SetTarget(target, part);
    GoToWaypoint(0);
    SetState(MAN_WALKING);
    StartMove();
}

void cMan::SetTarget(cObject* target, int32_t part)
{
    m_target = target;
    m_targetPart = part;
}

void cMan::GoToWaypoint(int32_t index)
{
    (void)index;
}

void cMan::NextWaypoint() {}

vec2 cMan::GetHeading()
{
    return Normalize(vec2{m_move.to.x - m_move.from.x, m_move.to.y - m_move.from.y});
}

void cMan::PlayDirectedAnimation(const std::string& name, const vec2& direction, int mode)
{
    (void)direction;
    PlayAnimation(name, mode);
}

void cMan::UpdateDirectedAnimation(const vec2& direction, int mode)
{
    (void)direction;
    (void)mode;
}

void cMan::SetFootprints(bool on)
{
    m_trail.clear();
    m_trailOn = on;
    m_trailCounter = 0;
}

void cMan::AddFootprint() {}

void cMan::CheckStuck() {}

void cMan::CheckAhead() {}

bool cMan::IsFree()
{
    return false;
}

void cMan::RestartMove() {}

void cMan::ReportToScreen(int event, cObject* target, int32_t part)
{
    (void)event;
    (void)target;
    (void)part;
}
