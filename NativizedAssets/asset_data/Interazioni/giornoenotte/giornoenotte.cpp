/*
 * Swaps two streamed sublevels, using latent requests whose completion calls back into the same
 * graph function. Start of play requests the day level; a click then picks which level to unload,
 * and the unload's completion enters the swap graph again at another number to load the other one.
 * Between those calls nothing is kept but the flip-flop flag and the two level names, both members
 * of the actor. The tables in the middle describe the class, its components and its events to the
 * runtime.
 */
#include "asset_data/Interazioni/giornoenotte/giornoenotte.h"

#include "Engine/GameplayStatics.h"
#include "Shared/Runtime/EventGraph.h"
#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

namespace {
// The latent requests find their continuation by this name, so it has to equal the name under
// which the function is listed in Functions.
constexpr const char* SwapGraph = "ExecuteUbergraph_giornoenotte_0";

// Entry points of the swap graph.
constexpr int32 ClickEntry = 5;
constexpr int32 DayUnloadedEntry = 4;
constexpr int32 NightUnloadedEntry = 1;

// Each streaming request site has its own identity.
constexpr int32 BeginPlayLoadUUID = 1001;
constexpr int32 UnloadDayUUID = 1002;
constexpr int32 UnloadNightUUID = 1003;
constexpr int32 LoadNightUUID = 1004;
constexpr int32 LoadDayUUID = 1005;
}  // namespace

INTERACTION_CLASS_ROWS(giornoenotte_C) {
  static constexpr const char* PackagePath =
      "/Game/asset_data/Interazioni/giornoenotte/giornoenotte";
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      GraphFunction(SwapGraph, &ThisClass::ExecuteUbergraph_giornoenotte_0),
      GraphFunction("ExecuteUbergraph_giornoenotte_1", &ThisClass::ExecuteUbergraph_giornoenotte_1),
      GIORNOENOTTE_EVENTS(BOUND_EVENT_RECORD)};
  // The level names are registered under names with spaces, which C++ identifiers cannot hold,
  // hence the separate text beside each member.
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, Root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica, UStaticMeshComponent),
      CONVERTED_NAMED_VALUE_VARIABLE("Nome livello giorno", Setting, PTC_Name, Nome_livello_giorno),
      CONVERTED_NAMED_VALUE_VARIABLE("Nome livello notte", Setting, PTC_Name, Nome_livello_notte),
      INTERACTION_CLICK_VARIABLES,
  };
  static constexpr FComponentRow Components[] = {
      RootRow("Root", STRUCT_OFFSET(ThisClass, Root)),
      MarkerRow("segnaletica", STRUCT_OFFSET(ThisClass, segnaletica)),
  };
  static constexpr FBindingRow Bindings[] = {GIORNOENOTTE_EVENTS(BOUND_EVENT_BINDING)};
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::giornoenotte_materiale};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,     LoadBefore::SceneComponent,
      LoadBefore::PrimitiveComponent,      LoadBefore::Key,
      LoadLater::GameplayStatics,          LoadLater::LatentActionInfo,
      LoadLater::KismetMathLibrary,        LoadBefore::Actor,
      LoadBefore::PointerToUberGraphFrame,
  };
};
DEFINE_INTERACTION_CLASS(giornoenotte_C)

void giornoenotte_C::ReceiveBeginPlay() {
  ExecuteUbergraph_giornoenotte_1(0);
}

void giornoenotte_C::
    BndEvt__segnelatica_K2Node_ComponentBoundEvent_5_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  ExecuteUbergraph_giornoenotte_0(ClickEntry);
}

void giornoenotte_C::ExecuteUbergraph_giornoenotte_0(int32 bpp__EntryPoint__pf) {
  FLatentActionInfo LatentInfo;
  switch (bpp__EntryPoint__pf) {
    case ClickEntry:
      // The click does not wait: the load of the other version is the unload's continuation.
      if (FlipFlop(Temp_bool_Variable)) {
        // Example: on the first click the flip-flop gives true, so the day level goes. When it is
        // gone, the graph runs again with entry 4 and requests the night level under id 1004. The
        // second click takes the other branch: night goes, entry 1 loads day.
        InitLatentActionInfo(LatentInfo, DayUnloadedEntry, UnloadDayUUID, SwapGraph, this);
        GameplayStatics::UnloadStreamLevel(this, Nome_livello_giorno, LatentInfo, false);
      } else {
        InitLatentActionInfo(LatentInfo, NightUnloadedEntry, UnloadNightUUID, SwapGraph, this);
        GameplayStatics::UnloadStreamLevel(this, Nome_livello_notte, LatentInfo, false);
      }
      break;
    case DayUnloadedEntry:
      // Linkage -1 names no entry to resume at, so the chain ends with this load.
      InitLatentActionInfo(LatentInfo, -1, LoadNightUUID, SwapGraph, this);
      GameplayStatics::LoadStreamLevel(this, Nome_livello_notte, true, false, LatentInfo);
      break;
    case NightUnloadedEntry:
      InitLatentActionInfo(LatentInfo, -1, LoadDayUUID, SwapGraph, this);
      GameplayStatics::LoadStreamLevel(this, Nome_livello_giorno, true, false, LatentInfo);
      break;
    default:
      FGraphRun(bpp__EntryPoint__pf).EndAtUnknownState(SwapGraph);
      break;
  }
}

void giornoenotte_C::ExecuteUbergraph_giornoenotte_1(int32) {
  FLatentActionInfo LatentInfo;
  InitLatentActionInfo(LatentInfo, -1, BeginPlayLoadUUID, "ExecuteUbergraph_giornoenotte", this);
  // The flags ask for the level to be shown once loaded and not to block, so play can start before
  // the day level appears.
  GameplayStatics::LoadStreamLevel(this, Nome_livello_giorno, true, false, LatentInfo);
}
