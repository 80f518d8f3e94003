/*
 * Keeps one mark per level in a list sized at construction, so g_middle must exist before a player
 * does.
 */
#include "game/framework/Player.h"

#include "game/framework/Middle.h"

#include <algorithm>

cPlayer::cPlayer(const std::string& id) : cPlayerBase(id)
{
    levelMarks.assign(static_cast<size_t>(std::max(0, g_middle->GetLevelCount())), 0);
}

int cPlayer::ClearLevelMarks()
{
    std::fill(levelMarks.begin(), levelMarks.end(), 0);
    return static_cast<int>(levelMarks.size());
}

void cPlayer::SetLevelMark(int index)
{
    // As unsigned, -1 becomes 4294967295, so one comparison rejects both ends.
    if (static_cast<unsigned>(index) < levelMarks.size())
        levelMarks[static_cast<size_t>(index)] = 1;
}
