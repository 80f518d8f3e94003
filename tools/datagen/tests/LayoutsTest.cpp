// Runs every window layout of the built data set in a Lua state with recording stand-ins and checks
// what the window functions will look up, what the texts and textures name, and where things lie.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "LuaStubs.h"
#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/FontAtlas.h"

#include "game/framework/GoldTime.h"
#include "game/framework/HudPanels.h"
#include "game/framework/HudTips.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";

enum class Modal { Yes, No, Either };

struct Expected {
  std::string window, layout;
  Modal modal;
  std::vector<std::pair<std::string, std::string>> controls;  // name, kind of its creator
};

std::vector<std::pair<std::string, std::string>> Numbered(const std::string& prefix, int count,
                                                          const std::string& kind, const std::string& suffix = "") {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 0; i < count; ++i) out.push_back({prefix + std::to_string(i) + suffix, kind});
  return out;
}

std::vector<Expected> Windows() {
  Expected freeze{"freeze", "freeze", Modal::Yes,
                  {{"close", "ButtonSysCtrl"}, {"freeze-", "ButtonSysCtrl"}, {"freeze+", "ButtonSysCtrl"},
                   {"hide-", "ButtonSysCtrl"}, {"hide+", "ButtonSysCtrl"}}};
  for (auto c : Numbered("freeze", 10, "CheckBoxSysCtrl")) freeze.controls.push_back(c);
  for (auto c : Numbered("hide", 10, "CheckBoxSysCtrl")) freeze.controls.push_back(c);
  Expected level{"level", "level", Modal::No,
                 {{"food", "LabelCtrl"}, {"wood", "LabelCtrl"}, {"money", "LabelCtrl"}, {"mana", "LabelCtrl"},
                  {"time", "ProgressBarSysCtrl"}, {"minute", "ProgressBarSysCtrl"}, {"spin", "ImageCtrl"},
                  {"menu", "ButtonSysCtrl"}}};
  for (auto c : Numbered("label_task", 3, "LabelCtrl", "0")) level.controls.push_back(c);
  for (auto c : Numbered("label_task", 3, "LabelCtrl", "1")) level.controls.push_back(c);
  for (auto c : Numbered("image_task", 3, "ImageCtrl")) level.controls.push_back(c);
  for (auto c : Numbered("frame_task", 3, "FrameCtrl")) level.controls.push_back(c);
  for (auto c : Numbered("bonus", 3, "BonusCtrl")) level.controls.push_back(c);
  return {
      {"editor", "editor", Modal::No, {{"first", "EditorToolbarCtrl"}, {"second", "EditorToolbarCtrl"}}},
      freeze,
      {"object", "object", Modal::Yes, {{"name", "EditSysCtrl"}, {"tag", "EditSysCtrl"}, {"data", "EditSysCtrl"}}},
      {"name", "level_name", Modal::Yes, {{"name", "EditSysCtrl"}}},
      {"messagebox", "messagebox", Modal::Yes,
       {{"image", "ImageCtrl"}, {"icon", "ImageCtrl"}, {"title", "LabelCtrl"}, {"text", "TextBoxSysCtrl"},
        {"ok", "ButtonSysCtrl"}, {"cancel", "ButtonSysCtrl"}}},
      {"menu", "main", Modal::No,
       {{"lbProfile", "LabelCtrl"}, {"btStart", "ButtonSysCtrl"}, {"btAchieves", "ButtonSysCtrl"},
        {"btProfile", "ButtonSysCtrl"}, {"btOptions", "ButtonSysCtrl"}, {"btExit", "ButtonSysCtrl"}}},
      {"options", "options", Modal::Either,
       {{"slSound", "SliderSysCtrl"}, {"slMusic", "SliderSysCtrl"}, {"cbWindowed", "CheckBoxSysCtrl"},
        {"cbHints", "CheckBoxSysCtrl"}, {"btBack", "ButtonSysCtrl"}}},
      {"map", "map", Modal::No, {{"play", "ButtonSysCtrl"}, {"back", "ButtonSysCtrl"}}},
      {"profile_add", "profile_add", Modal::Either,
       {{"name", "EditSysCtrl"}, {"ok", "ButtonSysCtrl"}, {"cancel", "ButtonSysCtrl"}}},
      {"profile_new", "profile_new", Modal::Either, {{"name", "EditSysCtrl"}, {"ok", "ButtonSysCtrl"}}},
      {"profile_select", "profile_select", Modal::Either,
       {{"lstProfile", "ListSysCtrl"}, {"slProfile", "SliderSysCtrl"}, {"btAdd", "ButtonSysCtrl"},
        {"btDelete", "ButtonSysCtrl"}, {"btOk", "ButtonSysCtrl"}}},
      {"escape", "escape", Modal::Yes,
       {{"btResume", "ButtonSysCtrl"}, {"btRestart", "ButtonSysCtrl"}, {"btEnd", "ButtonSysCtrl"},
        {"btOptions", "ButtonSysCtrl"}}},
      level,
      {"hint", "hint", Modal::No, {{"text", "LabelCtrl"}, {"frame", "FrameCtrl"}}},
      {"achieve", "achieve", Modal::No, {{"score", "LabelCtrl"}, {"back", "ButtonSysCtrl"}}},
      {"talk", "talk", Modal::Yes,
       {{"left_face", "FaceCtrl"}, {"right_face", "FaceCtrl"}, {"left_frame", "FrameCtrl"},
        {"right_frame", "FrameCtrl"}, {"left_text", "TextBoxSysCtrl"}, {"right_text", "TextBoxSysCtrl"}}},
      {"finish", "finish", Modal::Yes,
       {{"vars", "TextBoxSysCtrl"}, {"vals", "TextBoxSysCtrl"}, {"score", "LabelCtrl"}, {"cup", "CupCtrl"},
        {"close", "ButtonSysCtrl"}}},
      {"level_achieve", "level_achieve", Modal::No, {{"image", "ImageCtrl"}, {"name", "LabelCtrl"}}},
      {"training", "training", Modal::No,
       {{"arrow", "AnimationCtrl"}, {"text", "TextBoxSysCtrl"}, {"frame", "FrameCtrl"}}},
      {"level_task", "level_task", Modal::No, {{"text", "TextBoxSysCtrl"}}},
      {"game_over", "game_over", Modal::Yes,
       {{"text", "TextBoxSysCtrl"}, {"restart", "ButtonSysCtrl"}, {"map", "ButtonSysCtrl"}}},
      {"the_end", "theend", Modal::Yes, {}},
      {"loading", "game_loading", Modal::Either,
       {{"progress", "ProgressBarSysCtrl"}, {"image", "ImageCtrl"}}},
  };
}

