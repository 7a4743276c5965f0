/*
 * Holds the content and look of text widgets and estimates how much room a text takes. The
 * estimate needs no font data: MeasureText counts lines and characters and scales both by the font
 * size, and ComputeDesiredSize widens the result to the minimum width. Changes of colour also go
 * to the change trace.
 */
#include "UMG/TextBlock.h"

#include <algorithm>

#include "CoreUObject/GarbageCollection.h"
#include "Engine/ChangeTrace.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UTextLayoutWidget, "/Script/UMG", "TextLayoutWidget", CLASS_Abstract,
                       "Engine")
IMPLEMENT_ENGINE_CLASS(UTextBlock, "/Script/UMG", "TextBlock", 0, "Engine")

void UTextLayoutWidget::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  Justification = static_cast<const UTextLayoutWidget&>(Source).Justification;
}

UTextBlock::UTextBlock() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
  bIsVariable = false;
  Font.TypefaceFontName = FName("Bold");
  Font.Size = 24;
}

void UTextBlock::SetColorAndOpacity(const FSlateColor& Color) {
  // Compared before the assignment below overwrites the old colour; setting the same specified
  // colour again records nothing.
  const bool bShownColorChanges =
      !(Color.GetSpecifiedColor() == ColorAndOpacity.GetSpecifiedColor());
  ColorAndOpacity = Color;
  if (bShownColorChanges) {
    RecordChange(EChangeKind::TextColor, this, FormatChangeColor(Color.GetSpecifiedColor()));
  }
}

void UTextBlock::CopyFrom(const UVisual& Source, FDuplicationMap& Map) {
  Super::CopyFrom(Source, Map);
  const auto& From = static_cast<const UTextBlock&>(Source);
  Text = From.Text;
  Font = From.Font;
  ColorAndOpacity = From.ColorAndOpacity;
  ShadowOffset = From.ShadowOffset;
  ShadowColorAndOpacity = From.ShadowColorAndOpacity;
  MinDesiredWidth = From.MinDesiredWidth;
}

// For "ab\r\nc" at size 10 this counts 2 lines and a longest line of 2, which gives 11 by 24. An
// empty text still has one line, so it is 0 wide and 1.2 font sizes high.
FVector2D MeasureText(const std::string& Text, int32 FontSize) {
  int32 Lines = 1, LongestLine = 0, LineLength = 0;
  for (size_t Index = 0; Index < Text.size(); ++Index) {
    const unsigned char Byte = static_cast<unsigned char>(Text[Index]);
    if (Byte == '\r' || Byte == '\n') {
      if (Byte == '\r' && Index + 1 < Text.size() && Text[Index + 1] == '\n') ++Index;
      ++Lines;
      LineLength = 0;
      continue;
    }
    // UTF-8 continuation bytes belong to the character before them.
    if ((Byte & 0xC0) != 0x80) LongestLine = std::max(LongestLine, ++LineLength);
  }
  const float Size = float(std::max(FontSize, 0));
  return {0.55f * Size * float(LongestLine), 1.2f * Size * float(Lines)};
}

FVector2D UTextBlock::ComputeDesiredSize(const FWidgetLayout&) const {
  const FVector2D Measured = MeasureText(Text.ToString(), Font.Size);
  return {std::max(Measured.X, MinDesiredWidth), Measured.Y};
}

void UTextBlock::ReportNativeReferences(FReferenceCollector& Collector) {
  // The font object sits inside the Font struct, so it is reported to the collector by hand.
  Collector.AddReferencedObject(Font.FontObject);
  Super::ReportNativeReferences(Collector);
}
