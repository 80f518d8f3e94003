#pragma once
// The four path variables "{ExePath}", "{StaticPath}", "{AppPath}", "{UserPath}". InitPaths sets
// them once at start-up; values carry no trailing separator.

#include <string>

enum ePathVariable
{
    PATHVAR_EXE = 0,
    PATHVAR_STATIC = 1,
    PATHVAR_APP = 2,
    PATHVAR_USER = 3,
    PATHVAR_COUNT = 4,
};

// A trailing "/" of the value is dropped (a bare root "/" stays); the rest is kept byte for
// byte, a "\" in it included.
void SetPathVariable(ePathVariable variable, const std::string& value);
const std::string& GetPathVariable(ePathVariable variable);
// The token with its braces, e.g. "{AppPath}".
const char* GetPathVariableToken(ePathVariable variable);

// Replaces the variable whose exact token starts at the first "{" of text; at most one
// replacement. Any other text, including a second token, stays as written.
std::string ExpandPathVars(const std::string& text);
// The same, telling where the value went: [valueBegin, valueEnd) of the result, an empty range
// when nothing was replaced. The value comes from the system and is kept byte for byte.
std::string ExpandPathVars(const std::string& text, size_t& valueBegin, size_t& valueEnd);
