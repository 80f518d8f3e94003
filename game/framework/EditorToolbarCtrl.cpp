/*
 * Lays out a list of square icon cells, tracks which one is under the cursor and turns a press
 * into an editor command. AddItem builds the cells, Refresh places them and updates the hovered
 * index, and OnMessage relies on that index when the button goes down. GetVisibleCount limits both
 * placement and presses to what fits in the area.
 */
#include "game/framework/EditorToolbarCtrl.h"

#include "engine/gui/GuiMessage.h"
#include "engine/render/Batch.h"
#include "engine/render/TextureRegistry.h"
#include "engine/platform/Widget.h"
#include "game/framework/Middle.h"
#include "game/framework/SpriteAnim.h"

#include <algorithm>
#include <cmath>

cEditorToolbarItemCtrl::cEditorToolbarItemCtrl(cEditorToolbarCtrl* toolbar)
    : vgk::cImageCtrl(nullptr, std::string()), owner(toolbar)
{
    if (g_middle)
        frameSprite = g_middle->GetSpriteInfoEx("editor_empty");
}

void cEditorToolbarItemCtrl::Draw()
{
    cBatch* batch = GetBatch();
    if (!batch)
        return;
    uint32_t tint = 0xFFFFFFFFu;
    // Disabled wins over selected: reddish for the one, bluish for the other. Only the icon is
    // tinted, not the frame beneath it.
    if (TestFlag(vgk::CTRL_DISABLED))
        tint = 0xFFFFC0C0u;
    else if (TestFlag(vgk::CTRL_SELECTED))
        tint = 0xFFC0C0FFu;
    if (frameSprite.texture)
        batch->PushQuad(frameSprite.texture, frameSprite.uv[0], GetRect(), 0xFFFFFFFFu);
    batch->PushQuad(GetTexture(), GetUVRect(), GetRect(), tint);
}

cEditorToolbarCtrl::cEditorToolbarCtrl(vgk::cWindow* window, const std::string& name)
    : vgk::cListCtrl(window, name)
{
}

int cEditorToolbarCtrl::OnMessage(int message, int p1, int p2)
{
    if (message != GUI_LBUTTONDOWN)
        return vgk::cListCtrl::OnMessage(message, p1, p2);
    const int hovered = GetHoveredIndex();
    // Added in 64 bits so that a large top index cannot overflow the sum.
    const long long end = static_cast<long long>(GetTopIndex()) + GetVisibleCount();
    vgk::cWidget* screen = g_middle ? g_middle->GetCurrentWidget() : nullptr;
    // A screen that is no cEditorCommandTarget gets no command, and the press still goes on to
    // cCtrl.
    if (hovered >= 0 && hovered < end && screen)
        if (auto* target = dynamic_cast<cEditorCommandTarget*>(screen))
            if (auto* item = dynamic_cast<cEditorToolbarItemCtrl*>(GetItem(hovered)))
                target->SendEditorCommand(item->itemData, item->itemName, hovered);
    // A press never changes the selection.
    return vgk::cCtrl::OnMessage(message, p1, p2);
}

void cEditorToolbarCtrl::SetRect(float x, float y, float w, float h, int)
{
    // The square cell of side h is set before the toolbar's real area; Refresh and GetVisibleCount
    // read that side back through GetItemSize.
    vgk::cListCtrl::SetRect(0.0f, 0.0f, h, h, 8);
    vgk::cListCtrl::SetRect(x, y, w, h, 0);
}

int cEditorToolbarCtrl::GetVisibleCount() const
{
    const rect area = GetRect();
    const float size = GetItemSize().y;
    // Written as a negation so that a NaN size is refused along with zero and negative ones.
    if (!(size > 0.0f))
        return 0;
    // Bounded like the list's own count, so the conversion stays defined.
    const float rows = std::min(std::floor(area.h / size), 1.0e6f);
    const float columns = std::min(std::floor(area.w / size), 1.0e6f);
    if (!(rows > 0.0f) || !(columns > 0.0f))
        return 0;
    // The product is capped again, as two capped factors could still exceed an int. An area of 320
    // by 32 with cells of 32 gives 1 row of 10.
    return static_cast<int>(std::min(rows * columns, 1.0e6f));
}

void cEditorToolbarCtrl::Refresh()
{
    const rect area = GetRect();
    const float size = GetItemSize().y;
    float cellX = area.x;
    // Y grows upwards here: the first row sits at the top edge, and each further row is one cell
    // lower.
    float cellY = area.y + area.h - size;
    const vec2 cursor = g_middle ? g_middle->GetCursorGuiPos() : vec2{-1.0f, -1.0f};
    const unsigned top = GetTopIndex();
    const unsigned end = static_cast<unsigned>(
        std::min<long long>(static_cast<long long>(top) + GetVisibleCount(), GetCount()));
    for (unsigned i = top; i < end; ++i)
    {
        vgk::cCtrl* item = GetItem(i);
        item->SetRect(cellX, cellY, size, size, 0);
        cellX += size;
        // Wraps as soon as the next cell would cross the right edge, which matches the whole
        // columns counted in GetVisibleCount.
        if (cellX + size > area.x + area.w)
        {
            cellX = area.x;
            cellY -= size;
        }
        const int index = static_cast<int>(i);
        if (item->HitTest(cursor.x, cursor.y))
        {
            if (index != GetHoveredIndex())
            {
                // With nothing hovered, -1 turns into the largest unsigned index, for which
                // GetItem has to answer null.
                if (vgk::cCtrl* previous = GetItem(static_cast<unsigned>(GetHoveredIndex())))
                    previous->OnMessage(GUI_MOUSELEAVE, 0, 0);
                item->OnMessage(GUI_MOUSEENTER, 0, 0);
                // Stored only after the old cell got its leave and the new one its enter, so a
                // cursor resting on a cell sends neither again.
                SetHoveredIndex(index);
            }
        }
        else if (index == GetHoveredIndex())
        {
            item->OnMessage(GUI_MOUSELEAVE, 0, 0);
            SetHoveredIndex(-1);
        }
    }
}

void cEditorToolbarCtrl::AddItem(const std::string& name, int itemData,
                                 const std::string& itemName, int frame)
{
    rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    vgk::cTexture* texture = nullptr;
    const cSpriteInfoEx sprite = g_middle ? g_middle->GetSpriteInfoEx(name) : cSpriteInfoEx();
    if (sprite.texture)
    {
        texture = sprite.texture;
        // An index past the frames shows the first one.
        uv = sprite.uv[frame >= 0 && frame < sprite.frameCount ? frame : 0];
    }
    else
        texture = FindTexture(name);
    if (!texture)
        return;
    WantTexture(texture, true);
    auto* item = new cEditorToolbarItemCtrl(this);
    item->SetTexture(texture->GetName(), 0);
    item->SetUVRect(uv.x, uv.y, uv.w, uv.h, 0);
    item->itemData = itemData;
    item->itemName = itemName;
    // Inserting at the current count appends, so cells keep the order of the AddItem calls. The
    // list holds the item from here on; this class does not delete it.
    InsertItem(GetCount(), item, 0);
    Refresh();
}