// Texture names the layouts may use: the generated pictures (by base name, as registered).
std::set<std::string> TextureNames() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kData + "/texture"))
    if (entry.path().extension() == ".png") names.insert(entry.path().stem().string());
  return names;
}

class LayoutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(lua.RunFile(kData + "/conf/locale_en.lua", error)) << error;
    for (const Expected& w : Windows()) {
      ASSERT_TRUE(lua.RunFile(kData + "/gui/" + w.layout + ".lua", error)) << error;
      ASSERT_TRUE(lua.CallFill("FillWindow", w.window, error)) << w.layout << ": " << error;
    }
  }
  LuaStubs lua{kData};
};

TEST_F(LayoutsTest, EveryWindowHasTheControlsItsFunctionLooksUp) {
  for (const Expected& e : Windows()) {
    const StubWindow& w = lua.Window(e.window);
    EXPECT_TRUE(w.activeSet && w.active) << e.window << " is not activated";
    if (e.modal != Modal::Either) {
      EXPECT_EQ(w.modal, e.modal == Modal::Yes) << e.window << " modal flag";
    }
    for (const auto& [name, kind] : e.controls) {
      const StubControl* c = lua.Find(w, name);
      ASSERT_NE(c, nullptr) << e.window << " lacks " << name;
      EXPECT_EQ(c->kind, kind) << e.window << "." << name;
    }
  }
  // The first-start window is told apart from the other profile window by its missing cancel.
  EXPECT_EQ(lua.Find(lua.Window("profile_new"), "cancel"), nullptr);
}

