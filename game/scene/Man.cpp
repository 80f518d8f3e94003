/*
 * Moves a unit along a list of points, one straight segment at a time, and reacts when cells under
 * or before it become blocked. FollowPath stores path and target, GoToWaypoint loads a segment
 * into m_move, and Update steps it until NextWaypoint loads the following one or sends
 * OBJMSG_ARRIVED. CheckStuck and CheckAhead run before the step and may replace the walk or end
 * it. Target changes go through SetTarget, which pairs TakePlace with ReleasePlace and reports to
 * the owner. Footprints age and are laid in Update but drawn separately by RenderFootprints.
 */
#include "game/scene/Man.h"

#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/DirectionSector.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/Vec2Math.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kMinDuration = 0.0001f;

vec2 Minus(const vec2& a, const vec2& b)
{
    return vec2{a.x - b.x, a.y - b.y};
}
}  // namespace

cMan::cMan(cBaseWidget* owner) : cGameObject(owner), m_orderPrice(g_middle ? g_middle->GetResourceKindCount() : 0) {}

cMan::~cMan() = default;

void cMan::Update()
{
    cGameObject::Update();
    if (IsOwnerEditing())
        return;
    // This is a distance, not a time: StartMove sets the move's speed to 1, so a segment 48 units
    // long has duration 48 and ends when the steps add up to 48.
    const float dt = GetSpeed() * kFixedStep;
    for (Footprint& footprint : m_trail)
        footprint.life -= kFixedStep;
    // Stands before the state test below, so the trail of a man who has stopped still fades out.
    m_trail.erase(std::remove_if(m_trail.begin(), m_trail.end(),
                                 [](const Footprint& f) { return f.life <= 0.0f; }),
                  m_trail.end());
    // A print is laid on every second update while the trail is on.
    if (m_trailOn && ++m_trailCounter >= 2)
    {
        m_trailCounter = 0;
        AddFootprint();
    }
    if (m_state != MAN_WALKING && m_state != MAN_HALTED)
        return;
    CheckStuck();
    CheckAhead();
    // A halted man still runs both checks above but takes no step.
    if (GetState() == MAN_HALTED)
        return;
    const int result = m_move.Step(dt);
    SetPosition(m_move.current);
    // TWEEN_IDLE has to go on as well: a segment of no length has duration 0 and never reports an
    // arrival, and the man would stay on it for good.
    if (result != TWEEN_MOVING)
        NextWaypoint();
}

void cMan::Render()
{
    // Drawn before the man himself, so that the shadow lies under him.
    if (m_animation)
        m_shadow.Draw(GetOwnerBatch(), GetPosition(), GetColor());
    cObject::Render();
}

int32_t cMan::OnMessage(int32_t message, intptr_t data)
{
    switch (message)
    {
    case OBJMSG_STATE:
    {
        const auto* change = reinterpret_cast<const ObjectStateChange*>(data);
        const int32_t reply = OnStateChange(change->oldState, change->newState);
        // A man taken out of the scene in mid-walk gives its target's place back. Not in the
        // destructor: targets may already be gone while a level is cleared.
        if (reply == 0 && change->newState == -2)
            SetTarget(nullptr, 0);
        return reply;
    }
    case OBJMSG_ARRIVED:
    {
        // The way out of a blocked cell ends here, and CheckStuck and CheckAhead work again.
        m_reroute = false;
        const auto* arrival = reinterpret_cast<const ManTargetEvent*>(data);
        ReportToScreen(WEVT_MAN_ARRIVED, arrival->target, arrival->part);
        return cGameObject::OnMessage(message, data);
    }
    default:
        return cGameObject::OnMessage(message, data);
    }
}

void cMan::RenderFootprints()
{
    cBatch* batch = GetOwnerBatch();
    if (m_trail.empty() || !batch)
        return;
    const uint32_t rgb = GetColor() & 0x00FFFFFFu;
    // Two triangles, 0-1-2 and 2-3-0, make up the quad.
    static const int kOrder[6] = {0, 1, 2, 2, 3, 0};
    for (const Footprint& footprint : m_trail)
    {
        cBatchVertex* v = batch->Push(footprint.texture, 6);
        if (!v)
            return;
        // Life serves directly as opacity: a new print with 0.7 gets alpha 178, one with 0.35 gets
        // 89. The alpha of the man's own colour was masked off above.
        const float alpha = std::min(footprint.life, 1.0f);
        const uint32_t color = rgb | (static_cast<uint32_t>(alpha * 255.0f) << 24);
        for (int i = 0; i < 6; ++i)
        {
            const int k = kOrder[i];
            v[i] = {footprint.corners[k].x, footprint.corners[k].y, 0.0f, color,
                    footprint.uv[k].x, footprint.uv[k].y};
        }
    }
}

void cMan::RestartMove()
{
    m_move.elapsed = 0.0f;
    m_move.duration = Length(Minus(m_move.to, m_move.from)) / m_move.speed;
    // With duration 0 Step leaves current alone, so the end point is written here.
    if (m_move.duration < kMinDuration)
    {
        m_move.duration = 0.0f;
        m_move.current = m_move.to;
    }
}

