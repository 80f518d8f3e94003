// The string commands the game sends to the platform, and the window title.

#include "engine/base/TextUtils.h"
#include "engine/gui/LocaleTable.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"

#include <string>

// Null counts as empty text. At most 254 units are kept, the last slot being for the terminator:
// 300 units are cut to 254, or to 253 if the cut would split a pair.
void SetTitleText(const char* utf8)
{
    const std::vector<uint16_t> units = Utf8ToUtf16(utf8 ? utf8 : "");
    size_t n = units.size();
    if (n > kWindowTitleUnits - 1)
    {
        n = kWindowTitleUnits - 1;
        // Never keep half of a surrogate pair.
        if (units[n - 1] >= 0xD800 && units[n - 1] <= 0xDBFF)
            --n;
    }
    for (size_t i = 0; i < n; ++i)
        g_windowTitle[i] = static_cast<char16_t>(units[i]);
    g_windowTitle[n] = 0;
}

int PlatformCommand(const char* command)
{
    const std::string text = command ? command : "";
    if (text == "exit")
    {
        PostQuitMessage(0);
        return 0;
    }
    if (text == "OnGameStart")
    {
        if (g_game)
        {
            auto it = gLocaleTable->find("GameTitle");
            // A locale table without the key gives an empty title.
            g_game->SetWindowTitle(it != gLocaleTable->end() ? it->second : std::string());
        }
        return 0;
    }
    // Only the first '=' splits, so "title=A=B" sets "A=B". Without one, substr takes the whole
    // text, and a bare "title" clears the title.
    const size_t equals = text.find('=');
    const std::string key = text.substr(0, equals);
    if (key == "title")
    {
        SetTitleText(equals == std::string::npos ? "" : text.c_str() + equals + 1);
        SetWindowTextW(g_hWnd, g_windowTitle);
    }
    // Unknown commands end here too, with the same 0.
    return 0;
}
