#pragma once
// The achievements screen, the screen "achieve": a tall wall of medals scrolled from its top,
// with layer 8 fixed to the screen, the medals' points in "tmpCalibriBold25" and sun rays.

#include "game/scene/AchieveBaseWidget.h"

#include <vector>

class cAchieveWidget : public cAchieveBaseWidget
{
public:
    cAchieveWidget() : cAchieveBaseWidget("achieve") {}

    void Deactivate() override;
    void SetLevelName(const std::string& name) override;
    void OnDrawLayer(cBatch* batch, int layer) override;
    // Chevrons at the bottom and below the score while more of the wall lies that way.
    void OnDrawOverlay(cBatch* batch) override;
    struct cChevron
    {
        vec2 centre;      // on the screen
        float direction;  // 1 up, -1 down (screen y is up)
    };
    // The chevrons shown now, to the right of the medals' columns so that none hides a medal.
    std::vector<cChevron> GetChevrons() const;
    static constexpr float kChevronRadius = 26.0f;
    int OnEditorCommand(int tool, const std::string& command, int value) override;
    vgk::cFont* GetMedalFont() override { return m_medalFont; }
    vec2 GetMedalTextOffset() override { return vec2{0.0f, -91.0f}; }
    float GetMedalPlateDrop() override { return 20.0f; }

private:
    void FillPalette();
    // One medal per achievement of the table, three to a row from the top of the wall.
    void LayOutMedals();
    // The wall stacked from the bottom of the world to its top.
    void StackWall();

    vgk::cFont* m_medalFont = nullptr;
};
