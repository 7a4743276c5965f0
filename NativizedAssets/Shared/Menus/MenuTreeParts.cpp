/*
 * Builds the menus' widget trees as plain FWidgetNode values, from small pieces up to whole side
 * panels. Text, Picture, Divider and LabelledButton make the pieces, and the column functions
 * stack them in a vertical box, wrap that in a border and hand the border to Panel. Trees are
 * assembled from the inside out, each finished node becoming a child of the next, and the caller
 * receives the outermost one.
 */
#include "Shared/Menus/MenuTreeParts.h"

#include "UMG/Border.h"
#include "UMG/Button.h"
#include "UMG/CanvasPanel.h"
#include "UMG/HorizontalBox.h"
#include "UMG/Image.h"
#include "UMG/TextBlock.h"
#include "UMG/VerticalBox.h"

namespace MenuTreeParts {

namespace {
// 335.16812 is the single-precision value 0x43A79585.
constexpr float SettingsColumnWidth = 335.16812f;
}  // namespace

FWidgetNode Panel(const char* Name, const char* SlotName, FAnchors Anchors, FMargin Offsets,
                  std::vector<FWidgetNode> Children) {
  FWidgetNode Spec{&UHorizontalBox::StaticClass, Name};
  Spec.Slot = {.Name = SlotName, .Anchors = Anchors, .Offsets = Offsets};
  Spec.bIsVariable = true;
  Spec.Children = std::move(Children);
  return Spec;
}

// With bIsVariable false the node keeps its own default instead of being set to false, unlike
// Picture, which writes false outright.
FWidgetNode Text(const char* Name, FSlotValues Slot, FTextValues Value, bool bIsVariable) {
  FWidgetNode Spec{&UTextBlock::StaticClass, Name, Slot};
  Spec.Text = Value;
  if (bIsVariable) Spec.bIsVariable = true;
  return Spec;
}

FWidgetNode Picture(const char* Name, FSlotValues Slot, int32 Asset, FVector2D Size,
                    std::optional<FVector2D> Scale) {
  FWidgetNode Spec{&UImage::StaticClass, Name, Slot};
  Spec.Image = FImageValues{Asset, Size};
  Spec.Scale = Scale;
  Spec.bIsVariable = false;
  return Spec;
}

FWidgetNode Divider(const char* Name, FSlotValues Slot, FVector2D Scale) {
  FWidgetNode Spec{&UBorder::StaticClass, Name, Slot};
  Spec.Scale = Scale;
  return Spec;
}

FSlotValues HeadingDividerSlot(const char* SlotName) {
  return {.Name = SlotName, .Padding = FMargin(32, 20, 32, 0), .VerticalAlignment = VAlign_Center};
}

// The label is made a variable because the menus' hover handlers refer to labels by name to
// recolour them. Its slot is filled vertically without padding, so spacing around the button comes
// from the button's own Slot.
FWidgetNode LabelledButton(const char* Name, FSlotValues Slot, const char* LabelName,
                           FTextValues Label, EButtonLook Look) {
  FWidgetNode Spec{&UButton::StaticClass, Name, Slot};
  Spec.ButtonLook = Look;
  Spec.Children.push_back(Text(
      LabelName, {.Name = "ButtonSlot_0", .Padding = FMargin(0), .VerticalAlignment = VAlign_Fill},
      Label, true));
  return Spec;
}

// The anchors pin the panel to the left edge and stretch it over the full height, so the third
// offset, 640, is a width and not a right margin. SettingsColumnPanel starts at 640 for that
// reason; a change to one needs a change to the other.
FWidgetNode MenuColumnPanel(const FMenuColumnNames& Names, std::vector<FWidgetNode> Children) {
  return ColumnPanel(Names, {FAnchors(0, 0, 0, 1), FMargin(0, 0, 640, 0), Dimmed},
                     std::move(Children));
}

// The nesting is horizontal box, border, vertical box, then Children from top to bottom. The
// border fills the horizontal box, so Placement alone sets the panel's size.
FWidgetNode ColumnPanel(const FMenuColumnNames& Names, const FColumnPlacement& Placement,
                        std::vector<FWidgetNode> Children) {
  FWidgetNode Column{
      &UVerticalBox::StaticClass, Names.Column, {.Name = "BorderSlot_2", .Padding = FMargin(0)}};
  Column.Children = std::move(Children);
  FWidgetNode Border{&UBorder::StaticClass,
                     Names.Border,
                     {.Name = "HorizontalBoxSlot_0", .SizeRule = ESlateSizeRule::Fill}};
  Border.Border = FBorderValues{.Padding = FMargin(0),
                                .DrawAs = ESlateBrushDrawType::Box,
                                .BrushColor = Placement.Background};
  Border.Children = {std::move(Column)};
  return Panel(Names.Panel, Names.PanelSlot, Placement.Anchors, Placement.Offsets,
               {std::move(Border)});
}

// The slot name is fixed, as it is in MenuDivider and MenuLogo, so using the same function twice
// in one column would repeat a slot name.
FWidgetNode MenuHeading(const char* Name, FTextValues Value) {
  return Text(Name,
              {.Name = "VerticalBoxSlot_0",
               .Padding = FMargin(0, 30, 0, 0),
               .VerticalAlignment = VAlign_Center},
              Value);
}

FWidgetNode MenuDivider(const char* Name) {
  return Divider(Name, HeadingDividerSlot("VerticalBoxSlot_1"));
}

// Top goes into the slot's top padding, the gap above the button; an empty Alignment is passed on
// unset.
FWidgetNode MenuButton(const char* Name, const char* SlotName, float Top,
                       std::optional<EHorizontalAlignment> Alignment, const char* LabelName,
                       FTextValues Label) {
  return LabelledButton(
      Name, {.Name = SlotName, .Padding = FMargin(0, Top, 0, 0), .HorizontalAlignment = Alignment},
      LabelName, Label, EButtonLook::ClearBackgroundNoHover);
}

FWidgetNode MenuLogo(const char* Name, int32 Asset) {
  return Picture(Name, {.Name = "VerticalBoxSlot_2", .Padding = FMargin(0, 150, 0, 0)}, Asset,
                 {500, 110}, FVector2D{0.8f, 1});
}

// Keys needs nine entries: 0 and 4 are the headings, 1 to 3 the resolutions and 5 to 8 the
// qualities, from Fotorealistica down to Media.
FWidgetNode SettingsColumnPanel(const FSettingsColumnSpec& Spec) {
  auto Centred = [](const char* SlotName, float Top) {
    return FSlotValues{
        .Name = SlotName, .Padding = FMargin(0, Top, 0, 0), .HorizontalAlignment = HAlign_Center};
  };
  // The button and label names passed in must match the controls and labels in the rows of
  // MenuEvents.h, which bind and recolour them under those names.
  auto Setting = [&](const char* Name, const char* SlotName, float Top, const char* Label,
                     const char* Key, const char* Source) {
    return LabelledButton(Name, Centred(SlotName, Top), Label, {Key, Source, "Font"},
                          EButtonLook::ClearBackground);
  };
  const auto& Keys = Spec.Keys;
  FWidgetNode Column{&UVerticalBox::StaticClass,
                     Spec.Column,
                     {.Name = "BorderSlot_1",
                      .Padding = FMargin(30, 0, 30, 0),
                      .VerticalAlignment = VAlign_Center}};
  // The order of this list is the order on screen. The numbers in the slot names do not follow it:
  // VerticalBoxSlot_35 comes first and VerticalBoxSlot_0 third.
  Column.Children = {
      Picture(Spec.Picture, {.Name = "VerticalBoxSlot_35"}, Spec.PictureAsset, {100, 100},
              FVector2D{0.4f, 1}),
      Text(Spec.ResolutionHeading, Centred("VerticalBoxSlot_11", 30),
           {Keys[0], "Scegli la Risoluzione ", "Regular", 20}),
      Divider(Spec.ResolutionDivider, HeadingDividerSlot("VerticalBoxSlot_0")),
      Setting("pulsante_qualitagrafica_fullhd", "VerticalBoxSlot_1", 30,
              "testo_qualitagrafica_fullhd", Keys[1], "Full HD"),
      Setting("pulsante_qualitagrafica_halfhd", "VerticalBoxSlot_15", 30,
              "testo_qualitagrafica_halfhd", Keys[2], "Half HD"),
      Setting("pulsante_qualitagrafica_hd", "VerticalBoxSlot_3", 30, "testo_qualitagrafica_hd",
              Keys[3], "HD"),
      Text(Spec.QualityHeading, Centred("VerticalBoxSlot_13", 50),
           {Keys[4], "Scegli la Qualità", "Regular", 20}),
      Divider(Spec.QualityDivider, HeadingDividerSlot("VerticalBoxSlot_4")),
      Setting("pulsante_qualitagrafica_fotorealistica", "VerticalBoxSlot_18", 50,
              "testo_qualitagrafica_fotorealistica", Keys[5], "Fotorealistica"),
      Setting("pulsante_qualitagrafica_moltoalta", "VerticalBoxSlot_22", 30,
              "testo_qualitagrafica_moltoalta", Keys[6], "Molto Alta"),
      Setting("pulsante_qualitagrafica_alta", "VerticalBoxSlot_23", 30, "testo_qualitagrafica_alta",
              Keys[7], "Alta"),
      Setting("pulsante_qualitagrafica_media", "VerticalBoxSlot_24", 30,
              "testo_qualitagrafica_media", Keys[8], "Media"),
  };
  FWidgetNode Border{&UBorder::StaticClass,
                     Spec.Border,
                     {.Name = "HorizontalBoxSlot_0", .SizeRule = ESlateSizeRule::Fill}};
  // Dimmed is applied here as the brush's Tint, whereas ColumnPanel puts its background into
  // BrushColor, so the two columns are not styled through the same field.
  Border.Border = FBorderValues{
      .Padding = FMargin(30, 0, 30, 0), .Tint = Dimmed, .VerticalAlignment = VAlign_Center};
  Border.Children = {std::move(Column)};
  // Starts at 640, where the menu column ends, and is SettingsColumnWidth wide, so it reaches to
  // about 975 units from the left edge.
  return Panel("pannello_menu02", "CanvasPanelSlot_1", FAnchors(0, 0, 0, 1),
               FMargin(640, 0, SettingsColumnWidth, 0), {std::move(Border)});
}

}  // namespace MenuTreeParts
