/*
 * Writes the fonts, the pictures with their Lua scripts and the sounds below a data folder. Each
 * step makes its folders first, on the calling thread, then spreads its items over a pool of
 * threads, where a job builds its own objects and only reads the shared lists. A failed write is
 * printed to stderr where it happens and comes back as false, while the remaining jobs still run.
 */
#include "tools/datagen/Generate.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tools/datagen/ArtItem.h"
#include "tools/datagen/FontAtlas.h"
#include "tools/datagen/GuiAtlas.h"
#include "tools/datagen/OggWriter.h"
#include "tools/datagen/PngFile.h"
#include "tools/datagen/SoundSynth.h"
#include "tools/datagen/TextPainter.h"
#include "tools/datagen/Utf8.h"

namespace datagen {

namespace fs = std::filesystem;

namespace {

// Runs job(i) for i in [0, count) on all cores; false when any job failed.
template <typename Job>
bool Parallel(size_t count, Job job) {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound: 0 gives
  // 1 worker, 8 gives 8, 32 gives 16.
  const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&] {
      // The atomic increment hands each index to exactly one worker; a failed job only clears ok,
      // so the loop goes on.
      for (size_t i; (i = next++) < count;)
        if (!job(i)) ok = false;
    });
  // The workers hold references to next, ok and job, so they must end before this frame does.
  for (std::thread& t : threads) t.join();
  return ok;
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // create_directories also returns false for a folder that already exists, so the result is
  // judged by what is on disk.
  return fs::is_directory(path);
}

bool Report(bool ok, const std::string& what) {
  if (!ok) std::fprintf(stderr, "datagen: cannot write %s\n", what.c_str());
  return ok;
}

}  // namespace

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so a late write error still shows in the stream state tested
  // below.
  out.close();
  return Report(bool(out), path);
}

bool ReadTextFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool GenerateFonts(const std::string& dataDir, const std::string& texts) {
  const std::string folder = dataDir + "/font/en";
  if (!MakeFolder(folder)) return Report(false, folder);
  const std::u32string characters = FontCharacterSet(DecodeUtf8(texts));
  const std::vector<FontStyle> fonts = GameFonts();
  return Parallel(fonts.size(), [&](size_t i) {
    BitmapFont font;
    if (!RasteriseFont(fonts[i], characters, font)) return Report(false, fonts[i].ttf);
    const std::string base = folder + "/" + fonts[i].name;
    return Report(WritePng(base + ".png", font.texture), base + ".png") &&
           WriteTextFile(base + ".lua", FontScript(font));
  });
}

bool GenerateArt(const std::string& dataDir, const std::string& atlasScriptPath) {
  const std::vector<ArtItem> items = ArtCatalogue();
  for (const ArtItem& item : items)
    if (!MakeFolder(dataDir + "/texture/" + item.folder)) return Report(false, item.folder);
  const bool ok = Parallel(items.size(), [&](size_t i) {
    const ArtItem& item = items[i];
    TextPainter text(DejaVuPath("DejaVuSans-Bold.ttf"));
    Canvas canvas(item.width, item.height);
    const std::string base = dataDir + "/texture/" + item.folder + "/" + item.name;
    // An exception that left a worker thread would terminate the program, so it becomes a failed
    // item here.
    try {
      item.draw(canvas, text);
    } catch (const std::exception& e) {
      return Report(false, base + ".png: " + e.what());
    }
    if (!Report(WritePng(base + ".png", canvas), base + ".png")) return false;
    return !item.sprite || WriteTextFile(base + ".lua", SpriteScript(item));
  });
  return ok && WriteTextFile(atlasScriptPath, GuiAtlasScript());
}

bool GenerateSounds(const std::string& dataDir) {
  const std::vector<SoundItem> sounds = SoundCatalogue();
  // An item's folder must be one of these two, as no others are made.
  for (const char* folder : {"/sound", "/music"})
    if (!MakeFolder(dataDir + folder)) return Report(false, folder);
  return Parallel(sounds.size(), [&](size_t i) {
    const std::string path = dataDir + "/" + sounds[i].folder + "/" + sounds[i].name + ".ogg";
    return Report(WriteOgg(path, sounds[i].make()), path);
  });
}

}  // namespace datagen
