/*
 * Describes the launch menu's widgets as nested data nodes, which InitializeClass hands to
 * BuildWidgetTree. Five panels hang from one canvas: splash, background, main column, options
 * column and loading screen. Node names are a contract with the widget class, whose members and
 * handlers refer to the same names, and the animation looks for immagine01. Pictures, font and
 * click sound are given as positions in the used-asset list, not as pointers. The tree and its
 * style are each built once, on first request.
 */
#include "avvio_widget_tree.h"

#include "Shared/Menus/MenuTreeParts.h"
#include "UMG/Border.h"
#include "UMG/CanvasPanel.h"
#include "UMG/Overlay.h"
#include "UMG/Spacer.h"
#include "UMG/VerticalBox.h"

namespace {

using namespace AvvioWidgetAssets;
using namespace MenuTreeParts;

// Nests a picture in an overlay in a panel anchored to all four corners with no margin, so it
// covers the screen at any size. The overlay's Fill rule and the picture's Fill alignments are
// both needed to pass that size down; 1920 by 1080 is just the picture's own size.
FWidgetNode FullScreenPicture(const char* PanelName, const char* PanelSlot, const char* OverlayName,
                              const char* BoxSlot, const char* ImageName, int32 Asset) {
  FWidgetNode Overlay{
      &UOverlay::StaticClass, OverlayName, {.Name = BoxSlot, .SizeRule = ESlateSizeRule::Fill}};
  Overlay.Children.push_back(Picture(ImageName,
                                     {.Name = "OverlaySlot_0",
                                      .HorizontalAlignment = HAlign_Fill,
                                      .VerticalAlignment = VAlign_Fill},
                                     Asset, {1920, 1080}));
  return Panel(PanelName, PanelSlot, FAnchors(0, 0, 1, 1), FMargin(0), {Overlay});
}

// Lists both quit variants and the quality button regardless of platform; Construct collapses
// those that do not suit the build. Button and text names must match the widget's members,
// including the accented testo_qualitàgrafica, which is registered under exactly that name.
FWidgetNode MainMenuColumn() {
  return MenuColumnPanel(
      {"pannello_menu01", "CanvasPanelSlot_4", "border01", "verticalbox01"},
      {
          MenuHeading("testo_nomeprogetto",
                      {"F6028CEB4B8BAB50D137FA8948FD8713", "Scena Interattiva", "Regular", 48}),
          MenuDivider("divisore01"),
          MenuButton("pulsante_avviaesperienza01", "VerticalBoxSlot_3", 150, HAlign_Center,
                     "testo_avviaesperienza01",
                     {"A020E20F46CF7D10C17BC989FE34A30A", "Camera Matrimoniale", "Font"}),
          MenuButton("pulsante_avviaesperienza02", "VerticalBoxSlot_7", 100, HAlign_Center,
                     "testo_avviaesperienza02",
                     {"537D45DA4B87548F40E039A750D7F77D", "Camera Twin", "Font"}),
          MenuButton("pulsante_qualitagrafica", "VerticalBoxSlot_6", 100, std::nullopt,
                     "testo_qualitàgrafica",
                     {"3CC4E77E43F3184F45FB39B26698A7FF", "Qualità Grafica", "Font"}),
          MenuButton("pulsante_chiudiprogramma_desktop", "VerticalBoxSlot_8", 100, HAlign_Fill,
                     "testo_chiudiprogramma_desktop",
                     {"76C507364C61150E1F7D699B28DB99F6", "Chiudi Programma", "Light"}),
          MenuButton("pulsante_chiudiprogramma_web", "VerticalBoxSlot_9", 100, HAlign_Fill,
                     "testo_chiudiprogramma_web",
                     {"0891916949576926CBAA4585DF1A0CFA", "Premi \"ESC\" per uscire", "Light"}),
          MenuLogo("immagine03", Immagine03),
      });
}

// Supplies only the names, the picture and the text keys; the shared settings panel provides the
// layout. The keys are positional, so their order must not change. The widget immagine04 shows
// asset position 5, so widget names and asset names do not run in step.
FWidgetNode OptionsColumn() {
  return SettingsColumnPanel({
      .Border = "border02",
      .Column = "verticalbox02",
      .Picture = "immagine04",
      .PictureAsset = DataImmagine05,
      .ResolutionHeading = "menu_name_3",
      .ResolutionDivider = "divisore02",
      .QualityHeading = "menu_name_4",
      .QualityDivider = "divisore03",
      .Keys = {"F07F3DE94FAEF3B337D453A6C80C6142", "427862C74A3EC9F84F227D94516CB9FE",
               "FF5E71A64F537C5A5CC63BB73083F687", "2E55861B43CF9180A02085AE9715781A",
               "6FC795F84E26FFA1B074ABB18218CF2D", "D99886FE4F735E310C9524A297F8A57F",
               "4C0D25A746C26405B9F51C9E28FC7E32", "76F2E1A64EA6CB2738E64493651F9BA1",
               "C53B57864761A22A7664AF964F76A319"},
  });
}

// Stacks three layers in an overlay: a full-screen picture, a dimming border and the centred
// message. A later overlay child is drawn over an earlier one, so moving Dimming to the end would
// darken the text too.
FWidgetNode LoadingScreen() {
  FWidgetNode Dimming{&UBorder::StaticClass,
                      "border03",
                      {.Name = "OverlaySlot_5",
                       .HorizontalAlignment = HAlign_Fill,
                       .VerticalAlignment = VAlign_Fill}};
  Dimming.Border = FBorderValues{.Padding = FMargin(0),
                                 .Tint = Dimmed,
                                 .HorizontalAlignment = HAlign_Center,
                                 .VerticalAlignment = VAlign_Center};
  FWidgetNode Spacer{&USpacer::StaticClass, "spazio", {.Name = "VerticalBoxSlot_5"}};
  Spacer.SpacerSize = FVector2D{1, 10};
  FWidgetNode Message{&UVerticalBox::StaticClass,
                      "verticalbox03",
                      {.Name = "OverlaySlot_1",
                       .HorizontalAlignment = HAlign_Center,
                       .VerticalAlignment = VAlign_Center}};
  // The slot numbers do not follow the order of the list, so they cannot be used to read off
  // positions.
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
  FWidgetNode Overlay{&UOverlay::StaticClass,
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
  // Stretched over the whole canvas like the splash, and kept hidden by Construct until a room
  // button is clicked.
  return Panel("pannello_caricamento", "CanvasPanelSlot_3", FAnchors(0, 0, 1, 1), FMargin(0),
               {Overlay});
}

// Canvas children of equal z-order are drawn in list order, so the loading screen comes last to
// cover the menu columns, and the background comes before them.
FWidgetNode MakeTree() {
  FWidgetNode Canvas{&UCanvasPanel::StaticClass, "canvaspanel"};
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

const FWidgetNode& AvvioWidgetTree() {
  // A function-local static: built on the first call and kept until the program ends, so the
  // returned reference stays valid and later calls cost nothing.
  static const FWidgetNode Tree = MakeTree();
  return Tree;
}

const FTreeStyle& AvvioWidgetTreeStyle() {
  // Font and MouseClick are positions 2 and 3 of the used-asset list, so they depend on its order.
  static const FTreeStyle Style{"[F16D06694D1C51C6D2B076A804680A9B]", Font, MouseClick};
  return Style;
}
