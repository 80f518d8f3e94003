/*
 * The fixture points the engine's path variables at a temporary root, then builds the game, and
 * deletes it after the test. Tests create recording widgets by name, give one the focus, drive the
 * game and read back the counts, dt values and events.
 */
#pragma once
// A real engine core over a temporary data and user folder, and a screen that records what
// reaches it.

#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/platform/Game.h"
#include "engine/platform/Widget.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class cRecordingWidget : public vgk::cWidget
{
public:
    using vgk::cWidget::cWidget;
    void Step() override { ++steps; }
    void Tick(float dt) override { ticks.push_back(dt); }
    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }
    int OnEvent(int event, intptr_t param) override
    {
        events.emplace_back(event, param);
        // Zero lets the event count as not taken; a test sets 1 to act as a screen that consumes
        // input.
        return consume;
    }

    int steps = 0;
    std::vector<float> ticks;
    int activations = 0;
    int deactivations = 0;
    std::vector<std::pair<int, intptr_t>> events;
    int consume = 0;
};

class GameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPathVariable(PATHVAR_EXE, m_root);
        SetPathVariable(PATHVAR_STATIC, m_root + "/data");
        SetPathVariable(PATHVAR_APP, m_root + "/app");
        SetPathVariable(PATHVAR_USER, m_root);
        // A global that outlives the game, so a remainder from an earlier test would shift the
        // first step.
        g_stepAccumulator = 0.0f;
        game = new cGame();
    }
    void TearDown() override { delete game; }

    void WriteFile(const std::string& relative, const std::string& text);
    void MakeFolder(const std::string& relative);

    const cTempFolder m_folder{"platform-game"};
    // Members initialise in declaration order, so this must stay below m_folder.
    const std::string m_root = m_folder.Path();
    cGame* game = nullptr;
};
