#pragma once
// Input components hold a pawn's axis bindings; the class's binding objects say which reflected
// handler receives which axis.

#include "CoreUObject/ScriptDelegates.h"
#include "Engine/ActorComponent.h"

struct FInputAxisBinding {
  FName AxisName;
  FScriptDelegate AxisDelegate;
  bool bConsumeInput = true;
  bool bExecuteWhenPaused = false;
  float AxisValue = 0;
};

class UInputComponent : public UActorComponent {
  DECLARE_ENGINE_CLASS(UInputComponent, UActorComponent)
 public:
  // Adds a binding; an override replaces an earlier binding of the same axis.
  void BindAxis(const FInputAxisBinding& Binding, bool bOverrideParentBinding);
  TArray<FInputAxisBinding> AxisBindings;
};

struct FBlueprintInputAxisDelegateBinding {
  FName InputAxisName;
  FName FunctionNameToBind;
  bool bConsumeInput = true;
  bool bExecuteWhenPaused = false;
  bool bOverrideParentBinding = true;
};

class UInputAxisDelegateBinding : public UObject {
  DECLARE_ENGINE_CLASS(UInputAxisDelegateBinding, UObject)
 public:
  TArray<FBlueprintInputAxisDelegateBinding> InputAxisDelegateBindings;
};

// Binds every input-axis binding object of the class chain (base classes first) to the
// component, with the object as the handler's owner.
void BindInputDelegates(UClass* Class, UInputComponent* InputComponent, UObject* Owner);
