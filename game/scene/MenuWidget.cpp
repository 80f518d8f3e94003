#include "game/scene/MenuWidget.h"

#include "game/framework/Middle.h"

void cMenuWidget::Activate()
{
    if (g_middle)
        g_middle->OpenWindow("menu", 1);
}
