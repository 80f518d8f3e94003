/*
 * Shows a story's pages, pictures in one object and captions in another, each keeping its own
 * place in its own list. SetPages and SetText load a list and start at its first entry; each
 * OBJMSG_NEXT_PAGE then moves one entry on, or answers 1 and stays on the last. The frame finds
 * its place from the name of the current animation, the caption from an index. Caption text is
 * looked up and wrapped again on every Render, so nothing laid out is stored.
 */
#include "game/scene/Comics.h"

#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/LocaleTable.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Font.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextLayout.h"
#include "game/framework/Middle.h"

namespace
{
constexpr float kCaptionWidth = 900.0f;

// The dark green box over the bounds and the label: both objects are placed without content.
void DrawEditorBox(cBatch* batch, const cObject& object, const char* label)
{
    if (batch)
        batch->PushQuad(nullptr, rect{0.0f, 0.0f, 1.0f, 1.0f}, object.GetBounds(-1), 0xFF004000u);
    if (g_middle)
    {
        const vec2 p = object.GetPosition();
        g_middle->DrawTextCentered(label, p.x, p.y);
    }
}
}  // namespace

void cComicsFrame::SetPages(const std::string& pages)
{
    // The current animation is dropped together with the list, because GetBounds takes a set
    // m_animation to mean that there is a picture to measure.
    m_animations.clear();
    m_animation = nullptr;
    m_animationName.clear();
    m_counter = cFrameCounter();
    m_counter.frameTime = kFixedStep;
    m_counter.fps = 30.0f;
    m_counter.Reset(true, ANIM_STOP);
    const std::vector<std::string> sprites = SplitString(pages, ";");
    for (size_t i = 0; i < sprites.size(); ++i)
        AddAnimation(Format("%i", static_cast<int>(i)), sprites[i]);
    PlayAnimation("0", ANIM_STOP);
}

int32_t cComicsFrame::OnMessage(int32_t message, intptr_t data)
{
    (void)data;
    if (message != OBJMSG_NEXT_PAGE)
        return 0;
    // Page names are the decimal indices given in SetPages, so the name itself is the position:
    // "0" leads to "1", and a name absent from the list means the last page was reached.
    const std::string next = Format("%i", StrToInt(m_animationName.c_str()) + 1);
    if (m_animations.find(next) == m_animations.end())
        return 1;
    // The old picture cross-fades into the new one over the fade time.
    PlayAnimation(next, ANIM_STOP);
    return 0;
}

rect cComicsFrame::GetBounds(int32_t frame) const
{
    if (m_animation)
        return cObject::GetBounds(frame);
    const vec2 p = GetPosition();
    return rect{p.x - 256.0f, p.y - 256.0f, 512.0f, 512.0f};
}

void cComicsFrame::RenderEditor()
{
    DrawEditorBox(GetOwnerBatch(), *this, "Comics Frame");
}

void cComicsText::Init(const std::string& typeName)
{
    m_typeName = typeName;
    const std::vector<std::string> rgb = SplitString(m_tag, ";");
    if (rgb.size() != 3)
        return;
    // Each part keeps its low 8 bits, so 256 becomes 0 and cannot spill into the next channel. The
    // tag "255;128;0" gives 0xFFFF8000.
    const uint32_t r = static_cast<uint32_t>(StrToInt(rgb[0].c_str())) & 0xFF;
    const uint32_t g = static_cast<uint32_t>(StrToInt(rgb[1].c_str())) & 0xFF;
    const uint32_t b = static_cast<uint32_t>(StrToInt(rgb[2].c_str())) & 0xFF;
    SetColor(0xFF000000u + r * 65536u + g * 256u + b, 0xFFFFFFFFu);
}

void cComicsText::SetText(const std::string& fontName, const std::string& keys)
{
    const auto found = g_fontRegistry.find(fontName);
    // The registry keeps ownership of the font. An unknown name leaves null, with which Render
    // draws nothing while pages still turn.
    m_font = found != g_fontRegistry.end() ? found->second.get() : nullptr;
    m_pages = SplitString(keys, ";");
    m_page = 0;
}

int32_t cComicsText::OnMessage(int32_t message, intptr_t data)
{
    (void)data;
    if (message != OBJMSG_NEXT_PAGE)
        return 0;
    // Adding 1 to the page, rather than taking 1 from the unsigned size, keeps an empty list from
    // wrapping around.
    if (m_page + 1 >= m_pages.size())
        return 1;
    ++m_page;
    return 0;
}

rect cComicsText::GetBounds(int32_t frame) const
{
    (void)frame;
    const vec2 p = GetPosition();
    return rect{p.x - 256.0f, p.y - 32.0f, 512.0f, 64.0f};
}

void cComicsText::Render()
{
    cBatch* batch = GetOwnerBatch();
    if (!batch || !m_font || m_page >= m_pages.size())
        return;
    const auto text = gLocaleTable->find(m_pages[m_page]);
    if (text == gLocaleTable->end())
        return;
    std::vector<std::string> lines;
    std::vector<rect> lineRects;
    // Chinese, Japanese and Korean text is usually written without spaces between words, so it is
    // broken between characters.
    const bool cjk = g_game && g_game->IsCJK();
    const rect block = cjk ? WrapTextChars(m_font, kCaptionWidth, text->second, lines, lineRects)
                           : WrapTextWords(m_font, kCaptionWidth, text->second, lines, lineRects);
    const vec2 p = GetPosition();
    const rect bounds = GetBounds(-1);
    const float h = m_font->GetHeight();
    // Lines run downwards from the top one. Three lines of height 20 get y values of p.y + 10, p.y
    // - 10 and p.y - 30.
    float y = p.y + static_cast<float>(lines.size()) * h / 2.0f - h;
    uint32_t color = GetColor();
    for (size_t i = 0; i < lines.size(); ++i, y -= h)
    {
        const float x = (bounds.x + bounds.w / 2.0f) - block.w / 2.0f + block.x +
                        (block.w - lineRects[i].w) / 2.0f;
        batch->PushColoredText(m_font, lines[i], vec2{x, y}, &color);
    }
}

void cComicsText::RenderEditor()
{
    DrawEditorBox(GetOwnerBatch(), *this, "Comics Text");
}
