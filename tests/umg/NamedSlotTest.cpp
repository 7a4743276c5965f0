// Named-slot bindings of user widgets: the engine's refresh keeps them, every widget class of the
// system replaces it and drops the bindings of the slots it does not declare (all of them); and
// an instance's copy of its class's tree is transient.

#include <string>

#include "CoreUObject/ConvertedClasses.h"
#include "UMG/TextBlock.h"
#include "UMG/UserWidget.h"
#include "UMG/WidgetBlueprintLibrary.h"
#include "UMG/WidgetTree.h"
#include "support/EngineFixture.h"

namespace {

// Each path goes through the same checks in the first test below. A failed ASSERT leaves the whole
// test function, so the classes after a failing one are not tried in that run.
const char* const WidgetClasses[] = {
    "/Game/asset_data/blueprint/avvio/avvio_widget.avvio_widget_C",
    "/Game/asset_data/blueprint/navigazione/navigazione_widget.navigazione_widget_C",
    "/Game/asset_data/blueprint/planimetria/planimetria_widget.planimetria_widget_C",
    "/Game/asset_scene/modelli/armadio/a_armadio_widget.a_armadio_widget_C",
    "/Game/asset_scene/modelli/a_comodino_widget.a_comodino_widget_C",
    "/Game/asset_scene/modelli/a_lettomatrimoniale_widget.a_lettomatrimoniale_widget_C",
    "/Game/asset_scene/modelli/a_lettosingolo_widget.a_lettosingolo_widget_C",
    "/Game/asset_scene/modelli/a_testata_widget.a_testata_widget_C",
    "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.cambiomateriale_widget_C",
    "/Game/asset_scene/modelli/a_portavaligia_widget.a_portavaligia_widget_C",
    "/Game/asset_scene/modelli/a_scrivania_widget.a_scrivania_widget_C",
    "/Game/asset_scene/modelli/a_sedia_widget.a_sedia_widget_C",
    "/Game/asset_scene/modelli/a_specchiera_widget.a_specchiera_widget_C",
};

class NamedSlotTest : public EngineTest::FEngineFixture {
 protected:
  std::string StartMap() const override { return "avvio"; }
};

// The binding is stored first and then pruned, because an empty list at the end would prove
// nothing if it had never been filled.
TEST_F(NamedSlotTest, EveryWidgetClassDropsTheBindingsOfSlotsItDoesNotDeclare) {
  for (const char* Path : WidgetClasses) {
    SCOPED_TRACE(Path);
    UClass* Class = StaticLoadClass(Path);
    ASSERT_NE(Class, nullptr);
    UUserWidget* Widget = UWidgetBlueprintLibrary::Create(World(), Class, nullptr);
    ASSERT_NE(Widget, nullptr);
    INamedSlotInterface& Slots = *Widget;
    // The array starts with one foreign name, so the comparison shows two things at once:
    // GetSlotNames adds no name of its own, and it leaves what the caller already had in place.
    TArray<FName> Declared = {FName("presente")};
    Slots.GetSlotNames(Declared);
    EXPECT_EQ(Declared, TArray<FName>{FName("presente")}) << "the class declares no slots";

    auto* Content = NewObject<UTextBlock>(Widget, FName("contenuto"));
    // Storing content does not require the class to declare the slot. The binding is kept under
    // the given name until the prune below.
    Slots.SetContentForSlot(FName("Contenuto"), Content);
    ASSERT_EQ(Slots.GetContentForSlot(FName("Contenuto")), Content);
    Widget->PruneNamedSlotBindings(nullptr);
    EXPECT_TRUE(Widget->NamedSlotBindings.empty());
    EXPECT_EQ(Slots.GetContentForSlot(FName("Contenuto")), nullptr);

    // Its own copy of the class's tree, flagged transient; the template stays as it was made.
    ASSERT_NE(Widget->WidgetTree, nullptr);
    // The flag and the outer together show that the tree belongs to this instance and is not the
    // template shared through the class.
    EXPECT_TRUE(Widget->WidgetTree->HasAnyFlags(RF_Transient));
    EXPECT_EQ(Widget->WidgetTree->GetOuter(), Widget);
    const auto* Dynamic = Cast<UDynamicClass>(Class);
    ASSERT_NE(Dynamic, nullptr);
    ASSERT_FALSE(Dynamic->MiscConvertedSubobjects.empty());
    // This compares the full set of flags, so the template fails the check if it gains or loses
    // even one, for example by being marked transient along with the copy.
    EXPECT_EQ(Dynamic->MiscConvertedSubobjects[0]->GetFlags(), 9u);
  }
}

// The plain UUserWidget gets the same prune call as the classes above, but here both bindings must
// survive it.
TEST_F(NamedSlotTest, TheEngineRefreshKeepsBindingsAndObsoleteOnesGoByName) {
  UUserWidget* Widget = NewObject<UUserWidget>(World(), FName("pannello"));
  ASSERT_NE(Widget, nullptr);
  auto* First = NewObject<UTextBlock>(Widget, FName("primo"));
  auto* Second = NewObject<UTextBlock>(Widget, FName("secondo"));
  Widget->SetContentForSlot(FName("Alto"), First);
  Widget->SetContentForSlot(FName("Basso"), Second);
  // Setting a slot again replaces its content. Alto goes from First to Second, so three calls
  // leave two bindings, and one widget may stand in two slots.
  Widget->SetContentForSlot(FName("Alto"), Second);
  Widget->PruneNamedSlotBindings(nullptr);
  ASSERT_EQ(Widget->NamedSlotBindings.size(), 2u);
  EXPECT_EQ(Widget->GetContentForSlot(FName("Alto")), Second);

  // The argument lists the names to keep, not those to remove: with only Basso given, Alto is
  // dropped.
  Widget->RemoveObsoleteBindings({FName("Basso")});
  ASSERT_EQ(Widget->NamedSlotBindings.size(), 1u);
  EXPECT_EQ(Widget->NamedSlotBindings[0].Name, FName("Basso"));
  // Null content erases the entry instead of leaving a binding with an empty value.
  Widget->SetContentForSlot(FName("Basso"), nullptr);
  EXPECT_TRUE(Widget->NamedSlotBindings.empty());
}

}  // namespace
