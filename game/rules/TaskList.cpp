/*
 * Keeps the goals in the order they were added, so a goal's index identifies it in events and
 * texts. Counts are written from outside through the pointer Find returns; Update then compares
 * them with the targets and reports changes to the owner.
 */
#include "game/rules/TaskList.h"

#include "engine/base/Format.h"
#include "engine/gui/LocaleTable.h"
#include "game/scene/LevelWidget.h"

namespace
{
std::string Localised(const char* key)
{
    return gLocaleTable ? (*gLocaleTable)[key] : std::string();
}
}  // namespace

cTaskList::cTaskList(cLevelWidget* owner) : m_owner(owner)
{
    // Up to kCapacity goals fit without reallocation, so pointers from Find survive further calls
    // to Add; one goal more may move them all.
    m_tasks.reserve(kCapacity);
}

int cTaskList::Add(int32_t type, const std::string& name, int32_t target,
                   const std::string& iconKey, const std::string& textKey, int32_t minLevel)
{
    cTask task;
    task.type = type;
    task.name = name;
    task.minLevel = minLevel;
    task.target = target;
    task.iconKey = iconKey;
    task.textKey = textKey;
    m_tasks.push_back(task);
    return static_cast<int>(m_tasks.size()) - 1;
}

cTask* cTaskList::Find(int32_t type, const std::string& name)
{
    for (cTask& task : m_tasks)
        if (task.type == type && (name.empty() || task.name == name))
            return &task;
    return nullptr;
}

bool cTaskList::Update()
{
    if (m_tasks.empty())
        return false;
    bool all = true;
    for (size_t i = 0; i < m_tasks.size(); ++i)
    {
        // Recomputed each time, so a met goal whose count drops again is undone. A target of 0 is
        // met at the first Update.
        const bool done = m_tasks[i].current >= m_tasks[i].target;
        if (done != m_tasks[i].done)
        {
            // The owner is told before the flag is stored, so during the event the goal still
            // shows its old state.
            if (m_owner)
                m_owner->OnGameEvent(done ? WEVT_TASK_DONE : WEVT_TASK_UNDONE,
                                     static_cast<intptr_t>(i));
            m_tasks[i].done = done;
        }
        // No early exit at an unmet goal: the later ones must still report their changes.
        all = all && done;
    }
    return all;
}

std::pair<std::string, std::string> cTaskList::GetText(size_t index) const
{
    if (index >= m_tasks.size())
        return {};
    const cTask& task = m_tasks[index];
    // Compares the counts and not the done flag, so the text is right even before the next Update.
    // With 3 of 5 it gives "x5" and the pattern filled with 2.
    if (task.current < task.target)
        // The locale text is the pattern; the typed formatter fills it with this one number
        // only, whatever conversions the text holds.
        return {Format("x%i", task.target),
                Format(Localised("TaskRemain"), task.target - task.current)};
    return {Format("^00FF00FFx%i^^", task.target),
            Format("^00FF00FF%s^^", Localised("TaskDone"))};
}
