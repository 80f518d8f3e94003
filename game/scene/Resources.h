#pragma once
// An amount per resource kind (food, wood, money, gas): stocks, prices, profits, cargo.

#include <cstddef>
#include <cstdint>
#include <vector>

enum eResourceKind
{
    RES_FOOD = 0,
    RES_WOOD = 1,
    RES_MONEY = 2,
    RES_GAS = 3,
};

struct cResources
{
    std::vector<int32_t> amounts;

    cResources() = default;
    explicit cResources(int count) : amounts(count > 0 ? static_cast<size_t>(count) : 0, 0) {}

    void Clear()
    {
        for (int32_t& amount : amounts)
            amount = 0;
    }
    bool IsEmpty() const
    {
        for (int32_t amount : amounts)
            if (amount != 0)
                return false;
        return true;
    }
    // Called on a stock: per kind the stock less the price when that is 0 or less (the
    // amount missing), else 0. A missing entry counts as 0.
    cResources Shortfall(const cResources& price) const
    {
        const size_t count = amounts.size() > price.amounts.size() ? amounts.size() : price.amounts.size();
        cResources missing(static_cast<int>(count));
        for (size_t i = 0; i < count; ++i)
        {
            const int32_t have = i < amounts.size() ? amounts[i] : 0;
            const int32_t need = i < price.amounts.size() ? price.amounts[i] : 0;
            missing.amounts[i] = have - need <= 0 ? have - need : 0;
        }
        return missing;
    }
};
