#include "UMG/WidgetTree.h"

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "UMG/PanelWidget.h"
#include "UMG/UserWidget.h"

IMPLEMENT_ENGINE_CLASS(UWidgetTree, "/Script/UMG", "WidgetTree", 0, "Engine")

void UWidgetTree::ForEachChildWidget(const UWidget* Widget,
                                     const std::function<void(UWidget*)>& Function) {
  const auto* Panel = Cast<UPanelWidget>(Widget);
  if (!Panel) return;
  for (UWidget* Child : Panel->GetAllChildren()) {
    Function(Child);
    ForEachChildWidget(Child, Function);
  }
}

void UWidgetTree::ForEachWidget(const std::function<void(UWidget*)>& Function) const {
  if (!RootWidget) return;
  Function(RootWidget);
  ForEachChildWidget(RootWidget, Function);
}

TArray<UWidget*> UWidgetTree::GetAllWidgets() const {
  TArray<UWidget*> Widgets;
  ForEachWidget([&Widgets](UWidget* Widget) { Widgets.push_back(Widget); });
  return Widgets;
}

UWidget* UWidgetTree::FindWidget(FName Name) const {
  if (Name.IsNone()) return nullptr;
  for (UWidget* Widget : GetAllWidgets()) {
    if (Widget->GetFName() == Name) return Widget;
  }
  return nullptr;
}

namespace {
// Template flags do not carry over to instance copies.
constexpr uint32 FlagsNotCopied = RF_ArchetypeObject | RF_ClassDefaultObject | RF_Standalone;

// A new object of the source's class and name under the outer; a name taken there (a malformed
// template) gets a generated one instead, so that the copy stays whole.
UObject* MakeCopyObject(const UObject& Source, UObject* Outer) {
  FName Name = Source.GetFName();
  if (StaticFindObjectFast(nullptr, Outer, Name)) {
    UE_LOG("LogUMG", ELogVerbosity::Warning,
           "Duplicate name {} in {}: the copy gets a generated name", Name.ToString(),
           Outer ? Outer->GetPathName() : std::string("None"));
    Name = NAME_None;
  }
  return StaticConstructObject(Source.GetClass(), Outer, Name,
                               Source.GetFlags() & ~uint32(FlagsNotCopied));
}

// Creates the copies of a widget and of everything below it, parents before children; each slot
// is created inside the copy of its panel.
void CreateCopies(UWidget* Widget, UObject* TreeOuter, FDuplicationMap& Map,
                  TArray<std::pair<UVisual*, UVisual*>>& Pairs) {
  if (!Widget || Map.Find(Widget)) return;
  auto* WidgetCopy = static_cast<UVisual*>(MakeCopyObject(*Widget, TreeOuter));
  if (!WidgetCopy) return;
  Map.Add(Widget, WidgetCopy);
  Pairs.emplace_back(Widget, WidgetCopy);
  auto* Panel = Cast<UPanelWidget>(Widget);
  if (!Panel) return;
  for (UPanelSlot* ChildSlot : Panel->Slots) {
    if (!ChildSlot || Map.Find(ChildSlot)) continue;
    auto* SlotCopy = static_cast<UVisual*>(MakeCopyObject(*ChildSlot, WidgetCopy));
    if (!SlotCopy) continue;
    Map.Add(ChildSlot, SlotCopy);
    Pairs.emplace_back(ChildSlot, SlotCopy);
    CreateCopies(ChildSlot->Content, TreeOuter, Map, Pairs);
  }
}
}  // namespace

UWidgetTree* DuplicateWidgetTree(const UWidgetTree* Template, UObject* NewOuter) {
  if (!Template) return nullptr;
  auto* Copy = static_cast<UWidgetTree*>(MakeCopyObject(*Template, NewOuter));
  if (!Copy) return nullptr;
  FDuplicationMap Map;
  Map.Add(Template, Copy);
  TArray<std::pair<UVisual*, UVisual*>> Pairs;
  CreateCopies(Template->RootWidget, Copy, Map, Pairs);
  for (auto& [Source, Target] : Pairs) Target->CopyFrom(*Source, Map);
  Copy->RootWidget = Map.RemapInner(Template->RootWidget);
  return Copy;
}

void UWidgetTree::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(RootWidget);
  Super::ReportNativeReferences(Collector);
}
