#pragma once
// Binding records of converted classes, actors and widgets alike: which event of which member
// object calls which handler of the instance, applied to each instance by name.

#include "CoreUObject/Class.h"

// A binding object of a class, kept in its DynamicBindingObjects.
class UDynamicBlueprintBinding : public UObject {
  DECLARE_ENGINE_CLASS(UDynamicBlueprintBinding, UObject)
 public:
  virtual void BindDynamicDelegates(UObject* Instance) const;
};

struct FBlueprintComponentDelegateBinding {
  // The instance's member that holds the object with the event.
  FName ComponentPropertyName;
  // The event: a multicast delegate property of that object's class.
  FName DelegatePropertyName;
  // The instance's reflected function that the event calls.
  FName FunctionNameToBind;

  static UScriptStruct* StaticStruct();
};

class UComponentDelegateBinding : public UDynamicBlueprintBinding {
  DECLARE_ENGINE_CLASS(UComponentDelegateBinding, UDynamicBlueprintBinding)
 public:
  // Adds (Instance, FunctionNameToBind) to the named event of the named member, per entry. An
  // entry whose member does not exist or is null binds nothing silently; one whose event or
  // handler does not exist binds nothing, with a warning.
  void BindDynamicDelegates(UObject* Instance) const override;

  TArray<FBlueprintComponentDelegateBinding> ComponentDelegateBindings;
};

// Applies the binding objects of the class and of its super classes to the instance.
void BindDynamicDelegates(const UClass* Class, UObject* Instance);
