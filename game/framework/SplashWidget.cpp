/*
 * Plays a list of timed pictures and then hands control to the owner. The constructor loads the
 * folder's textures and lets a script add nodes; after that Step moves the sequence on: it runs
 * the fade, counts down the current node and goes to the next. Input only zeroes that node's time,
 * and Draw only reads the current node and the alpha. At the end Step frees nodes and textures
 * before it calls OnSplashEnd. Sets of live addresses let raw handles be checked.
 */
#include "game/framework/SplashWidget.h"

#include "engine/base/FixedStep.h"
#include "engine/files/DirIterator.h"
#include "engine/files/FileSystem.h"
#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"
#include "engine/script/Script.h"
#include "game/framework/Middle.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/TextureFile.h"

#include <lua.hpp>

#include <cmath>
#include <set>
#include <unordered_set>

namespace
{

// Allocated once and not deleted, so a node destroyed during static destruction can still remove
// itself.
std::unordered_set<const void*>& LiveNodes()
{
    static auto* live = new std::unordered_set<const void*>;
    return *live;
}

std::unordered_set<const void*>& LiveSplashes()
{
    static auto* live = new std::unordered_set<const void*>;
    return *live;
}

// A copy of the keys, since loading changes the registry; the constructor compares against it to
// learn which textures are its own.
std::set<std::string> RegisteredNames()
{
    std::set<std::string> names;
    for (const auto& entry : g_textureRegistry)
        names.insert(entry.first);
    return names;
}
}  // namespace

void ClearToAppColor(const cMiddle* owner)
{
    if (!g_render)
        return;
    const float* color = owner ? owner->m_clearColor : nullptr;
    g_render->SetClearColor(color ? color[0] : 0.0f, color ? color[1] : 0.0f,
                            color ? color[2] : 0.0f, 1.0f);
    cRenderDevice* device = g_render->GetDevice();
    if (device && device->device)
        device->device->Clear(0, nullptr, D3DCLEAR_TARGET, device->clearColor, 1.0f,
                              device->clearStencil);
}

cSplashNode::cSplashNode()
{
    LiveNodes().insert(this);
}

cSplashNode::~cSplashNode()
{
    LiveNodes().erase(this);
}

// Looks the address up without reading through it, so a stale handle may be passed; an address
// reused by a new node counts as live.
bool cSplashNode::IsLive(const void* handle)
{
    return handle && LiveNodes().count(handle) != 0;
}

void cSplashNode::AddImage(const std::string& textureName, const rect& area)
{
    // Both lists grow together, because Draw pairs images[i] with rects[i].
    images.push_back(FindTexture(textureName));
    rects.push_back(area);
}

cSplashWidget::cSplashWidget(cMiddle* owner) : vgk::cWidget("splash"), m_owner(owner)
{
    LiveSplashes().insert(this);
    const std::set<std::string> before = RegisteredNames();
    // Only colour images: masks and sprite scripts are found through them. The listing is
    // sorted, so the same folder always gives the same pictures.
    cDirIterator listing;
    for (cFilePath entry = listing.First(cFilePath("{StaticPath}/texture/splash/"));
         !entry.IsEmpty(); entry = listing.Next())
        if (!IsDirectory(entry) && IsTextureExtension(entry.GetExt()))
            LoadTextureFile(entry, false);
    for (const auto& entry : g_textureRegistry)
        if (!before.count(entry.first))
            m_textures.push_back(entry.first);

    if (luafile(cFilePath("{StaticPath}/conf/splash.lua")) == 0 && g_script)
    {
        // The widget goes in as a bare pointer that Lua does not own; a failed call leaves one
        // error message on the stack, which is popped.
        lua_getglobal(g_script, "FillSplash");
        lua_pushlightuserdata(g_script, this);
        if (lua_pcall(g_script, 1, 0, 0) != 0)
            lua_pop(g_script, 1);
    }
    StartFade(1.0f);
}

cSplashWidget::~cSplashWidget()
{
    LiveSplashes().erase(this);
}

bool cSplashWidget::IsLive(const void* handle)
{
    return handle && LiveSplashes().count(handle) != 0;
}

void cSplashWidget::SetBackColor(float r, float g, float b)
{
    if (!m_owner)
        return;
    m_owner->m_clearColor[0] = r;
    m_owner->m_clearColor[1] = g;
    m_owner->m_clearColor[2] = b;
    m_owner->m_clearColor[3] = 1.0f;
}

