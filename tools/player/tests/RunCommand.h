#pragma once
// Runs a shell command for a test and answers what it printed; code gets its exit status.

#include <string>

std::string RunCommand(const std::string& command, int& code);
