/*
 * Lays out a scrolling list as a grid of equal cells, draws the visible items and keeps track of
 * the one under the pointer. Refresh places the items and updates the hover; Draw and Refresh walk
 * the same index range, so what is drawn is what was placed.
 */
#include "engine/gui/ImageListSysCtrl.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/SysCtrlDraw.h"

#include <algorithm>

namespace vgk
{

namespace
{
// More cells than any grid could show; keeps the count conversion defined for huge sizes.
constexpr float kMaxCells = 1.0e6f;

// The result may have a fraction, which the caller's conversion to int cuts off. A cell of zero
// under a length of 200 gives infinity and is capped; zero over zero is not a number, fails the
// comparison and gives 0.
float WholeCells(float length, float cell)
{
    const float n = length / cell;
    return n > 0.0f ? std::min(n, kMaxCells) : 0.0f;
}
} // namespace

void cImageListSysCtrl::Draw()
{
    cBatch* batch = GetBatch();
    for (unsigned i = GetTopIndex(); i < VisibleEnd(); ++i)
    {
        // Items have no window: image items draw into the list's batch.
        if (const auto* image = dynamic_cast<const cImageCtrl*>(GetItem(i)))
            DrawImagePart(batch, *image, image->GetUVRect(), image->GetColor());
        else
            GetItem(i)->Draw();
    }
}

// Without a GUI it returns false and leaves x and y untouched. The position is the last one a
// mouse move reported.
bool cImageListSysCtrl::PointerInGUI(float& x, float& y) const
{
    const cGUI* gui = GetGUI();
    if (!gui)
        return false;
    int px = 0;
    int py = 0;
    gui->GetPointerClientPos(px, py);
    gui->ClientToGUI(px, py);
    x = static_cast<float>(px);
    y = static_cast<float>(py);
    return true;
}

void cImageListSysCtrl::Refresh()
{
    const rect r = GetRect();
    const vec2 cell = GetItemSize();
    float penX = r.x;
    // The first cell is at the top left, and rows go down because y points up. In a 200 by 100
    // list at the origin with cells of 64 by 32, the first row is at y 68 with x 0, 64 and 128; a
    // fourth cell would end at 256, so the next row starts at y 36.
    float penY = r.y + r.h - cell.y;
    float x = 0.0f;
    float y = 0.0f;
    const bool pointer = PointerInGUI(x, y);
    for (unsigned i = GetTopIndex(); i < VisibleEnd(); ++i)
    {
        cCtrl* item = GetItem(i);
        item->SetRect(penX, penY, cell.x, cell.y, 0);
        penX += cell.x;
        if (penX + cell.x > r.x + r.w)
        {
            penX = r.x;
            penY -= cell.y;
        }
        // Read again for each item, since an earlier turn of the loop may have changed it.
        const int hovered = GetHoveredIndex();
        const bool hit = pointer && item->HitTest(x, y);
        if (hit && hovered != static_cast<int>(i))
        {
            // With nothing hovered, -1 becomes the largest unsigned index, for which GetItem has
            // to return null.
            if (cCtrl* old = GetItem(static_cast<unsigned>(hovered)))
                old->OnMessage(GUI_MOUSELEAVE, 0, 0);
            item->OnMessage(GUI_MOUSEENTER, 0, 0);
            SetHoveredIndex(static_cast<int>(i));
        }
        else if (!hit && hovered == static_cast<int>(i))
        {
            item->OnMessage(GUI_MOUSELEAVE, 0, 0);
            SetHoveredIndex(-1);
        }
    }
}

int cImageListSysCtrl::GetVisibleCount() const
{
    const rect r = GetRect();
    const float cell = GetItemSize().y;
    // A cell height of zero or below shows nothing rather than dividing by it.
    if (!(cell > 0.0f))
        return 0;
    return static_cast<int>(WholeCells(r.h, cell)) * static_cast<int>(WholeCells(r.w, cell));
}

// The image is made without a window and fully set up before InsertItem receives it; it is not
// deleted here.
void cImageListSysCtrl::InsertImage(unsigned index, const std::string& textureName,
                                    const rect& uv, int data)
{
    auto* image = new cImageCtrl(nullptr, std::string());
    image->SetTexture(textureName, 0);
    image->SetUVRect(uv.x, uv.y, uv.w, uv.h, 0);
    InsertItem(index, image, data);
}

} // namespace vgk
