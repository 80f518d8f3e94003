#include "game/scene/AchieveWidget.h"

#include "game/framework/Middle.h"

cAchieveWidget::cAchieveWidget() : vgk::cWidget("achieve") {}

void cAchieveWidget::Deactivate()
{
    if (g_middle)
        g_middle->CloseAllWindows();
}
