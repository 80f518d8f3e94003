#pragma once
// The gold, silver or bronze cup of the results window: it zooms in over 0.7 s, then its
// caption fades in, rises and fades out.

#include "game/framework/RectCtrl.h"
#include "game/framework/SpriteInfo.h"

#include <string>

namespace vgk
{
class cFont;
}

class cCupCtrl : public cRectCtrl
{
public:
    // Starts hidden.
    cCupCtrl(vgk::cWindow* window, const std::string& name);

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    // The caption font from the font registry.
    void SetFont(std::string name, int parts) override;
    const char* GetClassName() const override { return "cCupCtrl"; }

    // 0 gold, 1 silver, 2 bronze.
    virtual void SetCup(int kind);
    virtual void Reset();

    float GetZoomTimer() const { return m_zoomTimer; }
    float GetCaptionTimer() const { return m_captionTimer; }
    const std::string& GetCaption() const { return m_caption; }

private:
    cSpriteInfoEx m_sprites[3];
    int m_kind = 0;
    float m_zoomTimer = 0.0f;
    std::string m_caption;
    const vgk::cFont* m_font = nullptr;
    float m_captionTimer = 0.0f;
};
