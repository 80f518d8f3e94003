/*
 * Works through the queue of load items while the window "loading" shows the progress. Activate
 * shows the window and runs the loading script, whose items arrive through Enqueue. Tick then
 * alternates between announcing an item and loading it, and reports to the owner when both the
 * queue and the hand are empty. The widget owns every item from Enqueue until it has been loaded
 * or the widget is destroyed.
 */
#include "game/framework/LoadingWidget.h"

#include "engine/files/FilePath.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/log/Log.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "engine/script/Script.h"
#include "game/framework/LoadData.h"
#include "game/framework/LoadingWF.h"
#include "game/framework/Middle.h"
#include "game/framework/SplashWidget.h"

// Set by the constructor and read by each new cLoadData to find its queue, so the widget must
// exist before items are created.
cLoadingWidget* g_loadingWidget = nullptr;

namespace
{
cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}

vgk::cCtrl* FindControl(vgk::cWindow* window, const char* name)
{
    return window ? window->GetCtrl(window->FindCtrl(name)) : nullptr;
}

// Controls are looked up once; the window could have been rebuilt since.
vgk::cCtrl* Live(vgk::cCtrl* control)
{
    return vgk::cCtrl::IsLive(control) ? control : nullptr;
}
}  // namespace

cLoadingWidget::cLoadingWidget(cMiddle* owner) : vgk::cWidget("loading"), m_owner(owner)
{
    g_loadingWidget = this;
    if (m_owner)
        m_owner->LoadWindow("loading", "{StaticPath}/gui/game_loading.lua", new cLoadingWF());
}

cLoadingWidget::~cLoadingWidget()
{
    if (!m_queue.empty())
        Log("cLoadingWidget", "^5", "~cLoadingWidget: not all data was loaded.");
    for (cLoadData* item : m_queue)
        delete item;
    delete m_inHand;
    // Cleared only if it still points here, so that a newer widget stays registered.
    if (g_loadingWidget == this)
        g_loadingWidget = nullptr;
}

void cLoadingWidget::Enqueue(cLoadData* item)
{
    if (!item)
        return;
    m_queue.push_back(item);
    m_total = static_cast<float>(m_queue.size());
}

float cLoadingWidget::GetProgress() const
{
    // Items queued while loading raise the total; done plus what is left always counts them.
    const float known = m_done + static_cast<float>(m_queue.size()) + (m_inHand ? 1.0f : 0.0f);
    // With nothing known yet the answer is 0, which also avoids dividing by zero.
    if (!(known > 0.0f))
        return 0.0f;
    const float progress = m_done / known;
    return progress < 1.0f ? progress : 1.0f;
}

void cLoadingWidget::Activate()
{
    cGUI* gui = Gui();
    vgk::cWindow* window = gui ? gui->FindWnd("loading") : nullptr;
    m_progress = FindControl(window, "progress");
    m_label = FindControl(window, "label");
    if (auto* bar = dynamic_cast<vgk::cProgressBarSysCtrl*>(m_progress))
        bar->SetValue(0.0f);
    if (gui)
        gui->ShowWnd("loading");
    luafile(cFilePath("{StaticPath}/conf/loading.lua"));
    m_done = 0.0f;
    // Set even when the script queued nothing; the next Tick then reports completion at once.
    m_finishPending = true;
}

void cLoadingWidget::Deactivate()
{
    cGUI* gui = Gui();
    if (vgk::cWindow* window = gui ? gui->FindWnd("loading") : nullptr)
        window->Call(GUI_CLOSE, 0, 0);
}

// Each item takes two ticks, so its name can be drawn before the load blocks the frame. Five items
// take ten ticks, and the eleventh reports completion.
void cLoadingWidget::Tick(float)
{
    if (!m_inHand && !m_queue.empty())
    {
        m_inHand = m_queue.front();
        m_queue.pop_front();
        if (vgk::cCtrl* label = Live(m_label))
            label->SetText(m_inHand->GetPath().GetFullPath(), 0);
        // Read before m_done grows, or the item in hand would count twice. With four items the bar
        // shows 0 for the first and 0.25 for the second.
        if (auto* bar = dynamic_cast<vgk::cProgressBarSysCtrl*>(Live(m_progress)))
            bar->SetValue(GetProgress());
        m_done += 1.0f;
        return;
    }
    if (m_inHand)
    {
        cLoadData* item = m_inHand;
        m_inHand = nullptr;
        item->Load();
        delete item;
        return;
    }
    if (m_finishPending)
    {
        // Cleared before the call, so IsLoading is already false inside OnLoadingComplete and the
        // owner is told once per activation.
        m_finishPending = false;
        if (m_owner)
            m_owner->OnLoadingComplete();
    }
}

void cLoadingWidget::Draw()
{
    ClearToAppColor(m_owner);
    if (g_render)
        g_render->SetMaterialColor(1.0f, 1.0f, 1.0f, 1.0f);
    if (cGUI* gui = Gui())
        gui->Render();
}
