/*
 * Checks each goal of a level against the objects in its record. For every goal it counts the
 * objects that could meet it and those that meet it before play, the latter partly through the
 * walking grid of cLevelCheck. The first count must reach the goal's number, and at least one goal
 * must be unmet at the start.
 */
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/LevelGrid.h"

#include <map>

// Goals: enough objects of the right data, stations broken, and not every goal met at start.
TEST_P(LevelFiles, GoalsCanBeMetAndAreNotMetAtTheStart)
{
    const cLevelCheck check(m_level);
    // Barriers stay closed here, so a worker behind one is not free yet. Without a base or its
    // node the set is empty and no worker counts as free.
    const auto freeAtStart = check.Reach(false);
    auto startsFree = [&](const cFileObject& o) { return freeAtStart.count({CellOf(o).column, CellOf(o).row}) > 0; };
    // False for a level without goals, which would otherwise count as won at the start.
    bool allMet = !m_scenario->goals.empty();
    for (const ScenarioGoal& goal : m_scenario->goals)
    {
        const GoalKindInfo& info = GetGoalKindInfo(goal.kind);
        // Kinds that leave atStart at 0, such as marauders, fires and stations, keep allMet false
        // for any positive count.
        int present = 0, atStart = 0;
        switch (goal.kind)
        {
        case GOAL_PEOPLE:
            for (const cFileObject& o : OfType(m_level, OBJ_PERSON))
            {
                ++present;
                atStart += IsPlainPerson(o) && check.OnBase(o);
            }
            break;
        case GOAL_WORKERS:
            for (const cFileObject& o : OfType(m_level, OBJ_WORKER))
            {
                ++present;
                atStart += startsFree(o);
            }
            break;
        case GOAL_MARAUDERS:
            present = static_cast<int>(OfType(m_level, OBJ_MARAUDER).size());
            // One base with positive data covers the whole goal: for a goal of 5, two marauders
            // and such a base give 2 + 5 = 7.
            for (const cFileObject& base : OfType(m_level, OBJ_MARAUDER_BASE))
                present += base.record.data > 0 ? goal.count : 0;
            break;
        case GOAL_COPS:
            for (const cFileObject& o : OfType(m_level, OBJ_COP))
            {
                ++present;
                atStart += check.InStation(o);
            }
            break;
        case GOAL_FREE_TRAINS:
            EXPECT_EQ(OfType(m_level, OBJ_TRAIN).size(), 1u);
            for (const cFileObject& o : OfType(m_level, OBJ_BARRIER))
                present += o.record.name == "train";
            break;
        case GOAL_HOUSES:
        case GOAL_BURGER_BARS:
            for (const cFileObject& o : OfType(m_level, OBJ_BUILD, info.name))
            {
                ++present;
                atStart += StartsIntact(o);
            }
            break;
        case GOAL_FIRES:
            present = static_cast<int>(OfType(m_level, OBJ_BARRIER, "fire").size());
            EXPECT_EQ(OfType(m_level, OBJ_FIRE_STATION).size(), 1u);
            break;
        case GOAL_RABBITS:
        case GOAL_COLOURED_RABBITS:
        case GOAL_CHIPS:
            for (const cFileObject& o : OfType(m_level, OBJ_ANIMAL_EX, info.name))
                present += o.record.data == info.variant;
            break;
        case GOAL_MONEY:
        case GOAL_FOOD:
        case GOAL_WOOD:
        case GOAL_GAS:
            // Stock has no objects to count, so the presence check passes by itself.
            present = goal.count;
        {
            static const std::map<eGoalKind, int> kStockIndex = {
                {GOAL_FOOD, 0}, {GOAL_WOOD, 1}, {GOAL_MONEY, 2}, {GOAL_GAS, 3}};
            // All or nothing: for a goal of 100, a stock of 60 gives 0 and 120 gives 100.
            atStart = m_scenario->stock[kStockIndex.at(goal.kind)] >= goal.count ? goal.count : 0;
        }
            break;
        default:  // a station: there is one, and it starts broken
            for (const cFileObject& o : OfType(m_level, info.type, info.name))
            {
                ++present;
                EXPECT_FALSE(StartsIntact(o)) << info.name << " must start broken";
            }
            break;
        }
        EXPECT_GE(present, goal.count) << GoalTextKey(goal);
        allMet = allMet && atStart >= goal.count;
    }
    EXPECT_FALSE(allMet) << "won before it starts";
}
