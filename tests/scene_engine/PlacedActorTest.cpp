/*
 * Loads small JSON levels through the level loader and checks the actors that come out. A door
 * class is built by hand through the reflection system: its functions, properties, click binding
 * and timeline template are registered on first use, and DoorClass keeps the result. The fixture
 * writes each level to a temporary file, reads it back and spawns it. The door notes its own
 * set-up steps, so the tests can check their order as well as variables, tags, attachment and the
 * error logged for a bad setting.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Core/Log.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ReflectedRecords.h"
#include "CoreUObject/Script.h"
#include "Engine/ComponentDelegateBinding.h"
#include "Engine/CurveFloat.h"
#include "Engine/LevelLoader.h"
#include "Engine/TimelineComponent.h"
#include "SceneTestWorld.h"

namespace {

// A wardrobe-like converted class: a door mesh whose click is bound by name, a door timeline
// built from the class's template, and level-editable variables of each kind.
class ADoorTestActor : public AActor {
  DECLARE_ENGINE_CLASS(ADoorTestActor, AActor)
 public:
  ADoorTestActor() {
    Root = CreateDefaultSubobject<USceneComponent>(FName("Root"));
    RootComponent = Root;
    Door = CreateDefaultSubobject<UStaticMeshComponent>(FName("Door"));
    AttachComponentToParent(Door, Root, EAttachmentRule::KeepRelative,
                            EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    // This tag comes from the class, while anta comes only from the level. Keeping them different
    // lets the tests tell which source has been applied.
    Door->ComponentTags = {FName("segnaletica")};
  }
  // Looks for the level's tag to learn whether the component settings were applied before this
  // call. The notes are taken before the base call, so they describe the state on entry.
  void PostLoadSubobjects(FObjectInstancingGraph* Graph) override {
    Steps.push_back(Door->ComponentHasTag(FName("anta")) ? "post-load after settings"
                                                         : "post-load before settings");
    // Adds an extra step if the timeline already exists, which would break the exact two-step list
    // the spawn test expects.
    if (Timeline_0) Steps.push_back("timeline before post-load");
    AActor::PostLoadSubobjects(Graph);
  }
  // The longer text is recorded only when the timeline exists and the click is bound, so one
  // string proves that both were ready before play began.
  void BeginPlay() override {
    Steps.push_back(Timeline_0 && Door->OnClicked.IsBound() ? "begin play bound" : "begin play");
    AActor::BeginPlay();
  }

  USceneComponent* Root = nullptr;
  UStaticMeshComponent* Door = nullptr;
  // Not created in the constructor: it is filled during spawning from the class's timeline
  // template, through the property of the same name.
  UTimelineComponent* Timeline_0 = nullptr;
  float DoorYaw = 0;
  uint8 DoorDirection = 0;
  FName DayLevel;
  UClass* PanelClass = nullptr;
  UObject* Player = nullptr;
  bool bAlwaysOn = false;
  int32 Count = 0;
  TArray<std::string> Steps;
  int32 Updates = 0, Finishes = 0;
  UPrimitiveComponent* LastTouched = nullptr;
  FKey LastKey;
};

// Holds the one door class for the whole test process. RegisterDoorNatives reads it directly, so
// it must be set before that callback runs.
UClass* DoorClass = nullptr;
UClass* GetDoorClass();

void ExecUpdate(UObject* Context, FFrame&, void*) {
  ++static_cast<ADoorTestActor*>(Context)->Updates;
}
void ExecFinished(UObject* Context, FFrame&, void*) {
  ++static_cast<ADoorTestActor*>(Context)->Finishes;
}
// Reads the parameters in their declared order: the component through the first property of the
// chain, then the key through a property looked up by name. Reading them in another order would
// not match how they were added to the function.
void ExecClicked(UObject* Context, FFrame& Stack, void*) {
  auto* Actor = static_cast<ADoorTestActor*>(Context);
  FProperty* Touched = Stack.PropertyChainForCompiledIn;
  ReadPropertyArgument(Stack, &Actor->LastTouched, Touched);
  ReadPropertyArgument(Stack, &Actor->LastKey,
                       Stack.Node->FindPropertyByName(FName("ButtonPressed")));
}

// Creates a public native function with no parameters and puts it in the class's function map. A
// caller that needs parameters adds them afterwards, as the click handler does.
void AddFunction(UClass* Class, const char* Name, FNativeFuncPtr Thunk) {
  auto* Function = NewObject<UFunction>(Class, FName(Name), RF_Public);
  Function->FunctionFlags = FUNC_Native | FUNC_Public;
  Function->Func = Thunk;
  Class->AddFunctionToFunctionMap(Function);
}

void InitializeDoorClass(UDynamicClass* Class) {
  AddFunction(Class, "UpdateFunc", &ExecUpdate);
  AddFunction(Class, "FinishedFunc", &ExecFinished);
  AddFunction(Class, "OnDoorClicked", &ExecClicked);
  // The handler's parameters must mirror FComponentOnClickedParams, the block a click passes.
  // Offsets and total size are therefore taken from the struct itself, so a change in its layout
  // carries over.
  UFunction* Clicked = Class->FindFunctionByName(FName("OnDoorClicked"));
  Clicked->AddProperty(new FObjectProperty(FName("TouchedComponent"), CPF_Parm,
                                           offsetof(FComponentOnClickedParams, TouchedComponent),
                                           UPrimitiveComponent::StaticClass()));
  Clicked->AddProperty(new FStructProperty(
      FName("ButtonPressed"), CPF_Parm, offsetof(FComponentOnClickedParams, ButtonPressed),
      FindOrCreateScriptStruct("/Script/InputCore", "Key", sizeof(FKey), alignof(FKey),
                               MakeStructOps<FKey>())));
  Clicked->ParmsSize = sizeof(FComponentOnClickedParams);

  // The binding holds names only: component Door, its delegate OnClicked and the function
  // OnDoorClicked. They are matched to real objects for each spawned actor, so a renamed property
  // or function must be renamed here too.
  auto* Binding = NewObject<UComponentDelegateBinding>(Class, FName("ComponentDelegateBinding_1"));
  Binding->ComponentDelegateBindings.push_back(
      {FName("Door"), FName("OnClicked"), FName("OnDoorClicked")});
  Class->DynamicBindingObjects.push_back(Binding);

  // Two keys take the yaw from 0 at 0 s to 90 at 1.5 s. The last key sits exactly at the timeline
  // length, so the end of play gives the full 90.
  auto* Curve = NewObject<UCurveFloat>(Class, FName("CurveFloat_0"));
  Curve->FloatCurve.AddKey({0, 0, RCIM_Cubic, RCTM_Auto});
  Curve->FloatCurve.AddKey({1.5f, 90, RCIM_Cubic, RCTM_Auto});
  auto* Template = NewObject<UTimelineTemplate>(Class, FName("Timeline_0_Template"));
  Template->TimelineLength = 1.5f;
  // The track is tied to the actor by property name: the curve's value is written into DoorYaw at
  // each update, and the direction goes to DoorDirection in the same way.
  Template->FloatTracks.push_back({FName("NewTrack_0"), Curve, FName("DoorYaw")});
  Template->UpdateFunctionName = FName("UpdateFunc");
  Template->FinishedFunctionName = FName("FinishedFunc");
  Template->DirectionPropertyName = FName("DoorDirection");
  Class->Timelines.push_back(Template);
}

// Describes the actor's C++ fields to the reflection system by name and offset. The names are what
// level files, the timeline and the click binding use to find a field, so they need not equal the
// C++ names.
void RegisterDoorNatives() {
  UClass* Class = DoorClass;
  const auto Add = [Class](FProperty* Property) { Class->AddProperty(Property); };
  Add(new FObjectProperty(FName("Door"), CPF_BlueprintVisible, STRUCT_OFFSET(ADoorTestActor, Door),
                          UStaticMeshComponent::StaticClass()));
  Add(new FObjectProperty(FName("Timeline_0"), CPF_BlueprintVisible,
                          STRUCT_OFFSET(ADoorTestActor, Timeline_0),
                          UTimelineComponent::StaticClass()));
  Add(new FFloatProperty(FName("DoorYaw"), CPF_None, STRUCT_OFFSET(ADoorTestActor, DoorYaw)));
  Add(new FByteProperty(FName("DoorDirection"), CPF_None,
                        STRUCT_OFFSET(ADoorTestActor, DoorDirection)));
  // The property name contains spaces and differs from the field DayLevel. The level's variables
  // must use this exact text as their key.
  Add(new FNameProperty(FName("Nome livello giorno"), CPF_Edit,
                        STRUCT_OFFSET(ADoorTestActor, DayLevel)));
  Add(new FClassProperty(FName("Scegli widget"), CPF_Edit,
                         STRUCT_OFFSET(ADoorTestActor, PanelClass), UObject::StaticClass()));
  // The field is a plain UObject pointer, but the property accepts only a UStaticMesh. The
  // ObjectOfWrongClass case depends on this narrower class.
  Add(new FObjectProperty(FName("video_player"), CPF_Edit, STRUCT_OFFSET(ADoorTestActor, Player),
                          UStaticMesh::StaticClass()));
  // The mask 0xFF describes a bool that fills its whole byte, not one bit of a bitfield, so
  // setting it must store 1 and not the mask.
  Add(new FBoolProperty(FName("Attivo Sempre?"), CPF_Edit, STRUCT_OFFSET(ADoorTestActor, bAlwaysOn),
                        0xFF));
  Add(new FIntProperty(FName("Count"), CPF_Edit, STRUCT_OFFSET(ADoorTestActor, Count)));
}

// Builds the class on the first call and returns the stored pointer afterwards. Creation registers
// the properties, and the initializer then adds functions, binding and timeline, so a caller gets
// a class that is ready for spawning.
UClass* GetDoorClass() {
  if (!DoorClass) {
    CreateClassObject("/Game/SceneTests/DoorTest", "DoorTest_C", DoorClass, &RegisterDoorNatives,
                      sizeof(ADoorTestActor), alignof(ADoorTestActor), CLASS_None, 0, "Engine",
                      &InternalConstructor<ADoorTestActor>, nullptr, nullptr, &AActor::StaticClass,
                      nullptr, true, &InitializeDoorClass);
    DoorClass->ClassFlags |= CLASS_Constructed;
    Cast<UDynamicClass>(DoorClass)->InitializeIfNeeded();
  }
  return DoorClass;
}

UClass* ADoorTestActor::StaticClass() {
  return GetDoorClass();
}

class PlacedActorTest : public ::testing::Test {
 protected:
  ~PlacedActorTest() override { std::filesystem::remove(Path); }
  // Writes the level and spawns its actors into the test world.
  TArray<AActor*> Spawn(const std::string& Json) {
    std::ofstream(Path) << Json;
    FLevelDescription Level;
    // An EXPECT rather than an ASSERT, because the fatal form needs a function that returns void.
    EXPECT_TRUE(ReadLevelFile(Path.string(), Level));
    return SpawnPlacedActors(*World.Get(), Level);
  }
  // Spawns one door from a fixed level entry. Extra is pasted after the components object but
  // still inside the actor object, so it must begin with a comma, as in the variables tests. The
  // result is null if the level did not give exactly one door.
  ADoorTestActor* SpawnDoor(const std::string& Extra = {}) {
    // The class must exist before the level is read and spawned, since the level refers to it only
    // by path.
    GetDoorClass();
    const TArray<AActor*> Actors =
        Spawn(R"({"actors": [{"class": "/Game/SceneTests/DoorTest.DoorTest_C",
        "name": "armadio", "location": [10, 20, 0], "rotation": [0, 90, 0],
        "components": {"Door": {"tags": ["anta", "segnaletica"], "collision": "NoCollision"}})" +
              Extra + "}]}");
    return Actors.size() == 1 ? Cast<ADoorTestActor>(Actors[0]) : nullptr;
  }
  FSceneTestWorld World;
  std::filesystem::path Path = std::filesystem::temp_directory_path() /
                               (std::to_string(::getpid()) + "_placed_actor_level.json");
};

TEST_F(PlacedActorTest, SpawnRunsSettingsThenPostLoadThenTimelinesAndBindingsThenBeginPlay) {
  // The world begins play first, so that the spawned door gets its own BeginPlay during spawning
  // and the second step can be checked.
  World->BeginPlay();
  ADoorTestActor* Door = SpawnDoor();
  ASSERT_NE(Door, nullptr);
  EXPECT_EQ(Door->Steps, (TArray<std::string>{"post-load after settings", "begin play bound"}));
  EXPECT_EQ(Door->Root->RelativeLocation, (FVector{10, 20, 0}));
  EXPECT_EQ(Door->Door->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
  // The timeline belongs to the actor instance and not to the class that holds its template.
  EXPECT_EQ(Door->Timeline_0->GetOuter(), Door);
  EXPECT_FALSE(Door->Timeline_0->IsPlaying());
}

TEST_F(PlacedActorTest, ClickReachesTheBoundHandlerWithItsParameters) {
  ADoorTestActor* Door = SpawnDoor();
  ASSERT_NE(Door, nullptr);
  // The world has not begun play in this test, so the binding has to be in place from spawning
  // alone.
  Door->Door->DispatchOnClicked(EKeys::RightMouseButton);
  EXPECT_EQ(Door->LastTouched, Door->Door);
  EXPECT_EQ(Door->LastKey, EKeys::RightMouseButton);
}

TEST_F(PlacedActorTest, TimelineTurnsTheDoorOverItsLengthAndBack) {
  ADoorTestActor* Door = SpawnDoor();
  ASSERT_NE(Door, nullptr);
  UTimelineComponent* Timeline = Door->Timeline_0;
  const auto Frames = [&](int32 Count) {
    for (int32 Frame = 0; Frame < Count; ++Frame) World->Tick(1.0f / 60.0f);
  };
  Timeline->Play();
  EXPECT_EQ(Door->Updates, 0) << "Play does not move the position";
  // 45 frames are 0.75 s, half of the 1.5 s length. The curve is symmetric about its middle, so
  // the yaw there is half of 90.
  Frames(45);
  EXPECT_NEAR(Door->DoorYaw, 45, 0.05) << "half way at 0.75 s";
  Frames(45);
  EXPECT_NEAR(Door->DoorYaw, 90, 1e-3);
  EXPECT_EQ(Door->Finishes, 1);
  EXPECT_FALSE(Timeline->IsPlaying());
  // One update for each ticked frame, 45 + 45, the finishing frame included.
  EXPECT_EQ(Door->Updates, 90);

  // Reverse from the end while opening: one update at the end values, then back to 0.
  Timeline->SetPlaybackPosition(0, true);
  Timeline->Play();
  // 30 frames are 0.5 s, so the door is only a third of the way through when it is reversed. The
  // jump to 90 below therefore comes from ReverseFromEnd and not from playing on.
  Frames(30);
  const int32 Before = Door->Updates;
  Timeline->ReverseFromEnd();
  EXPECT_EQ(Door->Updates, Before + 1);
  EXPECT_NEAR(Door->DoorYaw, 90, 1e-3);
  EXPECT_EQ(Door->DoorDirection, uint8(ETimelineDirection::Backward));
  Frames(90);
  EXPECT_NEAR(Door->DoorYaw, 0, 1e-3);
  // One finish for the full opening and one for the full closing. The opening that was cut short
  // adds none.
  EXPECT_EQ(Door->Finishes, 2);
}

TEST_F(PlacedActorTest, LevelSetsVariablesOfEachKind) {
  ADoorTestActor* Door = SpawnDoor(R"(, "variables": {"Nome livello giorno": "stanza_giorno",
      "Scegli widget": "/Script/Engine.StaticMeshComponent", "Attivo Sempre?": true, "Count": 7})");
  ASSERT_NE(Door, nullptr);
  EXPECT_EQ(Door->DayLevel, FName("stanza_giorno"));
  EXPECT_EQ(Door->PanelClass, UStaticMeshComponent::StaticClass());
  EXPECT_EQ(reinterpret_cast<const uint8&>(Door->bAlwaysOn), 1) << "a whole-byte bool holds 1";
  EXPECT_TRUE(Door->bAlwaysOn);
  EXPECT_EQ(Door->Count, 7);
}

// One bad variables object and the place its error must name. Name becomes the test's suffix, so
// it may hold only letters and digits.
struct FBadSetting {
  const char* Name;
  const char* Variables;
  const char* Where;
};
// Each case breaks one rule: an unknown name, a string for a bool, 3000000000 above the int32
// limit of 2147483647, a fraction for an int, a class that does not exist, and an object of the
// wrong class.
const FBadSetting BadSettings[] = {
    {"UnknownVariable", R"({"Nessuna": 1})", "actors[0].variables.Nessuna"},
    {"WrongType", R"({"Attivo Sempre?": "si"})", "actors[0].variables.Attivo Sempre?"},
    {"IntOutOfRange", R"({"Count": 3000000000})", "actors[0].variables.Count"},
    {"FloatIsNotInt", R"({"Count": 1.5})", "actors[0].variables.Count"},
    {"MissingClass", R"({"Scegli widget": "/Game/Nothing.Nothing_C"})",
     "actors[0].variables.Scegli widget"},
    {"ObjectOfWrongClass", R"({"video_player": "/Script/Engine.StaticMeshComponent"})",
     "actors[0].variables.video_player"},
};

class PlacedActorBadSettingTest : public PlacedActorTest,
                                  public ::testing::WithParamInterface<FBadSetting> {};

TEST_P(PlacedActorBadSettingTest, IsOneErrorWithThePlaceAndTheRestLoads) {
  // The log is shared by the tests of this process, so the check is on the increase and not on the
  // total.
  const int32 Before = FOutputLog::Get().Count("LogLoad", GetParam().Where);
  ADoorTestActor* Door = SpawnDoor(std::string(R"(, "variables": )") + GetParam().Variables);
  ASSERT_NE(Door, nullptr);
  EXPECT_EQ(FOutputLog::Get().Count("LogLoad", GetParam().Where), Before + 1);
  // The component settings and the untouched Count show that the bad variable neither stopped the
  // rest of the entry nor left a partly converted value.
  EXPECT_TRUE(Door->Door->ComponentHasTag(FName("anta")));
  EXPECT_EQ(Door->Count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacedActorBadSettingTest, ::testing::ValuesIn(BadSettings),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(PlacedActorTest, PlainActorGetsNewComponentsFromTheLevel) {
  const TArray<AActor*> Actors = Spawn(R"({"actors": [{"class": "/Script/Engine.Actor",
      "name": "letto", "tags": ["interazione"], "location": [100, 0, 0],
      "components": {"Base": {"class": "SceneComponent"},
                     "Telaio": {"class": "StaticMeshComponent", "attachTo": "Base",
                                "tags": ["letto"], "location": [0, 10, 0], "visible": false},
                     "Luce": {"class": "SpotLightComponent", "light": {"intensity": 800}}}}]})");
  ASSERT_EQ(Actors.size(), 1u);
  AActor* Bed = Actors[0];
  EXPECT_TRUE(Bed->ActorHasTag(FName("interazione")));
  auto* Frame = Cast<UStaticMeshComponent>(Bed->GetDefaultSubobjectByName(FName("Telaio")));
  ASSERT_NE(Frame, nullptr);
  // Base is the first scene component and has no attachTo, so it becomes the root, and attaching
  // to Base by name is the same as attaching to the root.
  EXPECT_EQ(Frame->GetAttachParent(), Bed->RootComponent);
  // The actor's location goes to the root, and the frame's own offset is added: (100, 0, 0) + (0,
  // 10, 0).
  EXPECT_EQ(Frame->GetComponentLocation(), (FVector{100, 10, 0}));
  EXPECT_FALSE(Frame->IsVisible());
  EXPECT_EQ(Bed->GetComponentsByTag(UActorComponent::StaticClass(), FName("letto")).size(), 1u);
}

// Components are settled in file order: a parent listed first is there for a child whose name
// sorts before it.
TEST_F(PlacedActorTest, ComponentsAreSettledInFileOrder) {
  // The names sort as Anta, Cassetto, Zoccolo, the reverse of the file order. Settling them by
  // name would look for each parent before it exists and log this error.
  const int ErrorsBefore = FOutputLog::Get().Count("LogLoad", "no scene component");
  const TArray<AActor*> Actors = Spawn(R"({"actors": [{"class": "/Script/Engine.Actor",
      "name": "comodino",
      "components": {"Zoccolo": {"class": "SceneComponent"},
                     "Cassetto": {"class": "SceneComponent", "attachTo": "Zoccolo"},
                     "Anta": {"class": "StaticMeshComponent", "attachTo": "Cassetto"}}}]})");
  ASSERT_EQ(Actors.size(), 1u);
  auto* Base = Cast<USceneComponent>(Actors[0]->GetDefaultSubobjectByName(FName("Zoccolo")));
  auto* Drawer = Cast<USceneComponent>(Actors[0]->GetDefaultSubobjectByName(FName("Cassetto")));
  auto* Door = Cast<USceneComponent>(Actors[0]->GetDefaultSubobjectByName(FName("Anta")));
  ASSERT_TRUE(Base && Drawer && Door);
  EXPECT_EQ(Actors[0]->RootComponent, Base);
  EXPECT_EQ(Drawer->GetAttachParent(), Base);
  EXPECT_EQ(Door->GetAttachParent(), Drawer);
  EXPECT_EQ(FOutputLog::Get().Count("LogLoad", "no scene component"), ErrorsBefore);
}

}  // namespace

// Actor and component tags follow one rule: the level's are added to the class's, each once.
TEST_F(PlacedActorTest, LevelTagsAreAddedToTheClassTagsEachOnce) {
  // This test writes its own level instead of using SpawnDoor, so it has to make sure the class
  // exists first.
  GetDoorClass();
  const TArray<AActor*> Actors =
      Spawn(R"({"actors": [{"class": "/Game/SceneTests/DoorTest.DoorTest_C", "name": "armadio",
        "tags": ["interazione", "armadio", "interazione"],
        "components": {"Door": {"tags": ["anta", "segnaletica", "anta"]}}}]})");
  ASSERT_EQ(Actors.size(), 1u);
  auto* Wardrobe = Cast<ADoorTestActor>(Actors[0]);
  ASSERT_NE(Wardrobe, nullptr);
  EXPECT_EQ(Wardrobe->Tags, (TArray<FName>{FName("interazione"), FName("armadio")}));
  // The class's tag keeps its place at the front. The level's segnaletica is already there and its
  // second anta is a repeat, so only one tag is added.
  EXPECT_EQ(Wardrobe->Door->ComponentTags, (TArray<FName>{FName("segnaletica"), FName("anta")}));
}
