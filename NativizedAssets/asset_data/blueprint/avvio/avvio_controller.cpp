/*
 * Describes a player controller class to the reflection system and sets its defaults: mouse-driven
 * interaction with a visible cursor, and scaled look input. The rows block names what the class
 * exposes and depends on, the constructor fills the instance defaults, and the tick handler only
 * records the frame time.
 */
#include "asset_data/blueprint/avvio/avvio_controller.h"

#include "Shared/Runtime/ActorSupport.h"

CONVERTED_CLASS_ROWS(avvio_controller_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/blueprint/avvio/avvio_controller";
  // The name string is how the engine finds the event, and the member pointer is what then runs;
  // both must keep referring to the same handler.
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      Event("ReceiveTick", EFunctionKind::EngineEvent, &ThisClass::ReceiveTick,
            DeltaSecondsParameter),
  };
  static constexpr std::array Variables = {
      CONVERTED_FLOAT_VARIABLE(GraphMember, K2Node_Event_DeltaSeconds),
  };
  static constexpr CompactDependencyRow OwnDependencies[] = {
      LoadBefore::SceneComponent,          LoadBefore::PlayerController, LoadLater::Actor,
      LoadBefore::PointerToUberGraphFrame, LoadLater::CheatManager,
  };
  static void InitializeClass(UDynamicClass * Class) {
    AddDefaultSceneRootTemplate(Class);
  }
};
DEFINE_CONVERTED_CLASS(avvio_controller_C)

avvio_controller_C::avvio_controller_C() {
  // The engine's controller base constructor creates this subobject under exactly this name. A
  // missing or differently typed object gives null, hence the test before the write.
  auto* Transform = Cast<USceneComponent>(GetDefaultSubobjectByName(FName("TransformComponent0")));
  if (Transform) WriteCanEverAffectNavigation(Transform, false);
  InputYawScale = 2.5f;
  // The negative scale flips the sign of pitch input: an input of 2 changes pitch by -5, while the
  // same yaw input gives +5.
  InputPitchScale = -2.5f;
  InputRollScale = 1.0f;
  // Clicks and hover reach actors through the cursor, so it is shown along with those events;
  // touch events stay off.
  bShowMouseCursor = true;
  bEnableClickEvents = true;
  bEnableTouchEvents = false;
  bEnableMouseOverEvents = true;
  ForceFeedbackScale = 1.0f;
  TransformComponent = Transform;
  DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

// Copies the frame time into the graph member and does nothing else, so the member holds the value
// of the latest tick.
void avvio_controller_C::ReceiveTick(float bpp__DeltaSeconds__pf) {
  K2Node_Event_DeltaSeconds = bpp__DeltaSeconds__pf;
}
