#pragma once
// This game's profile: adds the level marks, kept in memory only, of levels first won in the
// last attempt.

#include "game/framework/PlayerBase.h"

class cPlayer : public cPlayerBase
{
public:
    explicit cPlayer(const std::string& id);

    // Answers the number of marks.
    virtual int ClearLevelMarks();
    // Out-of-range indices, negative ones included, are ignored.
    virtual void SetLevelMark(int index);

    std::vector<int32_t> levelMarks;
};
