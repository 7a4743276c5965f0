/*
 * Connects events of an instance's member objects to the instance's own functions, using names
 * looked up by reflection. The free BindDynamicDelegates walks the class chain and calls each
 * binding object it finds there. UComponentDelegateBinding then resolves its entries one at a
 * time: member, target object, event, handler. A failed lookup skips that entry only, so the rest
 * are still bound.
 */
#include "Engine/ComponentDelegateBinding.h"

#include "Core/Log.h"
#include "CoreUObject/Property.h"

IMPLEMENT_ENGINE_CLASS(UDynamicBlueprintBinding, "/Script/Engine", "DynamicBlueprintBinding",
                       CLASS_Abstract, "Engine")
IMPLEMENT_ENGINE_CLASS(UComponentDelegateBinding, "/Script/Engine", "ComponentDelegateBinding", 0,
                       "Engine")

UScriptStruct* FBlueprintComponentDelegateBinding::StaticStruct() {
  // Registered on the first call; the function static hands the same struct to later callers.
  static UScriptStruct* const Struct = FindOrCreateScriptStruct(
      "/Script/Engine", "BlueprintComponentDelegateBinding",
      sizeof(FBlueprintComponentDelegateBinding), alignof(FBlueprintComponentDelegateBinding),
      MakeStructOps<FBlueprintComponentDelegateBinding>());
  return Struct;
}

// The base binds nothing; subclasses override this for their kind of record.
void UDynamicBlueprintBinding::BindDynamicDelegates(UObject*) const {}

void UComponentDelegateBinding::BindDynamicDelegates(UObject* Instance) const {
  if (!IsValid(Instance)) return;
  for (const FBlueprintComponentDelegateBinding& Binding : ComponentDelegateBindings) {
    const auto* Member =
        FindFProperty<FObjectProperty>(Instance->GetClass(), Binding.ComponentPropertyName);
    UObject* Target = Member ? Member->GetObjectPropertyValue(Instance) : nullptr;
    // Logged only as verbose, since an empty member is an accepted case, unlike the missing event
    // or handler below.
    if (!IsValid(Target)) {
      UE_LOG("LogDelegateBinding", ELogVerbosity::Verbose, "{}: no object in member {}",
             Instance->GetName(), Binding.ComponentPropertyName.ToString());
      continue;
    }
    const auto* Event =
        FindFProperty<FMulticastDelegateProperty>(Target->GetClass(), Binding.DelegatePropertyName);
    if (!Event) {
      UE_LOG("LogDelegateBinding", ELogVerbosity::Warning, "{}: {} ({}) has no event {}",
             Instance->GetName(), Binding.ComponentPropertyName.ToString(),
             Target->GetClass()->GetName(), Binding.DelegatePropertyName.ToString());
      continue;
    }
    // Checked before binding, because the delegate holds just the object and a name and would not
    // show here that the function is missing.
    if (!Instance->FindFunction(Binding.FunctionNameToBind)) {
      UE_LOG("LogDelegateBinding", ELogVerbosity::Warning, "{}: no function {} to bind to {}.{}",
             Instance->GetName(), Binding.FunctionNameToBind.ToString(),
             Binding.ComponentPropertyName.ToString(), Binding.DelegatePropertyName.ToString());
      continue;
    }
    FScriptDelegate Delegate;
    Delegate.BindUFunction(Instance, Binding.FunctionNameToBind);
    // AddUnique keeps one entry per object and function, so applying the bindings again does not
    // make the handler run twice per event.
    Event->GetDelegate(Target)->AddUnique(Delegate);
  }
}

void BindDynamicDelegates(const UClass* Class, UObject* Instance) {
  if (!IsValid(Instance)) return;
  // Goes from the most derived class upwards, so inherited bindings are applied after the class's
  // own.
  for (; Class; Class = Class->GetSuperClass()) {
    const auto* Dynamic = Cast<UDynamicClass>(Class);
    // Other classes carry no binding objects, but the walk goes on, as a class above may.
    if (!Dynamic) continue;
    for (const UObject* Binding : Dynamic->DynamicBindingObjects) {
      if (const auto* Binder = Cast<UDynamicBlueprintBinding>(Binding)) {
        Binder->BindDynamicDelegates(Instance);
      }
    }
  }
}
