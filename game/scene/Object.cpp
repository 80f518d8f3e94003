/*
 * Runs one animated sprite on two clocks: Update advances the frame counter by a fixed step, and
 * Tick runs the cross-fade down by the time it is given. Update, PlayAnimation and SetFrame keep
 * the outgoing frame in m_previousFrame, and Render and RenderTransformed mix it with the current
 * one through GetFadeColors. Both end with an additive pass when the glow is above 0. Load and
 * Save exchange identity and placement with an ObjectRecord, which leaves out animation, colour,
 * glow, nodes and places.
 */
#include "game/scene/Object.h"

#include "compat/d3d8/D3D8.h"
#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "game/framework/Middle.h"
#include "game/framework/SpriteAnim.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Node.h"
#include "game/scene/ObjectRecord.h"

#include <algorithm>
#include <cmath>

namespace
{

// Objects made without a screen (tools, tests) draw nowhere and see a white tint.
uint32_t OwnerTint(cBaseWidget* owner)
{
    return owner ? owner->GetTint() : 0xFFFFFFFFu;
}

int32_t OwnerLayerBlend(cBaseWidget* owner, int32_t layer)
{
    return owner ? owner->GetLayerBlend(layer) : 1;
}

uint32_t WithAlpha(uint32_t color, float alpha)
{
    // Clamped first, since a value outside 0 to 1 would not fit the alpha byte. Alpha 0.5 gives
    // 127, so 0xFFFFFFFF becomes 0x7FFFFFFF.
    alpha = std::min(std::max(alpha, 0.0f), 1.0f);
    return (color & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha * 255.0f) << 24);
}
}  // namespace

cObject::cObject(cBaseWidget* owner) : m_owner(owner) {}

cBatch* cObject::GetOwnerBatch() const
{
    return m_owner ? m_owner->GetBatch() : nullptr;
}

bool cObject::IsOwnerEditing() const
{
    return m_owner && m_owner->IsEditing();
}

cObject::~cObject() = default;

void cObject::Update()
{
    // Mode and transform are taken before Step, which may change both. The transform becomes the
    // outgoing picture of the fade, and the saved mode tells the OBJMSG_ANIM_END handler which
    // playback ended. An object that was already stopped sends no message.
    const int mode = m_counter.mode;
    SpriteTransform shown;
    GetSpriteTransform(shown);
    if (m_counter.Step(GetSpeed() * kFixedStep) >= 1)
    {
        m_fadeLeft = std::max(m_fadeTime, 0.0f);
        m_previousFrame = shown;
    }
    if (m_counter.mode != mode && m_counter.mode == ANIM_STOP)
        OnMessage(OBJMSG_ANIM_END, mode);
}

void cObject::Tick(float dt)
{
    if (m_fadeLeft > 0.0f)
        m_fadeLeft = std::max(m_fadeLeft - dt, 0.0f);
}

int32_t cObject::DrawnFrame() const
{
    // The counter may hold frame 0 for an animation without frames, so the range is checked as
    // well as the tables before a caller indexes uv.
    if (!m_animation || !m_animation->texture || !m_animation->uv)
        return -1;
    const int32_t frame = m_counter.frame;
    return frame >= 0 && frame < m_animation->frameCount ? frame : -1;
}

bool cObject::GetFadeColors(uint32_t& previous, uint32_t& current) const
{
    const uint32_t color = GetColor();
    current = color;
    // A fade time of 0 or below means no fade, also when it was changed in mid-fade.
    if (!(m_fadeLeft > 0.0f) || !(m_fadeTime > 0.0f) || !m_previousFrame.texture)
        return false;
    // p falls from 2 to 0, so the current frame first fades in over the previous one, and only
    // then does the previous one fade out. With a fade time of 0.4 and full alpha, 0.3 left gives
    // p = 1.5: previous 1, current 0.5. At 0.1 left, p = 0.5: previous 0.5, current 1. The
    // object's own alpha caps both.
    const float p = 2.0f * m_fadeLeft / m_fadeTime;
    const float a = static_cast<float>(color >> 24) / 255.0f;
    previous = WithAlpha(color, std::min(a, p));
    current = WithAlpha(color, std::min(a, 2.0f - p));
    return true;
}

