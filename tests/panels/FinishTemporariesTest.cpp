// The event-graph temporaries of a finish button after clicks, read through the engine's
// reflection by the names that the chair panel gives its first button's set.

#include <string>
#include <vector>

#include "../support/ReflectedValues.h"
#include "CoreUObject/GarbageCollection.h"
#include "Engine/BillboardComponent.h"
#include "PanelFixture.h"

using namespace PanelTest;
using namespace ReflectedValues;

namespace {

class FinishTemporariesTest : public FPanelFixture {};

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
  EXPECT_TRUE(References(Panel, "CallFunc_GetAllActorsWithTag_OutActors_1").empty());

  ASSERT_TRUE(ClickButton(1, 1));
  auto ExpectFirstButtonsClick = [&] {
    EXPECT_EQ(References(Panel, "CallFunc_GetAllActorsWithTag_OutActors_1"),
              (std::vector<UObject*>{Empty, Chair}));
    EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_3"), 2);
    EXPECT_EQ(Int(Panel, "Temp_int_Array_Index_Variable_5"), 1);
    EXPECT_EQ(Reference(Panel, "CallFunc_Array_Get_Item_2"), Chair);
    EXPECT_EQ(References(Panel, "CallFunc_GetComponentsByTag_ReturnValue_1"),
              (std::vector<UObject*>{Seat, Icon, Back}));
    EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_50"), 3);
    EXPECT_EQ(Int(Panel, "Temp_int_Array_Index_Variable_51"), 2);
    EXPECT_EQ(Reference(Panel, "CallFunc_Array_Get_Item_25"), Back);
    EXPECT_EQ(Reference(Panel, "K2Node_DynamicCast_AsStatic_Mesh_Component_12"), Back);
    EXPECT_TRUE(Bool(Panel, "K2Node_DynamicCast_bSuccess_12"));
  };
  ExpectFirstButtonsClick();
  EXPECT_EQ(MaterialName(Seat, 1), MaterialName(Back, 1));
  EXPECT_NE(MaterialName(Back, 1), "none");

  // Another button's click runs on its own set: the first button's stays as its click left it,
  // and the close's set is untouched.
  ASSERT_TRUE(ClickButton(1, 2));
  ExpectFirstButtonsClick();
  EXPECT_TRUE(References(Panel, "CallFunc_GetAllActorsWithTag_OutActors").empty());
  EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable"), 0);

  // Without the back's tag the part of another kind is the last one read: the failed cast
  // clears the result.
  Back->ComponentTags.clear();
  ASSERT_TRUE(ClickButton(1, 1));
  EXPECT_EQ(Int(Panel, "Temp_int_Loop_Counter_Variable_50"), 2);
  EXPECT_EQ(Reference(Panel, "CallFunc_Array_Get_Item_25"), Icon);
  EXPECT_EQ(Reference(Panel, "K2Node_DynamicCast_AsStatic_Mesh_Component_12"), nullptr);
  EXPECT_FALSE(Bool(Panel, "K2Node_DynamicCast_bSuccess_12"));
  EXPECT_TRUE(LogProblems().empty()) << EngineTest::Describe(LogProblems());

  // The lists are references the collector sees: an actor that goes is cleared from them, and
  // what is still in the world stays.
  Empty->Destroy();
  TickFrames(1);
  CollectGarbage();
  EXPECT_EQ(References(Panel, "CallFunc_GetAllActorsWithTag_OutActors_1"),
            (std::vector<UObject*>{nullptr, Chair}));
  EXPECT_EQ(References(Panel, "CallFunc_GetComponentsByTag_ReturnValue_1"),
            (std::vector<UObject*>{Seat, Icon}));
}

}  // namespace
