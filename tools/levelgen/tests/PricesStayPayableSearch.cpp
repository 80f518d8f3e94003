/*
 * Looks for an order of purchases that leaves a level stuck: nothing more can be paid while a goal
 * is unmet or a wanted amount is not held. Each set of purchases made is a 64-bit mask, one bit
 * for each index in the model. Run first turns down goals that cannot be met at all, then Walk
 * goes depth first from the empty set, and DeadEnd judges each set where nothing is payable. What
 * is held depends on the set and not on the order, so a set reached twice is walked once. The
 * first text found ends the search, and an empty result means that no dead end was found.
 */
#include "tools/levelgen/tests/PricesStayPayableSearch.h"

#include "engine/base/Format.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

// The order is that of the amounts' index and of a producer's kind, so the names must move with
// them.
const char* const kPurchaseKindNames[kPurchaseKinds] = {"food", "wood", "money", "gas"};

namespace
{
// Beyond this many sets of purchases made the walk gives up rather than run for minutes.
constexpr size_t kMostSets = 1u << 21;

// Indices 0 and 3 give 1 + 8 = 9; an empty list gives 0.
uint64_t Mask(const std::vector<size_t>& indices)
{
    uint64_t mask = 0;
    for (size_t i : indices)
        mask |= uint64_t{1} << i;
    return mask;
}

// True when no bit of part is missing from whole: 0101 lies within 0111 but not within 0110. A
// part of 0 lies within anything, so a holding without a gate is held from the start.
bool Within(uint64_t part, uint64_t whole)
{
    return (part & ~whole) == 0;
}

// Kinds with an amount of zero are left out, so 3 food and 5 money read "3 food 5 money".
std::string Describe(const cAmounts& amounts)
{
    std::string text;
    for (int k = 0; k < kPurchaseKinds; ++k)
        if (amounts[k] != 0)
            text += Format("%s%i %s", text.empty() ? "" : " ", amounts[k], kPurchaseKindNames[k]);
    return text;
}

class cDeadEndSearch
{
public:
    explicit cDeadEndSearch(const cPurchaseModel& model) : m_model(model)
    {
        for (const cPurchase& p : model.purchases)
            m_after.push_back(Mask(p.after));
        for (const cHolding& h : model.holdings)
            m_gate.push_back(Mask(h.gate));
        for (const cProducer& p : model.producers)
            m_opening.push_back(Mask(p.opening));
        MarkNever();
    }

    std::string Run()
    {
        // One bit for each purchase sets the limit at 64; a larger model gets this text instead of
        // a walk.
        if (m_model.purchases.size() > 64)
            return Format("%i purchases, more than the walk holds", static_cast<int>(m_model.purchases.size()));
        for (const cGoal& goal : m_model.goals)
            if (const std::string unmet = Unmeetable(goal); !unmet.empty())
                return unmet;
        std::vector<size_t> order;
        Walk(0, order);
        return m_found;
    }

private:
    // A purchase after one that is never made is never made either, for the same reason.
    void MarkNever()
    {
        for (const cPurchase& p : m_model.purchases)
            m_never.push_back(p.never);
        // Repeats until a pass changes nothing, since a purchase may be listed before the one it
        // waits for. If 0 waits for 1, 1 for 2, and 2 is never made, the first pass marks 1 and
        // the second marks 0. A reason is filled in once and not replaced, so the loop ends.
        for (bool more = true; more;)
        {
            more = false;
            for (size_t i = 0; i < m_never.size(); ++i)
                for (size_t before : m_model.purchases[i].after)
                    if (m_never[i].empty() && !m_never[before].empty())
                    {
                        m_never[i] = m_never[before];
                        more = true;
                    }
        }
    }

    // Why no one can make the object done; empty when someone can.
    std::string Never(const cGoalObject& object) const
    {
        if (!object.never.empty())
            return object.never;
        for (size_t i : object.purchases)
            if (!m_never[i].empty())
                return m_never[i];
        return "";
    }

