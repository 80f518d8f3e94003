/*
 * Places, fades and draws a thought bubble for a unit. ShowManCloud creates it above the unit,
 * shifts it to where it hides the least and gives it the head to point at; after that the cloud
 * runs by itself until it is removed. Two tweens drive it: m_wait times the hidden and shown
 * phases, and m_fade, stepped in the same Update, becomes the alpha that Render uses for trail,
 * bubble and mark.
 */
#include "game/world/ManCloud.h"

#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/RectMath.h"
#include "game/world/WorldLevel.h"

namespace
{
// A fraction in [0, 1) from the application's sequence.
float NextFraction()
{
    return static_cast<float>(g_middle->Random(0, 0x7FFF)) / 32768.0f;
}

// A unit's head above its feet, where the trail ends.
constexpr float kHeadHeight = 48.0f;
// The trail's puffs: how far along from the bubble to the head, and their width in the bubble's.
constexpr float kTrailPuffs[][2] = {{0.3f, 0.3f}, {0.56f, 0.22f}, {0.8f, 0.15f}};

// Serves both tweens: for m_wait only the running time matters, while m_fade is run to 1 and its
// value read as opacity.
void StartPeriod(LinearTween& timer, float seconds)
{
    timer.Reset(0.0f);
    timer.SetTarget(seconds);
}
// Over the unit's head by default; where that covers another figure (units waiting side by
// side in a pen) or a barrier (the tree that walls the unit in, which the player must find),
// higher or to a side, wherever it covers the least of them.
void KeepOffFacesAndBarriers(cManCloud& cloud, const cObject* unit)
{
    std::vector<cObject*> kept;
    unit->GetOwner()->FindObjectsOfType(kept, OBJ_MAN, -1);
    std::vector<cObject*> barriers;
    unit->GetOwner()->FindObjectsOfType(barriers, OBJ_BARRIER, -1);
    for (cObject* barrier : barriers)
        if (barrier->GetState() != 1)  // a cleared one is gone from view
            kept.push_back(barrier);
    // Measures the bubble where the cloud stands now, so the cloud has to be moved before each
    // call. The unit itself is in the list of men and is left out; figures that overlap each other
    // count separately.
    const auto covered = [&]() {
        const rect bubble = cloud.GetBubbleRect();
        float area = 0.0f;
        for (const cObject* other : kept)
            if (other != unit)
                area += OverlapArea(bubble, other->GetBounds(-1));
        return area;
    };
    const vec2 start = cloud.GetPosition();
    vec2 best = start;
    float least = covered();
    // Tries the lower rows first, and in each the nearer sides first. Only a smaller area replaces
    // the best, so among equals the earlier place wins. Offsets are taken from the start, not from
    // the best so far.
    for (const float dy : {0.0f, 30.0f, 60.0f})
        for (const float dx : {0.0f, -30.0f, 30.0f, -60.0f, 60.0f})
        {
            if (least == 0.0f)
                break;
            cloud.SetPosition(vec2{start.x + dx, start.y + dy});
            if (const float area = covered(); area < least)
            {
                least = area;
                best = cloud.GetPosition();
            }
        }
    // The cloud still stands at the last place tried, so it has to be put back to the best one.
    cloud.SetPosition(best);
}
}  // namespace

cManCloud::cManCloud(cBaseWidget* owner) : cObject(owner)
{
    m_layer = 7;
    StartPeriod(m_wait, 4.0f + 3.0f * NextFraction());
}

void cManCloud::Init(const std::string& typeName)
{
    cObject::Init(typeName);
    m_bubble.SetSprite("icon_cloud", ANIM_STOP, false);
    AddAnimation("life", "icon_exclamation");
    PlayAnimation("life", ANIM_LOOP);
}

void cManCloud::Update()
{
    cObject::Update();
    m_fade.Step(kFixedStep);
    // The fade goes into the top byte over white: 0.5 gives 127, so the colour is 0x7FFFFFFF.
    SetColor((static_cast<uint32_t>(m_fade.value * 255.0f) & 0xFF) << 24 | 0x00FFFFFF, 0xFF000000);
    // The end of a period gives a result that is neither moving nor idle, and that flips m_shown.
    // The next update finds the tween idle and starts the next wait: 8 seconds shown, or 18 to 25
    // hidden.
    const int step = m_wait.Step(kFixedStep);
    if (step == TWEEN_MOVING)
        return;
    if (!m_shown)
    {
        if (step == TWEEN_IDLE)
            StartPeriod(m_wait, 18.0f + 7.0f * NextFraction());
        else
        {
            m_shown = true;
            StartPeriod(m_fade, 1.0f);
        }
    }
    else if (step == TWEEN_IDLE)
        StartPeriod(m_wait, 8.0f);
    else
    {
        m_shown = false;
        m_fade.Reset(1.0f);
        m_fade.SetTarget(0.0f);
    }
}

