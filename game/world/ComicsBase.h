#pragma once
// The invisible assembly point of the scripted intro: persons sent there go inside and are not
// counted by the base. Only the editor shows it, as a marked box.

#include "game/world/EditorBox.h"

class cComicsBase : public cEditorBox
{
public:
    explicit cComicsBase(cBaseWidget* owner) : cEditorBox(owner, "PPL") {}

    int32_t GetTypeId() const override { return OBJ_COMICS_BASE; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_COMICS_BASE || cGameObject::IsKindOf(type);
    }
};
