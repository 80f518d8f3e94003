#pragma once
// Fading texts at world points: what the played level's stock gains rises in green, what it
// pays sinks in red.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <list>
#include <string>

class cBatch;

namespace vgk
{
class cFont;
}

enum class eStockChange
{
    GAIN,
    COST,
};

struct FloatingText
{
    float life = 0.0f;  // seconds left
    std::string text;
    vec2 position;      // lower left corner, world units
    uint32_t color = 0xFFFFFFFF;
    float rise = 0.0f;  // world units a second, down when negative
};

class cFloatingTextList
{
public:
    // A font name that is not registered leaves the texts invisible and of zero size.
    cFloatingTextList(cBatch* batch, const std::string& fontName);

    // Centred on the point, in the change's colour for two seconds, the last one fading.
    void Add(const std::string& text, const vec2& point, eStockChange change);
    void Update(float dt);
    // Positions go through the view matrix, so the texts are drawn in screen space.
    void Draw(const mat4& view);
    void Clear() { m_texts.clear(); }

    const std::list<FloatingText>& GetTexts() const { return m_texts; }

private:
    cBatch* m_batch = nullptr;
    std::list<FloatingText> m_texts;
    const vgk::cFont* m_font = nullptr;
};
