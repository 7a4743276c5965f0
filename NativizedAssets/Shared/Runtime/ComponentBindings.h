#pragma once
// The binding object "ComponentDelegateBinding_1" of a converted class, made from its rows:
// which event of which member calls which handler, applied by the engine to each instance.

#include <span>

class UDynamicClass;

struct FComponentBindingRow {
  // The member variable that holds the widget or component.
  const char* Component;
  // Its multicast event.
  const char* Delegate;
  // The class's reflected handler.
  const char* Handler;
};

class UComponentDelegateBinding;

// Creates the binding object on the class with the rows in order; nothing for no rows.
void AddComponentDelegateBinding(UDynamicClass* Class, std::span<const FComponentBindingRow> Rows);
// The two steps apart, for a class that makes other objects between them: the empty binding
// object among the class's binding objects, then its rows in order.
UComponentDelegateBinding* CreateComponentDelegateBinding(UDynamicClass* Class);
void FillComponentDelegateBinding(UComponentDelegateBinding* Binding,
                                  std::span<const FComponentBindingRow> Rows);
