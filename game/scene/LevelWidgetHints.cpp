// Object popups of the played level: hover texts, refusals that keep their words true, and
// what a popup stays off.
#include "game/scene/LevelWidget.h"

#include "engine/base/FixedStep.h"
#include "game/scene/GameObject.h"
#include "game/scene/Man.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/RectMath.h"

namespace
{
// Steps of the hint refresh per second of delay.
constexpr float kHintStepsPerSecond = -kStepsPerSecond;
// Objects whose edges lie this near the popup's object count as its neighbours, so that a
// big building beside a small one counts however far off its centre is.
constexpr float kNeighbourReach = 160.0f;
}  // namespace

void cLevelWidget::ShowObjectHint(cGameObject* object, const std::string& text, float delay)
{
    if (!object)
        return;
    const std::string shown = text.empty() ? object->GetHintText() : text;
    object->SetRefusal(0);
    if (object->GetHint() != 0)
    {
        // A new text takes the old one's place at once, never drawn over it as it fades.
        if (shown.empty())
            RemoveHint(object->GetHint());
        else
            DropHint(object->GetHint());
        object->SetHint(0);
    }
    if (shown.empty())
        return;
    // A pointer run fast over a row of objects would leave each one's popup fading beside
    // the new one, three or four of them at once: only the new one stands.
    DropFadingHints();
    object->SetHintRefresh(static_cast<int32_t>(delay * kHintStepsPerSecond));
    object->SetHint(AddHint(shown, object->GetHintRect(m_hoveredPart)));
}

void cLevelWidget::RefreshRefusal(cGameObject*) {}

void cLevelWidget::DropHover()
{
    UpdateHover(nullptr, 0);
    // The stopped screen fades nothing: what was going goes now.
    DropFadingHints();
}

void cLevelWidget::EndRefusal(cGameObject* object)
{
    if (!object || object->GetRefusal() == 0)
        return;
    object->SetRefusal(0);
    if (object->GetHint() == 0)
        return;
    const std::string text = GetHovered() == object ? object->GetHintText() : std::string();
    object->SetHintRefresh(0);
    if (!text.empty())
        SetHintText(object->GetHint(), text);
    else
    {
        RemoveHint(object->GetHint());
        object->SetHint(0);
    }
}

vec2 cLevelWidget::GetProgressBarSize() const
{
    return m_progressSprite.frameCount > 0 && m_progressSprite.sizes ? m_progressSprite.sizes[0]
                                                                     : vec2{};
}

void cLevelWidget::GetHintAvoid(const cHintPopup& popup, std::vector<rect>& own,
                                std::vector<rect>& neighbours)
{
    if (popup.handle == 0)
        return;
    cGameObject* owner = nullptr;
    std::vector<cGameObject*> others;
    for (std::vector<cObject*>& layer : m_layers)
        for (cObject* object : layer)
        {
            if (!object->IsKindOf(OBJ_GAME_OBJECT))
                continue;
            auto* item = static_cast<cGameObject*>(object);
            if (item->GetHint() == popup.handle)
                owner = item;
            // A unit on its way would push popups about as it passes.
            else if (!item->IsKindOf(OBJ_MAN) || static_cast<cMan*>(item)->GetPath().empty())
                others.push_back(item);
        }
    if (!owner)
        return;
    const rect cover = owner->GetHintCover();
    // A popup of one part (a slot button) keeps off that part only and stays beside it, over
    // its own object if need be: kept off the whole object it went past it onto the next one.
    const rect body = owner->GetBounds(-1), anchor = popup.anchor;
    const bool onPart = anchor.x != body.x || anchor.y != body.y || anchor.w != body.w || anchor.h != body.h;
    own.push_back(WorldToScreenRect(onPart ? anchor : cover));
    for (cGameObject* other : others)
    {
        const rect area = other->GetHintCover();
        if (!IsEmptyRect(area) && GapBetween(area, cover) < kNeighbourReach)
            neighbours.push_back(WorldToScreenRect(area));
    }
}
