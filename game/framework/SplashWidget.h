#pragma once
// The first screen: timed still pictures in an 800 x 600 space, each fading in and out; a key
// or a click ends the current one. The sequence comes from FillSplash in "splash.lua".

#include "engine/base/MathTypes.h"
#include "engine/platform/Widget.h"

#include <memory>
#include <string>
#include <vector>

class cMiddle;

namespace vgk
{
class cTexture;
}

struct cSplashNode
{
    cSplashNode();
    ~cSplashNode();
    cSplashNode(const cSplashNode&) = delete;
    cSplashNode& operator=(const cSplashNode&) = delete;

    // True while a node lives at that address; scripts hand nodes around raw.
    static bool IsLive(const void* handle);

    // An unregistered name adds nothing.
    void AddImage(const std::string& textureName, const rect& area);

    float seconds = 0.0f;
    std::vector<vgk::cTexture*> images;
    std::vector<rect> rects;
};

class cSplashWidget : public vgk::cWidget
{
public:
    // Registers "splash", loads the pictures of its folder and runs FillSplash.
    explicit cSplashWidget(cMiddle* owner);
    ~cSplashWidget() override;

    static bool IsLive(const void* handle);

    void Draw() override;
    void Step() override;
    int OnEvent(int event, intptr_t param) override;
    virtual void SetBackColor(float r, float g, float b);
    // Nodes are held by pointer, so a handle stays valid while later nodes are added.
    virtual cSplashNode* AddNode(float seconds);

    size_t GetNodeCount() const { return m_nodes.size(); }
    size_t GetCurrent() const { return m_current; }
    float GetAlpha() const { return m_alpha; }
    bool HasEnded() const { return m_ended; }

private:
    void StartFade(float target);
    // The textures this screen registered, and the descriptions cut from them.
    void ReleaseTextures();

    cMiddle* m_owner;
    std::vector<std::unique_ptr<cSplashNode>> m_nodes;
    size_t m_current = 0;
    float m_fadeStart = 0.0f;
    float m_fadeTarget = 0.0f;
    float m_alpha = 0.0f;
    float m_fadeSpeed = 2.0f;
    float m_fadeElapsed = 0.0f;
    float m_fadeDuration = 0.0f;
    bool m_fadingOut = false;
    bool m_ended = false;
    std::vector<std::string> m_textures;
};

// Clears the back buffer to the application's clear colour, opaque.
void ClearToAppColor(const cMiddle* owner);
