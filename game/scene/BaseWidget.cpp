/*
 * Runs a scene screen whose drawing, stepping and events are routed by the current mode, and owns
 * the scene's objects. Objects enter through CreateObject or AddObject, which file them in a layer
 * and settle their ids. Removal has two stages: RemoveObject queues an object and the end of Step
 * takes it out of the layers, but its memory is freed only in DeleteAllObjects, when the level is
 * cleared or the screen destroyed. A pointer to a removed object therefore stays valid until then.
 */
#include "game/scene/BaseWidget.h"

#include "engine/files/ByteBuffer.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/platform/Game.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/Middle.h"
#include "game/framework/SpriteAnim.h"
#include "game/framework/SplashWidget.h"
#include "game/scene/Achieve.h"
#include "game/scene/Back.h"
#include "game/scene/Comics.h"
#include "game/scene/Decor.h"
#include "game/scene/FloatingTextList.h"
#include "game/scene/FlyDecor.h"
#include "game/scene/MapPath.h"
#include "game/scene/MapPoint.h"
#include "game/scene/Node.h"
#include "game/scene/Object.h"
#include "game/scene/ParticlesDecor.h"
#include "game/scene/SceneParticles.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace
{
// GetLayer returns a reference, so a layer number out of range needs a list that outlives the
// call.
const std::vector<cObject*> kNoObjects;

// Higher on the screen (y grows upwards) is drawn first.
bool CompareObjectDepth(const cObject* a, const cObject* b)
{
    return a->GetPosition().y > b->GetPosition().y;
}

// The layers a lookup walks: all ten for a negative layer, none from 10 up.
template <class Visit>
void WalkLayers(const std::vector<cObject*> (&layers)[cBaseWidget::kLayerCount], int layer,
                Visit visit)
{
    // Layer -1 gives 0 to 9 and layer 3 gives 3 to 3; for 12 the loop's second condition stops
    // before the array is indexed. The visitor must not add or remove objects, since that would
    // invalidate the iterators of the walk.
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? cBaseWidget::kLayerCount - 1 : layer;
    for (int l = first; l <= last && l < cBaseWidget::kLayerCount; ++l)
        for (cObject* object : layers[l])
            visit(object);
}
}  // namespace

cBaseWidget::cBaseWidget(const std::string& name)
    : vgk::cWidget(name), m_clipboard(std::make_unique<cByteBuffer>())
{
}

cBaseWidget::~cBaseWidget()
{
    // Done while the members still exist, because object destructors may call back into the
    // screen. Derived screens are already destroyed by now, so such virtual calls reach this
    // class's own versions.
    DeleteAllObjects();
}

void cBaseWidget::Draw()
{
    if (m_mode == MODE_GAME)
        LoadLateWantedTextures();
    // From a cleared target the frame's pixels follow from its own calls alone, so the device
    // draws again only what changed since the last frame.
    ClearToAppColor(g_middle);
    cBatch* batch = GetBatch();
    if (g_middle)
        g_middle->DrawWidescreenBars(batch);
    Begin2D(1024.0f, 768.0f, true);
    if (batch)
    {
        if (m_mode == MODE_LOADING)
            DrawLoading(batch);
        else if (m_mode == MODE_GAME)
            DrawGame(batch);
        else if (m_mode == MODE_EDITOR)
            DrawEditor(batch);
    }
    if (g_render)
        g_render->SetViewport(0, 0, 0, 0);
    if (g_game && g_game->GetGUI())
        g_game->GetGUI()->Render();
    // The stars are drawn after the GUI, so they appear over it, with additive blending that is
    // switched off again afterwards.
    Begin2D(1024.0f, 768.0f, true);
    SetBlendMode(BLEND_ADD, 0.0f);
    if (g_sceneParticles)
        g_sceneParticles->DrawStars();
    SetBlendMode(BLEND_OFF, 0.0f);
    if (g_render)
        g_render->SetViewport(0, 0, 0, 0);
}

void cBaseWidget::Step()
{
    // A screen switch asked for during the step would clear the scene the step is walking.
    if (g_middle)
        g_middle->HoldScreenChanges();
    if (m_mode == MODE_LOADING)
        StepLoading();
    else if (m_mode == MODE_GAME)
        StepGame();
    else if (m_mode == MODE_EDITOR)
        StepEditor();
    // Comes after the mode's step, so code walking a layer there can call RemoveObject without
    // entries vanishing under it, and before a held screen change is let through.
    RemoveQueuedObjects();
    if (g_middle)
        g_middle->ReleaseScreenChanges();
}

