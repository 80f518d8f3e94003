#pragma once
// The base of every screen that shows a scene read from a level record: a mode (loading, game,
// editor) that routes drawing, the fixed step and input; ten object layers with deferred
// removal and an object factory; a camera over the virtual 1024 x 768 screen; hint popups,
// floating texts and the cutscene bars; and posted events delivered at the end of a game step.

#include "engine/base/MathTypes.h"
#include "engine/platform/Widget.h"
#include "game/framework/LevelScreen.h"
#include "game/scene/HintPopup.h"
#include "game/scene/WidgetTypes.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class cBatch;
class cByteBuffer;
class cFloatingTextList;
enum class eStockChange;
class cObject;

namespace vgk
{
class cCtrl;
class cFont;
class cTexture;
}  // namespace vgk

// The look of a screen's hint popups, taken from a label and a 9-slice frame control.
struct cHintStyle
{
    vgk::cFont* font = nullptr;  // none: the screen shows no hints
    uint32_t textColor = 0xFFFFFFFF;
    rect labelRect;
    int32_t align = 9;
    vgk::cTexture* frameTexture = nullptr;
    rect frameRect;
    rect frameUV;
    vec2 frameBorder;
    vec2 frameUVBorder;
};

struct cEdgeMargins
{
    float left = 10.0f;
    float right = 10.0f;
    float top = 10.0f;
    float bottom = 10.0f;
};

class cBaseWidget : public vgk::cWidget, public cEditorScreen, public cEditorCommandTarget
{
public:
    static constexpr int kLayerCount = 10;

    explicit cBaseWidget(const std::string& name);

    // The virtual operations keep this slot order; derived screens append theirs.
    ~cBaseWidget() override;
    void Draw() override;
    void Step() override;
    void Tick(float dt) override;
    void Activate() override;
    void Deactivate() override;
    int OnEvent(int event, intptr_t data) override;
    // The handler of the current mode may veto with a non-zero reply, which is returned.
    virtual int SetMode(int mode);
    void SetLevelName(const std::string& name) override;
    virtual void LoadLevel(cByteBuffer& buffer, int version);
    virtual void SaveLevel(cByteBuffer& buffer, int version);
    virtual void StartLevel();
    virtual cObject* CreateObject(int type, int id);
    virtual void AddObject(cObject* object, int id);
    virtual void RemoveObject(cObject* object);
    virtual void ClearLevel();
    virtual int SetObjectLayer(cObject* object, int layer);
    virtual void BringToFront(cObject* object);
    virtual void SendToBack(cObject* object);
    virtual void SortLayer(int layer);
    // Layer -1 (any negative) walks all ten layers, 10 or more finds nothing. types ends at 0.
    virtual int FindObjectsOfTypes(std::vector<cObject*>& out, const int* types, int layer);
    virtual int FindObjectsOfType(std::vector<cObject*>& out, int type, int layer);
    virtual int FindObjectsByName(std::vector<cObject*>& out, const std::string& name, int layer);
    virtual int FindObjectsByTypeName(std::vector<cObject*>& out, const std::string& typeName,
                                      int layer);
    virtual cObject* FindObjectById(int id, int layer);
    virtual cBatch* GetBatch();
    virtual void SetTint(uint32_t tint) { m_tint = tint; }
    virtual uint32_t GetTint() { return m_tint; }
    virtual void RequireSprite(const std::string& spriteName);
    virtual void UpdateCamera();
    virtual vec2 ClientToScreen(const vec2& client);
    virtual vec2 ScreenToWorld(const vec2& point);
    virtual rect WorldToScreenRect(const rect& area);
    virtual vec2 WorldToScreen(const vec2& point);
    virtual vec2 GetCursorWorldPos();
    virtual void SetWorldSize(float w, float h);
    virtual void SetScroll(float x, float y);
    virtual void SetZoom(float zoom);
    virtual void DrawHint(const cHintPopup& popup);
    // The screen box of a popup beside its anchor: turned to the other side at the screen's
    // right and top, on the screen, and off the areas the screen keeps clear, off what its
    // object shows, off the popups drawn before it in this frame and, where it can, off the
    // objects around.
    rect PlaceHint(const cHintPopup& popup);
    // Screen areas object popups stay off (panels, a tutorial arrow); none by default.
    virtual void GetHintKeepClear(std::vector<rect>& areas) const;
    // Screen areas of one popup's own object and of its neighbours; none by default.
    virtual void GetHintAvoid(const cHintPopup& popup, std::vector<rect>& own,
                              std::vector<rect>& neighbours);
    virtual HintHandle AddHintAt(const std::string& text, const vec2& point);
    virtual HintHandle AddHint(const std::string& text, const rect& anchor);
    virtual void SetHintText(HintHandle handle, const std::string& text);
    virtual void RemoveHint(HintHandle handle);
    // Gone at once, without fading: for a popup another takes the place of.
    void DropHint(HintHandle handle);
    // The popups still fading out, gone at once.
    void DropFadingHints();
    virtual void SetHintStyle(const std::string& window, const std::string& label,
                              const std::string& frame);
    virtual void AddFloatingText(const std::string& text, const vec2& point, eStockChange change);
    virtual void DrawLoading(cBatch* batch);
    virtual void StepLoading();
    virtual int OnLoadingEvent(int event, intptr_t data);
    virtual void DrawGame(cBatch* batch);
    virtual void OnDrawLayer(cBatch* batch, int layer);
    virtual void OnDrawOverlay(cBatch* batch);
    virtual void StepGame();
    // Loads the pictures wanted since the loading mode ended.
    void LoadLateWantedTextures();
    virtual int OnGameEvent(int event, intptr_t data);
    virtual int OnModeEntered();
    // 0 lets the game mode end.
    virtual int OnModeLeaving();
    virtual void PostEvent(int event, intptr_t param);
    virtual int OnObjectClicked(cObject* object);
    virtual void BeginCutscene();
    virtual void EndCutscene();
    virtual void EdgeScroll();
    virtual void DrawEditor(cBatch* batch);
    virtual void StepEditor();
    virtual int OnEditorEvent(int event, intptr_t data);
    virtual bool IsEditing() { return m_mode == MODE_EDITOR; }
    int SendEditorCommand(int tool, const std::string& command, int value) override;
    virtual void ClearPalette();
    virtual void AddPaletteItem(const std::string& image, int tool, const std::string& command,
                                int frame);
    virtual void SetToolbarItemState(const std::string& toolbar, int item, bool pressed);
    virtual void ResetToolbar(const std::string& toolbar);
    virtual void BuildEditorToolbar();
    virtual int FindObjectsAt(std::vector<cObject*>& out, const vec2& point);
    virtual int FindObjectsInRect(std::vector<cObject*>& out, const rect& area);
    virtual void ToggleObjectsAt(std::vector<cObject*>& selection, const vec2& point);
    virtual bool IsOverObjects(const std::vector<cObject*>& list, const vec2& point);
    virtual int OnEditorKeyDown(int key);
    virtual int OnEditorMouseDown(int button);
    virtual int OnEditorMouseUp(int button);
    virtual int OnEditorMouseMove(intptr_t packedPosition);
    virtual int OnEditorCommand(int tool, const std::string& command, int value);

