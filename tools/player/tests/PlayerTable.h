#pragma once
// Reads the player's table by its words, not by its column spacing.

#include <string>
#include <vector>

// The words of the table row of that level ("020"); empty when the output has none.
std::vector<std::string> PlayerTableRow(const std::string& output, const std::string& level);
