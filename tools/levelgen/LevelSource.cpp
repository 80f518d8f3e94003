#include "tools/levelgen/LevelSource.h"

#include "game/scene/LevelRecord.h"
#include "game/scene/Object.h"

#include <lua.hpp>

#include <algorithm>

namespace
{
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
    {"OBJ_MAP_DESTR", OBJ_MAP_DESTR},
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
        cObject::Init(r.typeName);
        SetTag(r.tag);
        SetData(r.data);
        SetPosition(r.position);
        SetAngle(r.angle);
        SetScale(r.scale);
    }
    int32_t GetTypeId() const override { return m_type; }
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

cLevelSource* Source(lua_State* L)
{
    return static_cast<cLevelSource*>(lua_touserdata(L, lua_upvalueindex(1)));
}

int Level(lua_State* L)
{
    Source(L)->name = luaL_checkstring(L, 1);
    return 0;
}

std::string StringField(lua_State* L, const char* key)
{
    lua_getfield(L, 1, key);
    const char* value = lua_tostring(L, -1);
    std::string text = value ? value : "";
    lua_pop(L, 1);
    return text;
}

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
    cSourceObject object;
    object.type = static_cast<int32_t>(NumberField(L, "type", 0));
    if (!IsKnownType(object.type))
        return luaL_error(L, "add: unknown object type %d", object.type);
    ObjectRecord& r = object.record;
    r.layer = static_cast<int32_t>(NumberField(L, "layer", 9));
    r.name = StringField(L, "name");
    r.typeName = StringField(L, "init");
    r.tag = StringField(L, "tag");
    r.data = static_cast<int32_t>(NumberField(L, "data", 0));
    r.position = vec2{static_cast<float>(NumberField(L, "x", 0)), static_cast<float>(NumberField(L, "y", 0))};
    r.angle = static_cast<float>(NumberField(L, "angle", 0));
    r.scale = vec2{static_cast<float>(NumberField(L, "sx", 1)), static_cast<float>(NumberField(L, "sy", 1))};
    Source(L)->objects.push_back(object);
    return 0;
}
}  // namespace

bool ReadLevelSource(const std::string& path, cLevelSource& source, std::string& error)
{
    source = cLevelSource();
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    for (const cTypeName& t : kTypes)
    {
        lua_pushinteger(L, t.type);
        lua_setglobal(L, t.name);
    }
    for (const auto& [name, function] : {std::pair<const char*, lua_CFunction>{"level", Level}, {"add", Add}})
    {
        lua_pushlightuserdata(L, &source);
        lua_pushcclosure(L, function, 1);
        lua_setglobal(L, name);
    }
    const bool ok = luaL_dofile(L, path.c_str()) == 0;
    if (!ok)
        error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "unknown error";
    lua_close(L);
    return ok;
}

void WriteLevelRecord(const cLevelSource& source, int32_t version, cByteBuffer& buffer)
{
    std::vector<cSourceObject> objects = source.objects;
    for (cSourceObject& object : objects)
        object.record.layer = std::clamp(object.record.layer, 0, 9);
    std::stable_sort(objects.begin(), objects.end(), [](const cSourceObject& a, const cSourceObject& b) {
        return a.record.layer < b.record.layer;
    });
    buffer.Clear();
    const int32_t count = static_cast<int32_t>(objects.size());
    WriteLevelHeader(buffer, version, source.name, count, count);
    for (int32_t i = 0; i < count; ++i)
    {
        cRecordObject object(objects[i]);
        WriteObjectHeader(buffer, object.GetTypeId(), i + 1);
        object.Save(buffer);
    }
}
