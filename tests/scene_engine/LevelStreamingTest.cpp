/*
 * Drives level load and unload requests through a real sublevel file and a hand-ticked world. Each
 * request carries a latent action record with a linkage, a UUID, a function name and a target
 * object. When the request completes, the named function is called with the linkage as its entry
 * point, and the graph stores that number. The tests compare the stored numbers and the count of
 * tagged actors to see what finished and when.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CoreUObject/Property.h"
#include "CoreUObject/Script.h"
#include "Engine/GameplayStatics.h"
#include "Engine/LevelStreaming.h"
#include "SceneTestWorld.h"

namespace {

// A callback target whose continuation records its entry points.
class UStreamingGraph : public UObject {
  DECLARE_ENGINE_CLASS(UStreamingGraph, UObject)
 public:
  TArray<int32> Resumed;
};

// Reads the single int parameter from the call's frame and appends it, so Resumed shows both which
// continuations ran and in what order.
void ExecResume(UObject* Context, FFrame& Stack, void*) {
  int32 EntryPoint = 0;
  ReadPropertyArgument(Stack, &EntryPoint, Stack.PropertyChainForCompiledIn);
  static_cast<UStreamingGraph*>(Context)->Resumed.push_back(EntryPoint);
}

void RegisterStreamingGraphNatives(UClass* Class) {
  auto* Function = NewObject<UFunction>(Class, FName("ExecuteUbergraph_Streaming_0"), RF_Public);
  Function->FunctionFlags = FUNC_Native | FUNC_Public;
  Function->AddProperty(new FIntProperty(FName("EntryPoint"), CPF_Parm, 0));
  Function->Func = &ExecResume;
  Class->AddFunctionToFunctionMap(Function);
}

}  // namespace

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UStreamingGraph, "/Script/SceneEngineTests", "StreamingGraph",
                                    CLASS_None, "Engine", &RegisterStreamingGraphNatives)

namespace {

class LevelStreamingTest : public ::testing::Test {
 protected:
  LevelStreamingTest() {
    // The tag notte is what Tagged() counts, so the count shows whether the sublevel's actor is in
    // the world.
    std::ofstream(Sublevel) << R"({"actors": [{"class": "/Script/Engine.Actor", "name": "luna",
        "tags": ["notte"], "components": {"Disco": {"class": "StaticMeshComponent"}}}]})";
    World->AddStreamingLevel(FName("stanza_notte"), Sublevel.string());
    World->StreamingRequestFrames = 3;
    Graph = NewObject<UStreamingGraph>(World.Get());
  }
  ~LevelStreamingTest() override { std::filesystem::remove(Sublevel); }

  FLatentActionInfo Info(int32 Linkage, int32 UUID) const {
    return FLatentActionInfo{Linkage, UUID, FName("ExecuteUbergraph_Streaming_0"), Graph};
  }
  void Frames(int32 Count) {
    for (int32 Frame = 0; Frame < Count; ++Frame) World->Tick(1.0f / 60.0f);
  }
  size_t Tagged() const {
    TArray<AActor*> Found;
    GameplayStatics::GetAllActorsWithTag(Graph, FName("notte"), Found);
    return Found.size();
  }

  FSceneTestWorld World;
  UStreamingGraph* Graph = nullptr;
  // The process id keeps test processes that run side by side from overwriting or removing each
  // other's file.
  std::filesystem::path Sublevel =
      std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_stanza_notte.json");
};

TEST_F(LevelStreamingTest, LoadCompletesAfterTheSetFramesThenTheContinuationRuns) {
  // The upper-case name must find stanza_notte, because FName comparison ignores case.
  GameplayStatics::LoadStreamLevel(Graph, FName("STANZA_NOTTE"), true, false, Info(4, 11));
  Frames(2);
  EXPECT_EQ(Tagged(), 0u);
  EXPECT_TRUE(Graph->Resumed.empty());
  Frames(1);
  EXPECT_EQ(Tagged(), 1u);
  EXPECT_EQ(Graph->Resumed, TArray<int32>{4});
  ULevelStreaming* Level = World->FindStreamingLevel(FName("stanza_notte"));
  ASSERT_NE(Level, nullptr);
  EXPECT_TRUE(Level->IsLevelVisible());
  ASSERT_EQ(Level->GetLoadedActors().size(), 1u);

  GameplayStatics::UnloadStreamLevel(Graph, FName("stanza_notte"), Info(-1, 12), false);
  Frames(3);
  EXPECT_EQ(Tagged(), 0u) << "the sublevel's actors go with it";
  EXPECT_FALSE(Level->IsLevelLoaded());
  EXPECT_EQ(Graph->Resumed, TArray<int32>{4}) << "linkage -1 calls nothing";
}

TEST_F(LevelStreamingTest, SameKindTargetAndUUIDWhilePendingIsIgnored) {
  GameplayStatics::UnloadStreamLevel(Graph, FName("stanza_notte"), Info(4, 11), false);
  Frames(1);
  // Kind, target and UUID match the pending unload, so this request is dropped and linkage 1 never
  // reaches Resumed.
  GameplayStatics::UnloadStreamLevel(Graph, FName("stanza_notte"), Info(1, 11), false);
  // Another kind with the same identity is a request of its own.
  GameplayStatics::LoadStreamLevel(Graph, FName("stanza_notte"), true, false, Info(5, 11));
  EXPECT_EQ(World->GetLatentActionManager().NumPending(), 2);
  // The unload has already used one of its three frames, so it finishes a tick before the load and
  // the order is 4, then 5.
  Frames(3);
  EXPECT_EQ(Graph->Resumed, (TArray<int32>{4, 5}));
}

TEST_F(LevelStreamingTest, NoneOrUnknownNameCompletesAtTheNextUpdateWithNoEffect) {
  GameplayStatics::LoadStreamLevel(Graph, FName(), true, false, Info(1, 21));
  GameplayStatics::UnloadStreamLevel(Graph, FName("stanza_mai_vista"), Info(2, 22), false);
  // One tick is enough although requests take three frames in this fixture: there is no level to
  // wait for, yet both continuations still run, in request order.
  Frames(1);
  EXPECT_EQ(Graph->Resumed, (TArray<int32>{1, 2}));
  EXPECT_EQ(Tagged(), 0u);
}

}  // namespace
