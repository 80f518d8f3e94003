// The editor's picking, keys and mouse: select by click or rubber band, drag, nudge, rotate,
// mirror, re-layer, copy and paste, attach nodes, place objects of the current tool, and pan
// with the secondary button.
#include "game/scene/BaseWidget.h"

#include "compat/win32/Win32.h"
#include "engine/files/ByteBuffer.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "game/framework/Middle.h"
#include "game/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace
{
// Turns key and mouse events into edits of m_selection, the list the handlers share. A press
// places an object, toggles what lies under it, or starts a drag or a rubber band, the last two
// noted in m_editorFlags. Moves act on those flags, and the release completes the band and clears
// them. Picking works in world coordinates, while panning works in GUI coordinates and only sets
// m_scrollVelocity. Copied objects wait in m_clipboard as type ids, each followed by the object's
// saved record.
constexpr float kQuarterTurn = 1.5707964f;
// One sixth of kQuarterTurn: six plain presses turn as far as one with Ctrl.
constexpr float kRotateStep = 0.2617994f;
const vec2 kPasteStep{10.0f, 10.0f};

// These are Windows virtual-key codes. Letters and digits share their character codes, so the
// switch can use 'C' or '0', but punctuation does not: the character '.' is 46, which here is
// Delete.
enum eEditorKey
{
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_DELETE = 46,
    KEY_EQUALS = 187,
    KEY_COMMA = 188,
    KEY_MINUS = 189,
    KEY_PERIOD = 190,
};

cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}

void ShowWindow(const char* name)
{
    if (cGUI* gui = Gui())
        gui->ShowWnd(name);
}

// The right button, or the left one when the system swaps them.
bool IsSecondaryButtonDown()
{
    // GetAsyncKeyState reads the physical buttons, so a system swap has to be followed by hand.
    const int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_LBUTTON : VK_RBUTTON;
    return (GetAsyncKeyState(button) & 0x8000) != 0;
}

// Repeated presses run through (+, +), (-, +), (-, -), (+, -).
vec2 NextMirror(vec2 scale)
{
    // Equal signs flip x and unequal signs flip y, so a fourth press brings back the first state.
    if ((scale.x > 0.0f && scale.y > 0.0f) || (scale.x < 0.0f && scale.y < 0.0f))
        scale.x = -scale.x;
    else
        scale.y = -scale.y;
    return scale;
}

// Touching edges do not count. Sizes must not be negative, which is why OnEditorMouseUp
// straightens the band before searching with it.
bool Overlaps(const rect& a, const rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
}  // namespace

// Results run from layer 0 upwards and in list order within a layer, so the first entry comes from
// the lowest layer that was hit.
int cBaseWidget::FindObjectsAt(std::vector<cObject*>& out, const vec2& point)
{
    out.clear();
    for (int l = 0; l < kLayerCount; ++l)
        if (IsLayerPickable(l))
            for (cObject* object : m_layers[l])
                if (object->GetBounds(-1).Contains(point))
                    out.push_back(object);
    return static_cast<int>(out.size());
}

int cBaseWidget::FindObjectsInRect(std::vector<cObject*>& out, const rect& area)
{
    out.clear();
    for (int l = 0; l < kLayerCount; ++l)
        if (IsLayerPickable(l))
            for (cObject* object : m_layers[l])
                if (Overlaps(object->GetBounds(-1), area))
                    out.push_back(object);
    return static_cast<int>(out.size());
}

void cBaseWidget::ToggleObjectsAt(std::vector<cObject*>& selection, const vec2& point)
{
    // A separate list is needed because FindObjectsAt clears its output. Each hit toggles by
    // itself: with A selected and B not, a click on both leaves only B.
    std::vector<cObject*> found;
    FindObjectsAt(found, point);
    for (cObject* object : found)
    {
        const auto at = std::find(selection.begin(), selection.end(), object);
        if (at == selection.end())
            selection.push_back(object);
        else
            selection.erase(at);
    }
}

bool cBaseWidget::IsOverObjects(const std::vector<cObject*>& list, const vec2& point)
{
    return std::any_of(list.begin(), list.end(),
                       [&](cObject* object) { return object->GetBounds(-1).Contains(point); });
}

