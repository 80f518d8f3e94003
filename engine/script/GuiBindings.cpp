/*
 * Gives Lua scripts the global functions that create and change windows' controls, fonts and
 * locale strings. Every function is pushed as a closure over its HostFunction entry, from which
 * the shared code gets the name for its warnings and, for creators, the factory to call. Objects
 * travel to scripts as light userdata, and WindowArg, CtrlArg and FontArg check such a handle
 * before it is used; a bad one is logged and the call changes nothing. Tables are read through the
 * field helpers, which work on the table at the top of the Lua stack and leave the stack as they
 * found it. The script state has to exist before RegisterGuiBindings is called.
 */
#include "engine/script/GuiBindings.h"

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/EngineHost.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/ListCtrl.h"
#include "engine/gui/ListSysCtrl.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/ToolbarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/log/Log.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/LuaArgs.h"
#include "engine/script/Script.h"

#include <lua.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <deque>

namespace
{

// One Lua global. Creators share one host function and differ by their factory.
struct HostFunction
{
    // Both the name of the global and the source of warnings. Closures read it on later calls, so
    // the text has to live as long as they do.
    const char* name;
    lua_CFunction function;
    // Read by CreateCtrlHost alone; null in entries for other functions.
    CtrlFactory factory;
};

// Every host function is a closure whose upvalue is its own entry, so it knows its Lua name.
const HostFunction& Self(lua_State* L)
{
    // Works just inside a closure made by PushHost, which stores the entry's address as upvalue 1.
    return *static_cast<const HostFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
}
const char* SelfName(lua_State* L)
{
    return Self(L).name;
}

bool BoolArg(lua_State* L, int index)
{
    // This is Lua's idea of truth: nil, false and a missing argument are false, but 0 and an empty
    // string are true, so showCtrl(c, 0) shows the control.
    return lua_toboolean(L, index) != 0;
}


// The control at argument 1 when it is of class T; otherwise null after a warning.
template <class T>
T* CtrlOfClass(lua_State* L, const char* className)
{
    // CtrlArg has already logged a bad handle, so null is passed on without a second warning.
    vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L));
    if (!control)
        return nullptr;
    // The cast also accepts classes derived from T, so a setter for a base class serves its
    // subclasses.
    T* typed = dynamic_cast<T*>(control);
    if (!typed)
        Log(SelfName(L), "^5", "A %s is not a %s", control->GetClassName(), className);
    return typed;
}

int SetWindowTitleHost(lua_State* L)
{
    // Without a host the request is dropped, yet the script still gets true.
    if (g_engineHost)
        g_engineHost->SetWindowTitle(StringArg(L, 1));
    lua_pushboolean(L, 1);
    return 1;
}

int ChangeLocaleHost(lua_State* L)
{
    if (g_engineHost)
        g_engineHost->ChangeLocale(StringArg(L, 1));
    lua_pushboolean(L, 1);
    return 1;
}

int SetLocaleHost(lua_State* L)
{
    SetLocaleString(StringArg(L, 1), StringArg(L, 2));
    lua_pushboolean(L, 1);
    return 1;
}

int CreateFontHost(lua_State* L)
{
    // The script keeps the registry's own pointer as its handle, which is what FontArg later
    // searches for.
    lua_pushlightuserdata(L, RegisterFont(StringArg(L, 1)));
    return 1;
}

int InitFontHost(lua_State* L)
{
    if (vgk::cFont* font = FontArg(L, 1, SelfName(L)))
        font->Init(StringArg(L, 2), StringArg(L, 3), IntArg(L, 4), FloatArg(L, 5));
    return 0;
}

int SetFontTextureHost(lua_State* L)
{
    vgk::cFont* font = FontArg(L, 1, SelfName(L));
    if (!font)
        return 0;
    const std::string name = StringArg(L, 2);
    const int width = IntArg(L, 3);
    // With no height the texture is taken as square: 256 alone means 256 x 256. lua_isnumber also
    // accepts strings that convert to a number.
    const int height = lua_isnumber(L, 4) ? IntArg(L, 4) : width;
    // Glyph rectangles are divided by these sizes.
    if (width <= 0 || height <= 0)
    {
        Log(SelfName(L), "^5", "Texture size of font %s must be positive", font->GetName());
        return 0;
    }
    // FindTexture gives null for a name that is not registered, and the name is passed along with
    // the result either way.
    font->SetTexture(FindTexture(name), name, width, height);
    return 0;
}

int SetFontTransformHost(lua_State* L)
{
    if (vgk::cFont* font = FontArg(L, 1, SelfName(L)))
        font->SetTransform(FloatArg(L, 2), FloatArg(L, 3), FloatArg(L, 4));
    return 0;
}

