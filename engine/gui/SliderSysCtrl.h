#pragma once
// A drawn slider: a 9-slice track and a thumb image placed along it by value. Under the
// pointer both show their hover cells.

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/SliderCtrl.h"

namespace vgk
{

enum eSliderParts
{
    SLIDER_THUMB = 2,
    SLIDER_TRACK = 4,
};

class cSliderSysCtrl : public cSliderCtrl
{
public:
    using cSliderCtrl::cSliderCtrl;

    void Draw() override;
    int OnMessage(int message, int p1, int p2) override;
    void Move(float dx, float dy, int parts) override;
    // The thumb: its size is what counts, the value places it.
    void SetRect(float x, float y, float w, float h, int parts) override;
    void SetUVRect(float u, float v, float w, float h, int parts) override;
    // The track.
    void SetFrame(float x, float y, float w, float h, float bx, float by, int parts) override;
    void SetUVFrame(float u, float v, float w, float h, float bu, float bv, int parts) override;
    // Parts 4 the track, 2 the thumb, 0 both.
    void SetTexture(std::string name, int parts) override;
    const char* GetClassName() const override { return "cSliderSysCtrl"; }

    rect GetTrackRect() const override { return m_track.GetRect(); }
    rect GetThumbRect() const override { return m_thumb.GetRect(); }

    bool IsHovered() const { return m_hovered; }
    rect GetTrackCell() const;
    rect GetThumbCell() const;
    const cImageCtrl& GetThumb() const { return m_thumb; }
    const cFrameCtrl& GetTrack() const { return m_track; }

private:
    cImageCtrl m_thumb{nullptr, std::string()};
    cFrameCtrl m_track{nullptr, std::string()};
    bool m_hovered = false;
};

} // namespace vgk
