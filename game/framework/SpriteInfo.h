#pragma once
// Multi-frame sprite descriptions registered by name, made by the scripts beside textures.

#include "engine/base/MathTypes.h"
#include "game/framework/SpriteInfoEx.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vgk
{
class cTexture;
}

// One frame as a script gives it.
struct cTextureInfoExNode
{
    float dx = 0.0f;
    float dy = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    float cu = 0.0f;
    float cv = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

class cTextureInfoEx
{
public:
    explicit cTextureInfoEx(const std::string& name);
    cTextureInfoEx(const cTextureInfoEx&) = delete;
    cTextureInfoEx& operator=(const cTextureInfoEx&) = delete;
    ~cTextureInfoEx();

    // The description registered under name, emptied. An existing one is refilled in place,
    // so handles scripts hold and views drawing objects copied stay valid.
    static cTextureInfoEx* Create(const std::string& name);
    // True while a description lives at that address; scripts hand them around raw.
    static bool IsLive(const void* handle);

    // Replaces the frames; returns the frame count. Earlier tables are kept until the
    // description goes, since views may still point into them.
    int SetFrames(float fps, const cTextureInfoExNode* nodes, int count);
    void SetTexture(vgk::cTexture* texture) { m_texture = texture; }

    // Without frames or without a texture the view has no texture: the sprite is missing.
    cSpriteInfoEx GetView() const;

    const std::string& GetName() const { return m_name; }
    vgk::cTexture* GetTexture() const { return m_texture; }
    float GetFps() const { return m_fps; }
    int GetFrameCount() const;

private:
    struct cTables
    {
        std::vector<rect> uv;
        std::vector<vec2> offsets;
        std::vector<vec2> sizes;
    };

    std::string m_name;
    vgk::cTexture* m_texture = nullptr;
    float m_fps = 0.0f;
    std::vector<std::unique_ptr<cTables>> m_tables;  // the last one is current
};

extern std::map<std::string, std::shared_ptr<cTextureInfoEx>> g_spriteInfoMap;

// The view of a registered sprite; false (and a zero view) when it is not registered or is
// missing its texture or frames.
bool FindSpriteInfoEx(const std::string& name, cSpriteInfoEx& view);
// Unregisters every description cut from texture, before that texture is released.
void DropSpriteInfoOfTexture(const vgk::cTexture* texture);
