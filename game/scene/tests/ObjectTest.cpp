/*
 * Exercises scene objects without a screen: each one is built with a null owner and driven by
 * direct calls. The fixture supplies the sprite set, and a test that needs frames adds a sprite
 * first, binds it to an animation name with AddAnimation, plays it, and then steps with Update or
 * picks frames itself. The record tests save into a byte buffer, rewind it and load into another
 * object, and compare with a byte table that two of them share. Where messages or Init calls
 * matter, a recording subclass stands in for the plain object.
 */
#include "SceneTestSupport.h"
#include "engine/files/ByteBuffer.h"
#include "game/scene/Man.h"
#include "game/scene/Node.h"
#include "game/scene/ObjectRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// Records the messages it sends itself and answers OBJMSG_STATE with a set reply.
class cRecordingObject : public cObject
{
public:
    cRecordingObject() : cObject(nullptr) {}
    // The base handler is not called, so a message does nothing here except land in the list and,
    // for OBJMSG_STATE, return the reply the test chose.
    int32_t OnMessage(int32_t message, intptr_t data) override
    {
        messages.push_back({message, data});
        return message == OBJMSG_STATE ? stateReply : 0;
    }
    // Passes the type name on first, so the object still stores it, and then counts the call. The
    // count lets the loading tests show that Load goes through this override, and does so once.
    void Init(const std::string& typeName) override
    {
        cObject::Init(typeName);
        ++inits;
    }
    std::vector<std::pair<int32_t, intptr_t>> messages;
    // Zero accepts the state change; another value refuses it.
    int32_t stateReply = 0;
    int inits = 0;
};

class ObjectTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, and objects local to a test body
    // are gone before either of them.
    cTestMiddle middle;
    cSceneSprites sprites;
};

TEST_F(ObjectTest, NewObjectsHaveTheirClassDefaults)
{
    cObject object(nullptr);
    EXPECT_EQ(object.GetLayer(), 9);
    // -1 is the state of an object that has never been given one.
    EXPECT_EQ(object.GetState(), -1);
    EXPECT_EQ(object.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(object.GetScale().x, 1.0f);
    EXPECT_EQ(object.GetScale().y, 1.0f);
    EXPECT_EQ(object.GetFreePlaces(), 1);
    EXPECT_EQ(object.GetUsedPlaces(), 0);
    EXPECT_EQ(object.GetAnimation(), nullptr);

    cNode node(nullptr);
    EXPECT_EQ(node.GetLayer(), 7);
    cGameObject game(nullptr);
    EXPECT_EQ(game.GetLayer(), 5);
    cMan man(nullptr);
    EXPECT_EQ(man.GetLayer(), 5);
    EXPECT_EQ(man.GetState(), -1);

    // Each list holds the class's own kind and those of its bases: a man is 12, but also a game
    // object, 10, and a plain object, 1.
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
        // Goes over kinds outside the lists too, 2 and 11 among them, so an IsKindOf that says yes
        // too often fails as well as one that says no.
        for (int kind : {1, 2, 3, 10, 11, 12})
        {
            const bool expected = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(c.object->IsKindOf(kind), expected) << c.type << " kind " << kind;
        }
    }
}

TEST_F(ObjectTest, StateChangesAskTheObjectFirst)
{
    cRecordingObject object;
    // The object is already in state -1, so the call returns without asking and the message list
    // stays empty.
    EXPECT_EQ(object.SetState(-1), -1);
    EXPECT_TRUE(object.messages.empty());

    EXPECT_EQ(object.SetState(4), 0);
    EXPECT_EQ(object.GetState(), 4);
    ASSERT_EQ(object.messages.size(), 1u);
    EXPECT_EQ(object.messages[0].first, OBJMSG_STATE);

    // A non-zero reply is a refusal: SetState hands the 7 back to its caller and the object stays
    // in state 4.
    object.stateReply = 7;
    EXPECT_EQ(object.SetState(5), 7);
    EXPECT_EQ(object.GetState(), 4);
}

