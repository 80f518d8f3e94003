// The generated played levels, checked against their scenarios: structure, the names their
// scripts and tutorial look up, goals the objects can meet and that are not met at the start,
// paths from the base and nothing to work on hidden under the HUD (PricesStayPayableTest.cpp
// walks the prices).
#include "tools/levelgen/LevelSource.h"
#include "tools/levelgen/tests/HudLayout.h"
#include "tools/levelgen/tests/LevelFile.h"
#include "tools/levelgen/tests/PlayedLevel.h"

#include "game/rules/FireSpread.h"
#include "game/rules/LevelScenario.h"
#include "game/rules/LevelScript.h"
#include "game/rules/TrainingChains.h"
#include "game/scene/ObjectTypes.h"
#include "game/world/Build.h"
#include "game/world/TrackLine.h"
#include "game/scene/WorldKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

namespace
{
const std::string kLevelDir = VGK_DATA_DIR "/level/";
const std::string kSourceDir = VGK_DATA_SOURCE_DIR "/level/";

std::string Key(int i)
{
    char key[8];
    // Pads to three digits, so 7 gives "007", the form used in the level file names and in the
    // tables of needed names below.
    std::snprintf(key, sizeof key, "%03d", i);
    return key;
}

bool IsStation(int32_t type)
{
    return type == OBJ_HELIPORT || type == OBJ_SEAPORT || type == OBJ_HOSPITAL || type == OBJ_TERMINAL ||
           type == OBJ_POLICE_STATION || type == OBJ_FIRE_STATION;
}

bool IsBuilding(int32_t type)
{
    return type == OBJ_BUILD || IsStation(type);
}

bool IsWalker(int32_t type)
{
    return type == OBJ_WORKER || type == OBJ_PERSON || type == OBJ_MEDIC || type == OBJ_COP ||
           type == OBJ_FIREFIGHTER || type == OBJ_MARAUDER || type == OBJ_ANIMAL_EX;
}

// Footprint in cells: w x h.
std::pair<int, int> Footprint(const cFileObject& o)
{
    // The exact kind is tried first, then the kind that stands for the type, and an object with
    // neither takes a single cell.
    const cWorldKind* kind = FindWorldKind(o.type, o.record.typeName);
    if (!kind)
        kind = WorldKindOfType(o.type);
    return kind ? std::pair{kind->footprintW, kind->footprintH} : std::pair{1, 1};
}

// The cells a footprint covers: odd sides centre on the cell, even ones on the cell corner.
std::vector<GridCell> Cells(const cFileObject& o)
{
    const auto [w, h] = Footprint(o);
    // Example in cell units: a side of 3 at 2.5 starts at 2 - 1 = 1 and covers 1 to 3; a side of 2
    // at 3.0 starts at 3 - 1 = 2 and covers 2 and 3. The added 0.5 rounds an even side's centre to
    // the nearest corner, so a small error in the position does not shift it.
    auto first = [](float u, int side) {
        return side % 2 ? static_cast<int>(u) - side / 2 : static_cast<int>(u + 0.5f) - side / 2;
    };
    const int c0 = first(o.record.position.x / 32.0f, w), r0 = first(o.record.position.y / 32.0f, h);
    std::vector<GridCell> cells;
    for (int c = c0; c < c0 + w; ++c)
        for (int r = r0; r < r0 + h; ++r)
            cells.push_back({c, r});
    return cells;
}

GridCell CellOf(const cFileObject& o)
{
    // The cast drops the fraction: a position of (80, 528) is 2.5 and 16.5 cells, hence column 2,
    // row 16.
    return {static_cast<int>(o.record.position.x / 32.0f), static_cast<int>(o.record.position.y / 32.0f)};
}

bool IsLinkedItem(const cFileObject& o, const cLevelFile& level)
{
    // data holds the owner's id, with 0 for none; an id that matches no object leaves the item
    // unlinked as well.
    const cFileObject* owner = o.record.data ? level.Find(o.record.data) : nullptr;
    return owner && IsBuilding(owner->type);
}

// "max;start": a start level that is not negative means intact.
bool StartsIntact(const cFileObject& o)
{
    const std::string& tag = o.record.tag;
    const size_t semicolon = tag.find(';');
    // For "3;1" the text after the semicolon is 1, so it is intact; "3;-1" is broken, and so is a
    // tag without a semicolon. A start level of 0 still counts as intact.
    return semicolon != std::string::npos && std::atoi(tag.c_str() + semicolon + 1) >= 0;
}

int StartLevel(const cFileObject& o)
{
    return StartsIntact(o) ? std::atoi(o.record.tag.c_str() + o.record.tag.find(';') + 1) : -1;
}

// Answers questions about where one can walk in a level. The constructor marks cells that stay
// closed apart from cells closed by barriers, Area floods outwards over the rest, and Reach starts
// that flood at the base's node. It keeps a reference to the level and pointers to its objects, so
// the level must outlive it and its object list must not change meanwhile.
class cLevelCheck
{
public:
    explicit cLevelCheck(const cLevelFile& level) : m_level(level)
    {
        // Fixed to the 32 by 24 grid the record test expects, indexed like the costs: column 2,
        // row 3 is 2 * 24 + 3 = 51.
        m_blocked.assign(32 * 24, 0);
        for (const cFileObject& o : level.objects)
            if (IsBuilding(o.type) || o.type == OBJ_BASE || o.type == OBJ_TAP)
                for (const GridCell& c : Cells(o))
                    if (c.column >= 0 && c.column < 32 && c.row >= 0 && c.row < 24)
                        m_blocked[c.column * 24 + c.row] = 1;
        // Barriers are kept apart from the blocked cells because a search may walk through them. A
        // marauder of the kind "barrier" acts as one too, and where two share a cell the later in
        // the record is kept.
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
        // A node names its owner by id in data; further nodes of the same owner are passed over.
        for (const cFileObject& o : m_level.objects)
            if (o.type == OBJ_NODE && o.record.data == owner.id)
                return &o;
        return nullptr;
    }

