/*
 * Drives a raider that walks to a building and occupies it, or stands guard on blocked cells,
 * until a cop drives it off. Messages move it on: arrival decides between occupying, hiding and
 * waiting, and finished work frees its cells and sends it fleeing. Whether it flees is not stored
 * but read from its target, a marauder base, and that changes its speed, its animation and whether
 * it can be clicked.
 */
#include "game/world/Marauder.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/gui/LocaleTable.h"
#include "game/framework/Middle.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/Vec2Math.h"
#include "game/world/Build.h"
#include "game/world/GameEvents.h"
#include "game/world/JobCheck.h"
#include "game/world/MarauderBase.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

cMarauder::cMarauder(cBaseWidget* owner) : cMan(owner), m_price(g_middle->GetResourceKindCount())
{
    m_directionCount = 8;
    m_layer = 6;
}

void cMarauder::Init(const std::string& typeName)
{
    cMan::Init(typeName);
    // Makes 32 animations, a kind followed by a direction from 0 to 7: "run0" plays
    // "maroder_run0".
    for (const char* base : {"run", "walk", "idle", "stop"})
        for (int i = 0; i < 8; ++i)
        {
            const std::string name = base + std::to_string(i);
            AddAnimation(name, "maroder_" + name);
        }
    m_shadow.SetSprite("maroder_shadow", ANIM_STOP, false);
    const bool roadBlock = typeName == "barrier";
    SetWorkTime(roadBlock ? 5.0f : 3.0f);
    m_price = JobPrice(JOB_DRIVE_OUT, roadBlock ? CALLEE_ROAD_BLOCK : CALLEE_RAIDER);
    // Comes last because entering MARAUDER_GUARD plays "idle6", which has to be added by then.
    SetState(roadBlock ? MARAUDER_GUARD : MARAUDER_WAITING);
}

bool cMarauder::IsFleeing() const
{
    return m_target && m_target->IsKindOf(OBJ_MARAUDER_BASE);
}

// True for a raider on its way to a target and for a guard, but not while it scuffles, waits or
// hides. A fleeing one still counts, so HitTest rules that out itself.
bool cMarauder::IsActive()
{
    const int32_t state = GetState();
    return (state == MARAUDER_GO && m_target) || state == MARAUDER_GUARD;
}

void cMarauder::StartMove()
{
    m_move.speed = IsFleeing() ? 150.0f : 50.0f;
    RestartMove();
}

void cMarauder::SetTarget(cObject* target, int32_t part)
{
    m_target = target;
    m_targetPart = part;
}

int32_t cMarauder::HitTest(const vec2& point)
{
    return !IsFleeing() && IsActive() && GetBounds(-1).Contains(point) ? 1 : 0;
}

std::string cMarauder::GetHintText()
{
    if (!IsActive())
        return std::string();
    return (*gLocaleTable)["marauder"] + "\n" + (*gLocaleTable)["Price"] + ": " +
           ResourcesToCostText(m_price, g_vamirWidget->GetStock());
}

int32_t cMarauder::CheckOrder()
{
    if (!IsActive())
        return ORDER_NOTHING_TO_DO;
    // The base class's IsActive is named on purpose: it supplies the reachable argument, while
    // this class's own version has just been asked above.
    return CheckCall(JOB_DRIVE_OUT, *this, cGameObject::IsActive());
}

// Remembers the range of cells when blocking and frees that same range later, since the marauder
// may have moved in between. Both ends belong to the range: columns 3 to 4 in row 5 free two
// cells. Clearing m_blocksCells makes a second call to free them do nothing.
void cMarauder::MarkCells(bool blocked)
{
    cLevelWidget* level = GetLevel();
    if (blocked)
    {
        if (level && level->GetObjectCellRange(this, m_blockedLow, m_blockedHigh))
        {
            m_blocksCells = true;
            cMan::MarkCells(true);
        }
        return;
    }
    // A spawned marauder never blocked anything, and may stand on a building's cells.
    if (!m_blocksCells || !level)
        return;
    m_blocksCells = false;
    for (int32_t column = m_blockedLow.column; column <= m_blockedHigh.column; ++column)
        for (int32_t row = m_blockedLow.row; row <= m_blockedHigh.row; ++row)
            level->SetCellBlocked(column, row, false);
}

