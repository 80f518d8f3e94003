#pragma once
// What the GUI, the console and the Lua bindings ask of the running program. The platform's
// engine core provides it at start-up; without one those calls do nothing.

#include <string>

class cGUI;

class cEngineHost
{
public:
    virtual ~cEngineHost() = default;

    virtual cGUI* GetGUI() const = 0;
    virtual bool IsCJK() const = 0;
    virtual void SetWindowTitle(const std::string& text) = 0;
    virtual void ChangeLocale(const std::string& name) = 0;
    // A console line run as Lua: 0 on success, else the Lua status code.
    virtual int RunConsoleLine(const std::string& line) = 0;
};

// Null until the engine core is built and after it is gone.
extern cEngineHost* g_engineHost;
