#pragma once
// Fonts by name, shared by pointer.

#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <string>

extern std::map<std::string, std::shared_ptr<vgk::cFont>> g_fontRegistry;

// The font of that name, reset, or a new one stored under it.
vgk::cFont* RegisterFont(const std::string& name);
