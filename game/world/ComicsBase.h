#pragma once
// The invisible assembly point of the scripted intro: persons sent there go inside and are not
// counted by the base. Only the editor shows it, as a marked box.

#include "game/scene/GameObject.h"

class cComicsBase : public cGameObject
{
public:
    using cGameObject::cGameObject;

    void Update() override {}
    void Tick(float) override {}
    void Render() override {}
    void RenderEditor() override;
    // State changes are never vetoed and nothing else happens.
    int32_t OnMessage(int32_t, intptr_t) override { return 0; }
    int32_t GetTypeId() const override { return OBJ_COMICS_BASE; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_COMICS_BASE || cGameObject::IsKindOf(type);
    }
    // The 30 x 30 square centred on the position, whatever the frame.
    rect GetBounds(int32_t frame) const override;
    void GetQuad(vec2 out[4], int32_t frame) const override;
};
