/*
 * Describes the in-game menu as nested FWidgetNode values; the caller hands the result to
 * BuildWidgetTree together with the style. MakeInGameMenuTree hangs five panels on one canvas: the
 * instructions, two bars and two menu columns. The variant row supplies the text keys and the
 * names that differ. Many node names are also the names of UInGameMenuWidget's variables, so
 * renaming a node means renaming its variable. Pictures and font are positions in the used-asset
 * list, so both menus must list those assets in the same order.
 */
#include "Shared/Menus/InGameMenuTree.h"

#include "Shared/Menus/MenuTreeParts.h"
#include "UMG/Border.h"
#include "UMG/Button.h"
#include "UMG/CanvasPanel.h"
#include "UMG/VerticalBox.h"

namespace {

using namespace InGameMenuAssets;
using namespace MenuTreeParts;

// 986.2017 is the single-precision value 0x44768CE9.
constexpr float MenuBarTop = 986.2017f;
// A bar is 50 high, so the guide bar covers 920 to 970 and the menu bar starts about 16 below it.
constexpr float GuideBarTop = 920;

// A button that draws no background in any state, with its label in the engine's default slot.
FWidgetNode ClearButton(const char* Name, FSlotValues Slot, const char* LabelSlot,
                        FWidgetNode Label) {
  FWidgetNode Spec{&UButton::StaticClass, Name, Slot};
  Spec.ButtonLook = EButtonLook::ClearStateBrushes;
  // Replaces the whole slot, so any slot values set on the label beforehand are lost; the callers
  // here pass an empty one.
  Label.Slot = {.Name = LabelSlot};
  Spec.Children = {std::move(Label)};
  return Spec;
}

// Stacks border, column and contents inside a panel anchored at half width and full height. On a
// canvas 1920 wide it runs from 660 to 1300.
FWidgetNode InstructionsPanel(const FInGameMenuVariantRow& Row) {
  const FInGameMenuKeys& Keys = Row.Keys;
  // The button and the lower divider are built ahead of the column because their translation is
  // set after the helper returns.
  FWidgetNode Close =
      ClearButton("pulsante_chiudiistruzioni", {.Name = "VerticalBoxSlot_15"}, "ButtonSlot_1",
                  Text("testo_chiudiistruzioni", {},
                       {Keys.ChiudiIstruzioni, "Chiudi Istruzioni", "Regular"}, true));
  Close.Translation = FVector2D{0, 40};
  FWidgetNode LowerDivider = Divider("border03",
                                     {.Name = "VerticalBoxSlot_17",
                                      .Padding = FMargin(30, 5, 30, 10),
                                      .VerticalAlignment = VAlign_Center},
                                     {1, 0.5f});
  LowerDivider.Translation = FVector2D{0, 30};

  FWidgetNode Column{&UVerticalBox::StaticClass,
                     "verticalbox01",
                     {.Name = "BorderSlot_0", .Padding = FMargin(32, 64, 32, 128)}};
  // The order of this list is the order in the column; the slot numbers are only names, as
  // VerticalBoxSlot_3 standing before VerticalBoxSlot_2 shows.
  Column.Children = {
      Text("testo_istruzioni", {.Name = "VerticalBoxSlot_0", .VerticalAlignment = VAlign_Center},
           {Keys.Istruzioni, "Istruzioni", "Regular", 48}),
      Divider("border02",
              {.Name = "VerticalBoxSlot_1",
               .Padding = FMargin(30, 20, 30, 10),
               .VerticalAlignment = VAlign_Center},
              {1, 0.5f}),
      Picture("immagine01", {.Name = "VerticalBoxSlot_3"}, InstructionsPicture01, {500, 200}),
      Text(Row.FirstInstruction, {.Name = "VerticalBoxSlot_2"},
           {Keys.FirstInstruction, Row.FirstInstructionSource, "Font"}),
      Picture("immagine02", {.Name = "VerticalBoxSlot_7", .Padding = FMargin(0, 30, 0, 0)},
              InstructionsPicture02, {500, 200}),
      Text(Row.SecondInstruction, {.Name = "VerticalBoxSlot_8"},
           {Keys.SecondInstruction, Row.SecondInstructionSource, "Font"}),
      std::move(LowerDivider),
      std::move(Close),
  };
  FWidgetNode Border{&UBorder::StaticClass,
                     "border01",
                     {.Name = "HorizontalBoxSlot_0", .SizeRule = ESlateSizeRule::Fill}};
  // The padding has the same values as the column's slot, BorderSlot_0, but the two are written
  // separately.
  Border.Border = FBorderValues{
      .Padding = FMargin(32, 64, 32, 128), .DrawAs = ESlateBrushDrawType::Box, .Tint = Dimmed};
  Border.Children = {std::move(Column)};
  // Not centred: the left edge lies 300 left of the centre, the width is 640.
  return Panel("pannello_istruzioni", "CanvasPanelSlot_12", FAnchors(0.5f, 0, 0.5f, 1),
               FMargin(-300, 0, 640, 0), {std::move(Border)});
}

// A 200 x 50 bar at the left edge: a half-width picture and a button with a left-justified label.
struct FBarSpec {
  // Filled by position, and eight of the fields are plain strings, so swapping two still compiles
  // and only misnames a node.
  const char* Panel;
  const char* PanelSlot;
  // Distance from the top of the canvas, since the bar's anchors are all 0.
  float Top;
  const char* Picture;
  const char* PictureSlot;
  // An index into the used-asset list, one of the InGameMenuAssets constants.
  int32 PictureAsset;
  const char* Button;
  const char* ButtonSlot;
  const char* Label;
  const char* LabelSlot;
  FTextValues LabelText;
};

FWidgetNode Bar(const FBarSpec& Spec) {
  // A copy, because the spec is constant and centring is switched off here for both bars.
  FTextValues Label = Spec.LabelText;
  Label.bCentred = false;
  // With all anchors at one point the margin reads as left, top, width and height: the guide bar
  // gets 0, 920, 200 and 50.
  return Panel(Spec.Panel, Spec.PanelSlot, FAnchors(0, 0, 0, 0), FMargin(0, Spec.Top, 200, 50),
               {
                   Picture(Spec.Picture, {.Name = Spec.PictureSlot}, Spec.PictureAsset, {100, 100},
                           FVector2D{0.5f, 1}),
                   ClearButton(Spec.Button, {.Name = Spec.ButtonSlot}, Spec.LabelSlot,
                               Text(Spec.Label, {}, Label)),
               });
}

}  // namespace

