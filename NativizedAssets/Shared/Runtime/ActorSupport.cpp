/*
 * Backs the actor classes with reflection writes, templates, input bindings and movement. A
 * protected bool is reached by name through a function-local static site, so the lookup runs once
 * per property while its class stays alive. The two Add functions that take a class create an
 * object inside it and register it in the class's list.
 */
#include "Shared/Runtime/ActorSupport.h"

#include "Engine/InputComponent.h"
#include "Engine/MovementComponent.h"
#include "Engine/Pawn.h"

const FBoolProperty* FProtectedBoolProperty::Resolve() {
  // The weak class is tested first because the property pointer is only usable while its owner
  // lives; a failed lookup caches nothing and is tried again next time.
  if (UClass* Class = CachedClass.Get(); IsValid(Class) && CachedProperty) return CachedProperty;
  UClass* Declaring = DeclaringClassGetter();
  const auto* Property = dynamic_cast<const FBoolProperty*>(Declaring->FindPropertyByName(Name));
  if (!Property) return nullptr;
  // The owner is cached rather than the getter's class, since the name may resolve to an inherited
  // property.
  CachedClass = static_cast<UClass*>(Property->Owner);
  CachedProperty = Property;
  return Property;
}

void FProtectedBoolProperty::Write(UObject* Object, bool bValue) {
  const FBoolProperty* Property = Resolve();
  // A property's offset only makes sense in instances of its owner, so any other object must be
  // refused before the write.
  if (!Object || !Property || !Object->IsA(static_cast<UClass*>(Property->Owner))) return;
  Property->SetPropertyValue(Object, bValue);
}

void WriteCanEverAffectNavigation(UObject* Component, bool bValue) {
  static FProtectedBoolProperty Site("bCanEverAffectNavigation", &UActorComponent::StaticClass);
  Site.Write(Component, bValue);
}

void WriteUseAccelerationForPaths(UObject* MovementComponent, bool bValue) {
  static FProtectedBoolProperty Site("bUseAccelerationForPaths",
                                     &UNavMovementComponent::StaticClass);
  Site.Write(MovementComponent, bValue);
}

void MarkComponentsNative(std::initializer_list<UActorComponent*> Members) {
  for (UActorComponent* Member : Members) {
    if (Member) Member->CreationMethod = EComponentCreationMethod::Native;
  }
}

void AddDefaultSceneRootTemplate(UDynamicClass* Class) {
  auto* Template = NewObject<USceneComponent>(Class, FName("DefaultSceneRoot_GEN_VARIABLE"),
                                              ComponentTemplateObjectFlags);
  if (!Template) return;
  Class->ComponentTemplates.push_back(Template);
  WriteCanEverAffectNavigation(Template, false);
}

void AddInputAxisBindings(UDynamicClass* Class, std::span<const FInputAxisBindingRow> Rows) {
  auto* Binding = NewObject<UInputAxisDelegateBinding>(Class, FName("InputAxisDelegateBinding_1"));
  if (!Binding) return;
  Class->DynamicBindingObjects.push_back(Binding);
  // Sized up front so each row fills its own index: two rows give entries 0 and 1.
  Binding->InputAxisDelegateBindings.assign(Rows.size(), FBlueprintInputAxisDelegateBinding{});
  for (size_t Index = 0; Index < Rows.size(); ++Index) {
    Binding->InputAxisDelegateBindings[Index].InputAxisName = FName(Rows[Index].InputAxisName);
    Binding->InputAxisDelegateBindings[Index].FunctionNameToBind =
        FName(Rows[Index].FunctionNameToBind);
  }
}

void AddMovementAlong(APawn& Pawn, const USceneComponent* Component,
                      FVector (USceneComponent::*Direction)() const, const FVector& Fallback,
                      float Value) {
  const FVector Along = IsValid(Component) ? (Component->*Direction)() : Fallback;
  Pawn.AddMovementInput(Along, Value, false);
}
