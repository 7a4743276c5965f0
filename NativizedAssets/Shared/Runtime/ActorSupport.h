#pragma once
// What every actor-based class of the system shares: writing the engine's protected bool
// properties by name, marking component members as natively created, the component template
// that the controller and the character keep on their class, and the players' movement input.

#include <initializer_list>
#include <span>

#include "CoreUObject/Property.h"
#include "Engine/ActorComponent.h"

class APawn;

// An engine bool property that is no accessible member, written through reflection. The site
// remembers the declaring class (weakly) and the property once it has found them by name.
class FProtectedBoolProperty {
 public:
  FProtectedBoolProperty(const char* PropertyName, UClass* (*DeclaringClass)())
      : Name(PropertyName), DeclaringClassGetter(DeclaringClass) {}
  // Clears or sets the property's bit in the object; objects of other classes are left alone.
  void Write(UObject* Object, bool bValue);

 private:
  const FBoolProperty* Resolve();

  FName Name;
  UClass* (*DeclaringClassGetter)();
  TWeakObjectPtr<UClass> CachedClass;
  const FBoolProperty* CachedProperty = nullptr;
};

// The two protected properties the system writes, each through its own cached site.
void WriteCanEverAffectNavigation(UObject* Component, bool bValue);
void WriteUseAccelerationForPaths(UObject* MovementComponent, bool bValue);

// The post-load step of the actor classes: marks each component member that is set as created
// natively, in the order given.
void MarkComponentsNative(std::initializer_list<UActorComponent*> Members);

// The class-owned scene component template "DefaultSceneRoot_GEN_VARIABLE" that no member uses.
void AddDefaultSceneRootTemplate(UDynamicClass* Class);

// One input axis and the reflected handler that receives its value.
struct FInputAxisBindingRow {
  const char* InputAxisName;
  const char* FunctionNameToBind;
};

// The class's binding object "InputAxisDelegateBinding_1" holding the rows, in order.
void AddInputAxisBindings(UDynamicClass* Class, std::span<const FInputAxisBindingRow> Rows);

// Adds Value of the pawn's movement input along one direction of Component (its forward or
// right vector), or along Fallback when Component is unset.
void AddMovementAlong(APawn& Pawn, const USceneComponent* Component,
                      FVector (USceneComponent::*Direction)() const, const FVector& Fallback,
                      float Value);

// Object flags of class-owned templates: public, transactional, archetype, loaded.
inline constexpr uint32 ComponentTemplateObjectFlags = 0x00280029;
