// The grid overlay and the level editor's area tool: cells selected with the mouse get their
// kind from the keys 0, 1, 2 and minus; with the left Ctrl key the kind fills from the anchor.

#include "compat/win32/Win32.h"
#include "engine/platform/Platform.h"
#include "engine/render/Batch.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"

#include <algorithm>

namespace
{
// Draws the cell grid and lets the editor change the kinds of its cells. Mouse presses and drags
// move two corner cells, the selection anchor and end, which the drawing and the key handling both
// read through IsCellSelected, so what is highlighted is what a key changes. Kinds are read and
// written through GetCellKind and SetCellKind, and the next DrawGrid picks up their new colours. A
// flag shared with the level actions carries the editor across a level change: it is set before
// the load, and StepLoading consumes it to return to editor mode.
constexpr int kNodeTool = 3;
constexpr int kMinusKey = 189;
constexpr uint32_t kGridLineColor = 0xFF00FF00;
constexpr uint32_t kSelectedColor = 0x80FF0000;

// Low-cost cells have no case of their own, so they take the zero default along with unknown
// kinds. DrawGrid still pushes a quad for them.
uint32_t KindColor(int32_t kind)
{
    switch (kind)
    {
    case CELL_OPEN: return 0x8000FF00;
    case CELL_HIGH_COST: return 0x80FF0000;
    case CELL_OCCUPIED: return 0x460000FF;
    case CELL_BLOCKED: return 0x96000000;
    default: return 0x00000000;
    }
}

bool IsPrimaryButtonDown()
{
    // GetAsyncKeyState reports the physical buttons and ignores the user's swapped-button setting,
    // so the setting has to be looked up to find which one acts as primary. The high bit of the
    // result means the button is down now.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(button) & 0x8000) != 0;
}

// The kind a key of the area tool sets, or false for any other key.
bool KindOfKey(int key, int32_t& kind)
{
    switch (key)
    {
    case '0': kind = CELL_OPEN; return true;
    case '1': kind = CELL_LOW_COST; return true;
    case '2': kind = CELL_HIGH_COST; return true;
    case kMinusKey: kind = CELL_BLOCKED; return true;
    default: return false;
    }
}
}  // namespace

bool cLevelWidget::IsEditing()
{
    // The flag counts as editing too, because while a level is changed from the editor the mode is
    // temporarily MODE_LOADING.
    return GetMode() == MODE_EDITOR || m_openInEditor;
}

void cLevelWidget::StepLoading()
{
    // The switch to the editor waits until no texture is pending; until then the base keeps doing
    // the loading steps.
    if (m_openInEditor && m_pendingTexture.empty())
    {
        // Cleared before the switch so that it happens once. The return then skips the base's
        // loading step for this call.
        m_openInEditor = false;
        SetMode(MODE_EDITOR);
        SendEditorCommand(0, "level", 0);
        return;
    }
    cBaseWidget::StepLoading();
}

bool cLevelWidget::IsCellSelected(int32_t column, int32_t row) const
{
    // A drag may run in either direction, so each axis is sorted first, and both ends are
    // included. An anchor at column 5, row 2 and an end at column 3, row 4 select columns 3 to 5
    // and rows 2 to 4, nine cells.
    const auto [minColumn, maxColumn] = std::minmax(m_selectionAnchor.column, m_selectionEnd.column);
    const auto [minRow, maxRow] = std::minmax(m_selectionAnchor.row, m_selectionEnd.row);
    return minColumn <= column && column <= maxColumn && minRow <= row && row <= maxRow;
}

void cLevelWidget::DrawQuad(const vec2& corner0, const vec2& corner1, const vec2& corner2,
                            const vec2& corner3, uint32_t color)
{
    cBatch* batch = GetBatch();
    cBatchVertex* v = batch ? batch->Push(nullptr, 6) : nullptr;
    if (!v)
        return;
    // Two triangles, 0-3-1 and 1-3-2, share the diagonal from corner 1 to corner 3. The corners
    // must therefore be passed in order around the cell, as GetCellCorners gives them; swapping
    // two neighbours would fold the quad.
    const vec2* order[6] = {&corner0, &corner3, &corner1, &corner1, &corner3, &corner2};
    for (int i = 0; i < 6; ++i)
        v[i] = {order[i]->x, order[i]->y, 0.0f, color, 0.0f, 0.0f};
}

