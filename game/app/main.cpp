// The game executable. The application object registers with the shell here once it exists.

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/framework/LoadingWidget.h"
#include "game/framework/Middle.h"
#include "game/framework/ScreenFactories.h"
#include "game/framework/SplashWidget.h"
#include "game/framework/Tolvar.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/AchieveWidget.h"
#include "game/scene/MapWidget.h"
#include "game/scene/MenuWidget.h"

#include <string>

int main(int argc, char** argv)
{
    // The framework makes the screens by name; only the program knows their classes.
    SetScreenFactory("splash", []() -> vgk::cWidget* { return new cSplashWidget(g_middle); });
    SetScreenFactory("loading", []() -> vgk::cWidget* { return new cLoadingWidget(g_middle); });
    SetScreenFactory("menu", []() -> vgk::cWidget* { return new cMenuWidget(); });
    SetScreenFactory("map", []() -> vgk::cWidget* { return new cMapWidget(); });
    SetScreenFactory("level", []() -> vgk::cWidget* { return new cVamirWidget(); });
    SetScreenFactory("achieve", []() -> vgk::cWidget* { return new cAchieveWidget(); });
    SetPlatformAppFactory(CreateTolvarApp);
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += std::string(i > 1 ? " " : "") + argv[i];
    return WinMain(nullptr, nullptr, &commandLine[0], 1);
}
