// The editor mode of the screen base: entering and leaving, the step and the draw over a grey
// background, the commands of the toolbars, and what the editor's dialogs change.
#include "game/scene/BaseWidget.h"

#include "engine/audio/Sound.h"
#include "engine/base/Format.h"
#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/Render.h"
#include "game/framework/BaseWF.h"
#include "game/framework/EditorToolbarCtrl.h"
#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"
#include "game/scene/Object.h"
#include "game/scene/SceneParticles.h"

namespace
{
constexpr uint32_t kBackground = 0xFFC0C0C0;
constexpr uint32_t kRubberBandColor = 0x40000080;
constexpr uint32_t kInfoColor = 0xFF00C0FF;
const rect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};

struct cFixedTool
{
    const char* image;
    const char* command;
};
const cFixedTool kFixedTools[] = {
    {"editor_info", "_info"},
    {"editor_freeze", "_freeze"},
    {"editor_save", "_save"},
    {"editor_sort", "_sort"},
};

cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}

// A toolbar of the window "editor"; FindControl reports a missing one.
cEditorToolbarCtrl* Toolbar(const std::string& name)
{
    return dynamic_cast<cEditorToolbarCtrl*>(FindControl("editor", name));
}

// The highest used slot plus one, as the info line counts a weather system.
template <class System>
int SlotsInUse(const System& system)
{
    return system.GetHighWater() + 1;
}
}  // namespace

int cBaseWidget::OnEditorEvent(int event, intptr_t data)
{
    switch (event)
    {
    case WEVT_MODE_ENTER:
        m_editorFlags = EFLAG_SHOW_INFO;
        m_tool = 0;
        m_toolTypeName.clear();
        m_hovered = nullptr;
        if (cGUI* gui = Gui())
            gui->ShowWnd("editor");
        BuildEditorToolbar();
        SendEditorCommand(0, "second", 0);
        return 0;
    case WEVT_MODE_LEAVE:
        if (g_middle)
            g_middle->CloseAllWindows();
        return 0;
    case WEVT_EDITOR_COMMAND:
    {
        if (!data)
            return 0;
        const EditorCommand& command = *reinterpret_cast<const EditorCommand*>(data);
        return OnEditorCommand(command.tool, command.command, command.value);
    }
    case WEVT_KEYDOWN:
        return OnEditorKeyDown(static_cast<int>(data));
    case WEVT_MOUSEDOWN:
        m_scrollVelocity = vec2{};
        return OnEditorMouseDown(static_cast<int>(data));
    case WEVT_MOUSEUP:
        return OnEditorMouseUp(static_cast<int>(data));
    case WEVT_MOUSEMOVE:
        return OnEditorMouseMove(data);
    default:
        return 0;
    }
}

int cBaseWidget::SendEditorCommand(int tool, const std::string& command, int value)
{
    EditorCommand data{tool, command, value};
    return OnEditorEvent(WEVT_EDITOR_COMMAND, reinterpret_cast<intptr_t>(&data));
}

void cBaseWidget::StepEditor()
{
    const vec2 screenCursor = GetCursorScreenPos();
    if (screenCursor.x < 2.0f)
        m_scrollVelocity.x = -1000.0f;
    if (screenCursor.x > 1022.0f)
        m_scrollVelocity.x = 1000.0f;
    if (screenCursor.y < 2.0f)
        m_scrollVelocity.y = -1000.0f;
    if (screenCursor.y > 766.0f)
        m_scrollVelocity.y = 1000.0f;

    const vec2 cursor = GetCursorWorldPos();
    m_hovered = nullptr;
    for (std::vector<cObject*>& layer : m_layers)
        for (size_t i = 0; i < layer.size(); ++i)
        {
            cObject* object = layer[i];
            object->Update();
            if (i >= layer.size() || layer[i] != object)
                continue;
            if (object->GetBounds(-1).Contains(cursor))
                m_hovered = object;
        }
}

void cBaseWidget::DrawEditor(cBatch* batch)
{
    batch->Clear();
    batch->PushQuad(nullptr, kWholeTexture, rect{0.0f, 0.0f, 1024.0f, 768.0f}, kBackground);
    batch->Flush();
    if (g_render)
        g_render->SetTransform(m_view, TRANSFORM_WORLD);
    for (int l = 0; l < kLayerCount; ++l)
    {
        if (m_hiddenLayers[l])
            continue;
        SetBlendMode(m_layerBlend[l], 0.0f);
        batch->Clear();
        std::vector<cObject*>& layer = m_layers[l];
        for (size_t i = 0; i < layer.size(); ++i)
            layer[i]->RenderEditor();
        batch->Flush();
        if (g_sceneParticles)
            g_sceneParticles->DrawLayer(m_view, l);
        SetBlendMode(BLEND_OFF, 0.0f);
    }

    SetBlendMode(BLEND_ALPHA, 0.0f);
    batch->Clear();
    const bool info = (m_editorFlags & EFLAG_SHOW_INFO) != 0;
    if (info)
    {
        for (cObject* object : m_selection)
            object->RenderEditorInfo();
        if (m_hovered && IsLayerPickable(m_hovered->GetLayer()) && g_middle)
        {
            const rect bounds = m_hovered->GetBounds(-1);
            const float x = m_hovered->GetPosition().x;
            const float top = bounds.y + bounds.h;
            g_middle->DrawTextCentered(Format("ID: ^6%i^^, Name: ^6%s^^", m_hovered->GetId(),
                                              m_hovered->GetName()),
                                       x, top + 25.0f);
            g_middle->DrawTextCentered(Format("Type: ^6%s^^", m_hovered->GetTypeName()), x,
                                       top + 15.0f);
            g_middle->DrawTextCentered(Format("Data: ^6%i^^, Tag: ^6%s^^", m_hovered->GetData(),
                                              m_hovered->GetTag()),
                                       x, top + 5.0f);
        }
    }
    batch->PushQuad(nullptr, kWholeTexture, m_rubberBand, kRubberBandColor);
    batch->Flush();
    SetBlendMode(BLEND_OFF, 0.0f);
    if (g_render)
        g_render->SetTransform(mat4(), TRANSFORM_WORLD);
    if (info)
        DrawEditorInfoLines(batch);
}

