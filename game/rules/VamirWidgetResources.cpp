// Payments and earnings of the level: the stock, the goals that follow it, the income total
// and the income awards.
#include "game/rules/VamirWidget.h"

#include "engine/audio/Sound.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Tolvar.h"
#include "game/scene/ObjectTypes.h"
#include "game/world/JobSoundTakes.h"

bool cVamirWidget::PayResources(const cResources& amounts)
{
    const bool paid = cLevelWidget::PayResources(amounts);
    PostEvent(WEVT_RECOUNT_TASKS, OBJ_ITEM);
    return paid;
}

void cVamirWidget::AddResources(const cResources& amounts)
{
    // Nothing earned: no sound and no recount.
    if (amounts.IsEmpty())
        return;
    cLevelWidget::AddResources(amounts);
    PostEvent(WEVT_RECOUNT_TASKS, OBJ_ITEM);
    for (int32_t amount : amounts.amounts)
        m_totalIncome += amount;
    // Coins come often: three takes in turn, so they do not ring the same each time.
    PlaySoundOnce(m_incomeSoundTake == 0 ? "res_income" : "res_income" + std::to_string(m_incomeSoundTake));
    m_incomeSoundTake = (m_incomeSoundTake + 1) % kIncomeSoundTakes;
    const LevelAward* award = FindLevelAward(m_levelName, AWARD_STOCK);
    if (award && GetResource(award->resource) >= award->amount && g_tolvar)
        g_tolvar->CompleteAchievement(award->achievement);
}
