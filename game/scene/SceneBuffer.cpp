/*
 * Moves a screen's scene between the screen and a buffer, using the application's level version
 * both ways, and closes the windows for a screen change.
 */
#include "game/scene/SceneBuffer.h"

#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"

void LoadSceneBuffer(cBaseWidget& screen, cByteBuffer* buffer)
{
    if (buffer && g_middle)
        screen.LoadLevel(*buffer, g_middle->GetLevelVersion());
}

void SaveSceneBuffer(cBaseWidget& screen, cByteBuffer* buffer)
{
    if (buffer && g_middle)
        screen.SaveLevel(*buffer, g_middle->GetLevelVersion());
}

int CloseSceneWindows()
{
    if (g_middle)
        g_middle->CloseAllWindows();
    return 0;
}
