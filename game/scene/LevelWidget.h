#pragma once
// The played-level form of the screen base: the resource stock, the cell grid with its path
// finder, the order queue, the talk scene, the one-shot sprite effects, the sprites game
// objects draw over themselves, and the area and highlight markers with the grid editor.

#include "game/framework/LevelScreen.h"
#include "game/framework/SpriteAnim.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/CellGeometry.h"
#include "game/scene/LevelGrid.h"
#include "game/scene/Resources.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class cGameObject;
class cMan;
class cRenderArea;
class cRenderHighlight;
class cSpriteEffectList;

// One ordered object and the unit that took the order (none until dispatched).
struct cOrder
{
    cGameObject* target = nullptr;
    // The clicked part: 1 the body, 2 and 3 a building's buttons; 1 or less marks the target.
    int32_t kind = 0;
    cMan* unit = nullptr;
};

struct TalkLine
{
    int32_t side = 0;  // 0 left, 1 right
    std::string face;
    std::string eye;
    std::string mouth;
    std::string textKey;
};

class cLevelWidget : public cBaseWidget, public cTalkLevel, public cHoverScreen
{
public:
    // The area editing tool of the level palette.
    static constexpr int kAreaTool = 11;

    cLevelWidget();

    ~cLevelWidget() override;
    void SetLevelName(const std::string& name) override;
    // After the objects, the grid record, then a marker of each kind when the level has none.
    void LoadLevel(cByteBuffer& buffer, int version) override;
    void SaveLevel(cByteBuffer& buffer, int version) override;
    void StartLevel() override;
    cObject* CreateObject(int type, int id) override;
    void ClearLevel() override;
    void SetWorldSize(float w, float h) override;
    void StepLoading() override;
    void StepGame() override;
    int OnGameEvent(int event, intptr_t data) override;
    int OnModeEntered() override;
    int OnModeLeaving() override;
    void DrawEditor(cBatch* batch) override;
    bool IsEditing() override;
    // Tab and R also store the scene into its level buffer and load it again from there.
    int OnEditorKeyDown(int key) override;
    int OnEditorMouseDown(int button) override;
    int OnEditorMouseMove(intptr_t packedPosition) override;
    // The level palette's pages and the level's actions.
    int OnEditorCommand(int tool, const std::string& command, int value) override;

