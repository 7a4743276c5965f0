// The event-graph temporaries of a finish button after clicks, read through the engine's
// reflection by the names that the chair panel gives its first button's set.

#include <string>
#include <vector>

#include "CoreUObject/Property.h"
#include "Engine/BillboardComponent.h"
#include "PanelFixture.h"

using namespace PanelTest;

namespace {

class FinishTemporariesTest : public FPanelFixture {
 protected:
  static const FProperty* Member(const UObject* Panel, const char* Name) {
    return Panel->GetClass()->FindPropertyByName(FName(Name));
  }
  static int32 Int(const UObject* Panel, const char* Name) {
    const auto* Property = dynamic_cast<const FIntProperty*>(Member(Panel, Name));
    return Property ? *static_cast<const int32*>(Property->ContainerPtrToValuePtr(Panel)) : -1;
  }
  static bool Bool(const UObject* Panel, const char* Name) {
    const auto* Property = dynamic_cast<const FBoolProperty*>(Member(Panel, Name));
    return Property && Property->GetPropertyValue(Panel);
  }
  static UObject* Object(const UObject* Panel, const char* Name) {
    const auto* Property = dynamic_cast<const FObjectProperty*>(Member(Panel, Name));
    return Property ? Property->GetObjectPropertyValue(Panel) : nullptr;
  }
  static std::vector<UObject*> Array(UObject* Panel, const char* Name) {
    std::vector<UObject*> Elements;
    const auto* Property = dynamic_cast<const FArrayProperty*>(Member(Panel, Name));
    if (!Property) return {nullptr};
    for (int32 Index = 0; Index < Property->Num(Panel); ++Index) {
      Elements.push_back(*static_cast<UObject**>(Property->GetElementPtr(Panel, Index)));
    }
    return Elements;
  }
};

TEST_F(FinishTemporariesTest, TheFirstChairButtonKeepsItsLastClick) {
  // The last actor of the list has the chair's meshes, with a part of another kind between them.
  AActor* Empty = SpawnFurniture("camera");
  AActor* Chair = SpawnFurniture("sedia");
  UStaticMeshComponent* Seat = AddPart(Chair, "seduta", {"a_sedia"});
  UBillboardComponent* Icon = AddPart<UBillboardComponent>(Chair, "icona", {"a_sedia"});
  UStaticMeshComponent* Back = AddPart(Chair, "schienale", {"a_sedia"});

  UFinishPanelWidget* Panel = OpenPanel(Sedia);
  ASSERT_NE(Panel, nullptr);
  // Before any click every temporary is empty.
  EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_3"), 0);
  EXPECT_TRUE(Array(Panel, "CallFunc_GetAllActorsWithTag_OutActors_1").empty());

  ASSERT_TRUE(ClickButton(1, 1));
  auto ExpectFirstButtonsClick = [&] {
    EXPECT_EQ(Array(Panel, "CallFunc_GetAllActorsWithTag_OutActors_1"),
              (std::vector<UObject*>{Empty, Chair}));
    EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_3"), 2);
    EXPECT_EQ(Int(Panel, "Temp_int_Array_Index_Variable_5"), 1);
    EXPECT_EQ(Object(Panel, "CallFunc_Array_Get_Item_2"), Chair);
    EXPECT_EQ(Array(Panel, "CallFunc_GetComponentsByTag_ReturnValue_1"),
              (std::vector<UObject*>{Seat, Icon, Back}));
    EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_50"), 3);
    EXPECT_EQ(Int(Panel, "Temp_int_Array_Index_Variable_51"), 2);
    EXPECT_EQ(Object(Panel, "CallFunc_Array_Get_Item_25"), Back);
    EXPECT_EQ(Object(Panel, "K2Node_DynamicCast_AsStatic_Mesh_Component_12"), Back);
    EXPECT_TRUE(Bool(Panel, "K2Node_DynamicCast_bSuccess_12"));
  };
  ExpectFirstButtonsClick();
  EXPECT_EQ(MaterialName(Seat, 1), MaterialName(Back, 1));
  EXPECT_NE(MaterialName(Back, 1), "none");

  // Another button's click runs on its own set: the first button's stays as its click left it,
  // and the close's set is untouched.
  ASSERT_TRUE(ClickButton(1, 2));
  ExpectFirstButtonsClick();
  EXPECT_TRUE(Array(Panel, "CallFunc_GetAllActorsWithTag_OutActors").empty());
  EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable"), 0);

  // Without the back's tag the part of another kind is the last one read: the failed cast
  // clears the result.
  Back->ComponentTags.clear();
  ASSERT_TRUE(ClickButton(1, 1));
  EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_50"), 2);
  EXPECT_EQ(Object(Panel, "CallFunc_Array_Get_Item_25"), Icon);
  EXPECT_EQ(Object(Panel, "K2Node_DynamicCast_AsStatic_Mesh_Component_12"), nullptr);
  EXPECT_FALSE(Bool(Panel, "K2Node_DynamicCast_bSuccess_12"));
  EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());
}

}  // namespace
