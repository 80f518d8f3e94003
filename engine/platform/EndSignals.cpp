#include "engine/platform/EndSignals.h"

#include <csignal>
#include <unistd.h>

namespace
{
// Async-signal-safe: the SIGTERM it sends is handled as any other, by whoever handles it then.
void HangUpAsTerminate(int)
{
    kill(getpid(), SIGTERM);
}
}  // namespace

void RouteEndSignals()
{
    struct sigaction hangUp{};
    hangUp.sa_handler = HangUpAsTerminate;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit makes a write past it fail (EFBIG), told as any failed save, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
}
