/*
 * SetUp points the path variables into the temporary folder, then makes the engine core and after
 * it the application, and TearDown deletes them in reverse order. Init is left to the tests, so
 * they can write files first or examine the state before a logon.
 */
#pragma once
// A real engine core and application over a temporary program and user folder.

#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Game.h"
#include "engine/platform/Widget.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/Tolvar.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPathVariable(PATHVAR_EXE, root);
        SetPathVariable(PATHVAR_STATIC, root + "/data");
        SetPathVariable(PATHVAR_APP, root + "/app");
        SetPathVariable(PATHVAR_USER, root);
        game = new cGame();
        // Plain named screens stand for the game's screens.
        SetScreenFactory("menu", []() { return new vgk::cWidget("menu"); });
        SetScreenFactory("map", []() { return new vgk::cWidget("map"); });
        SetScreenFactory("level", []() { return new vgk::cWidget("level"); });
        SetScreenFactory("achieve", []() { return new vgk::cWidget("achieve"); });
        app = new cTolvar();
    }
    void TearDown() override
    {
        delete app;
        delete game;
    }

    std::string AppFile(const std::string& relative) const { return root + "/app/" + relative; }

    void WriteFile(const std::string& path, const std::string& bytes)
    {
        // Makes each missing folder below root: for root + "/app/a/b.txt" that is "/app", then
        // "/app/a". The search starts past the slash after root, and mkdir's failure on an
        // existing folder is ignored.
        for (size_t pos = path.find('/', root.size() + 1); pos != std::string::npos;
             pos = path.find('/', pos + 1))
            mkdir(path.substr(0, pos).c_str(), 0755);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool Exists(const std::string& path)
    {
        struct stat info;
        // lstat does not follow links, so a symbolic link counts as existing even when its target
        // does not.
        return lstat(path.c_str(), &info) == 0;
    }

    // Must stay declared above root: members are initialised in declaration order, and root takes
    // its path from it.
    const cTempFolder m_folder{"framework-app"};
    const std::string root = m_folder.Path();
    cGame* game = nullptr;
    cTolvar* app = nullptr;
};
