#pragma once
// A screen: named, drawn, stepped at the fixed rate, ticked once a frame and offered input.
// Every screen registers itself with the engine core, which owns and deletes it.

#include <cstdint>
#include <string>

// Events cGame sends to the current screen; screens define their own from 5500 and 7000 up.
enum WidgetEvent
{
    WEVT_KEYDOWN = 1,        // virtual-key code
    WEVT_CHAR = 3,           // one UTF-16 unit
    WEVT_MOUSEDOWN = 4,      // button: 0 left, 1 middle, 2 right
    WEVT_MOUSEUP = 5,        // button, as for WEVT_MOUSEDOWN
    WEVT_MOUSEMOVE = 6,      // PackClientPos(x, y) in client pixels
    WEVT_MOUSEWHEEL = 7,     // notches turned, positive away from the player
    WEVT_LOCALECHANGED = 8,  // 0
};

// (y << 16) | (x & 0xFFFF), built as unsigned so no half spills into the other.
inline intptr_t PackClientPos(int x, int y)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(y) << 16) | (static_cast<uint32_t>(x) & 0xFFFFu));
}

namespace vgk
{
class cWidget
{
public:
    explicit cWidget(const std::string& name);
    virtual ~cWidget() = default;
    cWidget(const cWidget&) = delete;
    cWidget& operator=(const cWidget&) = delete;

    // The base draws the GUI, so a screen that draws nothing of its own still shows windows.
    virtual void Draw();
    virtual void Step() {}
    virtual void Tick(float dt) { (void)dt; }
    virtual const std::string& GetName() const { return m_name; }
    virtual void Activate() {}
    virtual void Deactivate() {}
    // True while the screen works through loading: its frames run unpaced.
    virtual bool IsLoading() const { return false; }
    // Parameters may carry pointers of the screens' own events, hence intptr_t.
    virtual int OnEvent(int event, intptr_t param)
    {
        (void)event;
        (void)param;
        return 0;
    }

private:
    std::string m_name;
};
}  // namespace vgk
