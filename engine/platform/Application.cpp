/*
 * Keeps one factory pointer: a later registration replaces the earlier one, null means none.
 */
#include "engine/platform/Application.h"

namespace
{
// Constant-initialised, so a registration made during static initialisation is not overwritten.
PlatformAppFactory g_appFactory = nullptr;
}

void SetPlatformAppFactory(PlatformAppFactory factory)
{
    g_appFactory = factory;
}

PlatformAppFactory GetPlatformAppFactory()
{
    return g_appFactory;
}
