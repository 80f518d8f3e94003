#pragma once
// The road of dots on the map: a Catmull-Rom spline through the opened map points in level
// order, sampled five times per segment.

#include "game/scene/Object.h"

#include <vector>

class cMapPath : public cObject
{
public:
    using cObject::cObject;

    void Update() override {}
    void Tick(float) override {}
    void Render() override;
    void RenderEditor() override;
    int32_t GetTypeId() const override { return OBJ_MAP_PATH; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_MAP_PATH; }
    void Init(const std::string& typeName) override;
    rect GetBounds(int32_t frame) const override;
    void GetQuad(vec2 out[4], int32_t frame) const override { GetQuadFromBounds(this, out, frame); }

    virtual void BuildPath();

    const std::vector<vec2>& GetSamples() const { return m_samples; }

private:
    std::vector<vec2> m_samples;
};
