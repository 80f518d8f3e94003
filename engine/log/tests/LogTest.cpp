/*
 * Checks that the free Log and LogPrint calls reach a cLog through g_log only while one lives, and
 * that a sink gets them from AddSink until RemoveSink.
 */
#include "engine/log/Log.h"
#include "engine/log/LogLines.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

TEST(LogWithoutLogger, CallsAreDropped)
{
    // Holds only while no cLog is alive, so a test that left one behind would break this one.
    ASSERT_EQ(g_log, nullptr);
    Log("x", "^4", "nothing happens");
    LogPrint("nor here");
}

TEST(Log, EverySinkGetsEachCallUntilRemoved)
{
    {
        cLog log;
        EXPECT_EQ(g_log, &log);
        cLogLines first;
        cLogLines second;
        log.AddSink(&first);
        log.AddSink(&second);
        // A sink added twice is still served once, and the single RemoveSink below ends it: first
        // holds one line, second two.
        log.AddSink(&first);
        Log("cGUI", "^5", "Window with name '%s' not found!", "menu");
        log.RemoveSink(&first);
        LogPrint("free %s\n", "text");
        EXPECT_EQ(first.GetLines(),
                  (std::deque<std::string>{"^7cGUI^6: ^5Window with name 'menu' not found!"}));
        EXPECT_EQ(second.GetLines(),
                  (std::deque<std::string>{"^7cGUI^6: ^5Window with name 'menu' not found!",
                                           "free text"}));
        // A missing level drops the call; a missing sender or message leaves its place empty.
        Log("x", nullptr, "dropped");
        Log(nullptr, "^6", nullptr);
        EXPECT_EQ(second.GetLines().back(), "^7^6: ^6");
    }
    EXPECT_EQ(g_log, nullptr);
}