void cManCloud::Render()
{
    if (m_fade.value < 1.1920929e-7f)
        return;
    cBatch* batch = GetOwner()->GetBatch();
    const bool leftHalf = GetPosition().x < 512.0f;
    const float dx = leftHalf ? 30.0f : -30.0f;
    const uint32_t color = GetColor();
    const cSpriteInfoEx& bubble = m_bubble.sprite;
    DrawTrail(batch, color);
    if (bubble.texture && bubble.frameCount > 0)
    {
        rect uv = bubble.uv[0];
        if (leftHalf)
        {
            // Mirrors the bubble by reading the texture backwards: u from 0.25 with width 0.5
            // becomes 0.75 with width -0.5. The mark drawn later is shifted with the bubble but
            // not mirrored.
            uv.x += uv.w;
            uv.w = -uv.w;
        }
        batch->PushQuad(bubble.texture, uv, GetBubbleRect(), color);
    }
    const cSpriteInfoEx* mark = GetAnimation();
    const int frame = GetFrame();
    if (mark && mark->texture && frame >= 0 && frame < mark->frameCount)
    {
        rect bounds = GetBounds(-1);
        bounds.x += dx;
        batch->PushQuadSnapped(mark->texture, mark->uv[frame], bounds, color);
    }
}

void cManCloud::DrawTrail(cBatch* batch, uint32_t color) const
{
    const cSpriteInfoEx& bubble = m_bubble.sprite;
    if (!m_hasThinker || !bubble.texture || bubble.frameCount < 1)
        return;
    const rect from = GetBubbleRect();
    // Heights grow upwards, so from.y is the bubble's lower edge and the trail leaves from its
    // middle.
    const vec2 start{from.x + from.w * 0.5f, from.y};
    for (const auto& [along, share] : kTrailPuffs)
    {
        // The puffs are the bubble's own picture made smaller: a bubble 100 wide gives puffs of
        // 30, 22 and 15 towards the head.
        const float w = from.w * share, h = from.h * share;
        const vec2 c{start.x + (m_thinker.x - start.x) * along, start.y + (m_thinker.y - start.y) * along};
        batch->PushQuad(bubble.texture, bubble.uv[0], rect{c.x - w * 0.5f, c.y - h * 0.5f, w, h}, color);
    }
}

rect cManCloud::GetBubbleRect() const
{
    const cSpriteInfoEx& bubble = m_bubble.sprite;
    if (!bubble.texture || bubble.frameCount < 1)
        return rect{};
    const vec2 position = GetPosition();
    const float dx = position.x < 512.0f ? 30.0f : -30.0f;
    return rect{position.x + dx - bubble.offsets[0].x, position.y - 5.0f - bubble.offsets[0].y,
                bubble.sizes[0].x, bubble.sizes[0].y};
}

cManCloud* SpawnManCloud(const vec2& position)
{
    if (g_vamirWidget->IsEditing())
        return nullptr;
    cObject* object = g_vamirWidget->CreateObject(OBJ_MAN_CLOUD, 0);
    // The type is checked first because the cast below does no check of its own.
    if (!object || object->GetTypeId() != OBJ_MAN_CLOUD)
        return nullptr;
    object->Init("man_cloud");
    object->SetPosition(position);
    return static_cast<cManCloud*>(object);
}

// The pointer is the record of whether a cloud exists, so repeated calls with the same show change
// nothing, and it must be cleared on removal. Place and head are taken once, at creation, and do
// not follow a unit that moves. If no cloud could be made, the pointer stays null and the next
// call tries again.
void ShowManCloud(cManCloud*& cloud, const cObject* unit, bool show)
{
    if (show && !cloud)
    {
        const vec2 position = unit->GetPosition();
        cloud = SpawnManCloud(vec2{position.x, position.y + 80.0f});
        if (cloud)
        {
            KeepOffFacesAndBarriers(*cloud, unit);
            cloud->SetThinker(vec2{position.x, position.y + kHeadHeight});
        }
    }
    else if (!show && cloud)
    {
        unit->GetOwner()->RemoveObject(cloud);
        cloud = nullptr;
    }
}
