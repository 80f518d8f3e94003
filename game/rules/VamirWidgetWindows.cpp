// What the game's windows read and change of the played level: the head-up display, the
// hover switch and the editor's dialogs.
#include "game/rules/VamirWidget.h"

#include "game/scene/Object.h"

// A kind outside the stock reads as 0. The sign is tested before the cast, because -1 as a size_t
// would become a huge number.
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

// Only a negative index is answered here; any other, even past the last goal, is passed on to
// m_tasks.GetText.
std::pair<std::string, std::string> cVamirWidget::GetGoalTexts(int index) const
{
    return index >= 0 ? m_tasks.GetText(static_cast<size_t>(index))
                      : std::pair<std::string, std::string>();
}

void cVamirWidget::SetHoverBlocked(bool blocked)
{
    // Once the level has ended, hovering can still be blocked but no longer released: a call with
    // false is dropped.
    if (blocked || !m_levelEnded)
        cLevelWidget::SetHoverBlocked(blocked);
}

// A layer outside the range reads as not frozen; the index test must come first, as it guards the
// array access.
bool cVamirWidget::IsLayerFrozen(int layer) const
{
    return IsLayerIndex(layer) && m_frozenLayers[layer] != 0;
}

void cVamirWidget::SetLayerFrozen(int layer, bool frozen)
{
    if (IsLayerIndex(layer))
        m_frozenLayers[layer] = frozen ? 1 : 0;
}

bool cVamirWidget::IsLayerHidden(int layer) const
{
    return IsLayerIndex(layer) && m_hiddenLayers[layer] != 0;
}

void cVamirWidget::SetLayerHidden(int layer, bool hidden)
{
    if (IsLayerIndex(layer))
        m_hiddenLayers[layer] = hidden ? 1 : 0;
}

// An index outside the selection gives default fields.
cObjectFields cVamirWidget::GetSelectedFields(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_selection.size())
        return {};
    const cObject* object = m_selection[static_cast<size_t>(index)];
    return {object->GetName(), object->GetTag(), object->GetData()};
}

// The index is a place in m_selection, so it names the object that GetSelectedFields read only
// while the selection stays unchanged between the two calls.
void cVamirWidget::SetSelectedFields(int index, const cObjectFields& fields)
{
    if (index < 0 || static_cast<size_t>(index) >= m_selection.size())
        return;
    cObject* object = m_selection[static_cast<size_t>(index)];
    object->SetName(fields.name);
    object->SetTag(fields.tag);
    object->SetData(fields.data);
}
