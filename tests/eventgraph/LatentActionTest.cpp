/*
 * Drives a small hand-written state machine against FLatentActionManager to pin down how timed
 * waits behave. A click enters ExecuteUbergraph at a state number; the graph queues a one-second
 * delay carrying a linkage and a UUID, and ends its run. Once ProcessLatentActions has counted the
 * wait down, control comes back through the reflected native function into the same switch, with
 * the linkage as entry point. The fixture holds both the manager and the graphs, and a graph needs
 * its manager set before the first click. The tests read the outcome from LoadingShown, Resumed
 * and the pending waits.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreUObject/Property.h"
#include "CoreUObject/Script.h"
#include "ScopedObjects.h"
#include "Shared/Runtime/EventGraph.h"

namespace {

constexpr const char* GraphFunctionName = "ExecuteUbergraph_LatentGraph_1";
constexpr int32 FirstRoomUUID = 144335040;
// The value lies above the int32 maximum, so the cast wraps it to -141966260; a UUID may be
// negative.
constexpr int32 SecondRoomUUID = int32(0xf789c44cu);

// A graph shaped like the launch menu's room buttons: each button shows the loading panel, waits
// 1.0 s at its own call site and opens its room on resume. Further call sites resume nowhere
// (linkage -1) and wait again from their resume.
class ULatentGraph : public UObject {
  DECLARE_ENGINE_CLASS(ULatentGraph, UObject)
 public:
  // The Clicked and Entry values are passed in by the tests. The Resume values go out as linkage
  // and come back as the entry point, so they need a case in the switch as well.
  enum : int32 {
    FirstRoomClicked = 140,
    SecondRoomClicked = 108,
    FirstRoomResume = 1,
    SecondRoomResume = 10,
    NoResumeClicked = 200,
    RepeatEntry = 300,
    RepeatResume = 301,
  };

  void ExecuteUbergraph(int32 EntryPoint) {
    FGraphRun Run(EntryPoint);
    // One pass handles one state. A case has to jump or end the run, or the loop would meet the
    // same state again.
    while (Run.Running()) {
      switch (Run.State) {
        case FirstRoomClicked:
        case SecondRoomClicked:
          ++LoadingShown;
          // Both buttons share this case, so the state picks the successor: 140 goes to 141 and
          // 108 to 109, where the UUIDs differ. The panel is counted before the wait is requested,
          // so a click whose wait is ignored still counts.
          Run.Jump(Run.State == FirstRoomClicked ? 141 : 109);
          break;
        case 141:
          Delay(Run, FirstRoomResume, FirstRoomUUID);
          break;
        case 109:
          Delay(Run, SecondRoomResume, SecondRoomUUID);
          break;
        case NoResumeClicked:
          Delay(Run, -1, 7);
          break;
        case FirstRoomResume:
        case SecondRoomResume:
          Resumed.push_back(Run.State);
          Run.EndOfBranch();
          break;
        case RepeatEntry:
          Delay(Run, RepeatResume, 99);
          break;
        case RepeatResume:
          Resumed.push_back(Run.State);
          // Asks for UUID 99 again from inside that wait's own callback. This works only if the
          // manager has already let go of the finished wait; otherwise the request would count as
          // a repeat.
          Delay(Run, RepeatResume, 99);
          break;
        default:
          Run.EndAtUnknownState(GraphFunctionName);
          break;
      }
    }
  }

  // Borrowed from the fixture and set in NewGraph. Delay dereferences it, so no waiting state may
  // be entered before that.
  FLatentActionManager* LatentActions = nullptr;
  int32 LoadingShown = 0;
  TArray<int32> Resumed;

 private:
  // Ends the run right after queueing, so whatever follows the wait happens in a later call that
  // starts at Linkage. The result of AddDelay is not looked at: a repeat that the manager ignores
  // ends the run in the same way.
  void Delay(FGraphRun& Run, int32 Linkage, int32 UUID) {
    FLatentActionInfo Info;
    InitLatentActionInfo(Info, Linkage, UUID, GraphFunctionName, this);
    LatentActions->AddDelay(1.0f, Info);
    Run.End();
  }
};

void ExecExecuteUbergraph(UObject* Context, FFrame& Stack, void*) {
  int32 EntryPoint = 0;
  ReadPropertyArgument(Stack, &EntryPoint, Stack.PropertyChainForCompiledIn);
  static_cast<ULatentGraph*>(Context)->ExecuteUbergraph(EntryPoint);
}

// The resumable graph function, reflected with its single int32 parameter.
void RegisterLatentGraphNatives(UClass* Class) {
  // Must carry the same name that Delay puts into the action, since that name is how the resume
  // finds this function.
  auto* Function = NewObject<UFunction>(Class, FName(GraphFunctionName), RF_Public);
  Function->FunctionFlags = FUNC_Final | FUNC_Native | FUNC_Public;
  Function->AddProperty(new FIntProperty(FName("bpp__EntryPoint__pf"), CPF_Parm, 0));
  // The property, NumParms and ParmsSize describe the one int32 that ExecExecuteUbergraph reads,
  // so they change together with it.
  Function->NumParms = 1;
  Function->ParmsSize = sizeof(int32);
  Function->Func = &ExecExecuteUbergraph;
  Class->AddFunctionToFunctionMap(Function);
}

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(ULatentGraph, "/Script/EventGraphTests", "LatentGraph", 0,
                                    nullptr, &RegisterLatentGraphNatives)

class LatentActionTest : public ::testing::Test {
 protected:
  ULatentGraph* NewGraph() {
    auto* Graph = Objects.New<ULatentGraph>();
    Graph->LatentActions = &LatentActions;
    return Graph;
  }
  // Game frames at 60 Hz, calling Click after the given frame.
  void RunFrames(int32 Frames, int32 ClickAfterFrame = -1, std::function<void()> Click = {}) {
    // Click runs after the frame's time has been processed, so a wait it starts is first counted
    // down in the following frame. The default of -1 matches no frame, which keeps the empty
    // function from being called.
    for (int32 Frame = 1; Frame <= Frames; ++Frame) {
      LatentActions.ProcessLatentActions(1.0f / 60.0f);
      if (Frame == ClickAfterFrame) Click();
    }
  }
  // Members are destroyed in reverse order, so the manager goes first and the graphs its waits
  // refer to are freed after it.
  FScopedObjects Objects;
  FLatentActionManager LatentActions;
};

}  // namespace

TEST_F(LatentActionTest, SameCallSiteWaitsOnce) {
  ULatentGraph* Graph = NewGraph();
  Graph->ExecuteUbergraph(ULatentGraph::FirstRoomClicked);
  EXPECT_TRUE(LatentActions.IsPending(Graph, FirstRoomUUID));
  // The second click within the wait shows the panel again but neither restarts nor doubles it.
  RunFrames(30, 30, [&] { Graph->ExecuteUbergraph(ULatentGraph::FirstRoomClicked); });
  EXPECT_EQ(Graph->LoadingShown, 2);
  EXPECT_EQ(LatentActions.NumPending(), 1);
  // 30 + 29 frames make about 0.983 s, just short of the wait; two more make 61 frames, about
  // 1.017 s. The spare frame on either side keeps the rounding of 1/60 out of the result.
  RunFrames(29);
  EXPECT_TRUE(Graph->Resumed.empty());
  RunFrames(2);
  EXPECT_EQ(Graph->Resumed, TArray<int32>{ULatentGraph::FirstRoomResume});
  EXPECT_FALSE(LatentActions.IsPending(Graph, FirstRoomUUID));
  // A wait restarted by the second click would have ended near frame 90, well inside these frames.
  RunFrames(60);
  EXPECT_EQ(Graph->Resumed.size(), 1u);
}

TEST_F(LatentActionTest, DistinctCallSitesWaitIndependently) {
  ULatentGraph* Graph = NewGraph();
  Graph->ExecuteUbergraph(ULatentGraph::FirstRoomClicked);
  RunFrames(20, 20, [&] { Graph->ExecuteUbergraph(ULatentGraph::SecondRoomClicked); });
  EXPECT_EQ(LatentActions.NumPending(), 2);
  // The first wait has now run 65 frames (1.08 s) and the second 45 (0.75 s). Twenty more bring
  // the second to 65 as well.
  RunFrames(45);
  EXPECT_EQ(Graph->Resumed, TArray<int32>{ULatentGraph::FirstRoomResume});
  RunFrames(20);
  EXPECT_EQ(Graph->Resumed,
            (TArray<int32>{ULatentGraph::FirstRoomResume, ULatentGraph::SecondRoomResume}));
  EXPECT_EQ(LatentActions.NumPending(), 0);
}

TEST_F(LatentActionTest, LinkageMinusOneCallsNothing) {
  ULatentGraph* Graph = NewGraph();
  Graph->ExecuteUbergraph(ULatentGraph::NoResumeClicked);
  EXPECT_TRUE(LatentActions.IsPending(Graph, 7));
  RunFrames(70);
  EXPECT_FALSE(LatentActions.IsPending(Graph, 7));
  EXPECT_TRUE(Graph->Resumed.empty());
}

TEST_F(LatentActionTest, CallbackMayStartItsCallSiteAgain) {
  ULatentGraph* Graph = NewGraph();
  Graph->ExecuteUbergraph(ULatentGraph::RepeatEntry);
  LatentActions.ProcessLatentActions(1.0f);
  EXPECT_EQ(Graph->Resumed.size(), 1u);
  // The wait started by the callback is counted down from the next call on.
  EXPECT_TRUE(LatentActions.IsPending(Graph, 99));
  LatentActions.ProcessLatentActions(0.5f);
  EXPECT_EQ(Graph->Resumed.size(), 1u);
  LatentActions.ProcessLatentActions(0.5f);
  EXPECT_EQ(Graph->Resumed.size(), 2u);
}

TEST_F(LatentActionTest, GoneTargetIsDropped) {
  // Covers a target that is marked as dying but still in memory, and one that is already freed.
  // Both graphs wait under the same UUID, so the target has to be part of what identifies a wait.
  for (const bool bFree : {false, true}) {
    ULatentGraph* Survivor = NewGraph();
    ULatentGraph* Doomed = NewGraph();
    Survivor->ExecuteUbergraph(ULatentGraph::FirstRoomClicked);
    Doomed->ExecuteUbergraph(ULatentGraph::FirstRoomClicked);
    RunFrames(30);
    Doomed->MarkPendingKill();
    if (bFree) Objects.Free(Doomed);
    // Frame 31 is well before the wait is due, so the count drops because the target is gone and
    // not because the time is up.
    RunFrames(1);
    EXPECT_EQ(LatentActions.NumPending(), 1) << bFree;
    RunFrames(40);
    EXPECT_EQ(Survivor->Resumed, TArray<int32>{ULatentGraph::FirstRoomResume});
    // After Free the pointer dangles, so Doomed may be read only in the round that merely marked
    // it.
    if (!bFree) {
      EXPECT_TRUE(Doomed->Resumed.empty());
      // A dying object starts no new wait.
      Doomed->ExecuteUbergraph(ULatentGraph::FirstRoomClicked);
      EXPECT_EQ(LatentActions.NumPending(), 0);
    }
  }
}

TEST_F(LatentActionTest, DelayWithoutTargetStartsNothing) {
  FLatentActionInfo Info;
  InitLatentActionInfo(Info, 1, FirstRoomUUID, GraphFunctionName, nullptr);
  EXPECT_FALSE(LatentActions.AddDelay(1.0f, Info));
  EXPECT_EQ(LatentActions.NumPending(), 0);
}