    bool Open(const GridCell& c) const
    {
        // Cost gives -1 outside the grid, so the first test also keeps such cells from being used
        // as an index into m_blocked. The order of the two must stay.
        return m_level.Cost(c.column, c.row) >= 0.0f && !m_blocked[c.column * 24 + c.row];
    }

    // Cells reachable from the base's spot; with clearing, standing barriers are walked through,
    // except those of the kind left standing.
    std::set<std::pair<int, int>> Reach(bool clearing, const std::string& leftStanding = "") const
    {
        // The base's own cells are blocked, so the search starts from its node. With no base or no
        // node the result is empty, and whatever is needed then counts as out of reach.
        const cFileObject* base = Base();
        const cFileObject* spot = base ? NodeOf(*base) : nullptr;
        return spot ? Area(CellOf(*spot), clearing, leftStanding) : std::set<std::pair<int, int>>{};
    }

    // The open cells connected to a start cell; with clearing, through standing barriers.
    std::set<std::pair<int, int>> Area(const GridCell& start, bool clearing, const std::string& leftStanding = "") const
    {
        // The start cell is taken without asking Open, so it is in the result even when it is
        // closed or under a barrier.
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
                // Without clearing, a barrier stops the search whatever its kind. With it, just
                // the barriers of the kind in leftStanding do; under the default empty name,
                // barriers that have a kind are walked through.
                const auto barrier = m_barrier.find(n.column * 24 + n.row);
                if (barrier != m_barrier.end() && (!clearing || barrier->second->record.typeName == leftStanding))
                    continue;
                // Marked when queued and not when taken out, so a cell next to two others is
                // queued once.
                seen.insert({n.column, n.row});
                open.push_back(n);
            }
        }
        return seen;
    }

    // An object is reached when its cell or, for what blocks its own cells, a side neighbour is.
    static bool Reached(const std::set<std::pair<int, int>>& reach, const std::vector<GridCell>& cells)
    {
        // A building's cells are blocked and cannot be in reach themselves, so each cell's four
        // side neighbours are tried as well. A diagonal touch is not enough.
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
        // A type other than cop or firefighter is looked up in the hospitals, so callers pass just
        // cops, firefighters and medics.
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

std::vector<cFileObject> OfType(const cLevelFile& level, int32_t type, const std::string& kind = "*")
{
    // The matches are copied, so a pointer into this list does not outlast it; use Named or Find
    // for one into the level.
    std::vector<cFileObject> out;
    for (const cFileObject& o : level.objects)
        if (o.type == type && (kind == "*" || o.record.typeName == kind))
            out.push_back(o);
    return out;
}

const cFileObject* Named(const cLevelFile& level, const std::string& name)
{
    // Goes by record order: if two objects share a name, the later one is not found.
    for (const cFileObject& o : level.objects)
        if (o.record.name == name)
            return &o;
    return nullptr;
}

bool IsPlainPerson(const cFileObject& o)
{
    return o.type == OBJ_PERSON && o.record.typeName != "helicopter" && o.record.typeName != "boat" &&
           o.record.typeName != "medic";
}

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
    // A local static runs its initialiser once, on the first call, so the Lua state and GUI are
    // not built again for each level. A failed read is kept just the same.
    static const cHudRead read = [] {
        cHudRead r;
        r.ok = ReadHudLayout(VGK_DATA_DIR, r.layout, r.error);
        return r;
    }();
    return read;
}

