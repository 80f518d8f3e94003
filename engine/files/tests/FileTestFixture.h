/*
 * Gives each test a folder of its own and points the app path variable at it before the test body
 * runs. A test class derives from the fixture, prepares input with the writers, and checks the
 * outcome through ReadFile and LogText. These helpers use standard streams and minizip directly,
 * so preparing and checking files does not lean on the engine's own file classes.
 */
#pragma once
// Shared fixture of the file tests: a fresh temporary folder, a captured log, small file and
// ZIP writers.

#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class FileTestFixture : public ::testing::Test
{
protected:
    // An override in a derived class must call this one, or m_log stays null and LogText
    // dereferences it.
    void SetUp() override
    {
        SetPathVariable(PATHVAR_APP, m_dir);
        m_log = std::make_unique<cCapturedLog>();
    }

    void TearDown() override { m_log.reset(); }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    // A file that cannot be opened reads as an empty string, so an empty result does not prove
    // that the file exists.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Every console line logged so far, one after the other.
    std::string LogText() const
    {
        std::string text;
        for (const std::string& line : m_log->GetLines())
            text += line + "\n";
        return text;
    }

    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for the failure itself.
    static void WriteZip(const std::string& path,
                         const std::vector<std::pair<std::string, std::string>>& members)
    {
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (const auto& member : members)
        {
            zip_fileinfo info{};
            ASSERT_EQ(zipOpenNewFileInZip(zip, member.first.c_str(), &info, nullptr, 0, nullptr, 0,
                                          nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                      ZIP_OK);
            ASSERT_EQ(zipWriteInFileInZip(zip, member.second.data(),
                                          static_cast<unsigned>(member.second.size())),
                      ZIP_OK);
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        }
        // Closing writes the central directory, without which the members cannot be found.
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    }

    // Must stay above m_dir, since members are initialised in the order of their declaration and
    // m_dir reads its path from here.
    const cTempFolder m_folder{"vgk-files"};
    const std::string m_dir = m_folder.Path();
    std::unique_ptr<cCapturedLog> m_log;
};
