// Hint popups and floating texts of the screen base.
#include "game/scene/BaseWidget.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "game/framework/BaseWF.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/RectMath.h"

#include <algorithm>
#include <cmath>

namespace
{
// Keeps a list of fading popups and finds a place for each whenever it is drawn. SetHintStyle must
// run first, since AddHint and SetHintText do nothing without a font. AddHint returns a handle;
// RemoveHint gives that handle up and lets the popup fade out, while DropHint deletes it at once.
// DrawHint takes the cheapest box from PlaceHint and records it in m_placedHints, so that popups
// drawn later in the frame keep off it.
constexpr float kHintTopLimit = 468.0f;  // boxes reaching higher open below their anchor
// What a covered square unit costs a placement: under a panel, on the object itself or
// another popup, on a neighbour.
constexpr float kPanelWeight = 100.0f;
// One unit under a panel costs as much as 10 here or 100 on a neighbour.
constexpr float kOwnWeight = 10.0f;
constexpr float kNeighbourWeight = 1.0f;

float CoveredArea(const rect& box, const std::vector<rect>& areas)
{
    // Ground shared by two of the areas is counted twice.
    float covered = 0.0f;
    for (const rect& area : areas)
        covered += OverlapArea(box, area);
    return covered;
}
}  // namespace

void cBaseWidget::SetHintStyle(const std::string& window, const std::string& label,
                               const std::string& frame)
{
    auto* text = dynamic_cast<vgk::cLabelCtrl*>(FindControl(window, label));
    auto* box = dynamic_cast<vgk::cFrameCtrl*>(FindControl(window, frame));
    // Both controls must be found and of the right kind, else the earlier style stays whole.
    if (!text || !box)
        return;
    m_hintStyle.font = text->GetFont();
    m_hintStyle.textColor = static_cast<uint32_t>(text->GetColor());
    // Kept along with frameRect: the difference of the two gives the padding and the place of the
    // text inside the frame.
    m_hintStyle.labelRect = text->GetRect();
    m_hintStyle.align = text->GetAlign();
    m_hintStyle.frameTexture = box->GetTexture();
    m_hintStyle.frameRect = box->GetRect();
    m_hintStyle.frameUV = box->GetUVRect();
    m_hintStyle.frameBorder = box->GetBorder();
    m_hintStyle.frameUVBorder = box->GetUVBorder();
}

HintHandle cBaseWidget::AddHint(const std::string& text, const rect& anchor)
{
    // Zero stands for no popup; the other methods take it and find nothing.
    if (!m_hintStyle.font)
        return 0;
    cHintPopup popup;
    LayoutHintText(popup, m_hintStyle.font, m_hintStyle.align, text, g_game && g_game->IsCJK());
    // Starts unseen; FadeHints raises it from the next step on.
    popup.alpha = 0.0f;
    popup.fadeSpeed = 1.0f;
    popup.anchor = anchor;
    // Handles are never reused, also after the counter wraps, so a stale one reaches nothing.
    if (++m_lastHintHandle <= 0)
        m_lastHintHandle = 1;
    popup.handle = m_lastHintHandle;
    m_hints.push_back(popup);
    return popup.handle;
}

HintHandle cBaseWidget::AddHintAt(const std::string& text, const vec2& point)
{
    return AddHint(text, rect{point.x, point.y, 0.0f, 0.0f});
}

const cHintPopup* cBaseWidget::FindHint(HintHandle handle) const
{
    // Popups that are fading out have handle 0, so a search for 0 would otherwise find one of
    // them.
    if (handle == 0)
        return nullptr;
    for (const cHintPopup& popup : m_hints)
        if (popup.handle == handle)
            return &popup;
    return nullptr;
}

cHintPopup* cBaseWidget::FindHintPopup(HintHandle handle)
{
    return const_cast<cHintPopup*>(FindHint(handle));
}

void cBaseWidget::SetHintText(HintHandle handle, const std::string& text)
{
    if (!m_hintStyle.font)
        return;
    if (cHintPopup* popup = FindHintPopup(handle))
        LayoutHintText(*popup, m_hintStyle.font, m_hintStyle.align, text,
                       g_game && g_game->IsCJK());
}