const cHudLayout& Hud()
{
    // Does not look at ok: after a failed read the areas are not usable, so the caller asserts
    // HudRead().ok beforehand.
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
    // These types share one standing figure. Others without a world kind get no sprite name, and
    // Picture falls back on the footprint when it finds no sprite file.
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
    // Cells lists the lowest corner first and the highest last. Cells (2,5) to (3,7) give x 64, y
    // 160, a width of 96 + 32 - 64 = 64 and a height of 224 + 32 - 160 = 96.
    const rect first = CellRect(cells.front()), last = CellRect(cells.back());
    return rect{first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
}

std::string Describe(const cFileObject& o)
{
    return "type " + std::to_string(o.type) + " '" + o.record.typeName + "' named '" + o.record.name + "' at cell " +
           std::to_string(CellOf(o).column) + "," + std::to_string(CellOf(o).row);
}

std::string CoverOf(const rect& area, bool hintFrameShows)
{
    // The first panel hit is the one reported, and the hint frame is asked after the panels. An
    // empty string means nothing covers the area, which is what the cover test compares with.
    for (const cHudPanel& panel : Hud().panels)
        if (Overlap(area, panel.area))
            return "the panel " + panel.name;
    return hintFrameShows && Overlap(area, Hud().hintFrame) ? "the hint frame" : "";
}

// A building of the loaded level that the game would set on fire now.
bool CanCatchFire(cPlayedLevel& played, int32_t id)
{
    cObject* o = played.Find(id);
    // The null and kind tests come first, as the cast to cBuild is valid for a build alone; all
    // else counts as not flammable.
    return o && o->IsKindOf(OBJ_BUILD) && static_cast<cBuild*>(o)->CanCatchFire();
}

// Shared start of the tests below: GoogleTest makes a new object for each case, and SetUp fills it
// from the level file, the game's scenario and the level's Lua source. A failed ASSERT there keeps
// the test body from running, so the tests use m_scenario without checking it.
class LevelFiles : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_key = Key(GetParam());
        ASSERT_TRUE(ReadLevelFile(kLevelDir + "level" + m_key + ".lvl", m_level)) << m_key;
        m_scenario = FindLevelScenario(m_key);
        ASSERT_NE(m_scenario, nullptr);
        std::string error;
        ASSERT_TRUE(ReadLevelSource(kSourceDir + "level" + m_key + ".lua", m_source, error)) << error;
        // One watched declaration is enough. The reach and cover tests return at once for such a
        // level.
        for (const cLevelExpectation& e : m_source.expectations)
            m_watched = m_watched || e.rule == "watched";
    }

    void Check(const cLevelExpectation& expectation);

    std::string m_key;
    cLevelFile m_level;
    cLevelSource m_source;
    const LevelScenario* m_scenario = nullptr;
    bool m_watched = false;  // the intro, watched and not played
};

