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
// application with its Lua functions, headless and silent. The log reaches its file only: the
// console's lines would grow for thousands of runs until their cap.
void StartFuzzApp();
// Takes from the state what reaches the machine (processes, files, native modules), then: a Lua
// error once a run passes kFuzzInstructions instructions or the state holds more than
// kFuzzMemory bytes; each run starts counting afresh.
constexpr int kFuzzInstructions = 2000000;
constexpr size_t kFuzzMemory = 64u * 1024u * 1024u;
// BoundLuaState also keeps a copy of the globals as they are then.
void BoundLuaState(lua_State* L);
void RestartLuaBound(lua_State* L);
// After a run: the globals back as BoundLuaState found them and everything else collected, so
// that a run frees what it made and the fuzzer keeps checking for leaks.
void ResetLuaState(lua_State* L);