void cObject::StartFade()
{
    // Must run before the animation or the counter changes, or the snapshot would show the new
    // frame. A fade still under way is cut short: its picture is replaced and the time starts
    // again in full.
    GetSpriteTransform(m_previousFrame);
    m_fadeLeft = std::max(m_fadeTime, 0.0f);
}

void cObject::Render()
{
    // Angle and scale play no part here; RenderTransformed is the variant that applies them.
    const int32_t frame = DrawnFrame();
    cBatch* batch = GetOwnerBatch();
    if (frame < 0 || !batch)
        return;
    uint32_t previous = 0;
    uint32_t current = 0;
    if (GetFadeColors(previous, current))
    {
        // The previous frame goes in first so that the current one covers it. It stays where it
        // was captured, even if the object has moved since.
        const SpriteTransform& p = m_previousFrame;
        batch->PushQuadSnapped(p.texture, p.uv,
                               rect{p.position.x - p.offset.x, p.position.y - p.offset.y,
                                    p.size.x, p.size.y},
                               previous);
    }
    const rect bounds = GetBounds(-1);
    const rect& uv = m_animation->uv[frame];
    batch->PushQuadSnapped(m_animation->texture, uv, bounds, current);
    if (m_glow > 0.0f)
        DrawGlow(&bounds, nullptr, uv);
}

void cObject::PushTransformed(vgk::cTexture* texture, const vec2 c[4], const rect& uv,
                              uint32_t color) const
{
    cBatch* batch = GetOwnerBatch();
    cBatchVertex* v = batch ? batch->Push(texture, 6) : nullptr;
    if (!v)
        return;
    const float u0 = uv.x;
    const float v0 = uv.y;
    const float u1 = uv.x + uv.w;
    const float v1 = uv.y + uv.h;
    // The corners run around the quad, so the triangles 0-1-3 and 3-1-2 share the diagonal from
    // corner 1 to corner 3. Corner 0 takes (u0, v0) and corner 2 takes (u1, v1).
    v[0] = {c[0].x, c[0].y, 0.0f, color, u0, v0};
    v[1] = {c[1].x, c[1].y, 0.0f, color, u1, v0};
    v[2] = {c[3].x, c[3].y, 0.0f, color, u0, v1};
    v[3] = {c[3].x, c[3].y, 0.0f, color, u0, v1};
    v[4] = {c[1].x, c[1].y, 0.0f, color, u1, v0};
    v[5] = {c[2].x, c[2].y, 0.0f, color, u1, v1};
}

void cObject::RenderTransformed()
{
    const int32_t frame = DrawnFrame();
    if (frame < 0 || !GetOwnerBatch())
        return;
    uint32_t previous = 0;
    uint32_t current = 0;
    if (GetFadeColors(previous, current))
    {
        vec2 corners[4];
        // The snapshot carries its own angle and scale, so a turn made since the capture leaves
        // the outgoing frame as it was.
        m_previousFrame.GetQuad(corners);
        PushTransformed(m_previousFrame.texture, corners, m_previousFrame.uv, previous);
    }
    vec2 corners[4];
    GetQuad(corners, -1);
    const rect& frameUv = m_animation->uv[frame];
    // The offset moves the sampled window without resizing it: the picture slides over the texture
    // while the corners stay put.
    const rect uv{frameUv.x + m_textureOffset.x, frameUv.y + m_textureOffset.y, frameUv.w,
                  frameUv.h};
    PushTransformed(m_animation->texture, corners, uv, current);
    if (m_glow > 0.0f)
        DrawGlow(nullptr, corners, uv);
}

