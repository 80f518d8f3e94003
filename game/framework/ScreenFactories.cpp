/*
 * Keeps one table from screen names to factory functions, which CreateScreen looks up and calls.
 */
#include "game/framework/ScreenFactories.h"

#include "engine/log/Log.h"

#include <map>

namespace
{
std::map<std::string, ScreenFactory>& Factories()
{
    // Built on first use, so even a registration made before main starts finds the table ready.
    static std::map<std::string, ScreenFactory> factories;
    return factories;
}
}  // namespace

void SetScreenFactory(const std::string& name, ScreenFactory factory)
{
    // A null factory removes the name, so a stored entry can be called without a check.
    if (factory)
        Factories()[name] = factory;
    else
        Factories().erase(name);
}

vgk::cWidget* CreateScreen(const std::string& name)
{
    const auto found = Factories().find(name);
    if (found == Factories().end())
    {
        Log("cTolvar", "^5", "Screen '%s' is not available", name);
        return nullptr;
    }
    return found->second();
}
