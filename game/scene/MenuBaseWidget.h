#pragma once
// What the main menu shares with its scene record: the scene from the menu buffer, the window
// "menu" in play, and "_save" in the editor.

#include "game/scene/BaseWidget.h"

class cMenuBaseWidget : public cBaseWidget
{
public:
    using cBaseWidget::cBaseWidget;

    void Activate() override;
    void Deactivate() override;
    int OnModeEntered() override;
    int OnModeLeaving() override;
    int OnEditorCommand(int tool, const std::string& command, int value) override;
};
