#pragma once
// The name entry of "profile_add" (with "cancel": a new profile) and "profile_new" (without
// it: the first start names the unnamed active profile). Both windows share this class, so
// it looks each window's own controls up whenever it needs them.

#include "game/framework/BaseWF.h"

#include <string>

class cProfileAddWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    // Whether a typed character may reach the name entry under the locale's rule.
    static bool IsAllowedChar(int character, bool cjk);
    // Spaces (only the character 32) cut from both ends.
    static std::string TrimSpaces(const std::string& text);

private:
    static void Accept(vgk::cWindow* window);
    static void Back(vgk::cWindow* window);
};
