#pragma once
// A test's own folder under /tmp, removed with all it holds when the owner ends, whatever the
// test's result. Only the folder mkdtemp made is removed, and nothing through a symbolic link
// inside it: a link is removed, never what it points to.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class cTempFolder
{
public:
    // Makes /tmp/<name>-XXXXXX.
    explicit cTempFolder(const std::string& name)
    {
        std::string pattern = "/tmp/" + name + "-XXXXXX";
        if (!mkdtemp(&pattern[0]))
            throw std::runtime_error("cannot make " + pattern);
        m_path = pattern;
    }
    ~cTempFolder()
    {
        OpenUp(m_path);
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
        if (error)
            ADD_FAILURE() << "cannot remove " << m_path << ": " << error.message();
    }
    cTempFolder(const cTempFolder&) = delete;
    cTempFolder& operator=(const cTempFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    // Tests close folders to see refusals; their owner opens them again, so that they can be
    // emptied. Only real folders are opened and entered.
    static void OpenUp(const std::filesystem::path& folder)
    {
        namespace fs = std::filesystem;
        std::error_code error;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        {
            std::error_code typeError;
            if (it->symlink_status(typeError).type() == fs::file_type::directory)
                OpenUp(it->path());
        }
    }

    std::string m_path;
};
