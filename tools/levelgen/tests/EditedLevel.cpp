/*
 * Builds a variant of a level script by text replacement and reads it from a temporary folder.
 */
#include "tools/levelgen/tests/EditedLevel.h"

#include "cmake/TempFolder.h"
#include "tools/levelgen/LevelSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool ReadEditedLevel(const std::string& key, const std::vector<std::pair<std::string, std::string>>& edits,
                     cLevelSource& read, std::string& error)
{
    const std::string sourceDir = VGK_DATA_SOURCE_DIR "/level/";
    std::ifstream in(sourceDir + "level" + key + ".lua");
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    // Edits apply in turn, so a later one searches the text already changed by earlier ones.
    for (const auto& [line, edited] : edits)
    {
        const size_t at = source.find(line);
        if (at == std::string::npos)
        {
            error = "no line \"" + line + "\" in " + key;
            return false;
        }
        source.replace(at, line.size(), edited);
    }
    const cTempFolder temp("edited-level");
    const std::filesystem::path folder = temp.Path();
    // ReadLevelSource looks for helper modules in lib beside the script.
    std::filesystem::create_directory_symlink(sourceDir + "lib", folder / "lib");
    const std::string path = (folder / ("level" + key + ".lua")).string();
    // The unnamed stream closes at the semicolon, so the file is complete before it is read.
    std::ofstream(path) << source;
    return ReadLevelSource(path, read, error);
}
