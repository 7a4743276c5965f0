/*
 * Turns a tree of plain node descriptions into widget and slot objects owned by a widget tree.
 * BuildWidgetTree starts the recursion in BuildNode, which creates a widget, writes its values
 * through ApplyValues, then makes and fills a slot for each child before descending into it.
 * Optional values that are absent leave the new object's defaults alone. Fonts, images and sounds
 * are named by position in the class's used-asset list, so that list has to be filled before a
 * tree is built.
 */
#include "Shared/Runtime/WidgetTreeData.h"

#include "CoreUObject/Class.h"
#include "Shared/Runtime/EventGraph.h"
#include "UMG/Border.h"
#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/Image.h"
#include "UMG/Overlay.h"
#include "UMG/Spacer.h"
#include "UMG/TextBlock.h"
#include "UMG/UniformGridPanel.h"
#include "UMG/VerticalBox.h"
#include "UMG/WidgetTree.h"

namespace {

UObject* UsedAsset(UDynamicClass* Class, int32 Position) {
  return GetUsedAssetChecked(Class, Position);
}

// Serves the slot types that share padding and the two alignments; each value is written only when
// the description holds one.
template <typename TSlot>
void ApplyAlignedSlot(TSlot* Slot, const FSlotValues& Spec) {
  if (Spec.Padding) Slot->SetPadding(*Spec.Padding);
  if (Spec.HorizontalAlignment) Slot->SetHorizontalAlignment(*Spec.HorizontalAlignment);
  if (Spec.VerticalAlignment) Slot->SetVerticalAlignment(*Spec.VerticalAlignment);
}

template <typename TSlot>
void ApplyBoxSlot(TSlot* Slot, const FSlotValues& Spec) {
  ApplyAlignedSlot(Slot, Spec);
  if (Spec.SizeRule) Slot->SetSize(FSlateChildSize(*Spec.SizeRule));
}

// The slot's real type, decided by the parent panel, selects which values count. Values that do
// not fit are ignored: a Row given to a canvas slot has no effect, and neither do Anchors given to
// a box slot. A slot type not listed here keeps all its defaults.
void ApplySlot(UPanelSlot* Slot, const FSlotValues& Spec) {
  if (auto* Canvas = Cast<UCanvasPanelSlot>(Slot)) {
    if (Spec.Anchors) Canvas->SetAnchors(*Spec.Anchors);
    if (Spec.Offsets) Canvas->SetOffsets(*Spec.Offsets);
  } else if (auto* Horizontal = Cast<UHorizontalBoxSlot>(Slot)) {
    ApplyBoxSlot(Horizontal, Spec);
  } else if (auto* Vertical = Cast<UVerticalBoxSlot>(Slot)) {
    ApplyBoxSlot(Vertical, Spec);
  } else if (auto* Overlay = Cast<UOverlaySlot>(Slot)) {
    ApplyAlignedSlot(Overlay, Spec);
  } else if (auto* Border = Cast<UBorderSlot>(Slot)) {
    ApplyAlignedSlot(Border, Spec);
  } else if (auto* Button = Cast<UButtonSlot>(Slot)) {
    ApplyAlignedSlot(Button, Spec);
  } else if (auto* Grid = Cast<UUniformGridSlot>(Slot)) {
    // Grid cells take no padding here, so they cannot go through ApplyAlignedSlot.
    if (Spec.HorizontalAlignment) Grid->SetHorizontalAlignment(*Spec.HorizontalAlignment);
    if (Spec.VerticalAlignment) Grid->SetVerticalAlignment(*Spec.VerticalAlignment);
    if (Spec.Row) Grid->SetRow(*Spec.Row);
    if (Spec.Column) Grid->SetColumn(*Spec.Column);
  }
}

// Each block runs only when the widget has the matching type and, except for buttons, when the
// node carries that group of values. A text group on an image node is therefore ignored.
// Visibility and the transform come last and apply to any widget type.
void ApplyValues(UWidget* Widget, const FWidgetNode& Spec, UDynamicClass* Class,
                 const FTreeStyle& Style) {
  if (auto* Text = Cast<UTextBlock>(Widget); Text && Spec.Text) {
    Text->SetText(FText::AsLocalizable(Style.TextNamespace, Spec.Text->Key, Spec.Text->Source));
    // Works on a copy of the current font so that whatever the node leaves out survives. With a
    // null Typeface and Size 24, for example, only the size and, if bClassFont is set, the font
    // object change.
    FSlateFontInfo Font = Text->Font;
    if (Spec.Text->bClassFont) Font.FontObject = UsedAsset(Class, Style.FontAsset);
    if (Spec.Text->Typeface) Font.TypefaceFontName = FName(Spec.Text->Typeface);
    if (Spec.Text->Size > 0) Font.Size = Spec.Text->Size;
    Text->SetFont(Font);
    if (Spec.Text->bCentred) Text->SetJustification(ETextJustify::Center);
  }
  if (auto* Image = Cast<UImage>(Widget); Image && Spec.Image) {
    Image->Brush.ImageSize = Spec.Image->ImageSize;
    Image->Brush.SetResourceObject(UsedAsset(Class, Spec.Image->UsedAsset));
  }
  // No test for node values here: a button without any still gets the click sound and the default
  // ButtonLook.
  if (auto* Button = Cast<UButton>(Widget)) {
    Button->WidgetStyle.PressedSlateSound.SetResourceObject(UsedAsset(Class, Style.ClickAsset));
    constexpr FLinearColor Clear{1, 1, 1, 0};
    if (Spec.ButtonLook == EButtonLook::ClearStateBrushes) {
      FButtonStyle& Look = Button->WidgetStyle;
      // Only these three brushes are tinted, and the button's background colour stays as it was.
      for (FSlateBrush* Brush : {&Look.Normal, &Look.Hovered, &Look.Pressed}) {
        Brush->TintColor = FSlateColor(Clear);
      }
    } else {
      Button->SetBackgroundColor(Clear);
    }
    // Tested apart from the branch above because this look also needs the clear background set
    // there.
    if (Spec.ButtonLook == EButtonLook::ClearBackgroundNoHover) {
      Button->WidgetStyle.Hovered.DrawAs = ESlateBrushDrawType::NoDrawType;
    }
  }
  if (auto* Border = Cast<UBorder>(Widget); Border && Spec.Border) {
    const FBorderValues& B = *Spec.Border;
    if (B.HorizontalAlignment) Border->SetHorizontalAlignment(*B.HorizontalAlignment);
    if (B.VerticalAlignment) Border->SetVerticalAlignment(*B.VerticalAlignment);
    if (B.Padding) Border->SetPadding(*B.Padding);
    if (B.DrawAs) Border->Background.DrawAs = *B.DrawAs;
    if (B.Tint) Border->Background.TintColor = FSlateColor(*B.Tint);
    if (B.BrushColor) Border->SetBrushColor(*B.BrushColor);
  }
  if (auto* Spacer = Cast<USpacer>(Widget); Spacer && Spec.SpacerSize) {
    Spacer->SetSize(*Spec.SpacerSize);
  }
  if (Spec.Visibility) Widget->SetVisibility(*Spec.Visibility);
  if (Spec.Scale) Widget->RenderTransform.Scale = *Spec.Scale;
  if (Spec.Translation) Widget->RenderTransform.Translation = *Spec.Translation;
}

// Returns null when the widget cannot be created, and a widget without children when it is not a
// panel, even if the node lists some. Spec.Class is called unconditionally, so each node must set
// it.
UWidget* BuildNode(UDynamicClass* Class, UWidgetTree* Tree, const FWidgetNode& Spec,
                   const FTreeStyle& Style) {
  auto* Widget = NewObject<UWidget>(Tree, Spec.Class(), FName(Spec.Name), TemplateObjectFlags);
  if (!Widget) return nullptr;
  ApplyValues(Widget, Spec, Class, Style);
  auto* Panel = Cast<UPanelWidget>(Widget);
  if (!Panel) return Widget;
  Panel->ReserveChildren(int32(Spec.Children.size()));
  for (const FWidgetNode& ChildSpec : Spec.Children) {
    // The panel chooses the slot class, while the name comes from the child's description. The
    // slot is owned by the panel, the child widget by the tree.
    auto* Slot = NewObject<UPanelSlot>(Panel, Panel->GetSlotClass(), FName(ChildSpec.Slot.Name),
                                       TemplateObjectFlags);
    if (!Slot) continue;
    ApplySlot(Slot, ChildSpec.Slot);
    Slot->Parent = Panel;
    UWidget* Child = BuildNode(Class, Tree, ChildSpec, Style);
    // A child that failed is skipped together with its slot, which never enters Panel->Slots; the
    // siblings after it are still built.
    if (!Child) continue;
    // Slot and child must point at each other, and the slot joins the panel's list only once both
    // links are set. Pushing in loop order keeps the children in the order described.
    Child->Slot = Slot;
    if (ChildSpec.bIsVariable) Child->bIsVariable = *ChildSpec.bIsVariable;
    Slot->Content = Child;
    Panel->Slots.push_back(Slot);
  }
  return Widget;
}

}  // namespace

UWidget* BuildWidgetTree(UDynamicClass* Class, UWidgetTree* Tree, const FWidgetNode& Root,
                         const FTreeStyle& Style) {
  UWidget* RootWidget = BuildNode(Class, Tree, Root, Style);
  // BuildNode sets this flag only on children, so the root's is set here. The root has no parent
  // panel, and its Slot values are not read.
  if (RootWidget && Root.bIsVariable) RootWidget->bIsVariable = *Root.bIsVariable;
  // Assigned even when building failed, which leaves the tree with a null root.
  Tree->RootWidget = RootWidget;
  return RootWidget;
}
