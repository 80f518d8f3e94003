#pragma once
// What InitPaths could not find, for the log and the start's words once they exist.

#include <string>

// The "{AppPath}" that could not be made, as no user data folder could; empty when it was.
const std::string& AppPathFallback();
// Whether the system names a folder for the user's data at all (an absolute XDG_DATA_HOME or
// HOME, or the account's home); without one "{AppPath}" names a place nothing can be made.
bool HasUserDataFolder();
// The game's folder, or one on its way, that another user owns and the game does not use
// ("{AppPath}" then names a place nothing can be made); empty when there is none.
const std::string& ForeignAppFolder();
// Why the existing "{AppPath}" stays open to other users (an errno value), else 0.
int AppFolderOpenToOthers();
