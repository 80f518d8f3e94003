#pragma once
// The hint of a tutorial step "training": an arrow placed diagonally next to the step's focus,
// a frame and a text. Objects under the frame do not react to the pointer.

#include "engine/base/LinearTween.h"
#include "engine/base/MathTypes.h"
#include "engine/gui/WindowFunction.h"

#include <string>

class cAnimationCtrl;

namespace vgk
{
class cCtrl;
}

// Placement flags of a hint's arrow.
enum eHintPlacement
{
    HINT_LEFT = 0x01,   // left of the focus, mirrored on x
    HINT_BELOW = 0x20,  // below the focus, mirrored on y
    HINT_DEFAULT = HINT_LEFT | HINT_BELOW,
};

class cTrainingWF : public vgk::cWindowFunction
{
public:
    cTrainingWF();

    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
    // The arrow at distance d on both axes from the focus (hidden for a focus at exactly
    // (0, 0)) and the step's text. Nothing while the layout lacks a control.
    void ShowHint(float distance, const std::string& text, const vec2& focus,
                  bool clickToContinue, int flags);

    const LinearTween& GetAlpha() const { return m_alpha; }
    // The screen area the shown arrow covers; false while it is hidden.
    bool GetArrowArea(rect& area) const;

private:
    void Draw(vgk::cWindow* window);
    void TrackPointer(int position);

    LinearTween m_alpha;
    bool m_incomplete = true;
    bool m_clickToContinue = false;
    vgk::cCtrl* m_frame = nullptr;
    cAnimationCtrl* m_arrow = nullptr;
    vgk::cCtrl* m_text = nullptr;
};
