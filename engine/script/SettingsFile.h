#pragma once
// Runs the user's settings file "{AppPath}/conf/settings.lua". The game writes that file and
// runs it at the next start, so it is treated as outside input: it runs in a state of its own
// with no libraries, bounded in time and memory, and only the four globals the game reads
// are copied into the program's state, each only with its expected type.

class cFilePath;

// Answers as luafile: 0 success, 1 unreadable file, else the Lua status code. Globals set
// before a runtime error are still copied.
int RunSettingsFile(const cFilePath& path);
