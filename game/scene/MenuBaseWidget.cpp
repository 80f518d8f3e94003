/*
 * Keeps the menu scene in the menu buffer, loading it on activation and writing it back on
 * deactivation. The "menu" window opens when the mode is entered, and the scene's windows close
 * when it is left.
 */
#include "game/scene/MenuBaseWidget.h"

#include "engine/audio/Sound.h"
#include "game/framework/Middle.h"
#include "game/scene/SceneBuffer.h"

void cMenuBaseWidget::Activate()
{
    LoadSceneBuffer(*this, g_middle ? g_middle->GetMenuBuffer() : nullptr);
    StartLevel();
    SetMode(MODE_LOADING);
}

void cMenuBaseWidget::Deactivate()
{
    SaveSceneBuffer(*this, g_middle ? g_middle->GetMenuBuffer() : nullptr);
    cBaseWidget::Deactivate();
}

int cMenuBaseWidget::OnModeEntered()
{
    if (g_middle)
        g_middle->OpenWindow("menu", 1);
    return cBaseWidget::OnModeEntered();
}

int cMenuBaseWidget::OnModeLeaving()
{
    return CloseSceneWindows();
}

int cMenuBaseWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    if (tool != 0 || command != "_save")
        return cBaseWidget::OnEditorCommand(tool, command, value);
    // The buffer is refreshed first, so the editor's current scene is in it when SaveMenuFile
    // runs.
    SaveSceneBuffer(*this, g_middle ? g_middle->GetMenuBuffer() : nullptr);
    if (g_middle)
        g_middle->SaveMenuFile();
    PlaySoundOnce("click");
    return 0;
}
