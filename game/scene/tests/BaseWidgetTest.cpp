/*
 * Checks the scene widget's bookkeeping: mode changes, removal, posted events, ids and layers,
 * lookups and level clearing. Much of the work is queued and carried out by Step(), which takes
 * removed objects off their layers and, in the game mode, delivers posted events. A removed object
 * stays alive in the removal queue until ClearLevel() deletes it, so tests may still read it after
 * a step. The probe screen records what it receives in gameEvents, which tests clear after their
 * setup so that only the events under test remain.
 */
#include "SceneFixture.h"

#include "game/scene/Node.h"

#include <utility>

namespace
{

TEST_F(SceneTest, SameModeSendsNothing)
{
    screen->SetMode(MODE_GAME);
    screen->gameEvents.clear();
    // SetMode has three kinds of answer: the mode itself when it is already current, 0 after a
    // change, and the veto's value when leaving is refused.
    EXPECT_EQ(screen->SetMode(MODE_GAME), MODE_GAME);
    EXPECT_TRUE(screen->gameEvents.empty());
}

TEST_F(SceneTest, VetoKeepsTheModeAndSendsNoEnter)
{
    screen->SetMode(MODE_GAME);
    // A nonzero answer to WEVT_MODE_LEAVE stops the change, and SetMode hands that same value
    // back. The leave event is then the only one sent, as the mode was not left.
    screen->leaveVeto = 7;
    screen->gameEvents.clear();
    EXPECT_EQ(screen->SetMode(MODE_EDITOR), 7);
    EXPECT_EQ(screen->GetMode(), MODE_GAME);
    ASSERT_EQ(screen->gameEvents.size(), 1u);
    EXPECT_EQ(screen->gameEvents[0].first, WEVT_MODE_LEAVE);

    screen->leaveVeto = 0;
    EXPECT_EQ(screen->SetMode(MODE_EDITOR), 0);
    EXPECT_EQ(screen->GetMode(), MODE_EDITOR);
}

TEST_F(SceneTest, EnteringTheGameModeClearsFlagsAndHover)
{
    // The cutscene sets flags first, so the zero below proves that they were cleared and not
    // merely unset.
    screen->BeginCutscene();
    screen->SetMode(MODE_GAME);
    EXPECT_EQ(screen->GetFlags(), 0);
    EXPECT_EQ(screen->GetHovered(), nullptr);
}

// Follows a removal through its stages: queued by RemoveObject, taken off its layer and given
// state -2 by Step, deleted by ClearLevel. Asking twice before the step must leave one queue
// entry, or the object would be deleted twice.
TEST_F(SceneTest, RemovalIsDeferredQueuedOnceAndDeletedWithTheScene)
{
    screen->SetMode(MODE_GAME);
    cProbeObject* object = AddProbe(4);
    screen->RemoveObject(object);
    screen->RemoveObject(object);
    EXPECT_EQ(screen->GetRemovalQueue().size(), 1u);
    EXPECT_EQ(screen->GetLayer(4).size(), 1u);  // still drawn and stepped until the step ends

    screen->Step();
    EXPECT_TRUE(screen->GetLayer(4).empty());
    EXPECT_EQ(object->GetLayer(), -1);
    EXPECT_EQ(object->GetState(), -2);
    EXPECT_EQ(screen->GetRemovalQueue().size(), 1u);  // alive until the scene is cleared

    // The object is gone after this call, so only the queue may be looked at from here on.
    screen->ClearLevel();
    EXPECT_TRUE(screen->GetRemovalQueue().empty());
}

// The veto blocks only the change to state -2. The object leaves its layer in the first step
// anyway, and the next step asks for the state again.
TEST_F(SceneTest, VetoedRemovalIsTriedAgainNextStep)
{
    cProbeObject* object = AddProbe(4);
    object->vetoState = true;
    screen->RemoveObject(object);
    screen->Step();
    EXPECT_EQ(object->GetLayer(), -1);
    EXPECT_NE(object->GetState(), -2);
    object->vetoState = false;
    screen->Step();
    EXPECT_EQ(object->GetState(), -2);
}

// With no step in between, the object is both on its layer and in the removal queue when the level
// is cleared, and the clearing must not delete it from each.
TEST_F(SceneTest, ClearRightAfterRemoveDeletesOnce)
{
    // Under the sanitizers a second delete of the object would fail the run.
    screen->RemoveObject(AddProbe(2));
    screen->ClearLevel();
    EXPECT_TRUE(screen->GetLayer(2).empty());
    EXPECT_TRUE(screen->GetRemovalQueue().empty());
}

// A removed object has layer -1, and none of these calls may bring it back onto a layer while it
// waits for deletion.
TEST_F(SceneTest, LayerOperationsOnARemovedObjectAreIgnored)
{
    cProbeObject* object = AddProbe(3);
    cProbeObject* other = AddProbe(3);
    screen->RemoveObject(object);
    screen->Step();
    EXPECT_EQ(screen->SetObjectLayer(object, 5), -1);
    screen->BringToFront(object);
    screen->SendToBack(object);
    EXPECT_TRUE(screen->GetLayer(5).empty());
    EXPECT_EQ(screen->GetLayer(3), (std::vector<cObject*>{other}));
}

TEST_F(SceneTest, PostedEventsArriveInOrderIncludingThosePostedDuringDelivery)
{
    screen->SetMode(MODE_GAME);
    // Posts a third event while the first is being delivered. It must queue up behind 7002 and
    // still arrive in the same step.
    screen->onGameEvent = [this](int event, intptr_t) {
        if (event == 7001)
            screen->PostEvent(7003, 3);
    };
    screen->PostEvent(7001, 1);
    screen->PostEvent(7002, 2);
    screen->gameEvents.clear();
    screen->Step();
    std::vector<int> order;
    // Keeps only the test's own numbers, so events that the step may send itself do not disturb
    // the order.
    for (const auto& event : screen->gameEvents)
        if (event.first >= 7000)
            order.push_back(event.first);
    EXPECT_EQ(order, (std::vector<int>{7001, 7002, 7003}));
    screen->gameEvents.clear();
    screen->Step();
    EXPECT_TRUE(screen->gameEvents.empty());
}

TEST_F(SceneTest, PostedEventsWaitOutsideTheGameMode)
{
    screen->PostEvent(7001, 1);
    // The posted event must survive a step in the editor and the change to the game mode after it.
    // The first step there delivers it with its parameter intact.
    screen->SetMode(MODE_EDITOR);
    screen->Step();
    EXPECT_TRUE(screen->gameEvents.empty());
    screen->SetMode(MODE_GAME);
    screen->gameEvents.clear();
    screen->Step();
    ASSERT_EQ(screen->gameEvents.size(), 1u);
    EXPECT_EQ(screen->gameEvents[0], std::make_pair(7001, intptr_t{1}));
}

// An id of 0 asks for the next free one, while any other id is taken as given and moves the
// counter up to it. After 1 and a fixed 7, the next is therefore 8. A null object must be ignored.
TEST_F(SceneTest, IdsAndLayers)
{
    auto* first = new cProbeObject(screen);
    screen->AddObject(first, 0);
    EXPECT_EQ(first->GetId(), 1);
    auto* fixed = new cProbeObject(screen);
    screen->AddObject(fixed, 7);
    EXPECT_EQ(fixed->GetId(), 7);
    auto* next = new cProbeObject(screen);
    screen->AddObject(next, 0);
    EXPECT_EQ(next->GetId(), 8);  // never a repeat of a loaded id
    screen->AddObject(nullptr, 0);

    // Layers run from 0 to 9 and requests outside are clamped, so -3 becomes 0 and 12 becomes 9.
    // An object that changes layers goes to the end of its new list.
    const std::pair<int, int> clamps[] = {{-3, 0}, {12, 9}, {4, 4}};
    for (const auto& [asked, got] : clamps)
    {
        EXPECT_EQ(screen->SetObjectLayer(first, asked), got);
        EXPECT_EQ(first->GetLayer(), got);
        EXPECT_EQ(screen->GetLayer(got).back(), first);
    }
    // The own layer keeps the place in the list.
    screen->SetObjectLayer(fixed, 4);
    screen->SetObjectLayer(first, 4);
    EXPECT_EQ(screen->GetLayer(4), (std::vector<cObject*>{first, fixed}));
    screen->BringToFront(first);
    EXPECT_EQ(screen->GetLayer(4), (std::vector<cObject*>{fixed, first}));
    screen->SendToBack(first);
    EXPECT_EQ(screen->GetLayer(4), (std::vector<cObject*>{first, fixed}));
}

// The sort goes by y, highest first, and must be stable: tieA and tieB share y 50 and keep the
// order in which they were added.
TEST_F(SceneTest, SortLayerPutsHigherFirstAndKeepsTies)
{
    cProbeObject* low = AddProbe(6);
    cProbeObject* tieA = AddProbe(6);
    cProbeObject* high = AddProbe(6);
    cProbeObject* tieB = AddProbe(6);
    low->SetPositionXY(0, 10);
    tieA->SetPositionXY(0, 50);
    high->SetPositionXY(0, 90);
    tieB->SetPositionXY(0, 50);
    screen->SortLayer(6);
    EXPECT_EQ(screen->GetLayer(6), (std::vector<cObject*>{high, tieA, tieB, low}));
    // One index below and one above the valid range, both of which must be ignored.
    screen->SortLayer(-1);
    screen->SortLayer(10);
}

TEST_F(SceneTest, Lookups)
{
    cProbeObject* a = AddProbe(1);
    cProbeObject* b = AddProbe(5);
    a->SetName("door");
    b->SetName("door");
    b->Init("simple=x");
    // Starts with an entry in it to show that a lookup replaces the list; appending would give a
    // twice. A negative layer searches every layer, 5 searches just that one, and 10 finds nothing
    // but still empties the list.
    std::vector<cObject*> out{a};
    EXPECT_EQ(screen->FindObjectsByName(out, "door", -1), 2);
    EXPECT_EQ(out, (std::vector<cObject*>{a, b}));
    EXPECT_EQ(screen->FindObjectsByName(out, "door", 5), 1);
    EXPECT_EQ(screen->FindObjectsByName(out, "Door", -1), 0);
    EXPECT_EQ(screen->FindObjectsByTypeName(out, "simple=x", -7), 1);
    EXPECT_EQ(screen->FindObjectsOfType(out, OBJ_OBJECT, 10), 0);
    EXPECT_TRUE(out.empty());
    // The list of types ends at the 0.
    const int types[] = {OBJ_OBJECT, 0};
    EXPECT_EQ(screen->FindObjectsOfTypes(out, types, -1), 2);
    EXPECT_EQ(screen->FindObjectById(b->GetId(), -1), b);
    EXPECT_EQ(screen->FindObjectById(b->GetId(), 1), nullptr);
    EXPECT_EQ(screen->FindObjectById(99, -1), nullptr);
}

// A node carries its owner's id as its data, and StartLevel turns that into a link once all
// objects exist. No object has id 42, so the orphan's owner stays null.
TEST_F(SceneTest, StartLevelAttachesNodesToTheirOwners)
{
    cProbeObject* owner = AddProbe(5);
    cObject* node = screen->CreateObject(OBJ_NODE, 0);
    cObject* orphan = screen->CreateObject(OBJ_NODE, 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetLayer(), 7);
    node->SetData(owner->GetId());
    orphan->SetData(42);
    screen->StartLevel();
    EXPECT_EQ(owner->GetNodes(), (std::vector<cObject*>{node}));
    EXPECT_EQ(static_cast<cNode*>(orphan)->GetOwnerObject(), nullptr);
}

TEST_F(SceneTest, ClearLevelEmptiesTheSceneAndUnwantsTexturesButLoadingOnes)
{
    vgk::cTexture* scene = AddSprite("scene_tree", 1, 0.0f);
    vgk::cTexture* loading = AddSprite("loading_back", 1, 0.0f);
    screen->RequireSprite("scene_tree");
    screen->RequireSprite("loading_back");
    EXPECT_TRUE(scene->IsWanted());
    AddProbe(0);
    screen->SetTint(0xFF00FF00u);
    screen->ClearLevel();
    EXPECT_FALSE(scene->IsWanted());
    EXPECT_TRUE(loading->IsWanted());
    // With the counter back at 0, the next level's ids start from 1 again.
    EXPECT_EQ(screen->GetIdCounter(), 0);
    EXPECT_EQ(screen->GetTint(), 0xFFFFFFFFu);
    for (int l = 0; l < cBaseWidget::kLayerCount; ++l)
        EXPECT_TRUE(screen->GetLayer(l).empty());
}

// At an even pace the bars grow 96 / 15 = 6.4 a step and stand at 89.6 after fourteen. They have
// to move although the scene is paused, and EndCutscene clears the flags at once while the bars
// still need fifteen steps to leave.
TEST_F(SceneTest, CutsceneBarsSlideInFifteenStepsAndOut)
{
    screen->SetMode(MODE_GAME);
    screen->BeginCutscene();
    EXPECT_EQ(screen->GetFlags(), WFLAG_PAUSED | WFLAG_NO_HOVER);
    for (int i = 0; i < 14; ++i)
        screen->Step();
    EXPECT_LT(screen->BarHeight(), 96.0f);
    screen->Step();
    EXPECT_EQ(screen->BarHeight(), 96.0f);
    screen->EndCutscene();
    EXPECT_EQ(screen->GetFlags(), 0);
    for (int i = 0; i < 15; ++i)
        screen->Step();
    EXPECT_EQ(screen->BarHeight(), 0.0f);
}

}  // namespace