void cBaseWidget::RemoveQueuedObjects()
{
    // By index: a state change may queue further objects.
    for (size_t i = 0; i < m_removalQueue.size(); ++i)
    {
        // The queue is not emptied here, as it holds the removed objects until they are deleted.
        // State -2 marks those already taken out, so later steps pass over them.
        cObject* object = m_removalQueue[i];
        if (object->GetState() == -2)
            continue;
        for (std::vector<cObject*>& layer : m_layers)
            layer.erase(std::remove(layer.begin(), layer.end(), object), layer.end());
        // The negative layer is set before the state change, so SetObjectLayer already refuses to
        // put the object back if the change asks for it.
        object->SetLayer(-1);
        object->SetState(-2);
    }
}

void cBaseWidget::Tick(float dt)
{
    if (m_mode == MODE_GAME || m_mode == MODE_EDITOR)
    {
        TickCamera(dt);
        // Walked by index because a Tick may create objects in the same layer, and growing the
        // vector would invalidate iterators. Objects appended to the layer are ticked in this same
        // pass.
        for (std::vector<cObject*>& layer : m_layers)
            for (size_t i = 0; i < layer.size(); ++i)
                layer[i]->Tick(dt);
    }
    if (g_sceneParticles)
        g_sceneParticles->Update(dt);
}

void cBaseWidget::Activate()
{
    SetMode(MODE_LOADING);
}

void cBaseWidget::Deactivate()
{
    // The mode ends first, so its leave handler still finds the objects that ClearLevel deletes.
    SetMode(MODE_NONE);
    ClearLevel();
    if (g_game && g_game->GetGUI())
        g_game->GetGUI()->HideWnd("level_achieve");
}

int cBaseWidget::OnEvent(int event, intptr_t data)
{
    if (m_mode == MODE_LOADING)
        return OnLoadingEvent(event, data);
    if (m_mode == MODE_GAME)
        return OnGameEvent(event, data);
    if (m_mode == MODE_EDITOR)
        return OnEditorEvent(event, data);
    return 0;
}

int cBaseWidget::SetMode(int mode)
{
    if (mode == m_mode)
        return m_mode;
    // Lives on the stack, so handlers may read it only during the call and must not keep or post
    // its address.
    WidgetModeChange change{m_mode, mode};
    // m_mode still holds the old mode, so OnEvent sends the leave event to that mode's handler;
    // once it is changed below, the enter event goes to the new one. A veto leaves the mode as it
    // was.
    const int veto = OnEvent(WEVT_MODE_LEAVE, reinterpret_cast<intptr_t>(&change));
    if (veto != 0)
        return veto;
    m_mode = mode;
    return OnEvent(WEVT_MODE_ENTER, reinterpret_cast<intptr_t>(&change));
}

// Needs the level's objects to be in place already, since a node finds its owner by id and may
// come before it in the layers. Nodes whose owner is not found stay unattached.
void cBaseWidget::StartLevel()
{
    // The nodes are gathered in a separate list, so AttachNode may change the layers without
    // disturbing the loop.
    std::vector<cObject*> nodes;
    FindObjectsOfType(nodes, OBJ_NODE, -1);
    for (cObject* node : nodes)
        if (cObject* owner = FindObjectById(node->GetData(), -1))
            owner->AttachNode(node);
}

cObject* cBaseWidget::CreateObject(int type, int id)
{
    cObject* object = nullptr;
    switch (type)
    {
    case OBJ_OBJECT:
        object = new cObject(this);
        break;
    case OBJ_DECOR:
        object = new cDecor(this);
        break;
    case OBJ_NODE:
        object = new cNode(this);
        break;
    case OBJ_BACK:
        object = new cBack(this);
        break;
    case OBJ_PARTICLES_DECOR:
        object = new cParticlesDecor(this);
        break;
    case OBJ_FLY_DECOR:
        object = new cFlyDecor(this);
        break;
    case OBJ_COMICS_FRAME:
        object = new cComicsFrame(this);
        object->SetFadeTime(0.5f);
        break;
    case OBJ_MAP_POINT:
        object = new cMapPoint(this);
        break;
    case OBJ_MAP_PATH:
        object = new cMapPath(this);
        break;
    case OBJ_ACHIEVE:
        object = new cAchieve(this);
        break;
    case OBJ_COMICS_TEXT:
        object = new cComicsText(this);
        break;
    default:
        return nullptr;
    }
    // From here the screen owns the object. An unknown type has returned above without using up an
    // id.
    AddObject(object, id);
    return object;
}

