/*
 * Runs a played level's screen: it loads and saves the level with its cell grid, keeps the stock
 * of resources and the queue of orders, and draws the progress bars. LoadLevel, StartLevel and
 * ClearLevel each run the base screen's part before they touch the grid. An order enters through
 * QueueOrder, which may mark its target, and leaves when OnGameEvent hears of its unit's arrival
 * or retargeting. The queue and the markers are plain pointers to objects, so they must be emptied
 * whenever the objects go.
 */
#include "game/scene/LevelWidget.h"

#include "engine/base/FixedStep.h"
#include "engine/files/ByteBuffer.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleEmitter.h"
#include "game/framework/ShineParticleSystem.h"
#include "game/scene/DirectionSector.h"
#include "game/scene/GameObject.h"
#include "game/scene/LevelGridRecord.h"
#include "game/scene/Man.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/RenderArea.h"
#include "game/scene/RenderHighlight.h"
#include "game/scene/SpriteEffectList.h"

#include <algorithm>
#include <cstdint>

namespace
{

// A list shorter than the stock counts as 0 for the kinds it lacks, so a price may cover just the
// first few kinds.
int32_t AmountOf(const cResources& amounts, size_t kind)
{
    return kind < amounts.amounts.size() ? amounts.amounts[kind] : 0;
}
}  // namespace

cLevelWidget::cLevelWidget()
    : cBaseWidget("level"), m_stock(g_middle->GetResourceKindCount()),
      m_spriteEffects(std::make_unique<cSpriteEffectList>())
{
    m_worldSize = {1024.0f, 768.0f};
    UpdateCamera();
    // Derived screens with their own cell size resize again in their constructors.
    cLevelWidget::ResizeGrid();
}

cLevelWidget::~cLevelWidget() = default;

void cLevelWidget::SetLevelName(const std::string& name)
{
    cBaseWidget::SetLevelName(name);
    m_progressSprite = g_middle->GetSpriteInfoEx("progress");
    m_burnSprite = g_middle->GetSpriteInfoEx("progress_burn");
    m_targetMark.SetSprite("target", ANIM_STOP, false);
    RequireSprite("effect_firework");
}

void cLevelWidget::LoadLevel(cByteBuffer& buffer, int version)
{
    // The effects' generators start over with each level: flames take clicks where their
    // particles are, and what the screens before drew must not move them.
    cParticleEmitter::s_randomState = 0;
    cShineEmitter::s_randomState = 0;
    cBaseWidget::LoadLevel(buffer, version);
    // After object records that stopped early the read position lies inside a record.
    m_levelRecordWhole = m_objectRecordsComplete && LevelGridRecord::Read(buffer, m_grid.GetGrid());
    if (!m_objectRecordsComplete)
        Log("cLevelWidget", "^5", "Level '%s': the objects stopped early, the grid is not read",
            m_levelName);
    // The object records may already have created the markers through CreateObject; only a missing
    // one is added.
    if (!m_areaMarker)
        CreateObject(OBJ_RENDER_AREA, 0);
    if (!m_highlightMarker)
        CreateObject(OBJ_RENDER_HIGHLIGHT, 0);
}

void cLevelWidget::SaveLevel(cByteBuffer& buffer, int version)
{
    cBaseWidget::SaveLevel(buffer, version);
    LevelGridRecord::Write(buffer, m_grid.GetGrid());
}

void cLevelWidget::StartLevel()
{
    cBaseWidget::StartLevel();
    // Taken after the base start, so cells occupied by then stay out of the random walks.
    m_grid.CollectFreeCells();
}

cObject* cLevelWidget::CreateObject(int type, int id)
{
    if (cObject* object = cBaseWidget::CreateObject(type, id))
        return object;
    cObject* object = nullptr;
    switch (type)
    {
    case OBJ_RENDER_AREA:
        m_areaMarker = new cRenderArea(this);
        object = m_areaMarker;
        break;
    case OBJ_RENDER_HIGHLIGHT:
        // It registers itself as the highlight marker.
        object = new cRenderHighlight(this);
        break;
    default: return nullptr;
    }
    AddObject(object, id);
    return object;
}

void cLevelWidget::ClearLevel()
{
    cBaseWidget::ClearLevel();
    m_grid.Clear();
    // LoadLevel creates a marker only while its pointer is null, so a stale pointer would leave
    // the next level without one.
    m_areaMarker = nullptr;
    m_highlightMarker = nullptr;
    m_hovered = nullptr;
    ClearTalk();
    ClearGoals();
    m_spriteEffects->Clear();
    // Every object is gone now, so every queued order names a deleted target.
    m_orders.clear();
}

void cLevelWidget::SetWorldSize(float w, float h)
{
    cBaseWidget::SetWorldSize(w, h);
    ResizeGrid();
}

void cLevelWidget::StepGame()
{
    SortLayer(6);
    m_spriteEffects->Update(kFixedStep);
    cBaseWidget::StepGame();
}

int cLevelWidget::OnGameEvent(int event, intptr_t data)
{
    if ((event == WEVT_MAN_ARRIVED || event == WEVT_MAN_RETARGET) && data)
    {
        const auto* arrival = reinterpret_cast<const ManTargetEvent*>(data);
        // Target and unit must both match, since one target can have several orders; only the
        // first match is removed.
        const auto order = std::find_if(m_orders.begin(), m_orders.end(), [&](const cOrder& o) {
            return o.target == arrival->target && o.unit == arrival->man;
        });
        if (order != m_orders.end())
        {
            // Orders of kind 1 or less got a mark in QueueOrder, so just these give one back. The
            // target is used before erase invalidates the iterator.
            if (order->kind <= 1)
                order->target->RemoveTargetMark();
            m_orders.erase(order);
        }
    }
    return cBaseWidget::OnGameEvent(event, data);
}