void cBaseWidget::RemoveHint(HintHandle handle)
{
    cHintPopup* popup = FindHintPopup(handle);
    if (!popup)
        return;
    // The fade starts from full strength, even if the popup was still fading in.
    popup->alpha = 1.0f;
    popup->fadeSpeed = -1.0f;
    // The caller's handle stops working at once, though the popup is drawn until it has faded.
    popup->handle = 0;
}

void cBaseWidget::DropHint(HintHandle handle)
{
    if (handle != 0)
        m_hints.remove_if([handle](const cHintPopup& popup) { return popup.handle == handle; });
}

void cBaseWidget::DropFadingHints()
{
    m_hints.remove_if([](const cHintPopup& popup) { return popup.fadeSpeed < 0.0f; });
}

void cBaseWidget::FadeHints()
{
    for (auto it = m_hints.begin(); it != m_hints.end();)
    {
        // At speed 1 or -1 a full fade takes a third of a second.
        it->alpha += it->fadeSpeed * 3.0f / kStepsPerSecond;
        // A new popup also starts at 0, but the line above has raised it by now, so only faded
        // ones are erased.
        if (it->alpha <= 0.0f)
        {
            it = m_hints.erase(it);
            continue;
        }
        if (it->alpha > 1.0f)
            it->alpha = 1.0f;
        ++it;
    }
}

// Adds nothing here. Areas put in this list count as panels, the dearest to cover.
void cBaseWidget::GetHintKeepClear(std::vector<rect>&) const {}

// Adds nothing here. The first list takes areas of the popup's own object, the second those of its
// neighbours.
void cBaseWidget::GetHintAvoid(const cHintPopup&, std::vector<rect>&, std::vector<rect>&) {}

rect cBaseWidget::PlaceHint(const cHintPopup& popup)
{
    const cHintStyle& style = m_hintStyle;
    const rect& anchor = popup.anchor;
    // Starts at the anchor's upper right corner. The block size is already in screen units and is
    // not scaled by the zoom.
    rect box = WorldToScreenRect(
        rect{anchor.x + anchor.w, anchor.y + anchor.h, popup.block.w, popup.block.h});
    // Adds the frame's padding: a frame 120 wide around a label of 100 adds 20.
    box.w += style.frameRect.w - style.labelRect.w;
    box.h += style.frameRect.h - style.labelRect.h;
    const vec2 anchorCorner = WorldToScreen(vec2{anchor.x, anchor.y});
    // Must be taken before the flips below, while box.x and box.y still mark the anchor's far
    // corner.
    const rect anchorBox{anchorCorner.x, anchorCorner.y, box.x - anchorCorner.x,
                         box.y - anchorCorner.y};
    if (box.x + box.w > 1024.0f)
        box.x = anchorCorner.x - box.w;
    // A box at y 400 with height 100 would reach 500, past 468, so it opens below the anchor.
    if (box.y + box.h > kHintTopLimit)
        box.y = anchorCorner.y - box.h;

    std::vector<rect> panels;
    GetHintKeepClear(panels);
    std::vector<rect> own;
    std::vector<rect> neighbours;
    GetHintAvoid(popup, own, neighbours);
    own.push_back(anchorBox);
    rect cover = anchorBox;
    for (const rect& area : own)
        cover = Enclose(cover, area);
    // Added only after cover is built: earlier popups make a place dearer but do not widen the
    // area to go around.
    own.insert(own.end(), m_placedHints.begin(), m_placedHints.end());
    const auto cost = [&](const rect& placed) {
        return kPanelWeight * CoveredArea(placed, panels) +
               kOwnWeight * CoveredArea(placed, own) + kNeighbourWeight * CoveredArea(placed, neighbours);
    };

    // The usual corner first, then the anchor's other corners, then the corners and the
    // sides of all the object shows, then the sides of the popups drawn before; each moved
    // onto the screen, so that the whole text shows.
    std::vector<rect> candidates{box};
    // Order matters, as ties go to the earlier candidate: above before below, and right before
    // left.
    const auto around = [&](const rect& area) {
        const float xs[2] = {area.x + area.w, area.x - box.w};
        const float ys[2] = {area.y + area.h, area.y - box.h};
        for (const float y : ys)
            for (const float x : xs)
                candidates.push_back(rect{x, y, box.w, box.h});
    };
    const auto sides = [&](const rect& area, float x, float y) {
        for (const rect& side : {rect{area.x + area.w, y, box.w, box.h}, rect{area.x - box.w, y, box.w, box.h},
                                 rect{x, area.y + area.h, box.w, box.h}, rect{x, area.y - box.h, box.w, box.h}})
            candidates.push_back(side);
    };
    around(anchorBox);
    around(cover);
    // Centres the box on the anchor: for an anchor at x 100, 40 wide, and a box of 200, x is 100 -
    // 80 = 20.
    sides(cover, anchorBox.x + (anchorBox.w - box.w) / 2.0f, anchorBox.y + (anchorBox.h - box.h) / 2.0f);
    for (const rect& placed : m_placedHints)
        sides(placed, placed.x, placed.y);
    // An anchor among the panels: the box slides off each one it covers, down from one as
    // wide as the screen (the top bar), else to its left.
    rect slid = box;
    // The slides add up, since each panel is tested against the box as the previous ones left it.
    for (const rect& area : panels)
        if (OverlapArea(slid, area) > 0.0f)
        {
            if (area.w >= 1024.0f)
                slid.y = area.y - slid.h;
            else
                slid.x = area.x - slid.w;
        }
    candidates.push_back(slid);

    rect best = box;
    // No cost is below zero, so -1 means that nothing has been measured yet.
    float lowest = -1.0f;
    for (rect candidate : candidates)
    {
        // Moved before it is measured, because the move itself may push the box over something. A
        // box wider than the screen starts at 0.
        candidate.x = std::max(0.0f, std::min(candidate.x, 1024.0f - candidate.w));
        candidate.y = std::max(0.0f, std::min(candidate.y, 768.0f - candidate.h));
        const float covered = cost(candidate);
        if (lowest < 0.0f || covered < lowest)
        {
            best = candidate;
            lowest = covered;
        }
        // Nothing can be cheaper than free, so the rest need no look.
        if (covered == 0.0f)
            break;
    }
    return best;
}

