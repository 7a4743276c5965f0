// What each interaction class hands the engine: its components in creation order, its binding
// entries by name (each naming a reflected handler that takes the event's parameters), and its
// used assets, loaded by position.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CoreUObject/Property.h"
#include "Engine/Assets.h"
#include "Engine/ComponentDelegateBinding.h"
#include "MarkerLevelFixture.h"

namespace MarkerTest {
namespace {

// One interaction class and what it must carry. Name serves twice, as the class to place and as
// the name of the placed actor, so it must be unique among the rows.
struct FClassCase {
  const char* Name;
  // Compared in order, so moving a component in the class's constructor fails the test. The first
  // name must also be the root component.
  std::vector<std::string> Components;
  // The binding entries: component, delegate, handler.
  std::vector<std::array<std::string, 3>> Bindings;
  // Short object names in slot order. The position matters because the assets are fetched by
  // index: two swapped entries would give a component the wrong mesh or material.
  std::vector<std::string> UsedAssets;
  // Whether the class itself gives its actors the tag "interazione". It is false for metriquadri
  // and videotv, so the markers of those two are not hidden along with the room's.
  bool bInteractionTag;
};

// The handler names are data that must match the reflected functions letter for letter, including
// spellings such as "segnelatica" and numbers that follow no order, so they must not be tidied.
// Long names are split into two adjacent literals, which the compiler joins. The entries stand in
// the order in which the class holds them. For videotv the binding list is empty, which is an
// expectation of its own: no component event is bound there.
const std::vector<FClassCase> ClassCases = {
    {"animazione",
     {"Root01", "segnaletica01", "segnaletica02", "a_armadio_antadx", "a_armadio_antasx",
      "a_armadio_asta", "a_armadio_cerniera01", "a_armadio_cerniera02", "a_armadio_cerniera03",
      "a_armadio_cerniera04", "a_armadio_cerniera05", "a_armadio_cerniera06",
      "a_armadio_cernieradx", "a_armadio_cernierasx", "a_armadio_struttura"},
     {{"segnaletica02", "OnClicked",
       "BndEvt__segnaletica02_K2Node_ComponentBoundEvent_7_ComponentOnClickedSignature__"
       "DelegateSignature"},
      {"segnaletica02", "OnEndCursorOver",
       "BndEvt__segnaletica02_K2Node_ComponentBoundEvent_6_ComponentEndCursorOverSignature__"
       "DelegateSignature"},
      {"segnaletica02", "OnBeginCursorOver",
       "BndEvt__segnaletica02_K2Node_ComponentBoundEvent_5_ComponentBeginCursorOverSignature__"
       "DelegateSignature"},
      {"segnaletica01", "OnClicked",
       "BndEvt__segnaletica_K2Node_ComponentBoundEvent_2_ComponentOnClickedSignature__"
       "DelegateSignature"},
      {"segnaletica01", "OnEndCursorOver",
       "BndEvt__segnelatica_K2Node_ComponentBoundEvent_1_ComponentEndCursorOverSignature__"
       "DelegateSignature"},
      {"segnaletica01", "OnBeginCursorOver",
       "BndEvt__segnelatica_K2Node_ComponentBoundEvent_3_ComponentBeginCursorOverSignature__"
       "DelegateSignature"}},
     {"Plane", "animazione_materiale", "cambiomateriale_materiale", "a_armadio_antadx",
      "a_armadio_antasx", "a_armadio_asta", "a_armadio_cerniera01", "a_armadio_cerniera02",
      "a_armadio_cerniera03", "a_armadio_cerniera04", "a_armadio_cerniera05",
      "a_armadio_cerniera06", "a_armadio_cernieradx", "a_armadio_cernierasx",
      "a_armadio_struttura"},
     true},
    {"cambiomateriale",
     {"Root", "segnaletica", "oggetto"},
     {{"segnaletica", "OnEndCursorOver",
       "BndEvt__segnelatica_K2Node_ComponentBoundEvent_1_ComponentEndCursorOverSignature__"
       "DelegateSignature"},
      {"segnaletica", "OnClicked",
       "BndEvt__segnelatica_K2Node_ComponentBoundEvent_5_ComponentOnClickedSignature__"
       "DelegateSignature"},
      {"segnaletica", "OnBeginCursorOver",
       "BndEvt__segnelatica_K2Node_ComponentBoundEvent_3_ComponentBeginCursorOverSignature__"
       "DelegateSignature"}},
     {"Plane", "cambiomateriale_materiale"},
     true},
    {"giornoenotte",
     {"Root", "segnaletica"},
     {{"segnaletica", "OnClicked",
       "BndEvt__segnelatica_K2Node_ComponentBoundEvent_5_ComponentOnClickedSignature__"
       "DelegateSignature"}},
     {"Plane", "giornoenotte_materiale"},
     true},
    {"luceinterattiva",
     {"root", "segnaletica", "oggetto", "faretto"},
     {{"segnaletica", "OnEndCursorOver",
       "BndEvt__Segnaletica_K2Node_ComponentBoundEvent_2_ComponentEndCursorOverSignature__"
       "DelegateSignature"},
      {"segnaletica", "OnClicked",
       "BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__"
       "DelegateSignature"},
      {"segnaletica", "OnBeginCursorOver",
       "BndEvt__segnaletica_K2Node_ComponentBoundEvent_6_ComponentBeginCursorOverSignature__"
       "DelegateSignature"}},
     {"Plane", "luceinterattiva_materiale"},
     true},
    {"metriquadri",
     {"Root", "segnaleticabottone", "segnaletica1", "segnaletica2", "segnaletica3", "segnaletica4",
      "segnaletica5", "segnaletica6"},
     {{"segnaleticabottone", "OnClicked",
       "BndEvt__segnaletica2_K2Node_ComponentBoundEvent_1_ComponentOnClickedSignature__"
       "DelegateSignature"}},
     {"Plane", "metriquadri_materiale"},
     false},
    {"musica",
     {"root", "segnaletica", "musica"},
     {{"segnaletica", "OnClicked",
       "BndEvt__segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__"
       "DelegateSignature"}},
     {"Plane", "musica_materiale"},
     true},
    {"videopopup",
     {"Root", "segnaletica", "pannello", "audio"},
     {{"segnaletica", "OnClicked",
       "BndEvt__Segnaletica_K2Node_ComponentBoundEvent_0_ComponentOnClickedSignature__"
       "DelegateSignature"}},
     {"Plane", "videopopup_materiale", "BasicShapeMaterial"},
     true},
    {"videotv", {"Root", "pannello led", "audio"}, {}, {"Plane", "BasicShapeMaterial"}, false},
};

// Adds nothing to the fixture; it gives the suite its name.
class InteractionClassRecordsTest : public FMarkerLevelFixture {};

TEST_F(InteractionClassRecordsTest, ComponentsBindingsAndUsedAssetsOfEachClass) {
  std::vector<json> Actors;
  for (const FClassCase& Case : ClassCases) {
    // One level holds an actor of each class, so a single start serves the whole table. The actors
    // may share one spot far below the origin, because this test uses no pointer.
    Actors.push_back(Placed(Case.Name, Case.Name, {0, 0, -5000}));
  }
  ASSERT_TRUE(StartLevel(Actors));
  for (const FClassCase& Case : ClassCases) {
    SCOPED_TRACE(Case.Name);
    AActor* Actor = FindActor(Case.Name);
    ASSERT_NE(Actor, nullptr);
    std::vector<std::string> Components;
    for (UActorComponent* Component : Actor->GetComponents()) {
      // Components made by the class itself are kept. One added in another way, for instance by
      // the level, would break the comparison of the exact list.
      if (Component->CreationMethod == EComponentCreationMethod::Native) {
        Components.push_back(Component->GetName());
      }
    }
    EXPECT_EQ(Components, Case.Components);
    EXPECT_EQ(Actor->GetRootComponent()->GetName(), Case.Components.front());
    EXPECT_EQ(Actor->ActorHasTag(FName("interazione")), Case.bInteractionTag);

    // The used assets and the binding objects are held by the dynamic class, not by the actor, so
    // the class must really be of that type before they can be read.
    const auto* Class = Cast<UDynamicClass>(Actor->GetClass());
    ASSERT_NE(Class, nullptr);
    std::vector<std::string> Used;
    // An empty slot is written down as "none" so that the later names keep their positions. No row
    // expects "none", so an asset that did not load shows up as a mismatch in its own slot.
    for (UObject* Asset : Class->UsedAssets) Used.push_back(Asset ? Asset->GetName() : "none");
    EXPECT_EQ(Used, Case.UsedAssets);

    std::vector<std::array<std::string, 3>> Bindings;
    for (UObject* Object : Class->DynamicBindingObjects) {
      const auto* Binding = Cast<UComponentDelegateBinding>(Object);
      // The array may hold binding objects of other kinds; these are passed over, not treated as
      // failures.
      if (!Binding) continue;
      EXPECT_EQ(Binding->GetName(), "ComponentDelegateBinding_1");
      for (const FBlueprintComponentDelegateBinding& Entry : Binding->ComponentDelegateBindings) {
        // Gathered across the binding objects and compared after the loop, so a class with no
        // binding object is compared as well, with an empty list.
        Bindings.push_back({Entry.ComponentPropertyName.ToString(),
                            Entry.DelegatePropertyName.ToString(),
                            Entry.FunctionNameToBind.ToString()});
        const std::string Handler = Entry.FunctionNameToBind.ToString();
        // The entry holds nothing but a name, so a handler that was renamed or not reflected would
        // go unnoticed until the event fired. The assertion also protects the property lookups
        // below, which use the function.
        UFunction* Function = Class->FindFunctionByName(Entry.FunctionNameToBind);
        ASSERT_NE(Function, nullptr) << Handler;
        EXPECT_NE(Function->FindPropertyByName(FName("TouchedComponent")), nullptr) << Handler;
        const bool bClick = Entry.DelegatePropertyName == FName("OnClicked");
        // Checked in both directions: a click handler without ButtonPressed fails, and so does a
        // cursor handler that has it. For "OnBeginCursorOver" bClick is false, so the lookup must
        // return null.
        EXPECT_EQ(Function->FindPropertyByName(FName("ButtonPressed")) != nullptr, bClick)
            << Handler;
        // The component is named through a property of the class, so a component that exists under
        // that name without a reflected property would not be enough.
        EXPECT_NE(Class->FindPropertyByName(Entry.ComponentPropertyName), nullptr) << Handler;
      }
    }
    EXPECT_EQ(Bindings, Case.Bindings);
  }
}

}  // namespace
}  // namespace MarkerTest
