#pragma once
// The ground picture of a played level: up to four large texture pieces named after the
// level, loaded straight from disk and laid out two by two from the world origin, one texel
// per world unit. It cannot be moved, turned or scaled.

#include "game/scene/Object.h"

namespace vgk
{
class cTexture;
}

class cBack : public cObject
{
public:
    explicit cBack(cBaseWidget* owner);

    // The pieces leave the texture registry with the background.
    ~cBack() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_BACK; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_BACK; }
    // Loads the pieces of the screen's level name; the argument is not used.
    void Init(const std::string& typeName) override;
    vec2 GetPosition() const override { return vec2{}; }
    rect GetBounds(int32_t frame) const override;
    float GetAngle() const override { return 0.0f; }
    void SetScale(const vec2& scale) override { (void)scale; }
    vec2 GetScale() const override { return vec2{1.0f, 1.0f}; }
    void GetQuad(vec2 out[4], int32_t frame) const override;
    void SetPosition(const vec2& position) override { (void)position; }
    void Move(const vec2& delta) override { (void)delta; }
    void SetAngle(float radians) override { (void)radians; }
    void SetOffset(const vec2& offset) override { (void)offset; }
    void SetTextureOffset(const vec2& offset) override { (void)offset; }

    vgk::cTexture* GetPiece(int index) const { return m_pieces[index]; }

private:
    void DropPiece(int index);

    vgk::cTexture* m_pieces[4] = {nullptr, nullptr, nullptr, nullptr};
};
