#pragma once
// One procedure per job that a station's unit or a vehicle does: whether it may be ordered
// now, at what price, and the hint that says why not. The targets' CheckOrder and GetPrice,
// the dispatcher and the click on a vehicle's target all ask it, so the order of the checks,
// the price and the refusal are the same for every target of a job. A target supplies only
// what differs: whether a unit can reach it and, where its kind sets one, its own price.

#include "game/scene/TargetJob.h"

#include <cstdint>

class cGameObject;

// The price of a call is its row of kJobCalls (JobPrice, TargetJob.h).

// The order code for a target that needs the job now: a station's unit or a vehicle's
// trip. reachable is the target's own answer. The stock for the price is the level's to ask.
int32_t CheckCall(eJob job, const cGameObject& target, bool reachable);

// The locale key of the hint that says why an order for the job was refused, or null.
const char* RefusalOf(eJob job, int32_t code);
