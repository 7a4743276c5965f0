/*
 * Stores event bindings as data on a class: the strings of each row become names in one entry of a
 * binding object, which the class lists in DynamicBindingObjects.
 */
#include "Shared/Runtime/ComponentBindings.h"

#include "Engine/ComponentDelegateBinding.h"

UComponentDelegateBinding* CreateComponentDelegateBinding(UDynamicClass* Class) {
  auto* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
  if (Binding) Class->DynamicBindingObjects.push_back(Binding);
  return Binding;
}

void AddComponentDelegateBinding(UDynamicClass* Class, std::span<const FComponentBindingRow> Rows) {
  if (Rows.empty()) return;
  FillComponentDelegateBinding(CreateComponentDelegateBinding(Class), Rows);
}

void FillComponentDelegateBinding(UComponentDelegateBinding* Binding,
                                  std::span<const FComponentBindingRow> Rows) {
  // AddComponentDelegateBinding passes on the creation result unchecked, so a null object ends
  // here.
  if (!Binding) return;
  // Counts the entries already present, so a further call appends after them.
  Binding->ComponentDelegateBindings.reserve(Binding->ComponentDelegateBindings.size() +
                                             Rows.size());
  for (const FComponentBindingRow& Row : Rows) {
    Binding->ComponentDelegateBindings.push_back(
        {FName(Row.Component), FName(Row.Delegate), FName(Row.Handler)});
  }
}
