/*
 * Checks scene components, tag queries, materials, collision, transforms and widget creation on
 * small actors built in a test world. The tests change state through the component calls and then
 * read it back. Several also save a cursor in the engine's change trace or a count from the log
 * first, so they can show that a call which changes nothing leaves no entry. Tag queries are
 * checked for order and for leaving out objects marked for removal.
 */
#include <gtest/gtest.h>

#include "Core/Log.h"
#include "Engine/ChangeTrace.h"
#include "Engine/Engine.h"
#include "Engine/GameplayStatics.h"
#include "SceneTestWorld.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"

namespace {

// Root -> A -> A1 -> A11, Root -> B: the flags before a call and after it.
struct FVisibilityCase {
  const char* Name;
  const char* Target;
  bool bNewVisibility;
  bool bPropagate;
  // Before: A hidden, A1 visible, A11 hidden, B visible.
  bool ExpectA, ExpectA1, ExpectA11, ExpectB;
};

// B is a sibling of A and stays visible in every row, which shows that propagation goes down from
// the target and not sideways. A11 starts hidden below a visible A1, so a row can tell whether it
// was really set or merely left alone.
const FVisibilityCase VisibilityCases[] = {
    // The own flag of A does not change, yet every descendant is set.
    {"ShowPropagatesThroughUnchanged", "A1", true, true, false, true, true, true},
    {"HidePropagatesEvenWhenOwnFlagIsAlreadyOff", "A", false, true, false, false, false, true},
    {"ShowWithoutPropagationTouchesOnlyItself", "A", true, false, true, true, false, true},
    {"HideWithoutPropagationLeavesChildren", "A1", false, false, false, false, false, true},
};

class SetVisibilityTest : public ::testing::TestWithParam<FVisibilityCase> {};

TEST_P(SetVisibilityTest, SetsFlags) {
  FSceneTestWorld World;
  ASceneTestActor* Actor = World.SpawnActor("Shelf");
  UStaticMeshComponent* A = World.AddMesh(Actor, "A");
  UStaticMeshComponent* A1 = World.AddMesh(Actor, "A1", A);
  UStaticMeshComponent* A11 = World.AddMesh(Actor, "A11", A1);
  UStaticMeshComponent* B = World.AddMesh(Actor, "B");
  // Written straight to the fields, so the starting state does not depend on the call under test.
  A->bVisible = false;
  A11->bVisible = false;
  const FVisibilityCase& Case = GetParam();
  // The target is found by name among the actor's components, so the names in the table must match
  // those given to AddMesh above.
  Cast<USceneComponent>(Actor->GetDefaultSubobjectByName(FName(Case.Target)))
      ->SetVisibility(Case.bNewVisibility, Case.bPropagate);
  EXPECT_EQ(A->IsVisible(), Case.ExpectA);
  EXPECT_EQ(A1->IsVisible(), Case.ExpectA1);
  EXPECT_EQ(A11->IsVisible(), Case.ExpectA11);
  EXPECT_EQ(B->IsVisible(), Case.ExpectB);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetVisibilityTest, ::testing::ValuesIn(VisibilityCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SceneComponentsTest, VisibilityChangesAreTracedOnlyWhenTheyHappen) {
  FSceneTestWorld World;
  ASceneTestActor* Actor = World.SpawnActor("Lamp");
  UStaticMeshComponent* Shade = World.AddMesh(Actor, "Shade");
  FChangeTrace& Trace = FEngine::Get().GetChangeTrace();
  uint64 Cursor = Trace.End();
  // The mesh is already visible, so this call must add nothing. Of the four calls, only the hide
  // and the first collision change are recorded.
  Shade->SetVisibility(true);
  Shade->SetVisibility(false);
  Shade->SetCollisionEnabled(ECollisionEnabled::NoCollision);
  Shade->SetCollisionEnabled(ECollisionEnabled::NoCollision);
  const auto Changes = Trace.ReadSince(Cursor);
  ASSERT_EQ(Changes.size(), 2u);
  EXPECT_EQ(Changes[0].Kind, EChangeKind::ComponentVisibility);
  EXPECT_EQ(Changes[0].Subject, "Lamp.Shade");
  EXPECT_EQ(Changes[0].Detail, "hidden");
  EXPECT_EQ(Changes[1].Kind, EChangeKind::Collision);
  EXPECT_EQ(Changes[1].Detail, "NoCollision");
}

TEST(SceneComponentsTest, SetMaterialGrowsTheOverridesAndGetMaterialFallsBackToTheMesh) {
  FSceneTestWorld World;
  UMaterial* Wood = World.NewMaterial("Wood");
  UMaterial* Steel = World.NewMaterial("Steel");
  UMaterial* Leather = World.NewMaterial("Leather");
  ASceneTestActor* Actor = World.SpawnActor("Wardrobe");
  UStaticMeshComponent* Mesh =
      World.AddMesh(Actor, "Body", nullptr, World.NewMesh({0, 0, 0}, {1, 1, 1}, {Wood, Steel}));
  EXPECT_EQ(Mesh->GetNumMaterials(), 2);
  EXPECT_EQ(Mesh->GetMaterial(1), Steel);

  FChangeTrace& Trace = FEngine::Get().GetChangeTrace();
  uint64 Cursor = Trace.End();
  // Writing slot 3 grows the override list to four entries, and slots 0 to 2 are filled with null.
  Mesh->SetMaterial(3, Leather);
  ASSERT_EQ(Mesh->OverrideMaterials.size(), 4u);
  EXPECT_EQ(Mesh->OverrideMaterials[0], nullptr);
  EXPECT_EQ(Mesh->GetMaterial(0), Wood) << "an empty override shows the mesh's slot";
  EXPECT_EQ(Mesh->GetMaterial(2), nullptr) << "past the mesh's slots nothing is shown";
  EXPECT_EQ(Mesh->GetMaterial(3), Leather);
  // The count is the larger of the mesh's two slots and the four overrides.
  EXPECT_EQ(Mesh->GetNumMaterials(), 4);
  Mesh->SetMaterial(3, Leather);
  Mesh->SetMaterial(-1, Leather);
  // Steel in slot 0 replaces a null override, so this is a real change. Together with the first
  // write to slot 3 it makes the two traced entries.
  Mesh->SetMaterial(0, Steel);
  EXPECT_EQ(Mesh->GetMaterial(0), Steel);
  const auto Changes = Trace.ReadSince(Cursor);
  ASSERT_EQ(Changes.size(), 2u) << "setting what the slot holds, or a negative slot, is no change";
  EXPECT_EQ(Changes[0].Kind, EChangeKind::Material);
  EXPECT_EQ(Changes[0].Detail, "slot 3: " + Leather->GetPathName());
}

TEST(SceneComponentsTest, CollisionProfilesTurnQueriesOnOrOff) {
  FSceneTestWorld World;
  UStaticMeshComponent* Mesh = World.AddMesh(World.SpawnActor("Chair"), "Seat");
  for (const char* Profile : {"BlockAll", "IgnoreOnlyPawn"}) {
    // Collision is switched off before each profile, so a state left by the previous one cannot
    // make the check pass.
    Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    Mesh->SetCollisionProfileName(FName(Profile));
    EXPECT_TRUE(Mesh->IsQueryCollisionEnabled()) << Profile;
  }
  Mesh->SetCollisionProfileName(FName("NoCollision"));
  EXPECT_FALSE(Mesh->IsQueryCollisionEnabled());
  // An unknown profile name is ignored, and the component keeps the profile it had.
  Mesh->SetCollisionProfileName(FName("NoSuchProfile"));
  EXPECT_EQ(Mesh->GetCollisionProfileName(), FName("NoCollision"));
}

TEST(SceneComponentsTest, ComponentTagsNeverMatchNone) {
  FSceneTestWorld World;
  ASceneTestActor* Actor = World.SpawnActor("Bed");
  UStaticMeshComponent* Frame = World.AddMesh(Actor, "Frame");
  // The empty name is really stored in the list, so the checks below show that a query for it is
  // refused and not merely absent.
  Frame->ComponentTags = {FName(), FName("letto")};
  EXPECT_FALSE(Frame->ComponentHasTag(FName()));
  EXPECT_TRUE(Actor->GetComponentsByTag(UActorComponent::StaticClass(), FName()).empty());
  // Tag lookup ignores case, as FName comparison does.
  EXPECT_EQ(Actor->GetComponentsByTag(UActorComponent::StaticClass(), FName("LETTO")).size(), 1u);
}

TEST(SceneComponentsTest, ActorsWithTagKeepSpawnOrderAndSkipTheDying) {
  FSceneTestWorld World;
  ASceneTestActor* First = World.SpawnActor("First", {"interazione"});
  World.SpawnActor("Untagged");
  ASceneTestActor* Dying = World.SpawnActor("Dying", {"interazione"});
  ASceneTestActor* Last = World.SpawnActor("Last", {"altro", "interazione"});
  Dying->MarkPendingKill();

  // The list starts with an actor that must not be in the result, which shows that the query
  // clears it before filling it.
  TArray<AActor*> Found{Dying};
  GameplayStatics::GetAllActorsWithTag(Last, FName("interazione"), Found);
  EXPECT_EQ(Found, (TArray<AActor*>{First, Last}));
  GameplayStatics::GetAllActorsWithTag(First, FName(), Found);
  EXPECT_TRUE(Found.empty());

  // A context without a world finds nothing, also while the engine has a world of its own.
  Found = {First};
  auto* Orphan = NewObject<UMaterial>(nullptr);
  GameplayStatics::GetAllActorsWithTag(Orphan, FName("interazione"), Found);
  EXPECT_TRUE(Found.empty());
  GameplayStatics::GetAllActorsWithTag(nullptr, FName("interazione"), Found);
  EXPECT_TRUE(Found.empty());
  // The object was made without an outer, so the test marks it for removal itself.
  Orphan->MarkPendingKill();
}

TEST(SceneComponentsTest, ComponentsByTagKeepCreationOrderAndClassFilter) {
  FSceneTestWorld World;
  ASceneTestActor* Actor = World.SpawnActor("Desk");
  UStaticMeshComponent* Top = World.AddMesh(Actor, "Top");
  // The root is tagged after Top was created but still comes first in the result, so the order
  // follows creation and not tagging.
  Actor->Root->ComponentTags = {FName("scrivania")};
  UStaticMeshComponent* Leg = World.AddMesh(Actor, "Leg");
  UStaticMeshComponent* Gone = World.AddMesh(Actor, "Gone");
  for (UStaticMeshComponent* Mesh : {Top, Leg, Gone}) Mesh->ComponentTags = {FName("scrivania")};
  Gone->MarkPendingKill();
  EXPECT_EQ(Actor->GetComponentsByTag(UActorComponent::StaticClass(), FName("scrivania")),
            (TArray<UActorComponent*>{Actor->Root, Top, Leg}));
  // The class filter drops the root, which has the tag but is not a static mesh component.
  EXPECT_EQ(Actor->GetComponentsByTag(UStaticMeshComponent::StaticClass(), FName("scrivania")),
            (TArray<UActorComponent*>{Top, Leg}));
}

TEST(SceneComponentsTest, WorldTransformsComposeThroughAttachment) {
  FSceneTestWorld World;
  ASceneTestActor* Actor = World.SpawnActor("Wardrobe");
  Actor->Root->RelativeLocation = {100, 0, 0};
  Actor->Root->RelativeRotation = {0, 90, 0};
  Actor->Root->RelativeScale3D = {2, 2, 2};
  UStaticMeshComponent* Door = World.AddMesh(Actor, "Door");
  Door->RelativeLocation = {10, 0, 0};
  FHitResult Hit;
  Door->K2_SetRelativeRotation({0, 45, 0}, false, Hit, false);
  const FVector Location = Door->GetComponentLocation();
  // The child offset (10, 0, 0) is doubled to (20, 0, 0), turned by 90 degrees to (0, 20, 0) and
  // moved by 100 along X, giving (100, 20, 0). Turning or moving before scaling by the wrong
  // amount would show in one of the two coordinates.
  EXPECT_NEAR(Location.X, 100, 1e-3);
  EXPECT_NEAR(Location.Y, 20, 1e-3) << "scaled by the parent, then turned by its yaw";
  // Yaws add up through the attachment: 90 from the root and 45 from the door.
  EXPECT_NEAR(Door->GetComponentRotation().Yaw, 135, 1e-3);
  Door->SetWorldLocation({100, 40, 0});
  // The same steps run backwards: (100, 40, 0) less the root's location is (0, 40, 0), turned back
  // it is (40, 0, 0), and halved it is (20, 0, 0).
  EXPECT_NEAR(Door->RelativeLocation.X, 20, 1e-3);
}

}  // namespace

// A user widget class and a class of another kind stored where a panel class goes.
class USceneTestPanel : public UUserWidget {
  DECLARE_ENGINE_CLASS(USceneTestPanel, UUserWidget)
};
IMPLEMENT_ENGINE_CLASS(USceneTestPanel, "/Script/SceneEngineTests", "SceneTestPanel", CLASS_None,
                       "Engine")

TEST(WidgetCreateTest, GivesAWidgetForTheWorldOrNullWithOneWarning) {
  FSceneTestWorld World;
  ASceneTestActor* Opener = World.SpawnActor("Opener");
  UUserWidget* Panel =
      UWidgetBlueprintLibrary::Create(Opener, USceneTestPanel::StaticClass(), nullptr);
  ASSERT_NE(Panel, nullptr);
  EXPECT_EQ(Panel->GetOuter(), World.Get());
  EXPECT_EQ(Panel->GetOwningPlayer(), nullptr);
  EXPECT_TRUE(Panel->IsInitialized());

  // Counted beforehand because the log may already hold this message, so the check is for exactly
  // one more.
  const int32 Before = FOutputLog::Get().Count("LogUMG", "not a user widget class");
  EXPECT_EQ(UWidgetBlueprintLibrary::Create(Opener, ASceneTestActor::StaticClass(), nullptr),
            nullptr);
  EXPECT_EQ(FOutputLog::Get().Count("LogUMG", "not a user widget class"), Before + 1);
  // A null class also gives null instead of a widget.
  EXPECT_EQ(UWidgetBlueprintLibrary::Create(Opener, nullptr, nullptr), nullptr);
}