// Most edits are only noted in locals by the switch and applied to the whole selection by the
// loops after it. Their starting values mean no change, so other keys pass through those loops
// without effect.
int cBaseWidget::OnEditorKeyDown(int key)
{
    const bool ctrl = IsLeftCtrlDown();
    vec2 move;
    float rotation = 0.0f;
    bool mirror = false;
    int layer = -1;
    switch (key)
    {
    case KEY_BACKSPACE:
    case KEY_DELETE:
        for (cObject* object : m_selection)
            RemoveObject(object);
        // The list holds bare pointers, so it must not keep the removed objects for the next key.
        m_selection.clear();
        break;
    case KEY_TAB:
        SetMode(MODE_GAME);
        break;
    case KEY_LEFT: move = vec2{ctrl ? -10.0f : -1.0f, 0.0f}; break;
    case KEY_RIGHT: move = vec2{ctrl ? 10.0f : 1.0f, 0.0f}; break;
    // World y grows upwards, so Up adds and Down subtracts.
    case KEY_UP: move = vec2{0.0f, ctrl ? 10.0f : 1.0f}; break;
    case KEY_DOWN: move = vec2{0.0f, ctrl ? -10.0f : -1.0f}; break;
    case 'C':
        if (ctrl)
            CopySelection();
        break;
    case 'V':
        if (ctrl)
            PasteClipboard();
        break;
    case 'S':
        if (ctrl)
            SendEditorCommand(0, "_save", 2);
        break;
    case 'D': SendEditorCommand(0, "_info", 0); break;
    case 'F': SendEditorCommand(0, "_freeze", 1); break;
    case 'H':
        if (cGUI* gui = Gui())
        {
            if (gui->IsWndShown("editor"))
                gui->CloseWnd("editor");
            else
                gui->ShowWnd("editor");
        }
        break;
    case 'L': ShowWindow("name"); break;
    case 'O': ShowWindow("object"); break;
    case 'M': mirror = true; break;
    case 'N': AttachSelectedNodes(); break;
    case KEY_EQUALS:
        // Runs backwards while KEY_MINUS runs forwards, so both keep the same order within the
        // selection: of A, B, C, A is the last brought to the front and C the last sent to the
        // back.
        for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
            BringToFront(*it);
        break;
    case KEY_MINUS:
        for (cObject* object : m_selection)
            SendToBack(object);
        break;
    case KEY_COMMA: rotation = ctrl ? -kQuarterTurn : -kRotateStep; break;
    case KEY_PERIOD: rotation = ctrl ? kQuarterTurn : kRotateStep; break;
    default:
        if (key >= '0' && key <= '9')
            layer = key - '0';
        break;
    }

    for (cObject* object : m_selection)
    {
        if (move.x != 0.0f || move.y != 0.0f)
            object->Move(move);
        if (rotation != 0.0f)
            object->SetAngle(object->GetAngle() + rotation);
        if (mirror)
            object->SetScale(NextMirror(object->GetScale()));
    }
    if (layer >= 0)
        for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
            SetObjectLayer(*it, layer);
    return 0;
}

void cBaseWidget::CopySelection()
{
    // Copying with nothing selected therefore empties the clipboard.
    m_clipboard->Clear();
    for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
    {
        // The type goes first because PasteClipboard must create the object before it can load the
        // record.
        m_clipboard->WriteInt((*it)->GetTypeId());
        (*it)->Save(*m_clipboard);
    }
    m_pasteOffset = kPasteStep;
}

void cBaseWidget::PasteClipboard()
{
    // Reading starts over each time, so one copy can be pasted repeatedly.
    m_clipboard->Rewind();
    m_selection.clear();
    const int version = g_middle ? g_middle->GetLevelVersion() : 0;
    while (static_cast<size_t>(m_clipboard->GetReadPos()) < m_clipboard->Length())
    {
        // The records have no lengths: after a type the screen cannot make, or a record it
        // cannot read, nothing further can be found.
        const int32_t type = m_clipboard->ReadInt();
        cObject* object = CreateObject(type, 0);
        if (!object)
        {
            Log("cBaseWidget", "^5", "Can't paste object type: %i", type);
            break;
        }
        if (!object->Load(*m_clipboard, version))
        {
            Log("cBaseWidget", "^5", "Can't paste object. Object type: %i", type);
            // The object already exists when its record fails, so it is taken out again. Those
            // pasted before it stay, and stay selected.
            RemoveObject(object);
            break;
        }
        object->Move(m_pasteOffset);
        m_selection.push_back(object);
    }
    // Each further paste lands one step on: the first is moved by (10, 10), the second by (20,
    // 20). CopySelection starts the count again.
    m_pasteOffset = vec2{m_pasteOffset.x + kPasteStep.x, m_pasteOffset.y + kPasteStep.y};
}