int FillFontHost(lua_State* L)
{
    vgk::cFont* font = FontArg(L, 1, SelfName(L));
    std::vector<FontSymbolDesc> symbols;
    ReadFontSymbolArray(L, symbols);
    // The script gets 0 when the symbols were added and 1 when the font handle was bad; FontArg
    // has then logged the reason.
    lua_pushnumber(L, FillFontSymbols(font, symbols));
    return 1;
}

int SetWndActiveHost(lua_State* L)
{
    if (vgk::cWindow* window = WindowArg(L, 1, SelfName(L)))
        window->SetActive(BoolArg(L, 2));
    return 0;
}

int SetWndModalHost(lua_State* L)
{
    if (vgk::cWindow* window = WindowArg(L, 1, SelfName(L)))
        window->SetModal(BoolArg(L, 2));
    return 0;
}

int DumpHost(lua_State* L)
{
    lua_pushnumber(L, DumpTextures());
    return 1;
}

int CreateCtrlHost(lua_State* L)
{
    // Serves all the creators: the closure's entry decides which class is built. A script can test
    // the result for nil to see that the window was bad.
    vgk::cWindow* window = WindowArg(L, 1, SelfName(L));
    if (!window)
    {
        lua_pushnil(L);
        return 1;
    }
    lua_pushlightuserdata(L, Self(L).factory(window, StringArg(L, 2)));
    return 1;
}

int SetCtrlRectHost(lua_State* L)
{
    float x = 0, y = 0, w = 0, h = 0;
    // The result is ignored on purpose of the zeros: without a table in argument 2, ReadRectArg
    // leaves a rectangle of 0, 0, 0, 0 and that is what the control gets.
    ReadRectArg(L, x, y, w, h);
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetRect(x, y, w, h, IntArg(L, 3));
    return 0;
}

int SetCtrlUVRectHost(lua_State* L)
{
    float x = 0, y = 0, w = 0, h = 0;
    ReadRectArg(L, x, y, w, h);
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetUVRect(x, y, w, h, IntArg(L, 3));
    return 0;
}

int SetCtrlFrameHost(lua_State* L)
{
    float x = 0, y = 0, w = 0, h = 0, bx = 0, by = 0;
    // The rectangle is argument 2 and the border point argument 3, positions fixed inside the two
    // readers, which moves the integer to argument 4.
    ReadRectArg(L, x, y, w, h);
    ReadPointArg(L, bx, by);
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetFrame(x, y, w, h, bx, by, IntArg(L, 4));
    return 0;
}

int SetCtrlUVFrameHost(lua_State* L)
{
    float x = 0, y = 0, w = 0, h = 0, bx = 0, by = 0;
    ReadRectArg(L, x, y, w, h);
    ReadPointArg(L, bx, by);
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetUVFrame(x, y, w, h, bx, by, IntArg(L, 4));
    return 0;
}

int ShowCtrlHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->Show(BoolArg(L, 2));
    return 0;
}

int EnableCtrlHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->Enable(BoolArg(L, 2));
    return 0;
}

int IgnoreCtrlHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->Ignore(BoolArg(L, 2));
    return 0;
}

int SetCtrlTextureHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetTexture(StringArg(L, 2), IntArg(L, 3));
    return 0;
}

int SetCtrlColorHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetColor(FloatArg(L, 2), FloatArg(L, 3), FloatArg(L, 4), IntArg(L, 5));
    return 0;
}

int SetCtrlTextHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetText(StringArg(L, 2), IntArg(L, 3));
    return 0;
}

int SetCtrlFontHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetFont(StringArg(L, 2), IntArg(L, 3));
    return 0;
}

int SetCtrlAlignHost(lua_State* L)
{
    if (vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L)))
        control->SetAlign(IntArg(L, 2), IntArg(L, 3));
    return 0;
}

// drawFrameCtrlInnerRect and setButtonSingleFrame: the boolean switch that is the first
// operation a control class adds to the base. It goes by the control's real class; each
// class with such a switch has one line here.
int SetFirstSwitchHost(lua_State* L)
{
    vgk::cCtrl* control = CtrlArg(L, 1, SelfName(L));
    if (!control)
        return 0;
    const bool on = BoolArg(L, 2);
    // The class decides, not the Lua name: drawFrameCtrlInnerRect called on a button sets its
    // single-frame switch, and the other way round.
    if (auto* frame = dynamic_cast<vgk::cFrameCtrl*>(control))
        frame->DrawInnerRect(on);
    else if (auto* button = dynamic_cast<vgk::cButtonSysCtrl*>(control))
        button->SetSingleFrame(on);
    else
        Log(SelfName(L), "^5", "A %s has no such switch", control->GetClassName());
    return 0;
}

