#pragma once
// What the game's window functions share: lookups of windows and controls, posted clicks,
// and cBaseWF with its fade in and out, its slight zoom and its error state.

#include "engine/base/LinearTween.h"
#include "engine/gui/WindowFunction.h"

#include <string>

namespace vgk
{
class cCtrl;
class cWindow;
}  // namespace vgk

// Sent by the level screen after its goals changed; outside the engine's message numbers.
constexpr int GUI_REFRESH = 0x5001;

// Queues GUI_CLICK with the control's index (the control count for an unknown name), so the
// window function hears it at the next GUI update. False without a window.
bool PostClick(vgk::cWindow* window, const std::string& controlName);
// Whether a notification's id (the control's index) is that of the named control, which
// must exist.
bool IsControl(vgk::cWindow* window, int id, const std::string& controlName);
// The first control of that name; null without one. Logs nothing.
vgk::cCtrl* GetControl(vgk::cWindow* window, const std::string& controlName);
// By window name through the GUI manager; warns and answers null when either is missing.
vgk::cCtrl* FindControl(const std::string& windowName, const std::string& controlName);
// GUI_REFRESH to the window's function at once; its answer, or 0.
int SendMessage(const std::string& windowName);
// A window over the running level answers every key itself (Esc would open the escape menu
// underneath): 1 for a key down, else the handler's own result.
int KeepKeys(int message, int result);
// White with the opacity of a fade (0 to 1) as the draw colour; 0xFFFFFFFF restores it.
void SetDrawAlpha(float alpha);

class cBaseWF : public vgk::cWindowFunction
{
public:
    cBaseWF();

    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
    // For good: the derived handlers ignore what they would handle. Always 0.
    virtual int SetError(vgk::cWindow* window, const std::string& text);
    // Not ready while fading out or in the error state.
    virtual bool IsReady() const;

    const LinearTween& GetAlpha() const { return m_alpha; }
    bool HasError() const { return m_error; }

protected:
    // A dialog swells slightly while it fades; a window laid along the screen's edges would
    // be pushed off them, so it fades where it stands.
    virtual bool ZoomsWhileFading() const { return true; }

private:
    void Draw(vgk::cWindow* window, int p1, int p2);

    LinearTween m_alpha;
    bool m_error = false;
};
