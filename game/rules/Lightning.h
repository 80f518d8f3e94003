#pragma once
// The flashing sky of a storm: thunder every 10 to 15 s, each with three to five short white
// flashes. Off until a thunder is scheduled; stepped with the level, also during cutscenes.

#include <cfloat>
#include <cstdint>

class cBatch;

class cLightning
{
public:
    // Off: a thunder timer that 1/30 s steps never bring down.
    void Reset();
    void ScheduleThunder(float seconds) { m_thunderTimer = seconds; }
    // One level step; draws from the application's random sequence at each thunder and flash.
    void Update();
    // The flash over the virtual screen, in the transform of the layer it is drawn with.
    void Draw(cBatch* batch) const;

    float GetThunderTimer() const { return m_thunderTimer; }
    float GetFlashLeft() const { return m_flashLeft; }
    float GetFlashGap() const { return m_flashGap; }
    int32_t GetFlashesLeft() const { return m_flashesLeft; }

    static constexpr uint32_t kFlashColor = 0x40FFFFFF;

private:
    float m_thunderTimer = FLT_MAX;
    float m_flashGap = 0.0f;
    float m_flashLeft = 0.0f;
    int32_t m_flashesLeft = 0;
};
