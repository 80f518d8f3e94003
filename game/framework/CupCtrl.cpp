/*
 * Animates a cup and its caption with two timers that run one after the other. SetCup starts the
 * zoom timer, GUI_UPDATE counts it down and only then lets the caption timer run, and Draw derives
 * size, opacity and caption position from both. Reset hides the control, and the next SetCup sets
 * everything afresh except the font.
 */
#include "game/framework/CupCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/render/Batch.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextLayout.h"
#include "game/framework/Middle.h"

namespace
{
const float kZoomSeconds = 0.7f;

std::string LocaleText(const char* key)
{
    const auto found = gLocaleTable->find(key);
    return found == gLocaleTable->end() ? std::string() : found->second;
}

uint32_t WhiteWithAlpha(float alpha)
{
    return MakeARGB(255, 255, 255, static_cast<uint32_t>(alpha * 255.0f));
}

// Half a second in, full until 2 s, half a second out: 0.25 gives 0.5, and 2.25 gives 0.5 again.
float CaptionAlpha(float t)
{
    if (t < 0.5f)
        return t * 2.0f;
    if (t < 2.0f)
        return 1.0f;
    if (t < 2.5f)
        return 1.0f - (t - 2.0f) * 2.0f;
    return 0.0f;
}
}  // namespace

cCupCtrl::cCupCtrl(vgk::cWindow* window, const std::string& name) : cRectCtrl(window, name)
{
    const char* const names[] = {"gui_cup_gold", "gui_cup_silver", "gui_cup_bronze"};
    for (int i = 0; i < 3; ++i)
        m_sprites[i] = g_middle ? g_middle->GetSpriteInfoEx(names[i]) : cSpriteInfoEx();
    Show(false);
}

void cCupCtrl::SetFrame(float x, float y, float w, float h, float, float, int parts)
{
    SetRect(x, y, w, h, parts);
}

void cCupCtrl::SetFont(std::string name, int)
{
    const auto found = g_fontRegistry.find(name);
    // Borrowed from the registry, which must keep the font for as long as this control may draw.
    // An unknown name leaves the cup without a caption.
    m_font = found == g_fontRegistry.end() ? nullptr : found->second.get();
    Refresh();
}

void cCupCtrl::SetCup(int kind)
{
    m_kind = kind;
    m_zoomTimer = kZoomSeconds;
    // The bronze cup has no caption, so Draw stops after its picture.
    m_caption = kind == 0 ? LocaleText("[10000]") : kind == 1 ? LocaleText("[1000]") : "";
    m_captionTimer = 0.0f;
    Show(true);
}

void cCupCtrl::Reset()
{
    m_zoomTimer = 0.0f;
    m_kind = 0;
    Show(false);
}

int cCupCtrl::OnMessage(int message, int p1, int p2)
{
    if (message == GUI_UPDATE)
    {
        const float dt = UpdateSeconds(p1);
        if (m_zoomTimer >= dt)
            m_zoomTimer -= dt;
        else
        {
            m_zoomTimer = 0.0f;
            // The update that ends the zoom counts in full for the caption, without subtracting
            // the zoom's remainder.
            m_captionTimer += dt;
        }
    }
    return vgk::cCtrl::OnMessage(message, p1, p2);
}

void cCupCtrl::Draw()
{
    cBatch* batch = GetBatch();
    // SetCup stores any number, so the index into the three sprites is checked here.
    if (!batch || m_kind < 0 || m_kind > 2)
        return;
    const cSpriteInfoEx& sprite = m_sprites[m_kind];
    if (!sprite.texture)
        return;
    const vec2 centre = Centre();
    // Runs from 1 to 0: the cup starts at double size and invisible, is 1.5 times its size and
    // half opaque after 0.35 s, and ends at its own size, opaque.
    const float e = m_zoomTimer / kZoomSeconds;
    const float w = sprite.sizes[0].x * (e + 1.0f);
    const float h = sprite.sizes[0].y * (e + 1.0f);
    batch->PushQuad(sprite.texture, sprite.uv[0],
                    rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, WhiteWithAlpha(1.0f - e));
    const float t = m_captionTimer;
    if (!m_font || m_caption.empty() || !(t > 0.0f))
        return;
    const float width = MeasureText(m_font, m_caption, false).w;
    // Rises 20 units a second, 50 in all, by which time the caption is fully transparent.
    const vec2 position{centre.x - width * 0.5f, t < 2.5f ? centre.y + 20.0f * t : centre.y};
    batch->PushText(m_font, m_caption, position, WhiteWithAlpha(CaptionAlpha(t)));
}
