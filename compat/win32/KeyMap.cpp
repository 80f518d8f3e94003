/*
 * Translates key codes between SDL and Win32 in both directions. Digits, letters and function keys
 * are computed as offsets within contiguous ranges; other keys fall through to a linear search of
 * one table that both functions share.
 */
#include "compat/win32/WindowState.h"

namespace
{
struct KeyPair
{
    SDL_Keycode sdl;
    int vk;
};

// Order matters where a virtual key appears twice, as the reverse search takes the first match:
// VK_RETURN gives SDLK_RETURN, not SDLK_KP_ENTER, and VK_SHIFT gives the left key.
const KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},       {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},    {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},   {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},  {SDLK_PLUS, VK_OEM_PLUS},   {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},  {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},  {SDLK_KP_PLUS, 0x6B},       {SDLK_KP_MINUS, 0x6D},
};
}  // namespace

int Win32VirtualKeyFromSdl(SDL_Keycode key)
{
    if (key >= SDLK_0 && key <= SDLK_9)
        return '0' + (key - SDLK_0);
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + (key - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and then 0, so zero needs its own case below. SDLK_KP_3 gives
    // 0x61 + 2 = 0x63.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return 0x61 + (key - SDLK_KP_1);
    if (key == SDLK_KP_0)
        return 0x60;
    for (const KeyPair& pair : kKeys)
        if (pair.sdl == key)
            return pair.vk;
    return 0;
}

SDL_Keycode Win32SdlKeyFromVirtualKey(int vk)
{
    if ((vk >= '0' && vk <= '9'))
        return SDLK_0 + (vk - '0');
    // SDL's letter codes are lower case: 'C' becomes SDLK_c.
    if (vk >= 'A' && vk <= 'Z')
        return SDLK_a + (vk - 'A');
    if (vk >= VK_F1 && vk <= VK_F12)
        return SDLK_F1 + (vk - VK_F1);
    for (const KeyPair& pair : kKeys)
        if (pair.vk == vk)
            return pair.sdl;
    return SDLK_UNKNOWN;
}
