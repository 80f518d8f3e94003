/*
 * Drives the editor's mouse placement and checks which building a dropped object gets tied to. The
 * fixture arms the item tool, and PlaceAt turns a world point into a click and reads the new
 * object back from the selection. The link is then checked from both ends: the object's data holds
 * the building's id, and the building points back at the item.
 */
#include "WorldFixture.h"

#include "compat/win32/Win32Test.h"
#include "engine/render/Render.h"

namespace
{
class EditorPickupTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_render->FullViewport() = cRenderViewport{0, 0, 1024, 768};
        AddBuildingSprites("burger", 64, 64);
        level->SendEditorCommand(OBJ_ITEM, "wood", 0);
    }
    void TearDown() override
    {
        Win32Test_Reset();
        WorldTest::TearDown();
    }
    cItem* PlaceAt(int x, int y)
    {
        // Client y runs down from the top and world y runs up, so y is mirrored in the 768-high
        // viewport: world 300 is clicked at 468.
        Win32Test_SetCursorClientPos(x, 768 - y);
        level->OnEditorMouseDown(0);
        return level->GetSelection().empty() ? nullptr
                                              : dynamic_cast<cItem*>(level->GetSelection().back());
    }
};

TEST_F(EditorPickupTest, APickupOverBuildingsBelongsToTheFirstOfThem)
{
    cBuild* first = MakeBuilding("burger", "2", {300, 300});
    cBuild* second = MakeBuilding("burger", "2", {320, 300});
    ASSERT_TRUE(first->GetBounds(-1).Contains(vec2{310, 300}));
    ASSERT_TRUE(second->GetBounds(-1).Contains(vec2{310, 300}));

    cItem* item = PlaceAt(310, 300);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTypeName(), "wood");
    EXPECT_EQ(item->GetData(), first->GetId());
    EXPECT_EQ(first->GetItem(), item);
    EXPECT_EQ(second->GetItem(), nullptr);

    cItem* loose = PlaceAt(800, 600);
    ASSERT_NE(loose, nullptr);
    // Data 0 stands for no building.
    EXPECT_EQ(loose->GetData(), 0);
    EXPECT_EQ(first->GetItem(), item);
}

TEST_F(EditorPickupTest, OnlyThePickupToolBindsToBuildings)
{
    cBuild* building = MakeBuilding("burger", "2", {300, 300});
    level->SendEditorCommand(OBJ_WORKER, "", 1);
    Win32Test_SetCursorClientPos(300, 768 - 300);
    level->OnEditorMouseDown(0);
    ASSERT_EQ(level->GetSelection().size(), 1u);
    EXPECT_EQ(level->GetSelection().front()->GetData(), 0);
    EXPECT_EQ(building->GetItem(), nullptr);
}
}  // namespace
