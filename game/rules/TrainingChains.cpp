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

std::unique_ptr<cTraining> MakeFirstTrainingStep(const std::string& levelName)
{
    if (levelName == "002")
        return std::make_unique<training002::cHeliport>();
    if (levelName == "003")
        return std::make_unique<training003::cSeaport>();
    if (levelName == "011")
        return std::make_unique<training011::cBarrier0>();
    if (levelName == "013")
        return std::make_unique<training013::cFastHelicopter>();
    if (levelName == "015")
        return std::make_unique<training015::cMarauder>();
    if (levelName == "019")
        return std::make_unique<training019::cTerminal>();
    if (levelName == "023")
        return std::make_unique<training023::cTakeFood>();
    if (levelName == "024")
        return std::make_unique<training024::cSawmill>();
    if (levelName == "025")
        return std::make_unique<training025::cBarrier>();
    if (levelName == "028")
        return std::make_unique<training028::cFireStation>();
    if (levelName == "031")
        return std::make_unique<training031::cHospital>();
    if (levelName == "033")
        return std::make_unique<training033::cRescueMan>();
    if (levelName == "035")
        return std::make_unique<training035::cPipe>();
    return nullptr;
}
