#pragma once
// The engine's printf-like formatter: the argument's own type chooses the conversion.

#include <cstdint>
#include <string>

enum eFormatArgType
{
    FMT_NONE = 0,
    FMT_CHAR = 1,
    FMT_INT = 2,
    FMT_DOUBLE = 3,
    FMT_STRING = 4,
};

// One typed argument. A string argument points at the caller's characters and must not
// outlive them; nothing is copied.
struct cFormatArg
{
    int32_t type = FMT_NONE;
    union
    {
        char c;
        int32_t i;
        double d;
        const char* s;
    } value{};

    cFormatArg() = default;
    cFormatArg(char c) : type(FMT_CHAR) { value.c = c; }
    cFormatArg(int i) : type(FMT_INT) { value.i = i; }
    cFormatArg(float f) : type(FMT_DOUBLE) { value.d = f; }
    cFormatArg(double d) : type(FMT_DOUBLE) { value.d = d; }
    cFormatArg(const char* s) : type(FMT_STRING) { value.s = s ? s : ""; }
    cFormatArg(const std::string& s) : type(FMT_STRING) { value.s = s.c_str(); }
};

extern const cFormatArg g_emptyFormatArg;

std::string Format(const char* pattern,
                   const cFormatArg& a1 = g_emptyFormatArg, const cFormatArg& a2 = g_emptyFormatArg,
                   const cFormatArg& a3 = g_emptyFormatArg, const cFormatArg& a4 = g_emptyFormatArg,
                   const cFormatArg& a5 = g_emptyFormatArg, const cFormatArg& a6 = g_emptyFormatArg);
std::string Format(const std::string& pattern,
                   const cFormatArg& a1 = g_emptyFormatArg, const cFormatArg& a2 = g_emptyFormatArg,
                   const cFormatArg& a3 = g_emptyFormatArg, const cFormatArg& a4 = g_emptyFormatArg,
                   const cFormatArg& a5 = g_emptyFormatArg, const cFormatArg& a6 = g_emptyFormatArg);
