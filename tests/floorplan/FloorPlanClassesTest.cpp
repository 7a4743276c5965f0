// The three floor-plan classes as the engine registers them: their functions, variables and
// dependency lists, and the menu's used assets on a live instance.

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "FloorPlanFixture.h"
#include "UMG/Image.h"
#include "UMG/WidgetTree.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "asset_data/blueprint/planimetria/planimetria_hud.h"
#include "asset_data/blueprint/planimetria/planimetria_widget.h"

namespace {

using FRows = std::vector<std::pair<int16, uint8>>;

// Compares row by row, so the order counts as much as the content. A row holds a table index and
// the bits of its class dependency; the CDO bits must be 0 throughout. A wrong size leaves this
// helper before the loop could index past the shorter list, but the calling test carries on.
void ExpectDependencies(void (*Lister)(TArray<ClassDependencyEntry>&), const FRows& Expected) {
  TArray<ClassDependencyEntry> List;
  Lister(List);
  ASSERT_EQ(List.size(), Expected.size());
  for (size_t Position = 0; Position < List.size(); ++Position) {
    SCOPED_TRACE(Position);
    EXPECT_EQ(List[Position].TableIndex, Expected[Position].first);
    EXPECT_EQ(List[Position].ClassDependency.Bits, Expected[Position].second);
    EXPECT_EQ(List[Position].CDODependency.Bits, 0x00);
  }
}

std::vector<std::string_view> FunctionNames(const ConvertedClassDescriptor& Class) {
  // The views do not own their characters; they point at the names held by the descriptor. The
  // order is that of the function link array, which the tests compare too.
  std::vector<std::string_view> Names;
  for (int32 Index = 0; Index < Class.ClassParams->NumFunctions; ++Index) {
    Names.push_back(Class.ClassParams->FunctionLinkArray[Index].FuncNameUTF8);
  }
  return Names;
}

// The class as the loader builds it and its first instance completes it: records, functions and
// its initializer run.
UClass* Loaded(const ConvertedClassDescriptor& Class) {
  UClass* Built = LoadConvertedClassPackage(FName(Class.PackagePath));
  // A failed load is passed on as null, which the callers catch with ASSERT_NE before they use the
  // class.
  if (Built) Built->PrepareForInstances();
  return Built;
}

// The menu's used assets, positions 0 to 7.
const FRows MenuUsedAssets = {{21, 0x02},  {149, 0x02}, {150, 0x02}, {22, 0x02},
                              {109, 0x02}, {110, 0x02}, {23, 0x02},  {24, 0x02}};

}  // namespace

TEST(FloorPlanClassesTest, ThePawnRegistersItsFourEventsAndTwelveVariables) {
  EXPECT_EQ(
      FunctionNames(planimetria_player_C::Descriptor),
      (std::vector<std::string_view>{"InpAxisEvt_Muovi_Avanti/Indietro_K2Node_InputAxisEvent_3",
                                     "InpAxisEvt_Muovi_Destra/Sinistra_K2Node_InputAxisEvent_4",
                                     "InpAxisEvt_Zoom_K2Node_InputAxisEvent_2", "ReceiveTick"}));
  EXPECT_EQ(planimetria_player_C::Descriptor.ClassParams->NumProperties, 12);
  // Recorded last declared first.
  EXPECT_STREQ(planimetria_player_C::Descriptor.ClassParams->PropertyArray[0]->NameUTF8,
               "K2Node_Event_DeltaSeconds");
  // Index 11 is the last of the twelve, so in the reversed order it holds the member declared
  // first.
  EXPECT_STREQ(planimetria_player_C::Descriptor.ClassParams->PropertyArray[11]->NameUTF8,
               "FloatingPawnMovement");
  UClass* Class = Loaded(planimetria_player_C::Descriptor);
  ASSERT_NE(Class, nullptr);
  UFunction* Tick = Class->FindFunctionByName(FName("ReceiveTick"));
  ASSERT_NE(Tick, nullptr);
  EXPECT_TRUE(Tick->FunctionFlags & FUNC_Event);
  ExpectDependencies(&planimetria_player_C::ListClassDependencies, {{8, 0x01},
                                                                    {151, 0x01},
                                                                    {100, 0x01},
                                                                    {152, 0x01},
                                                                    {16, 0x02},
                                                                    {11, 0x02},
                                                                    {102, 0x01},
                                                                    {38, 0x01},
                                                                    {106, 0x02}});
}

TEST(FloorPlanClassesTest, TheHudListsItsNeedsThenTheMenusAssetsTypesAndClass) {
  EXPECT_EQ(FunctionNames(planimetria_hud_C::Descriptor),
            (std::vector<std::string_view>{"ReceiveBeginPlay"}));
  // The expected list grows in four parts: nine rows of the HUD's own, the menu's eight used
  // assets, ten types and finally row 153, 28 rows in all. The types are the menu's own rows in
  // their order, without 18, 31, 1 and 38, which the HUD's first part already holds; no index
  // appears twice.
  FRows Expected = {{8, 0x01}, {31, 0x02}, {26, 0x02}, {39, 0x01}, {18, 0x02},
                    {1, 0x02}, {40, 0x02}, {11, 0x02}, {38, 0x01}};
  Expected.insert(Expected.end(), MenuUsedAssets.begin(), MenuUsedAssets.end());
  const FRows Types = {{111, 0x02}, {112, 0x02}, {27, 0x02}, {28, 0x02}, {16, 0x02},
                       {36, 0x02},  {37, 0x02},  {32, 0x02}, {33, 0x02}, {34, 0x02}};
  Expected.insert(Expected.end(), Types.begin(), Types.end());
  Expected.push_back({153, 0x02});
  ExpectDependencies(&planimetria_hud_C::ListClassDependencies, Expected);
  auto* Class = Cast<UDynamicClass>(Loaded(planimetria_hud_C::Descriptor));
  ASSERT_NE(Class, nullptr);
  // The size is asserted first because the next check reads element 0. Loading the HUD's class has
  // to bring in the menu's class as its one converted field.
  ASSERT_EQ(Class->ReferencedConvertedFields.size(), 1u);
  EXPECT_EQ(Class->ReferencedConvertedFields[0], planimetria_widget_C::GetClassObject());
  EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Transient));
  // The menu's assets appear among the HUD's dependencies, yet they are not recorded as used
  // assets of the HUD's class.
  EXPECT_TRUE(Class->UsedAssets.empty());
}

