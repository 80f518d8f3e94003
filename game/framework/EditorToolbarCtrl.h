#pragma once
// The level editor's palette: one row of square icons; pressing one sends an editor command
// to the current screen.

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/ListCtrl.h"
#include "game/framework/LevelScreen.h"
#include "game/framework/SpriteInfo.h"

#include <string>

class cEditorToolbarCtrl;

class cEditorToolbarItemCtrl : public vgk::cImageCtrl
{
public:
    explicit cEditorToolbarItemCtrl(cEditorToolbarCtrl* owner);

    // Messages are answered as by any control.
    void Draw() override;
    const char* GetClassName() const override { return "cEditorToolbarItemCtrl"; }

    int itemData = 0;
    std::string itemName;
    cEditorToolbarCtrl* owner;
    cSpriteInfoEx frameSprite;
};

class cEditorToolbarCtrl : public vgk::cListCtrl
{
public:
    cEditorToolbarCtrl(vgk::cWindow* window, const std::string& name);

    int OnMessage(int message, int p1, int p2) override;
    void Refresh() override;
    // Cells are square, as high as the toolbar, whatever the parts.
    void SetRect(float x, float y, float w, float h, int parts) override;
    int GetVisibleCount() const override;
    const char* GetClassName() const override { return "cEditorToolbarCtrl"; }

    // One frame of a sprite, or a whole texture of that name; nothing when neither exists.
    virtual void AddItem(const std::string& name, int itemData, const std::string& itemName,
                         int frame);
};
