// The game executable. The application object registers with the shell here once it exists.

#include "engine/platform/Platform.h"

int main()
{
    return WinMain(nullptr, nullptr, nullptr, 1);
}
