/*
 * Plays and stops one audio component from two events. Start of play sets the sound going without
 * touching the flip-flop flag, so the first click finds the music playing and stops it, and later
 * clicks alternate. The checks on the component skip the sound alone; the flag still turns.
 */
#include "asset_data/Interazioni/musica/musica.h"

#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

INTERACTION_CLASS_ROWS(musica_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/musica/musica";
  static constexpr ReflectedFunction<ThisClass> Functions[] = {MUSICA_EVENTS(BOUND_EVENT_RECORD)};
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, musica, UAudioComponent),
      INTERACTION_CLICK_VARIABLES,
  };
  static constexpr FComponentRow Components[] = {
      RootRow("root", STRUCT_OFFSET(ThisClass, root)),
      MarkerRow("segnaletica", STRUCT_OFFSET(ThisClass, segnaletica)),
      PlainRow("musica", EComponentKind::Audio, STRUCT_OFFSET(ThisClass, musica)),
  };
  static constexpr FBindingRow Bindings[] = {MUSICA_EVENTS(BOUND_EVENT_BINDING)};
  static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::Plane,
                                                        LoadLater::musica_materiale};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::BillboardComponent,
      LoadLater::S_Actor,
      LoadBefore::StaticMeshComponent,
      LoadBefore::AudioComponent,
      LoadBefore::SceneComponent,
      LoadBefore::PrimitiveComponent,
      LoadBefore::Key,
      LoadLater::KismetMathLibrary,
      LoadBefore::Actor,
      LoadBefore::PointerToUberGraphFrame,
  };
};
DEFINE_INTERACTION_CLASS(musica_C)

void musica_C::ReceiveBeginPlay() {
  if (IsValid(musica)) musica->Play(0.0f);
}

void musica_C::
    BndEvt__segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  // The event arguments are kept in members, but the choice below depends on the flag alone.
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  if (FlipFlop(Temp_bool_Variable)) {
    if (IsValid(musica)) musica->Stop();
  } else {
    // The argument is the start time in seconds: a track stopped at 40 seconds begins again at 0
    // instead of resuming.
    if (IsValid(musica)) musica->Play(0.0f);
  }
}
