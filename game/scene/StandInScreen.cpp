#include "game/scene/StandInScreen.h"

#include "game/framework/Middle.h"
#include "game/framework/SplashWidget.h"

void cStandInScreen::Draw()
{
    // Without a clear, fading windows would leave their trails on screen.
    ClearToAppColor(g_middle);
    vgk::cWidget::Draw();
}

void cStandInScreen::Deactivate()
{
    if (g_middle)
        g_middle->CloseAllWindows();
}
