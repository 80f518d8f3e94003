#pragma once
// Ruins over the part of the map whose level is not won yet. The map screen hides them, or
// lets them fade out with a burst of stars when the level has just been won.

#include "game/scene/Object.h"

class cMapDestr : public cObject
{
public:
    explicit cMapDestr(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_MAP_DESTR; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_MAP_DESTR; }
    void Init(const std::string& typeName) override;

    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    void SetFadeTimer(float seconds) { m_fadeTimer = seconds; }
    float GetFadeTimer() const { return m_fadeTimer; }

private:
    bool m_visible = true;
    float m_fadeTimer = 0.0f;
};
