/*
 * Turns plan text into a list of steps. Load reads the whole file and hands it to Parse, which
 * cuts each line at '#', splits the rest into words and lets ParseStep match them against the
 * known forms. The first line that matches none ends the parse with an error and an empty list, so
 * a caller gets the full plan or nothing.
 */
#include "tools/player/LevelPlan.h"

#include "game/scene/Resources.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
// Indexed by the RES_ constants, so the order here must match theirs.
const char* const kResourceNames[] = {"food", "wood", "money", "gas"};

int ResourceKind(const std::string& word)
{
    for (int kind = RES_FOOD; kind <= RES_GAS; ++kind)
        if (word == kResourceNames[kind])
            return kind;
    return -1;
}

// A finite, non-negative number, the whole word.
bool ReadNumber(const std::string& word, float& out)
{
    std::istringstream in(word);
    float value = 0.0f;
    char rest = 0;
    // The second read succeeds only when something follows the number, so "12s" is refused.
    if (!(in >> value) || in >> rest || !std::isfinite(value) || value < 0.0f)
        return false;
    out = value;
    return true;
}

// The words of one step; false when the line does not say a step.
bool ParseStep(std::vector<std::string> words, cPlanStep& step)
{
    step.seconds = cLevelPlan::kDefaultWithin;
    const size_t n = words.size();
    // Three words at least, so that words[0] is still there once the last two are cut.
    const bool hasWithin = n >= 3 && words[n - 2] == "within";
    if (hasWithin)
    {
        if ((words[0] != "until" && words[0] != "click") || !ReadNumber(words[n - 1], step.seconds))
            return false;
        words.resize(n - 2);
    }
    float number = 0.0f;
    // Tested before the named click, which would otherwise take "any" for an object's name.
    if (words[0] == "click" && words.size() == 2 && words[1] == "any")
    {
        step.kind = cPlanStep::CLICK_ANY;
        return true;
    }
    if ((words[0] == "click" || words[0] == "press") && words.size() == 2)
    {
        step.kind = words[0] == "click" ? cPlanStep::CLICK : cPlanStep::PRESS;
        step.name = words[1];
        return true;
    }
    if (words[0] == "keep" && words.size() == 2)
    {
        step.kind = cPlanStep::KEEP;
        step.name = words[1];
        return true;
    }
    if (words[0] == "slots" && words.size() == 1)
    {
        step.kind = cPlanStep::KEEP_SLOTS;
        return true;
    }
    if (words[0] == "wait" && words.size() == 2)
    {
        step.kind = cPlanStep::WAIT;
        // Replaces the default limit set at the top: for a wait, seconds is the length itself.
        return ReadNumber(words[1], step.seconds);
    }
    if (words[0] != "until")
        return false;
    if (words.size() == 2 && words[1] == "won")
    {
        step.kind = cPlanStep::UNTIL_WON;
        return true;
    }
    if (words.size() == 3 && ResourceKind(words[1]) >= 0 && ReadNumber(words[2], number))
    {
        step.kind = cPlanStep::UNTIL_RESOURCE;
        step.resource = ResourceKind(words[1]);
        // The fraction is dropped: "50.9" waits for 50.
        step.amount = static_cast<int>(number);
        return true;
    }
    if (words.size() == 4 && words[1] == "state")
    {
        // Unlike a stock amount, a state may be negative, but "2.5" leaves ".5" unread and fails.
        std::istringstream in(words[3]);
        char rest = 0;
        step.kind = cPlanStep::UNTIL_STATE;
        step.name = words[2];
        return static_cast<bool>(in >> step.amount) && !(in >> rest);
    }
    return false;
}
}  // namespace

bool cLevelPlan::Parse(const std::string& text, std::string& error)
{
    m_steps.clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines count too, so the number in an error matches the file.
    for (int number = 1; std::getline(lines, line); ++number)
    {
        const std::string said = line.substr(0, line.find('#'));
        std::istringstream in(said);
        std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
        if (words.empty())
            continue;
        cPlanStep step;
        if (!ParseStep(words, step))
        {
            error = "line " + std::to_string(number) + ": not a step: " + line;
            m_steps.clear();
            return false;
        }
        step.line = number;
        step.text = said.substr(said.find_first_not_of(" \t"));
        // Load opens the file in binary, so a CRLF line still ends in '\r' here.
        step.text.erase(step.text.find_last_not_of(" \t\r") + 1);
        m_steps.push_back(step);
    }
    return true;
}

bool cLevelPlan::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "no plan " + path;
        m_steps.clear();
        return false;
    }
    return Parse(std::string(std::istreambuf_iterator<char>(in), {}), error);
}
