#pragma once
// What the level map shares with its scene record: the points show the active profile's level
// states, a click chooses the current level, and the editor keeps every point open.

#include "game/scene/BaseWidget.h"

class cMapBaseWidget : public cBaseWidget
{
public:
    using cBaseWidget::cBaseWidget;

    void Activate() override;
    void Deactivate() override;
    void StartLevel() override;
    int OnGameEvent(int event, intptr_t data) override;
    int OnModeEntered() override;
    int OnModeLeaving() override;
    int OnObjectClicked(cObject* object) override;
    int OnEditorEvent(int event, intptr_t data) override;
    int OnEditorMouseDown(int button) override;
    int OnEditorCommand(int tool, const std::string& command, int value) override;
};
