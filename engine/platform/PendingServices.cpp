/*
 * Each stub returns false without reading its arguments, so a null console works.
 */
#include "engine/platform/PendingServices.h"

bool ConsoleKeyDown(cConsole*, int)
{
    return false;
}

bool ConsoleChar(cConsole*, int)
{
    return false;
}

bool ConsoleDraw(cConsole*, float)
{
    return false;
}
