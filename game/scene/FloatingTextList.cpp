/*
 * Keeps a list of short-lived texts in world units and draws them with an outline. Add places and
 * colours an entry, Update ages, moves and finally erases it, and Draw converts its position and
 * pushes it into the batch. The top byte of the colour is the opacity that Update lowers and Draw
 * reads.
 */
#include "game/scene/FloatingTextList.h"

#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextLayout.h"

namespace
{
// The dark rim round each text, so that white numbers read on snow and sand as on grass.
constexpr uint32_t kOutlineRgb = 0x1A2230u;
constexpr float kOutlineOpacity = 0.85f;
constexpr vec2 kOutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 2}};
// Light enough to read on the dark rim over grass, sand and water alike.
constexpr uint32_t kGainRgb = 0x8CFF6Au;
constexpr uint32_t kCostRgb = 0xFF6A5Au;
constexpr float kRise = 12.0f;
}  // namespace

cFloatingTextList::cFloatingTextList(cBatch* batch, const std::string& fontName) : m_batch(batch)
{
    const auto found = g_fontRegistry.find(fontName);
    // The font is only borrowed, so its registry entry must outlive this list.
    if (found != g_fontRegistry.end())
        m_font = found->second.get();
}

void cFloatingTextList::Add(const std::string& text, const vec2& point, eStockChange change)
{
    const rect size = MeasureText(m_font, text, false);
    FloatingText entry;
    entry.life = 2.0f;
    entry.text = text;
    const bool gain = change == eStockChange::GAIN;
    entry.color = 0xFF000000u | (gain ? kGainRgb : kCostRgb);
    entry.rise = gain ? kRise : -kRise;
    // A text of 40 by 10 at (100, 50) starts at (80, 45).
    entry.position = vec2{point.x - size.w / 2.0f, point.y - size.h / 2.0f};
    m_texts.push_back(entry);
}

void cFloatingTextList::Update(float dt)
{
    for (auto it = m_texts.begin(); it != m_texts.end();)
    {
        it->life -= dt;
        if (it->life <= 0.0f)
        {
            // Erasing invalidates the iterator, so the loop goes on from the one returned.
            it = m_texts.erase(it);
            continue;
        }
        it->position.y += it->rise * dt;
        // In the last second the remaining life is the opacity: 0.5 s gives 127. The lower 24 bits
        // keep the colour.
        if (it->life < 1.0f)
            it->color = (static_cast<uint32_t>(it->life * 255.0f) << 24) | (it->color & 0xFFFFFFu);
        ++it;
    }
}

void cFloatingTextList::Draw(const mat4& view)
{
    if (!m_batch)
        return;
    // The batch is emptied first, so it holds only these texts when it is flushed.
    m_batch->Clear();
    for (const FloatingText& entry : m_texts)
    {
        const vec2& p = entry.position;
        // Points are row vectors here: the translation sits in row 3 of the matrix.
        const vec2 screen{p.x * view.m[0][0] + p.y * view.m[1][0] + view.m[3][0],
                          p.x * view.m[0][1] + p.y * view.m[1][1] + view.m[3][1]};
        // The rim fades with its text: opacity 255 gives 216.
        const uint32_t outlineAlpha = static_cast<uint32_t>(static_cast<float>(entry.color >> 24) * kOutlineOpacity);
        for (const vec2& offset : kOutlineOffsets)
            m_batch->PushText(m_font, entry.text, vec2{screen.x + offset.x, screen.y + offset.y},
                              (outlineAlpha << 24) | kOutlineRgb);
        // Pushed after the rim copies so that it lies on top of them.
        m_batch->PushText(m_font, entry.text, screen, entry.color);
    }
    m_batch->Flush();
}
