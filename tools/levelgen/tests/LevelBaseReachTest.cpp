/*
 * Tests that a level's work can be got at on foot: the walkable area from the base is computed
 * once with barriers passable, then each object is sorted by type into needed or not, and a needed
 * one must touch that area. Levels that are watched and not played are skipped.
 */
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/LevelGrid.h"

// Everything the player works on can be reached from the base once the barriers are cleared.
TEST_P(LevelFiles, EverythingToWorkOnIsReachedFromTheBase)
{
    if (m_watched)
        return;
    const cLevelCheck check(m_level);
    ASSERT_NE(check.Base(), nullptr);
    const auto reach = check.Reach(true);
    for (const cFileObject& o : m_level.objects)
    {
        bool needed = false;
        // The footprint is the default target; the building case below swaps it for the node's
        // cell.
        std::vector<GridCell> cells = Cells(o);
        switch (o.type)
        {
        case OBJ_MARAUDER:
            needed = o.record.typeName == "barrier";  // an invader sits in its building
            break;
        case OBJ_WORKER:
        case OBJ_ANIMAL_EX:
        case OBJ_TAP:
        case OBJ_BARRIER:
            needed = !(o.type == OBJ_BARRIER && o.record.typeName == "green_fog");
            break;
        case OBJ_PERSON:
            // People already on the base need no path, nor do those of the helicopter and boat
            // kinds.
            needed = o.record.typeName != "helicopter" && o.record.typeName != "boat" && !check.OnBase(o);
            break;
        case OBJ_ITEM:
            needed = !IsLinkedItem(o, m_level);
            break;
        case OBJ_COP:
        case OBJ_FIREFIGHTER:
        case OBJ_MEDIC:
            needed = !check.InStation(o);
            break;
        default:
            if (IsBuilding(o.type))
                if (const cFileObject* node = check.NodeOf(o))
                {
                    needed = true;
                    cells = {CellOf(*node)};
                }
            break;
        }
        if (needed)
        {
            EXPECT_TRUE(cLevelCheck::Reached(reach, cells))
                << o.record.typeName << " '" << o.record.name << "' at " << cells[0].column << "," << cells[0].row;
        }
    }
}
