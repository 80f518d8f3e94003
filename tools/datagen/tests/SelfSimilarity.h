#pragma once
// How much a sound repeats itself: the highest normalised correlation of a mono signal with
// itself shifted by a lag between minLag and half its length.
#include <cstddef>
#include <vector>

struct SelfSimilarity {
  double correlation = 0;
  double lagSeconds = 0;
};

SelfSimilarity MostSelfSimilarLag(const std::vector<float>& mono, int rate, double minLagSeconds);