void cLevelWidget::DrawGrid()
{
    cBatch* batch = GetBatch();
    const cPathGrid& grid = m_grid.GetGrid();
    const int32_t columns = grid.GetColumns();
    const int32_t rows = grid.GetRows();
    if (!m_showGrid || !batch || columns <= 0 || rows <= 0)
        return;

    const auto line = [batch](vec2 from, vec2 to) {
        batch->PushLine(rect{}, {from.x + 0.5f, from.y + 0.5f}, {to.x + 0.5f, to.y + 0.5f}, 1.0f,
                        kGridLineColor);
    };
    vec2 a;
    vec2 b;
    // Each pass draws one edge per column, from corner 0 of the first row to corner 1 of the last.
    // That leaves the far edge of the last column open, so it is drawn separately after the loop,
    // and the rows are treated the same way. A grid of 10 columns and 8 rows gets 11 + 9 = 20
    // lines.
    for (int32_t column = 0; column < columns; ++column)
    {
        GetCellCorners(column, 0, &a, nullptr, nullptr, nullptr);
        GetCellCorners(column, rows - 1, nullptr, &b, nullptr, nullptr);
        line(a, b);
    }
    GetCellCorners(columns - 1, 0, nullptr, nullptr, nullptr, &a);
    GetCellCorners(columns - 1, rows - 1, nullptr, nullptr, &b, nullptr);
    line(a, b);
    for (int32_t row = 0; row < rows; ++row)
    {
        GetCellCorners(0, row, &a, nullptr, nullptr, nullptr);
        GetCellCorners(columns - 1, row, nullptr, nullptr, nullptr, &b);
        line(a, b);
    }
    GetCellCorners(0, rows - 1, nullptr, &a, nullptr, nullptr);
    GetCellCorners(columns - 1, rows - 1, nullptr, nullptr, &b, nullptr);
    line(a, b);

    const bool editing = GetMode() == MODE_EDITOR;
    vec2 corners[4];
    for (int32_t column = 0; column < columns; ++column)
        for (int32_t row = 0; row < rows; ++row)
        {
            GetCellCorners(column, row, &corners[0], &corners[1], &corners[2], &corners[3]);
            // The selection replaces the kind's colour instead of mixing with it, and shows only
            // in editor mode; the grid itself can also be shown outside it.
            const uint32_t color = editing && IsCellSelected(column, row)
                                       ? kSelectedColor
                                       : KindColor(GetCellKind(column, row));
            DrawQuad(corners[0], corners[1], corners[2], corners[3], color);
        }
}

void cLevelWidget::FillCells(const GridCell& start, int32_t kind)
{
    const cPathGrid& grid = m_grid.GetGrid();
    // Outside the grid there is nothing to fill.
    if (!grid.Contains(start))
        return;
    // Read before the first sweep, which overwrites the start cell; later comparisons need the old
    // kind.
    const int32_t from = GetCellKindAt(start);
    // Walks one column from the given row until the grid ends or a cell of another kind is met. If
    // column 4 is open in rows 1 to 4 and blocked in rows 0 and 5, a start at row 3 changes rows
    // 3, 2 and 1, and the second sweep changes row 4.
    const auto sweep = [&](int32_t column, int32_t row, int32_t rowStep) {
        for (; row >= 0 && row < grid.GetRows() && GetCellKind(column, row) == from; row += rowStep)
            SetCellKind(column, row, kind);
    };
    // Columns are visited out to the grid's edge, and a cell of another kind ends only its own
    // sweep. A blocked cell on the start row therefore does not keep the columns beyond it from
    // being filled. The downward and upward sweeps start on different rows, so no cell is handled
    // twice.
    for (int32_t column = start.column; column >= 0; --column)
        sweep(column, start.row, -1);
    for (int32_t column = start.column; column >= 0; --column)
        sweep(column, start.row + 1, 1);
    for (int32_t column = start.column + 1; column < grid.GetColumns(); ++column)
        sweep(column, start.row, -1);
    for (int32_t column = start.column + 1; column < grid.GetColumns(); ++column)
        sweep(column, start.row + 1, 1);
}

int cLevelWidget::OnEditorKeyDown(int key)
{
    if (m_tool != kAreaTool)
        return cBaseWidget::OnEditorKeyDown(key);
    int32_t kind = CELL_OPEN;
    if (!KindOfKey(key, kind))
        return 0;
    if (IsLeftCtrlDown())
    {
        // A default GridCell stands for no selection, as set by mouse button 2, and then there is
        // nowhere to fill from. The fill uses the anchor alone and ignores the selected rectangle.
        if (m_selectionAnchor != GridCell{})
            FillCells(m_selectionAnchor, kind);
        return 0;
    }
    const cPathGrid& grid = m_grid.GetGrid();
    for (int32_t column = 0; column < grid.GetColumns(); ++column)
        for (int32_t row = 0; row < grid.GetRows(); ++row)
            if (IsCellSelected(column, row))
                SetCellKind(column, row, kind);
    return 0;
}

int cLevelWidget::OnEditorMouseDown(int button)
{
    const vec2 cursor = GetCursorWorldPos();
    if (m_tool == kAreaTool && button == 0)
    {
        WorldToCell(m_selectionAnchor, cursor);
        // A press without a drag selects exactly one cell, because both corners start out equal.
        m_selectionEnd = m_selectionAnchor;
        m_lastCursorWorld = cursor;
        return 0;
    }
    // Clears the selection but does not return, so the base still handles this button.
    if (m_tool == kAreaTool && button == 2)
        m_selectionAnchor = m_selectionEnd = GridCell{};
    const int result = cBaseWidget::OnEditorMouseDown(button);
    // Checked after the base has handled the press, so it uses the selection as the base left it.
    // The node goes to the first collected object whose bounds contain it; where objects overlap,
    // the collection order decides.
    if (m_tool == kNodeTool && !m_selection.empty() && m_selection.front()->IsKindOf(OBJ_NODE))
    {
        cObject* node = m_selection.front();
        std::vector<cObject*> objects;
        CollectObjectsOfType(objects, OBJ_GAME_OBJECT, -1);
        for (cObject* object : objects)
            if (object->GetBounds(-1).Contains(node->GetPosition()))
            {
                object->AttachNode(node);
                break;
            }
    }
    return result;
}

int cLevelWidget::OnEditorMouseMove(intptr_t packedPosition)
{
    // The move message brings only a position, so the button is polled. While it is held only the
    // end cell follows the cursor and the anchor stays where the press put it.
    if (m_tool != kAreaTool || !IsPrimaryButtonDown())
        return cBaseWidget::OnEditorMouseMove(packedPosition);
    m_lastCursorWorld = GetCursorWorldPos();
    WorldToCell(m_selectionEnd, m_lastCursorWorld);
    return 0;
}
