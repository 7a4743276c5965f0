/*
 * Helpers through which the menus recolour labels, change visibility and fill in delegate
 * bindings. The first two act on live widgets and pass over invalid ones. The last acts on a class
 * and leaves it a binding object with one entry per table row.
 */
#include "Shared/MenuHandlers.h"

#include "CoreUObject/Class.h"
#include "UMG/ComponentDelegateBinding.h"
#include "UMG/TextBlock.h"

namespace {
constexpr FLinearColor HoverRed{1, 0, 0, 1};
constexpr FLinearColor NormalWhite{1, 1, 1, 1};
}  // namespace

void ColourMenuLabel(FSlateColor& ColourMember, UTextBlock* Label, EMenuHover Hover) {
  ColourMember.SpecifiedColor = Hover == EMenuHover::Hovered ? HoverRed : NormalWhite;
  // Without this rule Slate could take an inherited foreground colour and ignore SpecifiedColor.
  ColourMember.ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
  if (IsValid(Label)) Label->SetColorAndOpacity(FSlateColor(ColourMember));
}

void SetVisibilityIfValid(UWidget* Widget, ESlateVisibility Visibility) {
  if (IsValid(Widget)) Widget->SetVisibility(Visibility);
}

void AddMenuBindings(UDynamicClass* Class, const FMenuBinding* Entries, size_t Count) {
  auto* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
  if (!Binding) return;
  Class->DynamicBindingObjects.push_back(Binding);
  // All entries exist before the loop, so references into the array stay valid.
  Binding->ComponentDelegateBindings.assign(Count, FBlueprintComponentDelegateBinding{});
  for (size_t Index = 0; Index < Count; ++Index) {
    FBlueprintComponentDelegateBinding& Entry = Binding->ComponentDelegateBindings[Index];
    Entry.ComponentPropertyName = FName(Entries[Index].Component);
    Entry.DelegatePropertyName = FName(Entries[Index].Delegate);
    Entry.FunctionNameToBind = FName(Entries[Index].Handler);
  }
}
