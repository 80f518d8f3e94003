#pragma once
// The engine core: builds and owns the long-lived services, keeps the screens, runs each frame
// with its fixed 1/30 s step and routes input: console, then GUI, then the current screen.

#include "engine/gui/EngineHost.h"

#include <memory>
#include <string>
#include <vector>

class cBatch;
class cConsole;
class cGUI;
class cLogFile;

namespace vgk
{
class cWidget;
}

// Frame time left over below one fixed step, carried to the next frame.
extern float g_stepAccumulator;

class cGame : public cEngineHost
{
public:
    // Becomes g_game and g_engineHost; opens the log with its console and file.
    cGame();
    ~cGame() override;
    cGame(const cGame&) = delete;
    cGame& operator=(const cGame&) = delete;

    int Render();
    int Update(float dt);
    int Resize(int width, int height);

    int OnKeyDown(int key);
    int OnChar(int character);
    int OnMouseDown(int button, int x, int y);
    int OnMouseUp(int button, int x, int y);
    int OnMouseMove(int x, int y);
    // Whole notches, positive away from the player; the screen alone takes them.
    int OnMouseWheel(int notches);

    void SetFocus(const std::string& name);
    void OnCreateContext();
    void OnDeleteContext();
    void ChangeLocale(const std::string& name) override;
    void SetWindowTitle(const std::string& text) override;
    int RunConsoleLine(const std::string& line) override;

    // Called by the cWidget constructor.
    void AddWidget(vgk::cWidget* widget) { m_widgets.push_back(widget); }

    vgk::cWidget* GetCurrentWidget() const { return m_current; }
    const std::vector<vgk::cWidget*>& GetWidgets() const { return m_widgets; }
    cBatch* GetBatch() const { return m_batch; }
    cGUI* GetGUI() const override { return m_gui; }
    cConsole* GetConsole() const { return m_console.get(); }
    const std::string& GetLocale() const { return m_locale; }
    bool IsCJK() const override { return m_cjk; }
    float GetFrameTime() const { return m_frameTime; }
    // Whether the frame loop waits out the display period after this frame.
    bool PacesFrame() const;

    // Written directly by the shell and the application.
    bool m_runWhileInactive = false;
    // Off: every frame runs unpaced, as loading frames do (benchmarks and tests that count frames).
    bool m_paceFrames = true;
    int m_pauseCounter = 0;
    bool m_consoleEnabled = false;
    // Where the settings file that could not be run was moved aside at the start; empty when
    // it ran or was not there. When it could not be moved, why (an errno value), else 0.
    std::string m_settingsKeptAs;
    int m_settingsKeepError = 0;
    // It was a symbolic link, which the game does not read through.
    bool m_settingsWasLink = false;
    int m_fps = 0;
    int m_frameCounter = 0;

private:
    bool ScreenTakesInput() const { return m_current && m_pauseCounter == 0; }
    void RunLocaleFolder(const char* folder);

    vgk::cWidget* m_current = nullptr;
    std::vector<vgk::cWidget*> m_widgets;
    cBatch* m_batch = nullptr;
    cGUI* m_gui = nullptr;
    std::unique_ptr<cConsole> m_console;
    std::unique_ptr<cLogFile> m_logFile;
    std::string m_locale;
    bool m_cjk = false;
    float m_frameTime = 0.01f;
};

extern cGame* g_game;

// A locale name is used in file paths and handed to Lua: letters, digits, "_" and "-", 1 to 16
// characters. Anything else becomes "en".
std::string SafeLocaleName(const std::string& name);
