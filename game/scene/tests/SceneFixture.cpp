#include "SceneFixture.h"

#include "game/scene/FloatingTextList.h"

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
    return plain.find(text) != std::string::npos;
}
