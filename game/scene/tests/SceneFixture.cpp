#include "SceneFixture.h"

#include "engine/files/tests/HtmlLogText.h"
#include "game/scene/FloatingTextList.h"


void cProbeScreen::MakeFloatingTexts(const std::string& font)
{
    m_floatingTexts = std::make_unique<cFloatingTextList>(GetBatch(), font);
}

bool SceneTest::LogHas(const std::string& text) const
{
    return HtmlLogText(ReadFile(root + "/app/_log.html")).find(text) != std::string::npos;
}
