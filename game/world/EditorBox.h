#pragma once
// An invisible game object that only the editor shows, as a dark red 30 x 30 box with a short
// label: the scripted intro's assembly point and the marauder base.

#include "game/scene/GameObject.h"

class cEditorBox : public cGameObject
{
public:
    cEditorBox(cBaseWidget* owner, const char* label) : cGameObject(owner), m_label(label) {}

    void Update() override {}
    void Tick(float) override {}
    void Render() override {}
    void RenderEditor() override;
    // State changes are never vetoed and nothing else happens.
    int32_t OnMessage(int32_t, intptr_t) override { return 0; }
    // The 30 x 30 square centred on the position, whatever the frame.
    rect GetBounds(int32_t frame) const override;
    void GetQuad(vec2 out[4], int32_t frame) const override;

private:
    const char* m_label;
};
