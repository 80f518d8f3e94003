/*
 * Finds what stands in front of an object by trial on the live level: every search is preceded by
 * setting the cells of all blockers. Those cells are shared state, and the destructor sets them
 * once more, so the level and the blockers must outlive this object.
 */
#include "tools/levelgen/tests/WaysIn.h"

#include "tools/levelgen/tests/PlayedLevel.h"

#include "game/rules/VamirWidget.h"
#include "game/scene/GameObject.h"
#include "game/world/Base.h"

cWaysIn::cWaysIn(cPlayedLevel& played, std::vector<cObject*> blockers) : m_played(played), m_blockers(std::move(blockers))
{
    // Some stand without blocking (a patch of fire is walked through).
    cVamirWidget& level = m_played.Level();
    for (cObject* blocker : m_blockers)
    {
        GridCell first, last;
        m_blocking.push_back(level.GetObjectCellRange(blocker, first, last) && level.IsCellBlockedAt(first));
    }
}

cWaysIn::~cWaysIn()
{
    Mark(std::vector<char>(m_blockers.size(), 0));
}

void cWaysIn::Mark(const std::vector<char>& cleared)
{
    // The blocking ones last, so that a cell two of them share stays blocked.
    for (size_t i = 0; i < m_blockers.size(); ++i)
        if (cleared[i] || !m_blocking[i])
            static_cast<cGameObject*>(m_blockers[i])->MarkCells(false);
    for (size_t i = 0; i < m_blockers.size(); ++i)
        if (!cleared[i] && m_blocking[i])
            static_cast<cGameObject*>(m_blockers[i])->MarkCells(true);
}

bool cWaysIn::Reached(cObject* from, cObject* target, const std::vector<char>& cleared)
{
    Mark(cleared);
    std::vector<vec2> path;
    return from && m_played.Level().FindPathBetween(path, from, target, true);
}

std::optional<std::vector<cObject*>> cWaysIn::InFront(cObject* target, cObject* from)
{
    if (!from)
        from = m_played.Level().GetBase();
    std::vector<char> cleared(m_blockers.size(), 0);
    if (Reached(from, target, cleared))
        return std::vector<cObject*>{};
    // A target that is itself a blocker is left standing; its 0 also keeps it from being listed in
    // front of itself.
    for (size_t i = 0; i < m_blockers.size(); ++i)
        cleared[i] = m_blockers[i] != target;
    if (!Reached(from, target, cleared))
        return std::nullopt;
    std::vector<cObject*> inFront;
    for (size_t i = 0; i < m_blockers.size(); ++i)
    {
        if (!cleared[i])
            continue;
        // Each is put back in turn and stays back while a way remains. With A, then B, on two
        // separate ways, A goes back since B's way is open, then B would close the last one: the
        // answer is B alone.
        cleared[i] = 0;
        if (!Reached(from, target, cleared))
        {
            cleared[i] = 1;
            inFront.push_back(m_blockers[i]);
        }
    }
    return inFront;
}
