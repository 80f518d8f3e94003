/*
 * Scans the output line by line and returns the first whose leading word equals the level.
 */
#include "PlayerTable.h"

#include <sstream>

std::vector<std::string> PlayerTableRow(const std::string& output, const std::string& level)
{
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        // A blank line gives no words, and front() needs one.
        if (!row.empty() && row.front() == level)
            return row;
    }
    return {};
}
