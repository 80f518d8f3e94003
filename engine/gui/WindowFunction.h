#pragma once
// The message handler of a window. Its Call is the default behaviour; the game's window
// functions derive from it and pass on what they do not handle.

namespace vgk
{

class cWindow;

class cWindowFunction
{
public:
    // Windows own their function and delete it through this base.
    virtual ~cWindowFunction() = default;

    // 1 when the message was consumed.
    virtual int Call(cWindow* window, int message, int p1, int p2);

private:
    static void DrawControls(cWindow* window);
    // Hover tracking topmost first; 1 when the hovered control consumed the move.
    static int MouseMove(cWindow* window, int p1, int p2);
};

} // namespace vgk