// Ten keys are used directly and the nine of Keys.Settings go to the settings column, which makes
// up the nineteen texts.
FWidgetNode MakeInGameMenuTree(const FInGameMenuVariantRow& Row) {
  const FInGameMenuKeys& Keys = Row.Keys;
  FWidgetNode Canvas{&UCanvasPanel::StaticClass, "CanvasPanel_144"};
  Canvas.Children = {
      InstructionsPanel(Row),
      Bar({"pannello_viewport01",
           "CanvasPanelSlot_13",
           MenuBarTop,
           Row.MenuBarPicture,
           "HorizontalBoxSlot_2",
           DataImmagine06,
           "pulsante_menu",
           "HorizontalBoxSlot_0",
           "testo_menu",
           "ButtonSlot_1",
           {Keys.Menu, "Menu", "Font"}}),
      Bar({"pannello_viewport02",
           "CanvasPanelSlot_14",
           GuideBarTop,
           Row.GuideBarPicture,
           "HorizontalBoxSlot_0",
           DataImmagine07,
           "pulsante_guida",
           "HorizontalBoxSlot_1",
           "testo_guida",
           "ButtonSlot_0",
           {Keys.Guida, "Guida", "Font"}}),
      MenuColumnPanel(
          {"pannello_menu01", "CanvasPanelSlot_0", "border04", "verticalbox02"},
          {
              MenuHeading("testo_menu01", {Keys.Menu01, "Menu", "Regular", 48}),
              MenuDivider("border05"),
              MenuButton("pulsante_qualitagrafica", "VerticalBoxSlot_6", 150, std::nullopt,
                         "testo_qualitàgrafica", {Keys.QualitaGrafica, "Qualità Grafica", "Font"}),
              MenuButton("pulsante_chiudimenu", "VerticalBoxSlot_9", 100, std::nullopt,
                         "testo_chiudimenu", {Keys.ChiudiMenu, "Chiudi Menu", "Font"}),
              MenuButton("pulsante_tornaalmenuprincipale", "VerticalBoxSlot_8", 100, std::nullopt,
                         Row.BackLabel, {Keys.BackLabel, "Torna al Menu Principale", "Light"}),
              MenuLogo("immagine05", Immagine03),
          }),
      SettingsColumnPanel({
          .Border = "border06",
          .Column = "verticalbox03",
          .Picture = "immagine06",
          .PictureAsset = DataImmagine05,
          .ResolutionHeading = "testo_sceglilarisoluzione",
          .ResolutionDivider = "border07",
          .QualityHeading = "testo_sceglilaqualita",
          .QualityDivider = "border08",
          .Keys = Keys.Settings,
      }),
  };
  return Canvas;
}

FTreeStyle MakeInGameMenuTreeStyle(const FInGameMenuVariantRow& Row) {
  // Font and MouseClick are asset positions, 0 and 3, not the assets themselves.
  return {Row.TextNamespace, Font, MouseClick};
}
