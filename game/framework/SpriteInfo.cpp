/*
 * Keeps named sprite descriptions and hands out views that point straight into their frame tables.
 * Create finds or makes a description, SetFrames and SetTexture fill it, and FindSpriteInfoEx
 * gives a usable view once it has both. Filled tables replaced by SetFrames stay allocated with
 * the description, so older views keep reading their old frames while it lives.
 */
#include "game/framework/SpriteInfo.h"

#include <unordered_set>

std::map<std::string, std::shared_ptr<cTextureInfoEx>> g_spriteInfoMap;

namespace
{
std::unordered_set<const void*>& LiveDescriptions()
{
    // Never freed: the map may be emptied during static destruction.
    static auto* live = new std::unordered_set<const void*>;
    return *live;
}
}  // namespace

cTextureInfoEx::cTextureInfoEx(const std::string& name) : m_name(name)
{
    // One empty table from the start, so m_tables.back() can be used without a check.
    m_tables.push_back(std::make_unique<cTables>());
    LiveDescriptions().insert(this);
}

cTextureInfoEx::~cTextureInfoEx()
{
    LiveDescriptions().erase(this);
}

cTextureInfoEx* cTextureInfoEx::Create(const std::string& name)
{
    std::shared_ptr<cTextureInfoEx>& entry = g_spriteInfoMap[name];
    if (!entry)
        entry = std::make_shared<cTextureInfoEx>(name);
    else
    {
        // The object stays the same; with texture and frames cleared, lookups report it missing
        // until both are set again.
        entry->m_texture = nullptr;
        entry->SetFrames(0.0f, nullptr, 0);
    }
    return entry.get();
}

bool cTextureInfoEx::IsLive(const void* handle)
{
    return handle && LiveDescriptions().count(handle) != 0;
}

int cTextureInfoEx::SetFrames(float fps, const cTextureInfoExNode* nodes, int count)
{
    if (!nodes || count < 0)
        count = 0;
    // Each table set sits behind its own pointer, so growing m_tables does not move the arrays
    // that views point to. After four frames, a Create and a refill, two sets exist: the old four
    // frames and the new ones.
    auto tables = std::make_unique<cTables>();
    tables->uv.resize(static_cast<size_t>(count));
    tables->offsets.resize(static_cast<size_t>(count));
    tables->sizes.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const cTextureInfoExNode& node = nodes[i];
        tables->uv[i] = rect{node.u, node.v, node.cu, node.cv};
        tables->offsets[i] = vec2{node.dx, node.dy};
        tables->sizes[i] = vec2{node.w, node.h};
    }
    // An empty current table was never handed out: replace it instead of keeping it.
    if (m_tables.back()->uv.empty())
        m_tables.back() = std::move(tables);
    else
        m_tables.push_back(std::move(tables));
    m_fps = fps;
    return count;
}

int cTextureInfoEx::GetFrameCount() const
{
    return static_cast<int>(m_tables.back()->uv.size());
}

cSpriteInfoEx cTextureInfoEx::GetView() const
{
    cSpriteInfoEx view;
    const cTables& tables = *m_tables.back();
    if (!m_texture || tables.uv.empty())
        return view;
    view.texture = m_texture;
    view.uv = tables.uv.data();
    view.frameCount = static_cast<int>(tables.uv.size());
    view.fps = m_fps;
    view.offsets = tables.offsets.data();
    view.sizes = tables.sizes.data();
    return view;
}

bool FindSpriteInfoEx(const std::string& name, cSpriteInfoEx& view)
{
    // Reset first, so a failed lookup never leaves the caller with an old view.
    view = cSpriteInfoEx();
    const auto found = g_spriteInfoMap.find(name);
    if (found == g_spriteInfoMap.end() || !found->second)
        return false;
    view = found->second->GetView();
    return view.texture != nullptr;
}

void DropSpriteInfoOfTexture(const vgk::cTexture* texture)
{
    if (!texture)
        return;
    for (auto it = g_spriteInfoMap.begin(); it != g_spriteInfoMap.end();)
    {
        // The erase drops the map's reference and returns the next entry, which keeps the loop
        // valid.
        if (it->second && it->second->GetTexture() == texture)
            it = g_spriteInfoMap.erase(it);
        else
            ++it;
    }
}

rect cSpriteInfoEx::GetFrameRect(int frame, const vec2& point) const
{
    if (frame < 0 || frame >= frameCount || !offsets || !sizes)
        return rect{};
    return rect{point.x - offsets[frame].x, point.y - offsets[frame].y, sizes[frame].x,
                sizes[frame].y};
}