void cObject::DrawGlow(const rect* screen, const vec2* corners, const rect& uv) const
{
    // A non-null screen rectangle is used first; without one, corners must point to four points.
    cBatch* batch = GetOwnerBatch();
    if (!batch)
        return;
    // Additive blending takes its strength from brightness, so the glow becomes a grey: 0.5 gives
    // 127 and the colour 0xFF7F7F7F. Values above 1 count as 1; the callers let only positive ones
    // through.
    const float g = std::min(m_glow, 1.0f);
    const uint32_t grey = static_cast<uint32_t>(g * 255.0f);
    const uint32_t color = 0xFF000000u + grey * 0x010101u;
    // Quads already queued have to be drawn before the blend changes, or they would turn additive
    // too. For the same reason the glow is flushed before the layer's own mode is set again.
    batch->Flush();
    if (g_render)
    {
        g_render->SetBlend(D3DBLEND_ONE, D3DBLEND_ONE);
        g_render->SetAlphaTest(D3DCMP_GREATER, 0.1f);
    }
    batch->Clear();
    if (screen)
        batch->PushQuadSnapped(m_animation->texture, uv, *screen, color);
    else
        PushTransformed(m_animation->texture, corners, uv, color);
    batch->Flush();
    SetBlendMode(OwnerLayerBlend(m_owner, m_layer), 0.0f);
    batch->Clear();
}

void cObject::RenderEditor()
{
    Render();
}

void cObject::RenderOverlay() {}

void cObject::RenderEditorInfo()
{
    cBatch* batch = GetOwnerBatch();
    if (!batch)
        return;
    const rect b = GetBounds(-1);
    batch->PushFrame(nullptr, rect{}, vec2{}, b, vec2{1.0f, 1.0f}, false, 0xFF000080u);
}

int32_t cObject::OnMessage(int32_t message, intptr_t data)
{
    (void)message;
    (void)data;
    // Zero also means consent to OBJMSG_STATE, so a class that does not override this accepts
    // every state.
    return 0;
}

int32_t cObject::GetTypeId() const
{
    return OBJ_OBJECT;
}

bool cObject::IsKindOf(int32_t type) const
{
    return type == OBJ_OBJECT;
}

void cObject::SetName(const std::string& name)
{
    m_name = name;
}

const std::string& cObject::GetName() const
{
    return m_name;
}

void cObject::Init(const std::string& typeName)
{
    m_typeName = typeName;
}

const std::string& cObject::GetTypeName() const
{
    return m_typeName;
}

void cObject::SetTag(const std::string& tag)
{
    m_tag = tag;
}

const std::string& cObject::GetTag() const
{
    return m_tag;
}

void cObject::SetData(int32_t data)
{
    m_data = data;
}

int32_t cObject::GetData() const
{
    return m_data;
}

int32_t cObject::SetState(int32_t state)
{
    // Setting the current state again sends no message and returns the state itself, not a
    // handler's reply.
    if (state == m_state)
        return state;
    // The handler runs while m_state still holds the old value, and a non-zero reply keeps it. The
    // change lives on the stack, so a handler must not store its address.
    ObjectStateChange change{m_state, state};
    const int32_t reply = OnMessage(OBJMSG_STATE, reinterpret_cast<intptr_t>(&change));
    if (reply == 0)
        m_state = state;
    return reply;
}

int32_t cObject::GetState() const
{
    return m_state;
}

bool cObject::Load(cByteBuffer& buffer, int32_t version)
{
    (void)version;
    ObjectRecord record;
    record.Read(buffer);
    // With a screen, the layer change goes through the screen instead of straight into m_layer.
    // Without one, the value is held within 0 to 9: a stored 12 becomes 9.
    if (m_owner)
        m_owner->SetObjectLayer(this, record.layer);
    else
        m_layer = std::min(std::max(record.layer, 0), 9);
    m_name = record.name;
    m_tag = record.tag;
    m_data = record.data;
    m_position = record.position;
    m_angle = record.angle;
    m_scale = record.scale;
    // Called last, so that an override of Init finds the name, tag, data and placement already
    // loaded.
    Init(record.typeName);
    return true;
}

bool cObject::Save(cByteBuffer& buffer)
{
    // The same fields as in Load. A class that needs its state, colour or offsets kept has to
    // append them, in both methods and in the same order.
    ObjectRecord record;
    record.layer = m_layer;
    record.name = m_name;
    record.typeName = m_typeName;
    record.tag = m_tag;
    record.data = m_data;
    record.position = m_position;
    record.angle = m_angle;
    record.scale = m_scale;
    record.Write(buffer);
    return true;
}

