// Hint popups and floating texts of the screen base.
#include "game/scene/BaseWidget.h"

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "game/framework/BaseWF.h"
#include "game/scene/FloatingTextList.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kHintTopLimit = 468.0f;  // boxes reaching higher open below their anchor

bool Overlap(const rect& a, const rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

void cBaseWidget::SetHintStyle(const std::string& window, const std::string& label,
                               const std::string& frame)
{
    auto* text = dynamic_cast<vgk::cLabelCtrl*>(FindControl(window, label));
    auto* box = dynamic_cast<vgk::cFrameCtrl*>(FindControl(window, frame));
    if (!text || !box)
        return;
    m_hintStyle.font = text->GetFont();
    m_hintStyle.textColor = static_cast<uint32_t>(text->GetColor());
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
    if (!m_hintStyle.font)
        return 0;
    cHintPopup popup;
    LayoutHintText(popup, m_hintStyle.font, m_hintStyle.align, text, g_game && g_game->IsCJK());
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
    popup->alpha = 1.0f;
    popup->fadeSpeed = -1.0f;
    popup->handle = 0;
}

void cBaseWidget::FadeHints()
{
    for (auto it = m_hints.begin(); it != m_hints.end();)
    {
        it->alpha += it->fadeSpeed * 3.0f / 30.0f;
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

void cBaseWidget::GetHintKeepClear(std::vector<rect>&) const {}

rect cBaseWidget::PlaceHint(const cHintPopup& popup)
{
    const cHintStyle& style = m_hintStyle;
    const rect& anchor = popup.anchor;
    rect box = WorldToScreenRect(
        rect{anchor.x + anchor.w, anchor.y + anchor.h, popup.block.w, popup.block.h});
    box.w += style.frameRect.w - style.labelRect.w;
    box.h += style.frameRect.h - style.labelRect.h;
    const vec2 anchorCorner = WorldToScreen(vec2{anchor.x, anchor.y});
    const float right = box.x;
    const float above = box.y;
    const float left = anchorCorner.x - box.w;
    const float below = anchorCorner.y - box.h;
    if (box.x + box.w > 1024.0f)
        box.x = left;
    if (box.y + box.h > kHintTopLimit)
        box.y = below;
    std::vector<rect> keepClear;
    GetHintKeepClear(keepClear);
    const auto clear = [&keepClear](const rect& placed) {
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&placed](const rect& area) { return Overlap(placed, area); });
    };
    if (clear(box))
        return box;
    // The first other corner of the anchor whose box stays off the areas.
    const float xs[2] = {box.x, box.x == right ? left : right};
    const float ys[2] = {box.y, box.y == above ? below : above};
    for (const float y : ys)
        for (const float x : xs)
        {
            const rect moved{x, y, box.w, box.h};
            if (clear(moved))
                return moved;
        }
    // No corner is clear (an anchor among the panels): the box slides off each area it
    // covers, down from one as wide as the screen (the top bar), else to its left.
    for (const rect& area : keepClear)
        if (Overlap(box, area))
        {
            if (area.w >= 1024.0f)
                box.y = area.y - box.h;
            else
                box.x = area.x - box.w;
        }
    return box;
}

void cBaseWidget::DrawHint(const cHintPopup& popup)
{
    DrawHintBox(popup, PlaceHint(popup), false);
}

void cBaseWidget::DrawHintBox(const cHintPopup& popup, const rect& box, bool snapLines)
{
    const cHintStyle& style = m_hintStyle;
    cBatch* batch = GetBatch();
    if (!style.font || !batch)
        return;
    const vec2 origin{box.x + style.labelRect.x - style.frameRect.x,
                      box.y + style.labelRect.y - style.frameRect.y};
    if (popup.alpha != 1.0f)
        SetDrawColor((static_cast<uint32_t>(popup.alpha * 255.0f) << 24) | 0xFFFFFFu);
    SetBlendMode(BLEND_ALPHA, 0.0f);
    batch->Clear();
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
    SetBlendMode(BLEND_OFF, 0.0f);
    SetDrawColor(0xFFFFFFFFu);
}

void cBaseWidget::AddFloatingText(const std::string& text, const vec2& point)
{
    if (m_floatingTexts)
        m_floatingTexts->Add(text, point);
}