int SetProgressBarVerticalHost(lua_State* L)
{
    if (auto* bar = CtrlOfClass<vgk::cProgressBarSysCtrl>(L, "cProgressBarSysCtrl"))
        bar->SetVertical(BoolArg(L, 2));
    return 0;
}

int SetSliderMinMaxHost(lua_State* L)
{
    if (auto* slider = CtrlOfClass<vgk::cSliderCtrl>(L, "cSliderCtrl"))
        slider->SetMinMax(FloatArg(L, 2), FloatArg(L, 3));
    return 0;
}

int SetSliderVerticalHost(lua_State* L)
{
    if (auto* slider = CtrlOfClass<vgk::cSliderCtrl>(L, "cSliderCtrl"))
        slider->SetVertical(BoolArg(L, 2));
    return 0;
}

int SetEditMaxLengthHost(lua_State* L)
{
    if (auto* edit = CtrlOfClass<vgk::cEditCtrl>(L, "cEditCtrl"))
    {
        const int length = IntArg(L, 2);
        // Negative lengths become 0; a plain cast would turn -1 into 4294967295.
        edit->SetMaxLength(length > 0 ? static_cast<unsigned>(length) : 0u);
    }
    return 0;
}

int SetListMultiselectHost(lua_State* L)
{
    if (auto* list = CtrlOfClass<vgk::cListCtrl>(L, "cListCtrl"))
        list->SetMultiselect(BoolArg(L, 2));
    return 0;
}

