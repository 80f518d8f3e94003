#pragma once
// A played level's source with lines put in place of others, read from beside the real
// helpers, for the checks' levels built broken.

#include <string>
#include <utility>
#include <vector>

struct cLevelSource;

// Each (line, edited) pair replaces the first such text; false with the reason when one is
// missing or the edited source cannot be read.
bool ReadEditedLevel(const std::string& key, const std::vector<std::pair<std::string, std::string>>& edits,
                     cLevelSource& read, std::string& error);
