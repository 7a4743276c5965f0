// What the visitor depends on in the launch menu's tree, read from the menu the start-up level
// shows: every text, which member each binding row reaches and the handler it calls, and the
// used-asset position of every picture, font and sound. Each table row is checked by name, so a
// swapped row fails.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "CoreUObject/Property.h"
#include "Engine/ComponentDelegateBinding.h"
#include "LaunchMenuFixture.h"
#include "UMG/Button.h"
#include "UMG/Image.h"
#include "UMG/TextBlock.h"
#include "UMG/WidgetTree.h"

namespace StartupTest {
namespace {

// Goes with each row's key and source when the expected text is built, so the whole table rests on
// one namespace. The square brackets are part of the string.
constexpr const char* TextNamespace = "[F16D06694D1C51C6D2B076A804680A9B]";

// One expected text block. Key and Source, with TextNamespace, form the localized text to compare
// with. Typeface names an entry inside the one font that every row shares, so it is not an asset
// path.
struct FTextRow {
  const char* Widget;
  const char* Key;
  const char* Source;
  const char* Typeface;
  int32 Size;
};
// Lookup is by widget name, so the order of these rows is free, but each name must appear once:
// the test compares the row count with the number of text blocks in the tree, and a repeated row
// could hide a missing one. Copy the strings exactly, including the accent in testo_qualitàgrafica
// and the trailing space in "Scegli la Risoluzione ".
const FTextRow Texts[] = {
    {"testo_nomeprogetto", "F6028CEB4B8BAB50D137FA8948FD8713", "Scena Interattiva", "Regular", 48},
    {"testo_avviaesperienza01", "A020E20F46CF7D10C17BC989FE34A30A", "Camera Matrimoniale", "Font",
     24},
    {"testo_avviaesperienza02", "537D45DA4B87548F40E039A750D7F77D", "Camera Twin", "Font", 24},
    {"testo_qualitàgrafica", "3CC4E77E43F3184F45FB39B26698A7FF", "Qualità Grafica", "Font", 24},
    {"testo_chiudiprogramma_desktop", "76C507364C61150E1F7D699B28DB99F6", "Chiudi Programma",
     "Light", 24},
    {"testo_chiudiprogramma_web", "0891916949576926CBAA4585DF1A0CFA", "Premi \"ESC\" per uscire",
     "Light", 24},
    {"menu_name_3", "F07F3DE94FAEF3B337D453A6C80C6142", "Scegli la Risoluzione ", "Regular", 20},
    {"testo_qualitagrafica_fullhd", "427862C74A3EC9F84F227D94516CB9FE", "Full HD", "Font", 24},
    {"testo_qualitagrafica_halfhd", "FF5E71A64F537C5A5CC63BB73083F687", "Half HD", "Font", 24},
    {"testo_qualitagrafica_hd", "2E55861B43CF9180A02085AE9715781A", "HD", "Font", 24},
    {"menu_name_4", "6FC795F84E26FFA1B074ABB18218CF2D", "Scegli la Qualità", "Regular", 20},
    {"testo_qualitagrafica_fotorealistica", "D99886FE4F735E310C9524A297F8A57F", "Fotorealistica",
     "Font", 24},
    {"testo_qualitagrafica_moltoalta", "4C0D25A746C26405B9F51C9E28FC7E32", "Molto Alta", "Font",
     24},
    {"testo_qualitagrafica_alta", "76F2E1A64EA6CB2738E64493651F9BA1", "Alta", "Font", 24},
    {"testo_qualitagrafica_media", "C53B57864761A22A7664AF964F76A319", "Media", "Font", 24},
    {"testo_caricamentoscena", "DBD92C594D4AD9681E19DDBB24B50F16", "Caricamento Scena..", "Regular",
     48},
    {"testo_stiamocaricando", "17A34D5343C46B8189F8BD8ABF01658F",
     "Stiamo caricando tutti gli Asset. Attendi qualche minuto", "Regular", 15},
};

// The 33 binding rows in array order: member, event, handler.
struct FBindingRow {
  // Used twice over: as the name of the menu class's property and as the name of the button widget
  // in the tree. The test requires both to lead to the same object.
  const char* Member;
  const char* Event;
  const char* Handler;
};
// Adjacent string literals are joined at compile time, so the argument must be a literal and not a
// variable. BNDEVT("X") gives "BndEvt__X__DelegateSignature".
#define BNDEVT(Name) "BndEvt__" Name "__DelegateSignature"
// Order matters here, because row N is compared with entry N of the binding object. Handler names
// do not always follow the member: pulsante_qualitagrafica_alta goes to handlers containing
// "media", and pulsante_qualitagrafica_moltoalta to ones containing "alta". Don't align them by
// eye. Eleven buttons have three rows each, one per event, which makes 33.
const FBindingRow Bindings[] = {
    {"pulsante_avviaesperienza01", "OnClicked",
     BNDEVT("Button_StartExperience_K2Node_ComponentBoundEvent_0_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica_hd", "OnUnhovered",
     BNDEVT("pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_33_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_hd", "OnHovered",
     BNDEVT("pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_32_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_hd", "OnClicked",
     BNDEVT("pulsante_qualitagrafica_hd_K2Node_ComponentBoundEvent_31_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica_halfhd", "OnUnhovered",
     BNDEVT("pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_30_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_halfhd", "OnHovered",
     BNDEVT("pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_29_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_halfhd", "OnClicked",
     BNDEVT("pulsante_qualitagrafica_halfhd_K2Node_ComponentBoundEvent_28_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica_fullhd", "OnUnhovered",
     BNDEVT("pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_21_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_fullhd", "OnHovered",
     BNDEVT("pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_20_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_fullhd", "OnClicked",
     BNDEVT("pulsante_qualitagrafica_fullhd_K2Node_ComponentBoundEvent_15_OnButtonClickedEvent")},
    {"pulsante_avviaesperienza02", "OnUnhovered",
     BNDEVT("pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_8_OnButtonHoverEvent")},
    {"pulsante_avviaesperienza02", "OnHovered",
     BNDEVT("pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_7_OnButtonHoverEvent")},
    {"pulsante_avviaesperienza02", "OnClicked",
     BNDEVT("pulsante_avviaplanimetria_K2Node_ComponentBoundEvent_6_OnButtonClickedEvent")},
    {"pulsante_avviaesperienza01", "OnHovered",
     BNDEVT("Button_StartExperience_K2Node_ComponentBoundEvent_1_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica", "OnClicked",
     BNDEVT("Button_Opzioni_K2Node_ComponentBoundEvent_11_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica", "OnUnhovered",
     BNDEVT("Button_Opzioni_K2Node_ComponentBoundEvent_10_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica", "OnHovered",
     BNDEVT("Button_Opzioni_K2Node_ComponentBoundEvent_9_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_media", "OnUnhovered",
     BNDEVT("pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_27_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_media", "OnHovered",
     BNDEVT("pulsante_opzioni_qualita_bassa_K2Node_ComponentBoundEvent_26_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_alta", "OnUnhovered",
     BNDEVT("pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_25_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_alta", "OnHovered",
     BNDEVT("pulsante_opzioni_qualita_media_K2Node_ComponentBoundEvent_24_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_moltoalta", "OnUnhovered",
     BNDEVT("pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_23_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_moltoalta", "OnHovered",
     BNDEVT("pulsante_opzioni_qualita_alta_K2Node_ComponentBoundEvent_22_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_fotorealistica", "OnUnhovered",
     BNDEVT(
         "pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_19_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_fotorealistica", "OnHovered",
     BNDEVT(
         "pulsante_opzioni_qualita_cinematica_K2Node_ComponentBoundEvent_18_OnButtonHoverEvent")},
    {"pulsante_avviaesperienza01", "OnUnhovered",
     BNDEVT("Button_StartExperience_K2Node_ComponentBoundEvent_2_OnButtonHoverEvent")},
    {"pulsante_qualitagrafica_media", "OnClicked",
     BNDEVT("pulsante_bassa_K2Node_ComponentBoundEvent_17_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica_alta", "OnClicked",
     BNDEVT("pulsante_media_K2Node_ComponentBoundEvent_16_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica_fotorealistica", "OnClicked",
     BNDEVT("Pulsante_cinematica_K2Node_ComponentBoundEvent_14_OnButtonClickedEvent")},
    {"pulsante_qualitagrafica_moltoalta", "OnClicked",
     BNDEVT("pulsante_alta_K2Node_ComponentBoundEvent_13_OnButtonClickedEvent")},
    {"pulsante_chiudiprogramma_desktop", "OnUnhovered",
     BNDEVT("pulsante_tornaawindows_K2Node_ComponentBoundEvent_5_OnButtonHoverEvent")},
    {"pulsante_chiudiprogramma_desktop", "OnHovered",
     BNDEVT("pulsante_tornaawindows_K2Node_ComponentBoundEvent_4_OnButtonHoverEvent")},
    {"pulsante_chiudiprogramma_desktop", "OnClicked",
     BNDEVT("pulsante_tornaawindows_K2Node_ComponentBoundEvent_3_OnButtonClickedEvent")},
};
#undef BNDEVT

// The used-asset list by position, and the pictures that show each texture.
const char* const UsedAssetPaths[] = {
    "/Game/Splash/immagine01.immagine01",
    "/Game/Splash/immagine02.immagine02",
    "/Game/asset_data/Arts/Font/AvenirNextLTPro.AvenirNextLTPro",
    "/Game/asset_data/Arts/Sounds/MouseClick_Cue.MouseClick_Cue",
    "/Game/Splash/immagine03.immagine03",
    "/Game/asset_data/Arts/Textures/data_immagine05.data_immagine05",
};
// An index into UsedAssetPaths, counted from 0: position 2 is the AvenirNextLTPro entry. This and
// the sound position must move if the list is reordered.
constexpr int32 FontPosition = 2;
constexpr int32 ClickSoundPosition = 3;
struct FPictureRow {
  const char* Widget;
  int32 Position;
};
// Widget numbers and texture numbers differ: immagine05 shows position 1, which is the immagine02
// texture, and immagine04 shows position 5, data_immagine05. Positions 1 and 4 are each shown by
// two pictures.
const FPictureRow Pictures[] = {
    {"immagine01", 0}, {"immagine02", 1}, {"immagine03", 4},
    {"immagine04", 5}, {"immagine05", 1}, {"immagine06", 4},
};

// Fetches the start-up menu and its class before each test, so the test bodies can use Menu and
// Class without checking them again.
class LaunchMenuTreeTest : public FLaunchMenuFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since StartupMenu is asked for its menu straight
    // afterwards.
    FLaunchMenuFixture::SetUp();
    Menu = StartupMenu();
    ASSERT_NE(Menu, nullptr);
    // The used assets and binding objects are read through UDynamicClass, so a menu whose class is
    // of another kind stops here.
    Class = Cast<UDynamicClass>(Menu->GetClass());
    ASSERT_NE(Class, nullptr);
    // Fatal on purpose: UsedAsset does no range check, and this guarantees that positions 0 to 5
    // exist before a test body runs.
    ASSERT_EQ(Class->UsedAssets.size(), std::size(UsedAssetPaths));
  }
  // Gives null both when no widget has the name and when the widget is not a T, so callers assert
  // on the result before using it.
  template <typename T>
  T* Find(const char* Name) const {
    return Cast<T>(Menu->GetWidgetFromName(FName(Name)));
  }
  // The position must lie within the list whose size SetUp has checked. A negative value would
  // turn into a huge index in the cast.
  UObject* UsedAsset(int32 Position) const { return Class->UsedAssets[size_t(Position)]; }

  avvio_widget_C* Menu = nullptr;
  UDynamicClass* Class = nullptr;
};

// Ties each position to a full object path. The other tests compare only pointers taken from these
// positions, so this one gives those positions their meaning.
TEST_F(LaunchMenuTreeTest, UsedAssetsHoldTheirObjectsByPosition) {
  for (size_t Position = 0; Position < std::size(UsedAssetPaths); ++Position) {
    SCOPED_TRACE(Position);
    // A null entry would be dereferenced by the path check below, so it ends the test here.
    ASSERT_NE(UsedAsset(int32(Position)), nullptr);
    EXPECT_EQ(UsedAsset(int32(Position))->GetPathName(), UsedAssetPaths[Position]);
  }
}

TEST_F(LaunchMenuTreeTest, EveryTextWithItsKeyTypefaceAndSize) {
  size_t TextCount = 0;
  // IsA yields a bool, which adds 1 for a text block and 0 for any other widget.
  for (UWidget* Widget : Menu->WidgetTree->GetAllWidgets()) TextCount += Widget->IsA<UTextBlock>();
  // Catches a text block in the tree that has no row. The loop below covers the other direction, a
  // row without its text block.
  EXPECT_EQ(TextCount, std::size(Texts));
  for (const FTextRow& Row : Texts) {
    SCOPED_TRACE(Row.Widget);
    auto* Text = Find<UTextBlock>(Row.Widget);
    ASSERT_NE(Text, nullptr);
    // Compares with a localizable text built from namespace, key and source, so a match on the
    // displayed words alone is not what is asked for. The key and string after it are printed only
    // on failure.
    EXPECT_TRUE(
        Text->GetText().IdenticalTo(FText::AsLocalizable(TextNamespace, Row.Key, Row.Source)))
        << Text->GetText().GetKey() << " " << Text->GetText().ToString();
    // Pointer comparison: every text must use the very font object held in the used-asset list,
    // not merely a font of the same name.
    EXPECT_EQ(Text->Font.FontObject, UsedAsset(FontPosition));
    EXPECT_EQ(Text->Font.TypefaceFontName, FName(Row.Typeface));
    EXPECT_EQ(Text->Font.Size, Row.Size);
    EXPECT_EQ(Text->ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White());
  }
}

TEST_F(LaunchMenuTreeTest, EachBindingRowReachesItsButtonAndCallsItsHandler) {
  // Exactly one binding object is expected, which also makes index 0 valid on the next line.
  ASSERT_EQ(Class->DynamicBindingObjects.size(), 1u);
  auto* Binding = Cast<UComponentDelegateBinding>(Class->DynamicBindingObjects[0]);
  ASSERT_NE(Binding, nullptr);
  EXPECT_EQ(Binding->GetName(), "ComponentDelegateBinding_1");
  // Fatal because the loop indexes both arrays with the same counter; a shorter list would be read
  // past its end.
  ASSERT_EQ(Binding->ComponentDelegateBindings.size(), std::size(Bindings));
  for (size_t Index = 0; Index < std::size(Bindings); ++Index) {
    const FBindingRow& Row = Bindings[Index];
    // Labels failures with position and event, for example "0
    // pulsante_avviaesperienza01.OnClicked". Starting with std::to_string makes the additions
    // string concatenations; two plain char pointers could not be added.
    SCOPED_TRACE(std::to_string(Index) + " " + Row.Member + "." + Row.Event);
    const FBlueprintComponentDelegateBinding& Entry = Binding->ComponentDelegateBindings[Index];
    EXPECT_EQ(Entry.ComponentPropertyName, FName(Row.Member));
    EXPECT_EQ(Entry.DelegatePropertyName, FName(Row.Event));
    EXPECT_EQ(Entry.FunctionNameToBind, FName(Row.Handler));

    // The member of that name holds the button of that name in the instance's tree...
    const auto* Member = FindFProperty<FObjectProperty>(Class, FName(Row.Member));
    ASSERT_NE(Member, nullptr);
    // The property is found on the class, but its value is read from this menu instance.
    auto* Button = Cast<UButton>(Member->GetObjectPropertyValue(Menu));
    ASSERT_NE(Button, nullptr);
    // Two independent routes, the member and the lookup by name, must end at the same button.
    EXPECT_EQ(Button, Find<UButton>(Row.Member));
    // ...whose event calls the handler on this menu, which exists by that name.
    const auto* Event =
        FindFProperty<FMulticastDelegateProperty>(Button->GetClass(), FName(Row.Event));
    ASSERT_NE(Event, nullptr);
    // Up to here the row has only been compared as data. This looks at the live button's event and
    // needs both the target object, this menu, and the function name to match.
    EXPECT_TRUE(Event->GetDelegate(Button)->Contains(Menu, FName(Row.Handler)));
    EXPECT_NE(Menu->FindFunction(FName(Row.Handler)), nullptr);
  }
  // The web quit control reacts to nothing.
  auto* WebQuit = Find<UButton>("pulsante_chiudiprogramma_web");
  ASSERT_NE(WebQuit, nullptr);
  // Any one of the three events being bound makes the expression true and fails the check.
  EXPECT_FALSE(WebQuit->OnClicked.IsBound() || WebQuit->OnHovered.IsBound() ||
               WebQuit->OnUnhovered.IsBound());
}

TEST_F(LaunchMenuTreeTest, PicturesAndTheClickSoundComeFromTheirPositions) {
  for (const FPictureRow& Row : Pictures) {
    SCOPED_TRACE(Row.Widget);
    auto* Image = Find<UImage>(Row.Widget);
    ASSERT_NE(Image, nullptr);
    // Checks identity with the listed asset, so two pictures sharing a position must share one
    // texture object.
    EXPECT_EQ(Image->Brush.GetResourceObject(), UsedAsset(Row.Position));
  }
  size_t Buttons = 0;
  for (UWidget* Widget : Menu->WidgetTree->GetAllWidgets()) {
    auto* Button = Cast<UButton>(Widget);
    if (!Button) continue;
    ++Buttons;
    // Applies to every button in the tree, including the web quit button that has no bindings.
    EXPECT_EQ(Button->WidgetStyle.PressedSlateSound.GetResourceObject(),
              UsedAsset(ClickSoundPosition))
        << Button->GetName();
  }
  // Eleven buttons with binding rows plus pulsante_chiudiprogramma_web. The count also keeps the
  // loop from passing with no buttons found, and it must change when a button is added or removed.
  EXPECT_EQ(Buttons, 12u);
}

}  // namespace
}  // namespace StartupTest
