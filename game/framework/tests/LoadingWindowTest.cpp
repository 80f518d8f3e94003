/*
 * Checks which picture the loading window displays at each showing and when its textures are
 * wanted. Open writes the picture files, loads the window and keeps pointers to it, its function
 * and its image control. Showing relies on those pointers, so Open comes first; it runs one cycle
 * of showing and hiding and returns the name of the visible picture.
 */
#include "SpriteTestFixture.h"

#include "engine/gui/GUI.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/Window.h"
#include "engine/render/Texture.h"
#include "game/framework/LoadingWF.h"

namespace
{
class LoadingWindowTest : public SpriteTest
{
protected:
    void Open(const std::vector<int>& pictures)
    {
        WriteData("texture/system/loading_base.png", Png(2, 2));
        WriteData("texture/system/loading_progress.png", Png(2, 2));
        for (int index : pictures)
            WriteData("texture/system/loading_image" + std::to_string(index) + ".png", Png(2, 2));
        WriteData("gui/game_loading.lua",
                  "function FillWindow(win) createImageCtrl(win, 'image') end");
        function = new cLoadingWF();
        app->LoadWindow("loading", "{StaticPath}/gui/game_loading.lua", function);
        window = game->GetGUI()->FindWnd("loading");
        ASSERT_NE(window, nullptr);
        image = dynamic_cast<vgk::cImageCtrl*>(window->GetCtrl(window->FindCtrl("image")));
        ASSERT_NE(image, nullptr);
    }

    // The picture shown at the next showing, and whether the window's textures were wanted.
    std::string Showing()
    {
        game->GetGUI()->ShowWnd("loading");
        EXPECT_TRUE(FindTexture("loading_base")->IsWanted());
        // An empty name stands for no picture, either because the image has no texture or because
        // the control is hidden.
        const std::string name = image->GetTexture() && image->TestFlag(vgk::CTRL_VISIBLE)
                                     ? image->GetTexture()->GetName()
                                     : "";
        if (!name.empty())
        {
            EXPECT_TRUE(FindTexture(name)->IsWanted()) << name;
        }
        game->GetGUI()->HideWnd("loading");
        // Hiding must end the need for every registered texture, not only for the picture just
        // shown.
        for (const auto& entry : g_textureRegistry)
            EXPECT_FALSE(entry.second->IsWanted()) << entry.first << " after hiding";
        return name;
    }

    cLoadingWF* function = nullptr;
    vgk::cWindow* window = nullptr;
    vgk::cImageCtrl* image = nullptr;
};

TEST_F(LoadingWindowTest, PicturesTakeTurnsOnSuccessiveShowings)
{
    Open({0, 1, 2});
    EXPECT_EQ(function->GetImageCount(), 3);
    std::vector<std::string> shown;
    // The fourth showing of three pictures starts again at the first.
    for (int i = 0; i < 4; ++i)
        shown.push_back(Showing());
    EXPECT_EQ(shown, (std::vector<std::string>{"loading_image0", "loading_image1",
                                               "loading_image2", "loading_image0"}));
}

TEST_F(LoadingWindowTest, AGapEndsThePictures)
{
    // Pictures are counted from 0 up to the first missing index: 1 has no file, so the count is 1
    // and picture 2 is not registered although its file exists.
    Open({0, 2, 3});
    EXPECT_EQ(function->GetImageCount(), 1);
    EXPECT_EQ(Showing(), "loading_image0");
    EXPECT_EQ(Showing(), "loading_image0");
    EXPECT_EQ(FindTexture("loading_image2"), nullptr);
}

TEST_F(LoadingWindowTest, WithoutPicturesTheImageIsHidden)
{
    Open({});
    EXPECT_EQ(function->GetImageCount(), 0);
    EXPECT_EQ(Showing(), "");
    EXPECT_FALSE(image->TestFlag(vgk::CTRL_VISIBLE));
    // With no pictures the next index stays at 0.
    EXPECT_EQ(function->GetNextImage(), 0);
    EXPECT_NE(FindTexture("loading_progress"), nullptr);
}
}  // namespace
