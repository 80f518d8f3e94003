#pragma once
// The pause menu "escape" over a level: resume, restart, end the level, options. Showing it
// pauses the level; leaving it by any way but the options lowers the pause again.

#include "game/framework/BaseWF.h"

#include <string>

// What the pause menu needs of the played level; the level screen "level" offers it.
class cEscapeLevel
{
public:
    virtual ~cEscapeLevel() = default;
    virtual std::string GetLevelName() const = 0;
    // Loads the profile's current level again; false, changing nothing, when it cannot.
    virtual bool ReloadLevel() = 0;
    // The mode change's reply: non-zero when the screen vetoed it.
    virtual int SetMode(int mode) = 0;
    // The current tutorial step's state (1 showing its hint); -1 without a step.
    virtual int GetTrainingState() const = 0;
};

// Esc, the middle button and the options.
class cEscapeWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
};

// Resume, restart and end, which reach the level screen.
class cEscapeGDWF : public cEscapeWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    void Resume(vgk::cWindow* window);
    void Restart(vgk::cWindow* window);
    void End();
};
