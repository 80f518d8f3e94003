#pragma once
// A real Lua state and a captured log in a fresh temporary folder.

#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/files/tests/CapturedLog.h"
#include "engine/log/Log.h"
#include "engine/script/Script.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

class ScriptTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPathVariable(PATHVAR_APP, m_dir);
        m_log = std::make_unique<cCapturedLog>();
        ASSERT_TRUE(CreateScript());
    }

    void TearDown() override
    {
        if (g_script)
            DestroyScript();
        m_log.reset();
    }

    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    // Every console line logged so far, each followed by "\n".
    std::string LogText() const
    {
        std::string text;
        for (const std::string& line : m_log->GetLines())
            text += line + "\n";
        return text;
    }

    // The string value of a Lua expression, evaluated in the program's state.
    static std::string Eval(const std::string& expression)
    {
        if (RunScriptBuffer("__result = tostring(" + expression + ")") != 0)
            return "<error>";
        return GetGlobalString("__result");
    }

    static std::string GetGlobalString(const char* name)
    {
        lua_getglobal(g_script, name);
        const char* text = lua_tostring(g_script, -1);
        std::string value = text ? text : "<nil>";
        lua_pop(g_script, 1);
        return value;
    }

    const cTempFolder m_folder{"vgk-script"};
    const std::string m_dir = m_folder.Path();
    std::unique_ptr<cCapturedLog> m_log;
};

