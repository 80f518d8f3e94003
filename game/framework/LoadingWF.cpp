/*
 * Runs the loading window: creation loads its textures and counts the pictures, each showing puts
 * the shared textures and one picture on the device, and hiding releases them all. The picture
 * index outlives a showing, so the next one continues the cycle. Every message also goes on to the
 * base class.
 */
#include "game/framework/LoadingWF.h"

#include "engine/files/FilePath.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/render/TextureRegistry.h"
#include "game/framework/TextureFile.h"

#include <string>

namespace
{
const char* const kSystemFolder = "{StaticPath}/texture/system/";

std::string ImageName(int index)
{
    return "loading_image" + std::to_string(index);
}

// Loads or releases a file texture at once; other textures are left alone.
void SetLoaded(const std::string& name, bool wanted)
{
    vgk::cTexture* texture = FindTexture(name);
    // A texture without a colour file has nothing to be loaded from again, so it must not be
    // released.
    if (!texture || texture->GetColorFile().IsEmpty())
        return;
    texture->SetWanted(wanted);
    texture->Apply();
}

vgk::cCtrl* FindCtrl(vgk::cWindow* window, const char* name)
{
    return window ? window->GetCtrl(window->FindCtrl(name)) : nullptr;
}
}  // namespace

int cLoadingWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_CREATE:
        LoadTextureFile(cFilePath(std::string(kSystemFolder) + "loading_base"), true);
        LoadTextureFile(cFilePath(std::string(kSystemFolder) + "loading_progress"), true);
        // m_imageCount is both the count and the number of the next file to try; 0 from
        // LoadTextureFile means success. Numbering must start at 0 without gaps: with pictures 0,
        // 1 and 3 the count stops at 2.
        while (LoadTextureFile(cFilePath(std::string(kSystemFolder) + ImageName(m_imageCount)),
                               true) == 0)
            ++m_imageCount;
        break;
    case GUI_FILLED:
        if (auto* bar = dynamic_cast<vgk::cProgressBarSysCtrl*>(FindCtrl(window, "progress")))
            bar->SetRadial(true);
        m_image = FindCtrl(window, "image");
        break;
    case GUI_SHOW:
    {
        SetLoaded("loading_base", true);
        SetLoaded("loading_progress", true);
        // The pointer dates from GUI_FILLED and the control may be gone by now.
        vgk::cCtrl* image = vgk::cCtrl::IsLive(m_image) ? m_image : nullptr;
        // Without pictures there is nothing to name: the control stays hidden.
        if (m_imageCount == 0)
        {
            if (image)
                image->Show(false);
            break;
        }
        const std::string name = ImageName(m_nextImage);
        SetLoaded(name, true);
        if (image)
        {
            image->SetTexture(name, 0);
            image->Show(true);
        }
        // Three pictures come in the order 0, 1, 2, 0. The early exit above keeps the divisor from
        // being zero.
        m_nextImage = (m_nextImage + 1) % m_imageCount;
        break;
    }
    case GUI_HIDE:
        SetLoaded("loading_base", false);
        SetLoaded("loading_progress", false);
        // Releases all pictures, because m_nextImage has already moved past the one that was
        // shown.
        for (int i = 0; i < m_imageCount; ++i)
            SetLoaded(ImageName(i), false);
        break;
    default:
        break;
    }
    return vgk::cWindowFunction::Call(window, message, p1, p2);
}
