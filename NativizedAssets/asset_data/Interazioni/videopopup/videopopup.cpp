#include "asset_data/Interazioni/videopopup/videopopup.h"

#include "asset_data/Interazioni/InteractionActor.h"

using namespace InteractionFrame;

namespace {
constexpr const char* ClickHandler =
    "BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__"
    "DelegateSignature";
}  // namespace

CONVERTED_CLASS_ROWS(videopopup_C) {
  static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/videopopup/videopopup";
  static constexpr ReflectedFunction<ThisClass> Functions[] = {
      Event<ThisClass>("ReceiveBeginPlay", EFunctionKind::EngineEvent, &ThisClass::ReceiveBeginPlay),
      ClickEvent(
          ClickHandler,
          &ThisClass::
              BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature),
  };
  static constexpr std::array Variables = {
      CONVERTED_OBJECT_VARIABLE(Component, audio, UMediaSoundComponent),
      CONVERTED_OBJECT_VARIABLE(Component, pannello, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, segnaletica, UStaticMeshComponent),
      CONVERTED_OBJECT_VARIABLE(Component, Root, UBillboardComponent),
      CONVERTED_OBJECT_VARIABLE(Setting, video_player, UMediaPlayer),
      CONVERTED_OBJECT_VARIABLE(Setting, video_source, UFileMediaSource),
      CONVERTED_BOOL_VARIABLE("Attivo Sempre?", Setting, Attivo_Sempre),
      CONVERTED_OBJECT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_TouchedComponent,
                                UPrimitiveComponent),
      CONVERTED_STRUCT_VARIABLE(GraphMember, K2Node_ComponentBoundEvent_ButtonPressed, FKey),
      CONVERTED_BOOL_VARIABLE("Temp_bool_Variable", GraphMember, Temp_bool_Variable),
  };
  static constexpr FComponentRow Components[] = {
      RootRow("Root", STRUCT_OFFSET(ThisClass, Root)),
      [] {
        FComponentRow Row = MarkerRow("segnaletica", STRUCT_OFFSET(ThisClass, segnaletica));
        Row.bCastShadow = true;
        return Row;
      }(),
      {.Name = "pannello",
       .Kind = EComponentKind::StaticMesh,
       .Member = STRUCT_OFFSET(ThisClass, pannello),
       .Mesh = 0,
       .Material = 2,
       .bCastShadow = false},
      PlainRow("audio", EComponentKind::MediaSound, STRUCT_OFFSET(ThisClass, audio)),
  };
  static constexpr FBindingRow Bindings[] = {{"segnaletica", "OnClicked", ClickHandler}};
  static constexpr CompactDependencyRow UsedAssets[] = {{114, 0x02}, {142, 0x02}, {115, 0x02}};
  static constexpr CompactDependencyRow OwnDependencies[] = {
      {116, 0x01},  // BillboardComponent
      {117, 0x02},  // S_Actor
      {9, 0x01},    // StaticMeshComponent
      {118, 0x01},  // MediaSoundComponent
      {119, 0x02},  // Master
      {8, 0x01},    // SceneComponent
      {124, 0x01},  // PrimitiveComponent
      {125, 0x01},  // Key
      {121, 0x02},  // SynthComponent
      {120, 0x01},  // MediaPlayer
      {122, 0x01},  // FileMediaSource
      {16, 0x02},   // KismetMathLibrary
      {11, 0x01},   // Actor
      {38, 0x01},   // PointerToUberGraphFrame
  };
  static void InitializeClass(UDynamicClass * Class) {
    AddComponentDelegateBinding(Class, Bindings);
  }
};
DEFINE_CONVERTED_CLASS(videopopup_C)

using Rows = ConvertedClass::Rows<videopopup_C>;

videopopup_C::videopopup_C() {
  ConstructActor(*this, Rows::Components, true);
}

void videopopup_C::PostLoadSubobjects(FObjectInstancingGraph* OuterInstanceGraph) {
  CompleteSubobjectLoad(*this, Rows::Components, OuterInstanceGraph);
}

void videopopup_C::StartVideo() {
  if (IsValid(audio)) audio->Start();
  if (IsValid(video_player)) video_player->OpenSource(video_source);
}

void videopopup_C::ReceiveBeginPlay() {
  if (!Attivo_Sempre) {
    if (IsValid(pannello)) pannello->SetVisibility(false, false);
    return;
  }
  if (IsValid(segnaletica)) segnaletica->SetVisibility(false, false);
  StartVideo();
}

void videopopup_C::
    BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__DelegateSignature(
        UPrimitiveComponent* TouchedComponent, FKey ButtonPressed) {
  K2Node_ComponentBoundEvent_TouchedComponent = TouchedComponent;
  K2Node_ComponentBoundEvent_ButtonPressed = ButtonPressed;
  if (FlipFlop(Temp_bool_Variable)) {
    if (IsValid(pannello)) pannello->SetVisibility(true, false);
    StartVideo();
    return;
  }
  if (IsValid(pannello)) pannello->SetVisibility(false, false);
  if (IsValid(audio)) audio->Stop();
}
