// Scene objects on a real screen: the tint, the record's layer, hint popups, the reports of
// walking characters and what the objects push into the screen's batch.

#include "SceneFixture.h"
#include "engine/files/ByteBuffer.h"
#include "engine/render/Batch.h"
#include "game/scene/Man.h"
#include "game/scene/Node.h"
#include "game/scene/ObjectRecord.h"

namespace
{
// The hint text is a plain field, so a test can change what the next refresh reads without sending
// the object any event.
class cHintedObject : public cGameObject
{
public:
    explicit cHintedObject(cBaseWidget* owner) : cGameObject(owner) {}
    std::string GetHintText() override { return text; }
    std::string text;
};

TEST_F(SceneTest, ColourTakesTheMaskedBitsFromTheTint)
{
    // With no colour of its own an object shows the screen's tint whole, white at first and then
    // whatever SetTint gives.
    cObject object(screen);
    EXPECT_EQ(object.GetColor(), 0xFFFFFFFFu);
    screen->SetTint(0xFF00FF00);
    EXPECT_EQ(object.GetColor(), 0xFF00FF00u);
    // Bits set in the mask come from the object's colour, the others from the tint. Here only
    // alpha is masked in: 0x80 from 0x80FF0000 joins 00FF00 from the tint 0xFF00FF00, giving
    // 0x8000FF00. A full mask, as below, shuts the tint out.
    object.SetColor(0x80FF0000, 0xFF000000);
    EXPECT_EQ(object.GetColor(), 0x8000FF00u);
    object.SetColor(0x80FF0000, 0xFFFFFFFF);
    EXPECT_EQ(object.GetColor(), 0x80FF0000u);
}

TEST_F(SceneTest, LoadedObjectsGoToTheEndOfTheirClampedLayer)
{
    for (const auto& c : {std::pair<int32_t, int>{12, 9}, {-3, 0}, {4, 4}})
    {
        // The probe goes into the expected layer before the loaded object does. Without an earlier
        // occupant, the check on the last element could not tell appending from inserting at the
        // front.
        cProbeObject* first = AddProbe(c.second);
        auto* object = new cObject(screen);
        screen->AddObject(object, 0);
        ObjectRecord record;
        record.layer = c.first;
        cByteBuffer buffer;
        record.Write(buffer);
        buffer.Rewind();
        ASSERT_TRUE(object->Load(buffer, 100));
        EXPECT_EQ(object->GetLayer(), c.second);
        const std::vector<cObject*>& layer = screen->GetLayer(c.second);
        // Stops the test before back() is called on a layer that may be empty.
        ASSERT_GE(layer.size(), 2u);
        EXPECT_EQ(layer.back(), object);
        EXPECT_NE(std::find(layer.begin(), layer.end(), first), layer.end());
    }
}

TEST_F(SceneTest, MenuRecordIsWrittenByteForByte)
{
    // Integers are little-endian, and each string has a 16-bit length in front with no terminator:
    // 0x10, 0x00 announces the 16 characters of "simple=menu_back". The floats follow the same
    // byte order, so 0x44000000 is 512 and 0x43C00000 is 384.
    const std::vector<uint8_t> golden = {
        0x64, 0x00, 0x00, 0x00, 0x04, 0x00, 'm', 'e', 'n', 'u',  // version 100, "menu"
        0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,          // last id 1, one object
        0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,          // a decor with id 1
        0x02, 0x00, 0x00, 0x00, 0x00, 0x00,                      // layer 2, no name
        0x10, 0x00, 's', 'i', 'm', 'p', 'l', 'e', '=', 'm', 'e', 'n', 'u', '_', 'b', 'a', 'c', 'k',
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                      // no tag, data 0
        0x00, 0x00, 0x00, 0x44, 0x00, 0x00, 0xC0, 0x43,          // 512, 384
        0x00, 0x00, 0x00, 0x00,                                  // angle
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F,          // scale 1, 1
    };
    // Checks the table itself, so that a mistyped row shows up here and not as a puzzling mismatch
    // later: 10 + 8 + 8 + 6 + 18 + 6 + 8 + 4 + 8 = 76.
    ASSERT_EQ(golden.size(), 76u);
    screen->SetLevelName("menu");
    // The first object created gets id 1, which the bytes hold twice: as the level's last id and
    // as the object's own.
    cObject* decor = screen->CreateObject(OBJ_DECOR, 0);
    ASSERT_NE(decor, nullptr);
    screen->SetObjectLayer(decor, 2);
    decor->Init("simple=menu_back");
    decor->SetPositionXY(512.0f, 384.0f);
    cByteBuffer buffer;
    screen->SaveLevel(buffer, 100);
    EXPECT_EQ(buffer.Data(), golden);

    // The level is loaded into the screen that still holds the decor. The second save matches only
    // if loading replaces what was there: a kept decor would raise the object count to two, and a
    // fresh id would change the last id.
    screen->LoadLevel(buffer, 100);
    cByteBuffer again;
    screen->SaveLevel(again, 100);
    EXPECT_EQ(again.Data(), golden);
}

TEST_F(SceneTest, HintPopupsFollowTheirTextAndGoOnLeave)
{
    screen->HintStyle().font = AddFont("hint");
    cHintedObject object(screen);
    object.text = "first";
    object.SetHint(screen->AddHint("first", rect{}));
    const HintHandle handle = object.GetHint();
    // Handle 0 means no hint, so the later comparisons with 0 prove something only if a real
    // handle was given out first.
    ASSERT_NE(handle, 0);

    // Refreshed every 15th step.
    object.text = "second";
    // One step short of a refresh, so the old line must still be there; the single Update below is
    // the fifteenth. The popup keeps its handle while its text changes.
    for (int i = 0; i < 14; ++i)
        object.Update();
    EXPECT_EQ(screen->FindHint(handle)->lines, std::vector<std::string>{"first"});
    object.Update();
    EXPECT_EQ(screen->FindHint(handle)->lines, std::vector<std::string>{"second"});

    // An empty text removes it at the next refresh.
    object.text.clear();
    // The last refresh has just happened, so a full fifteen steps are needed to reach the next
    // one.
    for (int i = 0; i < 15; ++i)
        object.Update();
    EXPECT_EQ(object.GetHint(), 0);
    EXPECT_EQ(screen->FindHint(handle), nullptr);

    // Leaving removes it at once; so does the object's end.
    object.SetHint(screen->AddHint("third", rect{}));
    const HintHandle third = object.GetHint();
    // No Update follows the message, so the popup has to go within the handler itself and not wait
    // for a refresh.
    object.OnMessage(OBJMSG_HOVER_LEAVE, 0);
    EXPECT_EQ(object.GetHint(), 0);
    EXPECT_EQ(screen->FindHint(third), nullptr);
    // Kept outside the block because the object can no longer be asked for its handle once it is
    // destroyed.
    HintHandle last = 0;
    {
        cHintedObject gone(screen);
        gone.SetHint(screen->AddHint("last", rect{}));
        last = gone.GetHint();
    }
    EXPECT_EQ(screen->FindHint(last), nullptr);
}

TEST_F(SceneTest, WalkersReportArrivalAndRetargetingToTheScreenAtOnce)
{
    screen->SetMode(MODE_GAME);
    std::vector<std::pair<int, ManTargetEvent>> reports;
    // The data argument is the address of a ManTargetEvent. The handler copies the event at once,
    // so the checks further down do not depend on how long the sender keeps it.
    screen->onGameEvent = [&](int event, intptr_t data) {
        if (event == WEVT_MAN_ARRIVED || event == WEVT_MAN_RETARGET)
            reports.emplace_back(event, *reinterpret_cast<const ManTargetEvent*>(data));
    };
    cObject first(screen);
    cObject second(screen);
    cMan man(screen);
    man.SetTarget(&first, 1);
    man.SetTarget(&first, 1);
    // Three calls have been made by now but only two reports are expected. A retarget report names
    // the target being left, not the new one: null first, then the first object with its part 1.
    man.FollowPath({vec2{}, vec2{0.5f, 0.0f}}, &second, 0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, WEVT_MAN_RETARGET);
    EXPECT_EQ(reports[0].second.target, nullptr);
    EXPECT_EQ(reports[1].first, WEVT_MAN_RETARGET);
    EXPECT_EQ(reports[1].second.man, &man);
    EXPECT_EQ(reports[1].second.target, &first);
    EXPECT_EQ(reports[1].second.part, 1);

    // Half a unit at the base class's one unit a second: 15 steps.
    for (int i = 0; i < 15; ++i)
        man.Update();
    // Fifteen steps covering half a unit at one unit a second make a step 1/30 of a second. The
    // count also shows that the walk itself sent nothing but the arrival.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].first, WEVT_MAN_ARRIVED);
    // Unlike a retarget report, an arrival names the target that has been reached.
    EXPECT_EQ(reports[2].second.target, &second);
    EXPECT_EQ(reports[2].second.part, 0);
    EXPECT_EQ(man.GetState(), MAN_IDLE);
}

TEST_F(SceneTest, EditorMarksAndTheRotatedDraw)
{
    // A frame ten wide and twenty high, with its origin in the middle of the bottom edge: at
    // position (100, 50) the left side is at 100 - 5 = 95 and the bottom at 50.
    AddSprite("box", 1, 10.0f, 10.0f, 20.0f);
    cBatch* batch = screen->GetBatch();
    // Each block starts from an empty batch, so run 0 and vertex 0 belong to the draw being
    // checked.
    batch->Clear();

    cGameObject object(screen);
    ASSERT_TRUE(object.AddAnimation("box", "box"));
    object.PlayAnimation("box", ANIM_STOP);
    object.SetPositionXY(100.0f, 50.0f);
    cNode node(screen);
    node.SetPositionXY(130.0f, 50.0f);
    object.AttachNode(&node);
    object.RenderEditorInfo();
    ASSERT_EQ(batch->GetRunCount(), 1);
    ASSERT_EQ(batch->GetRun(0).count, 48 + 6);  // the outline, then one line per node
    EXPECT_EQ(batch->GetVertices()[0].color, 0xFF000080u);
    EXPECT_EQ(batch->GetVertices()[0].x, 95.0f);
    EXPECT_EQ(batch->GetVertices()[48].color, 0xFF0000FFu);

    // A node shows in the editor whether it has an owner.
    batch->Clear();
    node.RenderEditor();
    cNode alone(screen);
    alone.RenderEditor();
    // Six vertices a mark: the owned node comes first and the lone one starts at vertex 6, in a
    // half-transparent colour of its own. A mark reaches six units to each side, hence 130 - 6 =
    // 124.
    ASSERT_EQ(batch->GetRun(0).count, 12);
    EXPECT_EQ(batch->GetVertices()[0].color, 0xFF000080u);
    EXPECT_EQ(batch->GetVertices()[0].x, 124.0f);
    EXPECT_EQ(batch->GetVertices()[6].color, 0x80800000u);

    // Two triangles over the corners 0, 1, 3 and 3, 1, 2, the texture offset in the UVs.
    batch->Clear();
    object.SetTextureOffsetXY(0.5f, 0.25f);
    object.SetOffsetXY(1.0f, 2.0f);
    object.RenderTransformed();
    ASSERT_EQ(batch->GetRunCount(), 1);
    ASSERT_EQ(batch->GetRun(0).count, 6);
    const cBatchVertex* v = batch->GetVertices() + batch->GetRun(0).first;
    // The draw offset moves the corner to 95 + 1 = 96 and 50 + 2 = 52. The texture offset touches
    // only the UVs, which advance by one per unit here: u runs from 0.5 to 0.5 + 10 across the
    // width, v from 0.25 to 0.25 + 20 up the height.
    const float expected[6][4] = {{96, 52, 0.5f, 0.25f},  {106, 52, 10.5f, 0.25f},
                                  {96, 72, 0.5f, 20.25f}, {96, 72, 0.5f, 20.25f},
                                  {106, 52, 10.5f, 0.25f}, {106, 72, 10.5f, 20.25f}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(v[i].x, expected[i][0]) << i;
        EXPECT_EQ(v[i].y, expected[i][1]) << i;
        EXPECT_EQ(v[i].u, expected[i][2]) << i;
        EXPECT_EQ(v[i].v, expected[i][3]) << i;
        EXPECT_EQ(v[i].color, 0xFFFFFFFFu);
    }

    // The axis-aligned draw snaps its rectangle down to whole units and ignores the offsets.
    batch->Clear();
    // Both offsets are still set from the block above. 100.75 - 5 = 95.75 snaps to 95 and 50.5 to
    // 50; had the draw offset counted, x would be 96 and y 52.
    object.SetPositionXY(100.75f, 50.5f);
    object.Render();
    ASSERT_EQ(batch->GetRun(0).count, 6);
    EXPECT_EQ(batch->GetVertices()[0].x, 95.0f);
    EXPECT_EQ(batch->GetVertices()[0].y, 50.0f);
    EXPECT_EQ(batch->GetVertices()[0].u, 0.0f);
    batch->Clear();
}
}  // namespace
