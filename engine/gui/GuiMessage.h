#pragma once
// Message codes of the GUI: window functions get (window, code, p1, p2), controls (code, p1, p2).

#include <cstdint>

enum eGuiMessage
{
    GUI_NONE = 0, // a mouse button other than the left and the middle one
    GUI_DRAW = 1,
    GUI_UPDATE = 2, // p1: elapsed milliseconds
    GUI_KEYDOWN = 3,
    GUI_CHAR = 4,
    GUI_MOUSEMOVE = 5,
    GUI_LBUTTONDOWN = 6,
    GUI_LBUTTONUP = 7,
    GUI_CREATE = 8,
    GUI_DESTROY = 9,
    GUI_SHOW = 10,
    GUI_CLOSE = 11,
    GUI_FILLED = 12,
    GUI_HIDE = 14,
    GUI_ACTIVATE = 15,
    GUI_DEACTIVATE = 16,
    GUI_BUTTON1DOWN = 17,
    GUI_BUTTON1UP = 18,
    GUI_HOVER = 19,
    GUI_LOCALECHANGED = 20,
    GUI_MOUSEENTER = 32,
    GUI_MOUSELEAVE = 33,
    GUI_SETFOCUS = 34,
    GUI_KILLFOCUS = 35,
    GUI_CLICK = 48,
    GUI_CHECKCHANGED = 49,
    GUI_EDITCHANGED = 50,
    GUI_SLIDERCHANGED = 51,
    GUI_EDITDONE = 52,
    GUI_ITEMCHOSEN = 53,
};

// Positions travel in p2 as (y << 16) | (x & 0xFFFF) in GUI units. Both halves are unsigned,
// so a point left of or below the GUI space arrives as a large coordinate and hits nothing.
inline int PackGuiPos(int x, int y)
{
    return static_cast<int>(((static_cast<uint32_t>(y) & 0xFFFFu) << 16) |
                            (static_cast<uint32_t>(x) & 0xFFFFu));
}
inline uint32_t GuiPosX(int p2) { return static_cast<uint32_t>(p2) & 0xFFFFu; }
inline uint32_t GuiPosY(int p2) { return static_cast<uint32_t>(p2) >> 16; }
