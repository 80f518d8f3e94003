/*
 * Runs a timed bonus display through fade in, running, fade out and idle. Start loads the picture
 * and sets the clock, each GUI_UPDATE advances the clock and the state, and Draw layers picture,
 * back, progress arc and glass in one shared colour. Stop hides the control at once, and the fade
 * out ends in it too.
 */
#include "game/framework/BonusCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"

#include <algorithm>
#include <cmath>

namespace
{
const float kPi = 3.14159265f;

cSpriteInfoEx Sprite(const std::string& name)
{
    return g_middle ? g_middle->GetSpriteInfoEx(name) : cSpriteInfoEx();
}

uint32_t WhiteWithAlpha(float alpha)
{
    return MakeARGB(255, 255, 255, static_cast<uint32_t>(alpha * 255.0f));
}

// Frame 0 centred on c with its own size, snapped to whole units.
void DrawCentred(cBatch* batch, const cSpriteInfoEx& sprite, const vec2& c, uint32_t color)
{
    if (!sprite.texture || sprite.frameCount < 1)
        return;
    const vec2& size = sprite.sizes[0];
    // Rounding down keeps the quad on whole units: a size of 33 centred on 100 starts at 83, not
    // 83.5.
    batch->PushQuad(sprite.texture, sprite.uv[0],
                    rect{std::floor(c.x - size.x * 0.5f), std::floor(c.y - size.y * 0.5f),
                         std::floor(size.x), std::floor(size.y)},
                    color);
}
}  // namespace

cBonusCtrl::cBonusCtrl(vgk::cWindow* window, const std::string& name) : cRectCtrl(window, name)
{
    // These three are looked up once, here, so g_middle must exist by then for them to appear; the
    // bonus picture is looked up at every Start.
    m_back = Sprite("gui_bonus_back");
    m_progress = Sprite("gui_bonus_progress");
    m_glass = Sprite("gui_bonus_glass");
    Show(false);
}

void cBonusCtrl::SetFrame(float x, float y, float w, float h, float, float, int parts)
{
    SetRect(x, y, w, h, parts);
}

void cBonusCtrl::Start(const std::string& sprite, float seconds)
{
    m_bonusName = sprite;
    m_bonus = Sprite(sprite);
    m_state = STATE_FADE_IN;
    m_fadeTime = 0.0f;
    // The total is kept beside the time left because Draw needs their ratio.
    m_total = seconds;
    m_remaining = seconds;
    Show(true);
}

void cBonusCtrl::Stop()
{
    m_state = STATE_IDLE;
    m_fadeTime = 0.0f;
    m_color = 0x00FFFFFFu;
    Show(false);
}

int cBonusCtrl::OnMessage(int message, int p1, int p2)
{
    if (message == GUI_UPDATE)
    {
        const float dt = UpdateSeconds(p1);
        // The clock runs during the fade in as well, so a 5 s bonus has about 4.5 s left when it
        // reaches STATE_RUNNING.
        m_remaining = std::max(0.0f, m_remaining - dt);
        m_fadeTime += dt;
        switch (m_state)
        {
        case STATE_IDLE:
            m_fadeTime = 0.0f;
            break;
        case STATE_FADE_IN:
            // Twice the rate: the fade in lasts half a second.
            m_fadeTime += dt;
            if (m_fadeTime < 1.0f)
                m_color = WhiteWithAlpha(m_fadeTime);
            else
            {
                m_fadeTime = 0.0f;
                m_state = STATE_RUNNING;
                m_color = 0xFFFFFFFFu;
            }
            break;
        case STATE_RUNNING:
            if (m_remaining <= 0.0f)
            {
                m_state = STATE_FADE_OUT;
                // The time was also counted while running; without this reset the fade out would
                // be over at once. It then lasts one second, as it has no second increment.
                m_fadeTime = 0.0f;
            }
            break;
        case STATE_FADE_OUT:
            if (m_fadeTime < 1.0f)
                m_color = WhiteWithAlpha(1.0f - m_fadeTime);
            else
                Stop();
            break;
        default:
            break;
        }
    }
    return vgk::cCtrl::OnMessage(message, p1, p2);
}

void cBonusCtrl::Draw()
{
    cBatch* batch = GetBatch();
    if (!batch)
        return;
    const vec2 c = Centre();
    // The band of time left lies over the picture's rim, so that it reads as the bonus's own.
    DrawCentred(batch, m_bonus, c, m_color);
    DrawCentred(batch, m_back, c, m_color);
    // The test of m_total also guards the division below.
    if (m_back.texture && m_back.frameCount > 0 && m_progress.texture &&
        m_progress.frameCount > 0 && m_total > 0.0f)
    {
        // The share of time gone. With 7.5 of 10 s left it is 0.25, and the arc spans the angles 0
        // to pi/2; at 1 it is the full circle. The segments grow with it from 16 to 64, so a
        // longer arc stays round.
        const float f = 1.0f - m_remaining / m_total;
        const float radius = std::max(m_back.sizes[0].x, m_back.sizes[0].y) * 0.5f;
        const int segments = std::max(16, static_cast<int>(f * 64.0f));
        batch->PushCircle(m_progress.texture, m_progress.uv[0], c, radius, segments,
                          kPi * 0.5f - 2.0f * kPi * f, kPi * 0.5f, m_color);
    }
    DrawCentred(batch, m_glass, c, m_color);
}