cSplashNode* cSplashWidget::AddNode(float seconds)
{
    m_nodes.push_back(std::make_unique<cSplashNode>());
    m_nodes.back()->seconds = seconds;
    return m_nodes.back().get();
}

// Runs from the present alpha, so the time depends on the distance: from 1 to 0 at speed 2 takes
// 0.5 s, from 0.4 only 0.2 s. A near-zero distance ends at once with duration and elapsed both
// zero, which makes Step skip its division.
void cSplashWidget::StartFade(float target)
{
    m_fadeStart = m_alpha;
    m_fadeTarget = target;
    m_fadeDuration = std::fabs(target - m_alpha) / m_fadeSpeed;
    m_fadeElapsed = 0.0f;
    if (m_fadeDuration < 0.0001f)
    {
        m_fadeDuration = 0.0f;
        m_alpha = target;
    }
}

void cSplashWidget::ReleaseTextures()
{
    for (const std::string& name : m_textures)
    {
        // Names are kept rather than pointers, so a texture already unregistered is just skipped.
        // Descriptions go first, while the texture pointer is still valid.
        const auto found = g_textureRegistry.find(name);
        if (found == g_textureRegistry.end())
            continue;
        DropSpriteInfoOfTexture(found->second.get());
        g_textureRegistry.erase(found);
    }
    m_textures.clear();
}

void cSplashWidget::Step()
{
    // Once ended, the application owns what comes next; a second end would start it twice.
    if (m_ended)
        return;
    if (m_current >= m_nodes.size())
    {
        // Nodes hold raw texture pointers, so they go before the textures. An empty list ends here
        // on the first step.
        m_nodes.clear();
        m_current = 0;
        ReleaseTextures();
        m_ended = true;
        if (m_owner)
            m_owner->OnSplashEnd();
        return;
    }
    // Exact comparison works because a finished fade is assigned the duration itself.
    if (m_fadeElapsed != m_fadeDuration)
    {
        m_fadeElapsed += kFixedStep;
        if (m_fadeElapsed >= m_fadeDuration)
        {
            m_fadeElapsed = m_fadeDuration;
            m_alpha = m_fadeTarget;
        }
        else
            m_alpha = m_fadeStart + (m_fadeTarget - m_fadeStart) * m_fadeElapsed / m_fadeDuration;
    }
    cSplashNode& node = *m_nodes[m_current];
    node.seconds -= kFixedStep;
    // Half a second is what a full fade-out takes at the default speed; the flag keeps later steps
    // from restarting it.
    if (!m_fadingOut && node.seconds <= 0.5f)
    {
        StartFade(0.0f);
        m_fadingOut = true;
    }
    if (node.seconds <= 0.0f)
    {
        ++m_current;
        // Starts from the alpha as it stands, so after a skip at full alpha the next picture shows
        // at full alpha at once.
        StartFade(1.0f);
        m_fadingOut = false;
    }
}

int cSplashWidget::OnEvent(int event, intptr_t)
{
    if ((event == WEVT_KEYDOWN || event == WEVT_MOUSEDOWN) && !m_ended &&
        m_current < m_nodes.size())
        m_nodes[m_current]->seconds = 0.0f;
    return 0;
}

void cSplashWidget::Draw()
{
    ClearToAppColor(m_owner);
    if (m_ended || m_current >= m_nodes.size())
        return;
    cBatch* batch = g_game ? g_game->GetBatch() : nullptr;
    Begin2D(800.0f, 600.0f, true);
    if (g_render)
    {
        g_render->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
        g_render->SetAlphaTest(0, 0.0f);
    }
    if (batch)
    {
        batch->Clear();
        const uint32_t alpha = static_cast<uint32_t>(m_alpha * 255.0f);
        const cSplashNode& node = *m_nodes[m_current];
        for (size_t i = 0; i < node.images.size(); ++i)
        {
            const rect& area = node.rects[i];
            batch->PushQuad(node.images[i], rect{0.0f, 0.0f, 1.0f, 1.0f},
                            rect{std::floor(area.x), std::floor(area.y), std::floor(area.w),
                                 std::floor(area.h)},
                            MakeARGB(255, 255, 255, alpha));
        }
        // The quads must go out before the blend state is reset below.
        batch->Flush();
    }
    if (g_render)
    {
        g_render->SetBlend(0, 0);
        g_render->SetAlphaTest(0, 0.0f);
        g_render->SetVertexFormat(cVertexFormat::Vertex2D());
        g_render->SetViewport(0, 0, 0, 0);
    }
    if (cGUI* gui = g_game ? g_game->GetGUI() : nullptr)
        gui->Render();
}