// In the order scripts have always seen them defined.
const HostFunction kHostFunctions[] = {
    {"setWindowTitle", SetWindowTitleHost, nullptr},
    {"setLocale", SetLocaleHost, nullptr},
    {"changeLocale", ChangeLocaleHost, nullptr},
    {"createFont", CreateFontHost, nullptr},
    {"initFont", InitFontHost, nullptr},
    {"setFontTexture", SetFontTextureHost, nullptr},
    {"setFontTransform", SetFontTransformHost, nullptr},
    {"fillFont", FillFontHost, nullptr},
    {"setWndActive", SetWndActiveHost, nullptr},
    {"setWndModal", SetWndModalHost, nullptr},
    {"dump", DumpHost, nullptr},
    {"createCtrl", CreateCtrlHost, MakeCtrl<vgk::cCtrl>},
    {"setCtrlRect", SetCtrlRectHost, nullptr},
    {"setCtrlUVRect", SetCtrlUVRectHost, nullptr},
    {"setCtrlFrame", SetCtrlFrameHost, nullptr},
    {"setCtrlUVFrame", SetCtrlUVFrameHost, nullptr},
    {"showCtrl", ShowCtrlHost, nullptr},
    {"enableCtrl", EnableCtrlHost, nullptr},
    {"ignoreCtrl", IgnoreCtrlHost, nullptr},
    {"setCtrlTexture", SetCtrlTextureHost, nullptr},
    {"setCtrlColor", SetCtrlColorHost, nullptr},
    {"setCtrlText", SetCtrlTextHost, nullptr},
    {"setCtrlFont", SetCtrlFontHost, nullptr},
    {"setCtrlAlign", SetCtrlAlignHost, nullptr},
    {"createImageCtrl", CreateCtrlHost, MakeCtrl<vgk::cImageCtrl>},
    {"createLabelCtrl", CreateCtrlHost, MakeCtrl<vgk::cLabelCtrl>},
    {"createFrameCtrl", CreateCtrlHost, MakeCtrl<vgk::cFrameCtrl>},
    {"drawFrameCtrlInnerRect", SetFirstSwitchHost, nullptr},
    {"createProgressBarSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cProgressBarSysCtrl>},
    {"setProgressBarSysCtrlVertical", SetProgressBarVerticalHost, nullptr},
    {"createTextBoxSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cTextBoxSysCtrl>},
    {"createSliderSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cSliderSysCtrl>},
    {"setSliderCtrlMinMax", SetSliderMinMaxHost, nullptr},
    {"setSliderCtrlVertical", SetSliderVerticalHost, nullptr},
    {"createButtonSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cButtonSysCtrl>},
    {"setButtonSingleFrame", SetFirstSwitchHost, nullptr},
    {"createLinkSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cLinkSysCtrl>},
    {"createEditSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cEditSysCtrl>},
    {"setEditCtrlMaxLength", SetEditMaxLengthHost, nullptr},
    {"createCheckBoxSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cCheckBoxSysCtrl>},
    {"createListSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cListSysCtrl>},
    {"setListSysCtrlMultiselect", SetListMultiselectHost, nullptr},
    {"createToolbarSysCtrl", CreateCtrlHost, MakeCtrl<vgk::cToolbarSysCtrl>},
};

void PushHost(lua_State* L, const HostFunction& host)
{
    // The closure holds the address of the entry and not a copy, so the entry must neither move
    // nor be destroyed while Lua can call the function. The const_cast is there because Lua takes
    // a plain void pointer; Self reads it back as const.
    lua_pushlightuserdata(L, const_cast<HostFunction*>(&host));
    lua_pushcclosure(L, host.function, 1);
    lua_setglobal(L, host.name);
}

void PushField(lua_State* L, const char* name)
{
    // Expects the table on top of the stack. The pushed key moves the table to -2, and lua_rawget
    // replaces the key with the value, nil if absent, which the caller has to pop.
    lua_pushstring(L, name);
    lua_rawget(L, -2); // no metamethods: a script's table cannot run code from here
}

} // namespace

void RegisterGuiBindings()
{
    lua_State* L = g_script;
    if (!L)
        return;
    // Horizontal and vertical flags use separate bits, so a script can add one of each: Right +
    // Bottom is 0x04 + 0x20 = 0x24.
    RunScriptBuffer("align = { None = 0x00, Left = 0x01, Center = 0x02, Right = 0x04, "
                    "Top = 0x08, Middle = 0x10, Bottom = 0x20 }");
    // The entries are static, so their addresses stay valid for the closures.
    for (const HostFunction& host : kHostFunctions)
        PushHost(L, host);
}

// Adds a creator from outside the table above; a null state, name or factory is ignored. The name
// is copied, so the caller's string need not outlive the call.
void RegisterCtrlCreator(lua_State* L, const char* luaName, CtrlFactory factory)
{
    if (!L || !luaName || !factory)
        return;
    // Entries stay put for the closures that point at them.
    struct Creator
    {
        std::string name;
        HostFunction host;
    };
    // A deque does not move its elements on push_back, where a growing vector would and leave
    // earlier closures with stale pointers.
    static std::deque<Creator> creators;
    creators.push_back({luaName, {nullptr, CreateCtrlHost, factory}});
    Creator& creator = creators.back();
    // Set after the entry is in its final place: a short string may keep its characters inside the
    // object, so a pointer taken before the move could be left dangling.
    creator.host.name = creator.name.c_str();
    PushHost(L, creator.host);
}

bool ReadNumberField(lua_State* L, const char* name, double& value)
{
    PushField(L, name);
    // Looks at the actual type, so the string "5" is not taken for a number. When the field is
    // missing or of another type, value stays as it was, which lets callers preset a default.
    const bool found = lua_type(L, -1) == LUA_TNUMBER;
    if (found)
        value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return found;
}

bool ReadStringField(lua_State* L, const char* name, std::string& value)
{
    PushField(L, name);
    // lua_tolstring would also accept a number and convert it; the type test keeps numbers out.
    const bool found = lua_type(L, -1) == LUA_TSTRING;
    if (found)
    {
        size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        // Copied before the pop, as Lua guarantees the pointer just while the value is on the
        // stack. The explicit length keeps embedded zero bytes.
        value.assign(text, length);
    }
    lua_pop(L, 1);
    return found;
}

namespace
{
void ReadFloatField(lua_State* L, const char* name, float& value)
{
    double number = 0.0;
    if (ReadNumberField(L, name, number))
        value = ToFloat(number);
}

void ReadIntField(lua_State* L, const char* name, int& value)
{
    double number = 0.0;
    if (ReadNumberField(L, name, number))
        value = ToInt(number);
}
} // namespace

bool ReadRectArg(lua_State* L, float& x, float& y, float& w, float& h)
{
    // Zeroed first, because the field readers skip what is missing: { x = 5, w = 10 } gives 5, 0,
    // 10, 0.
    x = y = w = h = 0.0f;
    if (!lua_istable(L, 2))
        return false;
    // The field readers look at the top of the stack, so the table is pushed again there and
    // popped once the fields are read.
    lua_pushvalue(L, 2);
    ReadFloatField(L, "x", x);
    ReadFloatField(L, "y", y);
    ReadFloatField(L, "w", w);
    ReadFloatField(L, "h", h);
    lua_pop(L, 1);
    return true;
}

bool ReadPointArg(lua_State* L, float& x, float& y)
{
    // Same scheme as ReadRectArg, but for the table in argument 3.
    x = y = 0.0f;
    if (!lua_istable(L, 3))
        return false;
    lua_pushvalue(L, 3);
    ReadFloatField(L, "x", x);
    ReadFloatField(L, "y", y);
    lua_pop(L, 1);
    return true;
}

bool ReadFontSymbol(lua_State* L, FontSymbolDesc& desc)
{
    // Just ch is reset here. A number field that the table leaves out keeps whatever desc held
    // before the call.
    desc.ch.clear();
    if (!lua_istable(L, -1))
        return false;
    ReadStringField(L, "ch", desc.ch);
    ReadFloatField(L, "fWidth", desc.fWidth);
    ReadIntField(L, "u", desc.u);
    ReadIntField(L, "v", desc.v);
    ReadIntField(L, "cu", desc.cu);
    ReadIntField(L, "cv", desc.cv);
    ReadFloatField(L, "fBearingX", desc.fBearingX);
    ReadFloatField(L, "dx", desc.dx);
    return true;
}

bool ReadFontSymbolArray(lua_State* L, std::vector<FontSymbolDesc>& symbols)
{
    if (!lua_istable(L, 2))
        return false;
    // The raw length of the table, so entries are expected at 1 to n without gaps; named keys are
    // not counted.
    const int count = static_cast<int>(lua_objlen(L, 2));
    // One description is reused for the whole array, so a number field left out of an entry
    // carries over from the entry before it.
    FontSymbolDesc desc;
    for (int i = 1; i <= count; ++i)
    {
        lua_rawgeti(L, 2, i);
        ReadFontSymbol(L, desc);
        // Appended to what the vector already holds, one element per index; an entry that is not a
        // table adds one with an empty ch.
        symbols.push_back(desc);
        lua_pop(L, 1);
    }
    return true;
}

int FillFontSymbols(vgk::cFont* font, const std::vector<FontSymbolDesc>& symbols)
{
    // The return value goes to the script as it is: 1 means no font and nothing added, 0 means
    // done.
    if (!font)
        return 1;
    for (const FontSymbolDesc& s : symbols)
        font->AddSymbol(s.fWidth, s.ch,
                        rect{static_cast<float>(s.u), static_cast<float>(s.v),
                             static_cast<float>(s.cu), static_cast<float>(s.cv)},
                        s.fBearingX, s.dx);
    return 0;
}

void SetLocaleString(const std::string& key, const std::string& text)
{
    (*gLocaleTable)[key] = text;
}

int DumpTextures()
{
    LogPrint("Dump textures:\n");
    uint64_t total = 0;
    for (const auto& entry : g_textureRegistry)
    {
        // Names registered without an object behind them are left out of the listing.
        if (!entry.second)
            continue;
        uint64_t bytes = 0;
        const std::string row = entry.second->Dump(bytes);
        LogPrint("%s\n", row);
        // Dump reports 0 bytes for a texture that is not on the device, so the total covers device
        // textures alone. A single 4 x 4 texture of 64 bytes shows as 0.06 KB.
        total += bytes;
    }
    LogPrint("  ----------------\n");
    LogPrint("  Total size: %.2f KB\n", static_cast<double>(total) / 1024.0);
    return 0;
}

vgk::cWindow* WindowArg(lua_State* L, int index, const char* function)
{
    // lua_touserdata gives null for numbers, strings, tables and missing arguments, so those end
    // in the same warning as a window that no longer exists.
    void* handle = lua_touserdata(L, index);
    if (!vgk::cWindow::IsLive(handle))
    {
        Log(function, "^5", "Argument %i is not a window", index);
        return nullptr;
    }
    return static_cast<vgk::cWindow*>(handle);
}

vgk::cCtrl* CtrlArg(lua_State* L, int index, const char* function)
{
    void* handle = lua_touserdata(L, index);
    if (!vgk::cCtrl::IsLive(handle))
    {
        Log(function, "^5", "Argument %i is not a control", index);
        return nullptr;
    }
    // A static_cast from a void pointer adjusts nothing, so a handle has to be pushed to Lua as a
    // pointer to cCtrl itself, not to a derived class that might place its base elsewhere.
    return static_cast<vgk::cCtrl*>(handle);
}

vgk::cFont* FontArg(lua_State* L, int index, const char* function)
{
    void* handle = lua_touserdata(L, index);
    // The handle is compared with the registered addresses and not dereferenced, so a stale or
    // foreign pointer simply finds no match. The null test keeps a null handle from matching an
    // empty registry entry.
    for (const auto& entry : g_fontRegistry)
        if (handle && entry.second.get() == handle)
            return entry.second.get();
    Log(function, "^5", "Argument %i is not a font", index);
    return nullptr;
}
