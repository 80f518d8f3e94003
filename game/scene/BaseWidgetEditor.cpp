// The editor's entry points of the screen base. Until the level editor fills them in, the
// editor mode shows and does nothing but pass commands on.
#include "game/scene/BaseWidget.h"

// Gives the editor hooks neutral bodies: picking finds nothing, and keys and mouse return 0. The
// one working path starts in SendEditorCommand, which packs its arguments into a record, and runs
// through OnEditorEvent, which unpacks them for OnEditorCommand.
void cBaseWidget::DrawEditor(cBatch*) {}

void cBaseWidget::StepEditor() {}

int cBaseWidget::OnEditorEvent(int event, intptr_t data)
{
    // The data is a pointer carried as an integer, so zero is turned away before the cast.
    if (event == WEVT_EDITOR_COMMAND && data)
    {
        const EditorCommand& command = *reinterpret_cast<const EditorCommand*>(data);
        return OnEditorCommand(command.tool, command.command, command.value);
    }
    return 0;
}

int cBaseWidget::SendEditorCommand(int tool, const std::string& command, int value)
{
    // The record lives on the stack for this call only; a handler must copy what it wants to keep.
    EditorCommand data{tool, command, value};
    return OnEditorEvent(WEVT_EDITOR_COMMAND, reinterpret_cast<intptr_t>(&data));
}

void cBaseWidget::ClearPalette() {}

void cBaseWidget::AddPaletteItem(const std::string&, int, const std::string&, int) {}

void cBaseWidget::SetToolbarItemState(const std::string&, int, bool) {}

void cBaseWidget::ResetToolbar(const std::string&) {}

void cBaseWidget::BuildEditorToolbar() {}

int cBaseWidget::FindObjectsAt(std::vector<cObject*>& out, const vec2&)
{
    // Emptied so that the caller's earlier contents cannot pass for a result.
    out.clear();
    return 0;
}

int cBaseWidget::FindObjectsInRect(std::vector<cObject*>& out, const rect&)
{
    out.clear();
    return 0;
}

void cBaseWidget::ToggleObjectsAt(std::vector<cObject*>&, const vec2&) {}

bool cBaseWidget::IsOverObjects(const std::vector<cObject*>&, const vec2&)
{
    return false;
}

int cBaseWidget::OnEditorKeyDown(int)
{
    return 0;
}

int cBaseWidget::OnEditorMouseDown(int)
{
    return 0;
}

int cBaseWidget::OnEditorMouseUp(int)
{
    return 0;
}

int cBaseWidget::OnEditorMouseMove(intptr_t)
{
    return 0;
}

int cBaseWidget::OnEditorCommand(int, const std::string&, int)
{
    return 0;
}
