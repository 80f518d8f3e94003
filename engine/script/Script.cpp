#include "engine/script/Script.h"

#include "engine/files/DataManager.h"
#include "engine/files/FilePath.h"
#include "engine/log/Log.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>
#include <string>

lua_State* g_script = nullptr;

namespace
{

// Lua errors are longjmps here: the functions that can raise one keep no C++ object with
// a destructor alive, and the ones that log catch every exception before returning to Lua.

int LuaPrint(lua_State* L)
{
    const int n = lua_gettop(L);
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= n; ++i)
    {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        const char* text = lua_tostring(L, -1);
        if (!text)
            return luaL_error(L, "'tostring' must return a string to 'print'");
        if (i > 1)
            vgk_print(L, "\t");
        vgk_print(L, text);
        lua_pop(L, 1);
    }
    vgk_print(L, "\n");
    return 0;
}

int OpenState(lua_State* L)
{
    luaL_openlibs(L);
    lua_register(L, "_ALERT", ScriptAlert);
    lua_register(L, "_ERROR", ScriptAlert);
    lua_register(L, "_VGK_PRINT", ScriptPrint);
    lua_register(L, "print", LuaPrint);
    return 0;
}

// Global reads go through lua_cpcall: a script may have given _G an __index that raises,
// and outside a protected call that would end the program.
int ReadRunWindowed(lua_State* L)
{
    bool* out = static_cast<bool*>(lua_touserdata(L, 1));
    lua_getglobal(L, "runWindowed");
    *out = lua_type(L, -1) == LUA_TBOOLEAN && lua_toboolean(L, -1);
    return 0;
}

int ReadCurrentLocale(lua_State* L)
{
    std::string* out = static_cast<std::string*>(lua_touserdata(L, 1));
    lua_getglobal(L, "currentLocale");
    size_t length = 0;
    const char* text = lua_isstring(L, -1) ? lua_tolstring(L, -1, &length) : nullptr;
    if (text)
    {
        try
        {
            out->assign(text, length);
        }
        catch (...)
        {
        }
    }
    return 0;
}

// The message a failed load or call left on top of the stack.
// A syntax error quotes the token it stopped at, which may be most of a file: the log keeps
// the message's start.
constexpr size_t kMaxLoggedError = 512;

void LogError(lua_State* L)
{
    size_t length = 0;
    const char* message = lua_tolstring(L, -1, &length);
    if (message && length > kMaxLoggedError)
        Log("cScript", "^5", "%s...", std::string(message, kMaxLoggedError));
    else if (message)
        Log("cScript", "^5", "%s", message);
    else
        Log("cScript", "^5", "(error object is a %s value)", lua_typename(L, lua_type(L, -1)));
}

void ProtectedRead(lua_CFunction reader, void* out)
{
    if (g_script && lua_cpcall(g_script, reader, out) != 0)
        lua_pop(g_script, 1);
}

} // namespace

bool CreateScript()
{
    if (g_script)
    {
        Log("CreateScript", "^5", "Script system already exists");
        return false;
    }
    lua_State* L = luaL_newstate();
    if (!L || lua_cpcall(L, OpenState, nullptr) != 0)
    {
        if (L)
            lua_close(L);
        Log("CreateScript", "^5", "Can't open Lua core.");
        return false;
    }
    g_script = L;
    Log("cScript", "^6", "CreateScript: Ok");
    return true;
}

bool DestroyScript()
{
    if (!g_script)
    {
        Log("DestroyScript", "^5", "Script system does not exist");
        return false;
    }
    lua_close(g_script);
    g_script = nullptr;
    Log("DestroyScript", "^6", "Ok");
    return true;
}

namespace
{
// Lua's memory error carries no position: the file's name tells where it came from.
void LogFileError(lua_State* L, int status, const std::string& fileName)
{
    if (status == LUA_ERRMEM)
        Log("cScript", "^5", "%s: not enough memory", fileName);
    else
        LogError(L);
}
}  // namespace

int RunChunk(lua_State* L, const std::string& chunk, const std::string& fileName)
{
    // A file's chunk is named after the file, so Lua's messages carry its path and line;
    // a text's chunk is named by the text itself.
    const std::string source = "@" + fileName;
    int status = fileName.empty() ? luaL_loadstring(L, chunk.c_str())
                                  : luaL_loadbuffer(L, chunk.c_str(), std::strlen(chunk.c_str()), source.c_str());
    if (status != 0)
    {
        if (fileName.empty())
            Log("cScript", "^5", "Invalid buffer: %s", chunk);
        else
            LogFileError(L, status, fileName);
        lua_pop(L, 1);
        return status;
    }
    status = lua_pcall(L, 0, 0, 0);
    if (status != 0)
    {
        if (fileName.empty())
            LogError(L);
        else
            LogFileError(L, status, fileName);
        lua_pop(L, 1);
    }
    return status;
}

namespace
{
int RunInProgramState(const std::string& chunk, const std::string& fileName)
{
    if (chunk.empty())
        return 0;
    if (!g_script)
    {
        Log("cScript", "^5", "Script system does not exist");
        return LUA_ERRRUN;
    }
    return RunChunk(g_script, chunk, fileName);
}
} // namespace

int RunScriptBuffer(const std::string& chunk)
{
    return RunInProgramState(chunk, std::string());
}

int luafile(const cFilePath& path)
{
    std::string text;
    const DataResult read = ReadText(&text, path);
    if (read != DATA_OK)
    {
        if (read == DATA_BAD_FORMAT)
            Log("cScript", "^5", "luafile: error in file %s: empty or not read to its end", path.GetFullPath());
        else
            Log("cScript", "^5", "luafile: error in file %s", path.GetFullPath());
        return 1;
    }
    return RunInProgramState(text, path.GetFullPath());
}

bool GetRunWindowed()
{
    bool windowed = false;
    ProtectedRead(ReadRunWindowed, &windowed);
    return windowed;
}

std::string GetCurrentLocale(const std::string& defaultName)
{
    std::string locale = defaultName;
    ProtectedRead(ReadCurrentLocale, &locale);
    return locale;
}

int ScriptAlert(lua_State* L)
{
    const char* text = lua_gettop(L) > 0 ? lua_tostring(L, -1) : nullptr;
    try
    {
        Log("cScript", "^5", "%s", text ? text : "");
    }
    catch (...)
    {
    }
    return 0;
}

int ScriptPrint(lua_State* L)
{
    const char* text = lua_gettop(L) > 0 ? lua_tostring(L, -1) : nullptr;
    if (!text)
        return 0;
    try
    {
        LogPrint("%s", text);
    }
    catch (...)
    {
    }
    return 0;
}

int vgk_print(lua_State* L, const char* text)
{
    if (!text)
        return luaL_error(L, "'input parameter' must be a string to 'vgk_print'");
    lua_getglobal(L, "_VGK_PRINT");
    if (lua_isfunction(L, -1))
    {
        lua_pushstring(L, text);
        lua_call(L, 1, 0);
    }
    else
    {
        lua_pop(L, 1);
        std::fputs(text, stdout);
    }
    return 0;
}
