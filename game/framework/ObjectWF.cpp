/*
 * Copies the selected objects' fields into three edit controls when the dialog is shown, and back
 * to the selection on Enter. Nothing reaches the objects in between, so closing by another way
 * leaves them as they were. Apart from Enter, messages go on to the base dialog after being
 * handled here.
 */
#include "game/framework/ObjectWF.h"

#include "engine/base/Format.h"
#include "engine/base/TextUtils.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/LevelScreen.h"

namespace
{
// In the order Tab visits them.
const char* const kFields[] = {"name", "tag", "data"};
}

void cObjectWF::Show(vgk::cWindow* window)
{
    const cEditorScreen* screen = CurrentScreenAs<cEditorScreen>();
    if (!screen)
        return;
    // Several objects show empty fields: Enter then gives them all the same values.
    const bool one = screen->GetSelectionCount() == 1;
    const cObjectFields fields = one ? screen->GetSelectedFields(0) : cObjectFields();
    const std::string texts[] = {fields.name, fields.tag, one ? Format("%i", fields.data) : ""};
    for (int i = 0; i < 3; ++i)
        if (vgk::cEditCtrl* edit = GetEdit(window, kFields[i]))
            edit->SetText(texts[i], 0);
    window->SetFocus(GetEdit(window, "name"));
    SwallowNextChar();
}

void cObjectWF::Apply(vgk::cWindow* window)
{
    // Used without a null test: Call comes here only when the current screen is an editor screen.
    cEditorScreen* screen = CurrentScreenAs<cEditorScreen>();
    const vgk::cEditCtrl* name = GetEdit(window, "name");
    const vgk::cEditCtrl* tag = GetEdit(window, "tag");
    const vgk::cEditCtrl* data = GetEdit(window, "data");
    // With nothing selected the loop does not run, and the dialog still closes.
    for (int i = 0; i < screen->GetSelectionCount(); ++i)
    {
        // A field without its control keeps the object's value.
        cObjectFields fields = screen->GetSelectedFields(i);
        if (name)
            fields.name = name->GetEditText();
        if (tag)
            fields.tag = tag->GetEditText();
        if (data)
            fields.data = StrToInt(data->GetEditText().c_str());
        screen->SetSelectedFields(i, fields);
    }
}

void cObjectWF::MoveFocus(vgk::cWindow* window)
{
    for (int i = 0; i < 3; ++i)
    {
        vgk::cEditCtrl* edit = GetEdit(window, kFields[i]);
        if (edit && window->GetFocus() == edit)
        {
            // The remainder wraps the order: from "data" (2) the next index is 3 % 3 = 0, "name".
            // When none of the three has the focus, it stays where it is.
            window->SetFocus(GetEdit(window, kFields[(i + 1) % 3]));
            return;
        }
    }
}

int cObjectWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    if (message == GUI_SHOW)
        Show(window);
    else if (message == GUI_KEYDOWN && p1 == 9)
        MoveFocus(window);
    else if (message == GUI_KEYDOWN && p1 == 13 && CurrentScreenAs<cEditorScreen>())
    {
        Apply(window);
        if (window->GetGUI())
            window->GetGUI()->CloseWnd(window->GetName());
        return 1;
    }
    return cEditDialogWF::Call(window, message, p1, p2);
}
