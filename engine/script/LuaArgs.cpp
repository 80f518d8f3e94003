/*
 * Turns Lua stack values into C++ floats, ints and text. The two argument readers fetch a double
 * and pass it through the range-checked converters, because casting an out-of-range double to int
 * is undefined behaviour.
 */
#include "engine/script/LuaArgs.h"

#include <lua.hpp>

#include <cfloat>
#include <climits>
#include <cmath>

float ToFloat(double value)
{
    if (std::isnan(value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

int ToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

float FloatArg(lua_State* L, int index)
{
    return ToFloat(lua_tonumber(L, index));
}

int IntArg(lua_State* L, int index)
{
    return ToInt(lua_tonumber(L, index));
}

std::string StringArg(lua_State* L, int index)
{
    if (!lua_isstring(L, index))
        return std::string();
    size_t length = 0;
    // A number is converted to a string in its own stack slot.
    const char* text = lua_tolstring(L, index, &length);
    return std::string(text, length);
}
