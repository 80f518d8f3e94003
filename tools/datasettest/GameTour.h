#pragma once
// The game in this process over the data folder beside the executable, with screens that end the
// splash early (on request), keep the software renderer from queueing frames, open every window
// the game created, one after the other, then visit the map with a fresh profile, the
// achievements, and the map again with a profile that has medals, then each level listed,
// before ending the game.

#include "engine/base/MathTypes.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct cTour
{
    // Press a key at every step of the splash, as a player who skips it.
    bool skipSplash = true;
    // Long enough for a window to fade in and draw.
    float secondsPerWindow = 0.25f;
    // Called after a frame has been drawn and before it is shown: "splash0", "splash1",
    // "loading", "scene_menu", "window_<name>" for each window, "scene_map", "scene_achieve" and
    // "scene_map_medals".
    std::function<void(const std::string& moment)> capture;

    std::set<std::string> created;
    // Per window, where each of its named controls lies (virtual screen).
    std::map<std::string, std::map<std::string, rect>> controlRects;
    std::vector<std::string> notShown;
    // Per screen ("menu", "map", "achieve") the number of its objects of each type once loaded.
    std::map<std::string, std::map<int, int>> sceneObjects;
    // The map points' states by level index on the first visit, with the fresh profile.
    std::map<int, int> firstMapStates;
    // Levels played from the map after the medals, by index: "level_<key>_start" once it has
    // run for secondsAtStart (its talk open), then the talk ends, a first order goes out and
    // "level_<key>_play" follows secondsInPlay later.
    std::vector<int> levels;
    float secondsAtStart = 0.5f;
    float secondsInPlay = 0.5f;
    // After the last level's "level_<key>_play", the contact sheet's pages over that level, one
    // picture each ("contact_world", "contact_faces", "contact_icons").
    bool contactSheet = false;
    // The names of the levels that were played.
    std::vector<std::string> playedLevels;
    bool finished = false;
};

// A tour that passes each window quickly and gives each of these levels a short look, for
// checks about the levels.
cTour QuickLevelTour(std::vector<int> levels);

// Runs the game until the tour has shown every window; private user folders under root. Answers
// the exit code of the game's entry point.
int RunTour(cTour& tour, const std::string& root);
