#pragma once
// The deadline of a level that its fire can lose: the level runs in the real played level with
// its own script, fire spread and timings. Left alone, the fire reaches the people at some
// time; the level is savable when a player who orders, from the start, the barriers the fire
// lights at one of its spreads up to then (a firebreak), each as soon as the game takes the
// order, runs on to the horizon without the loss.

#include <functional>
#include <memory>
#include <string>

class cPlayedLevel;

// A fresh copy of the level, loaded and started; null when it cannot be read.
using cLevelLoader = std::function<std::unique_ptr<cPlayedLevel>()>;

// Empty when the fire never reaches the people within the horizon, or a firebreak saves them;
// else when the fire reaches them and what each firebreak came to.
std::string FindFireDeadlineMissed(const cLevelLoader& load, float horizon);
