#pragma once
// A picture story page by page: a frame that shows one picture of a list at a time and
// cross-fades to the next, and a caption that shows one localised text of a list at a time,
// wrapped to 900 units and centred on its position. Both turn a page on OBJMSG_NEXT_PAGE and
// answer 1 when there is no next page. In the editor both are labelled boxes.

#include "game/scene/Object.h"

#include <string>
#include <vector>

namespace vgk
{
class cFont;
}

class cComicsFrame : public cObject
{
public:
    explicit cComicsFrame(cBaseWidget* owner) : cObject(owner) {}

    void RenderEditor() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_COMICS_FRAME; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_COMICS_FRAME; }
    // The picture's bounds, or 512 x 512 about the position without one.
    rect GetBounds(int32_t frame) const override;
    // Sprite names joined by ";" become the pages "0", "1", ...
    virtual void SetPages(const std::string& pages);
};

class cComicsText : public cObject
{
public:
    explicit cComicsText(cBaseWidget* owner) : cObject(owner) {}

    void Render() override;
    void RenderEditor() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_COMICS_TEXT; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_OBJECT || type == OBJ_COMICS_TEXT; }
    // A tag "r;g;b" gives the caption that colour, independent of the scene tint.
    void Init(const std::string& typeName) override;
    rect GetBounds(int32_t frame) const override;
    // Locale keys joined by ";" become the pages, shown in the font of that name.
    virtual void SetText(const std::string& fontName, const std::string& keys);

    const vgk::cFont* GetFont() const { return m_font; }
    const std::vector<std::string>& GetPages() const { return m_pages; }
    uint32_t GetPage() const { return m_page; }

private:
    vgk::cFont* m_font = nullptr;
    std::vector<std::string> m_pages;
    uint32_t m_page = 0;
};
