// Writes a scene's level record from its readable source, and a played level's ground
// pictures into the background folder:
//   vgk_levelgen <source.lua> <output.lvl> [<background folder>]
#include "tools/levelgen/GroundPicture.h"
#include "tools/levelgen/LevelSource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
    {
        std::fprintf(stderr, "usage: vgk_levelgen <source.lua> <output.lvl> [<background folder>]\n");
        return 2;
    }
    cLevelSource source;
    std::string error;
    if (!ReadLevelSource(argv[1], source, error))
    {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    cByteBuffer buffer;
    // The record version the game reads and writes.
    WriteLevelRecord(source, 100, buffer);
    const std::filesystem::path out = argv[2];
    std::error_code ignored;
    std::filesystem::create_directories(out.parent_path(), ignored);
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(buffer.Data().data()), static_cast<std::streamsize>(buffer.Data().size()));
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "levelgen: cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc == 4 && !WriteGroundPictures(source, argv[3], error))
    {
        std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
