#pragma once
// A level record's walking grid as the checks see it: the cells that buildings and barriers
// close, and what the base reaches with or without clearing the barriers.

#include "tools/levelgen/tests/LevelObjects.h"

#include "game/scene/ObjectTypes.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

class cLevelCheck
{
public:
    explicit cLevelCheck(const cLevelFile& level) : m_level(level)
    {
        m_blocked.assign(32 * 24, 0);
        for (const cFileObject& o : level.objects)
            if (IsBuilding(o.type) || o.type == OBJ_BASE || o.type == OBJ_TAP)
                for (const GridCell& c : Cells(o))
                    if (c.column >= 0 && c.column < 32 && c.row >= 0 && c.row < 24)
                        m_blocked[c.column * 24 + c.row] = 1;
        for (const cFileObject& o : level.objects)
            if (o.type == OBJ_BARRIER || (o.type == OBJ_MARAUDER && o.record.typeName == "barrier"))
                for (const GridCell& c : Cells(o))
                    if (c.column >= 0 && c.column < 32 && c.row >= 0 && c.row < 24)
                        m_barrier[c.column * 24 + c.row] = &o;
    }

    const cFileObject* Base() const
    {
        for (const cFileObject& o : m_level.objects)
            if (o.type == OBJ_BASE)
                return &o;
        return nullptr;
    }

    // The first node of an object, or null.
    const cFileObject* NodeOf(const cFileObject& owner) const
    {
        for (const cFileObject& o : m_level.objects)
            if (o.type == OBJ_NODE && o.record.data == owner.id)
                return &o;
        return nullptr;
    }

    bool Open(const GridCell& c) const
    {
        return m_level.Cost(c.column, c.row) >= 0.0f && !m_blocked[c.column * 24 + c.row];
    }

    // Cells reachable from the base's spot; with clearing, standing barriers are walked through,
    // except those of the kind left standing.
    std::set<std::pair<int, int>> Reach(bool clearing, const std::string& leftStanding = "") const
    {
        const cFileObject* base = Base();
        const cFileObject* spot = base ? NodeOf(*base) : nullptr;
        return spot ? Area(CellOf(*spot), clearing, leftStanding) : std::set<std::pair<int, int>>{};
    }

    // The open cells connected to a start cell; with clearing, through standing barriers.
    std::set<std::pair<int, int>> Area(const GridCell& start, bool clearing, const std::string& leftStanding = "") const
    {
        std::set<std::pair<int, int>> seen{{start.column, start.row}};
        std::deque<GridCell> open{start};
        while (!open.empty())
        {
            const GridCell c = open.front();
            open.pop_front();
            for (const GridCell& n : {GridCell{c.column + 1, c.row}, GridCell{c.column - 1, c.row},
                                      GridCell{c.column, c.row + 1}, GridCell{c.column, c.row - 1}})
            {
                if (!Open(n) || seen.count({n.column, n.row}))
                    continue;
                const auto barrier = m_barrier.find(n.column * 24 + n.row);
                if (barrier != m_barrier.end() && (!clearing || barrier->second->record.typeName == leftStanding))
                    continue;
                seen.insert({n.column, n.row});
                open.push_back(n);
            }
        }
        return seen;
    }

    // An object is reached when its cell or, for what blocks its own cells, a side neighbour is.
    static bool Reached(const std::set<std::pair<int, int>>& reach, const std::vector<GridCell>& cells)
    {
        for (const GridCell& c : cells)
            for (const GridCell& n : {c, GridCell{c.column + 1, c.row}, GridCell{c.column - 1, c.row},
                                      GridCell{c.column, c.row + 1}, GridCell{c.column, c.row - 1}})
                if (reach.count({n.column, n.row}))
                    return true;
        return false;
    }

    // Inside the bounds of a station of the unit's kind.
    bool InStation(const cFileObject& unit) const
    {
        const int32_t station = unit.type == OBJ_COP ? OBJ_POLICE_STATION
                                : unit.type == OBJ_FIREFIGHTER ? OBJ_FIRE_STATION : OBJ_HOSPITAL;
        const GridCell cell = CellOf(unit);
        for (const cFileObject& o : m_level.objects)
            if (o.type == station)
                for (const GridCell& c : Cells(o))
                    if (c == cell)
                        return true;
        return false;
    }

    bool OnBase(const cFileObject& person) const
    {
        const cFileObject* base = Base();
        if (!base)
            return false;
        for (const GridCell& c : Cells(*base))
            if (c == CellOf(person))
                return true;
        return false;
    }

    const cLevelFile& m_level;
    std::vector<char> m_blocked;
    std::map<int, const cFileObject*> m_barrier;
};
