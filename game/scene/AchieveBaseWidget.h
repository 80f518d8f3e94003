#pragma once
// What the achievements screen shares with its scene record: the medals show the active
// profile's progress, the bottom-left corner (the way back) does not scroll, and medal hints
// open centred under their anchor, below the plate of the medal's points.

#include "game/scene/BaseWidget.h"

class cAchieveBaseWidget : public cBaseWidget
{
public:
    using cBaseWidget::cBaseWidget;

    void Activate() override;
    void Deactivate() override;
    void StartLevel() override;
    void DrawHint(const cHintPopup& popup) override;
    int OnModeEntered() override;
    int OnModeLeaving() override;
    void EdgeScroll() override;
    // The wheel scrolls the wall half a row a notch, up for a turn away from the player.
    int OnGameEvent(int event, intptr_t data) override;
    int OnEditorEvent(int event, intptr_t data) override;
    int OnEditorCommand(int tool, const std::string& command, int value) override;

    // The font of the medals' points; none here, so no points are drawn.
    virtual vgk::cFont* GetMedalFont() { return nullptr; }
    // Where a medal's points and hint stand from the medal.
    virtual vec2 GetMedalTextOffset() { return vec2{}; }
    // How far the plate under the points reaches below them; no plate here.
    virtual float GetMedalPlateDrop() { return 0.0f; }
};
