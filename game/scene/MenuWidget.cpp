#include "game/scene/MenuWidget.h"

#include "game/framework/Middle.h"

cMenuWidget::cMenuWidget() : vgk::cWidget("menu") {}

void cMenuWidget::Activate()
{
    if (g_middle)
        g_middle->OpenWindow("menu", 1);
}

void cMenuWidget::Deactivate()
{
    if (g_middle)
        g_middle->CloseAllWindows();
}
