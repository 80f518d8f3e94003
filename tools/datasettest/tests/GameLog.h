#pragma once
// The warnings and errors of a run's HTML log, and which of them say nothing about the data set.

#include <string>
#include <vector>

struct cLogWarning
{
    std::string sender;
    std::string text;  // plain text, markup removed and entities decoded
};

std::string ReadWholeFile(const std::string& path);
// Every entry of class 'warning' or 'error'.
std::vector<cLogWarning> LogWarnings(const std::string& html);
// The user's own files are absent on a first start; the level files come with the levels.
bool IsOutsideTheDataSet(const cLogWarning& warning, const std::string& appPath,
                         const std::string& staticPath);
// The warnings that name a gap of the data set, one a line, for a failure message.
std::string DataSetWarnings(const std::string& html, const std::string& appPath,
                            const std::string& staticPath);