void cBaseWidget::DrawHint(const cHintPopup& popup)
{
    const rect box = PlaceHint(popup);
    m_placedHints.push_back(box);
    DrawHintBox(popup, box, false);
}

void cBaseWidget::DrawHintBox(const cHintPopup& popup, const rect& box, bool snapLines)
{
    const cHintStyle& style = m_hintStyle;
    cBatch* batch = GetBatch();
    if (!style.font || !batch)
        return;
    const vec2 origin{box.x + style.labelRect.x - style.frameRect.x,
                      box.y + style.labelRect.y - style.frameRect.y};
    // Only the top byte carries the fade: alpha 0.5 gives 127, so the colour is 0x7FFFFFFF.
    if (popup.alpha != 1.0f)
        SetDrawColor((static_cast<uint32_t>(popup.alpha * 255.0f) << 24) | 0xFFFFFFu);
    SetBlendMode(BLEND_ALPHA, 0.0f);
    batch->Clear();
    // The frame is put on whole units in any case; the text lines only when snapLines asks for it.
    const rect snapped{std::floor(box.x), std::floor(box.y), std::floor(box.w), std::floor(box.h)};
    const vec2 border{std::floor(style.frameBorder.x), std::floor(style.frameBorder.y)};
    batch->PushFrame(style.frameTexture, style.frameUV, style.frameUVBorder, snapped, border, true,
                     0xFFFFFFFFu);
    // One colour through all lines, so a code opened on one line goes on in the next.
    uint32_t color = style.textColor;
    for (size_t i = 0; i < popup.lines.size() && i < popup.offsets.size(); ++i)
    {
        vec2 at{origin.x + popup.offsets[i].x, origin.y + popup.offsets[i].y};
        if (snapLines)
            at = vec2{std::floor(at.x), std::floor(at.y)};
        batch->PushColoredText(style.font, popup.lines[i], at, &color);
    }
    batch->Flush();
    // Blending and colour go back only after the flush, so the whole popup is drawn with its own.
    SetBlendMode(BLEND_OFF, 0.0f);
    SetDrawColor(0xFFFFFFFFu);
}

void cBaseWidget::AddFloatingText(const std::string& text, const vec2& point, eStockChange change)
{
    if (m_floatingTexts)
        m_floatingTexts->Add(text, point, change);
}