    // What the editor's dialogs change; a layer outside 0 to 9 is neither frozen nor hidden,
    // and an index outside the selection reads empty fields and changes nothing.
    bool IsLayerFrozen(int layer) const override;
    void SetLayerFrozen(int layer, bool frozen) override;
    bool IsLayerHidden(int layer) const override;
    void SetLayerHidden(int layer, bool hidden) override;
    int GetSelectionCount() const override { return static_cast<int>(m_selection.size()); }
    cObjectFields GetSelectedFields(int index) const override;
    void SetSelectedFields(int index, const cObjectFields& fields) override;
    std::string GetLevelName() const override { return m_levelName; }

    int GetMode() const { return m_mode; }
    int32_t GetIdCounter() const { return m_idCounter; }
    const std::vector<cObject*>& GetLayer(int layer) const;
    const std::vector<cObject*>& GetRemovalQueue() const { return m_removalQueue; }
    cObject* GetHovered() const { return m_hovered; }
    const std::vector<cObject*>& GetSelection() const { return m_selection; }
    int32_t GetTool() const { return m_tool; }
    const std::string& GetToolTypeName() const { return m_toolTypeName; }
    int32_t GetEditorFlags() const { return m_editorFlags; }
    const rect& GetRubberBand() const { return m_rubberBand; }
    int32_t GetHoveredPart() const { return m_hoveredPart; }
    // The object the pointer would hover at the world point (the last hit in layer order):
    // what a press there lands on.
    cObject* FindHoverAt(const vec2& point, int32_t& part);
    const mat4& GetViewMatrix() const { return m_view; }
    const vec2& GetScroll() const { return m_scroll; }
    float GetZoom() const { return m_zoom; }
    const vec2& GetWorldSize() const { return m_worldSize; }
    int32_t GetFlags() const { return m_flags; }
    int32_t GetLayerBlend(int layer) const { return IsLayerIndex(layer) ? m_layerBlend[layer] : BLEND_OFF; }
    void SetLayerBlend(int layer, int32_t mode)
    {
        if (IsLayerIndex(layer))
            m_layerBlend[layer] = mode;
    }
    const std::list<cHintPopup>& GetHints() const { return m_hints; }
    // The screen boxes of the popups the last frame drew, in drawing order.
    const std::vector<rect>& GetPlacedHints() const { return m_placedHints; }
    // The popup a handle reaches, or null once it was removed or deleted.
    const cHintPopup* FindHint(HintHandle handle) const;

protected:
    cHintPopup* FindHintPopup(HintHandle handle);
    // Frame and lines of a popup in its screen box, the lines on whole pixels when asked.
    void DrawHintBox(const cHintPopup& popup, const rect& box, bool snapLines);
    bool IsLayerIndex(int layer) const { return layer >= 0 && layer < kLayerCount; }
    // The cursor in the virtual 1024 x 768 screen.
    vec2 GetCursorScreenPos();
    // Neither frozen nor hidden: the editor may pick its objects.
    bool IsLayerPickable(int layer) const;