void cBaseWidget::AddObject(cObject* object, int id)
{
    if (!object)
        return;
    if (IsLayerIndex(object->GetLayer()))
        m_layers[object->GetLayer()].push_back(object);
    // Id 0 asks for the next free one. After loaded ids 5, 12 and 7 the counter stands at 12, so
    // the next new object gets 13.
    if (id != 0)
    {
        object->SetId(id);
        // Nodes and items link by id: later objects must not repeat a loaded one.
        m_idCounter = std::max(m_idCounter, id);
    }
    else if (m_idCounter == std::numeric_limits<int32_t>::max())
    {
        // A record that claims the last id leaves none to give: no id rather than a wrapped one.
        Log("cBaseWidget", "^5", "No object id is left: a new object gets none");
        object->SetId(0);
    }
    else
        object->SetId(++m_idCounter);
}

void cBaseWidget::RemoveObject(cObject* object)
{
    // Asking twice for the same object queues it once, and the object stays in its layer until the
    // step ends.
    if (object && std::find(m_removalQueue.begin(), m_removalQueue.end(), object) ==
                      m_removalQueue.end())
        m_removalQueue.push_back(object);
}

void cBaseWidget::DeleteAllObjects()
{
    // An object queued since the last step is in both the queue and a layer, while one removed
    // earlier is only in the queue. The set merges the two so that each is deleted exactly once.
    std::unordered_set<cObject*> queued(m_removalQueue.begin(), m_removalQueue.end());
    for (std::vector<cObject*>& layer : m_layers)
    {
        for (cObject* object : layer)
            if (queued.insert(object).second)
                m_removalQueue.push_back(object);
        layer.clear();
    }
    // Destructors may still ask the screen for things (hints, removal): they find it empty.
    std::vector<cObject*> doomed;
    // A destructor that calls RemoveObject then appends to the emptied member queue and not to the
    // list being deleted. Whatever it adds there is discarded at the end.
    doomed.swap(m_removalQueue);
    m_hovered = nullptr;
    m_pressed = nullptr;
    m_selection.clear();
    for (cObject* object : doomed)
        delete object;
    m_removalQueue.clear();
}

void cBaseWidget::ClearLevel()
{
    // Objects go first: a destructor may erase its textures from the registry, as cBack does,
    // which must not happen during the loop over the registry below.
    DeleteAllObjects();
    if (g_sceneParticles)
        g_sceneParticles->Clear();
    if (m_floatingTexts)
        m_floatingTexts->Clear();
    m_hints.clear();
    for (auto& entry : g_textureRegistry)
    {
        vgk::cTexture* texture = entry.second.get();
        // The rfind call tests for a prefix: textures named "loading..." keep their wanted mark,
        // as do those without a colour file.
        if (texture && !texture->GetColorFile().IsEmpty() && entry.first.rfind("loading", 0) != 0)
            texture->SetWanted(false);
    }
    m_idCounter = 0;
    m_tint = 0xFFFFFFFF;
}

std::vector<cObject*>* cBaseWidget::LayerOf(cObject* object)
{
    return object && IsLayerIndex(object->GetLayer()) ? &m_layers[object->GetLayer()] : nullptr;
}

int cBaseWidget::SetObjectLayer(cObject* object, int layer)
{
    if (!object)
        return layer;
    // A removed object stays out of the layers.
    if (object->GetLayer() < 0)
        return object->GetLayer();
    // A request for 14 ends in layer 9, one for -3 in layer 0.
    layer = std::clamp(layer, 0, kLayerCount - 1);
    if (layer == object->GetLayer())
        return layer;
    if (std::vector<cObject*>* list = LayerOf(object))
        list->erase(std::remove(list->begin(), list->end(), object), list->end());
    m_layers[layer].push_back(object);
    object->SetLayer(layer);
    return layer;
}

void cBaseWidget::BringToFront(cObject* object)
{
    std::vector<cObject*>* list = LayerOf(object);
    if (!list)
        return;
    const auto found = std::find(list->begin(), list->end(), object);
    // Only this object changes its place: moving B in A B C D gives A C D B. The end of the list
    // is the front.
    if (found != list->end())
        std::rotate(found, found + 1, list->end());
}

