// Each level record is whole: one base, walkers on their layer, nodes on open cells, known
// types, the track laid behind the terminal, and bridge sites over water.
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/LevelGrid.h"

#include "game/world/TrackLine.h"

// Most checks here are EXPECTs, so one run lists all of a record's faults. The lone ASSERT guards
// a pointer that is used straight after it.
TEST_P(LevelFiles, RecordIsWholeWithOneBaseWalkersOnTheirLayerAndValidCells)
{
    EXPECT_EQ(m_level.version, 100);
    EXPECT_EQ(m_level.name, m_key);
    EXPECT_EQ(m_level.columns, 32);
    EXPECT_EQ(m_level.rows, 24);
    EXPECT_EQ(m_level.costs.size(), 32u * 24u);
    EXPECT_EQ(m_level.trailingBytes, 0u);
    for (float cost : m_level.costs)
    {
        // The four costs are compared exactly, which works because a cost is stored as the same
        // float literal and not worked out; 0.7 reached by arithmetic could miss.
        EXPECT_TRUE(cost == -1.0f || cost == 0.0f || cost == 0.7f || cost == 10.0f) << cost;
    }
    EXPECT_EQ(OfType(m_level, OBJ_BASE).size(), 1u);
    EXPECT_EQ(OfType(m_level, OBJ_BACK).size(), 1u);
    const cLevelCheck check(m_level);
    for (const cFileObject& o : m_level.objects)
    {
        // The range takes in every number from OBJ_BUILD to OBJ_COMICS_BASE, so the numbers and
        // types this test refuses are cut out one by one. A new type outside the range has to be
        // named here as well.
        const bool known = o.type == OBJ_DECOR || o.type == OBJ_NODE || o.type == OBJ_BACK ||
                           (o.type >= OBJ_BUILD && o.type <= OBJ_COMICS_BASE && o.type != 103 &&
                            (o.type < 105 || o.type > 107) && o.type != OBJ_MAP_DESTR && o.type != OBJ_MAN_CLOUD);
        EXPECT_TRUE(known) << "type " << o.type;
        if (IsWalker(o.type))
        {
            EXPECT_EQ(o.record.layer, 6) << o.record.typeName;
        }
        if (o.type == OBJ_NODE)
        {
            // A node's data holds the id of the object it belongs to.
            const cFileObject* owner = m_level.Find(o.record.data);
            ASSERT_NE(owner, nullptr) << "node " << o.id;
            // A boat's node may lie on a closed cell; any other owner's node may not.
            if (owner->type != OBJ_BOAT)
            {
                EXPECT_TRUE(check.Open(CellOf(o))) << "node of " << owner->record.typeName << " on a closed cell";
            }
        }
        // A cost of -1 under any of the barrier's cells fails, while 0, 0.7 and 10 pass. Fire and
        // green fog are let off.
        if (o.type == OBJ_BARRIER && o.record.typeName != "fire" && o.record.typeName != "green_fog")
            for (const GridCell& c : Cells(o))
            {
                EXPECT_GE(m_level.Cost(c.column, c.row), 0.0f) << o.record.typeName << " stands on ground it cannot open";
            }
        if (IsBuilding(o.type) || o.type == OBJ_BASE)
        {
            EXPECT_NE(check.NodeOf(o), nullptr) << o.record.typeName << " has no node";
        }
    }
    EXPECT_LE(OfType(m_level, OBJ_BARRIER, "stone_dynamite").size(), 1u);
    if (!OfType(m_level, OBJ_BARRIER, "stone_dynamite").empty())
    {
        EXPECT_FALSE(OfType(m_level, OBJ_ITEM, "dynamite").empty());
    }
    for (int32_t one : {OBJ_HELICOPTER, OBJ_BOAT, OBJ_TRAIN})
    {
        EXPECT_LE(OfType(m_level, one).size(), 1u);
    }
}

// The station's picture keeps its roof below the train behind it, when the track passes the
// terminal where every level lays it.
TEST_P(LevelFiles, TheTrackPassesBehindTheTerminalWhereItsPictureLeavesRoom)
{
    const std::vector<cFileObject> trains = OfType(m_level, OBJ_TRAIN), terminals = OfType(m_level, OBJ_TERMINAL);
    if (trains.empty() || terminals.empty())
        return;
    const vec2 train = trains.front().record.position, terminal = terminals.front().record.position;
    // Follows the track's slope from the train to the terminal's x. With a direction of (2, 1) and
    // a terminal 100 to the right, the track there would be 50 above the train's y.
    const float trackY = train.y + (terminal.x - train.x) * kTrackDirectionY / kTrackDirectionX;
    EXPECT_NEAR(trackY - terminal.y, kTrackAboveTerminal, 1.0f);
}

// A bridge site is drawn over water: the cells around its footprint hold some, so the player
// sees what it crosses.
TEST_P(LevelFiles, EveryBridgeSiteSpansWater)
{
    for (const cFileObject& o : OfType(m_level, OBJ_BARRIER))
    {
        // rfind from position 0 tests the start of the name, so "bridge_auto7" counts as a bridge.
        if (o.record.typeName.rfind("bridge", 0) != 0)
            continue;
        bool water = false;
        for (const GridCell& c : Cells(o))
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                {
                    const int column = c.column + dc, row = c.row + dr;
                    // Neighbours off the grid are skipped before the ground is indexed. One water
                    // cell in the three by three block around any footprint cell is enough.
                    if (row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns)
                        water = water || m_source.ground[static_cast<size_t>(row)][static_cast<size_t>(column)] == '~';
                }
        EXPECT_TRUE(water) << Describe(o) << " spans no water";
    }
}
