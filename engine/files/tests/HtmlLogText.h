#pragma once
// The HTML log as plain text for tests: markup removed and the entities the log writes decoded
// ("&amp;" last, so a decoded "&" never starts another entity).

#include <string>

inline std::string HtmlLogText(const std::string& html)
{
    std::string out;
    bool inTag = false;
    for (char c : html)
    {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out.push_back(c);
    }
    const struct
    {
        const char* entity;
        const char* text;
    } entities[] = {
        {"&nbsp;", " "}, {"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"},
    };
    for (const auto& e : entities)
        for (size_t at = 0; (at = out.find(e.entity, at)) != std::string::npos; ++at)
            out.replace(at, std::char_traits<char>::length(e.entity), e.text);
    return out;
}