    // Added after the last operation of cBaseWidget, in this order.
    virtual vec2 GetCellSize() const;
    virtual void DrawGrid();
    // Work's bar fills towards its end mark; a fire's bar is the burning time left, in red,
    // running down.
    virtual void DrawProgressBar(const vec2& centre, float fraction);
    virtual void SetCellKindAt(const GridCell& cell, int32_t kind);
    virtual void SetCellKind(int32_t column, int32_t row, int32_t kind);
    virtual int32_t GetCellKind(int32_t column, int32_t row) const;
    virtual void DrawBurnBar(const vec2& centre, float left);
    virtual int32_t GetCellKindAt(const GridCell& cell) const;
    virtual float KindToCost(int32_t kind) const;
    virtual int32_t CostToKind(float cost) const;
    virtual void SetCellBlockedAt(const GridCell& cell, bool occupied);
    virtual void SetCellBlocked(int32_t column, int32_t row, bool occupied);
    virtual bool IsCellBlockedAt(const GridCell& cell) const;
    virtual bool IsCellBlocked(int32_t column, int32_t row) const;
    virtual void CellsToPoints(const std::vector<GridCell>& cells, std::vector<vec2>& points) const;
    virtual cObject* FindObjectByName(const std::string& name, int layer);
    // The points are appended; the first becomes the object's own position.
    virtual bool FindPathToCell(std::vector<vec2>& out, cObject* object, const GridCell& goal,
                                bool smooth);
    virtual bool FindPathBetween(std::vector<vec2>& out, cObject* a, cObject* b, bool smooth);
    // Whether FindPathBetween would find a path, from regions labelled once (LabelRegions) for
    // many questions against the same grid.
    cPathRegions LabelRegions() const { return cPathRegions(m_grid.GetGrid()); }
    bool CanReachBetween(const cPathRegions& regions, cObject* a, cObject* b) const;
    virtual bool FindRandomWalk(std::vector<vec2>& out, cObject* object);
    virtual float GetPathLength(const std::vector<vec2>& points) const;
    virtual void FindFreeCellNear(GridCell& out, cObject* object) const;
    virtual void FindFreeCell(GridCell& out, const GridCell& cell) const;
    virtual bool FindPathToObject(cMan* unit, cObject* target, int32_t part);
    virtual void GetCellCorners(int32_t column, int32_t row, vec2* corner0, vec2* corner1,
                                vec2* corner2, vec2* corner3) const;
    virtual void ResizeGrid();
    virtual void GetGridAxes(vec2& origin, vec2& columnAxis, vec2& rowAxis) const;
    virtual void GetCellCenter(vec2& out, const GridCell& cell) const;
    virtual bool IsCellSelected(int32_t column, int32_t row) const;
    virtual void WorldToCell(GridCell& out, const vec2& point) const;
    virtual bool IsPointOnObjectCells(cObject* object, const vec2& point) const;
    virtual void GetObjectCell(GridCell& out, cObject* object) const;
    virtual bool IsCellOnObject(cObject* object, const GridCell& cell) const;
    virtual void DrawQuad(const vec2& corner0, const vec2& corner1, const vec2& corner2,
                          const vec2& corner3, uint32_t color);
    virtual void FillCells(const GridCell& start, int32_t kind);
    virtual int CollectObjectsOfType(std::vector<cObject*>& out, int type, int layer);
    // False, outputs untouched, for an object left of or below the grid.
    virtual bool GetObjectCellRange(cObject* object, GridCell& min, GridCell& max) const;
    // A missing amount counts as 0.
    virtual bool HasResources(const cResources& amounts) const;
    virtual bool PayResources(const cResources& amounts);
    virtual void AddResources(const cResources& amounts);
    virtual void ShowObjectHint(cGameObject* object, const std::string& text, float delay);
    // A refusal's popup, every half second of its wait: its words kept true, or the
    // refusal ended once it no longer holds. Nothing here.
    virtual void RefreshRefusal(cGameObject* object);
    // The refusal is over: the hover text under the cursor, else no popup.
    void EndRefusal(cGameObject* object);
    // The size of the progress bar drawn over working objects.
    vec2 GetProgressBarSize() const;
    void GetHintAvoid(const cHintPopup& popup, std::vector<rect>& own,
                      std::vector<rect>& neighbours) override;
    virtual void ClearTalk();
    virtual void AddTalkLine(int32_t side, const std::string& speaker, const std::string& textKey);
    virtual void AddAnimatedTalkLine(int32_t side, const std::string& speaker,
                                     const std::string& eyeVariant, const std::string& textKey);
    bool IsTalkOver() const override;
    void NextTalkLine() override;
    virtual void StartTalk();
    void EndTalk() override;
    // The tutorial hint keeps objects under its frame from reacting to the pointer.
    void SetHoverBlocked(bool blocked) override;
    void DropHover() override;
    virtual int32_t GetDirectionSector(const vec2& vector, uint32_t count) const;
    virtual bool QueueOrder(cGameObject* target, int32_t kind);
    virtual void ClearOrders();
    // The order procedure's test: the code a click on that part of the target would answer
    // now. Here the target's own check and then the stock for its price: the one place an
    // order asks the stock (paying only takes it).
    virtual int32_t TestOrder(cGameObject* target, int32_t part);
    // TestOrder allows it; showHint: the refusal's hint is shown as for a click.
    virtual bool CanGiveOrder(cGameObject* target, int32_t part, bool showHint);
    virtual void ProcessOrders();
    virtual int32_t GetQueuedOrderCount(cGameObject* target);
    // The goal list belongs to the played level; clearing the level empties it through this.
    virtual void ClearGoals();
    // The scene into the level buffer of the profile's current level, and back from it (then
    // started); both warn and change nothing when that level does not exist.
    virtual void StoreLevel();
    virtual bool ReloadLevel();
    // False once the last LoadLevel met damage: objects that stopped early, a grid short or
    // not read.
    bool IsLevelRecordWhole() const { return m_levelRecordWhole; }

