// What each interaction class hands the engine: its components in creation order, its binding
// entries by name (each naming a reflected handler that takes the event's parameters), and its
// used assets, loaded by position.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreUObject/Property.h"
#include "Engine/Assets.h"
#include "Engine/ComponentDelegateBinding.h"
#include "MarkerLevelFixture.h"

namespace MarkerTest {
namespace {

struct FClassCase {
  const char* Name;
  std::vector<std::string> Components;
  size_t Bindings;
  std::vector<std::string> UsedAssets;
  bool bInteractionTag;
};

const std::vector<FClassCase> ClassCases = {
    {"animazione",
     {"Root01", "segnaletica01", "segnaletica02", "a_armadio_antadx", "a_armadio_antasx",
      "a_armadio_asta", "a_armadio_cerniera01", "a_armadio_cerniera02", "a_armadio_cerniera03",
      "a_armadio_cerniera04", "a_armadio_cerniera05", "a_armadio_cerniera06",
      "a_armadio_cernieradx", "a_armadio_cernierasx", "a_armadio_struttura"},
     6,
     {"Plane", "animazione_materiale", "cambiomateriale_materiale", "a_armadio_antadx",
      "a_armadio_antasx", "a_armadio_asta", "a_armadio_cerniera01", "a_armadio_cerniera02",
      "a_armadio_cerniera03", "a_armadio_cerniera04", "a_armadio_cerniera05",
      "a_armadio_cerniera06", "a_armadio_cernieradx", "a_armadio_cernierasx",
      "a_armadio_struttura"},
     true},
    {"cambiomateriale",
     {"Root", "segnaletica", "oggetto"},
     3,
     {"Plane", "cambiomateriale_materiale"},
     true},
    {"giornoenotte", {"Root", "segnaletica"}, 1, {"Plane", "giornoenotte_materiale"}, true},
    {"luceinterattiva",
     {"root", "segnaletica", "oggetto", "faretto"},
     3,
     {"Plane", "luceinterattiva_materiale"},
     true},
    {"metriquadri",
     {"Root", "segnaleticabottone", "segnaletica1", "segnaletica2", "segnaletica3", "segnaletica4",
      "segnaletica5", "segnaletica6"},
     1,
     {"Plane", "metriquadri_materiale"},
     false},
    {"musica", {"root", "segnaletica", "musica"}, 1, {"Plane", "musica_materiale"}, true},
    {"videopopup",
     {"Root", "segnaletica", "pannello", "audio"},
     1,
     {"Plane", "videopopup_materiale", "BasicShapeMaterial"},
     true},
    {"videotv", {"Root", "pannello led", "audio"}, 0, {"Plane", "BasicShapeMaterial"}, false},
};

class InteractionClassRecordsTest : public FMarkerLevelFixture {};

TEST_F(InteractionClassRecordsTest, ComponentsBindingsAndUsedAssetsOfEachClass) {
  std::vector<json> Actors;
  for (const FClassCase& Case : ClassCases) {
    Actors.push_back(Placed(Case.Name, Case.Name, {0, 0, -5000}));
  }
  ASSERT_TRUE(StartLevel(Actors));
  for (const FClassCase& Case : ClassCases) {
    SCOPED_TRACE(Case.Name);
    AActor* Actor = FindActor(Case.Name);
    ASSERT_NE(Actor, nullptr);
    std::vector<std::string> Components;
    for (UActorComponent* Component : Actor->GetComponents()) {
      if (Component->CreationMethod == EComponentCreationMethod::Native) {
        Components.push_back(Component->GetName());
      }
    }
    EXPECT_EQ(Components, Case.Components);
    EXPECT_EQ(Actor->GetRootComponent()->GetName(), Case.Components.front());
    EXPECT_EQ(Actor->ActorHasTag(FName("interazione")), Case.bInteractionTag);

    const auto* Class = Cast<UDynamicClass>(Actor->GetClass());
    ASSERT_NE(Class, nullptr);
    std::vector<std::string> Used;
    for (UObject* Asset : Class->UsedAssets) Used.push_back(Asset ? Asset->GetName() : "none");
    EXPECT_EQ(Used, Case.UsedAssets);

    size_t Bindings = 0;
    for (UObject* Object : Class->DynamicBindingObjects) {
      const auto* Binding = Cast<UComponentDelegateBinding>(Object);
      if (!Binding) continue;
      EXPECT_EQ(Binding->GetName(), "ComponentDelegateBinding_1");
      for (const FBlueprintComponentDelegateBinding& Entry : Binding->ComponentDelegateBindings) {
        ++Bindings;
        const std::string Handler = Entry.FunctionNameToBind.ToString();
        UFunction* Function = Class->FindFunctionByName(Entry.FunctionNameToBind);
        ASSERT_NE(Function, nullptr) << Handler;
        EXPECT_NE(Function->FindPropertyByName(FName("TouchedComponent")), nullptr) << Handler;
        const bool bClick = Entry.DelegatePropertyName == FName("OnClicked");
        EXPECT_EQ(Function->FindPropertyByName(FName("ButtonPressed")) != nullptr, bClick)
            << Handler;
        EXPECT_NE(Class->FindPropertyByName(Entry.ComponentPropertyName), nullptr) << Handler;
      }
    }
    EXPECT_EQ(Bindings, Case.Bindings);
  }
}

}  // namespace
}  // namespace MarkerTest
