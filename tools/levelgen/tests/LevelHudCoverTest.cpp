#include "tools/levelgen/tests/HudLayout.h"
#include "tools/levelgen/tests/LevelFilesFixture.h"
#include "tools/levelgen/tests/LevelGrid.h"

#include "game/rules/TrainingChains.h"
#include "game/scene/WorldKinds.h"

namespace
{
// Where the screen's fixed windows hide the world, from the data set's real layouts, read once;
// every case that needs them checks the read.
struct cHudRead
{
    bool ok = false;
    std::string error;
    cHudLayout layout;
};

const cHudRead& HudRead()
{
    static const cHudRead read = [] {
        cHudRead r;
        r.ok = ReadHudLayout(VGK_DATA_DIR, r.layout, r.error);
        return r;
    }();
    return read;
}

const cHudLayout& Hud()
{
    return HudRead().layout;
}

rect CellRect(const GridCell& c)
{
    return rect{c.column * 32.0f, c.row * 32.0f, 32.0f, 32.0f};
}

// The sprite an object shows at the start, where its picture is larger than its cells.
std::string SpriteOf(const cFileObject& o)
{
    const cWorldKind* kind = FindWorldKind(o.type, o.record.typeName);
    if (!kind)
        kind = WorldKindOfType(o.type);
    if (kind)
        return WorldKindSprite(*kind, 0, false);
    switch (o.type)
    {
    case OBJ_PERSON:
    case OBJ_WORKER:
    case OBJ_COP:
    case OBJ_MEDIC:
    case OBJ_FIREFIGHTER:
    case OBJ_MARAUDER: return "man_idle0";
    default: return std::string();
    }
}

// The picture's rectangle: its sprite's, else its footprint's.
rect Picture(const cFileObject& o)
{
    rect picture;
    if (ReadSpriteRect(VGK_DATA_DIR, SpriteOf(o), o.record.position, picture))
        return picture;
    const std::vector<GridCell> cells = Cells(o);
    const rect first = CellRect(cells.front()), last = CellRect(cells.back());
    return rect{first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
}

std::string CoverOf(const rect& area, bool hintFrameShows)
{
    for (const cHudPanel& panel : Hud().panels)
        if (Overlap(area, panel.area))
            return "the panel " + panel.name;
    return hintFrameShows && Overlap(area, Hud().hintFrame) ? "the hint frame" : "";
}
}  // namespace

// Nothing the player clicks or saves, no animal's walking area and no building lies under the top
// bar or the goal panels, nor on a tutorial level under the hint frame (its steps show it through
// most of the level, and objects under it take no clicks); no two buildings' pictures overlap.
TEST_P(LevelFiles, NothingToWorkOnIsHiddenAndNoBuildingsOverlap)
{
    if (m_watched)
        return;
    ASSERT_TRUE(HudRead().ok) << HudRead().error;
    const cLevelCheck check(m_level);
    const bool tutorial = MakeFirstTrainingStep(m_key) != nullptr;
    std::vector<const cFileObject*> buildings;
    for (const cFileObject& o : m_level.objects)
    {
        // The fog is cleared from its tap, never clicked itself.
        const bool watched = (o.type == OBJ_BARRIER && o.record.typeName != "green_fog") || o.type == OBJ_TAP ||
                             o.type == OBJ_ITEM || o.type == OBJ_BOAT_ITEM || o.type == OBJ_WORKER ||
                             o.type == OBJ_MARAUDER || (o.type == OBJ_PERSON && !check.OnBase(o)) ||
                             o.type == OBJ_BASE || IsBuilding(o.type);
        if (watched)
        {
            const std::string cover = CoverOf(Picture(o), tutorial);
            EXPECT_EQ(cover, "") << Describe(o);
        }
        if (o.type == OBJ_ANIMAL_EX)
        {
            int hidden = 0;
            std::string first;
            for (const auto& [column, row] : check.Area(CellOf(o), false))
            {
                const std::string cover = CoverOf(CellRect({column, row}), tutorial);
                if (!cover.empty() && !hidden++)
                    first = std::to_string(column) + "," + std::to_string(row) + " under " + cover;
            }
            EXPECT_EQ(hidden, 0) << Describe(o) << " walks to hidden cells, first " << first;
        }
        if (o.type == OBJ_BASE || IsBuilding(o.type))
            buildings.push_back(&o);
    }
    for (size_t i = 0; i < buildings.size(); ++i)
        for (size_t j = i + 1; j < buildings.size(); ++j)
        {
            EXPECT_FALSE(Overlap(Picture(*buildings[i]), Picture(*buildings[j])))
                << Describe(*buildings[i]) << " and " << Describe(*buildings[j]);
        }
}

// An item drawn behind a figure's head or at its feet merges with it (coins behind a head read
// as pigtails): no item's picture overlaps a figure standing at the start. A figure's picture has
// a margin round it; what is drawn is its body, 22 wide, from the feet' shadow to the top of the
// head.
TEST_P(LevelFiles, NoItemIsDrawnIntoAFigure)
{
    auto figure = [](const cFileObject& o) {
        return o.type == OBJ_PERSON || o.type == OBJ_WORKER || o.type == OBJ_COP || o.type == OBJ_FIREFIGHTER ||
               o.type == OBJ_MEDIC || o.type == OBJ_MARAUDER;
    };
    for (const cFileObject& item : OfType(m_level, OBJ_ITEM))
        for (const cFileObject& o : m_level.objects)
            if (figure(o))
            {
                const vec2 feet = o.record.position;
                const rect body{feet.x - 11.0f, feet.y - 4.0f, 22.0f, 48.0f};
                EXPECT_FALSE(Overlap(Picture(item), body)) << Describe(item) << " and " << Describe(o);
            }
}