    int32_t m_mode = MODE_NONE;
    std::string m_levelName;
    int32_t m_idCounter = 0;
    // False once the last LoadLevel stopped before the end of its object records.
    bool m_objectRecordsComplete = true;
    std::vector<cObject*> m_layers[kLayerCount];
    std::vector<cObject*> m_removalQueue;
    cObject* m_hovered = nullptr;
    int32_t m_hoveredPart = 0;
    int32_t m_layerBlend[kLayerCount] = {BLEND_OFF,   BLEND_ALPHA, BLEND_ALPHA, BLEND_ALPHA,
                                         BLEND_ALPHA, BLEND_ALPHA, BLEND_ALPHA, BLEND_ALPHA,
                                         BLEND_ALPHA, BLEND_ALPHA};
    uint32_t m_tint = 0xFFFFFFFF;
    vec2 m_worldSize{1024.0f, 768.0f};
    mat4 m_view;
    vec2 m_scroll{512.0f, 384.0f};
    vec2 m_scrollVelocity;
    float m_zoom = 1.0f;
    float m_targetZoom = 1.0f;
    std::list<cHintPopup> m_hints;
    std::vector<rect> m_placedHints;  // the boxes drawn so far in this frame
    cHintStyle m_hintStyle;
    int32_t m_loadedCount = 0;
    std::string m_pendingTexture;
    uint32_t m_wantedMarksLoaded = 0;  // the wanted marks the loaded pictures answer
    vgk::cCtrl* m_progress = nullptr;
    int32_t m_flags = 0;
    vec2 m_clickStart;
    float m_clickDistance = 0.0f;
    // What the press landed on: the release clicks it while the pointer is still on it, even
    // when something else has moved over it since (flames rising from the tree beside).
    cObject* m_pressed = nullptr;
    float m_barHeight = 0.0f;
    float m_barDirection = 0.0f;
    std::unique_ptr<cFloatingTextList> m_floatingTexts;
    std::vector<PostedWidgetEvent> m_posted;
    cEdgeMargins m_edgeMargins;
    int32_t m_editorFlags = EFLAG_SHOW_INFO;
    std::vector<cObject*> m_selection;
    int32_t m_tool = 0;
    std::string m_toolTypeName;
    vec2 m_lastCursorWorld;
    rect m_rubberBand;
    std::unique_ptr<cByteBuffer> m_clipboard;
    vec2 m_pasteOffset;
    uint8_t m_frozenLayers[kLayerCount] = {};
    uint8_t m_hiddenLayers[kLayerCount] = {};

    void UpdateHover(cObject* candidate, int32_t part);

private:
    void RemoveQueuedObjects();
    void DeleteAllObjects();
    void DeliverPostedEvents();
    // Zoom easing and scroll inertia of the frame.
    void TickCamera(float dt);
    void FadeHints();
    void StepCutsceneBars();
    // The editor's frame-rate and particle lines in screen space.
    void DrawEditorInfoLines(cBatch* batch);
    void CopySelection();
    void PasteClipboard();
    void AttachSelectedNodes();
    std::vector<cObject*>* LayerOf(cObject* object);

    HintHandle m_lastHintHandle = 0;
};
