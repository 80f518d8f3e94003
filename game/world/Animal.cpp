/*
 * Runs a wandering animal as a loop of states driven by messages. In ANIMAL_ROAM each Update asks
 * the level for a random walk and follows it if it stays in the home area. Arrival switches to
 * ANIMAL_ALERT, and the end of that one-shot animation switches back to ANIMAL_ROAM. OnStateChange
 * only picks the animation, so the loop depends on OnMessage getting both messages.
 */
#include "game/world/Animal.h"

#include "game/scene/LevelWidget.h"

#include <deque>

void cWanderingAnimal::AddKindAnimations(const std::string& kind, int directions)
{
    if (kind != "chip" && kind != "rabbit")
        return;
    // The name without a digit shares the pictures of direction 0.
    AddAnimation("alert", kind + "_alert0");
    for (int i = 0; i < directions; ++i)
    {
        const std::string digit = std::to_string(i);
        AddAnimation("walk" + digit, kind + "_run" + digit);
        AddAnimation("alert" + digit, kind + "_alert" + digit);
    }
}

void cWanderingAnimal::StartMove()
{
    m_move.speed = 20.0f;
    RestartMove();
}

void cWanderingAnimal::Wander()
{
    if (GetState() != ANIMAL_ROAM)
        return;
    cLevelWidget* level = GetLevel();
    if (!level)
        return;
    // The animal's own cell is put in the set, so after the first walk it is never empty and the
    // area is not taken again.
    if (m_homeArea.empty())
        TakeHomeArea(*level);
    std::vector<vec2> walk;
    if (level->FindRandomWalk(walk, this) && StaysHome(*level, walk))
        FollowPath(walk, nullptr, 0);
}

void cWanderingAnimal::TakeHomeArea(const cLevelWidget& level)
{
    GridCell own;
    level.GetObjectCell(own, this);
    std::deque<Cell> open{{own.column, own.row}};
    m_homeArea.insert(open.front());
    while (!open.empty())
    {
        // A flood fill over the four side neighbours, where a negative cell kind blocks. A cell is
        // queued only when the insert is new, so none is visited twice and the loop ends.
        const Cell cell = open.front();
        open.pop_front();
        const Cell neighbours[] = {{cell.first - 1, cell.second}, {cell.first + 1, cell.second},
                                   {cell.first, cell.second - 1}, {cell.first, cell.second + 1}};
        for (const Cell& next : neighbours)
            if (level.GetCellKind(next.first, next.second) >= 0 && m_homeArea.insert(next).second)
                open.push_back(next);
    }
}

bool cWanderingAnimal::StaysHome(const cLevelWidget& level, const std::vector<vec2>& walk) const
{
    // Tests the points of the walk, not the stretches between them; one point outside rejects the
    // whole walk.
    for (const vec2& point : walk)
    {
        GridCell cell;
        level.WorldToCell(cell, point);
        if (!m_homeArea.count({cell.column, cell.row}))
            return false;
    }
    return true;
}

int32_t cWanderingAnimal::OnStateChange(int32_t, int32_t newState)
{
    if (newState == ANIMAL_RUN)
        PlayDirectedAnimation("walk", GetHeading(), ANIM_LOOP);
    else if (newState == ANIMAL_ALERT)
        PlayDirectedAnimation("alert", GetHeading(), ANIM_ONCE);
    return 0;
}

int32_t cWanderingAnimal::OnMessage(int32_t message, intptr_t data)
{
    if (message == OBJMSG_ANIM_END && GetState() == ANIMAL_ALERT)
        SetState(ANIMAL_ROAM);
    else if (message == OBJMSG_ARRIVED)
        SetState(ANIMAL_ALERT);
    return cMan::OnMessage(message, data);
}

void cAnimal::Init(const std::string& typeName)
{
    cWanderingAnimal::Init(typeName);
    // The animations must be there before the state change below asks for "alert".
    AddKindAnimations(typeName, 4);
    SetState(ANIMAL_ALERT);
}

void cAnimal::Update()
{
    Wander();
    cMan::Update();
}
