/*
 * Writes files below the fixture's temporary root, first making each missing parent folder from
 * the top down; a folder is made by writing a placeholder into it.
 */
#include "GameFixture.h"

#include <fstream>
#include <sys/stat.h>

void GameTest::WriteFile(const std::string& relative, const std::string& text)
{
    const std::string path = m_root + "/" + relative;
    for (size_t pos = path.find('/', m_root.size() + 1); pos != std::string::npos; pos = path.find('/', pos + 1))
        mkdir(path.substr(0, pos).c_str(), 0755);
    std::ofstream(path) << text;
}

void GameTest::MakeFolder(const std::string& relative)
{
    WriteFile(relative + "/.keep", "");
}
