/*
 * Stands in for a running level while its windows are tested. Getters hand back what a test stored
 * in the public fields, and the calls that would change the level just write a field or raise a
 * counter. Interfaces share fields, so a value written through one can be read through another:
 * SetLevelName changes what GetLevelName returns. No level logic runs behind them, so a test sets
 * each value it needs by itself.
 */
#pragma once
// A level screen that offers every interface the level's windows look for, with plain fields
// the tests set and read.

#include "engine/platform/Widget.h"
#include "game/framework/EscapeWF.h"
#include "game/framework/LevelScreen.h"

#include <string>
#include <vector>

// Holds finished texts, so a test writes "x8" or "5 left" itself instead of having them worked out
// from a goal.
struct cFakeGoal
{
    std::string icon;
    std::string textKey;
    std::string count;
    std::string state;
};

class cFakeLevel : public vgk::cWidget,
                   public cHudLevel,
                   public cResultsLevel,
                   public cEscapeLevel,
                   public cTalkLevel,
                   public cHoverScreen,
                   public cEditorScreen
{
public:
    // The tests give the focus to this screen by the name "level".
    cFakeLevel() : vgk::cWidget("level") {}

    // Records key and mouse presses and answers 1 to every event, including those it does not
    // record.
    int OnEvent(int event, intptr_t param) override
    {
        if (event == WEVT_KEYDOWN)
            keys.push_back(static_cast<int>(param));
        if (event == WEVT_MOUSEDOWN)
            ++presses;
        return 1;
    }

    // There is no range check: kind must be 0 to 3.
    int GetResource(int kind) const override { return resources[kind]; }
    float GetElapsedTime() const override { return clock; }
    float GetTimeLimit() const override { return limit; }
    float GetProductionTimer() const override { return production; }
    int GetGoalCount() const override { return static_cast<int>(goals.size()); }
    // at() throws on a bad index, so a window that asks past the last goal fails its test instead
    // of reading stray memory.
    std::string GetGoalIcon(int index) const override { return goals.at(index).icon; }
    std::string GetGoalTextKey(int index) const override { return goals.at(index).textKey; }
    std::pair<std::string, std::string> GetGoalTexts(int index) const override
    {
        return {goals.at(index).count, goals.at(index).state};
    }

    std::string GetLevelName() const override { return name; }
    int GetTimeRating() const override { return rating; }
    int GetTotalIncome() const override { return income; }
    int GetRepairedCount() const override { return repaired; }
    int GetScore() const override { return score; }

    // Counts the call and reports success, but resets nothing: clock, goals and score keep their
    // values.
    bool ReloadLevel() override
    {
        ++reloads;
        return true;
    }
    int SetMode(int value) override
    {
        mode = value;
        return 0;
    }
    int GetTrainingState() const override { return -1; }

    // With no lines the talk is over from the start; with 3 it is over after the third
    // NextTalkLine.
    bool IsTalkOver() const override { return talkIndex >= talkLines; }
    void NextTalkLine() override { ++talkIndex; }
    void EndTalk() override { ++talkEnds; }

    void SetHoverBlocked(bool blocked) override { hoverBlocked = blocked; }
    void DropHover() override { ++hoverDrops; }

    // Layers run from 0 to 9, unchecked, as do the hidden flags below.
    bool IsLayerFrozen(int layer) const override { return frozen[layer]; }
    void SetLayerFrozen(int layer, bool value) override { frozen[layer] = value; }
    bool IsLayerHidden(int layer) const override { return hidden[layer]; }
    void SetLayerHidden(int layer, bool value) override { hidden[layer] = value; }
    int GetSelectionCount() const override { return static_cast<int>(selection.size()); }
    cObjectFields GetSelectedFields(int index) const override { return selection.at(index); }
    void SetSelectedFields(int index, const cObjectFields& fields) override
    {
        selection.at(index) = fields;
    }
    void SetLevelName(const std::string& value) override { name = value; }

    int resources[4] = {};
    float clock = 0.0f;
    float limit = 0.0f;
    int hoverDrops = 0;
    float production = 0.0f;
    std::vector<cFakeGoal> goals;

    std::string name = "004";
    int rating = 1;
    int income = 0;
    int repaired = 0;
    int score = 0;

    int reloads = 0;
    int mode = 2;

    int talkLines = 0;
    int talkIndex = 0;
    int talkEnds = 0;

    bool hoverBlocked = false;

    bool frozen[10] = {};
    bool hidden[10] = {};
    std::vector<cObjectFields> selection;
    // Keys that reached the screen under the windows.
    std::vector<int> keys;
    int presses = 0;  // presses that reached the screen
};
