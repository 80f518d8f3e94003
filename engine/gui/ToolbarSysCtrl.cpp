/*
 * Handles a press on a visible item itself and leaves other messages to the image list.
 */
#include "engine/gui/ToolbarSysCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"

namespace vgk
{

int cToolbarSysCtrl::OnMessage(int message, int p1, int p2)
{
    const int hovered = GetHoveredIndex();
    if (message != GUI_LBUTTONDOWN || hovered < 0 ||
        static_cast<unsigned>(hovered) >= VisibleEnd())
        return cImageListSysCtrl::OnMessage(message, p1, p2);
    // A disabled item sends no notification, but its press still skips the image list's handler
    // and goes straight to cCtrl.
    if (!IsItemDisabled(static_cast<unsigned>(hovered)) && GetWindow())
        GetWindow()->Call(GUI_ITEMCHOSEN, hovered, GetId());
    return cCtrl::OnMessage(message, p1, p2);
}

} // namespace vgk
