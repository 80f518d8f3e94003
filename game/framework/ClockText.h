#pragma once
// How a level time is written for the player.

// Whole seconds rounded up, so that a time shown at or under a medal's limit earned that
// medal (175.4 s reads 2:56, not the 2:55 of a gold limit it missed).
int ShownSeconds(float seconds);
