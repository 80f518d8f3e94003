// What the game's windows read and change of the played level: the head-up display, the
// hover switch.
#include "game/rules/VamirWidget.h"

#include "game/scene/Object.h"

int cVamirWidget::GetResource(int kind) const
{
    return kind >= 0 && static_cast<size_t>(kind) < m_stock.amounts.size() ? m_stock.amounts[kind]
                                                                            : 0;
}

std::string cVamirWidget::GetGoalIcon(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_tasks.GetCount() ? m_tasks.Get(index).iconKey
                                                                          : std::string();
}

std::string cVamirWidget::GetGoalTextKey(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_tasks.GetCount() ? m_tasks.Get(index).textKey
                                                                          : std::string();
}

std::pair<std::string, std::string> cVamirWidget::GetGoalTexts(int index) const
{
    return index >= 0 ? m_tasks.GetText(static_cast<size_t>(index))
                      : std::pair<std::string, std::string>();
}

void cVamirWidget::SetHoverBlocked(bool blocked)
{
    if (blocked || !m_levelEnded)
        cLevelWidget::SetHoverBlocked(blocked);
}
