#pragma once
// The median of a benchmark's runs: the middle one, the upper of two; 0 without runs.

#include <algorithm>
#include <vector>

inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
