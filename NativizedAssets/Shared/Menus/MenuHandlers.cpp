/*
 * Changes the visibility of optional widgets, skipping those IsValid rejects.
 */
#include "Shared/Menus/MenuHandlers.h"

#include "UMG/Widget.h"

void SetVisibilityIfValid(UWidget* Widget, ESlateVisibility Visibility) {
  if (IsValid(Widget)) Widget->SetVisibility(Visibility);
}
