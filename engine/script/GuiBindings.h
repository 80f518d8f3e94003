#pragma once
// The engine's Lua interface for window layouts, fonts and locale texts: the table align and
// the host functions that build and set up windows and controls.
//
// Windows, controls and fonts travel as light userdata. Every host function checks a handle
// against the objects alive right now (the window and control registries and the font
// registry) and its class before it touches it; a bad handle is logged and the call ignored,
// so a typo in a layout cannot crash the game.

#include <string>
#include <vector>

struct lua_State;

namespace vgk
{
class cCtrl;
class cFont;
class cWindow;
} // namespace vgk

// One glyph as a font script gives it; u, v, cu, cv are texture pixels.
struct FontSymbolDesc
{
    std::string ch;
    float fWidth = 0.0f;
    int u = 0;
    int v = 0;
    int cu = 0;
    int cv = 0;
    float fBearingX = 0.0f;
    float dx = 0.0f;
};

// Defines align, then the host functions, into g_script. Once, before any window script.
void RegisterGuiBindings();

// A control class's Lua creator: luaName(window, name) returns a new control of the class,
// or nil (after a warning) when the window is not a live window.
using CtrlFactory = vgk::cCtrl* (*)(vgk::cWindow* window, const std::string& name);
template <class T>
vgk::cCtrl* MakeCtrl(vgk::cWindow* window, const std::string& name)
{
    return new T(window, name);
}
void RegisterCtrlCreator(lua_State* L, const char* luaName, CtrlFactory factory);

// The rectangle table at argument 2 and the point table at argument 3; missing fields are 0.
// False when the argument is not a table.
bool ReadRectArg(lua_State* L, float& x, float& y, float& w, float& h);
bool ReadPointArg(lua_State* L, float& x, float& y);
// One field of the table on top of the stack, kept only when it has the right type.
bool ReadNumberField(lua_State* L, const char* name, double& value);
bool ReadStringField(lua_State* L, const char* name, std::string& value);
// The symbol table on top of the stack into desc; ch is emptied first, numbers a symbol
// lacks keep their earlier values. False when it is not a table.
bool ReadFontSymbol(lua_State* L, FontSymbolDesc& desc);
bool ReadFontSymbolArray(lua_State* L, std::vector<FontSymbolDesc>& symbols);
// 1 without a font; otherwise every symbol is added and the answer is 0.
int FillFontSymbols(vgk::cFont* font, const std::vector<FontSymbolDesc>& symbols);

void SetLocaleString(const std::string& key, const std::string& text);
// Prints every registered texture with its size and the total; answers 0.
int DumpTextures();

// The live object at a stack index, or null after a warning under the calling function's
// name. Game bindings use them for their own handles.
vgk::cWindow* WindowArg(lua_State* L, int index, const char* function);
vgk::cCtrl* CtrlArg(lua_State* L, int index, const char* function);
vgk::cFont* FontArg(lua_State* L, int index, const char* function);
