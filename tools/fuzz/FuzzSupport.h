#pragma once
// What the harnesses share: a private scratch folder for the bytes under test, the real engine
// core and application over temporary folders, and a bound on the engine's Lua state.

#include <cstddef>
#include <cstdint>
#include <string>

struct lua_State;

// A folder of this process under /dev/shm (else /tmp), removed at exit.
const std::string& FuzzFolder();
// Writes the bytes as FuzzFolder()/name and answers the full path.
std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size);
// Once per process: path variables under FuzzFolder(), the engine core and the game's
// application with its Lua functions, headless and silent.
void StartFuzzApp();
// Takes from the state what reaches the machine (processes, files, native modules), then: a Lua
// error once a run passes kFuzzInstructions instructions or the state holds more than
// kFuzzMemory bytes; each run starts counting afresh.
constexpr int kFuzzInstructions = 2000000;
constexpr size_t kFuzzMemory = 64u * 1024u * 1024u;
void BoundLuaState(lua_State* L);
void RestartLuaBound(lua_State* L);
