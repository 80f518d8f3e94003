// The loading mode (one wanted texture applied per step) and the game mode (stepping, hover,
// the click rule, the cutscene bars and the layered draw) of the screen base.
#include "game/scene/BaseWidget.h"

#include "engine/base/FixedStep.h"
#include "engine/base/Format.h"
#include "engine/gui/GUI.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/BaseWF.h"
#include "game/framework/Middle.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/Object.h"
#include "game/scene/SceneParticles.h"

#include <cmath>

namespace
{
// Loads the textures step by step, then runs play. StepLoading applies one texture per step and
// switches to MODE_GAME once no name is pending. In play, StepGame updates the objects and hands
// what lies under the cursor to UpdateHover, which sends the hover messages; OnGameEvent relies on
// the resulting m_hovered to decide clicks. DrawGame draws the layers through m_view, then resets
// the transform and draws overlays, popups and cutscene bars in screen units.
constexpr float kClickSlop = 5.0f;  // GUI units the cursor may travel in a click
constexpr float kBarMaxHeight = 96.0f;
constexpr uint32_t kBlack = 0xFF000000u;

// An empty registry has nothing left to load: it counts as complete.
float LoadedFraction(int32_t loaded)
{
    if (g_textureRegistry.empty())
        return 1.0f;
    return static_cast<float>(loaded) / static_cast<float>(g_textureRegistry.size());
}

cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}
}  // namespace

int cBaseWidget::OnLoadingEvent(int event, intptr_t)
{
    if (event == WEVT_MODE_ENTER)
    {
        if (cGUI* gui = Gui())
            gui->ShowWnd("loading");
        m_progress = FindControl("loading", "progress");
        m_loadedCount = 0;
        // Progress is kept as a name, not an iterator, and looked up again each step. An empty
        // name means that loading is done.
        m_pendingTexture = g_textureRegistry.empty() ? std::string()
                                                     : g_textureRegistry.begin()->first;
    }
    else if (event == WEVT_MODE_LEAVE)
    {
        cGUI* gui = Gui();
        if (gui && gui->FindWnd("loading"))
            gui->CloseWnd("loading");
    }
    return 0;
}

void cBaseWidget::StepLoading()
{
    if (m_pendingTexture.empty())
    {
        // Marks made up to now count as dealt with, so LoadLateWantedTextures reacts only to later
        // ones.
        m_wantedMarksLoaded = vgk::cTexture::GetWantedMarks();
        SetMode(MODE_GAME);
        return;
    }
    auto entry = g_textureRegistry.find(m_pendingTexture);
    // Cleared before the loop, so running off the end of the registry leaves no name and the next
    // step starts the game.
    m_pendingTexture.clear();
    for (; entry != g_textureRegistry.end(); ++entry)
    {
        // Entries that load nothing count too, so the bar can fill. Of four entries, if the first
        // two are passed over and the third applies, the count is 3 and the bar stands at 0.75.
        ++m_loadedCount;
        vgk::cTexture* texture = entry->second.get();
        if (texture && texture->Apply())
        {
            const auto next = std::next(entry);
            if (next != g_textureRegistry.end())
                m_pendingTexture = next->first;
            break;
        }
    }
    if (auto* bar = dynamic_cast<vgk::cProgressBarSysCtrl*>(m_progress))
        bar->SetValue(LoadedFraction(m_loadedCount));
}

void cBaseWidget::DrawLoading(cBatch* batch)
{
    batch->Clear();
    batch->PushQuad(nullptr, rect{0.0f, 0.0f, 1.0f, 1.0f}, rect{0.0f, 0.0f, 1024.0f, 768.0f}, kBlack);
    // Flushed apart from the text, which needs alpha blending.
    batch->Flush();
    const unsigned registered = static_cast<unsigned>(g_textureRegistry.size());
    // Whole-number division rounds down: 3 of 7 shows 42.
    const unsigned percent =
        registered == 0 ? 100u : static_cast<unsigned>(m_loadedCount) * 100u / registered;
    const std::string text = Format("%i", static_cast<int>(percent));
    SetBlendMode(BLEND_ALPHA, 0.0f);
    batch->Clear();
    if (g_middle)
        g_middle->DrawTextCentered(text, 512.0f, 384.0f);
    batch->Flush();
    SetBlendMode(BLEND_OFF, 0.0f);
}

