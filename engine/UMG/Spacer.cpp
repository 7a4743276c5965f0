/*
 * Sets up a new spacer and carries its size over to a copy, along with what the base copies.
 */
#include "UMG/Spacer.h"

#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(USpacer, "/Script/UMG", "Spacer", 0, "Engine")

USpacer::USpacer() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
}

void USpacer::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  Size = static_cast<const USpacer&>(Source).Size;
}
