/*
 * Keeps the path variables' values in one static array and puts them in place of their tokens.
 * Values must be set before texts are expanded: an unset one is empty, and its token simply
 * vanishes.
 */
#include "engine/files/PathVariables.h"

#include <array>
#include <cstring>

namespace
{
// Must follow the order of ePathVariable, which indexes both this table and Values().
const char* const kTokens[PATHVAR_COUNT] = {"{ExePath}", "{StaticPath}", "{AppPath}", "{UserPath}"};

std::array<std::string, PATHVAR_COUNT>& Values()
{
    static std::array<std::string, PATHVAR_COUNT> values;
    return values;
}

}

void SetPathVariable(ePathVariable variable, const std::string& value)
{
    std::string stored = value;
    while (stored.size() > 1 && stored.back() == '/')
        stored.pop_back();
    Values()[variable] = stored;
}

const std::string& GetPathVariable(ePathVariable variable)
{
    return Values()[variable];
}

const char* GetPathVariableToken(ePathVariable variable)
{
    return kTokens[variable];
}

std::string ExpandPathVars(const std::string& text)
{
    size_t begin = 0;
    size_t end = 0;
    return ExpandPathVars(text, begin, end);
}

std::string ExpandPathVars(const std::string& text, size_t& valueBegin, size_t& valueEnd)
{
    valueBegin = valueEnd = 0;
    const size_t open = text.find('{');
    if (open == std::string::npos)
        return text;
    for (int i = 0; i < PATHVAR_COUNT; ++i)
    {
        const size_t length = std::strlen(kTokens[i]);
        if (text.compare(open, length, kTokens[i]) == 0)
        {
            valueBegin = open;
            // With the value "/home/x", "{AppPath}/a" becomes "/home/x/a" and the range is [0, 7).
            valueEnd = open + Values()[i].size();
            return text.substr(0, open) + Values()[i] + text.substr(open + length);
        }
    }
    return text;
}
