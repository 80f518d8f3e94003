#pragma once
// A round gauge of the level HUD: shows a running bonus and empties like a clock.

#include "game/framework/RectCtrl.h"
#include "game/framework/SpriteInfo.h"

#include <cstdint>
#include <string>

class cBonusCtrl : public cRectCtrl
{
public:
    enum eState
    {
        STATE_IDLE = 0,
        STATE_FADE_IN = 1,
        STATE_RUNNING = 2,
        STATE_FADE_OUT = 3,
    };

    // Starts hidden.
    cBonusCtrl(vgk::cWindow* window, const std::string& name);

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    const char* GetClassName() const override { return "cBonusCtrl"; }

    virtual void Start(const std::string& sprite, float seconds);
    virtual bool IsIdle() const { return m_state == STATE_IDLE; }
    virtual void Stop();

    int GetState() const { return m_state; }
    // The sprite it showed last, kept after it has hidden itself.
    const std::string& GetBonusName() const { return m_bonusName; }
    float GetRemaining() const { return m_remaining; }
    uint32_t GetColor() const { return m_color; }

private:
    cSpriteInfoEx m_back;
    cSpriteInfoEx m_progress;
    cSpriteInfoEx m_bonus;
    cSpriteInfoEx m_glass;
    float m_remaining = 0.0f;
    float m_total = 0.0f;
    std::string m_bonusName;
    int m_state = STATE_IDLE;
    float m_fadeTime = 0.0f;
    uint32_t m_color = 0;
};
