#pragma once
// A real engine core and GUI over a temporary folder, an application that records the
// message boxes and screen changes it is asked for, and windows built in code.

#include "cmake/TempFolder.h"
#include "engine/files/PathVariables.h"
#include "engine/gui/Console.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "engine/render/Render.h"
#include "game/framework/Middle.h"
#include "game/framework/Player.h"
#include "game/framework/PlayerBase.h"
#include "engine/base/FixedStep.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

struct cShownBox
{
    int flags;
    std::string text;
    std::string command;
};

class cTestMiddle : public cMiddle
{
public:
    cPlayerBase* CreatePlayer(const std::string& id) override { return new cPlayer(id); }
    int GetVersion() override { return 100; }
    int GetLevelVersion() override { return 100; }
    void ShowMessageBox(int flags, const std::string& text, const std::string& command) override
    {
        boxes.push_back({flags, text, command});
    }
    void ChangeScreen(const std::string& to, const std::string& from) override
    {
        screens.push_back(to + "<" + from);
    }

    std::vector<cShownBox> boxes;
    std::vector<std::string> screens;
};

// Notes the world transform in force while it is drawn.
class cTransformProbe : public vgk::cCtrl
{
public:
    using cCtrl::cCtrl;
    void Draw() override
    {
        scale = g_render->World().m[0][0];
        shiftX = g_render->World().m[3][0];
        shiftY = g_render->World().m[3][1];
    }
    float scale = 0.0f;
    float shiftX = 0.0f;
    float shiftY = 0.0f;
};

// A plain control that keeps the last text and texture it was given.
class cProbeCtrl : public vgk::cCtrl
{
public:
    using cCtrl::cCtrl;
    void SetText(std::string value, int parts) override
    {
        shown = value;
        cCtrl::SetText(std::move(value), parts);
    }
    void SetTexture(std::string name, int) override { texture = std::move(name); }
    std::string shown;
    std::string texture;
};

// An edit box that keeps its text itself; the drawn one needs a font for every character.
class cTestEdit : public vgk::cEditCtrl
{
public:
    using cEditCtrl::cEditCtrl;
    void SetText(std::string value, int) override { text = std::move(value); }
    std::string GetEditText() const override { return text; }
    std::string text;
};

class WFTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetPathVariable(PATHVAR_EXE, m_root);
        SetPathVariable(PATHVAR_STATIC, m_root + "/data");
        SetPathVariable(PATHVAR_APP, m_root + "/app");
        SetPathVariable(PATHVAR_USER, m_root);
        g_fullscreen = 0;
        game = new cGame();
        gui = game->GetGUI();
        app = new cTestMiddle();
        app->Init();
        (*gLocaleTable)["Player"] = "Player";
    }
    void TearDown() override
    {
        delete app;
        delete game;
    }

    // The window with its function and, in order, probe controls of the given names.
    vgk::cWindow* MakeWindow(const std::string& name, vgk::cWindowFunction* function,
                             const std::vector<std::string>& controls = {})
    {
        vgk::cWindow* window = gui->CreateWnd(name, function);
        window->SetActive(true);
        for (const std::string& control : controls)
            new cProbeCtrl(window, control);
        return window;
    }
    static void Fill(vgk::cWindow* window) { window->Call(GUI_FILLED, 0, 0); }

    // GUI updates of 33 ms, as the engine core's fixed step gives them.
    void Update(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            gui->Update(kFixedStep);
    }
    // Long enough for any fade to end and its posted messages to arrive.
    void Settle() { Update(25); }

    bool Logged(const std::string& text) const
    {
        for (const std::string& line : g_game->GetConsole()->GetLines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    static cProbeCtrl* Probe(vgk::cWindow* window, const std::string& control)
    {
        return dynamic_cast<cProbeCtrl*>(window->GetCtrl(window->FindCtrl(control)));
    }
    static int Id(vgk::cWindow* window, const std::string& control)
    {
        return static_cast<int>(window->FindCtrl(control));
    }

    const cTempFolder m_folder{"framework-wf"};
    const std::string m_root = m_folder.Path();
    cGame* game = nullptr;
    cGUI* gui = nullptr;
    cTestMiddle* app = nullptr;
};
