#pragma once
// Text widgets: the text block shows one text in one font and colour.

#include "UMG/Widget.h"

class UTextLayoutWidget : public UWidget {
  DECLARE_ENGINE_CLASS(UTextLayoutWidget, UWidget)
 public:
  void SetJustification(ETextJustify InJustification) { Justification = InJustification; }
  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;

  ETextJustify Justification = ETextJustify::Left;
};

class UTextBlock : public UTextLayoutWidget {
  DECLARE_ENGINE_CLASS(UTextBlock, UTextLayoutWidget)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  UTextBlock();
  void SetText(const FText& InText) { SetLayoutValue(Text, InText); }
  const FText& GetText() const { return Text; }
  // A change of the colour shown is recorded in the engine's change trace.
  void SetColorAndOpacity(const FSlateColor& Color);
  void SetFont(const FSlateFontInfo& InFont) { SetLayoutValue(Font, InFont); }

  void CopyFrom(const UVisual& Source, FDuplicationMap& Map) override;
  // Lines (a CR LF breaks once) of 0.55 x font size per character of the longest line, and
  // 1.2 x font size per line.
  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  bool IsPainted() const override { return !Text.IsEmpty(); }
  std::string GetDisplayText() const override { return Text.ToString(); }

  FText Text;
  FSlateFontInfo Font;
  FSlateColor ColorAndOpacity{FLinearColor::White()};
  FVector2D ShadowOffset{1, 1};
  FLinearColor ShadowColorAndOpacity{0, 0, 0, 0};
  float MinDesiredWidth = 0;
};

// The desired size of a text in a font size, by the rule of UTextBlock::ComputeDesiredSize.
FVector2D MeasureText(const std::string& Text, int32 FontSize);
