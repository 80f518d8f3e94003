/*
 * Creates fonts by name and resets an existing one in place, so pointers to it stay valid.
 */
#include "engine/render/FontRegistry.h"

std::map<std::string, std::shared_ptr<vgk::cFont>> g_fontRegistry;

vgk::cFont* RegisterFont(const std::string& name)
{
    std::shared_ptr<vgk::cFont>& entry = g_fontRegistry[name];
    if (entry)
        entry->Reset();
    else
        entry = std::make_shared<vgk::cFont>();
    return entry.get();
}
