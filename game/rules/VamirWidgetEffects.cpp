// Fire spread, barrier switching, marauder bases, bonuses, lightning and the level scripts of
// the played level, each over its own part of the rules.
#include "game/rules/VamirWidget.h"

#include "engine/audio/Sound.h"
#include "game/rules/FireSpread.h"
#include "game/scene/Man.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/world/Item.h"
#include "game/world/MarauderBase.h"

// Passes the level's effects on to the free rule functions and to its bonus, lightning and script
// parts, handing over the level itself where they act on the world. Only the barrier counters and
// the ambience loop are changed directly here.
void cVamirWidget::SpreadFire(bool heatBuildings)
{
    ::SpreadFire(*this, heatBuildings, m_loseText);
}

void cVamirWidget::SwitchBarriers(const std::string& name, bool on)
{
    ::SwitchBarriers(*this, name, on);
}

cGameObject* cVamirWidget::FindNearestMarauderBase(cMan* unit)
{
    // The leading :: is needed because the method's own name hides the free function inside the
    // class.
    return ::FindNearestMarauderBase(*this, unit);
}

int32_t cVamirWidget::ChangeBarrierCount(int32_t counter, int32_t delta)
{
    // An index outside the array changes nothing and answers 0, the same answer as a counter that
    // reached 0.
    if (counter < 0 || counter >= static_cast<int32_t>(std::size(m_barrierCounts)))
        return 0;
    return m_barrierCounts[counter] += delta;
}

void cVamirWidget::StartBonus(int32_t index, cItem* item)
{
    if (item)
        m_bonuses.Start(*this, index, item->GetTypeName());
}

void cVamirWidget::StopBonus(int index)
{
    m_bonuses.Stop(*this, index);
}

void cVamirWidget::ShowBonusSlot(float seconds, const std::string& kind)
{
    cLevelBonuses::ShowSlot(seconds, kind);
}

void cVamirWidget::UpdateLightning()
{
    m_lightning.Update();
}

void cVamirWidget::DrawLightning(cBatch* batch)
{
    m_lightning.Draw(batch);
}

void cVamirWidget::RunLevelScript()
{
    m_script.Run(*this, LevelScriptParts{m_clock, m_lightning, *m_wanderingSprites, m_ambienceLoop, m_loseText});
}

void cVamirWidget::StopAmbienceLoop()
{
    if (m_ambienceLoop)
        m_ambienceLoop->StopAndDelete();
    // Cleared so that a second stop finds null instead of the deleted sound.
    m_ambienceLoop = nullptr;
}
