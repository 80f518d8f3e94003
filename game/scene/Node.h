#pragma once
// A route marker: the point where units meet the object it belongs to (a door, a work spot).
// Invisible and inert in the game; its data holds its owner's id.

#include "game/scene/Object.h"

class cNode : public cObject
{
public:
    explicit cNode(cBaseWidget* owner);

    void Update() override {}
    void Tick(float) override {}
    void Render() override {}
    void RenderEditor() override;
    int32_t GetTypeId() const override { return OBJ_NODE; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_NODE || cObject::IsKindOf(type); }
    rect GetBounds(int32_t frame) const override;
    void GetQuad(vec2 out[4], int32_t frame) const override;

    // The object the node is attached to; set and cleared by that object.
    cObject* GetOwnerObject() const { return m_ownerObject; }
    void SetOwnerObject(cObject* object) { m_ownerObject = object; }

protected:
    cObject* m_ownerObject = nullptr;
};
