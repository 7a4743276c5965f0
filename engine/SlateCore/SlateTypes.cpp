/*
 * Maps a visibility value to its name; the views point at string literals, so they stay valid for
 * the whole run.
 */
#include "SlateCore/SlateTypes.h"

std::string_view ToString(ESlateVisibility Visibility) {
  switch (Visibility) {
    case ESlateVisibility::Visible:
      return "Visible";
    case ESlateVisibility::Collapsed:
      return "Collapsed";
    case ESlateVisibility::Hidden:
      return "Hidden";
    case ESlateVisibility::HitTestInvisible:
      return "HitTestInvisible";
    case ESlateVisibility::SelfHitTestInvisible:
      return "SelfHitTestInvisible";
  }
  // Reached for a value outside the enumerators, such as one cast from a raw byte.
  return "Unknown";
}
