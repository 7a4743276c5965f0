#include "asset_data/blueprint/navigazione/navigazione_widget_tree.h"

#include "Shared/MenuTreeParts.h"
#include "UMG/Border.h"
#include "UMG/Button.h"
#include "UMG/CanvasPanel.h"
#include "UMG/VerticalBox.h"

namespace {

using namespace InGameMenuAssets;
using namespace MenuTreeParts;

// 986.2017 is the single-precision value 0x44768CE9.
constexpr float MenuBarTop = 986.2017f;
constexpr float GuideBarTop = 920;

// Keys of the nineteen texts, in the order of the tree.
struct FInGameMenuKeys {
  const char* Istruzioni;
  const char* FirstInstruction;
  const char* SecondInstruction;
  const char* ChiudiIstruzioni;
  const char* Menu;
  const char* Guida;
  const char* Menu01;
  const char* QualitaGrafica;
  const char* ChiudiMenu;
  const char* BackLabel;
  std::array<const char*, 9> Settings;  // in the settings column's order
};

// What the floor plan's menu names, says and keys differently; the rest is the same tree.
struct FInGameMenuVariantRow {
  const char* TextNamespace;
  FInGameMenuKeys Keys;
  const char* FirstInstruction;
  const char* FirstInstructionSource;
  const char* SecondInstruction;
  const char* SecondInstructionSource;
  const char* MenuBarPicture;
  const char* GuideBarPicture;
  const char* BackLabel;
};

const FInGameMenuVariantRow WalkthroughRow{
    .TextNamespace = "[B562EA7648103B35990833B85B25E2B4]",
    .Keys =
        {
            .Istruzioni = "D6F64556408801C066BD9CA059A64248",
            .FirstInstruction = "2004FE944BC16D55291155B3AECDAFAD",
            .SecondInstruction = "91B1D71A4C1F3537BFAEB69C0104F766",
            .ChiudiIstruzioni = "B63DC17042705F25F45FF3955C7E087F",
            .Menu = "CF1689564B1A396A5A7D1E921060FA69",
            .Guida = "9DD75C3140100A6F3B2DDEB879A1F6FB",
            .Menu01 = "91FDD81546E6971EC5794ABB42DEAC28",
            .QualitaGrafica = "0D3B645F4D7369FC9979709206AA9755",
            .ChiudiMenu = "85354F4845BFC918E812F3925DB9B384",
            .BackLabel = "B98AC2A240AF5F8B95BF56B026F51437",
            .Settings = {"D052C66F45BD02BE1983C389117AD431", "F965FEB347BD4DBE9013D0BEF9448BD3",
                         "70BF5AC24D258AE20451A0B0E37C5936", "E489B7104EF82A2028C9369C8B85DB54",
                         "9E9C115F4B27163F6431F5992D7FFF79", "524BD1834C111383BA0F7CB2AC9DDE7A",
                         "A4E2648C424B4C59A0376DB615C6E05E", "19D977B7444DB1DB283190AF0EC72C30",
                         "64FC49314ACDE7D8A78BD2873C85D0BE"},
        },
    .FirstInstruction = "testo_premiltasto",
    .FirstInstructionSource =
        "\"W\" PER MUOVERSI AVANTI\r\n"
        "\"S\" PER MUOVERSI  INDIETRO\r\n"
        "\"A\" PER MUOVERSI A SINISTRA\r\n"
        "\"D\" PER MUOVERSI A DESTRA\r\n"
        "TIENI PREMUTO IL \"CLICK SINISTRO\"\r\n"
        "DEL MOUSE  PER GESTIRE LA CAMERA",
    .SecondInstruction = "testo_cliccasulle",
    .SecondInstructionSource = "CLICCA SULLE ICONE LUMINOSE\r\nPER INTERAGIRE CON GLI OGGETTI",
    .MenuBarPicture = "Immagine03",
    .GuideBarPicture = "Immagine04",
    .BackLabel = "testo_tornaalmenuprincipale",
};

const FInGameMenuVariantRow FloorPlanRow{
    .TextNamespace = "[D0ED6CA2411127E5CDF4E8A07BDBFFB3]",
    .Keys =
        {
            .Istruzioni = "9D27711048C7AB7D15CB6285D8EBDAC7",
            .FirstInstruction = "ED8BA99E4602CF90F913B4A82352BC35",
            .SecondInstruction = "17D527A74F9F1192B69C0A80EE4F1378",
            .ChiudiIstruzioni = "7C5D1EBF4715836BF6D98AA066EF8F73",
            .Menu = "2F1B1F9849ED4330C2C285B4B1EB3DC4",
            .Guida = "16CB6B4C446EC70E25A395ADD7CE6372",
            .Menu01 = "758EF329491CC82C81B4FBA18CFFE4BE",
            .QualitaGrafica = "960B60754286A4A8739876A268A71FC7",
            .ChiudiMenu = "F289CD9447AA25D9B1A2E78566D4D2D6",
            .BackLabel = "56BB0FDE4D69BD86545B389AE5E145CE",
            .Settings = {"7F35EC78434365C48325BAB349C0BC32", "340518D74174707720EAB7ABA8E8D3FD",
                         "63AB25C54E86D6EF49C878B6F988FCDC", "A92F1E234A1729A27C62269127FF2BE1",
                         "C13A367C4EF821CC879345B18F39FDDD", "BC999B364164AEF6360F8D800F9D5E4A",
                         "35EFECBD4708DC6B2430979D0DC2D8AF", "5C5E9B784C7B678146A266B15FE465CA",
                         "CE2DF6234B7F4BF6BEF1AC94A2D7FABA"},
        },
    .FirstInstruction = "testo_premiitasti",
    .FirstInstructionSource =
        "\"W\" PER MUOVERSI IN ALTO\r\n"
        "\"S\" PER MUOVERSI  IN BASSO\r\n"
        "\"A\" PER MUOVERSI A SINISTRA\r\n"
        "\"D\" PER MUOVERSI A DESTRA",
    .SecondInstruction = "testo_usalarotella",
    .SecondInstructionSource = "USA LA ROTELLA DEL MOUSE\r\nPER ZOMMARE LA VISUALE",
    .MenuBarPicture = "immagine03",
    .GuideBarPicture = "immagine04",
    .BackLabel = "testo_tornalmenuprincipale",
};

// A button that draws no background in any state, with its label in the engine's default slot.
FWidgetNode ClearButton(const char* Name, FSlotValues Slot, const char* LabelSlot,
                        FWidgetNode Label) {
  FWidgetNode Spec{&UButton::StaticClass, Name, Slot};
  Spec.ButtonLook = EButtonLook::ClearStateBrushes;
  Label.Slot = {.Name = LabelSlot};
  Spec.Children = {std::move(Label)};
  return Spec;
}

FWidgetNode InstructionsPanel(const FInGameMenuVariantRow& Row) {
  const FInGameMenuKeys& Keys = Row.Keys;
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
  Border.Border = FBorderValues{
      .Padding = FMargin(32, 64, 32, 128), .DrawAs = ESlateBrushDrawType::Box, .Tint = Dimmed};
  Border.Children = {std::move(Column)};
  // Not centred: the left edge lies 300 left of the centre, the width is 640.
  return Panel("pannello_istruzioni", "CanvasPanelSlot_12", FAnchors(0.5f, 0, 0.5f, 1),
               FMargin(-300, 0, 640, 0), {std::move(Border)});
}

// A 200 x 50 bar at the left edge: a half-width picture and a button with a left-justified label.
struct FBarSpec {
  const char* Panel;
  const char* PanelSlot;
  float Top;
  const char* Picture;
  const char* PictureSlot;
  int32 PictureAsset;
  const char* Button;
  const char* ButtonSlot;
  const char* Label;
  const char* LabelSlot;
  FTextValues LabelText;
};

FWidgetNode Bar(const FBarSpec& Spec) {
  FTextValues Label = Spec.LabelText;
  Label.bCentred = false;
  return Panel(Spec.Panel, Spec.PanelSlot, FAnchors(0, 0, 0, 0), FMargin(0, Spec.Top, 200, 50),
               {
                   Picture(Spec.Picture, {.Name = Spec.PictureSlot}, Spec.PictureAsset, {100, 100},
                           FVector2D{0.5f, 1}),
                   ClearButton(Spec.Button, {.Name = Spec.ButtonSlot}, Spec.LabelSlot,
                               Text(Spec.Label, {}, Label)),
               });
}

FWidgetNode MakeTree(const FInGameMenuVariantRow& Row) {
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

}  // namespace

const FWidgetNode& InGameMenuTree(EInGameMenuVariant Variant) {
  static const FWidgetNode Walkthrough = MakeTree(WalkthroughRow);
  static const FWidgetNode FloorPlan = MakeTree(FloorPlanRow);
  return Variant == EInGameMenuVariant::FloorPlan ? FloorPlan : Walkthrough;
}

const FTreeStyle& InGameMenuTreeStyle(EInGameMenuVariant Variant) {
  static const FTreeStyle Walkthrough{WalkthroughRow.TextNamespace, Font, MouseClick};
  static const FTreeStyle FloorPlan{FloorPlanRow.TextNamespace, Font, MouseClick};
  return Variant == EInGameMenuVariant::FloorPlan ? FloorPlan : Walkthrough;
}
