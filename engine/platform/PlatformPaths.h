#pragma once
// What InitPaths could not find, for the log once it exists.

#include <string>

// The "{AppPath}" that could not be made, as no user data folder could; empty when it was.
const std::string& AppPathFallback();
