#pragma once
// The tree of widgets of a user widget (or a class template): its root, lookup by name, and
// the deep copy that gives every instance its own tree.

#include <functional>
#include <unordered_map>

#include "UMG/Widget.h"

class UWidgetTree : public UObject {
  DECLARE_ENGINE_CLASS(UWidgetTree, UObject)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  // The widget of that name anywhere below the root, or null.
  UWidget* FindWidget(FName Name) const;
  // Every widget below (and including) the root, parents before children.
  TArray<UWidget*> GetAllWidgets() const;
  // Calls the function on every widget below (and including) the root, parents first.
  void ForEachWidget(const std::function<void(UWidget*)>& Function) const;
  // Calls the function on every widget below the given one (not on the widget itself).
  static void ForEachChildWidget(const UWidget* Widget,
                                 const std::function<void(UWidget*)>& Function);

  UWidget* RootWidget = nullptr;
};

// Template object -> its copy, while a tree is duplicated.
class FDuplicationMap {
 public:
  void Add(const UObject* Source, UObject* Copy) { Copies[Source] = Copy; }
  UObject* Find(const UObject* Source) const {
    auto It = Copies.find(Source);
    return It == Copies.end() ? nullptr : It->second;
  }
  // The copy of a duplicated object; any other object (an asset, an outside object) is kept.
  template <typename T>
  T* Remap(T* Source) const {
    UObject* Copy = Source ? Find(Source) : nullptr;
    return Copy ? static_cast<T*>(Copy) : Source;
  }
  // The copy of an object of the copied tree itself (a slot, a parent, a content): null when it
  // has none, so that a copy never points back into the template.
  template <typename T>
  T* RemapInner(T* Source) const {
    return static_cast<T*>(Source ? Find(Source) : nullptr);
  }

 private:
  std::unordered_map<const UObject*, UObject*> Copies;
};

// A deep copy of the template under the new outer: a new tree object named like the template
// and new widgets and slots of the same classes and names, every value copied and every
// reference within the tree pointing into the copy. Null for a null template.
UWidgetTree* DuplicateWidgetTree(const UWidgetTree* Template, UObject* NewOuter);