void cMan::StartMove()
{
    // From here on durations equal lengths, as Update expects. Starting from the current point
    // lets a walk go on in mid-segment without a jump back.
    m_move.speed = 1.0f;
    m_move.from = m_move.current;
    RestartMove();
}

void cMan::FollowPath(const std::vector<vec2>& path, cObject* target, int32_t part)
{
    SetState(MAN_IDLE);
    m_path = path;
    SetTarget(target, part);
    // This puts the man on the first point of the path, which is why FindPathToCell places the
    // object's own position there. StartMove must follow, as it sets the speed.
    GoToWaypoint(0);
    SetState(MAN_WALKING);
    StartMove();
}

void cMan::SetTarget(cObject* target, int32_t part)
{
    // Naming the same target and part again must not take a second place.
    if (target == m_target && part == m_targetPart)
        return;
    // The report goes out while the old target is still set and still holds its place. Only parts
    // 0 and 1 or below count places: going from part 0 of one target to part 3 of another releases
    // one and takes none.
    ReportToScreen(WEVT_MAN_RETARGET, m_target, m_targetPart);
    if (m_target && m_targetPart <= 1)
        m_target->ReleasePlace();
    m_target = target;
    m_targetPart = part;
    if (m_target && m_targetPart <= 1)
        m_target->TakePlace();
}

void cMan::GoToWaypoint(int32_t index)
{
    const int32_t count = static_cast<int32_t>(m_path.size());
    // A path of n points has n - 1 segments, so 4 points allow indices 0 to 2. Any other index
    // leaves the move as it is.
    if (count < 2 || index < 0 || index >= count - 1)
        return;
    m_waypoint = index;
    m_move.from = m_path[index];
    m_move.current = m_path[index];
    m_move.to = m_path[index + 1];
    RestartMove();
    UpdateDirectedAnimation(Normalize(Minus(m_move.to, m_move.from)), ANIM_LOOP);
}

void cMan::NextWaypoint()
{
    const int32_t count = static_cast<int32_t>(m_path.size());
    // With 4 points, waypoints 0 and 1 lead on to the next segment and 2 is the last one, whose
    // end is the arrival.
    if (count > 1 && m_waypoint < count - 2)
    {
        GoToWaypoint(m_waypoint + 1);
        return;
    }
    // Idle is set before the message, so that a handler may start a new walk without having its
    // state overwritten. The event lives on the stack and is valid only during the call.
    SetState(MAN_IDLE);
    ManTargetEvent arrival{this, m_target, m_targetPart};
    OnMessage(OBJMSG_ARRIVED, reinterpret_cast<intptr_t>(&arrival));
}

vec2 cMan::GetHeading()
{
    vec2 d = Minus(m_move.to, m_move.from);
    // A segment of almost no length has no direction, so the man faces his target instead.
    if (Length(d) < 1.1920929e-7f && m_target)
        d = Minus(m_target->GetPosition(), GetPosition());
    return Normalize(d);
}

void cMan::PlayDirectedAnimation(const std::string& name, const vec2& direction, int mode)
{
    if (Length(direction) < 1.1920929e-7f)
    {
        PlayAnimation(name, mode);
        return;
    }
    // The base name is kept so that GoToWaypoint can turn the same animation on later segments.
    m_animationBase = name;
    UpdateDirectedAnimation(direction, mode);
}

void cMan::UpdateDirectedAnimation(const vec2& direction, int mode)
{
    const int32_t sector = DirectionSectorOf(direction);
    // Base "walk" in sector 3 plays "walk3"; a sector outside 0 to 7 plays the bare name.
    std::string name = m_animationBase;
    if (sector >= 0 && sector <= 7)
        name += static_cast<char>('0' + sector);
    // A running loop is not started again, or it would jump to its first frame at each waypoint.
    // ANIM_ONCE restarts even under the same name.
    if (name != GetAnimationName() || mode == ANIM_ONCE)
        PlayAnimation(name, mode);
}

void cMan::SetFootprints(bool on)
{
    m_trail.clear();
    m_trailOn = on;
    m_trailCounter = 0;
}

void cMan::AddFootprint()
{
    SpriteTransform t;
    GetSpriteTransform(t);
    Footprint footprint;
    footprint.texture = t.texture;
    t.GetQuad(footprint.corners);
    // The order must match that of the corners, because RenderFootprints pairs the two by index.
    footprint.uv[0] = vec2{t.uv.x, t.uv.y};
    footprint.uv[1] = vec2{t.uv.x + t.uv.w, t.uv.y};
    footprint.uv[2] = vec2{t.uv.x + t.uv.w, t.uv.y + t.uv.h};
    footprint.uv[3] = vec2{t.uv.x, t.uv.y + t.uv.h};
    footprint.life = 0.7f;
    m_trail.push_back(footprint);
}

