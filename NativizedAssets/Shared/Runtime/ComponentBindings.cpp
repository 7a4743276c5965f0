#include "Shared/Runtime/ComponentBindings.h"

#include "Engine/ComponentDelegateBinding.h"

void AddComponentDelegateBinding(UDynamicClass* Class, std::span<const FComponentBindingRow> Rows) {
  if (Rows.empty()) return;
  auto* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
  if (!Binding) return;
  Class->DynamicBindingObjects.push_back(Binding);
  for (const FComponentBindingRow& Row : Rows) {
    Binding->ComponentDelegateBindings.push_back(
        {FName(Row.Component), FName(Row.Delegate), FName(Row.Handler)});
  }
}
