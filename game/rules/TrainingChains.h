#pragma once
// The first tutorial step of a level by its name.

#include "game/rules/Training.h"

#include <memory>
#include <string>

// Null for a level without a tutorial.
std::unique_ptr<cTraining> MakeFirstTrainingStep(const std::string& levelName);
bool HasTutorial(const std::string& levelName);
