#include "game/world/WorldLevel.h"

cWorldLevel* g_vamirWidget = nullptr;
