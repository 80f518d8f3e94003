/*
 * Holds one borrowed pointer, neither owned nor deleted here.
 */
#include "game/framework/StarBursts.h"

namespace
{
cStarBursts* g_starBursts = nullptr;
}

void SetStarBursts(cStarBursts* bursts)
{
    g_starBursts = bursts;
}

cStarBursts* GetStarBursts()
{
    return g_starBursts;
}
