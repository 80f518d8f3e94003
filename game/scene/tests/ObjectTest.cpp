#include "engine/files/ByteBuffer.h"
#include "game/scene/Man.h"
#include "game/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ObjectTest, NewObjectsHaveTheirClassDefaults)
{
    cObject object(nullptr);
    EXPECT_EQ(object.GetLayer(), 9);
    EXPECT_EQ(object.GetState(), -1);
    EXPECT_EQ(object.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(object.GetScale().x, 1.0f);
    EXPECT_EQ(object.GetFreePlaces(), 1);
    EXPECT_EQ(object.GetUsedPlaces(), 0);

    cNode node(nullptr);
    EXPECT_EQ(node.GetLayer(), 7);
    cGameObject game(nullptr);
    EXPECT_EQ(game.GetLayer(), 5);
    EXPECT_TRUE(game.IsActive());
    cMan man(nullptr);
    EXPECT_EQ(man.GetState(), -1);

    const struct
    {
        const cObject* object;
        int type;
        std::vector<int> kinds;
    } cases[] = {
        {&object, OBJ_OBJECT, {1}},
        {&node, OBJ_NODE, {1, 3}},
        {&game, OBJ_GAME_OBJECT, {1, 10}},
        {&man, OBJ_MAN, {1, 10, 12}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.object->GetTypeId(), c.type);
        for (int kind : {1, 3, 10, 12})
        {
            const bool expected = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(c.object->IsKindOf(kind), expected) << c.type << " kind " << kind;
        }
    }
}
