// The in-game menus of the walkthrough and the floor plan driven as a visitor uses them, each
// table run for both: the HUD's menu, the panel states of the desktop and the web layout, buttons
// of hidden panels, hover colours and the way back to the launch menu.

#include <array>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "CoreUObject/Property.h"
#include "Engine/GameUserSettings.h"
#include "Engine/HUD.h"
#include "InGameMenuFixture.h"
#include "UMG/Button.h"
#include "UMG/HorizontalBox.h"
#include "UMG/TextBlock.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"

using namespace WalkthroughTest;
using EngineTest::Describe;
using V = ESlateVisibility;

namespace {

using WalkthroughTest::PrintTo;

using FVisibilities = std::array<V, 6>;

// The five panels and the settings button, in the order of the visibility rows below.
FVisibilities VisibilitiesOf(const UInGameMenuWidget& Menu) {
  // WebVisibilities overwrites positions 4 and 5 by number, so a new order here has to be repeated
  // there and in the rows of DesktopVisibilities. The members are dereferenced without a check: a
  // menu that had one of these six pointers cleared must not be passed in.
  const UWidget* const Widgets[] = {Menu.pannello_istruzioni, Menu.pannello_viewport01,
                                    Menu.pannello_viewport02, Menu.pannello_menu01,
                                    Menu.pannello_menu02,     Menu.pulsante_qualitagrafica};
  FVisibilities Result{};
  for (size_t Index = 0; Index < Result.size(); ++Index) {
    Result[Index] = Widgets[Index]->GetVisibility();
  }
  return Result;
}

// The states the clicks move between. Settings is the menu with the settings column open beside
// it, so its row differs from that of Menu in the fifth value only.
enum class EState { Instructions, Walking, Menu, Settings };

// Istruzioni, viewport01 ("Menu"), viewport02 ("Guida"), menu01, menu02, "Qualità Grafica".
FVisibilities DesktopVisibilities(EState State) {
  // The sixth value is Visible in each row, even while the instructions cover the menu, because
  // GetVisibility gives the button's own setting and not whether a hidden parent keeps it from
  // being drawn.
  switch (State) {
    case EState::Instructions:
      return {V::Visible, V::Hidden, V::Hidden, V::Hidden, V::Hidden, V::Visible};
    case EState::Walking:
      return {V::Hidden, V::Visible, V::Visible, V::Hidden, V::Hidden, V::Visible};
    case EState::Menu:
      return {V::Hidden, V::Hidden, V::Hidden, V::Visible, V::Hidden, V::Visible};
    case EState::Settings:
      return {V::Hidden, V::Hidden, V::Hidden, V::Visible, V::Visible, V::Visible};
  }
  // Each of the four states returns above; this is reached only by a value outside the enum.
  return {};
}

// The web layout takes the settings button away for good, and the settings panel's room until
// "Chiudi Menu" first hides it.
FVisibilities WebVisibilities(EState State, bool bMenuClosedOnce) {
  // Takes the desktop row and replaces its last two values. For Menu before any closing this gives
  // Hidden, Hidden, Hidden, Visible, Collapsed, Collapsed; once the menu has been closed the fifth
  // value is Hidden. Hidden keeps a widget's room in the layout, Collapsed gives it up.
  FVisibilities Result = DesktopVisibilities(State);
  Result[4] = bMenuClosedOnce ? V::Hidden : V::Collapsed;
  Result[5] = V::Collapsed;
  return Result;
}

// bForPC and bForWeb are the flags given to the menu, bWeb is the layout expected from them. With
// both flags set the desktop layout wins. The case with neither flag has no states to walk through
// and is tested on its own further down.
struct FLayoutCase {
  const char* Name;
  bool bForPC, bForWeb;
  bool bWeb;
};
const FLayoutCase LayoutCases[] = {
    {"Desktop", true, false, false},
    {"BothFlagsIsDesktop", true, true, false},
    {"Web", false, true, true},
};

// One click under test: Path is replayed on a new menu, then Button is clicked and To is the state
// expected if the click lands. A row with bShownOnWeb false still runs on the web layout, where it
// must change nothing, while a bDesktopOnly row is skipped there because its path goes through a
// button that layout does not show.
struct FTransition {
  const char* Name;
  std::vector<const char*> Path;  // the clicks that lead to the state the row starts from
  const char* Button;
  EState To;
  bool bShownOnWeb = true;    // the web layout shows the button (else the click finds nothing)
  bool bDesktopOnly = false;  // the path needs the settings panel
};

// clang-format off
const FTransition Transitions[] = {
    {"InstructionsCloseToWalking", {}, "pulsante_chiudiistruzioni", EState::Walking},
    {"WalkingGuidaToInstructions", {"pulsante_chiudiistruzioni"}, "pulsante_guida",
     EState::Instructions},
    {"WalkingMenuToMenu", {"pulsante_chiudiistruzioni"}, "pulsante_menu", EState::Menu},
    {"MenuQualitaGraficaToSettings", {"pulsante_chiudiistruzioni", "pulsante_menu"},
     "pulsante_qualitagrafica", EState::Settings, false},
    {"MenuChiudiMenuToWalking", {"pulsante_chiudiistruzioni", "pulsante_menu"}, "pulsante_chiudimenu",
     EState::Walking},
    {"SettingsChiudiMenuToWalking",
     {"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_qualitagrafica"}, "pulsante_chiudimenu",
     EState::Walking, true, true},
    {"SettingsQualityButtonStaysInSettings",
     {"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_qualitagrafica"},
     "pulsante_qualitagrafica_media", EState::Settings, true, true},
    {"SettingsResolutionButtonStaysInSettings",
     {"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_qualitagrafica"},
     "pulsante_qualitagrafica_hd", EState::Settings, true, true},
    {"WalkingAgainMenuToMenu", {"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_chiudimenu"},
     "pulsante_menu", EState::Menu},
    {"GuidaFromWalkingAgainThenCloseToWalking",
     {"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_chiudimenu", "pulsante_guida"},
     "pulsante_chiudiistruzioni", EState::Walking},
};
// clang-format on

bool ClosesMenu(const char* Button) {
  // The string_view makes this a comparison of the characters; comparing two const char pointers
  // would compare addresses.
  return std::string_view(Button) == "pulsante_chiudimenu";
}

// Runs each menu variant in each layout case; the tuple holds the variant first and the layout
// second.
class InGameMenuLayoutTest
    : public FInGameMenuFixture,
      public ::testing::WithParamInterface<std::tuple<FInGameMenuVariant, FLayoutCase>> {
 protected:
  const FInGameMenuVariant& Variant() const override { return std::get<0>(GetParam()); }
  // The history of closings matters to the web layout only, since the desktop rows use Hidden for
  // the settings panel from the start.
  static FVisibilities Expected(const FLayoutCase& Layout, EState State, bool bMenuClosedOnce) {
    return Layout.bWeb ? WebVisibilities(State, bMenuClosedOnce) : DesktopVisibilities(State);
  }
};

// Runs once for each menu variant. Tests on this fixture either use the menu the HUD has put up or
// replace it through ShowVariantMenu with the flags they need.
class InGameMenuTest : public FInGameMenuFixture,
                       public ::testing::WithParamInterface<FInGameMenuVariant> {
 protected:
  const FInGameMenuVariant& Variant() const override { return GetParam(); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Menus, InGameMenuTest, ::testing::ValuesIn(InGameMenuVariants),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_P(InGameMenuTest, TheHudsMenuOpensOnTheInstructions) {
  // ShowVariantMenu has not been called, so this is the HUD's own menu with flags the test did not
  // touch; it is expected in the desktop layout.
  UInGameMenuWidget* HudMenu = VariantMenu();
  ASSERT_NE(HudMenu, nullptr);
  EXPECT_EQ(VisibilitiesOf(*HudMenu), DesktopVisibilities(EState::Instructions));
  EXPECT_TRUE(IsShown("pulsante_chiudiistruzioni"));
  EXPECT_FALSE(IsShown("pulsante_menu"));
}

TEST_P(InGameMenuLayoutTest, EachButtonLeadsToItsState) {
  const FLayoutCase& Layout = std::get<1>(GetParam());
  {
    // The opening state is checked before any click. Nothing has been closed yet, so on the web
    // the settings panel is expected to be Collapsed.
    UInGameMenuWidget* Own = ShowVariantMenu(Layout.bForPC, Layout.bForWeb);
    ASSERT_NE(Own, nullptr);
    EXPECT_EQ(VisibilitiesOf(*Own), Expected(Layout, EState::Instructions, false));
  }
  for (const FTransition& Row : Transitions) {
    if (Layout.bWeb && Row.bDesktopOnly) continue;
    SCOPED_TRACE(Row.Name);
    // Each row gets a new menu, because a menu remembers its past: on the web the settings panel
    // looks different after the first closing.
    UInGameMenuWidget* Own = ShowVariantMenu(Layout.bForPC, Layout.bForWeb);
    ASSERT_NE(Own, nullptr);
    bool bMenuClosedOnce = false;
    for (const char* Step : Row.Path) {
      ASSERT_TRUE(ClickInTurn({Step})) << Step;
      // Follows the closings along the path. In WalkingAgainMenuToMenu the third step sets this to
      // true, so the web layout is then expected to end with the settings panel Hidden, although
      // the last click opens the menu again.
      bMenuClosedOnce |= ClosesMenu(Step);
    }
    const FVisibilities Before = VisibilitiesOf(*Own);

    // bShownOnWeb says nothing about the desktop, where the button of each row is expected to be
    // clickable.
    const bool bShown = !Layout.bWeb || Row.bShownOnWeb;
    // ClickInTurn reports whether the button was found and clicked, so a hidden button must give
    // false here and not merely have no effect.
    EXPECT_EQ(ClickInTurn({Row.Button}), bShown);
    // A click that did not land closes nothing, hence the test of bShown first.
    bMenuClosedOnce |= bShown && ClosesMenu(Row.Button);

    if (bShown) {
      EXPECT_EQ(VisibilitiesOf(*Own), Expected(Layout, Row.To, bMenuClosedOnce));
    } else {
      // The button was not there to be clicked, so the state must be the one the path had led to.
      EXPECT_EQ(VisibilitiesOf(*Own), Before);
    }
    EXPECT_EQ(MapName(), Variant().Map);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, InGameMenuLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(InGameMenuVariants),
                                            ::testing::ValuesIn(LayoutCases)),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) +
                                  std::get<1>(Info.param).Name;
                         });

TEST_P(InGameMenuTest, WithNeitherFlagAllFivePanelsStayShown) {
  // With both flags false neither layout is applied, which leaves the visibilities the widgets
  // were created with.
  UInGameMenuWidget* Own = ShowVariantMenu(false, false);
  ASSERT_NE(Own, nullptr);
  // The panels keep their class default, which is drawn.
  constexpr V Panel = V::SelfHitTestInvisible;
  const FVisibilities AllShown{Panel, Panel, Panel, Panel, Panel, V::Visible};
  EXPECT_EQ(VisibilitiesOf(*Own), AllShown);
  // One button from each of the five panels. SelfHitTestInvisible takes only the panel itself out
  // of hit testing, so the buttons inside can still be found.
  for (const char* Button : {"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_guida",
                             "pulsante_chiudimenu", "pulsante_qualitagrafica_hd"}) {
    EXPECT_TRUE(IsShown(Button)) << Button;
  }
}

namespace {
// Path leads to a state in which the panel holding Button is hidden. The button is given as a
// pointer to member and not by name, so that the test can get at the widget itself in each new
// menu.
struct FHiddenButtonCase {
  const char* Name;
  std::vector<const char*> Path;
  UButton* UInGameMenuWidget::*Button;
};
// clang-format off
const FHiddenButtonCase HiddenButtonCases[] = {
    {"MenuBehindTheInstructions", {}, &UInGameMenuWidget::pulsante_menu},
    {"GuidaBehindTheInstructions", {}, &UInGameMenuWidget::pulsante_guida},
    {"BackWhileInstructionsShown", {}, &UInGameMenuWidget::pulsante_tornaalmenuprincipale},
    {"ResolutionWhileInstructionsShown", {}, &UInGameMenuWidget::pulsante_qualitagrafica_hd},
    {"ChiudiIstruzioniWhileWalking", {"pulsante_chiudiistruzioni"},
     &UInGameMenuWidget::pulsante_chiudiistruzioni},
    {"ChiudiMenuWhileWalking", {"pulsante_chiudiistruzioni"}, &UInGameMenuWidget::pulsante_chiudimenu},
    {"QualityWhileWalking", {"pulsante_chiudiistruzioni"},
     &UInGameMenuWidget::pulsante_qualitagrafica_media},
    {"GuidaWhileMenuShown", {"pulsante_chiudiistruzioni", "pulsante_menu"},
     &UInGameMenuWidget::pulsante_guida},
    {"ChiudiIstruzioniWhileMenuShown", {"pulsante_chiudiistruzioni", "pulsante_menu"},
     &UInGameMenuWidget::pulsante_chiudiistruzioni},
    {"ResolutionWhileMenuShown", {"pulsante_chiudiistruzioni", "pulsante_menu"},
     &UInGameMenuWidget::pulsante_qualitagrafica_fullhd},
};
// clang-format on
}  // namespace

TEST_P(InGameMenuTest, AButtonOfAHiddenPanelCannotBeClicked) {
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(Settings, nullptr);
  for (const FHiddenButtonCase& Row : HiddenButtonCases) {
    SCOPED_TRACE(Row.Name);
    // The desktop flags are used because that layout hides with Hidden, which keeps the widget's
    // room. The test needs that place to point at.
    UInGameMenuWidget* Own = ShowVariantMenu(true, false);
    ASSERT_NE(Own, nullptr);
    ASSERT_TRUE(ClickInTurn(Row.Path));
    // Applies the row's member pointer to this menu, which gives the button although it cannot be
    // found as a shown widget.
    UButton* Button = Own->*Row.Button;
    const std::optional<FVector2D> Where = FGameViewport::Get().GetWidgetCenter(Button);
    ASSERT_TRUE(Where) << "the hidden button keeps its place in the layout";
    ASSERT_FALSE(IsShown(Button->GetName()));
    const FVisibilities Before = VisibilitiesOf(*Own);
    const size_t Commands = ConsoleHistory().size();
    const int Applies = Settings->ApplyCount;

    // Points at coordinates, because looking a button up by name works only while it is shown.
    PointAt(*Where);
    // Only this button is ruled out. If another one lay at the same spot, the checks after the
    // click would show what it did.
    EXPECT_NE(FGameViewport::Get().GetHoveredButton(), Button);
    ClickHere();
    // A level change takes effect at the end of the frame, so one frame has to pass before the map
    // name below can prove that none was started.
    TickFrames(1);
    PointAway();

    EXPECT_EQ(VisibilitiesOf(*Own), Before);
    EXPECT_EQ(ConsoleHistory().size(), Commands);
    EXPECT_EQ(Settings->ApplyCount, Applies);
    EXPECT_EQ(MapName(), Variant().Map);
  }
}

namespace {
constexpr FLinearColor HoverRed{1, 0, 0, 1};
constexpr FLinearColor LabelWhite{1, 1, 1, 1};

// A button to hover and the label that must change with it. Path first brings the button's panel
// on the screen.
struct FHoverCase {
  const char* Name;
  std::vector<const char*> Path;
  const char* Button;
  const char* Label;  // null for the variant's back label
};
// Click paths shared by the rows below, which copy them. They stand before the table because
// objects at namespace scope are initialised in the order of their definitions.
const std::vector<const char*> ToMenu = {"pulsante_chiudiistruzioni", "pulsante_menu"};
const std::vector<const char*> ToSettings = {"pulsante_chiudiistruzioni", "pulsante_menu",
                                             "pulsante_qualitagrafica"};
// clang-format off
const FHoverCase HoverCases[] = {
    {"ChiudiIstruzioni", {}, "pulsante_chiudiistruzioni", "testo_chiudiistruzioni"},
    {"QualitaGrafica", ToMenu, "pulsante_qualitagrafica", "testo_qualitàgrafica"},
    {"ChiudiMenu", ToMenu, "pulsante_chiudimenu", "testo_chiudimenu"},
    {"TornaAlMenuPrincipale", ToMenu, "pulsante_tornaalmenuprincipale", nullptr},
    {"FullHD", ToSettings, "pulsante_qualitagrafica_fullhd", "testo_qualitagrafica_fullhd"},
    {"HalfHD", ToSettings, "pulsante_qualitagrafica_halfhd", "testo_qualitagrafica_halfhd"},
    {"HD", ToSettings, "pulsante_qualitagrafica_hd", "testo_qualitagrafica_hd"},
    {"Fotorealistica", ToSettings, "pulsante_qualitagrafica_fotorealistica",
     "testo_qualitagrafica_fotorealistica"},
    {"MoltoAlta", ToSettings, "pulsante_qualitagrafica_moltoalta", "testo_qualitagrafica_moltoalta"},
    {"Alta", ToSettings, "pulsante_qualitagrafica_alta", "testo_qualitagrafica_alta"},
    {"Media", ToSettings, "pulsante_qualitagrafica_media", "testo_qualitagrafica_media"},
};
// clang-format on
}  // namespace

TEST_P(InGameMenuTest, HoveringAButtonTurnsItsOwnLabelRedAndLeavingTurnsItWhite) {
  for (const FHoverCase& Row : HoverCases) {
    SCOPED_TRACE(Row.Name);
    // The back label is the one whose name differs between the two menus, so its rows take the
    // name from the variant.
    const char* Label = Row.Label ? Row.Label : Variant().BackLabel;
    // Each row starts from a new menu with the pointer off the window, so no label is still red
    // from the row before.
    ASSERT_NE(ShowVariantMenu(true, false), nullptr);
    ASSERT_TRUE(ClickInTurn(Row.Path));
    ASSERT_TRUE(IsShown(Label));
    EXPECT_EQ(LabelColour(Label), LabelWhite);

    ASSERT_TRUE(PointAt(Row.Button));
    EXPECT_EQ(LabelColour(Label), HoverRed);
    PointAway();
    EXPECT_EQ(LabelColour(Label), LabelWhite);
  }
}

TEST_P(InGameMenuTest, TheBackLabelIsTheVariantsOwn) {
  UInGameMenuWidget* Own = ShowVariantMenu(true, false);
  ASSERT_NE(Own, nullptr);
  ASSERT_NE(Own->testo_tornaalmenuprincipale, nullptr);
  // The member has one name for both menus, but the widget it points to is named by the variant:
  // in the floor plan it is testo_tornalmenuprincipale, with one letter fewer.
  EXPECT_EQ(Own->testo_tornaalmenuprincipale->GetName(), Variant().BackLabel);
  // Looks for a property with the variant's label name. The cast gives null both when the class
  // has no such property and when it is not an object property.
  const auto* Property = dynamic_cast<const FObjectProperty*>(
      Own->GetClass()->FindPropertyByName(FName(Variant().BackLabel)));
  ASSERT_NE(Property, nullptr);
  // The property and the C++ member must lead to the same widget.
  EXPECT_EQ(Property->GetObjectPropertyValue(Own), Own->testo_tornaalmenuprincipale);
  for (const FInGameMenuVariant& Other : InGameMenuVariants) {
    if (std::string_view(Other.Name) == Variant().Name) continue;
    // The name used by the other menu must not exist on this class, so a lookup by the wrong
    // spelling finds nothing.
    EXPECT_EQ(Own->GetClass()->FindPropertyByName(FName(Other.BackLabel)), nullptr)
        << Other.BackLabel;
  }
}

TEST_P(InGameMenuTest, TheMenuAndGuidaLabelsNeverChangeColour) {
  ASSERT_TRUE(ClickInTurn({"pulsante_chiudiistruzioni"}));
  // The colours are read before any hovering and compared with themselves later, so the test does
  // not depend on which colour these two labels have.
  const FLinearColor MenuColour = LabelColour("testo_menu");
  const FLinearColor GuidaColour = LabelColour("testo_guida");
  ASSERT_TRUE(IsShown("testo_menu"));
  ASSERT_TRUE(IsShown("testo_guida"));
  for (const char* Button : {"pulsante_menu", "pulsante_guida"}) {
    SCOPED_TRACE(Button);
    ASSERT_TRUE(PointAt(Button));
    EXPECT_EQ(LabelColour("testo_menu"), MenuColour);
    EXPECT_EQ(LabelColour("testo_guida"), GuidaColour);
    PointAway();
    EXPECT_EQ(LabelColour("testo_menu"), MenuColour);
    EXPECT_EQ(LabelColour("testo_guida"), GuidaColour);
  }
}

namespace {
// Returns the whole file as text. A file that cannot be opened gives an empty string, so a caller
// searching for a line sees it missing.
std::string ReadFile(const std::filesystem::path& Path) {
  std::ifstream File(Path);
  std::stringstream Text;
  Text << File.rdbuf();
  return Text.str();
}
}  // namespace

TEST_P(InGameMenuTest, BackToTheLaunchMenuSavesTopQualityAndReplaysTheIntro) {
  UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
  ASSERT_NE(Settings, nullptr);
  // Lowers the quality first. Without this the top levels checked after the click could have been
  // there already.
  ASSERT_TRUE(ClickInTurn({"pulsante_chiudiistruzioni", "pulsante_menu", "pulsante_qualitagrafica",
                           "pulsante_qualitagrafica_media"}));
  ASSERT_EQ(Settings->GetQualityLevels().Shadow, 1);
  const std::vector<std::string> HistoryBefore = ConsoleHistory();
  const int AppliesBefore = Settings->ApplyCount;

  // No frame runs between this click and the checks below, so the settings are examined while the
  // old level is still open.
  ASSERT_TRUE(Click("pulsante_tornaalmenuprincipale"));

  const UGameUserSettings::FQualityLevels Top{4, 4, 4, 4, 4, 4, 4, 4};
  EXPECT_EQ(Settings->GetQualityLevels(), Top);
  // The values set and the values last applied are kept apart, so the first could be right without
  // the second; both are compared.
  EXPECT_EQ(Settings->AppliedQuality, Top);
  EXPECT_EQ(Settings->ApplyCount, AppliesBefore + 1);
  EXPECT_EQ(ConsoleHistory(), HistoryBefore) << "the way back runs no console command";
  const std::string Saved = ReadFile(SettingsFile());
  // The eight groups in the settings file, one for each of the eight levels in Top.
  for (const char* Group : {"sg.ViewDistanceQuality", "sg.AntiAliasingQuality",
                            "sg.PostProcessQuality", "sg.ShadowQuality", "sg.TextureQuality",
                            "sg.EffectsQuality", "sg.FoliageQuality", "sg.ShadingQuality"}) {
    // The newline belongs to the search text: without it a value such as 40 would match as well.
    // On failure the whole file is printed.
    EXPECT_NE(Saved.find(std::string(Group) + "=4\n"), std::string::npos) << Group << "\n" << Saved;
  }
  EXPECT_EQ(MapName(), Variant().Map) << "the level changes at the end of the frame";

  TickFrames(1);
  ASSERT_EQ(MapName(), "avvio");
  EXPECT_EQ(VariantMenu(), nullptr);
  ASSERT_NE(ViewportWidget<avvio_widget_C>(), nullptr);
  EXPECT_TRUE(IsShown("pannello_intro"));
  // The two steps enclose the end of the intro: at 2.9 seconds the menu must still be away, at 3.1
  // it must be there.
  AdvanceSeconds(2.9f);
  EXPECT_FALSE(IsShown("pannello_menu00")) << "the intro is still playing";
  AdvanceSeconds(0.2f);
  EXPECT_TRUE(IsShown("pannello_menu00"));
  EXPECT_TRUE(IsShown("pannello_menu01"));
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

TEST_P(InGameMenuTest, WithoutSettingsTheWayBackStillOpensTheLaunchMenu) {
  ASSERT_TRUE(ClickInTurn({"pulsante_chiudiistruzioni", "pulsante_menu"}));
  // Takes the settings object away, so that the getter returns null and the click handler has to
  // manage without it. The assertion after the next frame makes sure that this really is the case.
  ReleaseEngineGameUserSettings();
  TickFrames(1);
  ASSERT_EQ(UGameUserSettings::GetGameUserSettings(), nullptr);
  const size_t Commands = ConsoleHistory().size();

  ASSERT_TRUE(Click("pulsante_tornaalmenuprincipale"));
  TickFrames(1);

  EXPECT_EQ(MapName(), "avvio");
  // The way back must not fall back on console commands when there are no settings to write to.
  EXPECT_EQ(ConsoleHistory().size(), Commands);
}

TEST_P(InGameMenuTest, AMissingWidgetIsSkippedAndTheHandlerDoesTheRest) {
  UInGameMenuWidget* Own = ShowVariantMenu(true, false);
  ASSERT_NE(Own, nullptr);
  // Only the menu's pointers are cleared. The widgets stay in the tree and are still drawn, so
  // they can be looked up by name below.
  Own->pannello_viewport01 = nullptr;
  Own->testo_chiudiistruzioni = nullptr;

  ASSERT_TRUE(PointAt("pulsante_chiudiistruzioni"));
  // The hover colour is kept in the menu itself, so it can be read although the handler has no
  // label to pass it on to.
  const FSlateColor& Hovered = Own->MakeStructSlateColor(4);
  EXPECT_EQ(Hovered.GetSpecifiedColor(), HoverRed) << "written even without its label";
  // The label is still on the screen, but the handler could not reach it, so it keeps its colour.
  EXPECT_EQ(LabelColour("testo_chiudiistruzioni"), LabelWhite);
  ClickHere();
  TickFrames(1);

  // The handler hides the instructions, passes over the cleared panel and goes on to the next one:
  // the panel of pulsante_guida appears, that of pulsante_menu does not. The log must stay free of
  // problems, so the gap is passed over in silence.
  EXPECT_EQ(Own->pannello_istruzioni->GetVisibility(), V::Hidden);
  EXPECT_EQ(Own->pannello_viewport02->GetVisibility(), V::Visible);
  EXPECT_FALSE(IsShown("pulsante_menu")) << "its panel was not reached";
  EXPECT_TRUE(IsShown("pulsante_guida"));
  EXPECT_TRUE(LogProblems().empty()) << Describe(LogProblems());
}

// Taken off the screen and added back, the menu runs its construct step again: it opens on the
// instructions as it did the first time.
TEST_P(InGameMenuTest, AMenuAddedBackRunsItsConstructStepAgain) {
  UInGameMenuWidget* Menu = VariantMenu();
  ASSERT_NE(Menu, nullptr);
  ASSERT_TRUE(ClickInTurn({"pulsante_chiudiistruzioni", "pulsante_menu"}));
  // The menu must have left its opening state, otherwise the comparison after adding it back would
  // prove nothing.
  ASSERT_NE(VisibilitiesOf(*Menu), DesktopVisibilities(EState::Instructions));
  // The same object is taken off and added again, so Menu remains the widget to examine.
  Menu->RemoveFromParent();
  Menu->AddToViewport(0);
  TickFrames(1);
  EXPECT_EQ(VisibilitiesOf(*Menu), DesktopVisibilities(EState::Instructions));
  EXPECT_TRUE(IsShown("pulsante_chiudiistruzioni"));
}
