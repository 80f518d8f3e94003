/*
 * Holds the test screen's floating text setup and the log search, which strips the tags from the
 * HTML log and decodes three entities before looking for the text.
 */
#include "SceneFixture.h"

#include "game/scene/FloatingTextList.h"

#include <utility>

void cProbeScreen::MakeFloatingTexts(const std::string& font)
{
    m_floatingTexts = std::make_unique<cFloatingTextList>(GetBatch(), font);
}

bool SceneTest::LogHas(const std::string& text) const
{
    const std::string html = ReadFile(root + "/app/_log.html");
    std::string plain;
    bool inTag = false;
    for (char c : html)
    {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            plain += c;
    }
    // The ampersand is decoded last, so a logged "&amp;quot;" ends as "&quot;" and not as a quote
    // mark. Searching on from at + 1 skips the character just written.
    for (const auto& entity : {std::make_pair(std::string("&#39;"), std::string("'")),
                               std::make_pair(std::string("&quot;"), std::string("\"")),
                               std::make_pair(std::string("&amp;"), std::string("&"))})
        for (size_t at = plain.find(entity.first); at != std::string::npos;
             at = plain.find(entity.first, at + 1))
            plain.replace(at, entity.first.size(), entity.second);
    return plain.find(text) != std::string::npos;
}
