#pragma once
// The six bonuses a taken bonus item runs for 30 s of level steps: faster workers, half the
// income again for one building kind, a faster helicopter or boat. A bonus runs while its
// timer is not negative; the HUD gauges "bonus0".."bonus2" show them in GUI time.

#include <string>

class cBaseWidget;

enum eBonusKind
{
    BONUS_FAST_PEOPLE = 0,
    BONUS_FAST_FOOD = 1,
    BONUS_FAST_WOOD = 2,
    BONUS_FAST_MONEY = 3,
    BONUS_FAST_HELICOPTER = 4,
    BONUS_FAST_BOAT = 5,
    BONUS_KIND_COUNT = 6,
};

class cLevelBonuses
{
public:
    static constexpr float kDuration = 30.0f;

    // Every bonus off without a sound; the helicopter's achievement is open again.
    void Clear();
    // Restarts the bonus from 30 s; an index that names no bonus is ignored.
    void Start(cBaseWidget& level, int index, const std::string& itemKind);
    void Stop(cBaseWidget& level, int index);
    // One level step: a bonus whose time is used up stops.
    void Countdown(cBaseWidget& level);

    bool IsRunning(int index) const { return IsKind(index) && m_timers[index] >= 0.0f; }
    float GetTimer(int index) const { return IsKind(index) ? m_timers[index] : -1.0f; }
    // No fast-helicopter bonus was taken since the level started.
    bool HasNoFastHelicopter() const { return m_noFastHelicopter; }

    // Whether a production bonus pays the building of that type name: one whose name begins
    // with that of a kind that makes the bonus's resource.
    static bool PaysBuilding(int index, const std::string& typeName);
    // The gauge that last showed the kind, else the first idle one, else none.
    static void ShowSlot(float seconds, const std::string& kind);

private:
    static bool IsKind(int index) { return index >= 0 && index < BONUS_KIND_COUNT; }
    static void PulseBuildings(cBaseWidget& level, int index, bool on);

    float m_timers[BONUS_KIND_COUNT] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    bool m_noFastHelicopter = true;
};
