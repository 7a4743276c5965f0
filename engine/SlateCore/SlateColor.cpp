/*
 * Supplies the reflected struct for FSlateColor, looked up or created on first use and then kept.
 */
#include "SlateCore/SlateColor.h"

UScriptStruct* FSlateColor::StaticStruct() {
  static UScriptStruct* const Struct =
      FindOrCreateScriptStruct("/Script/SlateCore", "SlateColor", sizeof(FSlateColor),
                               alignof(FSlateColor), MakeStructOps<FSlateColor>());
  return Struct;
}
