/*
 * Turns the axis entries stored on a class and its ancestors into live bindings on an input
 * component. BindInputDelegates collects the entries and passes them one at a time to BindAxis,
 * which settles conflicts over the same axis.
 */
#include "Engine/InputComponent.h"

#include <algorithm>

IMPLEMENT_ENGINE_CLASS(UInputComponent, "/Script/Engine", "InputComponent", CLASS_None, "Input")
IMPLEMENT_ENGINE_CLASS(UInputAxisDelegateBinding, "/Script/Engine", "InputAxisDelegateBinding",
                       CLASS_None, "Engine")

void UInputComponent::BindAxis(const FInputAxisBinding& Binding, bool bOverrideParentBinding) {
  // An override removes each earlier binding of the axis, not just the last one. Without it the
  // old bindings stay and the new one joins them.
  if (bOverrideParentBinding) {
    std::erase_if(AxisBindings,
                  [&](const FInputAxisBinding& B) { return B.AxisName == Binding.AxisName; });
  }
  AxisBindings.push_back(Binding);
}

void BindInputDelegates(UClass* Class, UInputComponent* InputComponent, UObject* Owner) {
  if (!Class || !InputComponent) return;
  TArray<UDynamicClass*> Chain;
  for (UClass* C = Class; C; C = C->GetSuperClass()) {
    if (auto* Dynamic = Cast<UDynamicClass>(C)) Chain.push_back(Dynamic);
  }
  // The walk gathered the most derived class first. Base entries must be bound first, or their
  // overrides would erase those of the derived class.
  std::reverse(Chain.begin(), Chain.end());
  for (UDynamicClass* Dynamic : Chain) {
    for (UObject* Object : Dynamic->DynamicBindingObjects) {
      auto* Bindings = Cast<UInputAxisDelegateBinding>(Object);
      if (!Bindings) continue;
      for (const FBlueprintInputAxisDelegateBinding& Entry : Bindings->InputAxisDelegateBindings) {
        FInputAxisBinding Binding;
        Binding.AxisName = Entry.InputAxisName;
        Binding.AxisDelegate.BindUFunction(Owner, Entry.FunctionNameToBind);
        Binding.bConsumeInput = Entry.bConsumeInput;
        Binding.bExecuteWhenPaused = Entry.bExecuteWhenPaused;
        InputComponent->BindAxis(Binding, Entry.bOverrideParentBinding);
      }
    }
  }
}
