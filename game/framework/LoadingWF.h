#pragma once
// The window "loading": registers its own textures, keeps them on the device only while it is
// shown, and shows the next of its pictures "loading_image%i" at every showing.

#include "engine/gui/WindowFunction.h"

namespace vgk
{
class cCtrl;
}

class cLoadingWF : public vgk::cWindowFunction
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    int GetImageCount() const { return m_imageCount; }
    int GetNextImage() const { return m_nextImage; }

private:
    // The window exists once, so its function is the one place these live.
    int m_imageCount = 0;
    int m_nextImage = 0;
    vgk::cCtrl* m_image = nullptr;
};
