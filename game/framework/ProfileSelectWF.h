#pragma once
// The window "profile_select": the profiles in id order with a scroll slider; add, delete
// (asking first) and log on to the chosen one.

#include "game/framework/BaseWF.h"

#include <string>
#include <vector>

namespace vgk
{
class cListSysCtrl;
class cSliderCtrl;
}  // namespace vgk

class cProfileSelectWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    void Rebuild(vgk::cWindow* window);
    void Delete();
    void Choose();
    // The first selected item, or the item count.
    unsigned Selected() const;

    vgk::cListSysCtrl* m_list = nullptr;
    vgk::cSliderCtrl* m_slider = nullptr;
    std::vector<std::string> m_ids;
};
