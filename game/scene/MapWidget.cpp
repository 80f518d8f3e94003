#include "game/scene/MapWidget.h"

#include "game/framework/Middle.h"

cMapWidget::cMapWidget() : vgk::cWidget("map") {}

void cMapWidget::Deactivate()
{
    if (g_middle)
        g_middle->CloseAllWindows();
}