int cLevelWidget::OnModeEntered()
{
    m_flags = 0;
    m_hovered = nullptr;
    if (IsTalkOver())
        g_middle->OpenWindow("level", 2);
    else
        StartTalk();
    return 0;
}

int cLevelWidget::OnModeLeaving()
{
    g_middle->CloseAllWindows();
    return 0;
}

void cLevelWidget::DrawProgressBar(const vec2& centre, float fraction)
{
    DrawBar(m_progressSprite, centre, fraction);
}

void cLevelWidget::DrawBurnBar(const vec2& centre, float left)
{
    DrawBar(m_burnSprite, centre, left);
}

void cLevelWidget::DrawBar(const cSpriteInfoEx& sprite, const vec2& centre, float fraction)
{
    cBatch* batch = GetBatch();
    if (!sprite.texture || sprite.frameCount < 1 || !batch)
        return;
    const vec2 size = sprite.sizes[0];
    const rect back{centre.x - size.x / 2.0f, centre.y - size.y / 2.0f, size.x, size.y};
    batch->PushQuad(sprite.texture, sprite.uv[0], back, 0xFFFFFFFF);
    // The bar is the second frame; a sprite without one shows the background alone.
    if (sprite.frameCount < 2)
        return;
    // Holds the fill within 0 and 1: 1.5 becomes 1 and -0.2 becomes 0, as does a value that is not
    // a number, because the comparison fails.
    const float filled = fraction > 0.0f ? std::min(fraction, 1.0f) : 0.0f;
    rect uv = sprite.uv[1];
    uv.w *= filled;
    // Texture part and quad shrink alike, so the picture is cut off rather than squeezed. For a
    // width of 80 and a fill of 0.25 the quad is 20 wide, and a third frame starts 20 left of the
    // bar, which puts its centre on the fill's end.
    batch->PushQuad(sprite.texture, uv, {back.x, back.y, size.x * filled, size.y}, 0xFFFFFFFF);
    // A third frame marks the fill's end: the flame of a fire's bar burning down.
    if (sprite.frameCount >= 3 && filled > 0.0f)
        batch->PushQuad(sprite.texture, sprite.uv[2], {back.x + size.x * (filled - 0.5f), back.y, size.x, size.y},
                        0xFFFFFFFF);
}

cObject* cLevelWidget::FindObjectByName(const std::string& name, int layer)
{
    std::vector<cObject*> found;
    FindObjectsByName(found, name, layer);
    // With several objects of that name, the first one found wins.
    return found.empty() ? nullptr : found.front();
}

bool cLevelWidget::FindPathToObject(cMan*, cObject*, int32_t)
{
    return true;
}

int cLevelWidget::CollectObjectsOfType(std::vector<cObject*>& out, int type, int layer)
{
    return FindObjectsOfType(out, type, layer);
}

bool cLevelWidget::HasResources(const cResources& amounts) const
{
    for (size_t kind = 0; kind < m_stock.amounts.size(); ++kind)
        if (m_stock.amounts[kind] < AmountOf(amounts, kind))
            return false;
    return true;
}

bool cLevelWidget::PayResources(const cResources& amounts)
{
    // Everything is checked before the first subtraction, so a refused payment leaves the stock
    // untouched.
    if (!HasResources(amounts))
        return false;
    for (size_t kind = 0; kind < m_stock.amounts.size(); ++kind)
        m_stock.amounts[kind] -= AmountOf(amounts, kind);
    return true;
}

void cLevelWidget::AddResources(const cResources& amounts)
{
    for (size_t kind = 0; kind < m_stock.amounts.size(); ++kind)
        m_stock.amounts[kind] += AmountOf(amounts, kind);
}

int32_t cLevelWidget::GetDirectionSector(const vec2& vector, uint32_t count) const
{
    // Capped before the cast, as a larger count would not fit the signed type; the leading ::
    // reaches the free function instead of this method.
    return ::GetDirectionSector(vector, static_cast<int32_t>(std::min<uint32_t>(count, INT32_MAX)));
}

bool cLevelWidget::QueueOrder(cGameObject* target, int32_t kind)
{
    if (kind <= 1)
        target->AddTargetMark();
    m_orders.push_back({target, kind, nullptr});
    return true;
}

void cLevelWidget::ClearOrders()
{
    // The targets are used here, so they must still exist; ClearLevel, whose objects are already
    // gone, empties the queue directly.
    for (const cOrder& order : m_orders)
        order.target->ClearTargetMarks();
    m_orders.clear();
}

int32_t cLevelWidget::TestOrder(cGameObject* target, int32_t)
{
    // The target's own refusal wins over a short stock; the price is looked at only once the
    // target would take the order.
    const int32_t code = target->CheckOrder();
    if (code != ORDER_ALLOWED)
        return code;
    const cResources price = target->GetPrice();
    return price.IsEmpty() || HasResources(price) ? ORDER_ALLOWED : ORDER_NEED_MORE;
}

bool cLevelWidget::CanGiveOrder(cGameObject*, int32_t, bool)
{
    return true;
}

void cLevelWidget::ProcessOrders() {}

int32_t cLevelWidget::GetQueuedOrderCount(cGameObject*)
{
    return 0;
}

void cLevelWidget::ClearGoals() {}

void cLevelWidget::SetHoverBlocked(bool blocked)
{
    // Changes this one flag and leaves the others in m_flags as they are; OnModeEntered clears it
    // with the rest.
    if (blocked)
        m_flags |= WFLAG_NO_HOVER;
    else
        m_flags &= ~WFLAG_NO_HOVER;
}