int cBaseWidget::OnGameEvent(int event, intptr_t data)
{
    switch (event)
    {
    case WEVT_KEYDOWN:
        // Code 9 is Tab, the key that also leads from the editor back to the game.
        if (data == 9 && g_middle && g_middle->m_editorSwitch != 0)
            SetMode(MODE_EDITOR);
        return 0;
    case WEVT_MOUSEDOWN:
        if (data == 0)
        {
            m_flags |= WFLAG_CLICK_TRACKING;
            // The pointer may have jumped here with the press, before any step saw it: the
            // press is on what lies under it now.
            if (!(m_flags & WFLAG_NO_HOVER))
            {
                int32_t part = 0;
                cObject* pressed = FindHoverAt(GetCursorWorldPos(), part);
                // Must come before m_pressed is taken from m_hovered below.
                UpdateHover(pressed, part);
            }
        }
        // Also true for another button pressed while the first is tracked: the travel then counts
        // from zero again.
        if (m_flags & WFLAG_CLICK_TRACKING)
        {
            m_clickStart = g_middle ? g_middle->GetCursorGuiPos() : vec2{};
            m_clickDistance = 0.0f;
            m_pressed = m_hovered;
        }
        return 0;
    case WEVT_MOUSEUP:
    {
        if (data != 0)
            return 0;
        // A removed object keeps its place in memory until the scene is emptied, so the
        // pointer is still safe to ask; it no longer takes clicks.
        const bool onPressed = m_pressed && m_pressed->GetState() != -2 && !(m_flags & WFLAG_NO_HOVER) &&
                               m_pressed->HitTest(GetCursorWorldPos()) != 0;
        // The object that was pressed wins while it is still under the cursor, even if another has
        // come in front of it. Otherwise the click goes to whatever is hovered now.
        cObject* clicked = onPressed ? m_pressed : m_hovered;
        // Forgotten before the click is handled, so a handler that changes the scene leaves no old
        // pointer here.
        m_pressed = nullptr;
        if (clicked && (m_flags & WFLAG_CLICK_TRACKING) && m_clickDistance < kClickSlop)
            OnEvent(WEVT_OBJECT_CLICK, reinterpret_cast<intptr_t>(clicked));
        m_flags &= ~WFLAG_CLICK_TRACKING;
        return 0;
    }
    case WEVT_MOUSEMOVE:
        if (m_flags & WFLAG_CLICK_TRACKING)
        {
            const vec2 cursor = g_middle ? g_middle->GetCursorGuiPos() : vec2{};
            // Adds up the path and not the straight distance: 3 units out and 3 back make 6, which
            // is no longer a click.
            m_clickDistance += std::hypot(cursor.x - m_clickStart.x, cursor.y - m_clickStart.y);
            m_clickStart = cursor;
        }
        return 0;
    case WEVT_MODE_LEAVE:
        return OnModeLeaving();
    case WEVT_MODE_ENTER:
        return OnModeEntered();
    case WEVT_OBJECT_CLICK:
        return OnObjectClicked(reinterpret_cast<cObject*>(data));
    default:
        return 0;
    }
}

int cBaseWidget::OnModeEntered()
{
    m_flags = 0;
    // Set directly rather than through UpdateHover, so no leave message is sent; the next step
    // finds the hovered object afresh.
    m_hovered = nullptr;
    return 0;
}

int cBaseWidget::OnModeLeaving()
{
    return 0;
}

void cBaseWidget::StepGame()
{
    const vec2 cursor = GetCursorWorldPos();
    cObject* candidate = nullptr;
    int32_t candidatePart = 0;
    for (std::vector<cObject*>& layer : m_layers)
        for (size_t i = 0; i < layer.size(); ++i)
        {
            // Indexed, since Update may change the very list being walked and would spoil an
            // iterator.
            cObject* object = layer[i];
            object->Update();
            // An update may empty the scene (a level restart): never touch a deleted object.
            if (i >= layer.size() || layer[i] != object)
                continue;
            if (m_flags & WFLAG_NO_HOVER)
                continue;
            if (const int32_t part = object->HitTest(cursor))
            {
                // Later hits replace earlier ones. Drawing runs in the same order, so the object
                // on top gets the hover.
                candidate = object;
                candidatePart = part;
            }
        }
    if (m_floatingTexts)
        m_floatingTexts->Update(kFixedStep);
    // With WFLAG_NO_HOVER set the candidate is still null, so the object hovered before gets its
    // leave message.
    UpdateHover(candidate, candidatePart);
    FadeHints();
    StepCutsceneBars();
    // Delivered after the layers have been walked, so what the handlers do cannot disturb that
    // loop.
    DeliverPostedEvents();
    EdgeScroll();
}

void cBaseWidget::LoadLateWantedTextures()
{
    // A picture first wanted during play (by something made after the loading) loads before
    // the frame that shows it, instead of drawing as a plain rectangle.
    if (m_wantedMarksLoaded == vgk::cTexture::GetWantedMarks())
        return;
    // Stored before the loading, so a texture that fails is not tried again every frame, only
    // after a new mark.
    m_wantedMarksLoaded = vgk::cTexture::GetWantedMarks();
    for (auto& entry : g_textureRegistry)
    {
        vgk::cTexture* texture = entry.second.get();
        if (texture && texture->IsWanted() && !texture->GetDeviceTexture())
        {
            Log("cBaseWidget", "^6", "Texture '%s' was wanted only during play", entry.first);
            texture->Apply();
        }
    }
}

