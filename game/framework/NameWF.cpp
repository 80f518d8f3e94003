/*
 * Puts the edited level's name into the field when the dialog is shown and writes it back on
 * Enter, both only while the editor is the current screen.
 */
#include "game/framework/NameWF.h"

#include "engine/gui/EditCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/LevelScreen.h"

int cNameWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    cEditorScreen* screen = CurrentScreenAs<cEditorScreen>();
    vgk::cEditCtrl* name = GetEdit(window, "name");
    if (message == GUI_SHOW && screen)
    {
        if (name)
            name->SetText(screen->GetLevelName(), 0);
        window->SetFocus(name);
        SwallowNextChar();
    }
    else if (message == GUI_KEYDOWN && p1 == 13 && screen)
    {
        if (name)
            screen->SetLevelName(name->GetEditText());
        if (window->GetGUI())
            window->GetGUI()->CloseWnd(window->GetName());
        // Enter ends here, while GUI_SHOW still goes on to the base dialog after the field is
        // filled.
        return 1;
    }
    return cEditDialogWF::Call(window, message, p1, p2);
}
