#pragma once
// Value types of the widget toolkit: visibility, margins, alignment, brushes, fonts, sounds.

#include "Core/Math.h"
#include "CoreUObject/Object.h"
#include "SlateCore/SlateColor.h"

enum class ESlateVisibility : uint8 {
  Visible = 0,
  Collapsed = 1,
  Hidden = 2,
  HitTestInvisible = 3,
  SelfHitTestInvisible = 4,
};
