#pragma once
// This game's application object: its start-up, player class, screens, counts and versions.

#include "game/framework/Middle.h"

class cPlayer;
class cPlatformApp;

class cTolvar : public cMiddle
{
public:
    // Sets both global volumes to 0.5 until the settings say otherwise.
    cTolvar();
    ~cTolvar() override;

    int Init() override;
    void OnLoadingComplete() override;
    cPlayerBase* CreatePlayer(const std::string& id) override;
    // Only the four game screens, and only when the name changes.
    void ChangeScreen(const std::string& to, const std::string& from) override;
    void OnWindowHidden(const std::string& name) override;
    int GetResourceKindCount() override;
    int GetLevelCount() override;
    int GetVersion() override;
    int GetLevelVersion() override;

    virtual cPlayer* GetPlayer();
    virtual void DrawSpriteFrame(const cSpriteInfoEx& sprite, const vec2& point, int frame);
    // Once per profile: progress 1, new flag, popup, sound and the platform command.
    virtual void CompleteAchievement(const std::string& id);

private:
    void CreateWindows();
    void CreateScreens();
};

extern cTolvar* g_tolvar;

// The application as the platform shell makes, initialises, saves and deletes it.
cPlatformApp* CreateTolvarApp();