TEST_F(LayoutsTest, TextsTexturesAndFontsNameWhatTheDataSetHolds) {
  const std::set<std::string> textures = TextureNames();
  std::set<std::string> fonts;
  for (const datagen::FontStyle& f : datagen::GameFonts()) fonts.insert(f.name);
  for (const StubControl& c : lua.controls) {
    const std::string where = lua.windows[c.window].name + "." + c.name;
    for (const std::string& t : c.texts)
      if (!t.empty() && t[0] == '[') {
        EXPECT_TRUE(lua.locale.count(t)) << where << ": no locale text " << t;
      }
    for (const std::string& t : c.textures) {
      if (c.kind == "AnimationCtrl") continue;  // a sprite name, checked with the sprites
      EXPECT_TRUE(textures.count(t)) << where << ": no texture " << t;
    }
    for (const std::string& f : c.fonts) EXPECT_TRUE(fonts.count(f)) << where << ": no font " << f;
  }
}

TEST_F(LayoutsTest, ControlsLieInsideTheScreen) {
  for (const StubControl& c : lua.controls)
    for (const StubRect& r : c.rects) {
      if (r.w == 0 && r.h == 0) continue;  // placed later by its window function
      const std::string where = lua.windows[c.window].name + "." + c.name;
      EXPECT_GE(r.x, 0) << where;
      EXPECT_GE(r.y, 0) << where;
      EXPECT_LE(r.x + r.w, 1024) << where;
      EXPECT_LE(r.y + r.h, 768) << where;
    }
}

// The production pie sweeps its bright coin exactly over the dim one, which lies under it and
// takes no clicks from it.
TEST_F(LayoutsTest, TheProductionPieFillsTheCoinUnderIt) {
  const StubWindow& level = lua.Window("level");
  const StubControl* coin = lua.Find(level, "minutedim");
  const StubControl* pie = lua.Find(level, "minute");
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(pie, nullptr);
  ASSERT_FALSE(coin->rects.empty());
  ASSERT_FALSE(pie->rects.empty());
  const StubRect &under = coin->rects.back(), &over = pie->rects.back();
  EXPECT_TRUE(under.x == over.x && under.y == over.y && under.w == over.w && under.h == over.h);
  EXPECT_TRUE(coin->ignored);
  EXPECT_LT(coin, pie) << "the dim coin is drawn over the fill";
}

// Each medal's pin stands through the time bar where the bar's end lies as that medal's time
// ends: gold where the share of the limit left is the part that gold leaves, silver at the
// empty end, and bronze past that end. The medals lie over the bar and take no clicks.
TEST_F(LayoutsTest, TheTimeBarsMedalsStandWhereTheirTimesEnd) {
  const StubWindow& level = lua.Window("level");
  const StubControl* bar = lua.Find(level, "time");
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->rects.empty());
  const StubRect& b = bar->rects.back();
  const struct {
    const char* name;
    float valueWhenItEnds;  // the bar's value, the share of the limit left
  } medals[] = {{"goldmark", 1.0f - kGoldShareOfLimit}, {"silvermark", 0.0f}};
  for (const auto& medal : medals) {
    const StubControl* mark = lua.Find(level, medal.name);
    ASSERT_NE(mark, nullptr) << medal.name;
    ASSERT_FALSE(mark->rects.empty()) << medal.name;
    const StubRect& m = mark->rects.back();
    EXPECT_NEAR(m.x + m.w / 2, b.x + b.w * medal.valueWhenItEnds, 0.5f) << medal.name << " stands off its time";
    EXPECT_TRUE(m.y <= b.y && m.y + m.h > b.y + b.h) << medal.name << "'s pin does not cross the bar";
    EXPECT_TRUE(mark->ignored) << medal.name;
    EXPECT_GT(mark, bar) << medal.name << " lies under the bar";
  }
  // Bronze has no end: its medal lies past the bar's empty end, inside the bar's frame.
  const StubControl *bronze = lua.Find(level, "bronzemark"), *back = lua.Find(level, "timeback");
  ASSERT_NE(bronze, nullptr);
  ASSERT_NE(back, nullptr);
  ASSERT_FALSE(bronze->rects.empty());
  ASSERT_FALSE(back->rects.empty());
  const StubRect &m = bronze->rects.back(), &f = back->rects.back();
  EXPECT_LE(m.x + m.w, b.x) << "the bronze medal lies over the bar";
  EXPECT_TRUE(m.x >= f.x && m.y >= f.y && m.y + m.h <= f.y + f.h) << "the bronze medal lies outside the bar's frame";
  EXPECT_TRUE(bronze->ignored);
}