bool cObject::AddAnimation(const std::string& name, const std::string& sprite)
{
    const cSpriteInfoEx view = g_middle ? g_middle->GetSpriteInfoEx(sprite) : cSpriteInfoEx();
    // Fails before the map is touched, so an earlier animation of that name survives. On success
    // such an entry is overwritten in place; std::map does not move its entries, so m_animation
    // stays valid.
    if (!view.texture)
        return false;
    WantTexture(view.texture, IsOwnerEditing());
    m_animations[name] = view;
    return true;
}

void cObject::PlayAnimation(const std::string& name, int mode)
{
    // Comes before the lookup result is applied, while m_animation still points at the outgoing
    // frames.
    StartFade();
    const auto found = m_animations.find(name);
    if (found == m_animations.end())
    {
        // An unknown name leaves the object without an animation: nothing is drawn and
        // GetFrameCount gives 0.
        m_animation = nullptr;
        m_animationName.clear();
        m_counter.Start(0, 1.0f, ANIM_STOP);
        return;
    }
    m_animation = &found->second;
    m_animationName = name;
    m_counter.Start(m_animation->frameCount, m_animation->fps, mode);
}

void cObject::SwitchAnimation(const std::string& name)
{
    // Frame and mode are saved because PlayAnimation starts the counter afresh. The frame is then
    // limited to the new animation: frame 7 carried into one of 5 frames becomes 4. With an
    // unknown name the object stays stopped.
    const int32_t frame = m_counter.frame;
    const int mode = m_counter.mode;
    PlayAnimation(name, ANIM_STOP);
    if (!m_animation)
        return;
    // An animation without frames keeps frame 0, never -1.
    if (frame > 0)
        m_counter.frame = std::max(0, std::min(frame, m_counter.frameCount - 1));
    // Reset is told not to rewind, which would lose the frame just carried over. A mode outside
    // ANIM_STOP to ANIM_PINGPONG is stored without a Reset.
    m_counter.mode = mode;
    if (mode >= ANIM_STOP && mode <= ANIM_PINGPONG)
        m_counter.Reset(false, mode);
}

const cSpriteInfoEx* cObject::GetAnimation() const
{
    return m_animation;
}

const std::string& cObject::GetAnimationName() const
{
    return m_animationName;
}

void cObject::SetAnimationMode(int mode, bool rewind)
{
    m_counter.mode = mode;
    if (mode >= ANIM_STOP && mode <= ANIM_PINGPONG)
        m_counter.Reset(rewind, mode);
}

int cObject::GetAnimationMode() const
{
    return m_counter.mode;
}

bool cObject::IsAnimationStopped() const
{
    return m_counter.mode == ANIM_STOP;
}

bool cObject::IsAnimationLooping() const
{
    return m_counter.mode == ANIM_LOOP || m_counter.mode == ANIM_LOOP_BACK ||
           m_counter.mode == ANIM_PINGPONG;
}

float cObject::GetSpeed() const
{
    // A factor on the time Update feeds to the counter; an override returning 0.5 plays at half
    // speed.
    return 1.0f;
}

void cObject::SetFadeTime(float seconds)
{
    m_fadeTime = seconds;
}

float cObject::GetFadeTime() const
{
    return m_fadeTime;
}

int32_t cObject::GetFrameCount() const
{
    return m_animation ? m_animation->frameCount : 0;
}

void cObject::SetFrame(int32_t frame)
{
    // Asking for the frame already shown changes nothing: no fade starts and a running animation
    // goes on.
    if (frame == m_counter.frame)
        return;
    StartFade();
    // Any other request stops playback and rewinds, so 0 or a negative number ends on frame 0. In
    // an animation of 8 frames, 12 ends on frame 7.
    m_counter.mode = ANIM_STOP;
    m_counter.Reset(true, ANIM_STOP);
    // An animation without frames stays on frame 0 and draws nothing.
    if (frame >= 1)
        m_counter.frame = std::max(0, std::min(frame, m_counter.frameCount - 1));
}

int32_t cObject::GetFrame() const
{
    return m_counter.frame;
}

void cObject::SetColor(uint32_t color, uint32_t mask)
{
    m_color = color;
    m_colorMask = mask;
}