    // Empty when the level holds enough objects for the goal that someone can make done.
    std::string Unmeetable(const cGoal& goal) const
    {
        const int held = static_cast<int>(goal.objects.size());
        if (held < goal.count)
            return Format("%s counts %i, the level holds %i", goal.what.c_str(), goal.count, held);
        int possible = 0;
        std::string why;
        for (const cGoalObject& object : goal.objects)
        {
            const std::string never = Never(object);
            // Counts the objects someone can make done. A goal of 3 with four objects, two of them
            // impossible, has possible at 2 and is reported with the first reason met.
            possible += never.empty();
            if (why.empty())
                why = never;
        }
        if (possible >= goal.count)
            return "";
        return Format("%s can be met %i times of %i: %s", goal.what.c_str(), possible, goal.count, why.c_str());
    }

    // What is held once the purchases are made; a kind made without end counts as endless.
    struct cState
    {
        cAmounts stock{};
        std::array<bool, kPurchaseKinds> endless{};
    };

    // Works the stock out afresh from the set alone, without regard to order. Walk relies on this
    // when it skips a set it has seen.
    cState Held(uint64_t bought) const
    {
        cState state;
        state.stock = m_model.stock;
        for (size_t i = 0; i < m_model.holdings.size(); ++i)
            if (Within(m_gate[i], bought))
                for (int k = 0; k < kPurchaseKinds; ++k)
                    state.stock[k] += m_model.holdings[i].amount[k];
        // A stock of 10 less a price of 4 plus a profit of 1 leaves 7. Prices in an endless kind
        // are taken off too, so that number can fall below zero; whoever reads the stock must look
        // at endless first.
        for (size_t i = 0; i < m_model.purchases.size(); ++i)
            if (bought >> i & 1)
                for (int k = 0; k < kPurchaseKinds; ++k)
                    state.stock[k] += m_model.purchases[i].profit[k] - m_model.purchases[i].price[k];
        for (size_t i = 0; i < m_model.producers.size(); ++i)
            if (Within(m_opening[i], bought))
                state.endless[m_model.producers[i].kind] = true;
        return state;
    }

    bool Payable(size_t i, uint64_t bought, const cState& state) const
    {
        if (bought >> i & 1 || !m_never[i].empty() || !Within(m_after[i], bought))
            return false;
        // A stock equal to the price is enough.
        for (int k = 0; k < kPurchaseKinds; ++k)
            if (!state.endless[k] && m_model.purchases[i].price[k] > state.stock[k])
                return false;
        return true;
    }

    // A purchase paid only in kinds that cover every price still open costs nothing another
    // purchase could have used, so whether it comes now or later changes no ending.
    bool Free(size_t i, uint64_t bought, const cState& state) const
    {
        // Adds up the prices of all purchases not yet made, this one included. With 10 money held,
        // open prices of 4 and 6 leave both free, but 4 and 7 come to 11 and neither is.
        cAmounts open{};
        for (size_t j = 0; j < m_model.purchases.size(); ++j)
            if (!(bought >> j & 1))
                for (int k = 0; k < kPurchaseKinds; ++k)
                    open[k] += m_model.purchases[j].price[k];
        for (int k = 0; k < kPurchaseKinds; ++k)
            if (m_model.purchases[i].price[k] > 0 && !state.endless[k] && open[k] > state.stock[k])
                return false;
        return true;
    }

