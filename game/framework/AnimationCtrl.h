#pragma once
// A looping sprite animation scaled into a rectangle; a negative scale mirrors it.

#include "game/framework/FrameCounter.h"
#include "game/framework/RectCtrl.h"
#include "game/framework/SpriteInfo.h"

#include <string>

class cAnimationCtrl : public cRectCtrl
{
public:
    using cRectCtrl::cRectCtrl;

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    // The sprite of that name, its loop restarted.
    void SetTexture(std::string name, int parts) override;
    const char* GetClassName() const override { return "cAnimationCtrl"; }

    virtual void SetScale(float sx, float sy);

    const cFrameCounter& GetCounter() const { return m_counter; }

private:
    cSpriteInfoEx m_sprite;
    cFrameCounter m_counter;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
};
