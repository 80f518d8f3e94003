/*
 * Runs a Lua level script in a fresh state and turns what it declares into the binary level
 * record. ReadLevelSource registers C functions that the script calls; those which declare
 * something append to or set one cLevelSource, reached through a pointer bound to each closure.
 * WriteLevelRecord then works on that filled structure alone, without Lua: it sorts the objects by
 * layer, numbers them, resolves owner labels to those numbers and writes header, objects and grid.
 * GroundCost serves both halves, first to reject unknown ground characters, later to give each
 * cell its cost.
 */
#include "tools/levelgen/LevelSource.h"

#include "game/framework/LevelScenario.h"
#include "game/scene/LevelGridRecord.h"
#include "game/scene/LevelRecord.h"
#include "game/scene/Object.h"
#include "game/scene/PathGrid.h"
#include "game/scene/WorldKinds.h"

#include <lua.hpp>

#include <algorithm>
#include <map>

namespace
{
// One table row serves twice: its name becomes a Lua global holding the number, and its number is
// what add{} accepts.
struct cTypeName
{
    const char* name;
    int32_t type;
};

// The scene types a source may use.
const cTypeName kTypes[] = {
    {"OBJ_DECOR", OBJ_DECOR},           {"OBJ_PARTICLES_DECOR", OBJ_PARTICLES_DECOR},
    {"OBJ_FLY_DECOR", OBJ_FLY_DECOR},   {"OBJ_MAP_POINT", OBJ_MAP_POINT},
    {"OBJ_MAP_PATH", OBJ_MAP_PATH},     {"OBJ_ACHIEVE", OBJ_ACHIEVE},
    {"OBJ_MAP_DESTR", OBJ_MAP_DESTR},   {"OBJ_NODE", OBJ_NODE},
    {"OBJ_BACK", OBJ_BACK},             {"OBJ_BUILD", OBJ_BUILD},
    {"OBJ_BARRIER", OBJ_BARRIER},       {"OBJ_WORKER", OBJ_WORKER},
    {"OBJ_ITEM", OBJ_ITEM},             {"OBJ_PERSON", OBJ_PERSON},
    {"OBJ_BASE", OBJ_BASE},             {"OBJ_HELICOPTER", OBJ_HELICOPTER},
    {"OBJ_HELIPORT", OBJ_HELIPORT},     {"OBJ_BOAT", OBJ_BOAT},
    {"OBJ_SEAPORT", OBJ_SEAPORT},       {"OBJ_BOAT_ITEM", OBJ_BOAT_ITEM},
    {"OBJ_MEDIC", OBJ_MEDIC},           {"OBJ_HOSPITAL", OBJ_HOSPITAL},
    {"OBJ_TERMINAL", OBJ_TERMINAL},     {"OBJ_TRAIN", OBJ_TRAIN},
    {"OBJ_ANIMAL_EX", OBJ_ANIMAL_EX},   {"OBJ_MARAUDER", OBJ_MARAUDER},
    {"OBJ_MARAUDER_BASE", OBJ_MARAUDER_BASE}, {"OBJ_COP", OBJ_COP},
    {"OBJ_POLICE_STATION", OBJ_POLICE_STATION}, {"OBJ_FIREFIGHTER", OBJ_FIREFIGHTER},
    {"OBJ_FIRE_STATION", OBJ_FIRE_STATION}, {"OBJ_TAP", OBJ_TAP},
    {"OBJ_COMICS_BASE", OBJ_COMICS_BASE},
};

bool IsKnownType(int32_t type)
{
    return std::any_of(std::begin(kTypes), std::end(kTypes), [type](const cTypeName& t) { return t.type == type; });
}

// An object of any type number, for its record alone; a flying decor appends its editor
// position, which a new scene puts where the object stands.
class cRecordObject : public cObject
{
public:
    explicit cRecordObject(const cSourceObject& source) : cObject(nullptr), m_type(source.type)
    {
        const ObjectRecord& r = source.record;
        SetLayer(r.layer);
        SetName(r.name);
        // Qualified with the class, so the base version runs whatever a scene class would do with
        // the type name.
        cObject::Init(r.typeName);
        SetTag(r.tag);
        SetData(r.data);
        SetPosition(r.position);
        SetAngle(r.angle);
        SetScale(r.scale);
    }
    int32_t GetTypeId() const override { return m_type; }
    // The base record goes first and the flying decor's x and y follow it, so the extra values sit
    // at the end of that object's data.
    bool Save(cByteBuffer& buffer) override
    {
        cObject::Save(buffer);
        if (m_type == OBJ_FLY_DECOR)
        {
            buffer.WriteRaw4(&m_position.x);
            buffer.WriteRaw4(&m_position.y);
        }
        return true;
    }

private:
    int32_t m_type;
};

// Valid only inside the closures that ReadLevelSource builds with the pointer as upvalue 1;
// footprint and level_count are registered without one.
cLevelSource* Source(lua_State* L)
{
    return static_cast<cLevelSource*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int Level(lua_State* L)
{
    Source(L)->name = luaL_checkstring(L, 1);
    return 0;
}

// A missing field gives an empty string, and a number gives its text. The text is copied before
// the pop, since Lua may free the string once it leaves the stack.
std::string StringField(lua_State* L, const char* key)
{
    lua_getfield(L, 1, key);
    const char* value = lua_tostring(L, -1);
    std::string text = value ? value : "";
    lua_pop(L, 1);
    return text;
}

// A numeric string such as "12" counts as a number; anything else, a missing field included, gives
// the fallback.
double NumberField(lua_State* L, const char* key, double fallback)
{
    lua_getfield(L, 1, key);
    const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fallback;
    lua_pop(L, 1);
    return value;
}

int Add(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    // Checked before any C++ object lives: a Lua error jumps over their destructors.
    const int32_t type = static_cast<int32_t>(NumberField(L, "type", 0));
    // A missing type arrives here as 0 and has to pass the same table check as any other number.
    if (!IsKnownType(type))
        return luaL_error(L, "add: unknown object type %d", type);
    cSourceObject object;
    object.type = type;
    ObjectRecord& r = object.record;
    // Left out, the layer is 9, the highest that WriteLevelRecord keeps.
    r.layer = static_cast<int32_t>(NumberField(L, "layer", 9));
    r.name = StringField(L, "name");
    r.typeName = StringField(L, "init");
    r.tag = StringField(L, "tag");
    r.data = static_cast<int32_t>(NumberField(L, "data", 0));
    r.position = vec2{static_cast<float>(NumberField(L, "x", 0)), static_cast<float>(NumberField(L, "y", 0))};
    r.angle = static_cast<float>(NumberField(L, "angle", 0));
    r.scale = vec2{static_cast<float>(NumberField(L, "sx", 1)), static_cast<float>(NumberField(L, "sy", 1))};
    object.key = StringField(L, "key");
    object.owner = StringField(L, "owner");
    // The order of the add calls is kept, and it later decides the order of objects that share a
    // layer.
    Source(L)->objects.push_back(object);
    return 0;
}

int Expect(lua_State* L)
{
    // Every argument checked before the expectation lives: a Lua error jumps over its destructor.
    luaL_checkstring(L, 1);
    for (int i = 2; i <= lua_gettop(L); ++i)
        luaL_checkstring(L, i);
    cLevelExpectation expectation;
    // These conversions cannot give null: the checks above have already refused every argument
    // that is neither a string nor a number.
    expectation.rule = lua_tostring(L, 1);
    for (int i = 2; i <= lua_gettop(L); ++i)
        expectation.args.push_back(lua_tostring(L, i));
    Source(L)->expectations.push_back(expectation);
    return 0;
}

// The source's rows, top down, into rows; the fault's text, or empty.
std::string ReadRows(lua_State* L, std::vector<std::string>& rows)
{
    // Stops at the first fault. A missing row is nil and reads as empty text, so a grid of 23 rows
    // is reported as row 24 having 0 cells.
    for (int i = 1; i <= kGridRows; ++i)
    {
        lua_rawgeti(L, 1, i);
        const char* row = lua_tostring(L, -1);
        const std::string text = row ? row : "";
        lua_pop(L, 1);
        const std::string where = "grid: row " + std::to_string(i);
        if (static_cast<int32_t>(text.size()) != kGridColumns)
            return where + " has " + std::to_string(text.size()) + " cells, not " + std::to_string(kGridColumns);
        for (char ground : text)
        {
            // Only the answer matters here; the cost itself is looked up again when the record is
            // written.
            float cost = 0.0f;
            if (!GroundCost(ground, cost))
                return where + " has the unknown ground '" + ground + "'";
        }
        rows.push_back(text);
    }
    // All 24 rows were present to get this far, so a different length means surplus rows, such as
    // 25.
    if (lua_objlen(L, 1) != static_cast<size_t>(kGridRows))
        return "grid: " + std::to_string(lua_objlen(L, 1)) + " rows, not " + std::to_string(kGridRows);
    return "";
}

int Grid(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    // A Lua error jumps over C++ destructors: the fault is raised once the rows are gone.
    bool failed = false;
    {
        std::vector<std::string> rows;
        const std::string fault = ReadRows(L, rows);
        failed = !fault.empty();
        if (failed)
        {
            // Puts the script's file and line before the message, as luaL_error does; the joined
            // string stays on top of the stack for lua_error below.
            luaL_where(L, 1);
            lua_pushstring(L, fault.c_str());
            lua_concat(L, 2);
        }
        else
        {
            // The source reads top down; the grid counts rows from the bottom.
            std::reverse(rows.begin(), rows.end());
            // After the reversal the script's 24th string is ground[0], the bottom row.
            Source(L)->ground = std::move(rows);
        }
    }
    return failed ? lua_error(L) : 0;
}

// The kind of a building's or a barrier's level-file name, by the game's own lookup.
const cWorldKind* KindNamed(const std::string& name)
{
    // Each row only supplies a type to search under. The first match wins, so a building is found
    // before a barrier of the same name; null means neither has it.
    for (const cWorldKind& row : kBuildingKinds)
        if (const cWorldKind* kind = FindWorldKind(row.type, name))
            return kind;
    return FindWorldKind(OBJ_BARRIER, name);
}

// footprint(name): the kind's width and height in cells and its object type, so the sources
// place every object on the cells the game gives its kind.
int Footprint(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    const cWorldKind* kind = KindNamed(name);
    if (!kind)
        return luaL_error(L, "footprint: no building or barrier kind is named '%s'", name);
    // Lua receives the values in push order: width, height, type.
    lua_pushinteger(L, kind->footprintW);
    lua_pushinteger(L, kind->footprintH);
    lua_pushinteger(L, kind->type);
    return 3;
}

// level_count(): the number of the game's levels, one per row of the scenario table.
int LevelCount(lua_State* L)
{
    lua_pushinteger(L, ScenarioLevelCount());
    return 1;
}

// Helper modules beside the source: data/level/lib/<name>.lua.
void AddSourceFolderToPath(lua_State* L, const std::string& path)
{
    // For "data/level/a.lua" the search path becomes "data/level/lib/?.lua"; without a slash it is
    // "./lib/?.lua". It replaces the default path, and needs the package table that luaL_openlibs
    // creates.
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    lua_getglobal(L, "package");
    lua_pushstring(L, (folder + "/lib/?.lua").c_str());
    lua_setfield(L, -2, "path");
    lua_pop(L, 1);
}
}  // namespace

bool ReadLevelSource(const std::string& path, cLevelSource& source, std::string& error)
{
    // Drops whatever an earlier read left. After a failed script the source may still hold what
    // was declared before the error.
    source = cLevelSource();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    for (const cTypeName& t : kTypes)
    {
        lua_pushinteger(L, t.type);
        lua_setglobal(L, t.name);
    }
    AddSourceFolderToPath(L, path);
    lua_register(L, "footprint", Footprint);
    lua_register(L, "level_count", LevelCount);
    for (const auto& [name, function] :
         {std::pair<const char*, lua_CFunction>{"level", Level}, {"add", Add}, {"grid", Grid}, {"expect", Expect}})
    {
        // Light userdata is a bare pointer that Lua neither owns nor frees; the source outlives
        // the state, which is closed before returning.
        lua_pushlightuserdata(L, &source);
        lua_pushcclosure(L, function, 1);
        lua_setglobal(L, name);
    }
    // Runs protected, so errors raised in the registered functions end up here as a failed result.
    const bool ok = luaL_dofile(L, path.c_str()) == 0;
    // Copied before lua_close frees the message; an error value that is not text, such as a table,
    // gives the fallback wording.
    if (!ok)
        error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown error";
    lua_close(L);
    return ok;
}

void WriteLevelRecord(const cLevelSource& source, int32_t version, cByteBuffer& buffer)
{
    // A copy, because layers and data are changed below while the caller's source stays as read.
    std::vector<cSourceObject> objects = source.objects;
    // A layer of 12 becomes 9 and -1 becomes 0, before the sort that relies on it.
    for (cSourceObject& object : objects)
        object.record.layer = std::clamp(object.record.layer, 0, 9);
    std::stable_sort(objects.begin(), objects.end(), [](const cSourceObject& a, const cSourceObject& b) {
        return a.record.layer < b.record.layer;
    });
    buffer.Clear();
    const int32_t count = static_cast<int32_t>(objects.size());
    std::map<std::string, int32_t> ids;
    // Ids are positions after the sort, so this must follow it: objects added on layers 5, 0, 5
    // get ids 2, 1, 3. If two share a key, the later one in sorted order takes the label.
    for (int32_t i = 0; i < count; ++i)
        if (!objects[i].key.empty())
            ids[objects[i].key] = i + 1;
    for (cSourceObject& object : objects)
        if (!object.owner.empty() && ids.count(object.owner))
            object.record.data = ids[object.owner];
    WriteLevelHeader(buffer, version, source.name, count, count);
    for (int32_t i = 0; i < count; ++i)
    {
        cRecordObject object(objects[i]);
        // The same i + 1 as in the label map, or owners would point at the wrong objects.
        WriteObjectHeader(buffer, object.GetTypeId(), i + 1);
        object.Save(buffer);
    }
    if (source.ground.empty())
        return;
    cPathGrid grid;
    grid.Resize(kGridColumns, kGridRows);
    for (int32_t row = 0; row < kGridRows; ++row)
        for (int32_t column = 0; column < kGridColumns; ++column)
        {
            // Indexing needs the full 24 rows of 32 characters, which Grid guarantees for sources
            // read from a script.
            float cost = -1.0f;
            GroundCost(source.ground[row][column], cost);
            grid.SetBaseCost({column, row}, cost);
        }
    LevelGridRecord::Write(buffer, grid);
}

// An unknown character leaves cost untouched, so the caller's starting value stands.
bool GroundCost(char ground, float& cost)
{
    switch (ground)
    {
    case '.':
    case '*':
    case ':':
        cost = 0.0f;
        return true;
    case ',':
        cost = 0.7f;
        return true;
    case '=':
        cost = 10.0f;
        return true;
    case '~':
    case '#':
    case '^':
        cost = -1.0f;
        return true;
    default:
        return false;
    }
}