cObject* cBaseWidget::FindHoverAt(const vec2& point, int32_t& part)
{
    cObject* found = nullptr;
    part = 0;
    // No early exit: the last hit is the topmost, the same rule as in StepGame.
    for (std::vector<cObject*>& layer : m_layers)
        for (cObject* object : layer)
            if (const int32_t hit = object->HitTest(point))
            {
                found = object;
                part = hit;
            }
    return found;
}

void cBaseWidget::UpdateHover(cObject* candidate, int32_t part)
{
    if (candidate != m_hovered)
    {
        if (m_hovered)
            m_hovered->OnMessage(OBJMSG_HOVER_LEAVE, 0);
        // Both fields are set before the messages go out, so a handler that asks sees the new
        // object and part.
        m_hovered = candidate;
        m_hoveredPart = part;
        if (m_hovered)
        {
            m_hovered->OnMessage(OBJMSG_HOVER_ENTER, 0);
            m_hovered->OnMessage(OBJMSG_SHOW_HINT, 0);
        }
    }
    else if (m_hovered && part != m_hoveredPart)
    {
        // Same object, another part: only the hint changes, with no leave or enter.
        m_hoveredPart = part;
        m_hovered->OnMessage(OBJMSG_SHOW_HINT, 0);
    }
}

void cBaseWidget::StepCutsceneBars()
{
    if (m_barDirection == 0.0f)
        return;
    // At a direction of 1 the bars cover their 96 units in 0.48 seconds. Reaching either end sets
    // the direction to 0, which stops this method.
    m_barHeight += m_barDirection * 200.0f / kStepsPerSecond;
    if (m_barHeight >= kBarMaxHeight)
    {
        m_barHeight = kBarMaxHeight;
        m_barDirection = 0.0f;
    }
    else if (m_barHeight <= 0.0f)
    {
        m_barHeight = 0.0f;
        m_barDirection = 0.0f;
    }
}

void cBaseWidget::DrawGame(cBatch* batch)
{
    if (g_render)
        g_render->SetTransform(m_view, TRANSFORM_WORLD);
    for (int l = 0; l < kLayerCount; ++l)
    {
        SetBlendMode(m_layerBlend[l], 0.0f);
        std::vector<cObject*>& layer = m_layers[l];
        if (!layer.empty())
        {
            // Empty layers skip only this block; OnDrawLayer and the particles still run for them.
            batch->Clear();
            for (size_t i = 0; i < layer.size(); ++i)
                layer[i]->Render();
            batch->Flush();
        }
        // Comes after the objects are flushed, so it draws over them, and before the particles,
        // under the layer's own blend mode.
        OnDrawLayer(batch, l);
        if (g_sceneParticles)
            g_sceneParticles->DrawLayer(m_view, l);
        SetBlendMode(BLEND_OFF, 0.0f);
    }
    // From here on coordinates are those of the virtual screen. The floating texts are handed
    // m_view because they still belong to world points.
    if (g_render)
        g_render->SetTransform(mat4(), TRANSFORM_WORLD);
    if (!(m_flags & WFLAG_NO_OVERLAY))
    {
        SetBlendMode(BLEND_ALPHA, 0.0f);
        batch->Clear();
        for (std::vector<cObject*>& layer : m_layers)
            for (size_t i = 0; i < layer.size(); ++i)
                layer[i]->RenderOverlay();
        OnDrawOverlay(batch);
        batch->Flush();
        if (m_floatingTexts)
            m_floatingTexts->Draw(m_view);
        SetBlendMode(BLEND_OFF, 0.0f);
        // The popups that stay take their places first; those fading out make way.
        m_placedHints.clear();
        // The order matters because PlaceHint avoids only the boxes already in m_placedHints.
        for (const bool staying : {true, false})
            for (const cHintPopup& popup : m_hints)
                if ((popup.fadeSpeed > 0.0f) == staying)
                    DrawHint(popup);
    }
    // Stands outside the overlay test and comes last, so the bars show even with WFLAG_NO_OVERLAY
    // and cover the popups.
    if (m_barHeight > 0.0f)
    {
        const rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        batch->Clear();
        batch->PushQuad(nullptr, uv, rect{0.0f, 0.0f, 1024.0f, m_barHeight}, kBlack);
        batch->PushQuad(nullptr, uv, rect{0.0f, 768.0f - m_barHeight, 1024.0f, m_barHeight},
                        kBlack);
        batch->Flush();
    }
}

// Called between two flushes, so code that uses the batch here must clear and flush it itself.
void cBaseWidget::OnDrawLayer(cBatch*, int) {}

// Called before the overlay's flush, so quads pushed here go out with those of the objects.
void cBaseWidget::OnDrawOverlay(cBatch*) {}
