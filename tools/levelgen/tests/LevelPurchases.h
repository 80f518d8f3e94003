#pragma once
// A played level's purchases, holdings, producers and goals, read from its objects for the walk
// (PricesStayPayableSearch.h): the objects give their own prices, profits, products and jobs,
// and the level's own path finder what stands in front of each, from where the unit that does
// its job sets off.

#include "tools/levelgen/tests/PricesStayPayableSearch.h"

class cPlayedLevel;
struct LevelScenario;

cPurchaseModel ReadPurchaseModel(cPlayedLevel& played, const LevelScenario& scenario);
