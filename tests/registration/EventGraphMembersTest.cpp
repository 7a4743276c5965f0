// The reflected members of one class of each family as the engine builds them: names in
// declaration order, counts, the element records of the arrays and the transient flags.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ReflectedRecords.h"
#include "Engine/Actor.h"
#include "Engine/StaticMeshComponent.h"
#include "InputCore/Keys.h"
#include "Shared/Runtime/PropertyRecords.h"

namespace {

// Tests mask with this value and compare the result with it, which demands both flags; a test for
// any flag would pass with one of them.
constexpr uint64 GraphMemberFlags = CPF_Transient | CPF_DuplicateTransient;

// The first of a series has no suffix: number 0 gives "Base" and number 1 gives "Base_1".
std::string Numbered(const std::string& Base, int Number) {
  return Number == 0 ? Base : Base + "_" + std::to_string(Number);
}

// A count of 3 appends Base, Base_1 and Base_2; a count of 0 appends nothing.
void AppendNumbered(std::vector<std::string>& Names, const std::string& Base, int Count) {
  for (int Number = 0; Number < Count; ++Number) Names.push_back(Numbered(Base, Number));
}

// A finish panel's members: the 22 widgets, then per family of temporaries its numbered names.
std::vector<std::string> PanelMembers(int Sets) {
  // The total is 22 widgets, ten temporaries for each set and two colours, that is 24 + 10 * Sets:
  // 284 for 26 sets and 234 for 21. The order of the appends is the declaration order the test
  // compares with.
  std::vector<std::string> Names = {"pulsante_chiudimenu"};
  for (int Group = 1; Group <= 2; ++Group) {
    for (int Position = 1; Position <= 10; ++Position) {
      char Name[32];
      // Both numbers are padded to two digits, as in pulsante_oggetto01colore10. That is 26
      // characters and the terminator, which fits the 32-byte buffer.
      std::snprintf(Name, sizeof(Name), "pulsante_oggetto%02dcolore%02d", Group, Position);
      Names.push_back(Name);
    }
  }
  Names.push_back("testo_chiudi");
  AppendNumbered(Names, "CallFunc_GetAllActorsWithTag_OutActors", Sets);
  AppendNumbered(Names, "CallFunc_GetComponentsByTag_ReturnValue", Sets);
  // Each set takes two items, one actor and one component, and two loops walk them, hence the
  // doubled counts for the items, loop counters and array indexes.
  AppendNumbered(Names, "CallFunc_Array_Get_Item", 2 * Sets);
  AppendNumbered(Names, "K2Node_DynamicCast_AsStatic_Mesh_Component", Sets);
  AppendNumbered(Names, "K2Node_DynamicCast_bSuccess", Sets);
  AppendNumbered(Names, "Temp_int_Loop_Counter_Variable", 2 * Sets);
  AppendNumbered(Names, "Temp_int_Array_Index_Variable", 2 * Sets);
  // The two colours do not grow with the number of sets.
  AppendNumbered(Names, "K2Node_MakeStruct_SlateColor", 2);
  return Names;
}

// What sets one panel family apart. Members counts the properties of the class, while Records
// counts an array twice, once for itself and once for its element. With two arrays in each set,
// Records is Members + 2 * Sets: 284 + 52 = 336 and 234 + 42 = 276.
struct FPanelCase {
  const char* ClassPath;
  int Members;
  int Records;
  int Sets;
  // The numbers of CallFunc_Array_Get_Item that hold an actor; the others hold a component.
  std::set<int> ActorItems;
  // Whether the component references are instanced references.
  bool bInstancedComponents;
};

// ActorItems holds as many numbers as there are sets, 26 and 21, because one of the two items of a
// set is an actor. Its numbers follow no fixed step, so they have to be listed.
const FPanelCase PanelCases[] = {
    {"/Game/asset_scene/modelli/a_sedia_widget.a_sedia_widget_C",
     284,
     336,
     26,
     {0,  2,  3,  5,  6,  9,  10, 13, 15, 17, 18, 21, 23,
      26, 28, 30, 32, 33, 36, 37, 40, 42, 44, 46, 48, 50},
     false},
    {"/Game/asset_scene/modelli/a_specchiera_widget.a_specchiera_widget_C",
     234,
     276,
     21,
     {0, 2, 3, 4, 7, 8, 11, 13, 16, 18, 20, 22, 24, 26, 28, 30, 32, 33, 36, 37, 40},
     true},
};

// Keeps the order of the properties, so a comparison of the result checks order as well as names.
std::vector<std::string> NamesOf(const TArray<FProperty*>& Properties) {
  std::vector<std::string> Names;
  for (const FProperty* Property : Properties) Names.push_back(Property->GetName());
  return Names;
}

// Searches just the owner's own list and returns null when the name is absent. It takes a UStruct
// so that it serves functions as well as classes.
const FProperty* FindOwnIn(const UStruct* Owner, const std::string& Name) {
  for (const FProperty* Property : Owner->GetOwnProperties()) {
    if (Property->GetName() == Name) return Property;
  }
  return nullptr;
}
const FProperty* FindOwn(const UClass* Class, const std::string& Name) {
  return FindOwnIn(Class, Name);
}

}  // namespace