uint32_t cObject::GetColor() const
{
    const uint32_t tint = OwnerTint(m_owner);
    // Bits set in the mask come from the object, the rest from the screen's tint. Mask 0xFF000000
    // with colour 0x80FFFFFF and tint 0xFFFFC0C0 gives 0x80FFC0C0: own alpha, the screen's colour.
    // The initial mask 0 takes the tint whole.
    return (m_color & m_colorMask) | (tint & ~m_colorMask);
}

void cObject::SetGlow(float glow)
{
    m_glow = glow;
}

float cObject::GetGlow() const
{
    return m_glow;
}

vec2 cObject::GetPosition() const
{
    return m_position;
}

rect cObject::GetBounds(int32_t frame) const
{
    const vec2 p = GetPosition();
    // Without an animation the result is an empty rectangle at the position; with one that lacks
    // its tables, an empty one at the origin. Scale, angle and m_offset do not enter.
    if (!m_animation)
        return rect{p.x, p.y, 0.0f, 0.0f};
    if (!m_animation->offsets || !m_animation->sizes)
        return rect{};
    return m_animation->GetFrameRect(frame == -1 ? m_counter.frame : frame, p);
}

float cObject::GetAngle() const
{
    return m_angle;
}

void cObject::SetScale(const vec2& scale)
{
    m_scale = scale;
}

void cObject::SetScaleXY(float x, float y)
{
    SetScale(vec2{x, y});
}

vec2 cObject::GetScale() const
{
    return m_scale;
}

void cObject::GetQuad(vec2 out[4], int32_t frame) const
{
    for (int i = 0; i < 4; ++i)
        out[i] = vec2{};
    if (!m_animation)
        return;
    const int32_t f = frame == -1 ? m_counter.frame : frame;
    vec2 offset;
    vec2 size;
    if (f >= 0 && f < m_animation->frameCount && m_animation->offsets && m_animation->sizes)
    {
        offset = m_animation->offsets[f];
        size = m_animation->sizes[f];
    }
    // The corners are scaled and turned while still relative to the object, and only then moved
    // into place; moving first would swing them around the world origin. m_offset comes after the
    // turn, so it does not rotate. A corner at (10, 0) with scale 2, no angle, position (100, 50)
    // and offset (5, 0) lands on (125, 50).
    GetFrameCorners(offset, size, out);
    if (m_scale.x != 1.0f || m_scale.y != 1.0f)
        for (int i = 0; i < 4; ++i)
            out[i] = vec2{out[i].x * m_scale.x, out[i].y * m_scale.y};
    if (m_angle != 0.0f)
        RotateCorners(out, m_angle);
    const vec2 p = GetPosition();
    for (int i = 0; i < 4; ++i)
        out[i] = vec2{out[i].x + p.x + m_offset.x, out[i].y + p.y + m_offset.y};
}

int32_t cObject::HitTest(const vec2& point)
{
    (void)point;
    // The base object can't be hit; classes that react to the pointer override this.
    return 0;
}

void cObject::GetSpriteTransform(SpriteTransform& out) const
{
    // Cleared first, because the tables are copied only for a valid frame. GetFadeColors relies on
    // a missing texture to skip the fade when there was nothing to show.
    out.Clear();
    const int32_t frame = m_counter.frame;
    if (m_animation && frame >= 0 && frame < m_animation->frameCount && m_animation->uv &&
        m_animation->offsets && m_animation->sizes)
    {
        out.texture = m_animation->texture;
        out.uv = m_animation->uv[frame];
        out.offset = m_animation->offsets[frame];
        out.size = m_animation->sizes[frame];
    }
    const vec2 p = GetPosition();
    out.position = vec2{p.x + m_textureOffset.x, p.y + m_textureOffset.y};
    out.angle = m_angle;
    out.scale = m_scale;
    out.uv.x += m_textureOffset.x;
    out.uv.y += m_textureOffset.y;
}

void cObject::SetPosition(const vec2& position)
{
    m_position = position;
}

void cObject::SetPositionXY(float x, float y)
{
    // The XY variants pass through the vector versions, so overriding the vector version covers
    // both.
    SetPosition(vec2{x, y});
}

void cObject::Move(const vec2& delta)
{
    // Writes the field directly, so an override of SetPosition does not see moves made here.
    m_position = vec2{m_position.x + delta.x, m_position.y + delta.y};
}

