#pragma once
// The window "options": sound and music volumes with a preview, full screen and hints; back
// returns to the menu it was opened from.

#include "game/framework/BaseWF.h"

namespace vgk
{
class cCheckBoxSysCtrl;
class cSliderCtrl;
class cSound;
}  // namespace vgk

class cOptionsWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    void Fill(vgk::cWindow* window);
    void ShowValues();
    void OnChecked(vgk::cWindow* window, int checked, int id);
    void OnSlider(vgk::cWindow* window, int id);
    // 1 for the clicks that leave the window.
    int OnClick(vgk::cWindow* window, int id);

    vgk::cSliderCtrl* m_sound = nullptr;
    vgk::cSliderCtrl* m_music = nullptr;
    vgk::cCheckBoxSysCtrl* m_windowed = nullptr;
    vgk::cCheckBoxSysCtrl* m_hints = nullptr;
    vgk::cSound* m_preview = nullptr;
};
