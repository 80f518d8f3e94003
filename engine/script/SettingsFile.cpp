#include "engine/script/SettingsFile.h"

#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/files/FolderWithoutLinks.h"
#include "engine/log/Log.h"
#include "engine/script/Script.h"

#include <lua.hpp>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{

// The real file is four short lines: these bounds leave it ample room.
constexpr size_t kMemoryLimit = 1024 * 1024;
constexpr int kInstructionLimit = 1000000;
constexpr size_t kMaxLocaleLength = 32;

struct SandboxMemory
{
    size_t used = 0;
};

void* SandboxAlloc(void* ud, void* ptr, size_t oldSize, size_t newSize)
{
    SandboxMemory* memory = static_cast<SandboxMemory*>(ud);
    if (newSize == 0)
    {
        std::free(ptr);
        memory->used -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && memory->used + (newSize - oldSize) > kMemoryLimit)
        return nullptr;
    void* block = std::realloc(ptr, newSize);
    if (block)
        memory->used = memory->used - oldSize + newSize;
    return block;
}

void StopLongRun(lua_State* L, lua_Debug*)
{
    luaL_error(L, "settings file runs too long");
}

// The locale name becomes part of a script path: letters, digits, "_" and "-" only.
bool IsLocaleName(const char* text, size_t length)
{
    if (length == 0 || length > kMaxLocaleLength)
        return false;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

struct CopyJob
{
    lua_State* sandbox;
};

// Called inside a Lua C frame: nothing may propagate.
void WarnIgnored(const char* name)
{
    try
    {
        Log("cScript", "^5", "Settings: %s ignored, wrong type or value", name);
    }
    catch (...)
    {
    }
}

// Runs protected in the program's state; reads the sandbox, which no script runs in any more.
int CopySettings(lua_State* L)
{
    lua_State* S = static_cast<CopyJob*>(lua_touserdata(L, 1))->sandbox;

    lua_getglobal(S, "runWindowed");
    if (lua_type(S, -1) == LUA_TBOOLEAN)
    {
        lua_pushboolean(L, lua_toboolean(S, -1));
        lua_setglobal(L, "runWindowed");
    }
    else if (!lua_isnil(S, -1))
        WarnIgnored("runWindowed");
    lua_pop(S, 1);

    for (const char* name : {"soundVolume", "musicVolume"})
    {
        lua_getglobal(S, name);
        if (lua_type(S, -1) == LUA_TNUMBER)
        {
            lua_pushnumber(L, lua_tonumber(S, -1));
            lua_setglobal(L, name);
        }
        else if (!lua_isnil(S, -1))
            WarnIgnored(name);
        lua_pop(S, 1);
    }

    lua_getglobal(S, "currentLocale");
    size_t length = 0;
    const char* locale = lua_type(S, -1) == LUA_TSTRING ? lua_tolstring(S, -1, &length) : nullptr;
    if (locale && IsLocaleName(locale, length))
    {
        lua_pushlstring(L, locale, length);
        lua_setglobal(L, "currentLocale");
    }
    else if (!lua_isnil(S, -1))
        WarnIgnored("currentLocale");
    lua_pop(S, 1);
    return 0;
}

} // namespace

int RunSettingsFile(const cFilePath& path)
{
    std::string text;
    const DataResult read = ReadText(&text, path);
    if (read != DATA_OK)
    {
        Log("cScript", "^5", "luafile: error in file %s", path.GetFullPath());
        // A pipe, a folder or a link in its place (nothing below the game's folder is read
        // through a link), or a file the game may not read (another user's), is damaged, not
        // missing: it is moved aside, so that the settings can be kept again, and told.
        struct stat status;
        if (StatWithoutLinks(path.GetFullPath(), status) && (!S_ISREG(status.st_mode) || read == DATA_CANNOT_OPEN))
            return LUA_ERRFILE;
        return 1;
    }
    if (!g_script)
    {
        Log("cScript", "^5", "Script system does not exist");
        return LUA_ERRRUN;
    }

    SandboxMemory memory;
    lua_State* sandbox = lua_newstate(SandboxAlloc, &memory);
    if (!sandbox)
    {
        Log("cScript", "^5", "Settings: can't open Lua core.");
        return LUA_ERRMEM;
    }
    lua_sethook(sandbox, StopLongRun, LUA_MASKCOUNT, kInstructionLimit);
    // Named after the file: an error is logged with its path and line, never with its text.
    const int status = RunChunk(sandbox, text, path.GetFullPath());

    CopyJob job{sandbox};
    if (lua_cpcall(g_script, CopySettings, &job) != 0)
        lua_pop(g_script, 1);
    lua_close(sandbox);
    return status;
}
