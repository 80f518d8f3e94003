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
};
