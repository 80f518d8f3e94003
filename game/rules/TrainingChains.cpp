/*
 * Maps a level's name to the maker of its first tutorial step. Both public functions go through
 * one search of a constant table; the later steps are not listed there, since each step's Next()
 * makes its own successor.
 */
#include "game/rules/TrainingChains.h"

#include "game/rules/Training002.h"
#include "game/rules/Training003.h"
#include "game/rules/Training011.h"
#include "game/rules/Training013.h"
#include "game/rules/Training015.h"
#include "game/rules/Training019.h"
#include "game/rules/Training023.h"
#include "game/rules/Training024.h"
#include "game/rules/Training025.h"
#include "game/rules/Training028.h"
#include "game/rules/Training031.h"
#include "game/rules/Training033.h"
#include "game/rules/Training035.h"

namespace
{
// Gives the step classes functions of one common signature, so that the table can hold plain
// function pointers.
template <typename FirstStep>
std::unique_ptr<cTraining> Make()
{
    return std::make_unique<FirstStep>();
}

struct TutorialChain
{
    const char* level;
    std::unique_ptr<cTraining> (*first)();
};

const TutorialChain kChains[] = {
    {"002", &Make<training002::cHeliport>},
    {"003", &Make<training003::cSeaport>},
    {"011", &Make<training011::cBarrier0>},
    {"013", &Make<training013::cFastHelicopter>},
    {"015", &Make<training015::cMarauder>},
    {"019", &Make<training019::cTerminal>},
    {"023", &Make<training023::cTakeFood>},
    {"024", &Make<training024::cSawmill>},
    {"025", &Make<training025::cBarrier>},
    {"028", &Make<training028::cFireStation>},
    {"031", &Make<training031::cHospital>},
    {"033", &Make<training033::cRescueMan>},
    {"035", &Make<training035::cPipe>},
};

// The name must match in full: "13" does not find "013". The result points into the static table
// and stays valid.
const TutorialChain* FindChain(const std::string& levelName)
{
    for (const TutorialChain& chain : kChains)
        if (levelName == chain.level)
            return &chain;
    return nullptr;
}
}  // namespace

// A step such as cTerminal looks its target up in its constructor, so the level's objects must
// exist before this call.
std::unique_ptr<cTraining> MakeFirstTrainingStep(const std::string& levelName)
{
    const TutorialChain* chain = FindChain(levelName);
    return chain ? chain->first() : nullptr;
}

bool HasTutorial(const std::string& levelName)
{
    return FindChain(levelName) != nullptr;
}
