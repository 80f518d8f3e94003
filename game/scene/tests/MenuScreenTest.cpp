// The menu's scene lives in the menu buffer: what is left is what the next visit shows.
#include "SceneFixture.h"

#include "engine/files/ByteBuffer.h"
#include "game/scene/MenuWidget.h"

TEST_F(SceneTest, MenuSceneComesBackAsItWasLeft)
{
    // The application's own set-up makes the scene buffers.
    app->cMiddle::Init();
    ASSERT_TRUE(app->GetMenuBuffer());
    AddSprite("menu_back", 1, 0.0f, 1024.0f, 768.0f);
    auto* menu = new cMenuWidget();
    menu->Activate();
    cObject* back = menu->CreateObject(OBJ_DECOR, 0);
    back->Init("simple=menu_back");
    back->SetPositionXY(512.0f, 384.0f);
    menu->SetObjectLayer(back, 0);
    menu->Deactivate();
    EXPECT_TRUE(menu->GetLayer(0).empty());

    menu->Activate();
    ASSERT_EQ(menu->GetLayer(0).size(), 1u);
    EXPECT_EQ(menu->GetLayer(0)[0]->GetTypeName(), "simple=menu_back");
    EXPECT_EQ(menu->GetLayer(0)[0]->GetPosition().x, 512.0f);
    EXPECT_EQ(menu->GetMode(), MODE_LOADING);
    cByteBuffer before = *app->GetMenuBuffer();
    menu->Deactivate();
    EXPECT_EQ(app->GetMenuBuffer()->Data(), before.Data());
}