    // The set is passed by value and needs no undoing, but the order is shared by all levels of
    // the walk, so each call must hand it back as long as it found it.
    void Walk(uint64_t bought, std::vector<size_t>& order)
    {
        const size_t made = order.size();
        for (bool more = true; more;)
        {
            more = false;
            const cState state = Held(bought);
            // Stops after one free purchase, because the stock has changed and must be worked out
            // again before the next is judged.
            for (size_t i = 0; i < m_model.purchases.size() && !more; ++i)
                if (Payable(i, bought, state) && Free(i, bought, state))
                {
                    bought |= uint64_t{1} << i;
                    order.push_back(i);
                    more = true;
                }
        }
        // The set is remembered after the free purchases are added, so paths that differ only in
        // when those were made meet here and are walked once.
        if (m_found.empty() && m_seen.insert(bought).second)
        {
            // Giving up is reported through m_found like a dead end, which also stops the calls
            // still open.
            if (m_seen.size() > kMostSets)
                m_found = Format("more than %i sets of purchases to walk", static_cast<int>(kMostSets));
            const cState state = Held(bought);
            bool any = false;
            for (size_t i = 0; i < m_model.purchases.size() && m_found.empty(); ++i)
                if (Payable(i, bought, state))
                {
                    any = true;
                    order.push_back(i);
                    Walk(bought | uint64_t{1} << i, order);
                    order.pop_back();
                }
            // Nothing payable makes this set an ending, and DeadEnd decides whether it is a good
            // one.
            if (!any && m_found.empty())
                m_found = DeadEnd(bought, state, order);
        }
        // Drops the free purchases added above; DeadEnd has already read them from the order.
        order.resize(made);
    }

    // The first purchase still to make for an unmet goal, or none.
    std::optional<size_t> Missing(uint64_t bought) const
    {
        for (const cGoal& goal : m_model.goals)
        {
            int done = 0;
            for (const cGoalObject& object : goal.objects)
                done += Within(Mask(object.purchases), bought);
            if (done >= goal.count)
                continue;
            // Objects that no one can make done are passed over, so the purchase named is one that
            // could have been made.
            for (const cGoalObject& object : goal.objects)
                if (Never(object).empty())
                    for (size_t i : object.purchases)
                        if (!(bought >> i & 1))
                            return i;
        }
        return std::nullopt;
    }

    // Empty when the goals are met; else what holds them up.
    std::string DeadEnd(uint64_t bought, const cState& state, const std::vector<size_t>& order) const
    {
        std::string kinds, what;
        cAmounts price{};
        const std::optional<size_t> missing = Missing(bought);
        if (missing)
        {
            // The first purchase still to make on its way, which nothing now pays.
            size_t left = *missing;
            // Steps back to a purchase whose forerunners are all made: if c waits for b and b for
            // a, with none made, it ends at a. The links must not run in a circle, or this would
            // not end.
            for (bool deeper = true; deeper;)
            {
                deeper = false;
                for (size_t before : m_model.purchases[left].after)
                    if (!deeper && !(bought >> before & 1))
                    {
                        left = before;
                        deeper = true;
                    }
            }
            what = m_model.purchases[left].what;
            price = m_model.purchases[left].price;
        }
        else
        {
            // With all goals met, the stock must still cover the wanted amounts.
            what = "the goals";
            price = m_model.wanted;
        }
        // The same test as in Payable, so the kinds named are those that kept the purchase from
        // being paid.
        for (int k = 0; k < kPurchaseKinds; ++k)
            if (!state.endless[k] && price[k] > state.stock[k])
                kinds += (kinds.empty() ? "" : "+") + std::string(kPurchaseKindNames[k]);
        // The one good ending: no purchase missing and no wanted kind short.
        if (kinds.empty() && !missing)
            return "";
        std::string text = Format("%s short for %s (%s); held", kinds.c_str(), what.c_str(), Describe(price).c_str());
        for (int k = 0; k < kPurchaseKinds; ++k)
            text += state.endless[k] ? Format(" %s endless", kPurchaseKindNames[k])
                                     : Format(" %s %i", kPurchaseKindNames[k], state.stock[k]);
        text += " after";
        for (size_t i = 0; i < order.size(); ++i)
            text += (i ? ", " : " ") + m_model.purchases[order[i]].what;
        return text;
    }

    // Held by reference, so the model must outlive the search.
    const cPurchaseModel& m_model;
    // Masks of purchases, by index of purchase, holding and producer in turn.
    std::vector<uint64_t> m_after, m_gate, m_opening;
    std::vector<std::string> m_never;  // by purchase, its own reason or that of one before it
    std::unordered_set<uint64_t> m_seen;
    // The first dead end or refusal; once it is filled, the walk takes no further branch.
    std::string m_found;
};
}  // namespace

std::string FindDeadEnd(const cPurchaseModel& model)
{
    return cDeadEndSearch(model).Run();
}
