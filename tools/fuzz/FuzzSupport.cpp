#include "tools/fuzz/FuzzSupport.h"

#include "engine/files/PathVariables.h"
#include "engine/gui/Console.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/platform/Widget.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/Tolvar.h"

#include <lua.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace
{
struct cLuaBound
{
    lua_Alloc inner = nullptr;
    void* innerData = nullptr;
    // Below 0 once blocks made before the bound are freed.
    long long used = 0;
};
cLuaBound g_bound;

void* BoundAlloc(void* ud, void* ptr, size_t oldSize, size_t newSize)
{
    auto* bound = static_cast<cLuaBound*>(ud);
    if (newSize > oldSize && bound->used + static_cast<long long>(newSize - oldSize) > static_cast<long long>(kFuzzMemory))
        return nullptr;
    void* block = bound->inner(bound->innerData, ptr, oldSize, newSize);
    if (block || newSize == 0)
        bound->used += static_cast<long long>(newSize) - static_cast<long long>(oldSize);
    return block;
}

void StopLongRun(lua_State* L, lua_Debug*)
{
    luaL_error(L, "instruction limit");
}

const char kGlobalsCopy[] = "vgk.fuzz.globals";

// Copies every field of the table at from into the table at to (both absolute indices).
void CopyFields(lua_State* L, int from, int to)
{
    lua_pushnil(L);
    while (lua_next(L, from) != 0)
    {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, to);
    }
}
}  // namespace

const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        // In memory where there is /dev/shm: a busy disk stalls a file write past the time limit.
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/vgk-fuzz-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            throw std::runtime_error("cannot make " + pattern);
        static std::string made;
        made = pattern;
        std::atexit([] { std::filesystem::remove_all(made); });
        return pattern;
    }();
    return folder;
}

std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
}

void StartFuzzApp()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string& root = FuzzFolder();
    SetPathVariable(PATHVAR_EXE, root);
    SetPathVariable(PATHVAR_STATIC, root + "/data");
    SetPathVariable(PATHVAR_APP, root + "/app");
    SetPathVariable(PATHVAR_USER, root);
    // Both live until the process ends, as in the game.
    new cGame();
    g_log->RemoveSink(g_game->GetConsole());
    // Plain named screens: each harness makes the screen it reads into itself.
    SetScreenFactory("menu", []() { return new vgk::cWidget("menu"); });
    SetScreenFactory("map", []() { return new vgk::cWidget("map"); });
    SetScreenFactory("level", []() { return new vgk::cWidget("level"); });
    SetScreenFactory("achieve", []() { return new vgk::cWidget("achieve"); });
    new cTolvar();
}

void BoundLuaState(lua_State* L)
{
    g_bound.inner = lua_getallocf(L, &g_bound.innerData);
    lua_setallocf(L, BoundAlloc, &g_bound);
    // What the state held before the bound counts as nothing.
    g_bound.used = 0;
    // Random chunks must not reach the machine: no processes, files or native modules.
    luaL_dostring(L, "os.execute, os.exit, os.remove, os.rename, os.tmpname, io, require, dofile, loadfile = nil "
                     "if package then package.loadlib = nil package.loaders = {} end");
    lua_newtable(L);
    CopyFields(L, LUA_GLOBALSINDEX, lua_gettop(L));
    lua_setfield(L, LUA_REGISTRYINDEX, kGlobalsCopy);
    RestartLuaBound(L);
}

void ResetLuaState(lua_State* L)
{
    lua_settop(L, 0);
    lua_getfield(L, LUA_REGISTRYINDEX, kGlobalsCopy);
    if (lua_istable(L, 1))
    {
        // Clearing fields during the traversal is allowed; adding them is not.
        lua_pushnil(L);
        while (lua_next(L, LUA_GLOBALSINDEX) != 0)
        {
            lua_pop(L, 1);
            lua_pushvalue(L, -1);
            lua_pushnil(L);
            lua_rawset(L, LUA_GLOBALSINDEX);
        }
        CopyFields(L, 1, LUA_GLOBALSINDEX);
    }
    lua_settop(L, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
}

void RestartLuaBound(lua_State* L)
{
    lua_gc(L, LUA_GCCOLLECT, 0);
    lua_sethook(L, StopLongRun, LUA_MASKCOUNT, kFuzzInstructions);
}