void cObject::MoveXY(float dx, float dy)
{
    Move(vec2{dx, dy});
}

void cObject::SetAngle(float radians)
{
    m_angle = radians;
}

void cObject::SetOffset(const vec2& offset)
{
    m_offset = offset;
}

void cObject::SetOffsetXY(float x, float y)
{
    SetOffset(vec2{x, y});
}

void cObject::SetTextureOffset(const vec2& offset)
{
    m_textureOffset = offset;
}

void cObject::SetTextureOffsetXY(float x, float y)
{
    SetTextureOffset(vec2{x, y});
}

void cObject::AttachNode(cObject* node)
{
    // Anything but a cNode is ignored.
    cNode* n = dynamic_cast<cNode*>(node);
    if (!n)
        return;
    // Attached again at every level start: a node is listed once, by its last owner only.
    cObject* previous = n->GetOwnerObject();
    // The former owner drops the node before this one claims it; in the other order its list would
    // still hold the node.
    if (previous && previous != this)
        previous->DetachNode(n);
    if (std::find(m_nodes.begin(), m_nodes.end(), node) == m_nodes.end())
        m_nodes.push_back(node);
    // The id is copied now, so it must be set before nodes are attached; a later SetId does not
    // reach them.
    n->SetData(m_id);
    n->SetOwnerObject(this);
}

void cObject::DetachNode(cObject* node)
{
    // The list entry goes in any case, but the back pointer is cleared only if it still names this
    // object, so another owner's claim stays. The node's data keeps the old id.
    m_nodes.erase(std::remove(m_nodes.begin(), m_nodes.end(), node), m_nodes.end());
    cNode* n = dynamic_cast<cNode*>(node);
    if (n && n->GetOwnerObject() == this)
        n->SetOwnerObject(nullptr);
}

void cObject::ClearNodes()
{
    for (cObject* node : m_nodes)
    {
        // The nodes are read here, so they must still exist when the list is cleared.
        cNode* n = dynamic_cast<cNode*>(node);
        if (n && n->GetOwnerObject() == this)
            n->SetOwnerObject(nullptr);
    }
    m_nodes.clear();
}

std::vector<vec2> cObject::GetNodeRoute()
{
    const int count = static_cast<int>(m_nodes.size());
    if (count == 0)
        return {GetPosition()};
    if (count == 1)
        return {m_nodes[0]->GetPosition()};
    if (count == 2)
        return {m_nodes[0]->GetPosition(), m_nodes[1]->GetPosition()};
    // With more than two nodes a neighbouring pair is picked, in list order. k may reach count - 2
    // at most, as k + 1 is read too: for four nodes, k = 2 gives the last pair.
    const int k = g_middle ? g_middle->Random(0, count - 2) : 0;
    return {m_nodes[k]->GetPosition(), m_nodes[k + 1]->GetPosition()};
}

void cObject::SetPlaces(int32_t places)
{
    // Frees every place at once; those taken before are forgotten.
    m_places = places;
    m_freePlaces = places;
}

int32_t cObject::GetFreePlaces() const
{
    return m_freePlaces;
}

int32_t cObject::GetUsedPlaces() const
{
    return m_places - m_freePlaces;
}

bool cObject::TakePlace()
{
    // Together with ReleasePlace this keeps the free count between 0 and m_places. With 3 places
    // and one taken, 2 are free, and a second release is refused.
    if (m_freePlaces <= 0)
        return false;
    --m_freePlaces;
    return true;
}

bool cObject::ReleasePlace()
{
    if (m_freePlaces >= m_places)
        return false;
    ++m_freePlaces;
    return true;
}

void GetQuadFromBounds(const cObject* object, vec2 out[4], int32_t frame)
{
    (void)frame;
    // GetBounds is virtual, so the class decides the box: a cNode at (100, 50) gives corners from
    // (94, 44) to (106, 56).
    const rect b = object->GetBounds(-1);
    out[0] = vec2{b.x, b.y};
    out[1] = vec2{b.x + b.w, b.y};
    out[2] = vec2{b.x + b.w, b.y + b.h};
    out[3] = vec2{b.x, b.y + b.h};
}
