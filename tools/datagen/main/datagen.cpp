// Builds the generated part of the data set:
//   vgk_datagen fonts <data folder> <text file>...   bitmap fonts covering the texts
//   vgk_datagen art <data folder> <atlas script>     pictures, sprite scripts, GUI atlas table
//   vgk_datagen sounds <data folder>                 effects and music
//   vgk_datagen join <output> <input>...             concatenates Lua sources
#include <cstdio>
#include <string>

#include "tools/datagen/Generate.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (argc < 3) {
    std::fprintf(stderr, "usage: vgk_datagen fonts|art|sounds|join <output> [inputs...]\n");
    return 2;
  }
  const std::string out = argv[2];
  bool ok = false;
  if (command == "fonts") {
    std::string texts;
    ok = true;
    for (int i = 3; i < argc; ++i) {
      std::string one;
      if (!datagen::ReadTextFile(argv[i], one)) {
        std::fprintf(stderr, "datagen: cannot read %s\n", argv[i]);
        ok = false;
      }
      texts += one;
    }
    ok = ok && datagen::GenerateFonts(out, texts);
  } else if (command == "art" && argc == 4) {
    ok = datagen::GenerateArt(out, argv[3]);
  } else if (command == "sounds") {
    ok = datagen::GenerateSounds(out);
  } else if (command == "join") {
    std::string joined;
    ok = true;
    for (int i = 3; i < argc && ok; ++i) {
      std::string one;
      ok = datagen::ReadTextFile(argv[i], one);
      if (!ok) std::fprintf(stderr, "datagen: cannot read %s\n", argv[i]);
      joined += one + "\n";
    }
    ok = ok && datagen::WriteTextFile(out, joined);
  } else {
    std::fprintf(stderr, "datagen: unknown command %s\n", command.c_str());
    return 2;
  }
  return ok ? 0 : 1;
}
