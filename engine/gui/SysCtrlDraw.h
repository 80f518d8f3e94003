#pragma once
// Drawing of the inner parts of composite controls. Parts have no window, so they draw into
// the batch of the control that holds them.

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/render/Batch.h"

namespace vgk
{

inline void DrawLabelPart(cBatch* batch, const cLabelCtrl& label)
{
    cFont* font = label.GetFont();
    if (!batch || !font)
        return;
    const rect r = label.GetTextRect();
    uint32_t color = static_cast<uint32_t>(label.GetColor());
    batch->PushColoredText(font, label.GetDisplayText(), {r.x, r.y}, &color);
}

// The frame with a texture rectangle of the caller's choice (the cell of the current state).
inline void DrawFramePart(cBatch* batch, const cFrameCtrl& frame, const rect& uv, bool centre,
                          uint32_t color)
{
    if (batch)
        batch->PushFrame(frame.GetTexture(), uv, frame.GetUVBorder(), frame.GetRect(),
                         frame.GetBorder(), centre, color);
}

inline void DrawImagePart(cBatch* batch, const cImageCtrl& image, const rect& uv, uint32_t color)
{
    if (batch)
        batch->PushQuad(image.GetTexture(), uv, image.GetRect(), color);
}

} // namespace vgk