    const cResources& GetStock() const { return m_stock; }
    cResources& GetStock() { return m_stock; }
    cLevelGrid& GetLevelGrid() { return m_grid; }
    const cLevelGrid& GetLevelGrid() const { return m_grid; }
    const std::vector<GridCell>& GetFreeCells() const { return m_grid.GetFreeCells(); }
    const GridCell& GetSelectionAnchor() const { return m_selectionAnchor; }
    const GridCell& GetSelectionEnd() const { return m_selectionEnd; }
    void SetGridShown(bool shown) { m_showGrid = shown; }
    void SetOpenInEditor(bool open) { m_openInEditor = open; }
    cRenderHighlight* GetHighlightMarker() const { return m_highlightMarker; }
    void SetHighlightMarker(cRenderHighlight* marker) { m_highlightMarker = marker; }
    cRenderArea* GetAreaMarker() const { return m_areaMarker; }
    const std::list<cOrder>& GetOrders() const { return m_orders; }
    std::list<cOrder>& GetOrders() { return m_orders; }
    const std::vector<TalkLine>& GetTalkLines() const { return m_talkLines; }
    const cSpriteAnim& GetTargetMark() const { return m_targetMark; }
    cSpriteEffectList& GetSpriteEffects() { return *m_spriteEffects; }

protected:
    cCellGeometry Geometry() const { return {m_gridOrigin, GetCellSize()}; }

    cResources m_stock;
    cLevelGrid m_grid;
    cSpriteInfoEx m_progressSprite;
    cSpriteInfoEx m_burnSprite;
    vec2 m_gridOrigin;
    GridCell m_selectionAnchor;
    GridCell m_selectionEnd;
    bool m_showGrid = false;
    bool m_openInEditor = false;
    cRenderHighlight* m_highlightMarker = nullptr;
    cRenderArea* m_areaMarker = nullptr;
    std::list<cOrder> m_orders;
    std::vector<TalkLine> m_talkLines;
    int32_t m_talkIndex = 0;
    cSpriteAnim m_targetMark;
    std::unique_ptr<cSpriteEffectList> m_spriteEffects;

    // The profile's current level when its buffer exists (and, with needsRecord, holds a record:
    // the editor opens empty levels, play cannot), else -1 with a warning.
    int CurrentLevelIndex(const char* what, bool needsRecord) const;
    // Asked by ReloadLevel between the load and the start; the editor starts whatever it read.
    virtual bool CanStartLoadedLevel() { return true; }

    bool m_levelRecordWhole = true;

private:
    // The sprite's first frame, over it the fraction of its second from the left, and its third,
    // when it has one, centred on the fill's end.
    void DrawBar(const cSpriteInfoEx& sprite, const vec2& centre, float fraction);
    // The area tool's keys; every other key is consumed while the tool is active.
    int EditCellKinds(int key);
    // Fills the palette with the page; false for a name that is not a page.
    bool FillLevelPalette(const std::string& page);
    // The editor's level actions; false for a name that is not one.
    bool RunLevelAction(const std::string& action);

    // A talk whose window lacks its controls cannot be shown: it is over, and the level goes on
    // under its HUD instead of waiting without a window.
    void SkipTalk();
    // The cells of the first points of a's and b's routes; false when either has none.
    bool RouteEndCells(cObject* a, cObject* b, GridCell& start, GridCell& goal) const;
    // The cells of a search from start to goal as points; false, nothing appended, without one.
    bool AppendCellPath(std::vector<vec2>& out, const GridCell& start, const GridCell& goal,
                        bool smooth);
};
