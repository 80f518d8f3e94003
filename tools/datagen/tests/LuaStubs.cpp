#include "LuaStubs.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <cstdint>
#include <filesystem>

namespace {

// Handles are numbers dressed as light userdata and are never dereferenced: a base plus an index.
// The bases lie 1048576 apart, so a handle of the wrong kind falls out of range as long as no
// vector grows that long. Controls count from 1, below all of these.
constexpr intptr_t kWindowBase = 1 << 20;
constexpr intptr_t kFontBase = 2 << 20;
constexpr intptr_t kSpriteBase = 3 << 20;
constexpr intptr_t kSplashBase = 4 << 20;

LuaStubs* Self(lua_State* L) {
  return static_cast<LuaStubs*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// Gives the index behind a handle. luaL_error does not return, so a caller can index with the
// result unchecked. Window handle 1048578 gives 2, which needs at least three windows; taken for a
// control it gives 1048577 and fails.
intptr_t Handle(lua_State* L, int index, intptr_t base, const char* what, size_t count) {
  if (!lua_islightuserdata(L, index)) luaL_error(L, "argument %d is not a %s handle", index, what);
  const intptr_t h = reinterpret_cast<intptr_t>(lua_touserdata(L, index)) - base;
  if (h < 0 || size_t(h) >= count) luaL_error(L, "argument %d is not a %s handle", index, what);
  return h;
}

// Lua counts numbers as strings, so a numeric argument passes here too.
std::string String(lua_State* L, int index) {
  if (!lua_isstring(L, index)) luaL_error(L, "argument %d is not a string", index);
  return lua_tostring(L, index);
}

// Strict, unlike Lua's own truth test: nil, 0 or an omitted argument is an error.
bool Bool(lua_State* L, int index) {
  if (!lua_isboolean(L, index)) luaL_error(L, "argument %d is not a boolean", index);
  return lua_toboolean(L, index) != 0;
}

float Number(lua_State* L, int index) {
  if (!lua_isnumber(L, index)) luaL_error(L, "argument %d is not a number", index);
  return float(lua_tonumber(L, index));
}

// A missing or non-numeric field reads as 0, so callers that must tell the two apart check first.
// The stack is left as it was.
float Field(lua_State* L, int table, const char* name) {
  lua_getfield(L, table, name);
  const float v = lua_isnumber(L, -1) ? float(lua_tonumber(L, -1)) : 0.0f;
  lua_pop(L, 1);
  return v;
}

StubRect Rect(lua_State* L, int index) {
  if (!lua_istable(L, index)) luaL_error(L, "argument %d is not a rectangle", index);
  return StubRect{Field(L, index, "x"), Field(L, index, "y"), Field(L, index, "w"), Field(L, index, "h")};
}

// Replaces the variable only at the very start of the path: "{StaticPath}/texture" becomes dataDir
// + "/texture", and other paths pass unchanged.
std::string Expand(const LuaStubs* self, std::string path) {
  const std::string var = "{StaticPath}";
  if (path.compare(0, var.size(), var) == 0) path = self->dataDir + path.substr(var.size());
  return path;
}

// The reference points into the controls vector, so it holds only until the next control is
// created.
StubControl& Control(lua_State* L) {
  LuaStubs* self = Self(L);
  return self->controls[Handle(L, 1, 1, "control", self->controls.size())];
}

int Create(lua_State* L) {
  LuaStubs* self = Self(L);
  const intptr_t w = Handle(L, 1, kWindowBase, "window", self->windows.size());
  StubControl c;
  c.window = int(w);
  c.name = String(L, 2);
  c.kind = lua_tostring(L, lua_upvalueindex(2));
  // The index is taken before the control is appended; after that the size is index + 1, which
  // serves as the handle. The first control has index 0 and handle 1, so a null handle is never a
  // control.
  self->windows[w].controls.push_back(int(self->controls.size()));
  self->controls.push_back(c);
  lua_pushlightuserdata(L, reinterpret_cast<void*>(intptr_t(self->controls.size())));
  return 1;
}

// Every control setter: checks the control and records what the checks need.
int Setter(lua_State* L) {
  StubControl& c = Control(L);
  const std::string fn = lua_tostring(L, lua_upvalueindex(2));
  if (fn == "setCtrlRect" || fn == "setCtrlFrame") {
    // Both calls append to one list in call order, so the last entry is the one in force.
    c.rects.push_back(Rect(L, 2));
  } else if (fn == "setCtrlUVRect" || fn == "setCtrlUVFrame") {
    const StubRect r = Rect(L, 2);
    // The small excess over 1 lets through fractions whose float sum lands just above it.
    if (r.x < 0 || r.y < 0 || r.x + r.w > 1.0001f || r.y + r.h > 1.0001f)
      luaL_error(L, "%s: texture rectangle outside the texture", fn.c_str());
  } else if (fn == "setCtrlTexture") {
    c.textures.push_back(String(L, 2));
  } else if (fn == "setCtrlText") {
    c.texts.push_back(String(L, 2));
  } else if (fn == "setCtrlFont") {
    c.fonts.push_back(String(L, 2));
  } else if (fn == "setCtrlColor") {
    for (int i = 2; i <= 4; ++i)
      if (Number(L, i) < 0 || Number(L, i) > 1) luaL_error(L, "setCtrlColor: component outside 0..1");
  } else if (fn == "setCtrlAlign" || fn == "setEditCtrlMaxLength") {
    Number(L, 2);
  } else if (fn == "setSliderCtrlMinMax") {
    Number(L, 2), Number(L, 3);
  } else if (fn == "ignoreCtrl") {
    c.ignored = Bool(L, 2);
  } else {
    // The remaining registered setters take a single boolean. One with other arguments needs its
    // own branch above.
    Bool(L, 2);
  }
  return 0;
}

int WindowFlag(lua_State* L) {
  LuaStubs* self = Self(L);
  StubWindow& w = self->windows[Handle(L, 1, kWindowBase, "window", self->windows.size())];
  const bool value = Bool(L, 2);
  // activeSet notes that the call was made at all, whatever value it passed.
  if (std::string(lua_tostring(L, lua_upvalueindex(2))) == "setWndActive")
    w.activeSet = true, w.active = value;
  else
    w.modal = value;
  return 0;
}

int SetLocale(lua_State* L) {
  Self(L)->locale[String(L, 1)] = String(L, 2);
  return 0;
}

int CreateFont(lua_State* L) {
  LuaStubs* self = Self(L);
  StubFont f;
  f.name = String(L, 1);
  self->fonts.push_back(f);
  lua_pushlightuserdata(L, reinterpret_cast<void*>(kFontBase + intptr_t(self->fonts.size()) - 1));
  return 1;
}

StubFont& Font(lua_State* L) {
  LuaStubs* self = Self(L);
  return self->fonts[Handle(L, 1, kFontBase, "font", self->fonts.size())];
}

int InitFont(lua_State* L) {
  StubFont& f = Font(L);
  // These are checked for type only; the height is the one value kept.
  String(L, 2), String(L, 3), Number(L, 4);
  f.height = Number(L, 5);
  return 0;
}

int SetFontTexture(lua_State* L) {
  StubFont& f = Font(L);
  f.texture = String(L, 2);
  f.textureWidth = int(Number(L, 3));
  // Without a height the texture is square: 512 alone means 512 by 512. fillFont checks glyphs
  // against this size, so it has to be set first.
  f.textureHeight = lua_isnumber(L, 4) ? int(lua_tonumber(L, 4)) : f.textureWidth;
  return 0;
}

int SetFontTransform(lua_State* L) {
  Font(L);
  Number(L, 2), Number(L, 3), Number(L, 4);
  return 0;
}

int FillFont(lua_State* L) {
  StubFont& f = Font(L);
  luaL_checktype(L, 2, LUA_TTABLE);
  const int n = int(lua_objlen(L, 2));
  for (int i = 1; i <= n; ++i) {
    lua_rawgeti(L, 2, i);
    // An absolute index, since the lookups below push values and would shift a relative one.
    const int t = lua_gettop(L);
    lua_getfield(L, t, "ch");
    const std::string ch = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    // Checked before Field reads them, because Field would quietly turn a missing metric into 0.
    for (const char* k : {"fWidth", "u", "v", "cu", "cv", "fBearingX", "dx"}) {
      lua_getfield(L, t, k);
      if (!lua_isnumber(L, -1)) luaL_error(L, "fillFont: glyph %d lacks %s", i, k);
      lua_pop(L, 1);
    }
    // Glyph boxes are in texture pixels: u 500 with cu 16 ends at 516 and fails on a texture 512
    // wide.
    const float u = Field(L, t, "u"), v = Field(L, t, "v"), cu = Field(L, t, "cu"), cv = Field(L, t, "cv");
    if (u + cu > f.textureWidth || v + cv > f.textureHeight) luaL_error(L, "fillFont: glyph %d outside", i);
    // The set belongs to the font, so a repeat in a later fillFont call fails as well. Glyphs
    // without "ch" count as the empty string, so a second one is a repeat.
    if (!f.characters.insert(ch).second) luaL_error(L, "fillFont: glyph %s twice", ch.c_str());
    f.advances[ch] = Field(L, t, "dx");
    lua_pop(L, 1);
  }
  lua_pushnumber(L, 0);
  return 1;
}

int CreateSprite(lua_State* L) {
  LuaStubs* self = Self(L);
  StubSprite s;
  s.name = String(L, 1);
  self->sprites.push_back(s);
  lua_pushlightuserdata(L, reinterpret_cast<void*>(kSpriteBase + intptr_t(self->sprites.size()) - 1));
  return 1;
}

int AddSpriteNodes(lua_State* L) {
  LuaStubs* self = Self(L);
  StubSprite& s = self->sprites[Handle(L, 1, kSpriteBase, "sprite", self->sprites.size())];
  s.texture = String(L, 2);
  luaL_checktype(L, 3, LUA_TTABLE);
  for (int i = 1; i <= int(lua_objlen(L, 3)); ++i) {
    lua_rawgeti(L, 3, i);
    std::map<std::string, float> node;
    // Unlike glyph metrics, missing node fields are accepted and stored as 0.
    for (const char* k : {"dx", "dy", "u", "v", "cu", "cv", "w", "h"}) node[k] = Field(L, lua_gettop(L), k);
    s.frames.push_back(node);
    lua_pop(L, 1);
  }
  s.fps = Number(L, 4);
  lua_pushnumber(L, 0);
  return 1;
}

// Folder and file loaders: the paths must name what the data set holds.
int Loader(lua_State* L) {
  LuaStubs* self = Self(L);
  const std::string fn = lua_tostring(L, lua_upvalueindex(2));
  const std::string path = String(L, 1);
  const std::string full = Expand(self, path);
  // The three names listed take a file; the other registered loaders take a folder.
  const bool folder = fn != "loadMusic" && fn != "loadSound" && fn != "loadStream";
  if (folder ? !std::filesystem::is_directory(full) : !std::filesystem::is_regular_file(full))
    luaL_error(L, "%s: %s does not exist", fn.c_str(), full.c_str());
  if (fn == "loadTextures") {
    Bool(L, 2);
    self->queuedTextureFolders.push_back(full);
  } else if (fn == "updateTextures") {
    self->updatedFolders.push_back(full);
  } else if (fn == "loadSounds") {
    self->queuedSoundFolders.push_back(full);
  } else {
    // loadMusic, loadSound and loadStream all land here, so the count of queued music covers all
    // three.
    self->queuedMusic.push_back(full);
  }
  lua_pushnumber(L, 0);
  return 1;
}

int SplashColor(lua_State* L) {
  Handle(L, 1, kSplashBase, "splash", 1);
  for (int i = 2; i <= 4; ++i) Number(L, i);
  return 0;
}

int SplashNode(lua_State* L) {
  Handle(L, 1, kSplashBase, "splash", 1);
  Number(L, 2);
  // Every node gets this same handle, one above the splash's own, so images of all nodes gather in
  // one list and the splash itself is refused as a node.
  lua_pushlightuserdata(L, reinterpret_cast<void*>(kSplashBase + 1));
  return 1;
}

int SplashImage(lua_State* L) {
  Handle(L, 1, kSplashBase + 1, "splash node", 1);
  Self(L)->splashImages.push_back(String(L, 2));
  for (int i = 3; i <= 6; ++i) Number(L, i);
  return 0;
}

}  // namespace

LuaStubs::LuaStubs(const std::string& dir) : dataDir(dir), m_lua(luaL_newstate()) {
  luaL_openlibs(m_lua);
  luaL_dostring(m_lua, "align = { None = 0x00, Left = 0x01, Center = 0x02, Right = 0x04, Top = 0x08, "
                       "Middle = 0x10, Bottom = 0x20 }");
  // The second upvalue is the registered name, by which one C function serves several Lua names.
  // The first is this object's address, so the object must stay where it is while the state lives.
  auto reg = [this](const char* name, lua_CFunction fn) {
    lua_pushlightuserdata(m_lua, this);
    lua_pushstring(m_lua, name);
    lua_pushcclosure(m_lua, fn, 2);
    lua_setglobal(m_lua, name);
  };
  for (const char* kind : {"Ctrl", "ImageCtrl", "LabelCtrl", "FrameCtrl", "ProgressBarSysCtrl",
                           "TextBoxSysCtrl", "SliderSysCtrl", "ButtonSysCtrl", "LinkSysCtrl", "EditSysCtrl",
                           "CheckBoxSysCtrl", "ListSysCtrl", "ToolbarSysCtrl", "EditorToolbarCtrl", "FaceCtrl",
                           "CupCtrl", "AnimationCtrl", "BonusCtrl"}) {
    // Here the second upvalue is the bare kind, which Create stores as the control's kind.
    lua_pushlightuserdata(m_lua, this);
    lua_pushstring(m_lua, kind);
    lua_pushcclosure(m_lua, Create, 2);
    lua_setglobal(m_lua, (std::string("create") + kind).c_str());
  }
  // A function that is not registered is nil in Lua, so a script calling it fails: a new engine
  // call in a layout must be added to these lists.
  for (const char* fn : {"setCtrlRect", "setCtrlUVRect", "setCtrlFrame", "setCtrlUVFrame", "showCtrl",
                         "enableCtrl", "ignoreCtrl", "setCtrlTexture", "setCtrlColor", "setCtrlText",
                         "setCtrlFont", "setCtrlAlign", "drawFrameCtrlInnerRect", "setProgressBarSysCtrlVertical",
                         "setSliderCtrlMinMax", "setSliderCtrlVertical", "setButtonSingleFrame",
                         "setEditCtrlMaxLength", "setListSysCtrlMultiselect"})
    reg(fn, Setter);
  reg("setWndActive", WindowFlag);
  reg("setWndModal", WindowFlag);
  reg("setLocale", SetLocale);
  reg("createFont", CreateFont);
  reg("initFont", InitFont);
  reg("setFontTexture", SetFontTexture);
  reg("setFontTransform", SetFontTransform);
  reg("fillFont", FillFont);
  reg("createTextureInfoEx", CreateSprite);
  reg("addTextureInfoExNodes", AddSpriteNodes);
  for (const char* fn : {"loadTextures", "updateTextures", "loadSounds", "loadSound", "loadMusic", "loadStream"})
    reg(fn, Loader);
  reg("setSplashBackColor", SplashColor);
  reg("addSplashNode", SplashNode);
  reg("addSplashNodeImage", SplashImage);
}

LuaStubs::~LuaStubs() { lua_close(m_lua); }

bool LuaStubs::RunFile(const std::string& path, std::string& error) {
  // Loading and running both leave their error message on the stack, so one branch reads and pops
  // it.
  if (luaL_loadfile(m_lua, path.c_str()) != 0 || lua_pcall(m_lua, 0, 0, 0) != 0) {
    error = lua_tostring(m_lua, -1);
    lua_pop(m_lua, 1);
    return false;
  }
  return true;
}

bool LuaStubs::CallFill(const std::string& function, const std::string& windowName, std::string& error) {
  lua_getglobal(m_lua, function.c_str());
  if (!lua_isfunction(m_lua, -1)) {
    lua_pop(m_lua, 1);
    error = function + " is not defined";
    return false;
  }
  intptr_t handle = kSplashBase;
  if (function == "FillWindow") {
    StubWindow window;
    window.name = windowName;
    // Appended before the call, since the script's first createXxx already looks the window up. It
    // stays in the list even if the call fails.
    windows.push_back(window);
    handle = kWindowBase + intptr_t(windows.size()) - 1;
  }
  lua_pushlightuserdata(m_lua, reinterpret_cast<void*>(handle));
  if (lua_pcall(m_lua, 1, 0, 0) != 0) {
    error = lua_tostring(m_lua, -1);
    lua_pop(m_lua, 1);
    return false;
  }
  // Otherwise a layout that forgot its function would silently run the previous one. Each CallFill
  // therefore needs a RunFile before it.
  lua_pushnil(m_lua);
  lua_setglobal(m_lua, function.c_str());  // the next layout must define its own
  return true;
}

const StubWindow& LuaStubs::Window(const std::string& name) const {
  // An unknown name gives an empty window, in which Find returns null, so a test fails on its
  // check instead of crashing.
  static const StubWindow none;
  for (const StubWindow& w : windows)
    if (w.name == name) return w;
  return none;
}

// The first control of that name wins. The result points into the controls vector, so comparing
// two pointers compares creation order, and creating another control may invalidate them.
const StubControl* LuaStubs::Find(const StubWindow& window, const std::string& control) const {
  for (int i : window.controls)
    if (controls[i].name == control) return &controls[i];
  return nullptr;
}
