#pragma once
// What InitPaths could not find, for the log once it exists.

#include <string>

// The "{AppPath}" used because the system gave no user data folder; empty when it did.
const std::string& AppPathFallback();