TEST_F(ObjectTest, OneShotAnimationsReportTheirEndOnce)
{
    sprites.Add("walk", 4, 30.0f);
    for (int mode : {ANIM_ONCE, ANIM_ONCE_BACK, ANIM_LOOP, ANIM_LOOP_BACK, ANIM_PINGPONG})
    {
        cRecordingObject object;
        ASSERT_TRUE(object.AddAnimation("a", "walk"));
        object.PlayAnimation("a", mode);
        // Four frames at 30 a second run out well within twenty steps. The steps left over would
        // expose an end that is reported again on every update.
        for (int i = 0; i < 20; ++i)
            object.Update();
        int ends = 0;
        for (const auto& m : object.messages)
            if (m.first == OBJMSG_ANIM_END)
            {
                ++ends;
                // The message carries the mode that ended, so a handler can tell a forward run
                // from a backward one.
                EXPECT_EQ(m.second, mode);
            }
        const bool oneShot = mode == ANIM_ONCE || mode == ANIM_ONCE_BACK;
        EXPECT_EQ(ends, oneShot ? 1 : 0) << "mode " << mode;
        EXPECT_EQ(object.IsAnimationStopped(), oneShot);
        EXPECT_EQ(object.IsAnimationLooping(), !oneShot);
        if (oneShot)
        {
            // A one-shot stays on the frame it ran to: the last, 4 - 1 = 3, when played forwards,
            // and 0 when played backwards.
            EXPECT_EQ(object.GetFrame(), mode == ANIM_ONCE ? 3 : 0);
        }
    }
}

TEST_F(ObjectTest, AnimationChangesKeepOrRestartTheFrame)
{
    sprites.Add("eight", 8, 10.0f);
    sprites.Add("four", 4, 10.0f);
    cObject object(nullptr);
    // An unknown sprite is refused when it is bound, not later when the animation is played.
    EXPECT_FALSE(object.AddAnimation("none", "missing"));
    ASSERT_TRUE(object.AddAnimation("big", "eight"));
    ASSERT_TRUE(object.AddAnimation("small", "four"));

    object.PlayAnimation("big", ANIM_LOOP);
    object.SetAnimationMode(ANIM_LOOP, false);
    object.SetFrame(7);
    EXPECT_EQ(object.GetFrame(), 7);
    EXPECT_TRUE(object.IsAnimationStopped());
    object.SetAnimationMode(ANIM_LOOP_BACK, false);
    // Switching keeps the mode that was set. Frame 7 does not exist among four frames, so the
    // object ends up on the last one, 3.
    object.SwitchAnimation("small");
    EXPECT_EQ(object.GetAnimationName(), "small");
    EXPECT_EQ(object.GetFrame(), 3);
    EXPECT_EQ(object.GetAnimationMode(), ANIM_LOOP_BACK);
    EXPECT_EQ(object.GetFrameCount(), 4);

    // Playing, unlike switching, starts again at frame 0 and replaces the mode with its own
    // argument.
    object.PlayAnimation("big", ANIM_ONCE);
    EXPECT_EQ(object.GetFrame(), 0);
    EXPECT_EQ(object.GetAnimationMode(), ANIM_ONCE);
    // An index past the end is held at the last frame, not wrapped: 20 gives 7, where wrapping
    // over eight frames would give 4.
    object.SetFrame(20);
    EXPECT_EQ(object.GetFrame(), 7);

    object.SetPositionXY(100.0f, 50.0f);
    // An unknown name does not leave the old animation running: the object ends up with none. Its
    // bounds shrink to an empty rectangle at its position, which is why the position was moved
    // away from zero just before.
    object.PlayAnimation("unknown", ANIM_LOOP);
    EXPECT_EQ(object.GetAnimation(), nullptr);
    EXPECT_EQ(object.GetAnimationName(), "");
    const rect b = object.GetBounds(-1);
    EXPECT_EQ(b.x, 100.0f);
    EXPECT_EQ(b.y, 50.0f);
    EXPECT_EQ(b.w, 0.0f);
    EXPECT_EQ(b.h, 0.0f);
    // Without frames a frame index stays 0, never -1.
    object.SetFrame(3);
    EXPECT_EQ(object.GetFrame(), 0);
    object.SwitchAnimation("unknown");
    EXPECT_EQ(object.GetFrame(), 0);
}

