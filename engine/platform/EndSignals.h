#pragma once
// How signals end the game. SIGINT and SIGTERM become a quit through the window system (SDL's
// handlers), which runs the exit save; a closed terminal (SIGHUP) is taken as SIGTERM, and a
// write to a closed pipe or socket (SIGPIPE) fails with EPIPE, and one past the file-size limit
// (SIGXFSZ) with EFBIG, instead of ending the game.
// SIGQUIT keeps its meaning: end at once with a core dump, for a hung game's post-mortem.

// Before anything can take long: the first thing the entry point does.
void RouteEndSignals();