// Every counter of the HUD that the pointer can rest on has a tip that says what it counts: a
// goal frame its goal's description, the others their rows of HudTips.h, and a bonus gauge what
// the bonus it shows does, for every bonus item there is.
TEST_F(LayoutsTest, EveryCounterOfTheHudHasAHoverTip) {
  const auto tipOf = [this](const std::string& name) {
    const char* key = HudTipKey(name);
    return key && lua.locale.count(key) ? lua.locale.at(key) : std::string();
  };
  int counters = 0;
  for (int id : lua.Window("level").controls) {
    const StubControl& c = lua.controls[id];
    // The bar's ground and the labelled menu button count nothing.
    if (c.ignored || c.name == "bar" || c.kind == "ButtonSysCtrl" || c.name.rfind(kGoalFrame, 0) == 0) continue;
    EXPECT_FALSE(tipOf(c.name).empty()) << c.name << " has no hover tip";
    ++counters;
  }
  EXPECT_GE(counters, 16) << "the stock, the time bar, the income ring and the bonus gauges";
  int bonuses = 0;
  for (const datagen::ArtItem& item : datagen::GuiArt())
    if (item.name.rfind("bonus_fast_", 0) == 0) {
      EXPECT_FALSE(tipOf(item.name).empty()) << "the gauge does not say what " << item.name << " does";
      EXPECT_TRUE(lua.locale.count(item.name)) << item.name << " has no name";
      ++bonuses;
    }
  EXPECT_EQ(bonuses, 6);
}

// The results' cup stands beside the score, below the table of rows: its caption, which rises
// from the cup's middle by 50 units as it shows, never lands inside the table.
TEST_F(LayoutsTest, TheResultsCupAndItsCaptionStayBelowTheTable) {
  const StubWindow& finish = lua.Window("finish");
  const StubControl* cup = lua.Find(finish, "cup");
  const StubControl* table = lua.Find(finish, "table");
  ASSERT_NE(cup, nullptr);
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(cup->rects.empty());
  ASSERT_FALSE(table->rects.empty());
  const StubRect &c = cup->rects.back(), &t = table->rects.back();
  const float captionTop = c.y + c.h / 2 + 50 + 32;  // its middle, the rise and a line of the title font
  EXPECT_LE(std::max(c.y + c.h, captionTop), t.y) << "the cup or its caption reaches into the table";
}

TEST(ConfScripts, SplashAndLoadingNameExistingPicturesFoldersAndTracks) {
  LuaStubs lua(kData);
  std::string error;
  ASSERT_TRUE(lua.RunFile(kData + "/conf/splash.lua", error)) << error;
  ASSERT_TRUE(lua.CallFill("FillSplash", "", error)) << error;
  ASSERT_FALSE(lua.splashImages.empty());
  for (const std::string& image : lua.splashImages)
    EXPECT_TRUE(std::filesystem::exists(kData + "/texture/splash/" + image + ".png")) << image;
  // Every file of the splash folder is tried as a picture.
  for (const auto& entry : std::filesystem::directory_iterator(kData + "/texture/splash"))
    EXPECT_EQ(entry.path().extension(), ".png") << entry.path();

  ASSERT_TRUE(lua.RunFile(kData + "/conf/loading.lua", error)) << error;  // stubs fail on missing paths
  EXPECT_EQ(lua.queuedMusic.size(), 8u);
  EXPECT_EQ(lua.queuedSoundFolders.size(), 1u);
  std::set<std::string> queued(lua.queuedTextureFolders.begin(), lua.queuedTextureFolders.end());
  for (const datagen::ArtItem& item : datagen::ArtCatalogue())
    if (item.folder != "splash" && item.folder != "system" && item.folder.rfind("locale", 0) != 0) {
      EXPECT_TRUE(queued.count(kData + "/texture/" + item.folder)) << item.name << " is never loaded";
    }
  ASSERT_TRUE(lua.RunFile(kData + "/conf/autoexec.lua", error)) << error;
}

}  // namespace
