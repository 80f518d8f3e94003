#pragma once
// The program's one Lua 5.1 state: creation, running text and script files, the two
// configuration globals the engine reads, and Lua's print routed into the log.

#include <string>

struct lua_State;
class cFilePath;

// Null before CreateScript and after DestroyScript.
extern lua_State* g_script;

bool CreateScript();
bool DestroyScript();

// 0 on success, else the Lua status code; errors are logged as warnings under "cScript".
int RunScriptBuffer(const std::string& chunk);
// RunScriptBuffer's compile, call and reporting in a given state (the settings sandbox). A chunk
// read from a file is named after it, so its errors give the file and line.
int RunChunk(lua_State* L, const std::string& chunk, const std::string& fileName = std::string());
// As RunScriptBuffer, on the whole file; 1 when the file cannot be read.
int luafile(const cFilePath& path);

// True only for the boolean true; numbers and strings never count.
bool GetRunWindowed();
std::string GetCurrentLocale(const std::string& defaultName);

// Lua host functions: _ALERT and _ERROR, and _VGK_PRINT.
int ScriptAlert(lua_State* L);
int ScriptPrint(lua_State* L);

// Hands one piece of output to _VGK_PRINT, or to stdout when that is not a function.
// Raises a Lua error for a null text or an error inside the hook, so call it only where
// no C++ object with a destructor is alive.
int vgk_print(lua_State* L, const char* text);
