#pragma once
// One level on the map: closed (invisible), open, or won with a medal; the current level's
// point carries a marker, a hovered one glows and shows the level's record.

#include "game/framework/SpriteAnim.h"
#include "game/scene/HoverHint.h"
#include "game/scene/Object.h"

#include <string>

class cMapPoint : public cObject
{
public:
    explicit cMapPoint(cBaseWidget* owner);
    ~cMapPoint() override;

    void Update() override;
    void Render() override;
    // The level's number under the point, or beside it where a neighbour or the marker is under
    // it; counted from 1.
    void RenderOverlay() override;
    void RenderEditor() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_MAP_POINT; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_MAP_POINT; }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override;

    virtual void SetCurrent(bool current) { m_current = current; }
    virtual bool IsCurrent() const { return m_current; }
    virtual void SetLevelIndex(int32_t index);
    virtual int32_t GetLevelIndex() const;
    // Empty for a point without a level record in the active profile.
    virtual std::string GetHintText() const;

    void SetAppearTimer(float seconds) { m_appearTimer = seconds; }
    float GetAppearTimer() const { return m_appearTimer; }
    float GetGlowSpeed() const { return m_glowSpeed; }
    HintHandle GetHint() const { return m_hint.GetHandle(); }
    // Where its level's number stands in the world; empty without the map's font.
    rect GetNumberArea() const;

private:
    // The current level's marker, kept off the neighbouring points.
    void DrawSelection(cBatch* batch, uint32_t color);
    // False for a point without a marker; flipped where it hangs under the point.
    bool MarkerArea(rect& area, bool& flipped) const;
    // Where the number of that size stands.
    rect NumberArea(float width, float height) const;
    // How much of the other points' medals the area covers.
    float CoveredPoints(const rect& area) const;
    // The area's middle lies not clearly nearer its own medal than another's: it may read as theirs.
    bool ReadsAsAnotherPoints(const rect& area) const;

    float m_glowSpeed = 0.0f;
    bool m_current = false;
    cSpriteAnim m_selection;
    cSpriteAnim m_shadow;
    cHoverHint m_hint;
    float m_appearTimer = 0.0f;
};

// A time in seconds as "minutes:seconds".
std::string FormatMapTime(float seconds);
