#pragma once
// The base of every GUI control: a named element of a window with flags, an id, the first
// text it was given, and the virtual operations through which windows, layouts and window
// functions drive it. OnMessage answers 0 when the control consumed the message.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <string>

class cBatch;
class cGUI;

namespace vgk
{

class cWindow;

enum eCtrlFlags
{
    CTRL_VISIBLE = 1,
    CTRL_DISABLED = 2,
    // Skipped by hit tests and message delivery, still drawn.
    CTRL_IGNORED = 4,
    CTRL_SELECTED = 8,
};

class cCtrl
{
public:
    // With a window the control appends itself to it and takes its index as id; without one
    // (parts of composite controls, list items) it uses the engine core's GUI manager.
    cCtrl(cWindow* window, const std::string& name);
    cCtrl(const cCtrl&) = delete;
    cCtrl& operator=(const cCtrl&) = delete;

    // The operations below keep this order; derived classes append theirs after them.
    virtual ~cCtrl();
    virtual void Draw() {}
    virtual int OnMessage(int message, int p1, int p2);
    virtual void Refresh() {}
    virtual const std::string& GetName() const { return m_name; }
    virtual int GetId() const { return m_id; }
    virtual void Move(float dx, float dy, int parts);
    virtual void SetRect(float x, float y, float w, float h, int parts);
    virtual void SetUVRect(float u, float v, float w, float h, int parts);
    virtual void SetFrame(float x, float y, float w, float h, float bx, float by, int parts);
    virtual void SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts);
    virtual bool HitTest(float x, float y) const;
    virtual rect GetRect() const { return rect{}; }
    virtual void Show(bool show);
    virtual void Enable(bool enable);
    virtual void Ignore(bool ignore);
    virtual void Select(bool select);
    virtual bool TestFlag(int mask) const { return (m_flags & mask) != 0; }
    virtual void SetTexture(std::string name, int parts);
    virtual void SetColor(float r, float g, float b, int parts);
    virtual void SetText(std::string text, int parts);
    virtual void SetFont(std::string name, int parts);
    virtual void SetAlign(int align, int parts);
    virtual const std::string& GetText() const { return m_text; }
    virtual const char* GetClassName() const { return "cCtrl"; }

    // OnMessage when the control is visible and not ignored; otherwise 1 (not consumed).
    int Dispatch(int message, int p1, int p2);

    // True while a control lives at that address; Lua hands controls around as raw pointers.
    static bool IsLive(const void* handle);

    cWindow* GetWindow() const { return m_window; }
    cGUI* GetGUI() const { return m_gui; }
    int GetFlags() const { return m_flags; }

protected:
    // Posts a notification with this control's id to its window; nothing without a window.
    void Notify(int message, int p1);
    // The batch controls draw into; null when there is none.
    cBatch* GetBatch() const;

private:
    void SetFlag(int mask, bool on);

    cWindow* m_window;
    cGUI* m_gui;
    std::string m_name;
    int m_flags = CTRL_VISIBLE;
    int m_id = -1;
    std::string m_text;
};

// Colour components from scripts (0..1) into ARGB with alpha 0xFF. NaN counts as 0 and
// values outside 0..1 are clamped, so the float-to-int conversion is always defined.
uint32_t ColorFromFloats(float r, float g, float b);

} // namespace vgk
