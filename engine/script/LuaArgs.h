#pragma once
// Arguments of host functions as scripts give them. Numbers may be NaN or far outside the float
// and int ranges: NaN counts as 0 and the rest is clamped before the conversion.

#include <string>

struct lua_State;

float ToFloat(double value);
int ToInt(double value);
float FloatArg(lua_State* L, int index);
int IntArg(lua_State* L, int index);
// A string or a number (as Lua converts it); anything else is the empty text.
std::string StringArg(lua_State* L, int index);
