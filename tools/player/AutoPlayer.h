#pragma once
// The automated player: the whole game in this process on the data set, offscreen, with a
// manual clock that moves one fixed step a frame, so the levels run as fast as the machine
// allows. It plays each level by its plan through the game's own input path (the cursor, the
// button and keys posted to the window), answers the talk, finish and training windows with
// keys, and reads the level's state only to decide what to do next.

#include "tools/player/ClickOrder.h"
#include "tools/player/CpuTally.h"

#include <cstdint>
#include <string>
#include <vector>

struct cPlayOptions
{
    std::vector<int> levels;  // indices 0..40, played in this order
    std::string planFolder;   // holds "<name>.plan" for each level "000".."040"
    std::string staticPath;   // the data folder; empty: the one beside the program
    std::string root;         // private folders for the profile, the settings and the log
    int drawEvery = 0;        // build and submit every Nth frame of a level; 0: only the steps run
    bool trace = false;       // print each plan step as it is done
    int watchSeconds = 300;   // a level without a plan is played by the general strategy this long
    uint32_t seed = 1;        // the game's random sequence starts here at every level, so runs repeat
    // Play the tutorial levels as a novice: each hint followed as it shows, what the hints
    // taught clicked between them, then the order of clicks; no plan. ignoreHints: the novice
    // acts on no hint.
    bool novice = false;
    bool ignoreHints = false;
    // With novice: a hint to be read is answered the frame it shows and every frame after until
    // it closes, as by a player who presses on as soon as a text comes.
    bool answerAtOnce = false;
    // Set: every level is played without its plan, by this order of clicks with the worker
    // slots kept busy, for watchSeconds of level clock.
    bool byOrder = false;
    eClickOrder order = eClickOrder::CHEAP;
    // The player starts to click only once the level clock has passed this (windows are
    // answered from the start): a person who looks around first.
    float lateStart = 0.0f;
    // The player clicks nothing at all and each level is watched to its time limit: one won
    // by then is won by waiting.
    bool noClicks = false;
    // The order clicks no fire and no raider: a player who leaves the threats alone.
    bool leaveThreats = false;
    // Paced to the wall clock, one step a frame, with the audio driver the environment names
    // (SDL_AUDIODRIVER=disk records what the player hears); each level's start is printed as
    // seconds since the run began.
    bool listen = false;
};

struct cLevelReport
{
    std::string name;
    bool present = false;  // the data set has the level
    bool planless = false;  // no plan: played by the general strategy
    bool won = false;
    float clock = 0.0f;
    float goldTime = 0.0f;  // 0 where the level has no time limit
    float idle = 0.0f;      // the share of the clock in long gaps between orders
    std::string counts;     // the last stock and goal counts of a level not won
    int rating = 0;  // an eTimeRating once won
    int score = 0;
    std::string stall;  // why it was not won: the step that stalled, or what was missing
    std::string hintFault;  // with novice: why a novice does not get through the level's hints
    int hintsShown = 0;
    std::string blankDraw;  // a texture the level drew without pixels (a plain rectangle)
    // Presses that landed on another object or part than the one they meant, and the first.
    int pressFaults = 0;
    std::string pressFault;
    // Presses not made because something else had come under the pointer.
    int pressesWithheld = 0;
    cCpuTally step;     // the level's own work of each fixed step
    cCpuTally frame;    // each frame's batch, built and submitted
};

// One report per level of options.levels, in order. Answers the game entry point's exit code.
int RunPlayer(const cPlayOptions& options, std::vector<cLevelReport>& reports);

// "gold", "silver", "bronze", "none" (no limit), or "-" before a win.
const char* RatingName(int rating);
// The level's name from its index: "001" for 1.
std::string LevelName(int index);
