/*
 * Edits the freeze and hide flags of the editor's layers through two columns of check boxes. The
 * boxes are looked up once the window is filled, loaded from the screen when it is shown and
 * written back when it is hidden. Clicks in between change only the boxes, so the screen sees
 * nothing until the dialog goes away.
 */
#include "game/framework/FreezeWF.h"

#include "engine/base/Format.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "game/framework/BaseWF.h"
#include "game/framework/LevelScreen.h"

namespace
{
// Serves the "+" and "-" buttons, which set or clear a whole column; boxes the window lacks are
// null and skipped.
void CheckAll(vgk::cCheckBoxSysCtrl* const (&boxes)[cFreezeWF::kLayers], bool checked)
{
    for (vgk::cCheckBoxSysCtrl* box : boxes)
        if (box)
            box->SetChecked(checked);
}
}  // namespace

void cFreezeWF::ReadScreen()
{
    const cEditorScreen* screen = CurrentScreenAs<cEditorScreen>();
    if (!screen)
        return;
    for (int layer = 0; layer < kLayers; ++layer)
    {
        if (m_freeze[layer])
            m_freeze[layer]->SetChecked(screen->IsLayerFrozen(layer));
        if (m_hide[layer])
            m_hide[layer]->SetChecked(screen->IsLayerHidden(layer));
    }
}

void cFreezeWF::WriteScreen()
{
    cEditorScreen* screen = CurrentScreenAs<cEditorScreen>();
    if (!screen)
        return;
    for (int layer = 0; layer < kLayers; ++layer)
    {
        // A layer without its box keeps the flag it has on the screen.
        if (m_freeze[layer])
            screen->SetLayerFrozen(layer, m_freeze[layer]->IsChecked());
        if (m_hide[layer])
            screen->SetLayerHidden(layer, m_hide[layer]->IsChecked());
    }
}

int cFreezeWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    switch (message)
    {
    case GUI_FILLED:
        for (int layer = 0; layer < kLayers; ++layer)
        {
            // The cast gives null for a control that is absent or of another type, which is why
            // the other methods test each pointer. Names run from freeze0 to freeze9 and from
            // hide0 to hide9.
            m_freeze[layer] = dynamic_cast<vgk::cCheckBoxSysCtrl*>(
                GetControl(window, Format("freeze%i", layer)));
            m_hide[layer] = dynamic_cast<vgk::cCheckBoxSysCtrl*>(
                GetControl(window, Format("hide%i", layer)));
        }
        break;
    case GUI_KEYDOWN:
        if (p1 == 13 || p1 == 27 || p1 == 'F')
        {
            // The keys go through the same click as the button, so there is one way of closing;
            // the return keeps the key from the base class.
            PostClick(window, "close");
            return 1;
        }
        break;
    case GUI_CLICK:
        if (IsControl(window, p2, "close") && window->GetGUI())
            window->GetGUI()->CloseWnd(window->GetName());
        else if (IsControl(window, p2, "freeze-") || IsControl(window, p2, "freeze+"))
            CheckAll(m_freeze, IsControl(window, p2, "freeze+"));
        else if (IsControl(window, p2, "hide-") || IsControl(window, p2, "hide+"))
            CheckAll(m_hide, IsControl(window, p2, "hide+"));
        break;
    case GUI_SHOW:
        ReadScreen();
        break;
    case GUI_HIDE:
        // However the dialog was closed.
        WriteScreen();
        break;
    default:
        break;
    }
    return vgk::cWindowFunction::Call(window, message, p1, p2);
}
