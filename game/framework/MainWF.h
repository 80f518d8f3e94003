#pragma once
// The main menu "menu": start, achievements, profiles, options and exit, and the label with
// the active player's name. A profile without a name sends the player to "profile_new".

#include "game/framework/BaseWF.h"

// Profiles, options, exit and the player label; the game's menu adds the screen switches.
class cMainWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    void ShowPlayer();

    vgk::cCtrl* m_profile = nullptr;
};

class cMainGDWF : public cMainWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
};
