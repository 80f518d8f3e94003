#pragma once
// The application with a 1024 x 768 back buffer and GUI, a screen on the screen base, sprites
// and fonts made in memory, the cursor set by the test, and the run's log.

#include "compat/win32/Win32Test.h"
#include "engine/files/FilePath.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/render/Font.h"
#include "engine/render/FontRegistry.h"
#include "engine/render/Render.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/SpriteInfo.h"
#include "game/framework/tests/AppFixture.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// An object that reports what reaches it and is hit where the test says.
class cProbeObject : public cObject
{
public:
    explicit cProbeObject(cBaseWidget* owner, int32_t typeId = OBJ_OBJECT)
        : cObject(owner), m_typeId(typeId)
    {
    }
    int32_t GetTypeId() const override { return m_typeId; }
    bool IsKindOf(int32_t type) const override { return type == m_typeId || cObject::IsKindOf(type); }
    int32_t HitTest(const vec2& point) override { return area.Contains(point) ? part : 0; }
    int32_t OnMessage(int32_t message, intptr_t data) override
    {
        messages.push_back(message);
        if (message == OBJMSG_STATE && vetoState)
            return 1;
        return cObject::OnMessage(message, data);
    }
    bool Load(cByteBuffer& buffer, int32_t version) override
    {
        return cObject::Load(buffer, version) && !refuseLoad;
    }
    void Init(const std::string& typeName) override
    {
        ++inits;
        cObject::Init(typeName);
    }
    void RenderEditor() override { ++editorRenders; }

    rect area;
    int32_t part = 1;
    bool vetoState = false;
    bool refuseLoad = false;
    int inits = 0;
    int editorRenders = 0;
    std::vector<int32_t> messages;

private:
    int32_t m_typeId;
};

// A screen whose factory adds probe objects for the types given, after the base's own.
class cProbeScreen : public cBaseWidget
{
public:
    explicit cProbeScreen(const std::string& name = "probe") : cBaseWidget(name) {}

    cObject* CreateObject(int type, int id) override
    {
        // The listed types are probes even where the screen base makes a real class.
        for (int known : probeTypes)
            if (known == type)
            {
                auto* object = new cProbeObject(this, type);
                AddObject(object, id);
                return object;
            }
        return cBaseWidget::CreateObject(type, id);
    }
    int OnGameEvent(int event, intptr_t data) override
    {
        gameEvents.emplace_back(event, data);
        if (onGameEvent)
            onGameEvent(event, data);
        return cBaseWidget::OnGameEvent(event, data);
    }
    int OnModeLeaving() override { return leaveVeto; }
    int OnObjectClicked(cObject* object) override
    {
        clicked.push_back(object);
        return 0;
    }

    cHintStyle& HintStyle() { return m_hintStyle; }
    void SetSelection(std::vector<cObject*> selection) { m_selection = std::move(selection); }
    void SetScrollVelocity(const vec2& v) { m_scrollVelocity = v; }
    const vec2& ScrollVelocity() const { return m_scrollVelocity; }
    void SetTargetZoom(float zoom) { m_targetZoom = zoom; }
    void MakeFloatingTexts(const std::string& font);
    float BarHeight() const { return m_barHeight; }
    int32_t LoadedCount() const { return m_loadedCount; }
    void OnDrawLayer(cBatch* batch, int layer) override
    {
        drawnLayers.push_back(layer);
        cBaseWidget::OnDrawLayer(batch, layer);
    }

    std::vector<int> probeTypes;
    std::vector<std::pair<int, intptr_t>> gameEvents;
    std::function<void(int, intptr_t)> onGameEvent;
    std::vector<cObject*> clicked;
    std::vector<int> drawnLayers;
    int leaveVeto = 0;
};

class SceneTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        g_render->FullViewport() = cRenderViewport{0, 0, 1024, 768};
        game->GetGUI()->SetClientRect(0, 0, 1024, 768);
        SetCursor(-100, -100);
        screen = new cProbeScreen();
    }
    void TearDown() override
    {
        Win32Test_Reset();
        g_spriteInfoMap.clear();
        g_textureRegistry.clear();
        g_fontRegistry.clear();
        AppTest::TearDown();
    }

    // Client pixels; with a 1024 x 768 client the virtual point is (x, 768 - y).
    static void SetCursor(int x, int y) { Win32Test_SetCursorClientPos(x, y); }
    static void SetCursorVirtual(float x, float y)
    {
        SetCursor(static_cast<int>(x), static_cast<int>(768.0f - y));
    }

    // A sprite of n frames w x h at the fps over a file texture of the same name.
    static vgk::cTexture* AddSprite(const std::string& name, int frames, float fps,
                                    float w = 10.0f, float h = 10.0f)
    {
        vgk::cTexture* texture =
            RegisterTextureFile(name, cFilePath("{StaticPath}/" + name + ".png"), cFilePath());
        cTextureInfoEx* info = cTextureInfoEx::Create(name);
        std::vector<cTextureInfoExNode> nodes(frames);
        for (cTextureInfoExNode& node : nodes)
        {
            node.dx = w / 2.0f;
            node.w = w;
            node.h = h;
            node.cu = w;
            node.cv = h;
        }
        info->SetTexture(texture);
        info->SetFrames(fps, nodes.data(), frames);
        return texture;
    }

    // Glyphs of 8 units for letters and digits, 4 for a space; 16 high.
    static vgk::cFont* AddFont(const std::string& name)
    {
        auto font = std::make_shared<vgk::cFont>();
        font->Init(name, "", 0, 16.0f);
        for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789+-$"))
            font->AddSymbol(8.0f, std::string(1, c), rect{}, 0.0f, 8.0f);
        font->AddSymbol(0.0f, " ", rect{}, 0.0f, 4.0f);
        g_fontRegistry[name] = font;
        return font.get();
    }

    // The popups' look over the test font: "abcd" makes a box of 52 x 36.
    void UseHintStyle(cBaseWidget* widget)
    {
        AddFont("hint");
        vgk::cWindow* window = game->GetGUI()->CreateWnd("hint", nullptr);
        auto* label = new vgk::cLabelCtrl(window, "text");
        label->SetFont("hint", 0);
        label->SetRect(10, 5, 80, 30, 0);
        (new vgk::cFrameCtrl(window, "frame"))->SetRect(0, 0, 100, 50, 0);
        widget->SetHintStyle("hint", "text", "frame");
    }

    cProbeObject* AddProbe(int layer, const rect& area = rect{}, int32_t part = 1)
    {
        auto* object = new cProbeObject(screen);
        object->SetLayer(layer);
        object->area = area;
        object->part = part;
        screen->AddObject(object, 0);
        return object;
    }

    // Whether the run's log holds the text (the HTML log is read back without markup).
    bool LogHas(const std::string& text) const;

    cProbeScreen* screen = nullptr;
};