TEST(FloorPlanClassesTest, TheMenuHasTheWalkthroughMenusEventsAndItsOwnAssets) {
  const std::vector<std::string_view> Names = FunctionNames(planimetria_widget_C::Descriptor);
  // Comparing with the walkthrough menu's list ties both the names and their order to that class,
  // so the checks below need to name just the first and the last.
  EXPECT_EQ(Names, FunctionNames(navigazione_widget_C::Descriptor));
  EXPECT_EQ(Names.size(), 36u);
  EXPECT_EQ(Names.front(),
            "BndEvt__Button_CloseMenu_K2Node_ComponentBoundEvent_1_OnButtonClickedEvent__"
            "DelegateSignature");
  EXPECT_EQ(Names.back(), "Construct");
  EXPECT_EQ(planimetria_widget_C::Descriptor.ClassParams->NumProperties, 55);
  FRows Expected = MenuUsedAssets;
  // These 14 rows follow the eight assets, 22 in all. Some differ from the HUD's rows in their
  // bits alone: 27 is 0x01 here and 0x02 there.
  const FRows Own = {{111, 0x02}, {112, 0x02}, {27, 0x01}, {28, 0x02}, {16, 0x02},
                     {36, 0x02},  {37, 0x01},  {32, 0x01}, {33, 0x01}, {18, 0x02},
                     {31, 0x02},  {1, 0x01},   {38, 0x01}, {34, 0x01}};
  Expected.insert(Expected.end(), Own.begin(), Own.end());
  ExpectDependencies(&planimetria_widget_C::ListClassDependencies, Expected);
  // The asset lister alone must give the first eight rows, so a position means the same asset in
  // both lists.
  ExpectDependencies(&planimetria_widget_C::ListDirectlyUsedAssets, MenuUsedAssets);
  UClass* Class = Loaded(planimetria_widget_C::Descriptor);
  ASSERT_NE(Class, nullptr);
  EXPECT_EQ(Class->ClassConfigName.ToString(), "Engine");
}

namespace {
using FloorPlanMenuAssetsTest = FloorPlanTest::FFloorPlanFixture;
}  // namespace

TEST_F(FloorPlanMenuAssetsTest, TheInstructionsShowTheFloorPlansPictures) {
  UInGameMenuWidget* Menu = nullptr;
  for (UUserWidget* Widget : FGameViewport::Get().GetWidgets()) {
    // The exact class is compared, which is what makes the unchecked static_cast below valid.
    if (Widget->GetClass() == planimetria_widget_C::GetClassObject()) {
      Menu = static_cast<UInGameMenuWidget*>(Widget);
    }
  }
  ASSERT_NE(Menu, nullptr);
  auto* Class = Cast<UDynamicClass>(Menu->GetClass());
  ASSERT_NE(Class, nullptr);
  // Keeps the positions used below in range, for the live array and the expected rows alike.
  ASSERT_EQ(Class->UsedAssets.size(), MenuUsedAssets.size());
  // Each picture shows its entry of the used assets, which names the floor plan's texture.
  struct FPicture {
    const char* Widget;
    // Index into both MenuUsedAssets and the class's UsedAssets. Positions 0 and 3 belong to no
    // picture here, so picture numbers and positions drift apart: immagine03 uses position 4.
    size_t Position;
    const char* Texture;
  };
  const FPicture Pictures[] = {
      {"immagine01", 1, "data_immagine03"}, {"immagine02", 2, "data_immagine04"},
      {"immagine03", 4, "data_immagine06"}, {"immagine04", 5, "data_immagine07"},
      {"immagine05", 6, "immagine03"},      {"immagine06", 7, "data_immagine05"},
  };
  for (const FPicture& Picture : Pictures) {
    SCOPED_TRACE(Picture.Widget);
    auto* Image = Cast<UImage>(Menu->WidgetTree->FindWidget(FName(Picture.Widget)));
    ASSERT_NE(Image, nullptr);
    // Compares pointers: the brush has to hold the very object that the class keeps, not merely
    // one of the same name.
    EXPECT_EQ(Image->Brush.GetResourceObject(), Class->UsedAssets[Picture.Position]);
    // The position is resolved a second time through the dependency table to check the name.
    // Position 4, for example, gives row 109, which must be called data_immagine06.
    const int16 TableIndex = MenuUsedAssets[Picture.Position].first;
    EXPECT_EQ(GetNativeDependency(TableIndex).ObjectName, FName(Picture.Texture));
  }
}
