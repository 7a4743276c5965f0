/*
 * Runs the garbage collector on small object graphs in a live fixture world and checks which
 * objects survive. Two classes, a self-closing panel and a one-reference holder, are registered by
 * hand, so that the collector finds their pointer fields as reflected properties. The tests build
 * a graph, take weak pointers to its objects, advance frames with TickFrames so that the
 * end-of-frame collection runs, and then look at the weak pointers, since a raw pointer may dangle
 * by then. The class objects and their template are static and shared by the tests of one process.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ReflectedRecords.h"
#include "CoreUObject/Script.h"
#include "Engine/ComponentDelegateBinding.h"
#include "Engine/HUD.h"
#include "Engine/Pawn.h"
#include "UMG/Components.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "support/EngineFixture.h"

namespace {

// A panel that closes itself from its button's click handler, as the finish panels do, and
// notes what it could still use after its removal.
class UGCTestPanel : public UUserWidget {
 public:
  // The tree at index 0 is the template that BuildPanelTemplate stored in the class; `at` throws
  // if the class has not been built yet.
  void InitializeConvertedWidget() override {
    auto* Class = static_cast<UDynamicClass*>(GetClass());
    InitializeWidgetFromClass(this, Class, false, true,
                              Cast<UWidgetTree>(Class->MiscConvertedSubobjects.at(0)), {}, {});
  }

  // No code here assigns it: creating the widget fills it in. The field, the property added in
  // PanelClass and the template's button share one name, which must stay the same in all three.
  UButton* pulsante_chiudi_gc = nullptr;
  bool bClosed = false;
  // The handler writes these flags and the test reads them after the click, before the frame that
  // frees the panel.
  bool bCollectionRefusedInHandler = false;
  bool bUsableAfterRemoval = false;
};

// An object with one reflected object reference.
class UGCTestHolder : public UObject {
 public:
  // The collector follows this pointer only because HolderClass registers a property at its
  // offset.
  UObject* Held = nullptr;
};

// Native body of the panel's "Chiudi" function. Removal comes first, so the panel has already lost
// its place in the viewport when a collection is asked for; were that collection to run, it could
// free the panel under its own handler.
void CloseFromHandler(UObject* Context, FFrame&, void*) {
  auto* Panel = static_cast<UGCTestPanel*>(Context);
  Panel->RemoveFromParent();
  Panel->bClosed = true;
  // A negative result means that the collection was refused; one that ran returns zero or more.
  Panel->bCollectionRefusedInHandler = CollectGarbage() < 0;
  // The rest of the handler still reads the panel and its tree.
  Panel->bUsableAfterRemoval =
      IsValid(Panel) && IsValid(Panel->pulsante_chiudi_gc) &&
      Panel->WidgetTree->FindWidget("pulsante_chiudi_gc") == Panel->pulsante_chiudi_gc &&
      !Panel->IsInViewport();
}

// The static pointer is no reflected property, so it does not keep the asset alive. The object is
// made once, and later calls return the same address.
UObject* TemplateOnlyAsset() {
  static UObject* const Asset = [] {
    UObject* Object = NewObject<UObject>(nullptr, FName("GCTestTemplateAsset"));
    return Object;
  }();
  return Asset;
}

// Fills the class with its template; PanelClass hands it to CreateClassObject as a callback.
// Positions matter: the binding and the tree are each read back at index 0 of their list, and the
// asset as the last entry.
void BuildPanelTemplate(UDynamicClass* Class) {
  auto* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_0"));
  // Widget name, delegate name and function name are joined as text: they must match the button
  // below and the function added in PanelClass.
  Binding->ComponentDelegateBindings = {{"pulsante_chiudi_gc", "OnClicked", "Chiudi"}};
  Class->DynamicBindingObjects.push_back(Binding);
  // Panels get a tree of their own: a closed panel's tree is collected, while this one survives
  // with the class.
  auto* Tree = NewObject<UWidgetTree>(Class, FName("WidgetTree"), RF_Public | RF_ArchetypeObject);
  Class->MiscConvertedSubobjects.push_back(Tree);
  auto* Canvas = NewObject<UCanvasPanel>(Tree, FName("tela_gc"));
  Tree->RootWidget = Canvas;
  auto* Button = NewObject<UButton>(Tree, FName("pulsante_chiudi_gc"));
  auto* ButtonSlot = static_cast<UCanvasPanelSlot*>(Canvas->AddChild(Button));
  ButtonSlot->SetAnchors(FAnchors(0, 0, 0, 0));
  // With all anchors at zero the offsets are a position and a size: the button covers x 1500 to
  // 1700 and y 900 to 980.
  ButtonSlot->SetOffsets(FMargin(1500, 900, 200, 80));
  auto* Label = NewObject<UTextBlock>(Tree, FName("testo_chiudi_gc"));
  Label->SetText(FText::FromString("Chiudi"));
  Button->AddChild(Label);
  // Nothing but the class's used-asset list refers to this one.
  Class->UsedAssets.push_back(TemplateOnlyAsset());
}

// Creates the class on the first call and returns the same one afterwards. The property and the
// function are added after CreateClassObject has set the pointer, as both need the class.
UClass* PanelClass() {
  static UClass* Class = nullptr;
  if (Class) return Class;
  CreateClassObject("/Game/Tests/GCTestPanel", "GCTestPanel_C", Class, nullptr,
                    sizeof(UGCTestPanel), alignof(UGCTestPanel), CLASS_Constructed, 0, "Engine",
                    &InternalConstructor<UGCTestPanel>, nullptr, nullptr, &UUserWidget::StaticClass,
                    nullptr, true, &BuildPanelTemplate);
  Class->AddProperty(new FObjectProperty(FName("pulsante_chiudi_gc"), CPF_BlueprintVisible,
                                         STRUCT_OFFSET(UGCTestPanel, pulsante_chiudi_gc),
                                         UButton::StaticClass()));
  auto* Close = NewObject<UFunction>(Class, UFunction::StaticClass(), FName("Chiudi"));
  // The native flag makes a call go to Func instead of to script bytecode.
  Close->FunctionFlags = FUNC_Native | FUNC_Event;
  Close->Func = &CloseFromHandler;
  Class->AddFunctionToFunctionMap(Close);
  return Class;
}

// Built as PanelClass is, but on plain UObject and with no template callback.
UClass* HolderClass() {
  static UClass* Class = nullptr;
  if (Class) return Class;
  CreateClassObject("/Game/Tests/GCTestHolder", "GCTestHolder_C", Class, nullptr,
                    sizeof(UGCTestHolder), alignof(UGCTestHolder), CLASS_Constructed, 0, "Engine",
                    &InternalConstructor<UGCTestHolder>, nullptr, nullptr, &UObject::StaticClass,
                    nullptr, false, nullptr);
  Class->AddProperty(new FObjectProperty(FName("Held"), CPF_BlueprintVisible,
                                         STRUCT_OFFSET(UGCTestHolder, Held),
                                         UObject::StaticClass()));
  return Class;
}

// The result is neither rooted nor referenced: the caller must do one or the other before a frame
// passes, or the holder may be collected.
UGCTestHolder* NewHolder(UObject* Outer = nullptr) {
  return NewObject<UGCTestHolder>(Outer, HolderClass());
}

// An actor of the world with a scene component as its root.
AActor* SpawnActorWithRoot(UWorld* World) {
  AActor* Actor = World->SpawnActor(AActor::StaticClass());
  // A root the actor already has is kept; a failed spawn comes back as null.
  if (Actor && !Actor->RootComponent) {
    Actor->RootComponent = NewObject<USceneComponent>(Actor, FName("Radice"));
  }
  return Actor;
}

template <typename T>
T* Spawn(UWorld* World) {
  return Cast<T>(World->SpawnActor(T::StaticClass()));
}

class GarbageCollectionTest : public EngineTest::FEngineFixture {
 protected:
  static bool Alive(const FWeakObjectPtr& Object) { return Object.Get() != nullptr; }
};

}  // namespace

TEST_F(GarbageCollectionTest, APanelClosedInItsHandlerStaysValidUntilTheNextCollection) {
  UUserWidget* Created = UWidgetBlueprintLibrary::Create(World(), PanelClass(), nullptr);
  auto* Panel = Cast<UGCTestPanel>(Created);
  ASSERT_NE(Panel, nullptr);
  Panel->AddToViewport(100);
  // The input focus, as in the engine, keeps nothing alive.
  UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(Player(), Panel);
  TickFrames(2);  // collections run; the viewport keeps the panel
  // Taken while the panel is certainly alive. After the last frame below, only these may be asked
  // about it.
  const FWeakObjectPtr WeakPanel(Panel);
  const FWeakObjectPtr WeakButton(Panel->pulsante_chiudi_gc);
  const FWeakObjectPtr WeakTree(Panel->WidgetTree);
  ASSERT_TRUE(Alive(WeakPanel));
  ASSERT_TRUE(Alive(WeakButton));

  ASSERT_TRUE(Click("pulsante_chiudi_gc"));
  EXPECT_TRUE(Panel->bClosed);
  EXPECT_TRUE(Panel->bCollectionRefusedInHandler);
  EXPECT_TRUE(Panel->bUsableAfterRemoval);
  // Not before the next collection, which comes at the end of the frame.
  EXPECT_TRUE(Alive(WeakPanel));
  EXPECT_TRUE(Alive(WeakButton));

  TickFrames(1);
  EXPECT_FALSE(Alive(WeakPanel));
  EXPECT_FALSE(Alive(WeakButton));
  EXPECT_FALSE(Alive(WeakTree));
  // The focus was set to this panel, so a null here shows that the input mode does not keep a
  // dangling pointer.
  EXPECT_EQ(Player()->GetInputMode().WidgetToFocus, nullptr);
}

TEST_F(GarbageCollectionTest, ClosingPanelsOverAndOverLeavesNothingBehind) {
  auto OpenAndClose = [this] {
    UUserWidget* Panel = UWidgetBlueprintLibrary::Create(World(), PanelClass(), nullptr);
    Panel->AddToViewport(100);
    TickFrames(1);
    Click("pulsante_chiudi_gc");
    TickFrames(1);
  };
  OpenAndClose();  // the first builds the class
  // Counted after one full cycle, so that the class, its template and its function are already
  // included. One object left behind per cycle would raise the final count by 20.
  const int32 AfterFirst = int32(FObjectArray::Get().AllObjects().size());
  for (int Cycle = 0; Cycle < 20; ++Cycle) OpenAndClose();
  EXPECT_EQ(int32(FObjectArray::Get().AllObjects().size()), AfterFirst);
}

// What keeps an object alive: roots, reflected references, inners keep outers, default
// subobjects go with their owner; an outer alone keeps nothing.
TEST_F(GarbageCollectionTest, ReachabilityFollowsReferencesAndOuters) {
  UGCTestHolder* Root = NewHolder();
  Root->AddToRoot();
  UObject* OuterOfReferenced = NewObject<UObject>(nullptr, FName("GCTestOuter"));
  UGCTestHolder* Referenced = NewHolder(OuterOfReferenced);
  Root->Held = Referenced;
  UObject* ReferencedByReferenced = NewObject<UObject>(nullptr, FName("GCTestChain"));
  Referenced->Held = ReferencedByReferenced;
  // This object and the next have the same outer and no reference from a property; only the
  // default-subobject flag differs, and it decides which of them survives.
  UObject* InnerOnly = NewObject<UObject>(Root, FName("GCTestInner"));
  UObject* DefaultSubobject = NewObject<UObject>(Root, FName("GCTestSub"), RF_DefaultSubObject);
  UObject* Loose = NewObject<UObject>(nullptr, FName("GCTestLoose"));
  struct FCase {
    const char* What;
    FWeakObjectPtr Object;
    bool bSurvives;
  };
  // The weak pointers are made before the frame runs, as two of the raw pointers dangle after it.
  const FCase Cases[] = {
      {"rooted", Root, true},
      {"referenced by a rooted object", Referenced, true},
      {"outer of a reachable object", OuterOfReferenced, true},
      {"referenced through a chain", ReferencedByReferenced, true},
      {"default subobject of a reachable object", DefaultSubobject, true},
      {"only inside a reachable object", InnerOnly, false},
      {"referenced by nothing", Loose, false},
  };
  TickFrames(1);
  for (const FCase& Case : Cases) EXPECT_EQ(Alive(Case.Object), Case.bSurvives) << Case.What;

  // The root entry was all that held the graph, so the whole chain goes in one collection, the
  // root object included.
  Root->RemoveFromRoot();
  TickFrames(1);
  for (const FCase& Case : Cases) EXPECT_FALSE(Alive(Case.Object)) << Case.What;
}

TEST_F(GarbageCollectionTest, AnObjectMarkedForDestructionGoesAndReferencesToItAreCleared) {
  UGCTestHolder* Root = NewHolder();
  Root->AddToRoot();
  Root->Held = NewObject<UObject>(nullptr, FName("GCTestDoomed"));
  const FWeakObjectPtr Doomed(Root->Held);
  // This first frame shows that the reference keeps the object alive, so its later loss is due to
  // the mark alone.
  TickFrames(1);
  ASSERT_TRUE(Alive(Doomed));
  Root->Held->MarkPendingKill();
  TickFrames(1);
  EXPECT_FALSE(Alive(Doomed));
  // The rooted holder survives, and its reflected reference is set to null instead of pointing at
  // freed memory.
  EXPECT_EQ(Root->Held, nullptr);
  Root->RemoveFromRoot();
}

// Each kind of link joins two actors; either one is destroyed, and the survivor's raw link to
// it must be cleared (ASan sees any use of a link left dangling).
TEST_F(GarbageCollectionTest, RawEngineLinksAreClearedWhenTheirObjectGoes) {
  // Link makes a new pair of joined actors. IsCleared is given whichever one is left and must work
  // out for itself which side that is.
  struct FLinkKind {
    const char* What;
    std::function<std::pair<AActor*, AActor*>(UWorld*)> Link;
    std::function<bool(AActor* Survivor)> IsCleared;
  };
  const FLinkKind Kinds[] = {
      {"attachment",
       [](UWorld* World) {
         AActor* Parent = SpawnActorWithRoot(World);
         AActor* Child = SpawnActorWithRoot(World);
         AttachComponentToParent(Child->RootComponent, Parent->RootComponent,
                                 EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                 EAttachmentRule::KeepRelative, false);
         return std::pair{Parent, Child};
       },
       [](AActor* Survivor) {
         const USceneComponent* Root = Survivor->RootComponent;
         // The survivor may be the parent or the child, so both directions are checked; the one it
         // never had is empty anyway.
         return !Root->GetAttachParent() && Root->GetAttachChildren().empty();
       }},
      {"pawn and controller",
       [](UWorld* World) {
         auto* Controller = Spawn<AController>(World);
         auto* Pawn = Spawn<APawn>(World);
         Controller->Possess(Pawn);
         return std::pair<AActor*, AActor*>{Controller, Pawn};
       },
       [](AActor* Survivor) {
         // The cast fails when the pawn is the survivor, and the next line then checks the pawn's
         // side.
         if (auto* Controller = Cast<AController>(Survivor)) return !Controller->GetPawn();
         return !Cast<APawn>(Survivor)->GetController();
       }},
      {"HUD and its player controller",
       [](UWorld* World) {
         auto* Player = Spawn<APlayerController>(World);
         auto* HUD = Spawn<AHUD>(World);
         // Both directions are set by hand here, whereas Possess joins the pawn and its controller
         // in one call.
         HUD->PlayerOwner = Player;
         Player->MyHUD = HUD;
         return std::pair<AActor*, AActor*>{Player, HUD};
       },
       [](AActor* Survivor) {
         if (auto* Player = Cast<APlayerController>(Survivor)) return !Player->GetHUD();
         return !Cast<AHUD>(Survivor)->PlayerOwner;
       }},
  };
  for (const FLinkKind& Kind : Kinds) {
    for (const bool bFirstGoes : {true, false}) {
      // Each direction needs a new pair, as the last one has lost an actor: three kinds, two
      // directions, six runs.
      const auto [First, Second] = Kind.Link(World());
      (bFirstGoes ? First : Second)->Destroy();
      TickFrames(1);
      EXPECT_TRUE(Kind.IsCleared(bFirstGoes ? Second : First))
          << Kind.What << (bFirstGoes ? ": the first goes" : ": the second goes");
    }
  }
}

TEST_F(GarbageCollectionTest, AComponentDestroyedOnItsOwnLeavesItsActor) {
  AActor* Actor = SpawnActorWithRoot(World());
  auto* Extra = NewObject<USceneComponent>(Actor, FName("Extra"));
  AttachComponentToParent(Extra, Actor->RootComponent, EAttachmentRule::KeepRelative,
                          EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
  Extra->MarkPendingKill();
  TickFrames(1);
  // The list must hold exactly the root: the destroyed component is taken out, not left as a null
  // entry.
  EXPECT_EQ(Actor->GetComponents(), TArray<UActorComponent*>{Actor->RootComponent});
  EXPECT_TRUE(Actor->RootComponent->GetAttachChildren().empty());
  Actor->RootComponent->MarkPendingKill();
  TickFrames(1);
  EXPECT_TRUE(Actor->GetComponents().empty());
  // The actor outlives its root component, so this field has to be null and not stale.
  EXPECT_EQ(Actor->RootComponent, nullptr);
}

TEST_F(GarbageCollectionTest, WhatOnlyAClassTemplateRefersToSurvives) {
  auto* Class = static_cast<UDynamicClass*>(PanelClass());
  // Builds the template if no panel has been created yet, as when this test runs alone; the lists
  // read below would otherwise be empty.
  Class->PrepareForInstances();
  auto* Template = Cast<UWidgetTree>(Class->MiscConvertedSubobjects.at(0));
  ASSERT_NE(Template, nullptr);
  const FWeakObjectPtr Label(Template->FindWidget("testo_chiudi_gc"));
  const FWeakObjectPtr Binding(Class->DynamicBindingObjects.at(0));
  const FWeakObjectPtr Asset(TemplateOnlyAsset());
  ASSERT_TRUE(Alive(Label));
  // Travel frees everything of the level, and collects.
  FEngine::Get().SetClientTravel("navigazione01");
  TickFrames(1);
  ASSERT_EQ(MapName(), "navigazione01");
  // A negative result would mean that nothing was collected, and the survival checks below would
  // prove nothing.
  EXPECT_GE(CollectGarbage(), 0);
  EXPECT_TRUE(Alive(Label));
  EXPECT_TRUE(Alive(Binding));
  EXPECT_TRUE(Alive(Asset));
  EXPECT_EQ(Class->UsedAssets.back(), TemplateOnlyAsset());
}

TEST_F(GarbageCollectionTest, ALatentActionKeepsItsTargetUntilItCompletes) {
  UObject* Target = NewObject<UObject>(nullptr, FName("GCTestLatentTarget"));
  const FWeakObjectPtr Weak(Target);
  FLatentActionInfo Info;
  Info.UUID = 7;
  Info.CallbackTarget = Target;
  ASSERT_TRUE(World()->GetLatentActionManager().AddDelay(0.5f, Info));
  // Two frames are meant to fall short of the half-second delay, so the pending action is still
  // the only thing holding the target.
  TickFrames(2);
  EXPECT_TRUE(Alive(Weak));
  // Covers the whole delay by itself, whatever time the earlier frames took.
  AdvanceSeconds(0.5f);
  TickFrames(1);
  EXPECT_FALSE(Alive(Weak));
}

// A frame in which nothing was made, destroyed or let go of does not collect; the interval
// catches references that the system's graphs let go of.
TEST_F(GarbageCollectionTest, QuietFramesCollectOnlyAtTheInterval) {
  UGCTestHolder* Root = NewHolder();
  Root->AddToRoot();
  Root->Held = NewObject<UObject>(nullptr, FName("GCTestDropped"));
  const FWeakObjectPtr Dropped(Root->Held);
  // Uses up the collection that making the objects calls for, so that the next frame is a quiet
  // one.
  TickFrames(1);
  // A plain assignment tells the collector nothing, so the dropped object stays until the interval
  // runs out.
  Root->Held = nullptr;
  TickFrames(1);
  EXPECT_TRUE(Alive(Dropped));
  // A full interval of frames contains a collection wherever the count stood at the start.
  TickFrames(int(FEngine::FramesBetweenCollections));
  EXPECT_FALSE(Alive(Dropped));
  Root->RemoveFromRoot();
}
