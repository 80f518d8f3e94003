/*
 * Shows a row of icons above a service building, one for each unit counted inside, and decides
 * whether an order that needs such a unit may go ahead. The three concrete kinds differ here just
 * in the icon sprite they hand to the shared base. The unit count and the unit flag are set from
 * outside, so the icons and the answer follow what was last reported.
 */
#include "game/world/Station.h"

#include "engine/gui/LocaleTable.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/OrderStatus.h"
#include "game/scene/WorldKinds.h"

namespace
{
const StationLook kPoliceLook = {"icon_police"};
const StationLook kFireLook = {"icon_firefighter"};
const StationLook kHospitalLook = {"icon_medic"};
}  // namespace

cStation::cStation(cBaseWidget* owner, const StationLook& look) : cBuild(owner), m_look(look)
{
    m_levelLimit = 0;
}

cPoliceStation::cPoliceStation(cBaseWidget* owner) : cStation(owner, kPoliceLook) {}
cFireStation::cFireStation(cBaseWidget* owner) : cStation(owner, kFireLook) {}
cHospital::cHospital(cBaseWidget* owner) : cStation(owner, kHospitalLook) {}

void cStation::Init(const std::string& typeName)
{
    if (const cWorldKind* kind = WorldKindOfType(GetTypeId()))
        UseKindPictures(*kind);
    cBuild::Init(typeName);
    m_unitIcon.SetSprite(m_look.unitIcon, ANIM_STOP, false);
}

void cStation::UpdateLevelStats()
{
    UpdateFacilityStats();
}

// The building's condition is tested first, so a broken station without a unit answers with the
// first code. The flag is asked and not the count: a station whose units are all out still passes.
int32_t cStation::CheckReady(int32_t broken, int32_t noUnit)
{
    if (!IsIntact() || GetWorkLeft() > 0.0f)
        return broken;
    if (!HasUnitFlag())
        return noUnit;
    return ORDER_ALLOWED;
}

std::string cStation::GetHintText()
{
    if (GetWorkLeft() > 0.0f)
        return std::string();
    return (*gLocaleTable)[GetTypeName()] + "\n" + GetPriceLine();
}

// The row is anchored in world units, 20 right of the position at the top edge of the bounds, and
// converted to the screen before the icons are laid out.
rect cStation::GetUnitIconRect(int index)
{
    const rect bounds = GetBounds(-1);
    const vec2 s = GetOwner()->WorldToScreen(vec2{GetPosition().x + 20.0f, bounds.y + bounds.h});
    return m_unitIcon.IconInRow(s, m_unitCount, index);
}

void cStation::RenderOverlay()
{
    cBuild::RenderOverlay();
    for (int i = 0; i < m_unitCount; ++i)
    {
        const rect r = GetUnitIconRect(i);
        m_unitIcon.Draw(GetOwner()->GetBatch(), vec2{r.x + r.w / 2.0f, r.y + r.h / 2.0f}, 0xFFFFFFFF);
    }
}
