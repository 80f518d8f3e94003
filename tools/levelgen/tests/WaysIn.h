#pragma once
// The barriers in front of an object on a played level: those that must be cleared before the
// level's own path finder finds a way to it from the base, or from where its unit sets off.
// Clearing is what the game does to a cleared barrier's cells, undone before the next question.

#include <optional>
#include <vector>

class cObject;
class cPlayedLevel;

class cWaysIn
{
public:
    // blockers: what a purchase clears out of the way (barriers, raiders in a gap), dearest
    // first, so that a way through cheaper ones is kept when there are several.
    cWaysIn(cPlayedLevel& played, std::vector<cObject*> blockers);
    // Puts the cells back as the start left them.
    ~cWaysIn();
    cWaysIn(const cWaysIn&) = delete;
    cWaysIn& operator=(const cWaysIn&) = delete;

    // The blockers between from (the base when null) and the target, none of which can stay
    // without closing the way; empty when the way is open, none when no clearing opens one.
    std::optional<std::vector<cObject*>> InFront(cObject* target, cObject* from = nullptr);

private:
    // The cells as the game leaves them once the cleared ones are gone.
    void Mark(const std::vector<char>& cleared);
    bool Reached(cObject* from, cObject* target, const std::vector<char>& cleared);

    cPlayedLevel& m_played;
    const std::vector<cObject*> m_blockers;
    std::vector<bool> m_blocking;  // at the start
};
