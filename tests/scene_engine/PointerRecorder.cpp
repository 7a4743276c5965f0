/*
 * Turns pointer events into lines of text that a test can compare. Watch binds a component's three
 * pointer delegates to reflected functions by name, and when the engine raises one, a native thunk
 * reads the touched component and appends a word and its name to Events.
 */
#include "PointerRecorder.h"

#include <utility>

#include "CoreUObject/Property.h"
#include "CoreUObject/Script.h"

namespace {

// Kind picks the word, so it must be 0, 1 or 2 and match the function it is registered under
// below.
template <int Kind>
void ExecRecord(UObject* Context, FFrame& Stack, void*) {
  UPrimitiveComponent* Touched = nullptr;
  ReadPropertyArgument(Stack, &Touched, Stack.PropertyChainForCompiledIn);
  static const char* const Words[] = {"over ", "out ", "click "};
  static_cast<UPointerRecorder*>(Context)->Events.push_back(Words[Kind] + Touched->GetName());
}

void RegisterRecorderNatives(UClass* Class) {
  const std::pair<const char*, FNativeFuncPtr> Functions[] = {{"RecordOver", &ExecRecord<0>},
                                                              {"RecordOut", &ExecRecord<1>},
                                                              {"RecordClick", &ExecRecord<2>}};
  for (const auto& [Name, Thunk] : Functions) {
    auto* Function = NewObject<UFunction>(Class, FName(Name), RF_Public);
    Function->FunctionFlags = FUNC_Native | FUNC_Public;
    // Only the first parameter is declared, at offset 0, so one layout serves all three events
    // although a click also passes a key.
    Function->AddProperty(new FObjectProperty(FName("TouchedComponent"), CPF_Parm, 0,
                                              UPrimitiveComponent::StaticClass()));
    Function->Func = Thunk;
    Class->AddFunctionToFunctionMap(Function);
  }
}

}  // namespace

IMPLEMENT_ENGINE_CLASS_WITH_NATIVES(UPointerRecorder, "/Script/SceneEngineTests", "PointerRecorder",
                                    CLASS_None, "Engine", &RegisterRecorderNatives)

void UPointerRecorder::Watch(UPrimitiveComponent* Component) {
  const std::pair<FMulticastScriptDelegate*, const char*> Events[] = {
      {&Component->OnBeginCursorOver, "RecordOver"},
      {&Component->OnEndCursorOver, "RecordOut"},
      {&Component->OnClicked, "RecordClick"}};
  for (const auto& [Event, Function] : Events) {
    FScriptDelegate Delegate;
    Delegate.BindUFunction(this, FName(Function));
    // AddUnique keeps a component that is watched twice from recording each event twice.
    Event->AddUnique(Delegate);
  }
}