void cBaseWidget::DrawEditorInfoLines(cBatch* batch)
{
    const auto found = g_fontRegistry.find("a_fontsystem9");
    const vgk::cFont* font = found != g_fontRegistry.end() ? found->second.get() : nullptr;
    if (!font)
        return;
    SetBlendMode(BLEND_ALPHA, 0.0f);
    batch->Clear();
    const int fps = g_game ? g_game->m_fps : 0;
    const cFrameCounters counters = g_render ? g_render->LastFrameCounters() : cFrameCounters();
    batch->PushText(font, Format("fps: %i, dips: %i, poly: %i", fps, counters.drawCalls,
                                 counters.primitives),
                    vec2{3.0f, 755.0f}, kInfoColor);
    if (cParticleManager* particles = g_middle ? g_middle->GetParticleManager() : nullptr)
        batch->PushText(font, Format("rain: %i, snow: %i, stars: %i, shine: %i",
                                     SlotsInUse(particles->GetRain()),
                                     SlotsInUse(particles->GetSnow()),
                                     SlotsInUse(particles->GetStars()),
                                     SlotsInUse(particles->GetShine())),
                        vec2{3.0f, 745.0f}, kInfoColor);
    batch->Flush();
    SetBlendMode(BLEND_OFF, 0.0f);
}

int cBaseWidget::OnEditorCommand(int tool, const std::string& command, int value)
{
    PlaySoundOnce("click");
    if (tool != 0)
    {
        m_tool = tool;
        m_toolTypeName = command;
        ResetToolbar("second");
        SetToolbarItemState("second", value, true);
        return 0;
    }
    if (command == "_info")
        m_editorFlags ^= EFLAG_SHOW_INFO;
    else if (command == "_freeze")
    {
        m_selection.clear();
        if (cGUI* gui = Gui())
            gui->ShowWnd("freeze");
    }
    else if (command == "_sort")
    {
        for (int layer = 0; layer < kLayerCount; ++layer)
            SortLayer(layer);
    }
    SetToolbarItemState("first", 0, (m_editorFlags & EFLAG_SHOW_INFO) != 0);
    return 0;
}

void cBaseWidget::ClearPalette()
{
    if (cEditorToolbarCtrl* toolbar = Toolbar("second"))
        toolbar->Clear();
}

void cBaseWidget::AddPaletteItem(const std::string& image, int tool, const std::string& command,
                                 int frame)
{
    if (cEditorToolbarCtrl* toolbar = Toolbar("second"))
        toolbar->AddItem(image, tool, command, frame);
}

void cBaseWidget::SetToolbarItemState(const std::string& toolbar, int item, bool pressed)
{
    if (cEditorToolbarCtrl* control = Toolbar(toolbar))
        if (item >= 0)
            control->Select(static_cast<unsigned>(item), pressed, false);
}

void cBaseWidget::ResetToolbar(const std::string& toolbar)
{
    cEditorToolbarCtrl* control = Toolbar(toolbar);
    if (!control)
        return;
    // Enabled first: a disabled item cannot be deselected.
    for (unsigned i = 0; i < control->GetCount(); ++i)
    {
        control->EnableItem(i, true);
        control->Select(i, false, false);
    }
}

void cBaseWidget::BuildEditorToolbar()
{
    cEditorToolbarCtrl* toolbar = Toolbar("first");
    if (!toolbar)
        return;
    toolbar->Clear();
    for (const cFixedTool& tool : kFixedTools)
        toolbar->AddItem(tool.image, 0, tool.command, 0);
    if (m_editorFlags & EFLAG_SHOW_INFO)
        toolbar->Select(0, true, false);
}

bool cBaseWidget::IsLayerFrozen(int layer) const
{
    return IsLayerIndex(layer) && m_frozenLayers[layer] != 0;
}

void cBaseWidget::SetLayerFrozen(int layer, bool frozen)
{
    if (IsLayerIndex(layer))
        m_frozenLayers[layer] = frozen ? 1 : 0;
}

bool cBaseWidget::IsLayerHidden(int layer) const
{
    return IsLayerIndex(layer) && m_hiddenLayers[layer] != 0;
}

void cBaseWidget::SetLayerHidden(int layer, bool hidden)
{
    if (IsLayerIndex(layer))
        m_hiddenLayers[layer] = hidden ? 1 : 0;
}

bool cBaseWidget::IsLayerPickable(int layer) const
{
    return IsLayerIndex(layer) && !m_frozenLayers[layer] && !m_hiddenLayers[layer];
}

cObjectFields cBaseWidget::GetSelectedFields(int index) const
{
    if (index < 0 || index >= GetSelectionCount())
        return cObjectFields();
    const cObject* object = m_selection[static_cast<size_t>(index)];
    return cObjectFields{object->GetName(), object->GetTag(), object->GetData()};
}

void cBaseWidget::SetSelectedFields(int index, const cObjectFields& fields)
{
    if (index < 0 || index >= GetSelectionCount())
        return;
    cObject* object = m_selection[static_cast<size_t>(index)];
    object->SetName(fields.name);
    object->SetTag(fields.tag);
    object->SetData(fields.data);
}
