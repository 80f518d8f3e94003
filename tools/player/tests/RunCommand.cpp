/*
 * Drains a popen pipe of standard output before pclose yields the status.
 */
#include "RunCommand.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

std::string RunCommand(const std::string& command, int& code)
{
    std::string output;
    code = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 512> chunk{};
    while (fgets(chunk.data(), static_cast<int>(chunk.size()), pipe))
        output += chunk.data();
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code, so code becomes -1.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}
