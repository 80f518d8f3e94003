/*
 * Defines the program-wide host pointer, null before any constructor runs.
 */
#include "engine/gui/EngineHost.h"

cEngineHost* g_engineHost = nullptr;