void cBaseWidget::SendToBack(cObject* object)
{
    std::vector<cObject*>* list = LayerOf(object);
    if (!list)
        return;
    const auto found = std::find(list->begin(), list->end(), object);
    if (found != list->end())
        std::rotate(list->begin(), found, found + 1);
}

void cBaseWidget::SortLayer(int layer)
{
    if (!IsLayerIndex(layer))
        return;
    // A stable sort keeps objects of equal height in their present order, so they do not swap
    // places from one sort to the next.
    std::stable_sort(m_layers[layer].begin(), m_layers[layer].end(), CompareObjectDepth);
}

int cBaseWidget::FindObjectsOfTypes(std::vector<cObject*>& out, const int* types, int layer)
{
    out.clear();
    if (!types)
        return 0;
    WalkLayers(m_layers, layer, [&](cObject* object) {
        for (const int* type = types; *type != 0; ++type)
            if (object->IsKindOf(*type))
                out.push_back(object);
    });
    return static_cast<int>(out.size());
}

int cBaseWidget::FindObjectsOfType(std::vector<cObject*>& out, int type, int layer)
{
    out.clear();
    // IsKindOf also answers for base kinds, so a search for OBJ_OBJECT returns a cBack too.
    // Objects queued for removal are still found until the step ends.
    WalkLayers(m_layers, layer, [&](cObject* object) {
        if (object->IsKindOf(type))
            out.push_back(object);
    });
    return static_cast<int>(out.size());
}

int cBaseWidget::FindObjectsByName(std::vector<cObject*>& out, const std::string& name, int layer)
{
    out.clear();
    WalkLayers(m_layers, layer, [&](cObject* object) {
        if (object->GetName() == name)
            out.push_back(object);
    });
    return static_cast<int>(out.size());
}

int cBaseWidget::FindObjectsByTypeName(std::vector<cObject*>& out, const std::string& typeName,
                                       int layer)
{
    out.clear();
    WalkLayers(m_layers, layer, [&](cObject* object) {
        if (object->GetTypeName() == typeName)
            out.push_back(object);
    });
    return static_cast<int>(out.size());
}

cObject* cBaseWidget::FindObjectById(int id, int layer)
{
    cObject* found = nullptr;
    WalkLayers(m_layers, layer, [&](cObject* object) {
        // The walk cannot stop early, so the first match in layer order is kept and later ones are
        // ignored.
        if (!found && object->GetId() == id)
            found = object;
    });
    return found;
}

cBatch* cBaseWidget::GetBatch()
{
    return g_middle ? g_middle->GetBatch() : nullptr;
}

void cBaseWidget::RequireSprite(const std::string& spriteName)
{
    if (g_middle)
        WantTexture(g_middle->GetSpriteInfoEx(spriteName).texture, false);
}

void cBaseWidget::PostEvent(int event, intptr_t param)
{
    // The parameter is stored as a bare number, so an address passed in it must stay valid until
    // the delivery.
    m_posted.push_back(PostedWidgetEvent{event, param});
}

void cBaseWidget::DeliverPostedEvents()
{
    // By index and by copy: handlers may post more, which arrive in this same delivery.
    for (size_t i = 0; i < m_posted.size(); ++i)
    {
        // A handler that posts can make the vector move its storage, which would leave a reference
        // dangling. One that posts a new event on every delivery would keep this loop running
        // forever.
        const PostedWidgetEvent posted = m_posted[i];
        OnGameEvent(posted.event, posted.param);
    }
    m_posted.clear();
}

int cBaseWidget::OnObjectClicked(cObject*)
{
    return 0;
}

void cBaseWidget::BeginCutscene()
{
    // The flags are set, not counted, so a single EndCutscene undoes several calls of
    // BeginCutscene.
    m_flags |= WFLAG_PAUSED | WFLAG_NO_HOVER;
    m_barDirection = 1.0f;
}

void cBaseWidget::EndCutscene()
{
    m_flags &= ~(WFLAG_PAUSED | WFLAG_NO_HOVER);
    m_barDirection = -1.0f;
}

const std::vector<cObject*>& cBaseWidget::GetLayer(int layer) const
{
    return IsLayerIndex(layer) ? m_layers[layer] : kNoObjects;
}
