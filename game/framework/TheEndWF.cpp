#include "game/framework/TheEndWF.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/gui/GuiMessage.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"

namespace
{
constexpr int kStarsPerBurst = 30;
constexpr float kStarSpread = 30.0f;

// A draw of the application's sequence: (seed & 0x7FFF) / 32768, from 0 up to below 1.
float Fraction()
{
    return static_cast<float>(g_middle->Random(0, 0x7FFF)) / 32768.0f;
}

// A channel of a light colour: from half to full.
uint32_t LightChannel(float draw)
{
    return static_cast<uint32_t>(static_cast<int>((draw * 0.5f + 0.5f) * 255.0f)) & 0xFFu;
}
}  // namespace

// Six draws in this order: the next burst's delay, the colour, the position.
void cTheEndWF::Burst()
{
    m_countdown = Fraction() * 0.2f + 0.3f;
    const uint32_t red = LightChannel(Fraction());
    const uint32_t green = LightChannel(Fraction());
    const uint32_t blue = LightChannel(Fraction());
    const uint32_t color = 0xFF000000u | (red << 16) | (green << 8) | blue;
    ++m_bursts;
    // The central half of the 1024 x 768 screen on each axis.
    const float x = Fraction() * 512.0f + 256.0f;
    const float y = Fraction() * 512.0f + 128.0f;
    if (cParticleManager* particles = g_middle->GetParticleManager())
        particles->AddStars(kStarsPerBurst, vec2{x, y}, kStarSpread, color);
    if (m_bursts % 2 == 0)
        PlaySoundOnce(Format("salute0%i", g_middle->Random(0, 2)));
}

int cTheEndWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    switch (message)
    {
    case GUI_SHOW:
        m_countdown = 0.0f;
        m_bursts = 0;
        PlaySoundOnce("task_done");
        break;
    case GUI_UPDATE:
        m_countdown -= static_cast<float>(p1) / 1000.0f;
        if (m_countdown < 0.0f && g_middle)
            Burst();
        break;
    case GUI_KEYDOWN:
    case GUI_LBUTTONDOWN:
    case GUI_BUTTON1DOWN:
        if (g_middle)
            g_middle->ChangeScreen("map", "level");
        break;
    default:
        break;
    }
    return KeepKeys(message, cBaseWF::Call(window, message, p1, p2));
}
