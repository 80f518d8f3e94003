#pragma once
// The dialogue window "talk" over a level: each new line fades in while the two faces stay
// opaque; a key or a press shows the next line or ends the talk. A talk ended by a press takes
// the presses that follow it quickly, so that skipping the lines gives no order in the level.

#include "game/framework/BaseWF.h"

class cFaceCtrl;

// Uses neither the fade nor the readiness of cBaseWF: closing it takes two updates, no fade.
class cTalkWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    float GetTalkAlpha() const { return m_alpha; }

private:
    void Draw(vgk::cWindow* window);
    void Advance(int message, int key);

    float m_alpha = 0.0f;
    int m_closeCountdown = 0;
    int m_pressGuardMs = 0;  // while above 0 the talk is clicked away and takes every press
    cFaceCtrl* m_faces[2] = {};
};