// Loads one panel of each family, compares the full list of names, then walks the members to check
// flags and array elements, and lastly looks up numbered temporaries to check their types.
TEST(EventGraphMembersTest, FinishPanelsOfBothFamilies) {
  for (const FPanelCase& Case : PanelCases) {
    SCOPED_TRACE(Case.ClassPath);
    UClass* Class = StaticLoadClass(Case.ClassPath);
    ASSERT_NE(Class, nullptr);
    // The order matters: PanelMembers yields the names as declared, and the two lists are compared
    // element by element.
    const TArray<FProperty*>& Members = Class->GetOwnProperties();
    EXPECT_EQ(int(Members.size()), Case.Members);
    EXPECT_EQ(NamesOf(Members), PanelMembers(Case.Sets));

    int Records = 0;
    int Arrays = 0;
    for (const FProperty* Member : Members) {
      SCOPED_TRACE(Member->GetName());
      // Counts the member's own record; an array adds a second one below for its element.
      ++Records;
      const bool bWidget =
          Member->GetName().starts_with("pulsante_") || Member->GetName() == "testo_chiudi";
      // Works in both directions: a widget must not be transient and a temporary must be. The
      // check below then also demands the duplicate flag of the temporaries.
      EXPECT_EQ(Member->HasAnyPropertyFlags(CPF_Transient), !bWidget);
      if (!bWidget) {
        EXPECT_EQ(Member->PropertyFlags & GraphMemberFlags, GraphMemberFlags);
      }
      // The cast yields null for a member that is not an array, so those members end their checks
      // here.
      if (const auto* Array = dynamic_cast<const FArrayProperty*>(Member)) {
        ++Arrays;
        ++Records;
        const auto* Element = dynamic_cast<const FObjectProperty*>(Array->Inner.get());
        ASSERT_NE(Element, nullptr);
        // The element property bears the same name as its array, which is how the two records can
        // be seen to belong together.
        EXPECT_EQ(Element->GetName(), Array->GetName());
        EXPECT_EQ(Element->PropertyClass,
                  Array->GetName().starts_with("CallFunc_GetAllActorsWithTag")
                      ? AActor::StaticClass()
                      : UActorComponent::StaticClass());
      }
    }
    EXPECT_EQ(Arrays, 2 * Case.Sets);
    EXPECT_EQ(Records, Case.Records);

    // The item numbers run from 0 to 51 for 26 sets and from 0 to 41 for 21. Every number is
    // looked up, so an actor and a component that changed places would show, although the counts
    // would still agree.
    for (int Number = 0; Number < 2 * Case.Sets; ++Number) {
      const auto* Item = dynamic_cast<const FObjectProperty*>(
          FindOwn(Class, Numbered("CallFunc_Array_Get_Item", Number)));
      ASSERT_NE(Item, nullptr) << Number;
      const bool bActor = Case.ActorItems.contains(Number);
      EXPECT_EQ(Item->PropertyClass,
                bActor ? AActor::StaticClass() : UActorComponent::StaticClass())
          << Number;
      // An actor item is never an instanced reference. A component item is one just in the family
      // whose case says so.
      EXPECT_EQ(Item->HasAnyPropertyFlags(CPF_InstancedReference),
                !bActor && Case.bInstancedComponents)
          << Number;
    }
    // Number 7 stands for the series and exists in both families. A missing member gives null,
    // which the cast passes on to the assertion.
    const auto* Cast = dynamic_cast<const FObjectProperty*>(
        FindOwn(Class, "K2Node_DynamicCast_AsStatic_Mesh_Component_7"));
    ASSERT_NE(Cast, nullptr);
    EXPECT_EQ(Cast->PropertyClass, UStaticMeshComponent::StaticClass());
    EXPECT_NE(dynamic_cast<const FBoolProperty*>(FindOwn(Class, "K2Node_DynamicCast_bSuccess_7")),
              nullptr);
    // The last number of the series, 51 or 41, shows that the numbering reaches its end with the
    // right type.
    EXPECT_NE(dynamic_cast<const FIntProperty*>(
                  FindOwn(Class, Numbered("Temp_int_Array_Index_Variable", 2 * Case.Sets - 1))),
              nullptr);
  }
}

