/*
 * Drives a train of up to four parts along a fixed direction across the map. SetupRoute must run
 * first, while the train still stands where the level placed it, because the entry and exit are
 * computed from that position; Dispatch then puts the train at the entry and starts it. Each
 * running step asks the terminal and the blockers whether to stop, eases the speed, moves the
 * train and tests whether its tail is off the map. Wagons hang behind the position by summed
 * offsets, which stopping, drawing and leaving all share.
 */
#include "game/world/Train.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/world/GameEvents.h"
#include "game/world/Terminal.h"
#include "game/world/TrackLine.h"
#include "game/world/WorldLevel.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kSpeed = 30.0f;
const vec2 kDirection{kTrackDirectionX, kTrackDirectionY};

float Distance(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// Whole steps of the given length along the direction until the first condition fails: the
// crossing computed rather than walked, so a point far off the map costs nothing.
float StepsWhile(float distance, float perStep)
{
    // The negated comparisons also catch NaN, so a bad distance gives no steps.
    if (!(distance > 0.0f) || !std::isfinite(distance) || !(perStep > 0.0f))
        return 0.0f;
    return std::ceil(distance / perStep);
}
}  // namespace

cTrain::cTrain(cBaseWidget* owner) : cObject(owner), m_cargo(4)
{
    if (g_vamirWidget)
        g_vamirWidget->SetTrain(this);
}

cTrain::~cTrain()
{
    // A train registered later must not be struck off by the end of an older one.
    if (g_vamirWidget && g_vamirWidget->GetTrain() == this)
        g_vamirWidget->SetTrain(nullptr);
}

void cTrain::Init(const std::string& typeName)
{
    cObject::Init(typeName);
    AddAnimation("base", "train");
    SwitchAnimation("base");
    // Offset i is the gap from part i to the next one, to the left and up. With all parts shown
    // the sum is (-290, 118).
    m_offsets[0] = vec2{-85.0f, 35.0f};
    m_offsets[1] = vec2{-73.0f, 30.0f};
    m_offsets[2] = vec2{-65.0f, 25.0f};
    m_offsets[3] = vec2{-67.0f, 28.0f};
}

void cTrain::SetupRoute()
{
    const vec2 world = GetOwner()->GetWorldSize();
    const vec2 placed = cObject::GetPosition();
    const float step = 20.0f;

    // Back while inside: x falls, y rises.
    const float back = std::min(StepsWhile(placed.x, step * kDirection.x), StepsWhile(world.y - placed.y, -step * kDirection.y));
    // The start lies 30 units beyond the last step. Placed at (100, 600) in a world 700 high, x
    // allows 6 steps and y 13, so the train goes back 6 * 20 + 30 = 150 units, to about (-38,
    // 659).
    m_entry = vec2{placed.x - (back * step + 30.0f) * kDirection.x, placed.y - (back * step + 30.0f) * kDirection.y};
    // Forward until the right edge or the bottom.
    const float forward = std::min(StepsWhile(world.x - placed.x, step * kDirection.x), StepsWhile(placed.y, -step * kDirection.y));
    m_exit = vec2{placed.x + forward * step * kDirection.x, placed.y + forward * step * kDirection.y};
    m_hasRoute = true;

    // Only game objects other than the train can block it; they say how close it may come.
    m_blockers.clear();
    std::vector<cObject*> named;
    GetOwner()->FindObjectsByName(named, "train", -1);
    // These pointers, like the terminal's, are borrowed: the objects must outlive the route or it
    // must be set up again.
    for (cObject* object : named)
        if (object != this && object->IsKindOf(OBJ_GAME_OBJECT))
            m_blockers.push_back(static_cast<cGameObject*>(object));

    std::vector<cObject*> terminals;
    GetOwner()->FindObjectsOfType(terminals, OBJ_TERMINAL, -1);
    m_terminal = terminals.empty() ? nullptr : static_cast<cTerminal*>(terminals.front());
}

void cTrain::Dispatch(const cResources& cargo, int32_t passengers)
{
    m_cargo = cargo;
    m_passengers = passengers;
    auto amount = [&cargo](int kind) {
        // A cargo with fewer kinds than expected counts the absent ones as 0.
        return static_cast<size_t>(kind) < cargo.amounts.size() ? cargo.amounts[static_cast<size_t>(kind)] : 0;
    };
    // The front part always runs; a wagon is shown just when its resource is aboard.
    m_shown[0] = true;
    m_shown[1] = amount(RES_GAS) > 0;
    m_shown[2] = amount(RES_FOOD) > 0;
    m_shown[3] = amount(RES_WOOD) > 0;
    SetPosition(m_entry);
    m_speedFactor = 1.0f;
    m_running = true;
}

vec2 cTrain::WagonOffset(int32_t index) const
{
    // Hidden parts add nothing, so the rest close up: with parts 0 and 2 shown, index 3 gives
    // (-150, 60).
    vec2 sum;
    for (int32_t i = 0; i <= index && i < 4; ++i)
        if (m_shown[i])
            sum = vec2{sum.x + m_offsets[i].x, sum.y + m_offsets[i].y};
    return sum;
}

