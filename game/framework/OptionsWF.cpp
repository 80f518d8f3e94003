/*
 * Connects the option controls to the sound manager, the display mode and the active profile.
 * GUI_FILLED looks up the controls, GUI_SHOW loads the current values into them, and later changes
 * take effect at once, without a confirming step. The control pointers stay null for controls the
 * layout lacks, so each use tests them. Only the preview sound is deleted here, on GUI_DESTROY.
 */
#include "game/framework/OptionsWF.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Platform.h"
#include "game/framework/Middle.h"
#include "game/framework/PlayerBase.h"

#include <cmath>

namespace
{
// A layout's slider range may be anything; the volumes take 0..1 only.
float AsVolume(float value)
{
    // Written as a negated test so that NaN, which fails every comparison, also gives 0. A value
    // of 1.5 gives 1, and 0.3 stays as it is.
    if (!(value > 0.0f))
        return 0.0f;
    return value < 1.0f ? value : 1.0f;
}
}  // namespace

void cOptionsWF::Fill(vgk::cWindow* window)
{
    m_sound = dynamic_cast<vgk::cSliderCtrl*>(GetControl(window, "slSound"));
    m_music = dynamic_cast<vgk::cSliderCtrl*>(GetControl(window, "slMusic"));
    m_windowed = dynamic_cast<vgk::cCheckBoxSysCtrl*>(GetControl(window, "cbWindowed"));
    m_hints = dynamic_cast<vgk::cCheckBoxSysCtrl*>(GetControl(window, "cbHints"));
    // Created once: a repeated GUI_FILLED keeps the existing sound instead of leaking it.
    if (!m_preview)
        m_preview = new vgk::cSound("typing");
}

void cOptionsWF::ShowValues()
{
    if (m_sound)
        m_sound->SetValue(GetSoundVolume());
    if (m_music)
        m_music->SetValue(GetMusicVolume());
    if (m_windowed)
        m_windowed->SetChecked(g_fullscreen == 1);
    // Without an active profile the hints box shows unchecked, and OnChecked drops changes to it.
    const cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr;
    if (m_hints)
        m_hints->SetChecked(player && player->hints);
}

void cOptionsWF::OnChecked(vgk::cWindow* window, int checked, int id)
{
    if (IsControl(window, id, "cbWindowed"))
        SetFullscreen(checked != 0);
    else if (IsControl(window, id, "cbHints"))
    {
        if (cPlayerBase* player = g_middle ? g_middle->GetActivePlayer() : nullptr)
            player->hints = checked == 1;
    }
}

void cOptionsWF::OnSlider(vgk::cWindow* window, int id)
{
    if (m_sound && IsControl(window, id, "slSound"))
    {
        // A drag sends many changes; the preview starts again only after it has finished playing.
        if (m_preview && !m_preview->IsPlaying())
            m_preview->Play();
        if (g_soundManager)
            g_soundManager->SetVolume(AsVolume(m_sound->GetValue()), 1);
    }
    else if (m_music && IsControl(window, id, "slMusic"))
    {
        if (g_soundManager)
            g_soundManager->SetVolume(AsVolume(m_music->GetValue()), 2);
    }
}

int cOptionsWF::OnClick(vgk::cWindow* window, int id)
{
    if (!g_middle)
        return 0;
    // The open mode tells where the player came from. It is handed on to the language and service
    // windows.
    const int mode = g_middle->GetOpenMode();
    if (IsControl(window, id, "btBack"))
    {
        // Any other mode opens nothing, but the click still counts as handled.
        if (mode == 1)
            g_middle->OpenWindow("menu", 1);
        else if (mode == 2)
            g_middle->OpenWindow("escape", 2);
        return 1;
    }
    if (IsControl(window, id, "btLanguage"))
    {
        g_middle->OpenWindow("locale", mode);
        return 1;
    }
    if (IsControl(window, id, "btService"))
    {
        g_middle->OpenWindow("service_selector", mode);
        return 1;
    }
    return 0;
}

int cOptionsWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    // Released whatever state the window is in.
    if (message == GUI_DESTROY)
    {
        delete m_preview;
        // Cleared so that a second GUI_DESTROY deletes nothing and a later GUI_FILLED makes a new
        // sound.
        m_preview = nullptr;
    }
    else if (window && IsReady())
    {
        switch (message)
        {
        case GUI_FILLED:
            Fill(window);
            break;
        case GUI_SHOW:
            ShowValues();
            break;
        case GUI_KEYDOWN:
            // Escape takes the same path as the back button, by posting its click.
            if (p1 == 27)
                PostClick(window, "btBack");
            break;
        case GUI_CHECKCHANGED:
            OnChecked(window, p1, p2);
            break;
        case GUI_SLIDERCHANGED:
            OnSlider(window, p2);
            break;
        case GUI_CLICK:
            // A click that leaves the window is not passed to the base class.
            if (OnClick(window, p2) == 1)
                return 1;
            break;
        default:
            break;
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}