// The marker frame: the click's parameters, the flip-flop and the working lists and counters
// of HideAllMarkers, all transient graph members; the lists carry their element records.
TEST(EventGraphMembersTest, MarkerFrame) {
  UClass* FinishPoint = StaticLoadClass(
      "/Game/asset_data/Interazioni/cambiomateriale/cambiomateriale.cambiomateriale_C");
  ASSERT_NE(FinishPoint, nullptr);
  // The loop counters and array indexes alternate here, unlike in the panels, where each series is
  // declared in one piece.
  const std::vector<std::string> HideAllMarkers = {"CallFunc_GetAllActorsWithTag_OutActors",
                                                   "CallFunc_GetComponentsByTag_ReturnValue",
                                                   "Temp_int_Loop_Counter_Variable",
                                                   "Temp_int_Array_Index_Variable",
                                                   "Temp_int_Loop_Counter_Variable_1",
                                                   "Temp_int_Array_Index_Variable_1",
                                                   "CallFunc_Array_Get_Item",
                                                   "CallFunc_Array_Get_Item_1",
                                                   "K2Node_DynamicCast_AsStatic_Mesh_Component",
                                                   "K2Node_DynamicCast_bSuccess"};
  const std::vector<std::string> Names = NamesOf(FinishPoint->GetOwnProperties());
  // A search for the whole run requires the ten names to be neighbours in this order; finding them
  // one by one would not show that.
  auto First =
      std::search(Names.begin(), Names.end(), HideAllMarkers.begin(), HideAllMarkers.end());
  EXPECT_NE(First, Names.end()) << "the working members of HideAllMarkers, in order";
  for (const std::string& Name : HideAllMarkers) {
    const FProperty* Member = FindOwn(FinishPoint, Name);
    ASSERT_NE(Member, nullptr) << Name;
    EXPECT_EQ(Member->PropertyFlags & GraphMemberFlags, GraphMemberFlags) << Name;
  }
  // The flags alone do not prove the type, so the actor array is also checked down to the class of
  // its element.
  const auto* Actors = dynamic_cast<const FArrayProperty*>(
      FindOwn(FinishPoint, "CallFunc_GetAllActorsWithTag_OutActors"));
  ASSERT_NE(Actors, nullptr);
  const auto* Element = dynamic_cast<const FObjectProperty*>(Actors->Inner.get());
  ASSERT_NE(Element, nullptr);
  EXPECT_EQ(Element->PropertyClass, AActor::StaticClass());

  UClass* Music = StaticLoadClass("/Game/asset_data/Interazioni/musica/musica.musica_C");
  ASSERT_NE(Music, nullptr);
  const auto* Touched = dynamic_cast<const FObjectProperty*>(
      FindOwn(Music, "K2Node_ComponentBoundEvent_TouchedComponent"));
  ASSERT_NE(Touched, nullptr);
  EXPECT_EQ(Touched->PropertyClass, UPrimitiveComponent::StaticClass());
  // The pressed button is a structure, so its property must point to the same structure object
  // that FKey returns.
  const auto* Pressed = dynamic_cast<const FStructProperty*>(
      FindOwn(Music, "K2Node_ComponentBoundEvent_ButtonPressed"));
  ASSERT_NE(Pressed, nullptr);
  EXPECT_EQ(Pressed->Struct, FKey::StaticStruct());
  const auto* Toggle = dynamic_cast<const FBoolProperty*>(FindOwn(Music, "Temp_bool_Variable"));
  ASSERT_NE(Toggle, nullptr);
  // The casts to the common base are needed because a braced list in a loop must have elements of
  // one type.
  for (const FProperty* Member :
       {static_cast<const FProperty*>(Touched), static_cast<const FProperty*>(Pressed),
        static_cast<const FProperty*>(Toggle)}) {
    EXPECT_EQ(Member->PropertyFlags & GraphMemberFlags, GraphMemberFlags) << Member->GetName();
  }
}