void cBaseWidget::AttachSelectedNodes()
{
    // A single selected object is the way to detach: it loses its nodes and gains none.
    if (m_selection.size() == 1)
    {
        m_selection.front()->ClearNodes();
        return;
    }
    // The first selected object that is not a node becomes the owner, and further ones are
    // ignored. An empty selection or one of nodes alone ends here.
    const auto owner = std::find_if(m_selection.begin(), m_selection.end(),
                                    [](cObject* object) { return !object->IsKindOf(OBJ_NODE); });
    if (owner == m_selection.end())
        return;
    (*owner)->ClearNodes();
    for (cObject* node : m_selection)
        if (node->IsKindOf(OBJ_NODE))
            (*owner)->AttachNode(node);
}

int cBaseWidget::OnEditorMouseDown(int button)
{
    if (button == 2)
    {
        // This button drops the tool and the selection, then marks where a pan begins for
        // OnEditorMouseMove.
        m_tool = 0;
        m_toolTypeName.clear();
        ResetToolbar("second");
        m_selection.clear();
        m_clickStart = g_middle ? g_middle->GetCursorGuiPos() : vec2{};
        m_clickDistance = 0.0f;
        return 0;
    }
    const vec2 cursor = GetCursorWorldPos();
    if (m_tool != 0)
    {
        m_selection.clear();
        if (cObject* object = CreateObject(m_tool, 0))
        {
            object->Init(m_toolTypeName);
            object->SetPosition(cursor);
            m_selection.push_back(object);
            // The new object follows the cursor until the release. m_tool stays set, so the next
            // press places another.
            m_editorFlags |= EFLAG_DRAGGING;
        }
    }
    else if (IsLeftCtrlDown())
        ToggleObjectsAt(m_selection, cursor);
    else if (IsOverObjects(m_selection, cursor))
        m_editorFlags |= EFLAG_DRAGGING;
    else if (FindObjectsAt(m_selection, cursor) > 0)
    {
        // The test above has already replaced the selection with everything under the cursor; only
        // the first hit is kept.
        m_selection.resize(1);
        m_editorFlags |= EFLAG_DRAGGING;
    }
    else
    {
        // The failed search has emptied the selection, so a press on bare ground also deselects.
        // The band starts with no size at the cursor.
        m_rubberBand = rect{cursor.x, cursor.y, 0.0f, 0.0f};
        m_editorFlags |= EFLAG_RUBBER_BAND;
    }
    m_lastCursorWorld = cursor;
    return 0;
}

int cBaseWidget::OnEditorMouseMove(intptr_t)
{
    if (IsSecondaryButtonDown())
    {
        const vec2 p = g_middle ? g_middle->GetCursorGuiPos() : vec2{};
        // Old position minus new, so the world follows the hand: 4 units to the right give a
        // velocity of -200, and the view moves left.
        const vec2 d{m_clickStart.x - p.x, m_clickStart.y - p.y};
        m_scrollVelocity = vec2{50.0f * d.x, 50.0f * d.y};
        m_clickDistance += std::hypot(d.x, d.y);
        m_clickStart = p;
        return 0;
    }
    const vec2 cursor = GetCursorWorldPos();
    const vec2 d{cursor.x - m_lastCursorWorld.x, cursor.y - m_lastCursorWorld.y};
    if (m_editorFlags & EFLAG_RUBBER_BAND)
    {
        // Negative when the cursor is left of or below the start; the release puts that right.
        m_rubberBand.w = cursor.x - m_rubberBand.x;
        m_rubberBand.h = cursor.y - m_rubberBand.y;
    }
    else if (m_editorFlags & EFLAG_DRAGGING)
    {
        for (cObject* object : m_selection)
            object->Move(d);
    }
    m_lastCursorWorld = cursor;
    return 0;
}

int cBaseWidget::OnEditorMouseUp(int)
{
    // A band from x 100 with width -30 becomes x 70 with width 30, the same area with a positive
    // size.
    if (m_rubberBand.w < 0.0f)
    {
        m_rubberBand.x += m_rubberBand.w;
        m_rubberBand.w = -m_rubberBand.w;
    }
    if (m_rubberBand.h < 0.0f)
    {
        m_rubberBand.y += m_rubberBand.h;
        m_rubberBand.h = -m_rubberBand.h;
    }
    if (m_editorFlags & EFLAG_RUBBER_BAND)
        FindObjectsInRect(m_selection, m_rubberBand);
    m_rubberBand = rect{};
    // Both flags go whatever button was released, so no drag outlives its press.
    m_editorFlags &= ~(EFLAG_RUBBER_BAND | EFLAG_DRAGGING);
    return 0;
}
