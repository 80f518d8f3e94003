#pragma once
// The base of every object of a level-based screen: identity written to level records,
// placement, named animations with one frame counter, a cross-fade between frames, a colour
// mixed with the screen's tint, an additive glow, attached nodes and working places.

#include "engine/base/MathTypes.h"
#include "game/framework/FrameCounter.h"
#include "game/framework/SpriteInfoEx.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/SpriteTransform.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cBaseWidget;
class cBatch;
class cByteBuffer;

class cObject
{
public:
    explicit cObject(cBaseWidget* owner);
    cObject(const cObject&) = delete;
    cObject& operator=(const cObject&) = delete;

    // The virtual operations keep this slot order; derived classes add theirs after the last.
    virtual ~cObject();
    virtual void Update();
    virtual void Tick(float dt);
    virtual void Render();
    virtual void RenderTransformed();
    virtual void RenderEditor();
    virtual void RenderOverlay();
    virtual void RenderEditorInfo();
    virtual int32_t OnMessage(int32_t message, intptr_t data);
    virtual int32_t GetTypeId() const;
    virtual bool IsKindOf(int32_t type) const;
    virtual void SetName(const std::string& name);
    virtual const std::string& GetName() const;
    virtual void Init(const std::string& typeName);
    virtual const std::string& GetTypeName() const;
    virtual void SetTag(const std::string& tag);
    virtual const std::string& GetTag() const;
    virtual void SetData(int32_t data);
    virtual int32_t GetData() const;
    virtual int32_t SetState(int32_t state);
    virtual int32_t GetState() const;
    virtual bool Load(cByteBuffer& buffer, int32_t version);
    virtual bool Save(cByteBuffer& buffer);
    virtual bool AddAnimation(const std::string& name, const std::string& sprite);
    virtual void PlayAnimation(const std::string& name, int mode);
    virtual void SwitchAnimation(const std::string& name);
    virtual const cSpriteInfoEx* GetAnimation() const;
    virtual const std::string& GetAnimationName() const;
    virtual void SetAnimationMode(int mode, bool rewind);
    virtual int GetAnimationMode() const;
    virtual bool IsAnimationStopped() const;
    virtual bool IsAnimationLooping() const;
    virtual float GetSpeed() const;
    virtual void SetFadeTime(float seconds);
    virtual float GetFadeTime() const;
    virtual int32_t GetFrameCount() const;
    virtual void SetFrame(int32_t frame);
    virtual int32_t GetFrame() const;
    virtual void SetColor(uint32_t color, uint32_t mask);
    virtual uint32_t GetColor() const;
    virtual void SetGlow(float glow);
    virtual float GetGlow() const;
    virtual vec2 GetPosition() const;
    virtual rect GetBounds(int32_t frame) const;  // frame -1: the current one
    virtual float GetAngle() const;
    virtual void SetScale(const vec2& scale);
    virtual void SetScaleXY(float x, float y);
    virtual vec2 GetScale() const;
    virtual void GetQuad(vec2 out[4], int32_t frame) const;
    virtual int32_t HitTest(const vec2& point);
    virtual void GetSpriteTransform(SpriteTransform& out) const;
    virtual void SetPosition(const vec2& position);
    virtual void SetPositionXY(float x, float y);
    virtual void Move(const vec2& delta);
    virtual void MoveXY(float dx, float dy);
    virtual void SetAngle(float radians);
    virtual void SetOffset(const vec2& offset);
    virtual void SetOffsetXY(float x, float y);
    virtual void SetTextureOffset(const vec2& offset);
    virtual void SetTextureOffsetXY(float x, float y);
    virtual void AttachNode(cObject* node);
    virtual void DetachNode(cObject* node);
    virtual void ClearNodes();
    virtual std::vector<vec2> GetNodeRoute();
    virtual void SetPlaces(int32_t places);
    virtual int32_t GetFreePlaces() const;
    virtual int32_t GetUsedPlaces() const;
    virtual bool TakePlace();
    virtual bool ReleasePlace();

    cBaseWidget* GetOwner() const { return m_owner; }
    int32_t GetLayer() const { return m_layer; }
    void SetLayer(int32_t layer) { m_layer = layer; }
    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    const std::vector<cObject*>& GetNodes() const { return m_nodes; }
    float GetFadeLeft() const { return m_fadeLeft; }
    const cFrameCounter& GetCounter() const { return m_counter; }

protected:
    // The screen's batch; null for an object made without a screen.
    cBatch* GetOwnerBatch() const;
    // True while the owning screen is in its editor.
    bool IsOwnerEditing() const;
    // The current frame of the current animation, or -1 when none is drawable.
    int32_t DrawnFrame() const;
    // Pushes one frame as six vertices of two triangles.
    void PushTransformed(vgk::cTexture* texture, const vec2 corners[4], const rect& uv,
                         uint32_t color) const;
    // The glow pass over the rectangle or quad just drawn; restores the layer's blend mode.
    void DrawGlow(const rect* screen, const vec2* corners, const rect& uv) const;
    // Colours of the previous and the current frame during a cross-fade; false without one.
    bool GetFadeColors(uint32_t& previous, uint32_t& current) const;
    // The current frame becomes the previous one and the fade starts over.
    void StartFade();

    cBaseWidget* m_owner;
    int32_t m_layer = 9;
    int32_t m_id = 0;
    std::string m_name;
    std::string m_typeName;
    std::string m_tag;
    int32_t m_data = 0;
    int32_t m_state = -1;
    vec2 m_position;
    float m_angle = 0.0f;
    vec2 m_scale{1.0f, 1.0f};
    vec2 m_offset;
    vec2 m_textureOffset;
    std::map<std::string, cSpriteInfoEx> m_animations;
    const cSpriteInfoEx* m_animation = nullptr;
    std::string m_animationName;
    cFrameCounter m_counter;
    float m_fadeTime = 0.0f;
    float m_fadeLeft = 0.0f;
    SpriteTransform m_previousFrame;
    uint32_t m_color = 0xFFFFFFFF;
    uint32_t m_colorMask = 0;
    float m_glow = 0.0f;
    std::vector<cObject*> m_nodes;
    int32_t m_places = 1;
    int32_t m_freePlaces = 1;
};

// For classes drawn without rotation: the corners of GetBounds (-1) in the order (x, y),
// (x + w, y), (x + w, y + h), (x, y + h); the frame argument is ignored.
void GetQuadFromBounds(const cObject* object, vec2 out[4], int32_t frame);
