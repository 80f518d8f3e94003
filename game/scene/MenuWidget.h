#pragma once
// The main menu, the screen "menu": an animated island scene behind the window "menu", whose
// buttons lead on; the scene itself takes no clicks.

#include "game/scene/MenuBaseWidget.h"

class cMenuWidget : public cMenuBaseWidget
{
public:
    cMenuWidget() : cMenuBaseWidget("menu") {}

    void Activate() override;
    void Deactivate() override;
    void SetLevelName(const std::string& name) override;
    int OnEditorCommand(int tool, const std::string& command, int value) override;
};
