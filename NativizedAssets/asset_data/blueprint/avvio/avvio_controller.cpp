#include "asset_data/blueprint/avvio/avvio_controller.h"

#include "Shared/ActorSupport.h"

namespace {
using namespace ConvertedClass;
using ThisClass = avvio_controller_C;

constexpr ReflectedFunction<ThisClass> Functions[] = {
    Event("ReceiveTick", EFunctionKind::EngineEvent, &ThisClass::ReceiveTick,
          DeltaSecondsParameter),
};
constexpr auto FunctionList = MakeFunctionList<Functions>();
constexpr auto NativeFunctions = MakeNativeFunctionTable<Functions>();

constexpr std::array Variables = {
    CONVERTED_FLOAT_VARIABLE(PropertyFlagSet::GraphMember, K2Node_Event_DeltaSeconds),
};
constexpr auto PropertyList = ReversedRecordList(Variables);

constexpr ClassParameterBlock ClassParams =
    MakeClassParameterBlock<ThisClass>(FunctionList, PropertyList);
}  // namespace

constinit const ConvertedClassDescriptor avvio_controller_C::Descriptor =
    MakeDescriptor<ThisClass>("/Game/asset_data/blueprint/avvio/avvio_controller",
                              "avvio_controller_C", ClassParams, NativeFunctions);

avvio_controller_C::avvio_controller_C() {
  auto* Transform = Cast<USceneComponent>(GetDefaultSubobjectByName(FName("TransformComponent0")));
  if (Transform) WriteCanEverAffectNavigation(Transform, false);
  InputYawScale = 2.5f;
  InputPitchScale = -2.5f;
  InputRollScale = 1.0f;
  bShowMouseCursor = true;
  bEnableClickEvents = true;
  bEnableTouchEvents = false;
  bEnableMouseOverEvents = true;
  ForceFeedbackScale = 1.0f;
  TransformComponent = Transform;
  DefaultUpdateOverlapsMethodDuringLevelStreaming = EActorUpdateOverlapsMethod::OnlyUpdateMovable;
}

void avvio_controller_C::ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  ListDirectAssetsEmpty(List);
  AppendDependencies(List, AvvioControllerOwnDependencies);
}

void avvio_controller_C::InitializeDynamicClass(UDynamicClass* Class) {
  ConvertedClass::InitializeDynamicClass(Class, &ListDirectAssetsEmpty);
  AddDefaultSceneRootTemplate(Class);
}

void avvio_controller_C::ReceiveTick(float bpp__DeltaSeconds__pf) {
  K2Node_Event_DeltaSeconds = bpp__DeltaSeconds__pf;
}
