#pragma once
// What the game's windows need of the level-based screens. The screens implement these; the
// windows find them on the current screen with dynamic_cast and do nothing on another screen.

#include "engine/platform/Widget.h"
#include "game/framework/Middle.h"

#include <string>
#include <utility>

// The played level as its head-up display shows it.
class cHudLevel
{
public:
    virtual ~cHudLevel() = default;
    // The stock of one resource kind: 0 food, 1 wood, 2 money, 3 gas.
    virtual int GetResource(int kind) const = 0;
    // The level clock in seconds.
    virtual float GetElapsedTime() const = 0;
    // Seconds; 0 for a level without a limit.
    virtual float GetTimeLimit() const = 0;
    // The 10-second production period, from 0 to 10.
    virtual float GetProductionTimer() const = 0;
    virtual int GetGoalCount() const = 0;
    // A sprite name.
    virtual std::string GetGoalIcon(int index) const = 0;
    // A locale key of the goal's description.
    virtual std::string GetGoalTextKey(int index) const = 0;
    // The count text and the state text (remaining or done).
    virtual std::pair<std::string, std::string> GetGoalTexts(int index) const = 0;
};

// The won level as the results window counts it up.
class cResultsLevel
{
public:
    virtual ~cResultsLevel() = default;
    virtual std::string GetLevelName() const = 0;
    // 1 no limit, 2 over the limit, 3 within it, 4 within two thirds of it.
    virtual int GetTimeRating() const = 0;
    virtual float GetElapsedTime() const = 0;
    virtual int GetTotalIncome() const = 0;
    virtual int GetRepairedCount() const = 0;
    virtual int GetScore() const = 0;
};

// The dialogue at the start of a level.
class cTalkLevel
{
public:
    virtual ~cTalkLevel() = default;
    virtual bool IsTalkOver() const = 0;
    virtual void NextTalkLine() = 0;
    virtual void EndTalk() = 0;
};

// A screen whose objects react to the pointer.
class cHoverScreen
{
public:
    virtual ~cHoverScreen() = default;
    // While blocked, objects under the pointer are not highlighted.
    virtual void SetHoverBlocked(bool blocked) = 0;
    // A window took the pointer and stops the screen: what was hovered lets go of it, its
    // popup gone at once rather than left standing under the window.
    virtual void DropHover() = 0;
};

// The editable fields of a scene object.
struct cObjectFields
{
    std::string name;
    std::string tag;
    int data = 0;
};

// A level-based screen in the editor, as the editor's dialogs change it.
class cEditorScreen
{
public:
    virtual ~cEditorScreen() = default;
    // Layers 0 to 9: frozen ones cannot be picked, hidden ones are not drawn.
    virtual bool IsLayerFrozen(int layer) const = 0;
    virtual void SetLayerFrozen(int layer, bool frozen) = 0;
    virtual bool IsLayerHidden(int layer) const = 0;
    virtual void SetLayerHidden(int layer, bool hidden) = 0;
    // The selected objects in selection order.
    virtual int GetSelectionCount() const = 0;
    virtual cObjectFields GetSelectedFields(int index) const = 0;
    virtual void SetSelectedFields(int index, const cObjectFields& fields) = 0;
    virtual std::string GetLevelName() const = 0;
    virtual void SetLevelName(const std::string& name) = 0;
};

// The screens that take the editor palette's commands (the level-based screens).
class cEditorCommandTarget
{
public:
    virtual ~cEditorCommandTarget() = default;
    // The screen's answer to the command.
    virtual int SendEditorCommand(int tool, const std::string& command, int value) = 0;
};

// The current screen when it offers T; null otherwise.
template <typename T>
T* CurrentScreenAs()
{
    return g_middle ? dynamic_cast<T*>(g_middle->GetCurrentWidget()) : nullptr;
}
