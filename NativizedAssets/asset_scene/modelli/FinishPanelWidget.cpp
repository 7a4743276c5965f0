/*
 * Carries the panel from class setup to a click. InitializeFinishPanelClass gives the class its
 * event bindings, chosen by family, and a widget tree built from the table. At run time RunEvent
 * takes an event's number and closes the panel, recolours the close label, or passes the number to
 * RunFinishButton, which finds the table entry and sets its material on the tagged meshes. Event
 * numbers, table positions and loop sets must therefore stay in step.
 */
#include "asset_scene/modelli/FinishPanelWidget.h"

#include "Engine/Actor.h"
#include "Engine/Assets.h"
#include "Engine/GameplayStatics.h"
#include "Engine/StaticMeshComponent.h"
#include "Shared/Runtime/ComponentBindings.h"
#include "Shared/Runtime/EventGraph.h"
#include "Shared/Runtime/WidgetClassSupport.h"
#include "Shared/Runtime/WidgetTreeData.h"
#include "UMG/Button.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetTree.h"
#include "asset_scene/modelli/FinishPanelEvents.h"
#include "asset_scene/modelli/FinishPanelTree.h"

namespace {

using namespace FinishPanelEvents;

// The bindings of a family in stored order: the events from the last to the close click.
template <EFinishPanelFamily Family>
constexpr auto MakeBindings() {
  constexpr auto& FamilyEvents = Events<Family>;
  std::array<FComponentBindingRow, FamilyEvents.size()> Bindings{};
  for (size_t Index = 0; Index < Bindings.size(); ++Index) {
    const FPanelEvent& Event = FamilyEvents[FamilyEvents.size() - 1 - Index];
    Bindings[Index] = {Event.Component.c_str(), Event.Delegate, Event.Name.c_str()};
  }
  return Bindings;
}
template <EFinishPanelFamily Family>
constexpr auto Bindings = MakeBindings<Family>();

}  // namespace

UFinishPanelWidget::UFinishPanelWidget(const FFinishPanelTable& InTable) : PanelTable(InTable) {
  for (FSlateColor& Colour : MakeStructSlateColors) InitSlateColor(Colour);
  bHasScriptImplementedTick = false;
  bHasScriptImplementedPaint = false;
}

UFinishPanelWidget::~UFinishPanelWidget() {
  // The reverse of the order in which the constructor initialises them.
  DestroySlateColor(MakeStructSlateColors[1]);
  DestroySlateColor(MakeStructSlateColors[0]);
}

void UFinishPanelWidget::InitializeConvertedWidget() {
  InitializeWidgetFromClassTemplates(this, 0);
}

void UFinishPanelWidget::RunEvent(int32 Number) {
  switch (Number) {
    case CloseClick:
      Close();
      return;
    case CloseHover:
      ColourHoverLabel(MakeStructSlateColors[0], testo_chiudi, ELabelHover::Hovered);
      return;
    case CloseUnhover:
      ColourHoverLabel(MakeStructSlateColors[1], testo_chiudi, ELabelHover::Unhovered);
      return;
    default:
      RunFinishButton(Number);
  }
}

void UFinishPanelWidget::RunFinishButton(int32 Number) {
  const int32 Button = Number - FirstButton;
  // Keeps the index into LoopMembers valid; its set 0 belongs to the close, hence the + 1 below.
  if (Button < 0 || Button >= 2 * ButtonsPerGroup + Group3Buttons) return;
  FTaggedMeshPassMembers& Loop = LoopMembers[Button + 1];
  const int32 Group = Button / ButtonsPerGroup;
  // The buttons after the two table groups have no entry. Returning here also keeps Group a valid
  // index: with ten buttons a group, Button 13 is group 1, position 3, while Button 20 would be
  // group 2.
  if (Group >= 2) {
    ApplyFinish(Loop, NAME_None, 0, nullptr);
    return;
  }
  const FFinishButton& Row =
      PanelTable.Groups[size_t(Group)].Buttons[size_t(Button % ButtonsPerGroup)];
  if (!Row.IsConfigured()) {
    ApplyFinish(Loop, NAME_None, 0, nullptr);
    return;
  }
  // The material is the class's used asset at the row's position, read at the click.
  UObject* Material = nullptr;
  // Material stays null when the class is not a dynamic class. The pass still runs then, and
  // SetMaterial receives null for the slot.
  if (auto* Class = Cast<UDynamicClass>(GetClass())) {
    GetArrayItemChecked(Class->UsedAssets, Row.Material, Material);
  }
  ApplyFinish(Loop, FName(Row.PartTag), Row.Slot, Cast<UMaterialInterface>(Material));
}

void UFinishPanelWidget::ApplyFinish(FTaggedMeshPassMembers& Loop, FName PartTag, int32 Slot,
                                     UMaterialInterface* Material) {
  // The lambda holds Slot and Material by reference, so it must not outlive this call.
  ForEachTaggedMesh(this, Loop, PartTag,
                    [&](UStaticMeshComponent& Mesh) { Mesh.SetMaterial(Slot, Material); });
}

void UFinishPanelWidget::Close() {
  // The panel leaves the viewport before any marker changes; the rest runs on the removed panel.
  RemoveFromParent();
  ShowAllMarkers(this, LoopMembers[0]);
}

void InitializeFinishPanelClass(UDynamicClass* Class, const FFinishPanelTable& Table) {
  // The binding object, then the tree object, then the binding rows and the tree's widgets.
  UComponentDelegateBinding* Binding = CreateComponentDelegateBinding(Class);
  const FWidgetClassTemplates Templates = AddWidgetClassTemplates(Class, {});
  // Any family other than ThreeGroup takes the TwoGroup bindings, so a further family would need a
  // branch of its own.
  if (Table.Identity.Family == EFinishPanelFamily::ThreeGroup) {
    FillComponentDelegateBinding(Binding, Bindings<EFinishPanelFamily::ThreeGroup>);
  } else {
    FillComponentDelegateBinding(Binding, Bindings<EFinishPanelFamily::TwoGroup>);
  }
  if (Templates.Tree) {
    BuildWidgetTree(Class, Templates.Tree, FinishPanelTree(Table), FinishPanelTreeStyle(Table));
  }
}
