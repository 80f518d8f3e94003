#pragma once
// The SDL side of a window, for the other stand-ins (the graphics device draws into it).
// The engine never includes this.

#include "compat/win32/Win32.h"

#include <SDL.h>

SDL_Window* Win32_GetSdlWindow(HWND window);