void cMarauder::Update()
{
    cMan::Update();
    if (GetState() != MARAUDER_SCUFFLE)
        return;
    // The timer is 0 on entering the scuffle, so the first update picks a point at once, and a new
    // one follows every half second.
    m_scuffleTimer -= kFixedStep;
    if (m_scuffleTimer <= 0.0f)
    {
        // Darts to a random point of the square of 28 units about its cell's centre.
        m_scuffleTimer = 0.5f;
        const float dx = RandomFraction() * 28.0f - 14.0f;
        const float dy = RandomFraction() * 28.0f - 14.0f;
        const vec2 position = GetPosition();
        // Starts from where it stands now, not from the last goal, so a dart cut short by the
        // timer does not jump.
        m_move.from = position;
        m_move.current = position;
        m_move.to = vec2{m_scuffleCentre.x + dx, m_scuffleCentre.y + dy};
        RestartMove();
        UpdateDirectedAnimation(Normalize(vec2{m_move.to.x - position.x, m_move.to.y - position.y}), ANIM_LOOP);
        return;
    }
    m_move.Step(kFixedStep);
    SetPosition(m_move.current);
}

int32_t cMarauder::OnStateChange(int32_t, int32_t newState)
{
    switch (newState)
    {
    case MARAUDER_HIDDEN:
    case MARAUDER_WAITING:
        PlayAnimation("none", ANIM_STOP);
        break;
    case MARAUDER_SCUFFLE:
    {
        PlayDirectedAnimation("run", vec2{1.0f, 0.0f}, ANIM_LOOP);
        cLevelWidget* level = GetLevel();
        GridCell cell;
        if (level)
        {
            level->GetObjectCell(cell, this);
            // The centre is fixed once, at the start of the scuffle, so repeated darts do not
            // drift away from the cell.
            level->GetCellCenter(m_scuffleCentre, cell);
        }
        m_scuffleTimer = 0.0f;
        break;
    }
    case MARAUDER_GO:
        PlayDirectedAnimation(IsFleeing() ? "run" : "walk", GetHeading(), ANIM_LOOP);
        GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, 0);
        break;
    case MARAUDER_GUARD:
        PlayAnimation("idle6", ANIM_ONCE);
        break;
    default:
        break;
    }
    return 0;
}

int32_t cMarauder::OnMessage(int32_t message, intptr_t data)
{
    if (message == OBJMSG_ANIM_END)
        PlayAnimation(RandomRaw() % 101 > 90 ? "stop6" : "idle6", ANIM_ONCE);
    else if (message == OBJMSG_WORK_DONE)
    {
        // The cop won the scuffle.
        MarkCells(false);
        Flee();
        GetOwner()->PostEvent(WEVT_PATHS_CHANGED, 0);
        return 0;
    }
    else if (message == OBJMSG_ARRIVED)
    {
        if (m_target && m_target->IsKindOf(OBJ_BUILD))
        {
            cBuild* building = static_cast<cBuild*>(m_target);
            // A building under work, damaged, burning or already occupied is no use to it, so it
            // turns and flees.
            if (building->GetWorkLeft() > 0.0f || !building->IsIntact() || building->IsBurning() ||
                building->IsOccupied())
                Flee();
            else
            {
                building->SetOccupant(this);
                ClearTargetMarks();
            }
        }
        else if (m_target && m_target->IsKindOf(OBJ_MARAUDER_BASE))
            SetState(MARAUDER_HIDDEN);
        else
            SetState(MARAUDER_WAITING);
    }
    return cMan::OnMessage(message, data);
}

void cMarauder::Flee()
{
    cGameObject* destination = nullptr;
    std::vector<vec2> path;
    // The path found here only proves that the home base can be reached and is then dropped;
    // FindPathToObject below searches again for the chosen base. If home is cut off, the nearest
    // base is taken instead.
    if (m_homeBase && g_vamirWidget->FindPathBetween(path, this, m_homeBase, true))
        destination = m_homeBase;
    else
        destination = g_vamirWidget->FindNearestMarauderBase(this);
    PlaySoundOnce("people_fear");
    // With no base to run to it is gone at once: a beaten marauder must not stay in the way.
    if (!destination || !g_vamirWidget->FindPathToObject(this, destination, 0))
        SetState(MARAUDER_HIDDEN);
}
