/*
 * Looks up call prices in the shared table and writes them into texts.
 */
#include "game/scene/TargetJob.h"

namespace
{
constexpr int kResourceKinds = RES_GAS + 1;
}  // namespace

cResources JobPrice(eJob job, eCallee callee)
{
    cResources price(kResourceKinds);
    const JobCall* found = nullptr;
    // An exact callee row replaces the general one: driving out a raider first finds 100, then
    // settles on 50. A callee without its own row keeps the general price.
    for (const JobCall& row : kJobCalls)
        if (row.job == job && (row.callee == callee || (!found && row.callee == CALLEE_ANY)))
            found = &row;
    if (found)
        price.amounts[static_cast<size_t>(found->resource)] = found->amount;
    return price;
}

std::string WithCallPrices(const std::string& text)
{
    std::string out = text;
    for (const JobCall& row : kJobCalls)
    {
        const std::string token = std::string("{") + row.name + "}";
        const std::string amount = std::to_string(row.amount);
        // The search resumes after the inserted amount, so replaced text is not scanned again for
        // this token.
        for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + amount.size()))
            out.replace(at, token.size(), amount);
    }
    return out;
}