TEST_F(ObjectTest, BoundsAndQuadsOfFrames)
{
    // The frame is 32 by 16 with its origin 8 in from the left and 4 up from the bottom, so at
    // (100, 200) it starts at 100 - 8 = 92 and 200 - 4 = 196.
    sprites.Add("box", 2, 10.0f, 32.0f, 16.0f, 8.0f, 4.0f);
    cObject object(nullptr);
    ASSERT_TRUE(object.AddAnimation("box", "box"));
    object.PlayAnimation("box", ANIM_STOP);
    object.SetPositionXY(100.0f, 200.0f);

    // -1 asks for the current frame.
    const rect b = object.GetBounds(-1);
    EXPECT_EQ(b.x, 92.0f);
    EXPECT_EQ(b.y, 196.0f);
    EXPECT_EQ(b.w, 32.0f);
    EXPECT_EQ(b.h, 16.0f);
    // Two frames have the indices 0 and 1, so 2 gives a rectangle of zeros. It does not sit at the
    // object's position, unlike the bounds of an object without an animation.
    const rect outside = object.GetBounds(2);
    EXPECT_EQ(outside.x, 0.0f);
    EXPECT_EQ(outside.w, 0.0f);

    vec2 q[4];
    // Corner 0 is the lower left and corner 2 the one opposite: 92 + 32 = 124 and 196 + 16 = 212.
    object.GetQuad(q, -1);
    EXPECT_EQ(q[0].x, 92.0f);
    EXPECT_EQ(q[0].y, 196.0f);
    EXPECT_EQ(q[2].x, 124.0f);
    EXPECT_EQ(q[2].y, 212.0f);

    // Scale, then a quarter turn counter-clockwise, then the draw offset.
    object.SetScaleXY(2.0f, 1.0f);
    object.SetAngle(1.5707964f);
    object.SetOffsetXY(1.0f, 0.0f);
    object.GetQuad(q, -1);
    // c1 = (24, -4) scaled to (48, -4), turned to (4, 48).
    EXPECT_NEAR(q[1].x, 105.0f, 1e-4f);
    EXPECT_NEAR(q[1].y, 248.0f, 1e-4f);

    // Unrotated classes take the corners of their bounds.
    GetQuadFromBounds(&object, q, 5);
    EXPECT_EQ(q[0].x, 92.0f);
    EXPECT_EQ(q[1].x, 124.0f);
    EXPECT_EQ(q[3].y, 212.0f);

    cNode node(nullptr);
    node.SetPositionXY(10.0f, 20.0f);
    // A node needs no animation: its bounds are a fixed square of twelve units around its
    // position, from 10 - 6 = 4 and 20 - 6 = 14.
    const rect nb = node.GetBounds(0);
    EXPECT_EQ(nb.x, 4.0f);
    EXPECT_EQ(nb.y, 14.0f);
    EXPECT_EQ(nb.w, 12.0f);
    EXPECT_EQ(nb.h, 12.0f);
    node.GetQuad(q, -1);
    EXPECT_EQ(q[2].x, 16.0f);
    EXPECT_EQ(q[2].y, 26.0f);
}

