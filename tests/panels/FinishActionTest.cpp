// The finish action in small worlds: which meshes a swatch click changes, and what it leaves.

#include <functional>

#include "Engine/BillboardComponent.h"
#include "PanelFixture.h"

using namespace PanelTest;

namespace {

// One row of SmallWorlds: a world to build, a panel to open, the clicks, and what the slots and
// the trace must show. Clicks and ChangesPerClick run in parallel, as do Expected and the meshes
// from Furnish.
struct FWorldCase {
  const char* Name;
  // Builds the world; returns the meshes whose slots the case reads afterwards.
  std::function<std::vector<UStaticMeshComponent*>()> Furnish;
  const char* Panel;
  // Buttons clicked in turn: (group, position).
  std::vector<std::pair<int32, int32>> Clicks;
  // Per mesh returned by Furnish: the material names of slots 0 and 1 after the clicks.
  std::vector<std::pair<std::string, std::string>> Expected;
  // Material changes in the trace, per click.
  std::vector<size_t> ChangesPerClick;
};

class FinishActionTest : public FPanelFixture {
 protected:
  // Spawns an actor with one part tagged a_comodino, the tag the Comodino panel's clicks act on.
  // An empty list drops the interazione tag, without which a click passes the actor by.
  static UStaticMeshComponent* Bedside(const char* Actor, const char* Mesh,
                                       std::initializer_list<const char*> ActorTags = {
                                           "interazione"}) {
    return AddPart(SpawnFurniture(Actor, ActorTags), Mesh, {"a_comodino"});
  }
};

TEST_F(FinishActionTest, SmallWorlds) {
  // The button's group picks the slot, group 1 slot 0 and group 2 slot 1: click (2, 1) leaves slot
  // 0 at none and puts k518 in slot 1.
  const FWorldCase Cases[] = {
      {"an actor without the actor tag keeps its tagged mesh as it is",
       [] { return std::vector{Bedside("comodino", "corpo", {})}; },
       Comodino,
       {{1, 1}},
       {{"none", "none"}},
       {0}},
      {"a part that is no static mesh is passed over; the mesh beside it changes",
       [] {
         // The billboard is added first and has the same tag, so a search in that order must go on
         // past it to reach the mesh.
         AActor* Actor = SpawnFurniture("comodino");
         AddPart<UBillboardComponent>(Actor, "icona", {"a_comodino"});
         return std::vector{AddPart(Actor, "corpo", {"a_comodino"})};
       },
       Comodino,
       {{1, 1}},
       {{"k516", "none"}},
       {1}},
      {"two actors with the part tag change in one click",
       [] {
         return std::vector{Bedside("comodino01", "corpo"), Bedside("comodino02", "corpo")};
       },
       Comodino,
       {{1, 1}},
       {{"k516", "none"}, {"k516", "none"}},
       {2}},
      {"a slot past the mesh's slots is still set",
       [] { return std::vector{Bedside("comodino", "corpo")}; },
       Comodino,
       {{2, 1}},
       {{"none", "k518"}},
       {1}},
      {"a second click on the same swatch changes nothing",
       [] { return std::vector{Bedside("comodino", "corpo")}; },
       Comodino,
       {{1, 1}, {1, 1}},
       {{"k516", "none"}},
       {1, 0}},
      {"the last of two swatches on one slot wins; the other slot keeps its finish",
       [] { return std::vector{Bedside("comodino", "corpo")}; },
       Comodino,
       {{1, 2}, {2, 7}, {1, 3}},
       {{"k514", "bianco"}},
       {1, 1, 1}},
      {"a part tagged None is never found by the generic panel's buttons",
       [] { return std::vector{AddPart(SpawnFurniture("oggetto"), "corpo", {"None"})}; },
       Generico,
       {{1, 1}, {2, 10}},
       {{"none", "none"}},
       {0, 0}},
      {"a mesh being destroyed is skipped; its sibling changes",
       [] {
         // The doomed mesh is not among the returned ones; the single expected change shows that
         // only its sibling was set.
         AActor* Actor = SpawnFurniture("comodino");
         UStaticMeshComponent* Doomed = AddPart(Actor, "cassetto", {"a_comodino"});
         Doomed->MarkPendingKill();
         return std::vector{AddPart(Actor, "corpo", {"a_comodino"})};
       },
       Comodino,
       {{1, 8}},
       {{"tortora", "none"}},
       {1}},
      {"meshes of another piece are untouched",
       [] {
         AActor* Actor = SpawnFurniture("camera");
         return std::vector{AddPart(Actor, "corpo", {"a_comodino"}),
                            AddPart(Actor, "struttura", {"a_armadio_struttura"})};
       },
       Comodino,
       {{1, 4}},
       {{"k518", "none"}, {"none", "none"}},
       {1}},
  };
  for (const FWorldCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::vector<UStaticMeshComponent*> Meshes = Case.Furnish();
    UFinishPanelWidget* Panel = OpenPanel(Case.Panel);
    ASSERT_NE(Panel, nullptr);
    for (size_t Click = 0; Click < Case.Clicks.size(); ++Click) {
      // Marks the end of the trace before the click, so only this click's changes are counted.
      const uint64 Cursor = Trace().End();
      ASSERT_TRUE(ClickButton(Case.Clicks[Click].first, Case.Clicks[Click].second))
          << ButtonName(Case.Clicks[Click].first, Case.Clicks[Click].second);
      EXPECT_EQ(MaterialChangesSince(Cursor).size(), Case.ChangesPerClick[Click]) << Click;
    }
    ASSERT_EQ(Meshes.size(), Case.Expected.size());
    for (size_t Index = 0; Index < Meshes.size(); ++Index) {
      EXPECT_EQ(MaterialName(Meshes[Index], 0), Case.Expected[Index].first) << Index;
      EXPECT_EQ(MaterialName(Meshes[Index], 1), Case.Expected[Index].second) << Index;
    }
    // The panel stays open after its finish clicks, and reports nothing.
    EXPECT_TRUE(Panel->IsInViewport());
    EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
    Panel->RemoveFromParent();
    // The cases share one world, so leftovers would be changed by the next case's click: the two
    // bedsides of the third case would turn the next count of 1 into 3. This loop misses actors
    // without the interazione tag, which the loop over the owners then destroys.
    for (AActor* Actor : World()->GetActorsWithTag(FName("interazione"))) Actor->Destroy();
    for (UStaticMeshComponent* Mesh : Meshes) {
      if (AActor* Owner = Mesh->GetOwner(); IsValid(Owner)) Owner->Destroy();
    }
    TickFrames(1);
  }
}

// Events that no click reaches (collapsed or never created buttons), raised by name: the world
// is asked, nothing changes, nothing is reported.
TEST_F(FinishActionTest, InertEventsRaisedByNameChangeNothing) {
  // Carries all three tags, so an event that looked for one of them and set a material would show
  // here.
  UStaticMeshComponent* Struttura = AddPart(SpawnFurniture("armadio"), "struttura",
                                            {"a_armadio_struttura", "a_armadio_ante", "None"});
  UFinishPanelWidget* Panel = OpenPanel(Armadio);
  ASSERT_NE(Panel, nullptr);
  uint64 Cursor = Trace().End();
  // Event numbers map to buttons from 7 on, ten per group: 15 gives group 1 + 8 / 10 = 1 and
  // position 1 + 8 % 10 = 9, 26 gives group 2 position 10, and 27 to 31 give group 3 positions 1
  // to 5.
  for (int32 Number : {15, 16, 25, 26, 27, 28, 29, 30, 31}) {
    char Name[128];
    std::snprintf(Name, sizeof(Name),
                  "BndEvt__pulsante_oggetto%02dcolore%02d_K2Node_ComponentBoundEvent_%d_"
                  "OnButtonClickedEvent__DelegateSignature",
                  1 + (Number - 7) / 10, 1 + (Number - 7) % 10, Number);
    EXPECT_TRUE(Panel->CallFunctionByName(FName(Name))) << Name;
  }
  EXPECT_TRUE(Trace().ReadSince(Cursor).empty());
  EXPECT_EQ(MaterialName(Struttura, 0), "none");
  EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
}

// A used-asset list that lost its materials: the read is checked, the script message names the
// position and the length, and the slot gets no material.
TEST_F(FinishActionTest, MaterialPositionOutsideTheListIsCheckedAndClearsTheSlot) {
  UStaticMeshComponent* Corpo = AddPart(SpawnFurniture("comodino"), "corpo", {"a_comodino"});
  // Starts with a material, so that none at the end means the slot was cleared and not merely
  // never set.
  Corpo->SetMaterial(0, Material("k512"));
  UFinishPanelWidget* Panel = OpenPanel(Comodino);
  ASSERT_NE(Panel, nullptr);
  auto* Class = Cast<UDynamicClass>(Panel->GetClass());
  ASSERT_NE(Class, nullptr);
  const TArray<UObject*> Saved = Class->UsedAssets;
  // The list belongs to the class, not to the panel, so shortening it affects every panel of that
  // class. Button (1, 1) reads position 15, past the 11 entries left.
  Class->UsedAssets.resize(11);
  const bool bClicked = ClickButton(1, 1);
  // Restored before the assertion on the click, which on failure would return from the test and
  // leave the short list to later ones.
  Class->UsedAssets = Saved;
  ASSERT_TRUE(bClicked);
  EXPECT_TRUE(FindLog("Attempted to access index 15 from array of length 11!"));
  EXPECT_EQ(MaterialName(Corpo, 0), "none");
}

}  // namespace
