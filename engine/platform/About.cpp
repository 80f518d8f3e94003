// The About box of the system menu.

#include "engine/platform/Platform.h"

namespace
{
const char kAboutCaption[] = "About";
const char kAboutText[] =
    "Quorvel\n"
    "Version 1.0\n"
    "\n"
    "Copyright (c) Morvane. All rights reserved.\n"
    "This program is protected by copyright law and international treaties.\n"
    "\n"
    "Credits\n"
    "Programming, art and sound: the Quorvel team.\n"
    "Built with SDL2, OpenGL, Lua 5.1, zlib, minizip, libpng, libjpeg, libvorbis and libopenmpt.";
}  // namespace

void ShowAboutBox()
{
    // g_hWnd is the owner of the box, so it belongs to the game's window only between
    // CreateMainWindow and DestroyMainWindow.
    MessageBoxUtf8(g_hWnd, kAboutText, kAboutCaption, MB_OK | MB_ICONINFORMATION);
}