TEST_F(ObjectTest, SpriteTransformCarriesTheTextureOffset)
{
    sprites.Add("box", 2, 10.0f, 32.0f, 16.0f, 8.0f, 4.0f);
    cObject object(nullptr);
    ASSERT_TRUE(object.AddAnimation("box", "box"));
    object.PlayAnimation("box", ANIM_STOP);
    object.SetFrame(1);
    object.SetPositionXY(10.0f, 20.0f);
    object.SetTextureOffsetXY(0.25f, 0.5f);

    SpriteTransform t;
    // The texture offset is added twice, to the frame's UV origin (1 + 0.25) and to the position
    // (10 + 0.25, 20 + 0.5). The frame's own origin, 8 and 4, is not subtracted from the position.
    object.GetSpriteTransform(t);
    EXPECT_EQ(t.texture, sprites.Texture());
    EXPECT_EQ(t.uv.x, 1.25f);
    EXPECT_EQ(t.uv.y, 0.5f);
    EXPECT_EQ(t.position.x, 10.25f);
    EXPECT_EQ(t.position.y, 20.5f);
    EXPECT_EQ(t.size.x, 32.0f);

    // A new transform has no texture but spans the full UV range, so its width and height there
    // are 1 and not 0.
    SpriteTransform cleared;
    EXPECT_EQ(cleared.texture, nullptr);
    EXPECT_EQ(cleared.uv.w, 1.0f);
    EXPECT_EQ(cleared.uv.h, 1.0f);
}

TEST_F(ObjectTest, NodesAreListedOnceByTheirLastOwner)
{
    cObject first(nullptr);
    first.SetId(11);
    cObject second(nullptr);
    second.SetId(12);
    cNode node(nullptr);

    first.AttachNode(&node);
    // Attaching the same node again must not list it twice.
    first.AttachNode(&node);
    EXPECT_EQ(first.GetNodes().size(), 1u);
    EXPECT_EQ(node.GetOwnerObject(), &first);
    // Attaching also writes the owner's id into the node's data, so an object needs its id before
    // its nodes are attached.
    EXPECT_EQ(node.GetData(), 11);

    // A node sits in one list at a time: the new owner takes it out of the old owner's list and
    // overwrites the data with its own id, 12.
    second.AttachNode(&node);
    EXPECT_TRUE(first.GetNodes().empty());
    ASSERT_EQ(second.GetNodes().size(), 1u);
    EXPECT_EQ(node.GetOwnerObject(), &second);
    EXPECT_EQ(node.GetData(), 12);

    // Only nodes attach.
    cObject other(nullptr);
    second.AttachNode(&other);
    second.AttachNode(nullptr);
    EXPECT_EQ(second.GetNodes().size(), 1u);

    second.DetachNode(&node);
    EXPECT_TRUE(second.GetNodes().empty());
    EXPECT_EQ(node.GetOwnerObject(), nullptr);

    second.AttachNode(&node);
    // Clearing resets each node's owner as well as emptying the list, otherwise a node would go on
    // pointing at an object that no longer knows it.
    second.ClearNodes();
    EXPECT_TRUE(second.GetNodes().empty());
    EXPECT_EQ(node.GetOwnerObject(), nullptr);
}

TEST_F(ObjectTest, NodeRoutes)
{
    cObject object(nullptr);
    object.SetPositionXY(5.0f, 6.0f);
    // Without nodes the route is the object's own position, so a caller gets at least one point.
    std::vector<vec2> route = object.GetNodeRoute();
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route[0].x, 5.0f);

    cNode nodes[3] = {cNode(nullptr), cNode(nullptr), cNode(nullptr)};
    // Node i stands at x = i, so the x of a route point tells which node it came from.
    for (int i = 0; i < 3; ++i)
        nodes[i].SetPositionXY(static_cast<float>(i), 0.0f);
    object.AttachNode(&nodes[0]);
    // As soon as there is one node, the object's own position is no longer part of the route.
    route = object.GetNodeRoute();
    ASSERT_EQ(route.size(), 1u);
    EXPECT_EQ(route[0].x, 0.0f);
    object.AttachNode(&nodes[1]);
    route = object.GetNodeRoute();
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(route[1].x, 1.0f);

    // Three nodes: pairs (0, 1) or (1, 2), never one that starts at the last node.
    object.AttachNode(&nodes[2]);
    std::set<float> starts;
    // The pair is picked at random. Going through many seeds shows that both starts turn up and
    // that the second point is the next node each time.
    for (uint32_t seed = 0; seed < 64; ++seed)
    {
        middle.SetSeed(seed);
        route = object.GetNodeRoute();
        ASSERT_EQ(route.size(), 2u);
        EXPECT_EQ(route[1].x, route[0].x + 1.0f);
        starts.insert(route[0].x);
    }
    EXPECT_EQ(starts, (std::set<float>{0.0f, 1.0f}));
}

