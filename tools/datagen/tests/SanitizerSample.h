#pragma once
// The data checks decode and measure every built sound. The sanitizers slow that arithmetic
// some fifty times and find nothing in it that a few sounds would not show, so there they
// measure a sample: every sound is checked in the plain build.

#include <cstddef>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Every item, or under the sanitizers the first and every `stride`-th after it.
template <class T>
std::vector<T> SampleUnderSanitizers(const std::vector<T>& all, size_t stride)
{
    if (!kSanitized)
        return all;
    std::vector<T> sample;
    for (size_t i = 0; i < all.size(); i += stride)
        sample.push_back(all[i]);
    return sample;
}

// How much of a sound is decoded and measured: all of it, or under the sanitizers its start.
constexpr double kMeasuredSeconds = kSanitized ? 10 : 1e9;
