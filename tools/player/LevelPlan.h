#pragma once
// A level's plan for the automated player: one step a line, '#' starts a comment.
//   click <name>                        the first object of that name (or type name) once
//                                       one of them takes an order and is in sight: drawn on
//                                       top at its spot and not behind a panel (waits for it)
//   press <name>                        the first object of that name, at once
//   click any                           the general strategy: until the level is won, click
//                                       any item, barrier or building that takes an order
//   keep <name>                         from here on, click the object whenever one of that
//                                       name takes an order, beside the steps that follow
//   slots                               from here on, keep the worker slots busy: whenever a
//                                       person waits in the base, click a free slot button
//   wait <seconds>                      let the level clock run
//   until <food|wood|money|gas> <n>     the stock holds at least n
//   until state <name> <n>              the object's state is n
//   until won                           the level has ended in a win
// Any "click" or "until" may end with "within <seconds>" of level clock; without it, 600.

#include <string>
#include <vector>

struct cPlanStep
{
    enum eKind
    {
        CLICK,
        PRESS,
        CLICK_ANY,
        KEEP,
        KEEP_SLOTS,
        WAIT,
        UNTIL_RESOURCE,
        UNTIL_STATE,
        UNTIL_WON,
    };
    eKind kind = WAIT;
    int line = 0;
    std::string text;  // the line as written, for the stall report
    std::string name;
    int resource = 0;
    int amount = 0;
    float seconds = 0.0f;  // WAIT: how long; UNTIL_*: the stall limit
};

class cLevelPlan
{
public:
    static constexpr float kDefaultWithin = 600.0f;

    // False with the line and what is wrong in error; the plan is then empty.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);
    const std::vector<cPlanStep>& GetSteps() const { return m_steps; }

private:
    std::vector<cPlanStep> m_steps;
};