// The engine reads an array's element from the record before it in a list; an array whose
// element record is missing is reported and left out, and the records after it still count.
TEST(EventGraphMembersTest, ArrayRecordsWithAndWithoutTheirElement) {
  using namespace ConvertedClass;
  // Gives the records real offsets and a real size, so that the built array property can be used
  // on an instance further down.
  struct FHolder {
    TArray<AActor*> Actors;
    int32 Count = 0;
  };
  // Element and array share the name "Attori". The position in the list, not the name, ties them
  // together, which the cases below vary.
  static constexpr ReflectedPropertyRecord Element =
      ObjectElementRecord("Attori", &AActor::StaticClass);
  static constexpr ReflectedPropertyRecord Actors =
      ArrayRecord<AActor*>("Attori", CPF_None, STRUCT_OFFSET(FHolder, Actors));
  static constexpr ReflectedPropertyRecord Count =
      ValueRecord("Conta", CPF_None, PTC_Int, STRUCT_OFFSET(FHolder, Count));
  struct FCase {
    const char* Name;
    std::vector<const ReflectedPropertyRecord*> Records;
    std::vector<std::string> Expected;
    bool bReported;
  };
  // The built names come back in the reverse of the list. In the first case the array at index 2
  // takes its element from index 1 and Count follows. In the second the record before the array is
  // Count, which is no element but must still be built. In the third nothing stands before the
  // array.
  const FCase Cases[] = {
      {"element before its array", {&Count, &Element, &Actors}, {"Attori", "Conta"}, false},
      {"no element record", {&Count, &Actors}, {"Conta"}, true},
      {"the array first in the list", {&Actors, &Count}, {"Conta"}, true},
  };
  for (const FCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // An error left by the previous case would otherwise count as reported in this one.
    FOutputLog::Get().Clear();
    // The case name serves as the function name, so each case builds a function of its own in the
    // same temporary package. The block points into Case.Records, which outlives the call.
    const FunctionParameterBlock Block = {
        []() -> UObject* { return FindOrCreateTypePackage("/Temp/ArrayRecords"); },
        nullptr,
        Case.Name,
        nullptr,
        nullptr,
        sizeof(FHolder),
        Case.Records.data(),
        int32(Case.Records.size()),
        0x41,
        FUNC_Native | FUNC_Public,
        0,
        0};
    UFunction* Function = nullptr;
    ConstructFunctionFromParams(&Function, Block);
    ASSERT_NE(Function, nullptr);
    EXPECT_EQ(NamesOf(Function->GetOwnProperties()), Case.Expected);
    // Only an error line that names the array counts; other output is ignored.
    bool bReported = false;
    for (const FLogLine& Line : FOutputLog::Get().Lines()) {
      bReported = bReported || (Line.Verbosity == ELogVerbosity::Error &&
                                Line.Message.find("Attori") != std::string::npos);
    }
    EXPECT_EQ(bReported, Case.bReported);
    // Runs only where the array was built, which is the first case. The others have already shown
    // through their names that it was left out.
    if (const auto* Array = dynamic_cast<const FArrayProperty*>(FindOwnIn(Function, "Attori"))) {
      FHolder Holder;
      AActor* Placeholder = nullptr;
      // Null actors are enough, because only the number of elements and their addresses are read.
      Holder.Actors = {Placeholder, Placeholder};
      // The property is given the holder and not the array, so a right answer also proves that the
      // record's offset was carried over.
      EXPECT_EQ(Array->Num(&Holder), 2);
      EXPECT_EQ(Array->GetElementPtr(&Holder, 1), &Holder.Actors[1]);
    }
  }
}
