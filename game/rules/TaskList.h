#pragma once
// The level's goals: what to count, how many, and whether each is met. The recount writes
// the current counts; Update turns them into done flags and tells the level of each change.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class cLevelWidget;

struct cTask
{
    // 0 resources, else the world type number of the counted objects.
    int32_t type = 0;
    // The resource or the kind the counted objects must have; may be empty.
    std::string name;
    // Buildings: the lowest level that counts; animals: the data a counted one has.
    int32_t minLevel = 0;
    int32_t current = 0;
    int32_t target = 0;
    bool done = false;
    std::string iconKey;
    std::string textKey;
};

class cTaskList
{
public:
    static constexpr size_t kCapacity = 10;

    // The owner receives WEVT_TASK_DONE and WEVT_TASK_UNDONE with the goal's index.
    explicit cTaskList(cLevelWidget* owner = nullptr);

    // The new goal's index.
    int Add(int32_t type, const std::string& name, int32_t target, const std::string& iconKey,
            const std::string& textKey, int32_t minLevel);
    // The first goal of the type and, when the name is not empty, of exactly that name.
    cTask* Find(int32_t type, const std::string& name);
    // True when there are goals and every one is met.
    bool Update();
    // The count text and the remaining (or done) text of a goal.
    std::pair<std::string, std::string> GetText(size_t index) const;
    void Clear() { m_tasks.clear(); }

    size_t GetCount() const { return m_tasks.size(); }
    const cTask& Get(size_t index) const { return m_tasks[index]; }

private:
    cLevelWidget* m_owner;
    std::vector<cTask> m_tasks;
};