TEST_F(ObjectTest, PlacesAreTakenAndReleasedWithinTheirCount)
{
    cObject object(nullptr);
    object.SetPlaces(2);
    // Nothing is taken yet, so the release is refused; otherwise the free places would rise to 3
    // out of 2.
    EXPECT_FALSE(object.ReleasePlace());
    EXPECT_EQ(object.GetFreePlaces(), 2);
    EXPECT_TRUE(object.TakePlace());
    EXPECT_TRUE(object.TakePlace());
    EXPECT_FALSE(object.TakePlace());
    EXPECT_EQ(object.GetFreePlaces(), 0);
    EXPECT_EQ(object.GetUsedPlaces(), 2);
    EXPECT_TRUE(object.ReleasePlace());
    EXPECT_EQ(object.GetUsedPlaces(), 1);
}

// The object part of the "menu" level record: a decor in layer 2 at (512, 384).
const std::vector<uint8_t> kMenuBackRecord = {
    0x02, 0x00, 0x00, 0x00,                          // layer 2
    0x00, 0x00,                                      // name
    0x10, 0x00, 's', 'i', 'm', 'p', 'l', 'e', '=', 'm', 'e', 'n', 'u', '_', 'b', 'a', 'c', 'k',
    0x00, 0x00,                                      // tag
    0x00, 0x00, 0x00, 0x00,                          // data
    0x00, 0x00, 0x00, 0x44, 0x00, 0x00, 0xC0, 0x43,  // 512, 384
    0x00, 0x00, 0x00, 0x00,                          // angle
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F,  // scale 1, 1
};

TEST_F(ObjectTest, RecordMatchesTheLevelFileBytes)
{
    cObject object(nullptr);
    object.SetLayer(2);
    // Init keeps the text it is given, and Save writes that text back as the type name.
    object.Init("simple=menu_back");
    object.SetPositionXY(512.0f, 384.0f);
    cByteBuffer buffer;
    EXPECT_TRUE(object.Save(buffer));
    EXPECT_EQ(buffer.Data(), kMenuBackRecord);

    cRecordingObject loaded;
    buffer.Rewind();
    EXPECT_TRUE(loaded.Load(buffer, 100));
    EXPECT_EQ(loaded.GetLayer(), 2);
    EXPECT_EQ(loaded.GetTypeName(), "simple=menu_back");
    EXPECT_EQ(loaded.inits, 1);
    EXPECT_EQ(loaded.GetPosition().y, 384.0f);
    // Load has to consume the record exactly. In a level the next object starts right behind it,
    // so a byte too many or too few would shift everything that follows.
    EXPECT_EQ(buffer.Remaining(), 0u);
}

