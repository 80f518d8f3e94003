#include "game/rules/VamirWidget.h"

#include "game/framework/Middle.h"

cVamirWidget::cVamirWidget() : vgk::cWidget("level") {}

void cVamirWidget::Deactivate()
{
    if (g_middle)
        g_middle->CloseAllWindows();
}
