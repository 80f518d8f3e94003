#pragma once
// The application's sprite lookups over sprites made in the test, for objects without a
// screen or on the test screen.

#include "engine/files/Image.h"
#include "engine/render/Texture.h"
#include "game/framework/Middle.h"
#include "game/framework/SpriteInfo.h"

#include <memory>
#include <string>
#include <vector>

class cTestMiddle : public cMiddle
{
public:
    cPlayerBase* CreatePlayer(const std::string&) override { return nullptr; }
    int GetVersion() override { return 1; }
    int GetLevelVersion() override { return 100; }
};

class cSceneSprites
{
public:
    ~cSceneSprites() { g_spriteInfoMap.clear(); }

    // frames frames of w x h with the offset (dx, dy); frame i's texture rectangle is
    // {i x uvWidth, 0, uvWidth, 1}.
    void Add(const std::string& name, int frames, float fps, float w = 32.0f, float h = 16.0f,
             float dx = 8.0f, float dy = 4.0f, vgk::cTexture* texture = nullptr,
             float uvWidth = 1.0f)
    {
        std::vector<cTextureInfoExNode> nodes(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i)
            nodes[i] = cTextureInfoExNode{dx, dy, static_cast<float>(i) * uvWidth, 0.0f, uvWidth,
                                          1.0f, w, h};
        cTextureInfoEx* info = cTextureInfoEx::Create(name);
        info->SetTexture(texture ? texture : Texture());
        info->SetFrames(fps, nodes.data(), frames);
    }

    vgk::cTexture* Texture()
    {
        if (!m_texture)
            m_texture = std::make_unique<vgk::cTexture>("scene_test", cImage(PF_L8, 1, 1, 1));
        return m_texture.get();
    }

private:
    std::unique_ptr<vgk::cTexture> m_texture;
};