bool cTrain::IsStoppedByTerminal()
{
    if (!m_terminal || !m_terminal->IsIntact() || m_terminal->GetWorkLeft() > 0.0f ||
        !m_terminal->IsWaitingToUnload())
        return false;
    const float reach = m_terminal->GetBounds(-1).w / 2.0f + 20.0f;
    const vec2 p = GetPosition();
    const vec2 length = WagonOffset(3);
    // The middle of the train, not its front, is what comes to rest at the terminal.
    const vec2 centre{p.x + length.x / 2.0f, p.y + length.y / 2.0f};
    if (Distance(centre, m_terminal->GetPosition()) >= reach)
        return false;
    // Unloading waits for a full stop. Its end makes IsWaitingToUnload false, which releases the
    // train on the next step.
    if (m_speedFactor <= 0.0f)
        m_terminal->Unload(kFixedStep);
    return true;
}

bool cTrain::IsStoppedByBlocker()
{
    const vec2 p = GetPosition();
    // A cleared blocker is passed over, not taken as the end of the scan: a standing one
    // whose reach overlaps it must still stop the train.
    for (cGameObject* blocker : m_blockers)
    {
        // Braking from full speed covers about 15 units (30 * 1 / 2), which the extra 20 leave
        // room for.
        if (blocker->GetState() == 1 || Distance(p, blocker->GetPosition()) >= blocker->GetApproachRadius() + 20.0f)
            continue;
        if (!m_signalSound)
        {
            PlaySoundOnce("train_signal");
            m_signalSound = true;
        }
        return true;
    }
    return false;
}

void cTrain::UpdateSpeed(bool stop)
{
    if (!stop)
    {
        // The sound flags play each sound once per change: moving rearms the stop and signal
        // sounds, braking rearms the start sound.
        m_speedFactor = std::min(m_speedFactor + kFixedStep, 1.0f);
        m_stopSound = false;
        m_signalSound = false;
        if (!m_startSound)
        {
            PlaySoundOnce("train_start");
            m_startSound = true;
        }
        return;
    }
    m_speedFactor = std::max(m_speedFactor - kFixedStep, 0.0f);
    m_startSound = false;
    if (!m_stopSound)
    {
        PlaySoundOnce("train_stop");
        m_stopSound = true;
    }
}

void cTrain::UpdateBounce()
{
    m_wheelPhase += m_speedFactor * 0.33333334f;
    if (m_wheelPhase >= 6.2831855f)
        m_wheelPhase = 0.0f;
    // Parts are an eighth of a turn apart, and the negative half of the sine is cut off, so a part
    // hops up by at most 0.5 and never sinks.
    for (int i = 0; i < 4; ++i)
        m_bounce[i] = std::max(std::sin(m_wheelPhase + static_cast<float>(i) * 0.7853982f) * 0.5f, 0.0f);
}

rect cTrain::PartRect(int index) const
{
    const rect frame = cObject::GetBounds(index);
    // Part 0 gets an empty sum and stands at the position itself; part 2 gets offsets 0 and 1.
    const vec2 offset = WagonOffset(index - 1);
    return rect{frame.x + offset.x, frame.y + offset.y + m_bounce[index], frame.w, frame.h};
}

bool cTrain::HasLeft() const
{
    // A cheap first test: until the tail passes the exit, no rectangle is needed.
    if (GetPosition().x + WagonOffset(3).x <= m_exit.x)
        return false;
    int last = 3;
    while (last > 0 && !m_shown[last])
        --last;
    const rect r = PartRect(last);
    // Both edges: y is up, so the top edge is y + h.
    return r.x > GetOwner()->GetWorldSize().x || r.y + r.h < 0.0f;
}

void cTrain::Update()
{
    cObject::Update();
    if (!m_running)
        return;
    bool stop = IsStoppedByTerminal();
    // The call stands before the "or" so that it runs even when the terminal already holds the
    // train; the signal depends on it.
    stop = IsStoppedByBlocker() || stop;
    UpdateSpeed(stop);
    UpdateBounce();

    if (m_hasRoute)
    {
        const float length = Distance(m_entry, m_exit);
        // Entry and exit at one point would divide by zero; the train then stays put.
        const vec2 unit = length > 1.1920929e-7f ? vec2{(m_exit.x - m_entry.x) / length, (m_exit.y - m_entry.y) / length}
                                                   : vec2{};
        const float move = kSpeed * kFixedStep * m_speedFactor;
        Move(vec2{unit.x * move, unit.y * move});
    }
    if (HasLeft())
    {
        GetOwner()->PostEvent(WEVT_TRAIN_LEFT, 0);
        m_running = false;
    }
}

void cTrain::Render()
{
    const cSpriteInfoEx* sprite = GetAnimation();
    cBatch* batch = GetOwner()->GetBatch();
    if (!m_running || !sprite || !batch)
        return;
    // From the tail forward, so parts nearer the front cover those behind them.
    for (int i = 3; i >= 0; --i)
    {
        if (!m_shown[i] || i >= sprite->frameCount)
            continue;
        batch->PushQuadSnapped(sprite->texture, sprite->uv[i], PartRect(i), GetColor());
    }
}

void cTrain::RenderEditor()
{
    const cSpriteInfoEx* sprite = GetAnimation();
    cBatch* batch = GetOwner()->GetBatch();
    if (!batch)
        return;
    if (sprite && sprite->frameCount > 0)
        batch->PushQuadSnapped(sprite->texture, sprite->uv[0], cObject::GetBounds(0), GetColor());
    batch->PushLine(rect{0, 0, 1, 1}, m_entry, m_exit, 1.0f, 0xFF800000u);
}