bool cMan::IsInTargetFootprint(const GridCell& cell) const
{
    cLevelWidget* level = GetLevel();
    GridCell first;
    GridCell last;
    return m_target && level && level->GetObjectCellRange(m_target, first, last) &&
           cell.column >= first.column && cell.column <= last.column && cell.row >= first.row &&
           cell.row <= last.row;
}

void cMan::CheckStuck()
{
    // A man walking to an active game object is not checked here.
    if (m_state == MAN_WALKING && m_target && m_target->IsKindOf(OBJ_GAME_OBJECT) &&
        static_cast<cGameObject*>(m_target)->IsActive())
        return;
    if (m_reroute)
        return;
    // Lets only every fifth counted call through to the grid lookups.
    if (--m_stuckCounter > 0)
        return;
    m_stuckCounter = 5;
    cLevelWidget* level = GetLevel();
    if (!level)
        return;
    GridCell cell;
    level->GetObjectCell(cell, this);
    // A negative kind is treated as blocked. The target's own cells are exempt, as the man may
    // have to stand on them to reach it.
    if (level->GetCellKindAt(cell) >= 0 || IsInTargetFootprint(cell))
        return;
    GridCell free;
    level->FindFreeCellNear(free, this);
    if (free.column == -1 && free.row == -1)
        return;
    std::vector<vec2> path;
    if (!level->FindPathToCell(path, this, free, true))
    {
        // Without a path he goes straight to the middle of the free cell; two points are the least
        // GoToWaypoint accepts.
        vec2 centre;
        level->GetCellCenter(centre, free);
        path = {GetPosition(), centre};
    }
    // Switches both checks off until the arrival; otherwise he would be rerouted again while still
    // leaving the blocked cell. The null target below gives back the place he held.
    m_reroute = true;
    FollowPath(path, nullptr, 0);
}

void cMan::CheckAhead()
{
    if (m_reroute)
        return;
    if (--m_aheadCounter > 0)
        return;
    m_aheadCounter = 5;
    cLevelWidget* level = GetLevel();
    if (!level)
        return;
    GridCell own;
    level->GetObjectCell(own, this);
    // Standing in a blocked cell is left to CheckStuck.
    if (level->GetCellKindAt(own) < 0)
        return;
    const vec2 toEnd = Minus(m_move.to, m_move.current);
    const vec2 direction = Normalize(toEnd);
    const float length = Length(toEnd);
    // A tenth of the cell's diagonal: cells of 48 by 48 give steps of about 6.8 units.
    const float step = Length(level->GetCellSize()) / 10.0f;
    // A damaged position (not finite) or a cell of no size would never end the probe.
    if (!(step > 0.0f) || !std::isfinite(length) || !std::isfinite(step))
        return;
    vec2 probe = m_move.current;
    GridCell start;
    level->WorldToCell(start, probe);
    GridCell cell = start;
    float travelled = 0.0f;
    // Probes along the segment only until the cell changes, so just the next cell is tested.
    // Reaching the segment's end first means there is nothing ahead to test.
    while (cell == start && !(cell.column == -1 && cell.row == -1))
    {
        travelled += step;
        if (travelled >= length)
            return;
        probe = vec2{probe.x + direction.x * step, probe.y + direction.y * step};
        level->WorldToCell(cell, probe);
    }
    if ((cell.column == -1 && cell.row == -1) || level->GetCellKindAt(cell) >= 0 ||
        IsInTargetFootprint(cell))
        return;
    // A blocked cell ahead ends the walk only if no path to the target is found either; its place
    // is then given back.
    if (m_target && !level->FindPathToObject(this, m_target, m_targetPart))
    {
        SetTarget(nullptr, 0);
        SetState(MAN_IDLE);
    }
}

bool cMan::IsFree()
{
    return false;
}

int32_t cMan::DirectionSectorOf(const vec2& direction) const
{
    // A negative count becomes 0, since the unsigned cast below would make it huge.
    const int32_t count = std::max(m_directionCount, 0);
    cLevelWidget* level = GetLevel();
    return level ? level->GetDirectionSector(direction, static_cast<uint32_t>(count))
                 : GetDirectionSector(direction, count);
}

bool cMan::IsOwnJob(cObject* target) const
{
    const eJob own = m_orderJob != JOB_NONE ? m_orderJob : GetOwnJob();
    return own != JOB_NONE && target && target->IsKindOf(OBJ_GAME_OBJECT) &&
           static_cast<cGameObject*>(target)->GetJob() == own;
}

void cMan::ReportToScreen(int event, cObject* target, int32_t part)
{
    if (!m_owner)
        return;
    ManTargetEvent report{this, target, part};
    m_owner->OnEvent(event, reinterpret_cast<intptr_t>(&report));
}

void cMan::RefundPrice()
{
    if (m_orderPrice.IsEmpty())
        return;
    // Through the level, so that the refund counts as income.
    if (cLevelWidget* level = GetLevel())
        level->AddResources(m_orderPrice);
    // Cleared even without a level, so that a second call pays nothing back.
    m_orderPrice.Clear();
}