TEST_P(LevelFiles, RecordIsWholeWithOneBaseWalkersOnTheirLayerAndValidCells)
{
    // ReadLevelFile returns true for a file cut short too, so it is these sizes that show whether
    // the whole record was read; trailingBytes of 0 shows that nothing follows the grid.
    EXPECT_EQ(m_level.version, 100);
    EXPECT_EQ(m_level.name, m_key);
    EXPECT_EQ(m_level.columns, 32);
    EXPECT_EQ(m_level.rows, 24);
    EXPECT_EQ(m_level.costs.size(), 32u * 24u);
    EXPECT_EQ(m_level.trailingBytes, 0u);
    for (float cost : m_level.costs)
    {
        // Compared exactly, which works because the costs are read back as raw floats: 0.7 must be
        // stored as the float nearest to it.
        EXPECT_TRUE(cost == -1.0f || cost == 0.0f || cost == 0.7f || cost == 10.0f) << cost;
    }
    EXPECT_EQ(OfType(m_level, OBJ_BASE).size(), 1u);
    EXPECT_EQ(OfType(m_level, OBJ_BACK).size(), 1u);
    const cLevelCheck check(m_level);
    for (const cFileObject& o : m_level.objects)
    {
        // The accepted types are given as a range with gaps taken out, so a new type that a level
        // may hold has to fit these bounds or be added.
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
            const cFileObject* owner = m_level.Find(o.record.data);
            ASSERT_NE(owner, nullptr) << "node " << o.id;
            // A boat's node may lie on a closed cell. Other nodes must be open, as Reach starts
            // from the base's and buildings are reached at theirs.
            if (owner->type != OBJ_BOAT)
            {
                EXPECT_TRUE(check.Open(CellOf(o))) << "node of " << owner->record.typeName << " on a closed cell";
            }
        }
        // A search with clearing ignores the barrier but still asks the cost below it, so a
        // barrier on closed ground would remain a wall. Fire and green fog are exempt.
        if (o.type == OBJ_BARRIER && o.record.typeName != "fire" && o.record.typeName != "green_fog")
            for (const GridCell& c : Cells(o))
            {
                EXPECT_GE(m_level.Cost(c.column, c.row), 0.0f) << o.record.typeName << " stands on ground it cannot open";
            }
        // Reach starts from the base's node, and a building without one is passed over by the
        // reach test, so its absence has to fail here.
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

// The names each level's scenario, script and tutorial look up, with the kind they must have.
struct NeededName
{
    const char* level;
    const char* name;
    int32_t type;
    const char* kind;  // "*" for any
};

// Rows apply to the level whose key they begin with, and their order does not matter. An object
// renamed in a level, or a script that looks up another name, needs its row changed too; a level
// with no row has nothing to match here.
const NeededName kNeededNames[] = {
    {"002", "heliport0", OBJ_HELIPORT, "heliport"}, {"002", "man0", OBJ_PERSON, "helicopter"},
    {"003", "seaport0", OBJ_SEAPORT, "seaport"},    {"003", "fish0", OBJ_BOAT_ITEM, "fish"},
    {"003", "wood0", OBJ_BOAT_ITEM, "wood"},        {"003", "gas0", OBJ_BUILD, "derrick"},
    {"011", "burger0", OBJ_BUILD, "burger"},        {"015", "marauder0", OBJ_MARAUDER, "*"},
    {"015", "bonus0", OBJ_ITEM, "bonus_fast_money"}, {"019", "terminal0", OBJ_TERMINAL, "terminal"},
    {"023", "food0", OBJ_ITEM, "food"},             {"023", "tree0", OBJ_BARRIER, "tree00"},
    {"023", "burger0", OBJ_BUILD, "burger"},        {"023", "money0", OBJ_ITEM, "money"},
    {"023", "stone0", OBJ_BARRIER, "stone00"},      {"023", "money1", OBJ_ITEM, "money"},
    {"023", "worker0", OBJ_WORKER, "*"},            {"024", "sawmill0", OBJ_BUILD, "sawmill"},
    {"024", "house0", OBJ_BUILD, "house"},          {"024", "stone0", OBJ_BARRIER, "stone00"},
    {"024", "burger0", OBJ_BUILD, "burger"},        {"028", "firestation0", OBJ_FIRE_STATION, "firestation"},
    {"028", "firefighter0", OBJ_FIREFIGHTER, "*"},  {"028", "fire0", OBJ_BARRIER, "fire"},
    {"031", "hospital0", OBJ_HOSPITAL, "hospital"}, {"031", "barrier0", OBJ_BARRIER, "*"},
    {"031", "man0", OBJ_PERSON, "medic"},           {"033", "man0", OBJ_PERSON, "boat"},
    {"035", "tap1", OBJ_BARRIER, "green_fog"},
};

// The first object of a type name that a tutorial step looks up.
const NeededName kNeededFirsts[] = {
    {"002", "bonus_fast_people", OBJ_ITEM, ""},  {"013", "bonus_fast_helicopter", OBJ_ITEM, ""},
    {"013", "bonus_fast_boat", OBJ_ITEM, ""},    {"025", "stone_dynamite", OBJ_BARRIER, ""},
    {"025", "dynamite", OBJ_ITEM, ""},
};

// The station's picture keeps its roof below the train behind it, when the track passes the
// terminal where every level lays it.
TEST_P(LevelFiles, TheTrackPassesBehindTheTerminalWhereItsPictureLeavesRoom)
{
    const std::vector<cFileObject> trains = OfType(m_level, OBJ_TRAIN), terminals = OfType(m_level, OBJ_TERMINAL);
    if (trains.empty() || terminals.empty())
        return;
    const vec2 train = trains.front().record.position, terminal = terminals.front().record.position;
    // Follows the track's line from the train to the terminal's x. If the direction rose 1 for 2
    // across, a terminal 200 to the right would give a trackY 100 above the train's.
    const float trackY = train.y + (terminal.x - train.x) * kTrackDirectionY / kTrackDirectionX;
    EXPECT_NEAR(trackY - terminal.y, kTrackAboveTerminal, 1.0f);
}

TEST_P(LevelFiles, EveryNameTheScenarioScriptsAndTutorialLookUpExistsWithItsKind)
{
    for (const NeededName& n : kNeededNames)
        if (m_key == n.level)
        {
            const cFileObject* o = Named(m_level, n.name);
            ASSERT_NE(o, nullptr) << n.name;
            EXPECT_EQ(o->type, n.type) << n.name;
            if (std::string(n.kind) != "*")
            {
                EXPECT_EQ(o->record.typeName, n.kind) << n.name;
            }
        }
    for (const NeededName& n : kNeededFirsts)
        if (m_key == n.level)
        {
            // In these rows name holds a type name and kind is not read; one object of that type
            // name is enough.
            EXPECT_FALSE(OfType(m_level, n.type, n.name).empty()) << n.name;
        }
}

// Goals: enough objects of the right data, stations broken, and not every goal met at start.
TEST_P(LevelFiles, GoalsCanBeMetAndAreNotMetAtTheStart)
{
    const cLevelCheck check(m_level);
    const auto freeAtStart = check.Reach(false);
    auto startsFree = [&](const cFileObject& o) { return freeAtStart.count({CellOf(o).column, CellOf(o).row}) > 0; };
    // A level without goals starts as false and stays so, or it would count as won before it
    // starts.
    bool allMet = !m_scenario->goals.empty();
    for (const ScenarioGoal& goal : m_scenario->goals)
    {
        const GoalKindInfo& info = GetGoalKindInfo(goal.kind);
        // present is what the level holds towards the goal, atStart what is already met. Kinds
        // that leave atStart at 0 cannot be met at the start as long as their count is above 0.
        int present = 0, atStart = 0;
        switch (goal.kind)
        {
        case GOAL_PEOPLE:
            for (const cFileObject& o : OfType(m_level, OBJ_PERSON))
            {
                ++present;
                // Helicopter, boat and medic people are in present as well, but do not count as
                // saved for standing on the base.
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
            // A marauder base with data above 0 is taken to supply the whole goal: with a goal of
            // 5, one marauder and one such base make 1 + 5 = 6.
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
            // The record's objects are not counted for these, so present is set to pass; what is
            // tested is the opening stock. With 30 in stock and a goal of 50, atStart is 0.
            present = goal.count;
        {
            static const std::map<eGoalKind, int> kStockIndex = {
                {GOAL_FOOD, 0}, {GOAL_WOOD, 1}, {GOAL_MONEY, 2}, {GOAL_GAS, 3}};
            atStart = m_scenario->stock[kStockIndex.at(goal.kind)] >= goal.count ? goal.count : 0;
        }
            break;
        default:  // a station: there is one, and it starts broken
            for (const cFileObject& o : OfType(m_level, info.type, info.name))
            {
                ++present;
                // An intact station would already meet the goal, and as atStart is not raised here
                // this check has to catch it.
                EXPECT_FALSE(StartsIntact(o)) << info.name << " must start broken";
            }
            break;
        }
        EXPECT_GE(present, goal.count) << GoalTextKey(goal);
        allMet = allMet && atStart >= goal.count;
    }
    EXPECT_FALSE(allMet) << "won before it starts";
}

// Everything the player works on can be reached from the base once the barriers are cleared.
TEST_P(LevelFiles, EverythingToWorkOnIsReachedFromTheBase)
{
    if (m_watched)
        return;
    const cLevelCheck check(m_level);
    ASSERT_NE(check.Base(), nullptr);
    // With clearing, barriers do not stop the search; they are themselves among the objects that
    // must be reached.
    const auto reach = check.Reach(true);
    for (const cFileObject& o : m_level.objects)
    {
        bool needed = false;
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
            // A building is worked on from its node, so that cell replaces the footprint. One
            // without a node is left to the record test.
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
            // Tested with the picture, which can reach beyond the footprint, so an object counts
            // as hidden when any part of that rectangle lies under a panel.
            const std::string cover = CoverOf(Picture(o), tutorial);
            EXPECT_EQ(cover, "") << Describe(o);
        }
        if (o.type == OBJ_ANIMAL_EX)
        {
            int hidden = 0;
            std::string first;
            // The animal's range is what it can walk to while all barriers stand. The area
            // includes its own cell.
            for (const auto& [column, row] : check.Area(CellOf(o), false))
            {
                const std::string cover = CoverOf(CellRect({column, row}), tutorial);
                // hidden++ is reached for covered cells alone, and its old value of 0 lets just
                // the first of them be written down.
                if (!cover.empty() && !hidden++)
                    first = std::to_string(column) + "," + std::to_string(row) + " under " + cover;
            }
            EXPECT_EQ(hidden, 0) << Describe(o) << " walks to hidden cells, first " << first;
        }
        if (o.type == OBJ_BASE || IsBuilding(o.type))
            buildings.push_back(&o);
    }
    // Starting j after i tests each pair once and no building against itself. Pictures that share
    // an edge pass, since Overlap is strict.
    for (size_t i = 0; i < buildings.size(); ++i)
        for (size_t j = i + 1; j < buildings.size(); ++j)
        {
            EXPECT_FALSE(Overlap(Picture(*buildings[i]), Picture(*buildings[j])))
                << Describe(*buildings[i]) << " and " << Describe(*buildings[j]);
        }
}

// What the level's source declares it must hold (data/level/lib/world.lua lists the rules):
// the names its scripts light in order, what its fires must reach so that the player has to
// answer them, and its exceptions to the reach checks. What burns and how far fire reaches
// the started level's own objects and the fire rules tell.
void LevelFiles::Check(const cLevelExpectation& e)
{
    // Stops at the first gap in the numbers, so fires must be numbered from 0 without holes to be
    // seen.
    auto numbered = [&](const std::string& prefix) {
        std::vector<const cFileObject*> out;
        for (int i = 0; const cFileObject* o = Named(m_level, prefix + std::to_string(i)); ++i)
            out.push_back(o);
        return out;
    };
    // Loaded anew for each declaration, even where the rule reads the file alone. The objects of
    // played and m_level are matched by id.
    cPlayedLevel played;
    std::string error;
    ASSERT_TRUE(played.Load(kLevelDir + "level" + m_key + ".lvl", error)) << error;
    // Whether the game would light it now.
    auto flammable = [&](const cFileObject& o) { return CanCatchFire(played, o.id); };
    auto arg = [&](size_t i) { return i < e.args.size() ? e.args[i] : std::string(); };
    const cLevelCheck check(m_level);
    if (e.rule == "watched")
    {
        EXPECT_FALSE(OfType(m_level, OBJ_COMICS_BASE).empty());
        EXPECT_FALSE(OfType(m_level, OBJ_PERSON).empty());
    }
    else if (e.rule == "named")
    {
        bool found = false;
        for (const cFileObject& o : m_level.objects)
            found = found || (o.record.name == arg(0) && (arg(1).empty() || o.type == std::atoi(arg(1).c_str())) &&
                              (arg(2).empty() || o.record.typeName == arg(2)));
        EXPECT_TRUE(found) << arg(0) << " of type " << arg(1) << " '" << arg(2) << "'";
    }
    else if (e.rule == "fires")
    {
        const std::vector<const cFileObject*> fires = numbered("fire");
        EXPECT_FALSE(fires.empty());
        for (const cFileObject* o : fires)
            if (arg(0) == "building")
            {
                EXPECT_EQ(o->type, OBJ_BUILD) << o->record.name;
            }
            else
            {
                EXPECT_TRUE(o->type == OBJ_BARRIER && o->record.typeName == arg(0)) << o->record.name;
            }
    }
    else if (e.rule == "spreadReaches")
    {
        bool reached = false;
        for (const cFileObject* fire : numbered("fire"))
            for (const cFileObject& o : m_level.objects)
                reached = reached || (flammable(o) && IsInSpreadReach(played.Find(fire->id), played.Find(o.id)));
        EXPECT_TRUE(reached) << "no intact bar or derrick stands next to a tree burning at the start";
    }
    else if (e.rule == "jumpReaches")
        for (const cFileObject* fire : numbered("fire"))
        {
            // Unlike the spread rule, each fire needs a neighbour of its own, and the building
            // that burns is not its own neighbour.
            bool neighbour = false;
            for (const cFileObject& o : OfType(m_level, OBJ_BUILD))
                neighbour = neighbour || (o.id != fire->id && IsInJumpReach(played.Find(fire->id), played.Find(o.id)));
            EXPECT_TRUE(neighbour) << fire->record.name << " has no building in reach";
        }
    else if (e.rule == "burnable")
        for (const std::string& name : e.args)
        {
            const cFileObject* o = Named(m_level, name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_TRUE(flammable(*o)) << name;
        }
    else if (e.rule == "soleSource")
    {
        std::map<std::string, int> named, all;
        for (const cFileObject& o : OfType(m_level, OBJ_BUILD))
        {
            // Both maps get an entry for each type met, so count can be compared with all[kind].
            // One house named and another not gives 1 of 2, and the rule then fails unless the
            // burgers are all named.
            ++all[o.record.typeName];
            named[o.record.typeName] += o.record.name == arg(0);
        }
        bool only = false;
        for (const auto& [kind, count] : named)
            only = only || (count > 0 && count == all[kind] && (kind == "burger" || kind == "house"));
        EXPECT_TRUE(only) << "the buildings named '" << arg(0) << "' leave a source of food and money untouched";
    }
    else if (e.rule == "cutOff")
    {
        const cFileObject* o = Named(m_level, arg(0));
        ASSERT_NE(o, nullptr) << arg(0);
        EXPECT_FALSE(check.Reach(false).count({CellOf(*o).column, CellOf(*o).row})) << arg(0) << " must start cut off";
    }
    else if (e.rule == "metStanding")
    {
        // Barriers other than those of the given kind are walked through. If 6 of 8 people are
        // reached and the goal is 6, it can be met with 2 left behind; with 8 of 8 the last check
        // fails.
        const auto reach = check.Reach(true, arg(0));
        int saved = 0;
        for (const cFileObject& o : OfType(m_level, OBJ_PERSON))
            saved += reach.count({CellOf(o).column, CellOf(o).row}) > 0;
        const int behind = static_cast<int>(OfType(m_level, OBJ_PERSON).size()) - saved;
        bool asked = false;
        for (const ScenarioGoal& goal : m_scenario->goals)
            if (goal.kind == GOAL_PEOPLE)
            {
                asked = true;
                EXPECT_GE(saved, goal.count) << "with every " << arg(0) << " left standing";
            }
        EXPECT_TRUE(asked) << "no people goal";
        EXPECT_GT(behind, 0) << "the " << arg(0) << " must still be worth clearing";
    }
    else if (e.rule == "barrierData")
    {
        bool found = false;
        for (const cFileObject& o : OfType(m_level, OBJ_BARRIER, arg(0)))
            found = found || o.record.data == std::atoi(arg(1).c_str());
        EXPECT_TRUE(found) << arg(0) << " with data " << arg(1);
    }
    else if (e.rule == "upgradable")
    {
        const cFileObject* o = Named(m_level, arg(0));
        ASSERT_NE(o, nullptr) << arg(0);
        // atoi stops at the semicolon and so reads the maximum: "3;1" passes as 1 < 3, while "3;3"
        // and the broken "3;-1" do not.
        EXPECT_TRUE(StartsIntact(*o) && StartLevel(*o) < std::atoi(o->record.tag.c_str())) << arg(0);
    }
    else
        ADD_FAILURE() << "unknown rule '" << e.rule << "'";
}

// The buildings a script lights by name alone are there, and the game would light them.
TEST_P(LevelFiles, EveryBuildingItsScriptLightsByNameCanBurn)
{
    const std::vector<std::string>& names = cLevelScript::GetNamedTargets(m_key);
    if (names.empty())
        return;
    cPlayedLevel played;
    std::string error;
    ASSERT_TRUE(played.Load(kLevelDir + "level" + m_key + ".lvl", error)) << error;
    for (const std::string& name : names)
    {
        const cFileObject* o = Named(m_level, name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(CanCatchFire(played, o->id)) << name;
    }
}

TEST_P(LevelFiles, HoldsWhatItsSourceDeclares)
{
    for (const cLevelExpectation& e : m_source.expectations)
    {
        // The trace names the rule in failures. An ASSERT that fails in Check ends that call
        // alone, so the other declarations are still tested.
        SCOPED_TRACE(e.rule);
        Check(e);
    }
}

// The end of the range is left out: 0 to 40, giving cases Level000 to Level040. Each TEST_P above
// runs once for each of them.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelFiles, testing::Range(0, 41),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + Key(info.param); });
}  // namespace
