#include "avvio_widget_tree.h"

#include "UMG/Border.h"
#include "UMG/Button.h"
#include "UMG/CanvasPanel.h"
#include "UMG/HorizontalBox.h"
#include "UMG/Image.h"
#include "UMG/Overlay.h"
#include "UMG/Spacer.h"
#include "UMG/TextBlock.h"
#include "UMG/VerticalBox.h"

namespace {

using namespace AvvioWidgetAssets;

// 335.16812 is the single-precision value 0x43A79585.
constexpr float OptionsColumnWidth = 335.16812f;
constexpr FLinearColor Dimmed{0, 0, 0, 0.8f};

FWidgetSpec Panel(const char* Name, const char* SlotName, FAnchors Anchors, FMargin Offsets,
                  std::vector<FWidgetSpec> Children) {
  FWidgetSpec Spec{&UHorizontalBox::StaticClass, Name};
  Spec.Slot = {.Name = SlotName, .Anchors = Anchors, .Offsets = Offsets};
  Spec.bIsVariable = true;
  Spec.Children = std::move(Children);
  return Spec;
}

FWidgetSpec Text(const char* Name, FSlotSpec Slot, FTextSpec Value, bool bIsVariable = false) {
  FWidgetSpec Spec{&UTextBlock::StaticClass, Name, Slot};
  Spec.Text = Value;
  if (bIsVariable) Spec.bIsVariable = true;
  return Spec;
}

FWidgetSpec Picture(const char* Name, FSlotSpec Slot, int32 Asset, FVector2D Size,
                    std::optional<FVector2D> Scale = std::nullopt) {
  FWidgetSpec Spec{&UImage::StaticClass, Name, Slot};
  Spec.Image = FImageSpec{Asset, Size};
  Spec.Scale = Scale;
  Spec.bIsVariable = false;
  return Spec;
}

FWidgetSpec Divider(const char* Name, FSlotSpec Slot) {
  FWidgetSpec Spec{&UBorder::StaticClass, Name, Slot};
  Spec.Scale = FVector2D{1, 0.7f};
  return Spec;
}

// A button whose label sits in ButtonSlot_0 with no padding, filling vertically.
FWidgetSpec LabelledButton(const char* Name, FSlotSpec Slot, const char* LabelName, FTextSpec Label,
                           bool bNoDrawHovered) {
  FWidgetSpec Spec{&UButton::StaticClass, Name, Slot};
  Spec.bNoDrawHovered = bNoDrawHovered;
  Spec.Children.push_back(Text(
      LabelName, {.Name = "ButtonSlot_0", .Padding = FMargin(0), .VerticalAlignment = VAlign_Fill},
      Label, true));
  return Spec;
}

FWidgetSpec FullScreenPicture(const char* PanelName, const char* PanelSlot, const char* OverlayName,
                              const char* BoxSlot, const char* ImageName, int32 Asset) {
  FWidgetSpec Overlay{
      &UOverlay::StaticClass, OverlayName, {.Name = BoxSlot, .SizeRule = ESlateSizeRule::Fill}};
  Overlay.Children.push_back(Picture(ImageName,
                                     {.Name = "OverlaySlot_0",
                                      .HorizontalAlignment = HAlign_Fill,
                                      .VerticalAlignment = VAlign_Fill},
                                     Asset, {1920, 1080}));
  return Panel(PanelName, PanelSlot, FAnchors(0, 0, 1, 1), FMargin(0), {Overlay});
}

FWidgetSpec MainMenuColumn() {
  auto MenuButton = [](const char* Name, const char* SlotName, FMargin Padding,
                       std::optional<EHorizontalAlignment> Alignment, const char* Label,
                       FTextSpec Text) {
    return LabelledButton(Name,
                          {.Name = SlotName, .Padding = Padding, .HorizontalAlignment = Alignment},
                          Label, Text, true);
  };
  FWidgetSpec Column{
      &UVerticalBox::StaticClass, "verticalbox01", {.Name = "BorderSlot_2", .Padding = FMargin(0)}};
  Column.Children = {
      Text("testo_nomeprogetto",
           {.Name = "VerticalBoxSlot_0",
            .Padding = FMargin(0, 30, 0, 0),
            .VerticalAlignment = VAlign_Center},
           {"F6028CEB4B8BAB50D137FA8948FD8713", "Scena Interattiva", "Regular", 48}),
      Divider("divisore01", {.Name = "VerticalBoxSlot_1",
                             .Padding = FMargin(32, 20, 32, 0),
                             .VerticalAlignment = VAlign_Center}),
      MenuButton("pulsante_avviaesperienza01", "VerticalBoxSlot_3", FMargin(0, 150, 0, 0),
                 HAlign_Center, "testo_avviaesperienza01",
                 {"A020E20F46CF7D10C17BC989FE34A30A", "Camera Matrimoniale", "Font"}),
      MenuButton("pulsante_avviaesperienza02", "VerticalBoxSlot_7", FMargin(0, 100, 0, 0),
                 HAlign_Center, "testo_avviaesperienza02",
                 {"537D45DA4B87548F40E039A750D7F77D", "Camera Twin", "Font"}),
      MenuButton("pulsante_qualitagrafica", "VerticalBoxSlot_6", FMargin(0, 100, 0, 0),
                 std::nullopt, "testo_qualitàgrafica",
                 {"3CC4E77E43F3184F45FB39B26698A7FF", "Qualità Grafica", "Font"}),
      MenuButton("pulsante_chiudiprogramma_desktop", "VerticalBoxSlot_8", FMargin(0, 100, 0, 0),
                 HAlign_Fill, "testo_chiudiprogramma_desktop",
                 {"76C507364C61150E1F7D699B28DB99F6", "Chiudi Programma", "Light"}),
      MenuButton("pulsante_chiudiprogramma_web", "VerticalBoxSlot_9", FMargin(0, 100, 0, 0),
                 HAlign_Fill, "testo_chiudiprogramma_web",
                 {"0891916949576926CBAA4585DF1A0CFA", "Premi \"ESC\" per uscire", "Light"}),
      Picture("immagine03", {.Name = "VerticalBoxSlot_2", .Padding = FMargin(0, 150, 0, 0)},
              Immagine03, {500, 110}, FVector2D{0.8f, 1}),
  };
  FWidgetSpec Border{&UBorder::StaticClass,
                     "border01",
                     {.Name = "HorizontalBoxSlot_0", .SizeRule = ESlateSizeRule::Fill}};
  Border.Border =
      FBorderSpec{.Padding = FMargin(0), .DrawAs = ESlateBrushDrawType::Box, .BrushColor = Dimmed};
  Border.Children = {Column};
  return Panel("pannello_menu01", "CanvasPanelSlot_4", FAnchors(0, 0, 0, 1), FMargin(0, 0, 640, 0),
               {Border});
}

FWidgetSpec OptionsColumn() {
  auto OptionButton = [](const char* Name, const char* SlotName, float Top, const char* Label,
                         FTextSpec Text) {
    return LabelledButton(
        Name,
        {.Name = SlotName, .Padding = FMargin(0, Top, 0, 0), .HorizontalAlignment = HAlign_Center},
        Label, Text, false);
  };
  auto Heading = [](const char* Name, const char* SlotName, float Top, FTextSpec Value) {
    return Text(
        Name,
        {.Name = SlotName, .Padding = FMargin(0, Top, 0, 0), .HorizontalAlignment = HAlign_Center},
        Value);
  };
  FWidgetSpec Column{&UVerticalBox::StaticClass,
                     "verticalbox02",
                     {.Name = "BorderSlot_1",
                      .Padding = FMargin(30, 0, 30, 0),
                      .VerticalAlignment = VAlign_Center}};
  Column.Children = {
      Picture("immagine04", {.Name = "VerticalBoxSlot_35"}, DataImmagine05, {100, 100},
              FVector2D{0.4f, 1}),
      Heading("menu_name_3", "VerticalBoxSlot_11", 30,
              {"F07F3DE94FAEF3B337D453A6C80C6142", "Scegli la Risoluzione ", "Regular", 20}),
      Divider("divisore02", {.Name = "VerticalBoxSlot_0",
                             .Padding = FMargin(32, 20, 32, 0),
                             .VerticalAlignment = VAlign_Center}),
      OptionButton("pulsante_qualitagrafica_fullhd", "VerticalBoxSlot_1", 30,
                   "testo_qualitagrafica_fullhd",
                   {"427862C74A3EC9F84F227D94516CB9FE", "Full HD", "Font"}),
      OptionButton("pulsante_qualitagrafica_halfhd", "VerticalBoxSlot_15", 30,
                   "testo_qualitagrafica_halfhd",
                   {"FF5E71A64F537C5A5CC63BB73083F687", "Half HD", "Font"}),
      OptionButton("pulsante_qualitagrafica_hd", "VerticalBoxSlot_3", 30, "testo_qualitagrafica_hd",
                   {"2E55861B43CF9180A02085AE9715781A", "HD", "Font"}),
      Heading("menu_name_4", "VerticalBoxSlot_13", 50,
              {"6FC795F84E26FFA1B074ABB18218CF2D", "Scegli la Qualità", "Regular", 20}),
      Divider("divisore03", {.Name = "VerticalBoxSlot_4",
                             .Padding = FMargin(32, 20, 32, 0),
                             .VerticalAlignment = VAlign_Center}),
      OptionButton("pulsante_qualitagrafica_fotorealistica", "VerticalBoxSlot_18", 50,
                   "testo_qualitagrafica_fotorealistica",
                   {"D99886FE4F735E310C9524A297F8A57F", "Fotorealistica", "Font"}),
      OptionButton("pulsante_qualitagrafica_moltoalta", "VerticalBoxSlot_22", 30,
                   "testo_qualitagrafica_moltoalta",
                   {"4C0D25A746C26405B9F51C9E28FC7E32", "Molto Alta", "Font"}),
      OptionButton("pulsante_qualitagrafica_alta", "VerticalBoxSlot_23", 30,
                   "testo_qualitagrafica_alta",
                   {"76F2E1A64EA6CB2738E64493651F9BA1", "Alta", "Font"}),
      OptionButton("pulsante_qualitagrafica_media", "VerticalBoxSlot_24", 30,
                   "testo_qualitagrafica_media",
                   {"C53B57864761A22A7664AF964F76A319", "Media", "Font"}),
  };
  FWidgetSpec Border{&UBorder::StaticClass,
                     "border02",
                     {.Name = "HorizontalBoxSlot_0", .SizeRule = ESlateSizeRule::Fill}};
  Border.Border = FBorderSpec{
      .Padding = FMargin(30, 0, 30, 0), .Tint = Dimmed, .VerticalAlignment = VAlign_Center};
  Border.Children = {Column};
  return Panel("pannello_menu02", "CanvasPanelSlot_1", FAnchors(0, 0, 0, 1),
               FMargin(640, 0, OptionsColumnWidth, 0), {Border});
}

FWidgetSpec LoadingScreen() {
  FWidgetSpec Dimming{&UBorder::StaticClass,
                      "border03",
                      {.Name = "OverlaySlot_5",
                       .HorizontalAlignment = HAlign_Fill,
                       .VerticalAlignment = VAlign_Fill}};
  Dimming.Border = FBorderSpec{.Padding = FMargin(0),
                               .Tint = Dimmed,
                               .HorizontalAlignment = HAlign_Center,
                               .VerticalAlignment = VAlign_Center};
  FWidgetSpec Spacer{&USpacer::StaticClass, "spazio", {.Name = "VerticalBoxSlot_5"}};
  Spacer.SpacerSize = FVector2D{1, 10};
  FWidgetSpec Message{&UVerticalBox::StaticClass,
                      "verticalbox03",
                      {.Name = "OverlaySlot_1",
                       .HorizontalAlignment = HAlign_Center,
                       .VerticalAlignment = VAlign_Center}};
  Message.Children = {
      Text("testo_caricamentoscena", {.Name = "VerticalBoxSlot_0"},
           {"DBD92C594D4AD9681E19DDBB24B50F16", "Caricamento Scena..", "Regular", 48}),
      Text("testo_stiamocaricando", {.Name = "VerticalBoxSlot_4"},
           {"17A34D5343C46B8189F8BD8ABF01658F",
            "Stiamo caricando tutti gli Asset. Attendi qualche minuto", "Regular", 15}),
      Spacer,
      Divider("divisore04", {.Name = "VerticalBoxSlot_3"}),
      Picture("immagine06", {.Name = "VerticalBoxSlot_1"}, Immagine03, {500, 110},
              FVector2D{0.8f, 1}),
  };
  FWidgetSpec Overlay{&UOverlay::StaticClass,
                      "Overlay_161",
                      {.Name = "HorizontalBoxSlot_12", .SizeRule = ESlateSizeRule::Fill}};
  Overlay.Children = {
      Picture("immagine05",
              {.Name = "OverlaySlot_0",
               .HorizontalAlignment = HAlign_Fill,
               .VerticalAlignment = VAlign_Fill},
              Immagine02, {1920, 1080}),
      Dimming,
      Message,
  };
  return Panel("pannello_caricamento", "CanvasPanelSlot_3", FAnchors(0, 0, 1, 1), FMargin(0),
               {Overlay});
}

FWidgetSpec MakeTree() {
  FWidgetSpec Canvas{&UCanvasPanel::StaticClass, "canvaspanel"};
  Canvas.Children = {
      FullScreenPicture("pannello_intro", "CanvasPanelSlot_9", "Overlay_237", "HorizontalBoxSlot_1",
                        "immagine01", Immagine01),
      FullScreenPicture("pannello_menu00", "CanvasPanelSlot_2", "Overlay_133",
                        "HorizontalBoxSlot_2", "immagine02", Immagine02),
      MainMenuColumn(),
      OptionsColumn(),
      LoadingScreen(),
  };
  return Canvas;
}

}  // namespace

const FWidgetSpec& AvvioWidgetTree() {
  static const FWidgetSpec Tree = MakeTree();
  return Tree;
}

const FTreeStyle& AvvioWidgetTreeStyle() {
  static const FTreeStyle Style{"[F16D06694D1C51C6D2B076A804680A9B]", Font, MouseClick};
  return Style;
}
