// The marker frame's event-graph members after clicks through the pointer, read through the
// engine's reflection: the click's parameters, the flip-flop, and the working lists and counters
// of HideAllMarkers.

#include <vector>

#include "../support/ReflectedValues.h"
#include "InputCore/Keys.h"
#include "MarkerLevelFixture.h"

namespace MarkerTest {
namespace {

using namespace ReflectedValues;

class MarkerFrameMembersTest : public FMarkerLevelFixture {};

TEST_F(MarkerFrameMembersTest, ClickParametersToggleAndHideAllMarkersLists) {
  ASSERT_TRUE(StartLevel({Placed("musica", "radio", {400, 300, 0}),
                          Placed("luceinterattiva", "lampada", {400, -300, 0}),
                          Placed("cambiomateriale", "punto", {400, 0, 0})}));
  AActor* Radio = FindActor("radio");
  AActor* Point = FindActor("punto");
  ASSERT_NE(Radio, nullptr);
  ASSERT_NE(Point, nullptr);
  EXPECT_FALSE(Bool(Radio, "Temp_bool_Variable"));

  // The flip-flop and the last click's parameters.
  ASSERT_TRUE(ClickComponent("radio.segnaletica"));
  EXPECT_TRUE(Bool(Radio, "Temp_bool_Variable"));
  EXPECT_EQ(Reference(Radio, "K2Node_ComponentBoundEvent_TouchedComponent"),
            FindComponent("radio.segnaletica"));
  const FKey* Pressed = Struct<FKey>(Radio, "K2Node_ComponentBoundEvent_ButtonPressed");
  ASSERT_NE(Pressed, nullptr);
  EXPECT_EQ(*Pressed, EKeys::LeftMouseButton);
  ASSERT_TRUE(ClickComponent("radio.segnaletica"));
  EXPECT_FALSE(Bool(Radio, "Temp_bool_Variable"));

  // The finish point's click opens its panel and hides the markers through its own members.
  ASSERT_TRUE(ClickComponent("punto.segnaletica"));
  EXPECT_EQ(Reference(Point, "K2Node_ComponentBoundEvent_TouchedComponent_1"),
            FindComponent("punto.segnaletica"));
  const TArray<AActor*> Tagged = World()->GetActorsWithTag(FName("interazione"));
  ASSERT_EQ(Tagged.size(), 3u);
  EXPECT_EQ(References(Point, "CallFunc_GetAllActorsWithTag_OutActors"),
            std::vector<UObject*>(Tagged.begin(), Tagged.end()));
  EXPECT_EQ(Int(Point, "Temp_int_Loop_Counter_Variable"), 3);
  EXPECT_EQ(Int(Point, "Temp_int_Array_Index_Variable"), 2);
  AActor* Last = Tagged.back();
  EXPECT_EQ(Reference(Point, "CallFunc_Array_Get_Item"), Last);
  const std::vector<UObject*> LastMarkers =
      References(Point, "CallFunc_GetComponentsByTag_ReturnValue");
  ASSERT_FALSE(LastMarkers.empty());
  for (UObject* Marker : LastMarkers) EXPECT_EQ(Marker->GetOuter(), Last);
  EXPECT_EQ(Int(Point, "Temp_int_Loop_Counter_Variable_1"), int32(LastMarkers.size()));
  EXPECT_EQ(Reference(Point, "CallFunc_Array_Get_Item_1"), LastMarkers.back());
  EXPECT_EQ(Reference(Point, "K2Node_DynamicCast_AsStatic_Mesh_Component"), LastMarkers.back());
  EXPECT_TRUE(Bool(Point, "K2Node_DynamicCast_bSuccess"));
}

}  // namespace
}  // namespace MarkerTest
