#pragma once
// A real Lua 5.1 state with recording stand-ins for the engine's and the game's Lua functions, so
// the data set's scripts can be run and checked without the game. Misuse (a window where a
// control belongs, a missing argument) raises a Lua error.
#include <map>
#include <set>
#include <string>
#include <vector>

struct lua_State;

struct StubRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct StubControl {
  int window = -1;
  std::string name;
  std::string kind;  // the creating function without "create"
  std::vector<std::string> texts, textures, fonts;
  std::vector<StubRect> rects;
  bool ignored = false;
};

struct StubWindow {
  std::string name;
  bool activeSet = false, active = false, modal = false;
  std::vector<int> controls;
};

struct StubFont {
  std::string name, texture;
  int textureWidth = 0, textureHeight = 0;
  float height = 0;
  std::map<std::string, float> advances;  // character -> dx
  std::set<std::string> characters;
};

struct StubSprite {
  std::string name, texture;
  std::vector<std::map<std::string, float>> frames;
  float fps = 0;
};

class LuaStubs {
 public:
  explicit LuaStubs(const std::string& dataDir);
  ~LuaStubs();

  // Runs a script file; false with the Lua message in error on failure.
  bool RunFile(const std::string& path, std::string& error);
  // Creates a window, then calls the global function (FillWindow or FillSplash) with its handle.
  bool CallFill(const std::string& function, const std::string& windowName, std::string& error);

  const StubWindow& Window(const std::string& name) const;
  const StubControl* Find(const StubWindow& window, const std::string& control) const;

  std::vector<StubWindow> windows;
  std::vector<StubControl> controls;
  std::vector<StubFont> fonts;
  std::vector<StubSprite> sprites;
  std::map<std::string, std::string> locale;
  std::vector<std::string> queuedTextureFolders, queuedSoundFolders, queuedMusic, updatedFolders;
  std::vector<std::string> splashImages;
  std::string dataDir;

 private:
  lua_State* m_lua;
};