TEST_F(ObjectTest, SaveAndLoadRestoreTheRecordOnly)
{
    cObject saved(nullptr);
    saved.SetLayer(4);
    saved.SetName("hut");
    saved.Init("build=hut");
    saved.SetTag("level=2");
    saved.SetData(-17);
    // These numbers go through the file as raw floats, so they must come back exactly and the
    // checks need no tolerance.
    saved.SetPositionXY(-3.5f, 1e6f);
    saved.SetAngle(0.75f);
    saved.SetScaleXY(-1.0f, 2.5f);
    // Colour, glow, fade time and state are set here but are not part of the record. The loaded
    // object must show its defaults for all four.
    saved.SetColor(0x80FF0000, 0xFF000000);
    saved.SetGlow(0.5f);
    saved.SetFadeTime(0.5f);
    saved.SetState(3);
    cByteBuffer buffer;
    saved.Save(buffer);

    cRecordingObject loaded;
    buffer.Rewind();
    // The version given is 7 where other tests give 100, and the same fields read back.
    loaded.Load(buffer, 7);
    EXPECT_EQ(loaded.GetLayer(), 4);
    EXPECT_EQ(loaded.GetName(), "hut");
    EXPECT_EQ(loaded.GetTypeName(), "build=hut");
    EXPECT_EQ(loaded.inits, 1);
    EXPECT_EQ(loaded.GetTag(), "level=2");
    EXPECT_EQ(loaded.GetData(), -17);
    EXPECT_EQ(loaded.GetPosition().x, -3.5f);
    EXPECT_EQ(loaded.GetPosition().y, 1e6f);
    EXPECT_EQ(loaded.GetAngle(), 0.75f);
    EXPECT_EQ(loaded.GetScale().x, -1.0f);
    EXPECT_EQ(loaded.GetScale().y, 2.5f);
    EXPECT_EQ(loaded.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(loaded.GetGlow(), 0.0f);
    EXPECT_EQ(loaded.GetFadeTime(), 0.0f);
    EXPECT_EQ(loaded.GetState(), -1);
}

TEST_F(ObjectTest, RecordsOfDamagedOrOversizedFields)
{
    // Layers are clamped to 0..9.
    for (const auto& c : {std::pair<int32_t, int32_t>{12, 9}, {-3, 0}, {9, 9}, {0, 0}})
    {
        ObjectRecord record;
        record.layer = c.first;
        cByteBuffer buffer;
        record.Write(buffer);
        cObject object(nullptr);
        buffer.Rewind();
        object.Load(buffer, 100);
        EXPECT_EQ(object.GetLayer(), c.second) << c.first;
    }

    // A cut record reads as zeros and empty strings.
    cByteBuffer cut;
    // Six bytes hold the layer and the empty name's length, and nothing after that.
    cut.SetData(std::vector<uint8_t>(kMenuBackRecord.begin(), kMenuBackRecord.begin() + 6));
    cRecordingObject object;
    EXPECT_TRUE(object.Load(cut, 100));
    EXPECT_EQ(object.GetLayer(), 2);
    EXPECT_EQ(object.GetTypeName(), "");
    EXPECT_EQ(object.GetPosition().x, 0.0f);
    // The scale comes out as 0, not as the default of 1, because the missing field is read and
    // stored like any other. Load reports success all the same.
    EXPECT_EQ(object.GetScale().x, 0.0f);

    // A name too long for the length field is cut on a character boundary; the fields after it
    // still read back.
    std::string longName;
    // Stops at exactly 40000 bytes, since each round adds two.
    while (longName.size() < 40000)
        longName += "\xC3\xA9";  // two bytes each
    cObject saved(nullptr);
    saved.SetName(longName);
    saved.SetTag("tail");
    saved.SetData(5);
    cByteBuffer buffer;
    saved.Save(buffer);
    cObject loaded(nullptr);
    buffer.Rewind();
    loaded.Load(buffer, 100);
    // A signed 16-bit length can reach 32767, but that is odd and would split a two-byte
    // character, so the cut falls one byte earlier.
    EXPECT_EQ(loaded.GetName().size(), 32766u);
    EXPECT_EQ(loaded.GetName(), longName.substr(0, 32766));
    EXPECT_EQ(loaded.GetTag(), "tail");
    EXPECT_EQ(loaded.GetData(), 5);
}
}  // namespace
