#pragma once
// What the player reads when a save fails: the locale's message under a key, with the cause of
// the failed write put in plain words into its "%s".

#include <string>

// The cause is an errno value: no space left, a folder that cannot be written, or else the
// system's own words for it.
std::string SaveFailureText(const std::string& key, int error);
// The cause alone, in the same words.
std::string SaveFailureCause(int error);
