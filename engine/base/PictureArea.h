#pragma once
// The game's picture is 4:3: a client wider than that shows it centred between side bars.
// In single precision, as it has always been computed, so that the window, the viewport, the
// GUI, the camera and the automated player all find the same bars.

constexpr float kPictureAspect = 1.3333334f;

struct PictureColumns
{
    int start;  // the first client column of the picture
    int width;  // its width in client columns
};

inline PictureColumns PictureColumnsOf(int clientWidth, int clientHeight)
{
    const int fitted = static_cast<int>(static_cast<float>(clientHeight) * kPictureAspect);
    if (fitted < clientWidth)
        return PictureColumns{(clientWidth - fitted) / 2, fitted};
    return PictureColumns{0, clientWidth};
}
