#pragma once
// The game's Lua functions for the splash, the load queue, sprite descriptions and the game's
// controls, and the workers behind them. Handles from scripts are checked against the live
// objects of their kind: a bad one is logged and the call ignored.

#include "engine/files/FilePath.h"

#include <string>
#include <vector>

struct lua_State;
struct cTextureInfoExNode;
class cTextureInfoEx;

// The engine's GUI bindings first, then the game's 17 functions.
void RegisterGameLuaFunctions();

// Texture names kept until exit; nothing reads them.
extern std::vector<std::string> g_compressionExcludes;

// 1 when the folder does not exist; otherwise every "png", "jpg" and "pvr" file of it (not
// of its sub-folders) is queued, or reloaded at once.
int QueueTextureFolder(const cFilePath& folder, bool deferred);
int UpdateTextureFolder(const cFilePath& folder);
// 0 when a sample of an "ogg" file was queued, else 1.
int QueueSound(const cFilePath& file, int playbacks);
int QueueSoundFolder(const cFilePath& folder);
// Existing "ogg" files only; always 0.
int QueueMusic(const cFilePath& file);
int QueueStream(const cFilePath& file);
cTextureInfoEx* NewTextureInfoEx(const std::string& name);
// 1 without a description; else the texture of that name (none when not registered) and the
// frames are set, and the answer is 0.
int SetTextureInfoExNodes(cTextureInfoEx* info, const std::string& textureName,
                          const std::vector<cTextureInfoExNode>& nodes, float fps);
// Argument 3 as an array of frame tables; false when it is not a table.
bool ReadTextureInfoExNodes(lua_State* L, std::vector<cTextureInfoExNode>& nodes);
// The table on top of the stack; numeric fields are copied, everything else stays 0.
void ReadTextureInfoExNode(lua_State* L, cTextureInfoExNode& node);
