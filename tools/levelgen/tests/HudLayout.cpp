/*
 * Runs the data set's Lua window layouts against a real GUI and reads back where their controls
 * end up. ReadHudLayout makes the Lua state, registers the game's functions, lets ReadWindows fill
 * both windows through FillLayoutWindow and then destroys the state; the state is global, so these
 * steps depend on their order. Sprite rectangles come from the sprite's text file by a pattern,
 * with no Lua run.
 */
#include "tools/levelgen/tests/HudLayout.h"

#include "engine/files/FilePath.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/script/Script.h"
#include "game/framework/GameLuaFunctions.h"
#include "game/framework/HudPanels.h"

#include <lua.hpp>

#include <fstream>
#include <regex>
#include <sstream>

bool FillLayoutWindow(cGUI& gui, const std::string& dataDir, const std::string& name, vgk::cWindow*& window,
                      std::string& error, vgk::cWindowFunction* function)
{
    window = gui.CreateWnd(name, function);
    if (luafile(cFilePath(dataDir + "/gui/" + name + ".lua")) != 0)
    {
        error = "cannot run the layout " + name;
        return false;
    }
    // Each layout script is expected to define FillWindow, so the one just run has to be called
    // before another layout replaces it.
    lua_getglobal(g_script, "FillWindow");
    lua_pushlightuserdata(g_script, window);
    if (lua_pcall(g_script, 1, 0, 0) != 0)
    {
        error = lua_tostring(g_script, -1);
        // A failed lua_pcall leaves its message on the stack; it is copied to error, then popped
        // to keep the stack level.
        lua_pop(g_script, 1);
        return false;
    }
    return true;
}

namespace
{
bool ControlRect(vgk::cWindow* window, const std::string& name, rect& out, std::string& error)
{
    vgk::cCtrl* control = window->GetCtrl(window->FindCtrl(name));
    if (!control)
    {
        error = "no control " + name;
        return false;
    }
    out = control->GetRect();
    return true;
}

// The windows go before the Lua state that filled them.
bool ReadWindows(const std::string& dataDir, cHudLayout& layout, std::string& error)
{
    cGUI gui(1024.0f, 768.0f, nullptr);
    vgk::cWindow* level = nullptr;
    vgk::cWindow* training = nullptr;
    bool ok = FillLayoutWindow(gui, dataDir, "level", level, error) &&
              FillLayoutWindow(gui, dataDir, "training", training, error) &&
              ControlRect(training, "frame", layout.hintFrame, error);
    for (const std::string& name : HudPanelsOverTheWorld())
    {
        cHudPanel panel{name, {}};
        ok = ok && ControlRect(level, name, panel.area, error);
        layout.panels.push_back(panel);
    }
    return ok;
}
}  // namespace

bool ReadHudLayout(const std::string& dataDir, cHudLayout& layout, std::string& error)
{
    if (!CreateScript())
    {
        error = "no Lua state";
        return false;
    }
    RegisterGameLuaFunctions();
    const bool ok = ReadWindows(dataDir, layout, error);
    DestroyScript();
    return ok;
}

bool ReadSpriteRect(const std::string& dataDir, const std::string& sprite, const vec2& at, rect& out)
{
    std::ifstream file(dataDir + "/texture/world/" + sprite + ".lua");
    if (!file)
        return false;
    std::stringstream text;
    text << file.rdbuf();
    // A dot does not match a line break, so the four numbers must stand on one line.
    static const std::regex kFirstFrame(R"(dx = (-?\d+), dy = (-?\d+),.* w = (\d+), h = (\d+))");
    std::smatch frame;
    const std::string content = text.str();
    if (!std::regex_search(content, frame, kFirstFrame))
        return false;
    // At (100, 200) with dx 20 and dy 10 the rectangle starts at (80, 190).
    out = rect{at.x - std::stof(frame[1]), at.y - std::stof(frame[2]), std::stof(frame[3]), std::stof(frame[4])};
    return true;
}

bool Overlap(const rect& a, const rect& b)
{
    // Strict comparisons let touching edges pass: spans 0 to 32 and 32 to 64 do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
