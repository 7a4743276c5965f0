/*
 * Checks the widget trees and the two animations of the in-game menus as data, without a level, a
 * viewport or any click. FBuiltMenu supplies a template tree, either the one its loaded class
 * holds or one built directly on a class with a shortened list of assets, and the tests look
 * widgets and slots up in it by name. Most tests read the walkthrough's tree in detail, and one
 * compares the floor plan's tree with it widget by widget, so that those details carry over.
 * FBuiltAnimations builds the opening and closing animations on their own, since these refer to
 * their widgets by name.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "MovieScene/MovieSceneTracks.h"
#include "Shared/Menus/InGameMenuAnimations.h"
#include "Shared/Menus/InGameMenuTree.h"
#include "UMG/Components.h"
#include "UMG/WidgetAnimation.h"
#include "asset_data/blueprint/navigazione/navigazione_widget_tree.h"
#include "asset_data/blueprint/planimetria/planimetria_widget_tree.h"

namespace {

// The addresses of these two rows also identify the variants: FBuiltMenu and the text test compare
// the pointers and not the contents.
const FInGameMenuVariantRow* const Walkthrough = &NavigazioneWidgetMenuRow;
const FInGameMenuVariantRow* const FloorPlan = &PlanimetriaWidgetMenuRow;

// The template tree of one variant as the engine holds it: the widget tree the menu class was
// built with, which every menu's own tree copies.
struct FBuiltMenu {
  // Loads the menu class and takes the tree from it. The argument must be one of the two pointers
  // above, since any other address would load the floor plan's class.
  explicit FBuiltMenu(const FInGameMenuVariantRow* Variant) {
    Class = Cast<UDynamicClass>(StaticLoadClass(
        Variant == Walkthrough
            ? "/Game/asset_data/blueprint/navigazione/navigazione_widget.navigazione_widget_C"
            : "/Game/asset_data/blueprint/planimetria/planimetria_widget.planimetria_widget_C"));
    // The template is built when the class's first instance needs it.
    Class->PrepareForInstances();
    // The tree is recognised by its type among the objects the class holds. Tree stays null if
    // there is none, and the last one counts if there are several.
    for (UObject* Subobject : Class->MiscConvertedSubobjects) {
      if (auto* Template = Cast<UWidgetTree>(Subobject)) Tree = Template;
    }
  }
  // The same tree built on a class whose used-asset list has only this many stand-ins.
  FBuiltMenu(const FInGameMenuVariantRow* Variant, int32 UsedAssetCount) {
    // A bare class that only provides the asset list. With a count of 3 the positions 0 to 2 hold
    // an object, and a read from 3 on misses.
    Class = NewObject<UDynamicClass>();
    for (int32 Position = 0; Position < UsedAssetCount; ++Position) {
      Class->UsedAssets.push_back(NewObject<UObject>());
    }
    // The tree gets the class as its outer and is filled by BuildWidgetTree directly, so no menu
    // class is loaded for it.
    Tree = NewObject<UWidgetTree>(Class, FName("WidgetTree"), WidgetTreeObjectFlags);
    BuildWidgetTree(Class, Tree, MakeInGameMenuTree(*Variant), MakeInGameMenuTreeStyle(*Variant));
  }
  // Returns null when the name is unknown and also when the widget is not a T, so one null check
  // covers both.
  template <typename T = UWidget>
  T* Find(const char* Name) const {
    return Cast<T>(Tree->FindWidget(FName(Name)));
  }
  // Returns the slot that holds the named widget, or null when there is no such widget or its slot
  // has another type.
  template <typename TSlot>
  TSlot* SlotOf(const char* Name) const {
    UWidget* Widget = Tree->FindWidget(FName(Name));
    return Widget ? Cast<TSlot>(Widget->Slot) : nullptr;
  }

  UDynamicClass* Class = nullptr;
  UWidgetTree* Tree = nullptr;
};

// Compares side by side, so that a failure names the side, and with gtest's tolerance of four
// units in the last place.
void ExpectMargin(const FMargin& Actual, const FMargin& Expected) {
  EXPECT_FLOAT_EQ(Actual.Left, Expected.Left);
  EXPECT_FLOAT_EQ(Actual.Top, Expected.Top);
  EXPECT_FLOAT_EQ(Actual.Right, Expected.Right);
  EXPECT_FLOAT_EQ(Actual.Bottom, Expected.Bottom);
}

}  // namespace

TEST(InGameMenuTreeTest, FivePanelsOnTheRootCanvas) {
  const FBuiltMenu Menu(Walkthrough);
  auto* Canvas = Cast<UCanvasPanel>(Menu.Tree->RootWidget);
  ASSERT_NE(Canvas, nullptr);
  EXPECT_EQ(Canvas->GetName(), "CanvasPanel_144");
  // What is expected of one panel: its name, the name of its slot and its place on the canvas.
  struct FPanelRow {
    const char* Name;
    const char* Slot;
    FAnchors Anchors;
    FMargin Offsets;
  };
  // The rows follow the order of the canvas's children, not the numbers in the slot names. Where
  // the two anchors meet on an axis, the offsets are a position and a size; where they lie apart,
  // they are margins. So pannello_istruzioni starts 300 left of the centre and is 640 wide, with
  // no margin at the top or bottom.
  const FPanelRow Panels[] = {
      {"pannello_istruzioni", "CanvasPanelSlot_12", {0.5f, 0, 0.5f, 1}, {-300, 0, 640, 0}},
      {"pannello_viewport01", "CanvasPanelSlot_13", {0, 0, 0, 0}, {0, 986.2017f, 200, 50}},
      {"pannello_viewport02", "CanvasPanelSlot_14", {0, 0, 0, 0}, {0, 920, 200, 50}},
      {"pannello_menu01", "CanvasPanelSlot_0", {0, 0, 0, 1}, {0, 0, 640, 0}},
      {"pannello_menu02", "CanvasPanelSlot_1", {0, 0, 0, 1}, {640, 0, 335.16812f, 0}},
  };
  // The loop asks for the children 0 to 4, so the count has to be right before it starts.
  ASSERT_EQ(Canvas->GetChildrenCount(), 5);
  for (int32 Index = 0; Index < 5; ++Index) {
    const FPanelRow& Row = Panels[Index];
    SCOPED_TRACE(Row.Name);
    auto* Panel = Cast<UHorizontalBox>(Canvas->GetChildAt(Index));
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->GetName(), Row.Name);
    EXPECT_TRUE(Panel->bIsVariable);
    auto* Slot = Cast<UCanvasPanelSlot>(Panel->Slot);
    ASSERT_NE(Slot, nullptr);
    EXPECT_EQ(Slot->GetName(), Row.Slot);
    EXPECT_EQ(Slot->LayoutData.Anchors.Minimum, Row.Anchors.Minimum);
    EXPECT_EQ(Slot->LayoutData.Anchors.Maximum, Row.Anchors.Maximum);
    // This comparison has a tolerance; the bit patterns further down pin the two uneven numbers
    // exactly.
    ExpectMargin(Slot->LayoutData.Offsets, Row.Offsets);
    EXPECT_EQ(Slot->LayoutData.Alignment, FVector2D(0, 0));
    EXPECT_EQ(Slot->ZOrder, 0);
    EXPECT_FALSE(Slot->bAutoSize);
  }
  // The exact single-precision values.
  EXPECT_EQ(Menu.SlotOf<UCanvasPanelSlot>("pannello_viewport01")->LayoutData.Offsets.Top,
            std::bit_cast<float>(0x44768CE9u));
  EXPECT_EQ(Menu.SlotOf<UCanvasPanelSlot>("pannello_menu02")->LayoutData.Offsets.Right,
            std::bit_cast<float>(0x43A79585u));

  // At any canvas size the instructions span 300 left to 340 right of the centre, full height,
  // and the settings column starts where the menu column ends.
  for (FVector2D Size : {FVector2D(1920, 1080), FVector2D(1280, 720)}) {
    const FGeometry Screen({0, 0}, Size);
    const FGeometry Instructions =
        Menu.SlotOf<UCanvasPanelSlot>("pannello_istruzioni")->ComputeChildGeometry(Screen, {});
    // With a width of 1920 the instructions run from 660 to 1300, with 1280 from 340 to 980.
    EXPECT_FLOAT_EQ(Instructions.Position.X, Size.X / 2 - 300);
    EXPECT_FLOAT_EQ(Instructions.GetBottomRight().X, Size.X / 2 + 340);
    EXPECT_FLOAT_EQ(Instructions.Size.Y, Size.Y);
    const FGeometry Menu01 =
        Menu.SlotOf<UCanvasPanelSlot>("pannello_menu01")->ComputeChildGeometry(Screen, {});
    const FGeometry Menu02 =
        Menu.SlotOf<UCanvasPanelSlot>("pannello_menu02")->ComputeChildGeometry(Screen, {});
    // The menu column runs from 0 to 640 and the settings column from 640 to 975.16812, whatever
    // the canvas size, because both hang on its left edge.
    EXPECT_FLOAT_EQ(Menu02.Position.X, Menu01.GetBottomRight().X);
    EXPECT_FLOAT_EQ(Menu02.Size.X, 335.16812f);
  }
}

TEST(InGameMenuTreeTest, EveryWidgetIsATemplateObjectOfTheTreeWithItsClassVisibility) {
  const FBuiltMenu Menu(Walkthrough);
  const TArray<UWidget*> Widgets = Menu.Tree->GetAllWidgets();
  // The root canvas is counted too.
  EXPECT_EQ(Widgets.size(), 55u);
  std::set<std::string> Variables;
  for (UWidget* Widget : Widgets) {
    SCOPED_TRACE(Widget->GetName());
    EXPECT_EQ(Widget->GetOuter(), Menu.Tree);
    // Compares the complete set of flags, so an additional flag fails as much as a missing one.
    EXPECT_EQ(Widget->GetFlags(), TemplateObjectFlags);
    // The tree sets no visibility: each widget keeps its class's default.
    EXPECT_EQ(Widget->GetVisibility(),
              NewObject<UWidget>(nullptr, Widget->GetClass())->GetVisibility());
    // The names go into a set, so the comparison below does not depend on the order of the tree.
    if (Widget->bIsVariable) Variables.insert(Widget->GetName());
    if (auto* Panel = Cast<UPanelWidget>(Widget)) {
      // The slot array must have been given its final size at once: an array that had grown step
      // by step could hold spare capacity.
      EXPECT_EQ(Panel->Slots.capacity(), Panel->Slots.size());
      for (UPanelSlot* Slot : Panel->Slots) {
        // A slot belongs to its panel twice, as an object through its outer and in the layout
        // through Parent, and both links must agree.
        EXPECT_EQ(Slot->GetOuter(), Panel);
        EXPECT_EQ(Slot->Parent, Panel);
        EXPECT_EQ(Slot->GetFlags(), TemplateObjectFlags);
      }
    }
  }
  // The five panels, the 13 buttons and 11 labels: the menu's member variables.
  const std::set<std::string> Expected = {
      "pannello_istruzioni",
      "pannello_viewport01",
      "pannello_viewport02",
      "pannello_menu01",
      "pannello_menu02",
      "pulsante_chiudiistruzioni",
      "pulsante_menu",
      "pulsante_guida",
      "pulsante_qualitagrafica",
      "pulsante_chiudimenu",
      "pulsante_tornaalmenuprincipale",
      "pulsante_qualitagrafica_fullhd",
      "pulsante_qualitagrafica_halfhd",
      "pulsante_qualitagrafica_hd",
      "pulsante_qualitagrafica_fotorealistica",
      "pulsante_qualitagrafica_moltoalta",
      "pulsante_qualitagrafica_alta",
      "pulsante_qualitagrafica_media",
      "testo_chiudiistruzioni",
      "testo_qualitàgrafica",
      "testo_chiudimenu",
      "testo_tornaalmenuprincipale",
      "testo_qualitagrafica_fullhd",
      "testo_qualitagrafica_halfhd",
      "testo_qualitagrafica_hd",
      "testo_qualitagrafica_fotorealistica",
      "testo_qualitagrafica_moltoalta",
      "testo_qualitagrafica_alta",
      "testo_qualitagrafica_media",
  };
  // These are 29 names, 5 + 13 + 11. The 13 buttons have only 11 labels in the set because
  // testo_menu and testo_guida are not variables; they are the two labels that keep their colour
  // when hovered.
  EXPECT_EQ(Variables, Expected);
  // The animations are bound to these two names, so the tree must be seen not to contain them.
  EXPECT_EQ(Menu.Find("MenuContainer"), nullptr);
  EXPECT_EQ(Menu.Find("MainSwitcher"), nullptr);
}

TEST(InGameMenuTreeTest, TextsOfBothVariants) {
  // One row describes a text in both menus. The keys differ between them in each row, the names
  // only where FloorPlan is set, while the typeface, size and alignment are shared.
  struct FTextRow {
    const char* Walkthrough;
    const char* WalkthroughKey;
    const char* FloorPlan;  // null: the same name
    const char* FloorPlanKey;
    const char* Source;
    const char* Typeface;
    int32 Size;
    bool bCentred;
  };
  const FTextRow Rows[] = {
      {"testo_istruzioni", "D6F64556408801C066BD9CA059A64248", nullptr,
       "9D27711048C7AB7D15CB6285D8EBDAC7", "Istruzioni", "Regular", 48, true},
      {"testo_premiltasto", "2004FE944BC16D55291155B3AECDAFAD", "testo_premiitasti",
       "ED8BA99E4602CF90F913B4A82352BC35",
       "\"W\" PER MUOVERSI AVANTI\r\n\"S\" PER MUOVERSI  INDIETRO\r\n\"A\" PER MUOVERSI A "
       "SINISTRA\r\n\"D\" PER MUOVERSI A DESTRA\r\nTIENI PREMUTO IL \"CLICK SINISTRO\"\r\nDEL "
       "MOUSE  PER GESTIRE LA CAMERA",
       "Font", 24, true},
      {"testo_cliccasulle", "91B1D71A4C1F3537BFAEB69C0104F766", "testo_usalarotella",
       "17D527A74F9F1192B69C0A80EE4F1378",
       "CLICCA SULLE ICONE LUMINOSE\r\nPER INTERAGIRE CON GLI OGGETTI", "Font", 24, true},
      {"testo_chiudiistruzioni", "B63DC17042705F25F45FF3955C7E087F", nullptr,
       "7C5D1EBF4715836BF6D98AA066EF8F73", "Chiudi Istruzioni", "Regular", 24, true},
      {"testo_menu", "CF1689564B1A396A5A7D1E921060FA69", nullptr,
       "2F1B1F9849ED4330C2C285B4B1EB3DC4", "Menu", "Font", 24, false},
      {"testo_guida", "9DD75C3140100A6F3B2DDEB879A1F6FB", nullptr,
       "16CB6B4C446EC70E25A395ADD7CE6372", "Guida", "Font", 24, false},
      {"testo_menu01", "91FDD81546E6971EC5794ABB42DEAC28", nullptr,
       "758EF329491CC82C81B4FBA18CFFE4BE", "Menu", "Regular", 48, true},
      {"testo_qualitàgrafica", "0D3B645F4D7369FC9979709206AA9755", nullptr,
       "960B60754286A4A8739876A268A71FC7", "Qualità Grafica", "Font", 24, true},
      {"testo_chiudimenu", "85354F4845BFC918E812F3925DB9B384", nullptr,
       "F289CD9447AA25D9B1A2E78566D4D2D6", "Chiudi Menu", "Font", 24, true},
      {"testo_tornaalmenuprincipale", "B98AC2A240AF5F8B95BF56B026F51437",
       "testo_tornalmenuprincipale", "56BB0FDE4D69BD86545B389AE5E145CE", "Torna al Menu Principale",
       "Light", 24, true},
      {"testo_sceglilarisoluzione", "D052C66F45BD02BE1983C389117AD431", nullptr,
       "7F35EC78434365C48325BAB349C0BC32", "Scegli la Risoluzione ", "Regular", 20, true},
      {"testo_qualitagrafica_fullhd", "F965FEB347BD4DBE9013D0BEF9448BD3", nullptr,
       "340518D74174707720EAB7ABA8E8D3FD", "Full HD", "Font", 24, true},
      {"testo_qualitagrafica_halfhd", "70BF5AC24D258AE20451A0B0E37C5936", nullptr,
       "63AB25C54E86D6EF49C878B6F988FCDC", "Half HD", "Font", 24, true},
      {"testo_qualitagrafica_hd", "E489B7104EF82A2028C9369C8B85DB54", nullptr,
       "A92F1E234A1729A27C62269127FF2BE1", "HD", "Font", 24, true},
      {"testo_sceglilaqualita", "9E9C115F4B27163F6431F5992D7FFF79", nullptr,
       "C13A367C4EF821CC879345B18F39FDDD", "Scegli la Qualità", "Regular", 20, true},
      {"testo_qualitagrafica_fotorealistica", "524BD1834C111383BA0F7CB2AC9DDE7A", nullptr,
       "BC999B364164AEF6360F8D800F9D5E4A", "Fotorealistica", "Font", 24, true},
      {"testo_qualitagrafica_moltoalta", "A4E2648C424B4C59A0376DB615C6E05E", nullptr,
       "35EFECBD4708DC6B2430979D0DC2D8AF", "Molto Alta", "Font", 24, true},
      {"testo_qualitagrafica_alta", "19D977B7444DB1DB283190AF0EC72C30", nullptr,
       "5C5E9B784C7B678146A266B15FE465CA", "Alta", "Font", 24, true},
      {"testo_qualitagrafica_media", "64FC49314ACDE7D8A78BD2873C85D0BE", nullptr,
       "CE2DF6234B7F4BF6BEF1AC94A2D7FABA", "Media", "Font", 24, true},
  };
  // The floor plan's own wording, by widget name. A text not listed here has the Source of its row
  // in both menus.
  const std::map<std::string, std::string> FloorPlanSources = {
      {"testo_premiitasti",
       "\"W\" PER MUOVERSI IN ALTO\r\n\"S\" PER MUOVERSI  IN BASSO\r\n\"A\" PER MUOVERSI A "
       "SINISTRA\r\n\"D\" PER MUOVERSI A DESTRA"},
      {"testo_usalarotella", "USA LA ROTELLA DEL MOUSE\r\nPER ZOMMARE LA VISUALE"},
  };
  for (const FInGameMenuVariantRow* Variant : {Walkthrough, FloorPlan}) {
    const FBuiltMenu Menu(Variant);
    const bool bFloorPlan = Variant == FloorPlan;
    // Counting the text blocks makes sure that the tree has none the table leaves out.
    size_t TextCount = 0;
    for (UWidget* Widget : Menu.Tree->GetAllWidgets()) TextCount += Widget->IsA<UTextBlock>();
    EXPECT_EQ(TextCount, std::size(Rows));
    for (const FTextRow& Row : Rows) {
      // For the last button of the menu column this gives testo_tornaalmenuprincipale in the
      // walkthrough and testo_tornalmenuprincipale in the floor plan. Where FloorPlan is null,
      // both menus use the first name.
      const char* Name = bFloorPlan && Row.FloorPlan ? Row.FloorPlan : Row.Walkthrough;
      SCOPED_TRACE(Name);
      auto* Text = Menu.Find<UTextBlock>(Name);
      ASSERT_NE(Text, nullptr);
      const auto FloorPlanSource = FloorPlanSources.find(Name);
      // The map is consulted for the floor plan only: testo_premiitasti takes its text from there,
      // testo_menu is not found and falls back on the row.
      const std::string Source = bFloorPlan && FloorPlanSource != FloorPlanSources.end()
                                     ? FloorPlanSource->second
                                     : Row.Source;
      // The texts must match as localizable texts, with namespace and key, and not only in what
      // they display. Each menu has a namespace of its own.
      EXPECT_TRUE(Text->GetText().IdenticalTo(FText::AsLocalizable(
          bFloorPlan ? "[D0ED6CA2411127E5CDF4E8A07BDBFFB3]" : "[B562EA7648103B35990833B85B25E2B4]",
          bFloorPlan ? Row.FloorPlanKey : Row.WalkthroughKey, Source)));
      // The texts share one font asset; they differ in typeface and size only.
      EXPECT_EQ(Text->Font.FontObject, Menu.Class->UsedAssets[InGameMenuAssets::Font]);
      EXPECT_EQ(Text->Font.TypefaceFontName, FName(Row.Typeface));
      EXPECT_EQ(Text->Font.Size, Row.Size);
      // Only the labels of the two buttons shown while walking, testo_menu and testo_guida, are
      // left aligned.
      EXPECT_EQ(Text->Justification, Row.bCentred ? ETextJustify::Center : ETextJustify::Left);
      EXPECT_EQ(Text->ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White());
    }
  }
}

TEST(InGameMenuTreeTest, FloorPlanTreeHasTheSameShapeAndLayout) {
  const FBuiltMenu Walk(Walkthrough);
  const FBuiltMenu Floor(FloorPlan);
  // The widgets whose names differ, from walkthrough to floor plan. Names are compared as strings
  // here, so a mere change of case, as in Immagine03, has to be listed as well.
  const std::map<std::string, std::string> Renamed = {
      {"testo_premiltasto", "testo_premiitasti"},
      {"testo_cliccasulle", "testo_usalarotella"},
      {"Immagine03", "immagine03"},
      {"Immagine04", "immagine04"},
      {"testo_tornaalmenuprincipale", "testo_tornalmenuprincipale"},
  };
  const TArray<UWidget*> Ours = Walk.Tree->GetAllWidgets();
  const TArray<UWidget*> Theirs = Floor.Tree->GetAllWidgets();
  // The trees are compared by index, which works only if both have the same number of widgets in
  // the same order. The class and name checks show at which widget they part.
  ASSERT_EQ(Ours.size(), Theirs.size());
  for (size_t Index = 0; Index < Ours.size(); ++Index) {
    const UWidget* A = Ours[Index];
    const UWidget* B = Theirs[Index];
    SCOPED_TRACE(A->GetName());
    const auto Rename = Renamed.find(A->GetName());
    // A name that is not in the map must be the same in both trees.
    EXPECT_EQ(B->GetName(), Rename == Renamed.end() ? A->GetName() : Rename->second);
    EXPECT_EQ(B->GetClass(), A->GetClass());
    EXPECT_EQ(B->bIsVariable, A->bIsVariable);
    EXPECT_TRUE(B->RenderTransform.Translation == A->RenderTransform.Translation &&
                B->RenderTransform.Scale == A->RenderTransform.Scale);
    // Only the root has no slot, and with it there is nothing more to compare.
    if (!A->Slot) continue;
    EXPECT_EQ(B->Slot->GetName(), A->Slot->GetName());
    // GetContentAlignment gives padding and alignment in one form for each kind of slot, so the
    // comparison need not tell the slot types apart.
    const FSlotAlignment SlotA = A->Slot->GetContentAlignment();
    const FSlotAlignment SlotB = B->Slot->GetContentAlignment();
    EXPECT_EQ(SlotB.Padding, SlotA.Padding);
    EXPECT_EQ(SlotB.HorizontalAlignment, SlotA.HorizontalAlignment);
    EXPECT_EQ(SlotB.VerticalAlignment, SlotA.VerticalAlignment);
    // Offsets exist on canvas slots only, that is for the five panels. The other tree's slot must
    // be a canvas slot as well for this to work.
    if (auto* Canvas = Cast<UCanvasPanelSlot>(A->Slot)) {
      EXPECT_EQ(Cast<UCanvasPanelSlot>(B->Slot)->LayoutData.Offsets, Canvas->LayoutData.Offsets);
    }
  }
}

// A used-asset list without the positions the tree reads: each such read gives the checked
// read's script message and leaves its picture, font or sound empty.
TEST(InGameMenuTreeTest, PositionsMissingFromTheUsedAssetsAreCheckedReads) {
  // Counts the log lines for one missing position. The length in the text is that of the shortened
  // list built below, so the two numbers belong together.
  auto MessageCount = [](int32 Position) {
    return FOutputLog::Get().Count(
        "LogScript",
        "Attempted to access index " + std::to_string(Position) + " from array of length 3!");
  };
  // Indexed by asset position; the entries 0 to 2 are neither filled nor read, because those
  // positions exist.
  int Before[8];
  // The log is shared with whatever ran before, so the counts are taken first and only their
  // increase is tested.
  for (int32 Position = 3; Position < 8; ++Position) Before[Position] = MessageCount(Position);
  // Three objects fill the positions 0 to 2, which leaves 3 to 7 missing.
  const FBuiltMenu Menu(Walkthrough, 3);
  for (int32 Position = 3; Position < 8; ++Position) {
    // More than one new message is allowed, since a position may be read more than once while the
    // tree is built.
    EXPECT_GT(MessageCount(Position), Before[Position]) << Position;
  }
  // This picture reads position 7, past the end of the list, and stays empty; immagine01 reads
  // position 1 and gets its object. A missing asset thus empties its own place and does not stop
  // the rest of the tree.
  EXPECT_EQ(Menu.Find<UImage>("immagine06")->Brush.GetResourceObject(), nullptr);
  EXPECT_NE(Menu.Find<UImage>("immagine01")->Brush.GetResourceObject(), nullptr);
  EXPECT_EQ(Menu.Find<UButton>("pulsante_menu")->WidgetStyle.PressedSlateSound.GetResourceObject(),
            nullptr);
}

TEST(InGameMenuTreeTest, PicturesComeFromTheUsedAssets) {
  // Asset is the position in the class's list of used assets from which the picture must come.
  struct FPictureRow {
    const char* Name;
    int32 Asset;
    FVector2D Size;
    FVector2D Scale;
  };
  const FPictureRow Rows[] = {
      {"immagine01", 1, {500, 200}, {1, 1}},    {"immagine02", 2, {500, 200}, {1, 1}},
      {"Immagine03", 4, {100, 100}, {0.5f, 1}}, {"Immagine04", 5, {100, 100}, {0.5f, 1}},
      {"immagine05", 6, {500, 110}, {0.8f, 1}}, {"immagine06", 7, {100, 100}, {0.4f, 1}},
  };
  const FBuiltMenu Menu(Walkthrough);
  for (const FPictureRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto* Image = Menu.Find<UImage>(Row.Name);
    ASSERT_NE(Image, nullptr);
    // Compares the object itself, so two positions holding different pictures of the same size
    // cannot be mixed up.
    EXPECT_EQ(Image->Brush.GetResourceObject(), Menu.Class->UsedAssets[size_t(Row.Asset)]);
    EXPECT_EQ(Image->Brush.ImageSize, Row.Size);
    EXPECT_EQ(Image->Brush.DrawAs, ESlateBrushDrawType::Image);
    // Scale is a render transform: it changes how the picture is drawn and leaves the size checked
    // above as it is. With 0.5 across, a picture of 100 by 100 is drawn 50 wide.
    EXPECT_EQ(Image->RenderTransform.Scale, Row.Scale);
  }
}

TEST(InGameMenuTreeTest, ButtonsDrawNoBackground) {
  const FBuiltMenu Menu(Walkthrough);
  // White with an alpha of 0, which makes whatever it tints fully transparent.
  const FLinearColor Clear{1, 1, 1, 0};
  // A style nobody has changed, for the expectation on buttons that keep the default way of
  // drawing.
  const FButtonStyle Default;
  size_t ButtonCount = 0;
  for (UWidget* Widget : Menu.Tree->GetAllWidgets()) {
    auto* Button = Cast<UButton>(Widget);
    if (!Button) continue;
    ++ButtonCount;
    SCOPED_TRACE(Button->GetName());
    EXPECT_EQ(Button->WidgetStyle.PressedSlateSound.GetResourceObject(),
              Menu.Class->UsedAssets[InGameMenuAssets::MouseClick]);
    EXPECT_EQ(Button->WidgetStyle.HoveredSlateSound.GetResourceObject(), nullptr);
    const std::string Name = Button->GetName();
    // The buttons fall into three groups: these three, the three of the menu column, and the seven
    // of the settings column, which match neither test.
    const bool bBar =
        Name == "pulsante_chiudiistruzioni" || Name == "pulsante_menu" || Name == "pulsante_guida";
    const bool bMenuColumn = Name == "pulsante_qualitagrafica" || Name == "pulsante_chiudimenu" ||
                             Name == "pulsante_tornaalmenuprincipale";
    const FButtonStyle& Style = Button->WidgetStyle;
    // There are two ways to the same result, because the brush tint and the button's background
    // colour are multiplied. The first group has clear brushes under a white background colour,
    // the others white brushes under a clear one; either way the alpha is 1 times 0.
    const FLinearColor BrushTint = bBar ? Clear : FLinearColor::White();
    EXPECT_EQ(Style.Normal.TintColor.GetSpecifiedColor(), BrushTint);
    EXPECT_EQ(Style.Hovered.TintColor.GetSpecifiedColor(), BrushTint);
    EXPECT_EQ(Style.Pressed.TintColor.GetSpecifiedColor(), BrushTint);
    EXPECT_EQ(Button->BackgroundColor, bBar ? FLinearColor::White() : Clear);
    // In the menu column the hovered brush is also switched off altogether.
    EXPECT_EQ(Style.Hovered.DrawAs,
              bMenuColumn ? ESlateBrushDrawType::NoDrawType : Default.Hovered.DrawAs);
    // Bar labels keep the engine's slot; the others fill it without padding.
    auto* Label = Cast<UButtonSlot>(Button->Slots.at(0));
    // The label is the button's single content, so its slot is the first; at() throws if the
    // button has none.
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->Padding, bBar ? FMargin(4, 2, 4, 2) : FMargin(0));
    EXPECT_EQ(Label->VerticalAlignment, bBar ? VAlign_Center : VAlign_Fill);
    EXPECT_EQ(Label->HorizontalAlignment, HAlign_Center);
  }
  // Without this count the loop would pass on a tree that has no buttons.
  EXPECT_EQ(ButtonCount, 13u);
  EXPECT_EQ(Menu.Find("pulsante_chiudiistruzioni")->RenderTransform.Translation, FVector2D(0, 40));
  EXPECT_EQ(Menu.Find("pulsante_menu")->Slot->GetName(), "HorizontalBoxSlot_0");
  EXPECT_EQ(Menu.Find("testo_menu")->Slot->GetName(), "ButtonSlot_1");
  EXPECT_EQ(Menu.Find("testo_guida")->Slot->GetName(), "ButtonSlot_0");
}

TEST(InGameMenuTreeTest, InstructionsAndMenuBorders) {
  const FBuiltMenu Menu(Walkthrough);
  // Black at 80 percent, so the scene behind the menu shows through a little.
  const FLinearColor Dimmed{0, 0, 0, 0.8f};
  auto* Instructions = Menu.Find<UBorder>("border01");
  ASSERT_NE(Instructions, nullptr);
  EXPECT_EQ(Instructions->Padding, FMargin(32, 64, 32, 128));
  EXPECT_EQ(Instructions->Background.TintColor.GetSpecifiedColor(), Dimmed);
  EXPECT_EQ(Instructions->Background.DrawAs, ESlateBrushDrawType::Box);
  // A border's padding is stored on the border and again on the slot of its content, and the two
  // have to agree.
  EXPECT_EQ(Menu.SlotOf<UBorderSlot>("verticalbox01")->Padding, FMargin(32, 64, 32, 128));
  auto* MenuColumn = Menu.Find<UBorder>("border04");
  // The menu column is dimmed through the border's BrushColor, while the other two are dimmed
  // through the tint of their background brush.
  EXPECT_EQ(MenuColumn->BrushColor, Dimmed);
  EXPECT_EQ(MenuColumn->Background.DrawAs, ESlateBrushDrawType::Box);
  auto* Settings = Menu.Find<UBorder>("border06");
  EXPECT_EQ(Settings->Background.TintColor.GetSpecifiedColor(), Dimmed);
  EXPECT_EQ(Settings->Background.DrawAs, ESlateBrushDrawType::Image);
  EXPECT_EQ(Settings->VerticalAlignment, VAlign_Center);

  // The contentless bars: padding of their slot and their render transform.
  struct FBarRow {
    const char* Name;
    FMargin SlotPadding;
    FVector2D Translation;
    FVector2D Scale;
  };
  // The scale halves or reduces the height at which a bar is drawn, while its slot keeps the
  // unscaled size. The translation moves border03 down by 30 without moving its neighbours.
  const FBarRow Bars[] = {
      {"border02", {30, 20, 30, 10}, {0, 0}, {1, 0.5f}},
      {"border03", {30, 5, 30, 10}, {0, 30}, {1, 0.5f}},
      {"border05", {32, 20, 32, 0}, {0, 0}, {1, 0.7f}},
      {"border07", {32, 20, 32, 0}, {0, 0}, {1, 0.7f}},
      {"border08", {32, 20, 32, 0}, {0, 0}, {1, 0.7f}},
  };
  for (const FBarRow& Row : Bars) {
    SCOPED_TRACE(Row.Name);
    auto* Bar = Menu.Find<UBorder>(Row.Name);
    ASSERT_NE(Bar, nullptr);
    // A bar holds nothing; what is seen of it is its own white background.
    EXPECT_EQ(Bar->GetChildrenCount(), 0);
    // The padding is the engine's default, since there is no content for it to act on.
    EXPECT_EQ(Bar->Padding, FMargin(4, 2, 4, 2));
    EXPECT_EQ(Bar->Background.TintColor.GetSpecifiedColor(), FLinearColor::White());
    auto* Slot = Menu.SlotOf<UVerticalBoxSlot>(Row.Name);
    EXPECT_EQ(Slot->Padding, Row.SlotPadding);
    EXPECT_EQ(Slot->VerticalAlignment, VAlign_Center);
    EXPECT_EQ(Bar->RenderTransform.Translation, Row.Translation);
    EXPECT_EQ(Bar->RenderTransform.Scale, Row.Scale);
  }
  // The instruction column's children in their order, with their slot names.
  const std::pair<const char*, const char*> Column[] = {
      {"testo_istruzioni", "VerticalBoxSlot_0"},
      {"border02", "VerticalBoxSlot_1"},
      {"immagine01", "VerticalBoxSlot_3"},
      {"testo_premiltasto", "VerticalBoxSlot_2"},
      {"immagine02", "VerticalBoxSlot_7"},
      {"testo_cliccasulle", "VerticalBoxSlot_8"},
      {"border03", "VerticalBoxSlot_17"},
      {"pulsante_chiudiistruzioni", "VerticalBoxSlot_15"},
  };
  auto* Box = Menu.Find<UVerticalBox>("verticalbox01");
  // The loop reads eight children and eight slots by index, so the count is a precondition.
  ASSERT_EQ(Box->GetChildrenCount(), 8);
  for (int32 Index = 0; Index < 8; ++Index) {
    EXPECT_EQ(Box->GetChildAt(Index)->GetName(), Column[Index].first);
    // The numbers in the slot names do not follow the order on the screen: the third child is in
    // slot 3 and the fourth in slot 2. Both columns of the table are therefore checked.
    EXPECT_EQ(Box->Slots[size_t(Index)]->GetName(), Column[Index].second);
  }
}

namespace {

// Builds the two animations without a menu. Neither building step needs a widget tree.
struct FBuiltAnimations {
  FBuiltAnimations() {
    // A plain object serves as the outer of both animations, in the place of a menu class.
    auto* Class = NewObject<UObject>();
    Open = NewObject<UWidgetAnimation>(Class, FName("OpenMenu_INST"), TemplateObjectFlags);
    Close = NewObject<UWidgetAnimation>(Class, FName("CloseMenu_INST"), TemplateObjectFlags);
    BuildOpenMenu(*Open);
    BuildCloseMenu(*Close);
  }
  UWidgetAnimation* Open = nullptr;
  UWidgetAnimation* Close = nullptr;
};

// Returns the single track bound to the Guid. The result is null if the Guid has no binding, if
// the binding has no track or more than one, or if the track is not a TTrack, so a second track is
// noticed too.
template <typename TTrack>
TTrack* TrackOf(const UWidgetAnimation& Animation, const FGuid& Guid) {
  const FMovieSceneBinding* Binding = Animation.MovieScene->FindBinding(Guid);
  if (!Binding || Binding->Tracks.size() != 1) return nullptr;
  return Cast<TTrack>(Binding->Tracks[0]);
}

}  // namespace

TEST(InGameMenuAnimationsTest, BothAreBoundToTheSameTwoAbsentWidgets) {
  const FBuiltAnimations Built;
  // Both Guids are read from the opening animation and then expected in both, which proves that
  // the closing animation uses the same ones. They are compared with each other and never with a
  // written value.
  const FGuid Container = Built.Open->AnimationBindings.at(0).AnimationGuid;
  const FGuid Switcher = Built.Open->AnimationBindings.at(1).AnimationGuid;
  EXPECT_TRUE(Container.IsValid());
  EXPECT_TRUE(Switcher.IsValid());
  EXPECT_NE(Container, Switcher);
  // End is one tick past the last tick of the longest section, 15000 for the opening and 21000 for
  // the closing.
  for (const auto& [Animation, Name, End] :
       {std::tuple{Built.Open, "OpenMenu", 15001}, std::tuple{Built.Close, "CloseMenu", 21001}}) {
    SCOPED_TRACE(Name);
    UMovieScene* Scene = Animation->MovieScene;
    ASSERT_NE(Scene, nullptr);
    EXPECT_EQ(Scene->GetName(), Name);
    EXPECT_EQ(Scene->GetOuter(), Animation);
    EXPECT_EQ(Animation->DisplayLabel, Name);
    EXPECT_EQ(Animation->DefaultCompletionMode, EMovieSceneCompletionMode::KeepState);
    // The numbers are ticks, at 60000 a second: the opening lasts 15000 / 60000 = 0.25 seconds and
    // the closing 0.35. At 20 frames a second a frame has 3000 ticks, so that is 5 and 7 frames.
    EXPECT_EQ(Scene->PlaybackRange, FFrameNumberRange(0, End));
    EXPECT_EQ(Scene->GetDisplayRate(), FFrameRate(20, 1));
    EXPECT_EQ(Scene->GetTickResolution(), FFrameRate(60000, 1));

    ASSERT_EQ(Animation->AnimationBindings.size(), 2u);
    ASSERT_EQ(Scene->Possessables.size(), 2u);
    ASSERT_EQ(Scene->ObjectBindings.size(), 2u);
    // The same position in this table, in the animation's bindings and in the scene's two arrays
    // must mean the same widget.
    const std::tuple<const char*, FGuid, UClass*> Widgets[] = {
        {"MenuContainer", Container, UOverlay::StaticClass()},
        {"MainSwitcher", Switcher, UWidgetSwitcher::StaticClass()},
    };
    for (size_t Index = 0; Index < 2; ++Index) {
      const auto& [Widget, Guid, Class] = Widgets[Index];
      const FWidgetAnimationBinding& Binding = Animation->AnimationBindings[Index];
      EXPECT_EQ(Binding.WidgetName, FName(Widget));
      EXPECT_EQ(Binding.AnimationGuid, Guid);
      EXPECT_EQ(Binding.SlotWidgetName, NAME_None);
      EXPECT_FALSE(Binding.bIsRootWidget);
      EXPECT_EQ(Scene->Possessables[Index].Guid, Guid);
      EXPECT_EQ(Scene->Possessables[Index].Name, Widget);
      EXPECT_EQ(Scene->Possessables[Index].PossessedObjectClass, Class);
      // Neither object is attached to another one, so each Guid has to be resolved on its own.
      EXPECT_FALSE(Scene->Possessables[Index].ParentGuid.IsValid());
      EXPECT_EQ(Scene->ObjectBindings[Index].ObjectGuid, Guid);
      EXPECT_EQ(Scene->ObjectBindings[Index].BindingName, Widget);
    }
    auto* Transform = TrackOf<UMovieScene2DTransformTrack>(*Animation, Container);
    auto* Index = TrackOf<UMovieSceneIntegerTrack>(*Animation, Switcher);
    ASSERT_NE(Transform, nullptr);
    ASSERT_NE(Index, nullptr);
    EXPECT_EQ(Transform->GetName(), "MovieScene2DTransformTrack_0");
    EXPECT_EQ(Transform->PropertyName, FName("RenderTransform"));
    EXPECT_EQ(Transform->PropertyPath, "RenderTransform");
    EXPECT_EQ(Index->GetName(), "MovieSceneIntegerTrack_0");
    EXPECT_EQ(Index->PropertyName, FName("ActiveWidgetIndex"));
    EXPECT_EQ(Index->PropertyPath, "ActiveWidgetIndex");
    for (UMovieSceneSection* Section : {Transform->Sections.at(0), Index->Sections.at(0)}) {
      // Looks the easing object up by name among the section's own subobjects, which also proves
      // that the section owns it.
      EXPECT_EQ(Section->Easing.EaseIn,
                StaticFindObjectFast(nullptr, Section, FName("EaseInFunction")));
      // Needed beside the comparison before it, which two nulls would pass as well.
      EXPECT_NE(Section->Easing.EaseIn, nullptr);
      EXPECT_TRUE(Section->Signature.IsValid());
    }
  }
  EXPECT_EQ(Built.Close->AnimationBindings[0].AnimationGuid, Container);
  EXPECT_EQ(Built.Close->AnimationBindings[1].AnimationGuid, Switcher);
  // The animations share their Guids but must not share the signature that marks their content.
  EXPECT_NE(Built.Open->Signature, Built.Close->Signature);

  // In a menu instance neither name finds a widget.
  const FBuiltMenu Menu(Walkthrough);
  // The instance is given the template tree itself and not a copy, which is enough here because
  // the lookup only searches for names.
  auto* Instance = NewObject<UUserWidget>();
  Instance->WidgetTree = Menu.Tree;
  for (const FWidgetAnimationBinding& Binding : Built.Open->AnimationBindings) {
    // Null is the expected result for both bindings, since the tree has neither MenuContainer nor
    // MainSwitcher.
    EXPECT_EQ(Binding.FindRuntimeObject(*Instance), nullptr);
  }
}

TEST(InGameMenuAnimationsTest, SlideAndSwitcherKeys) {
  const FBuiltAnimations Built;
  const FGuid Container = Built.Open->AnimationBindings.at(0).AnimationGuid;
  const FGuid Switcher = Built.Open->AnimationBindings.at(1).AnimationGuid;
  // These two helpers fetch the one section that moves the container and the one that sets the
  // switcher's index, for either animation.
  auto Slide = [&](const UWidgetAnimation* Animation) {
    return Cast<UMovieScene2DTransformSection>(
        TrackOf<UMovieScene2DTransformTrack>(*Animation, Container)->Sections.at(0));
  };
  auto Switch = [&](const UWidgetAnimation* Animation) {
    return Cast<UMovieSceneIntegerSection>(
        TrackOf<UMovieSceneIntegerTrack>(*Animation, Switcher)->Sections.at(0));
  };
  UMovieScene2DTransformSection* Open = Slide(Built.Open);
  UMovieScene2DTransformSection* Close = Slide(Built.Close);
  ASSERT_NE(Open, nullptr);
  ASSERT_NE(Close, nullptr);
  for (UMovieScene2DTransformSection* Section : {Open, Close}) {
    EXPECT_EQ(Section->GetName(), "MovieScene2DTransformSection_0");
    // The slide takes 15000 ticks in both animations, although the closing one goes on until 21000
    // for the switcher.
    EXPECT_EQ(Section->GetRange(), FFrameNumberRange::Inclusive(0, 15000));
    // The channels that do not move: each has a single key at the start holding the neutral value,
    // 0 for movement, rotation and shear and 1 for scale. Only the horizontal translation is left
    // to change.
    const std::pair<const FMovieSceneFloatChannel*, float> Constant[] = {
        {&Section->Translation[1], 0}, {&Section->Rotation, 0}, {&Section->Scale[0], 1},
        {&Section->Scale[1], 1},       {&Section->Shear[0], 0}, {&Section->Shear[1], 0},
    };
    for (const auto& [Channel, Value] : Constant) {
      ASSERT_EQ(Channel->GetNumKeys(), 1);
      EXPECT_EQ(Channel->Times[0], FFrameNumber(0));
      EXPECT_EQ(Channel->Values[0].Value, Value);
    }
    const FMovieSceneFloatChannel& X = Section->Translation[0];
    ASSERT_EQ(X.GetNumKeys(), 2);
    EXPECT_EQ(X.Times[1], FFrameNumber(15000));
    for (const FMovieSceneFloatValue& Key : X.Values) {
      EXPECT_EQ(Key.InterpMode, RCIM_Cubic);
      EXPECT_EQ(Key.TangentMode, RCTM_Auto);
      // Flat tangents at both keys make the slide start and stop gently.
      EXPECT_EQ(Key.Tangent.ArriveTangent, 0);
      EXPECT_EQ(Key.Tangent.LeaveTangent, 0);
    }
  }
  // Opening slides in from -640 to 0, closing out to -640, where it stays.
  EXPECT_EQ(Open->Translation[0].Evaluate(0), -640);
  // Evaluate may return nothing. That would turn into 0 here and fail the second comparison below,
  // so a missing value cannot pass as a halfway point.
  const float Halfway = Open->Translation[0].Evaluate(7500).value_or(0);
  // With flat tangents the cubic is at -320 halfway; the test only requires a value strictly
  // between the two keys.
  EXPECT_GT(Halfway, -640);
  EXPECT_LT(Halfway, 0);
  EXPECT_EQ(Open->Translation[0].Evaluate(15000), 0);
  EXPECT_EQ(Close->Translation[0].Evaluate(0), 0);
  for (double Tick : {15000.0, 18000.0, 21000.0}) {
    // The last key is at 15000, and beyond it the channel keeps that value. The container
    // therefore stays out of sight until the animation ends at 21000.
    EXPECT_EQ(Close->Translation[0].Evaluate(Tick), -640);
  }
  // Asks the whole track and not the channel, so the path from the track through its section to
  // the value is covered too.
  const auto Values =
      TrackOf<UMovieScene2DTransformTrack>(*Built.Close, Container)->Evaluate(15000);
  ASSERT_TRUE(Values.has_value());
  EXPECT_EQ(Values->Translation[0], -640);

  // The switcher: index 1 throughout the opening; closing drops to 0 at 18000 of 21000.
  UMovieSceneIntegerSection* OpenIndex = Switch(Built.Open);
  UMovieSceneIntegerSection* CloseIndex = Switch(Built.Close);
  ASSERT_NE(OpenIndex, nullptr);
  ASSERT_NE(CloseIndex, nullptr);
  EXPECT_EQ(OpenIndex->GetName(), "MovieSceneIntegerSection_0");
  EXPECT_EQ(OpenIndex->GetRange(), FFrameNumberRange::Inclusive(0, 15000));
  EXPECT_EQ(CloseIndex->GetRange(), FFrameNumberRange::Inclusive(0, 21000));
  EXPECT_EQ(OpenIndex->IntegerCurve.Times, (TArray<FFrameNumber>{0, 15000}));
  // Two keys with the same value, so the index does not change while the menu slides in.
  EXPECT_EQ(OpenIndex->IntegerCurve.Values, (TArray<int32>{1, 1}));
  EXPECT_EQ(CloseIndex->IntegerCurve.Times, (TArray<FFrameNumber>{0, 18000}));
  // The index drops 3000 ticks, one frame, after the slide has ended at 15000, so the switch
  // happens when the container is already out of sight.
  EXPECT_EQ(CloseIndex->IntegerCurve.Values, (TArray<int32>{1, 0}));
  // An integer curve steps and does not interpolate: one tick before the key the old index still
  // holds, at the key the new one does.
  EXPECT_EQ(CloseIndex->IntegerCurve.Evaluate(17999), 1);
  EXPECT_EQ(CloseIndex->IntegerCurve.Evaluate(18000), 0);
}
