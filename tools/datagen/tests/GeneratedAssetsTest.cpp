// Checks the generated fonts, sprites and sounds of the built data set against what the game asks for.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <regex>

#include "LuaStubs.h"
#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/FontAtlas.h"
#include "tools/datagen/Utf8.h"

namespace {

// The macro is a string literal that the compiler joins with "/data", so the tests read the data
// set of the build they were compiled for. That data must have been generated before they run.
const std::string kData = VGK_BIN_DIR "/data";

// Runs the English locale script against stubs and hands back the strings it registered. A failing
// script is reported with EXPECT, because ASSERT cannot be used in a function that returns a
// value; the caller then goes on with whatever was gathered.
std::map<std::string, std::string> Locale() {
  LuaStubs lua(kData);
  std::string error;
  EXPECT_TRUE(lua.RunFile(kData + "/conf/locale_en.lua", error)) << error;
  return lua.locale;
}

// Reduces a format pattern to its conversion letters in order, passing over flags, width and
// precision: "%s has %02i" gives "si". Text without conversions gives an empty string.
std::string Placeholders(const std::string& pattern) {
  std::string out;
  const std::regex conversion("%[-0-9.]*([a-z])");
  for (std::sregex_iterator it(pattern.begin(), pattern.end(), conversion), end; it != end; ++it) out += (*it)[1];
  return out;
}

TEST(Locale, HoldsEveryKeyTheFrameworkAsksForWithItsPattern) {
  const auto locale = Locale();
  // Each value lists the conversions the text must hold, in order. Both number and order count,
  // since the arguments are passed by position: "iisisi" stands for six arguments, and swapping a
  // string with an integer in a translation fails here.
  const std::map<std::string, std::string> patterns = {
      {"GameTitle", ""}, {"Ok", ""}, {"Cancel", ""}, {"Yes", ""}, {"No", ""}, {"Player", ""},
      {"ConfirmExitGame", ""}, {"ConfirmDeletePlayer", "s"}, {"ErrorEmptyPlayerName", ""},
      {"ErrorPlayerExist", ""}, {"ErrorOnePlayer", ""}, {"ErrorSaveProgress", "s"}, {"ErrorSavePlayer", "s"},
      {"SaveCauseNoSpace", ""}, {"SaveCauseReadOnly", ""}, {"SaveCauseLinked", ""}, {"ErrorSaveAtStart", "ss"}, {"ErrorNoDataFolder", ""}, {"ErrorSettingsUnread", "ss"}, {"ErrorSettingsUnreadStays", "s"}, {"ErrorDataDamaged", "s"},
      {"ErrorProfileUnreadStays", "ss"}, {"ErrorProfileIndexUnreadStays", "s"}, {"ErrorLevelLoad", ""}, {"finishTime", ""}, {"finishResources", ""},
      {"finishBuilds", ""}, {"finishScore", ""}, {"ClickToContinue", ""}, {"TaskRemain", "i"},
      {"TaskDone", ""}, {"MapHintReady", "i"}, {"MapHintReplay", "iisisi"}, {"[10000]", ""}, {"[1000]", ""},
      {"[menu_profile]", "s"}, {"GameOver_020", ""}, {"Price", ""}, {"Profit", ""}};
  for (const auto& [key, expected] : patterns) {
    // Must stop the test on a missing key, as at() below would throw.
    ASSERT_TRUE(locale.count(key)) << key;
    EXPECT_FALSE(locale.at(key).empty()) << key;
    EXPECT_EQ(Placeholders(locale.at(key)), expected) << key << ": " << locale.at(key);
  }
  // An achievement needs two texts, one under its id and one under the id with "_d" added.
  for (const std::string& id : datagen::AchievementIds()) {
    EXPECT_TRUE(locale.count(id)) << id;
    EXPECT_TRUE(locale.count(id + "_d")) << id;
  }
}

TEST(Fonts, EveryFontCoversTheLocaleAndTheResourceGlyphs) {
  // Characters are kept as UTF-8 strings because the stub font keys its characters that way. The
  // set folds repeats, so a letter used in many texts is looked up once per font.
  std::set<std::string> needed;
  for (const auto& [key, text] : Locale())
    for (char32_t c : datagen::DecodeUtf8(text))
      if (c >= 32) needed.insert(datagen::EncodeUtf8(c));
  // Added separately, so that the icons are required of every font even if no locale text happens
  // to use them.
  for (char32_t c : datagen::kResourceGlyphs) needed.insert(datagen::EncodeUtf8(c));

  for (const datagen::FontStyle& style : datagen::GameFonts()) {
    // A new stub for each font keeps the registered fonts from piling up; the check for exactly
    // one font below depends on it.
    LuaStubs lua(kData);
    std::string error;
    const std::string base = kData + "/font/en/" + style.name;
    ASSERT_TRUE(std::filesystem::exists(base + ".png")) << base;
    ASSERT_TRUE(lua.RunFile(base + ".lua", error)) << error;
    ASSERT_EQ(lua.fonts.size(), 1u);
    const StubFont& font = lua.fonts[0];
    EXPECT_EQ(font.name, style.name);
    EXPECT_EQ(font.texture, style.name);
    EXPECT_GT(font.height, 0);
    for (const std::string& ch : needed) EXPECT_TRUE(font.characters.count(ch)) << style.name << " lacks " << ch;
  }
}

TEST(Fonts, ConsoleFontIsMonospaced) {
  LuaStubs lua(kData);
  std::string error;
  ASSERT_TRUE(lua.RunFile(kData + "/font/en/a_fontsystem14.lua", error)) << error;
  const StubFont& font = lua.fonts.at(0);
  // The space sets the width that printable ASCII from 33 to 126 has to match. A character without
  // an advance makes at() throw, which fails the test too.
  const float blank = font.advances.at(" ");
  EXPECT_GT(blank, 0);
  for (char c = 33; c < 127; ++c) EXPECT_EQ(font.advances.at(std::string(1, c)), blank) << c;
  EXPECT_TRUE(font.characters.count("_") && font.characters.count(">"));
}

TEST(Textures, EveryNameTheFrameworkAsksForIsGeneratedWithItsSprite) {
  // These are checked for their PNG alone, while the names in the sprites list also need a
  // catalogue item and a Lua script that describes their frames.
  std::vector<std::string> plain = {"system/gui_system", "system/loading_base", "system/loading_progress",
                                    "system/loading_image0", "gui/cursor_pointer", "gui/widescreen",
                                    "gui/icon_error", "gui/icon_info", "gui/icon_warning", "gui/icon_question"};
  std::vector<std::string> sprites = {
      "gui_cup_gold", "gui_cup_silver", "gui_cup_bronze", "gui_bonus_back", "gui_bonus_progress",
      "gui_bonus_glass", "editor_empty", "editor_info", "editor_freeze", "editor_save", "editor_sort",
      "editor_back", "editor_node", "editor_level", "editor_level_add", "editor_road", "editor_road_edit",
      "editor_prev", "editor_next", "editor_level_up", "editor_level_down", "editor_level_del", "progress",
      "target", "highlight", "gui_arrow", "bonus", "bonus_fast_people", "bonus_fast_food", "bonus_fast_wood",
      "bonus_fast_money", "bonus_fast_helicopter", "bonus_fast_boat"};
  for (const char* task : {"people", "worker", "marauder", "cop", "train", "house", "burger", "heliport",
                           "seaport", "terminal", "hospital", "firestation", "police", "fire", "rabbit",
                           "rabbit_color", "chip", "money", "food", "wood", "gas"})
    sprites.push_back(std::string("task_") + task);
  // A speaker is put together from three sprites, so each role adds a face, an eye and a mouth.
  for (const std::string& role : datagen::TalkRoles())
    for (const char* part : {"_face", "_eye", "_mouth"}) sprites.push_back("speech_" + role + part);
  for (const std::string& id : datagen::AchievementIds()) sprites.push_back(id);

  // Keyed by picture name, which for the sprites of this test is also the sprite's name. The
  // folder and the expected frame count come from here.
  std::map<std::string, datagen::ArtItem> catalogue;
  for (const datagen::ArtItem& item : datagen::ArtCatalogue()) catalogue[item.name] = item;
  for (const std::string& path : plain)
    EXPECT_TRUE(std::filesystem::exists(kData + "/texture/" + path + ".png")) << path;
  for (const std::string& name : sprites) {
    // Comes before the lookup with [], which would otherwise add an empty item for an unknown name
    // and let the test look in the wrong folder.
    ASSERT_TRUE(catalogue.count(name)) << name;
    const datagen::ArtItem& item = catalogue[name];
    const std::string base = kData + "/texture/" + item.folder + "/" + name;
    ASSERT_TRUE(std::filesystem::exists(base + ".png")) << base;
    LuaStubs lua(kData);
    std::string error;
    ASSERT_TRUE(lua.RunFile(base + ".lua", error)) << error;
    ASSERT_EQ(lua.sprites.size(), 1u) << name;
    const StubSprite& s = lua.sprites[0];
    EXPECT_EQ(s.name, name);
    EXPECT_EQ(s.texture, name);
    // Ties the script to the catalogue: a sheet cut into another number of frames than its item
    // declares fails here, before the frames are looked at one by one.
    ASSERT_EQ(int(s.frames.size()), item.frames) << name;
    for (const auto& f : s.frames) {
      EXPECT_GT(f.at("w"), 0) << name;
      EXPECT_GE(f.at("u"), 0) << name;
      EXPECT_GE(f.at("v"), 0) << name;
      // Texture coordinates are fractions of the sheet, so a frame's start plus its extent may
      // reach 1 but not pass it. The small margin allows for float rounding in frames that end at
      // the right or bottom edge.
      EXPECT_LE(f.at("u") + f.at("cu"), 1.0001f) << name;
      EXPECT_LE(f.at("v") + f.at("cv"), 1.0001f) << name;
    }
  }
  // The loop only proves that script and catalogue agree. Here the count itself is pinned, so
  // changing both to one frame would still fail.
  EXPECT_EQ(catalogue["progress"].frames, 2);
  EXPECT_EQ(catalogue["highlight"].frames, 2);
}

TEST(Textures, TheScenesHaveEverySpriteTheirObjectsName) {
  std::vector<std::string> sprites = {
      "map_back0_0", "map_back0_1", "map_back2_0", "map_back2_1", "map_ready", "map_bronze", "map_silver",
      "map_gold", "map_selection", "map_shadow", "map_pt", "map_caustic", "map_clouds", "map_cloud0",
      "map_ship0", "map_ship1", "bird00_idle", "bird00_action", "bird00_sh", "bird01_idle", "bird01_action",
      "bird01_sh", "bird02_idle", "bird02_sh", "vamir_cloud", "achieve_wall", "achieve_base",
      "achieve_question", "menu_back", "menu_clouds", "menu_island_right", "menu_island_left", "menu_tornado",
      "menu_light", "menu_people", "menu_eye", "menu_money", "menu_arm", "menu_leg", "menu_wood", "menu_clock",
      "menu_head", "menu_paper", "menu_coffee", "menu_ship", "menu_bottle", "menu_frog", "menu_crawler",
      "menu_helicopter", "menu_screw"};
  // Numbered runs are built in loops and must use the same naming as the catalogue: some go
  // through Numbered, others append the plain number.
  for (int i = 0; i < 20; ++i) sprites.push_back(datagen::Numbered("map_destr", i));
  // Number 8 is skipped, so 0 to 32 gives 32 names.
  for (int i = 0; i <= 32; ++i)
    if (i != 8) sprites.push_back(datagen::Numbered("map_tree", i));
  for (int i = 0; i <= 12; ++i) sprites.push_back("achieve_" + std::to_string(i));
  for (int i = 0; i < 8; ++i) sprites.push_back("menu_tree" + std::to_string(i));
  // Theme 3 is not in the list; the four others with 30 trees apiece add 120 names, from
  // theme0_tree0 to theme4_tree29.
  for (int theme : {0, 1, 2, 4})
    for (int i = 0; i < 30; ++i) sprites.push_back("theme" + std::to_string(theme) + "_tree" + std::to_string(i));

  // Keyed by the name the sprite is registered under, which may differ from the picture's. An item
  // with an empty spriteName goes by its own name, and items that are not sprites are left out.
  std::map<std::string, datagen::ArtItem> bySprite;
  for (const datagen::ArtItem& item : datagen::ArtCatalogue())
    if (item.sprite) bySprite[item.spriteName.empty() ? item.name : item.spriteName] = item;
  for (const std::string& name : sprites) {
    ASSERT_TRUE(bySprite.count(name)) << name;
    const datagen::ArtItem& item = bySprite[name];
    const std::string base = kData + "/texture/" + item.folder + "/" + item.name;
    LuaStubs lua(kData);
    std::string error;
    ASSERT_TRUE(lua.RunFile(base + ".lua", error)) << error;
    ASSERT_EQ(lua.sprites.size(), 1u) << name;
    // The script has to register the sprite under the name scenes ask for, yet point it at the
    // texture named after the picture file. Mixing up the two names would pass only where they are
    // equal.
    EXPECT_EQ(lua.sprites[0].name, name);
    EXPECT_EQ(lua.sprites[0].texture, item.name);
    EXPECT_EQ(int(lua.sprites[0].frames.size()), item.frames) << name;
  }
  // The pieces that scenes stack or tile cover the world exactly.
  LuaStubs lua(kData);
  std::string error;
  ASSERT_TRUE(lua.RunFile(kData + "/texture/map/map0.lua", error)) << error;
  // The at() calls throw if the script registered no sprite or no frame, so the test fails instead
  // of reading past the end.
  EXPECT_EQ(lua.sprites.at(0).frames.at(0).at("w"), 512);
  EXPECT_EQ(lua.sprites.at(0).frames.at(0).at("h"), 384);
  for (const char* name : {"part_rain", "part_snow", "part_star", "part_shine", "part_fog", "part_fog_green",
                           "part_fire", "part_smoke", "part_leaf", "part_heart", "part_wood", "part_star_alpha"})
    EXPECT_TRUE(std::filesystem::exists(kData + "/texture/particles/" + name + ".png")) << name;
}

TEST(Textures, TheScenesPicturesHavePowerOfTwoSides) {
  // The device warns about other sizes.
  auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
  // Width and height are those of the whole sheet, not of one frame, so adding frames to a picture
  // can break this rule even when each frame keeps its size.
  for (auto part : {datagen::MapArt(), datagen::MenuArt(), datagen::AchieveArt(), datagen::ParticleArt(),
                    datagen::SceneryArt()})
    for (const datagen::ArtItem& item : part)
      EXPECT_TRUE(pow2(item.width) && pow2(item.height)) << item.name << " " << item.width << " x " << item.height;
}

TEST(Sounds, EveryEffectAndTrackDecodesAsOggVorbis) {
  // Paths are relative to the data folder and lack the extension. Their prefix matters beyond
  // finding the file: it also selects the length limit below.
  std::vector<std::string> names = {
      "sound/click", "sound/mouse_in", "sound/typing", "sound/hint", "sound/achieve_done", "sound/level_done",
      "sound/task_done", "sound/salute00", "sound/salute01", "sound/salute02", "sound/alarm",
      "sound/res_income", "sound/bonus_start", "sound/bonus_stop", "sound/lighting", "sound/storm",
      "sound/ambi_rain", "sound/ambi_sea", "sound/ambi_jungle", "sound/ambi_mountain", "sound/ambi_winter",
      "sound/ambi_sands", "sound/house_start", "sound/sawmill_start", "sound/burger_start", "sound/gas_start",
      "sound/fire_start", "sound/worker_in", "sound/worker_out", "sound/job_finish", "sound/person_scarry",
      "sound/people_joy", "sound/people_joy_man0", "sound/people_joy_man1", "sound/people_joy_woman0",
      "sound/people_joy_woman1", "sound/people_fear", "sound/firefighter_out", "sound/police_fight",
      "sound/firefighter_stew", "sound/doctor_out0", "sound/doctor_out1", "sound/take", "sound/build",
      "sound/bar_stone", "sound/bar_tree", "sound/take_chip", "sound/take_rabbit", "sound/explosion00",
      "sound/explosion01", "sound/explosion02", "sound/boat_start", "sound/boat_stop", "sound/heli_start",
      "sound/heli_stop", "sound/train_start", "sound/train_stop", "sound/train_signal", "sound/build1", "sound/build2",
      "sound/bar_stone1", "sound/bar_stone2", "sound/bar_tree1", "sound/bar_tree2"};
  for (int i = 0; i < 8; ++i) names.push_back("music/music" + std::to_string(i));
  for (const std::string& name : names) {
    const std::string path = kData + "/" + name + ".ogg";
    OggVorbis_File file;
    // Stops the test when the file cannot be opened, since the calls below need an open stream.
    ASSERT_EQ(ov_fopen(path.c_str(), &file), 0) << path;
    const vorbis_info* info = ov_info(&file, -1);
    EXPECT_EQ(info->rate, 44100) << name;
    EXPECT_EQ(info->channels, 2) << name;
    // With -1 the length covers the whole file, in seconds.
    const double seconds = ov_time_total(&file, -1);
    EXPECT_GT(seconds, 0.02) << name;
    // Long enough to carry, short enough that a decoded sample stays small.
    const bool music = name.rfind("music", 0) == 0;
    // The storm is a bed although its name lacks the prefix. So "sound/storm" and
    // "sound/ambi_rain" may last just under 40 seconds, "music/music0" under 150, and
    // "sound/click" under 5.
    const bool bed = name.rfind("sound/ambi_", 0) == 0 || name == "sound/storm";
    EXPECT_LT(seconds, music ? 150.0 : bed ? 40.0 : 5.0) << name;
    // Closes the file as well as freeing the decoder. The checks after opening use EXPECT, so a
    // failed one still gets here and the next name starts with nothing left open.
    ov_clear(&file);
  }
}

}  // namespace
