// Spawning a level's description into a world: the game mode, the streaming sublevels and the
// placed actors with their settings.

#include "Engine/LevelLoader.h"

#include <filesystem>
#include <optional>
#include <unordered_set>

#include "Core/JsonFile.h"
#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "Engine/ActorComponent.h"
#include "Engine/Assets.h"
#include "Engine/AudioComponent.h"
#include "Engine/BillboardComponent.h"
#include "Engine/Controller.h"
#include "Engine/HUD.h"
#include "Engine/Pawn.h"
#include "Engine/SpotLightComponent.h"
#include "Engine/StaticMeshComponent.h"
#include "Engine/World.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSoundComponent.h"

using json = nlohmann::ordered_json;

namespace {

// A level's tags join the class's: each tag not yet present is added once, in the level's order,
// in one pass however many the level gives.
void AddTagsOnce(TArray<FName>& Tags, const TArray<FName>& Added) {
  // Seeded with the tags already there, so the set refuses both a repeat of a class tag and a
  // repeat within the level's own list: {a, b} with {b, c, c} added becomes {a, b, c}. Existing
  // tags keep their places.
  std::unordered_set<FName> Present(Tags.begin(), Tags.end());
  Present.reserve(Tags.size() + Added.size());
  Tags.reserve(Tags.size() + Added.size());
  for (FName Tag : Added) {
    if (Present.insert(Tag).second) Tags.push_back(Tag);
  }
}

UClass* FindEngineClass(const std::string& Path);
UClass* FindClassObject(const std::string& Path);

// Looks for a class that is ready to use, then loads the converted package that the path names,
// then looks again. The package name is only looked up, not created, so a path whose package name
// is unknown skips the load. Null means no class was found; the callers report it.
UClass* LoadClassByPath(const std::string& Path) {
  if (Path.empty()) return nullptr;
  if (UClass* Class = FindEngineClass(Path)) return Class;
  // A converted class is built with its package; the caller reports a path that names none.
  if (const FName Package(PackagePathFromObjectPath(Path), FNAME_Find); !Package.IsNone()) {
    LoadConvertedClassPackage(Package);
  }
  // Also a class made in the process but registered nowhere: its first instance completes it.
  return FindClassObject(Path);
}

// The class a level entry names ("Kind" with its article), which must be Base or derive from it;
// null, with one error naming the file and the entry, when it cannot be loaded or is of another
// kind.
UClass* LoadClassOfKind(const FLevelDescription& Level, const std::string& Where,
                        const std::string& Path, UClass* Base, const char* Kind) {
  // The reader stores an absent game-mode class as an empty string, so empty means "not given" and
  // logs nothing.
  if (Path.empty()) return nullptr;
  UClass* Class = LoadClassByPath(Path);
  if (!Class) {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: {}: cannot load {} class '{}'", Level.SourcePath,
           Where, Kind, Path);
  } else if (!Class->IsChildOf(Base)) {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: {}: '{}' is not {} class; it is not used",
           Level.SourcePath, Where, Path, Kind);
    return nullptr;
  }
  // Also reached when loading failed: Class is then null and the error is already logged.
  return Class;
}

// The engine classes a level may name, by short name and by "/Script/<Module>.<Name>" path.
struct FEngineClassRow {
  const char* Path;
  // A function to call rather than a class pointer, so setting up the table creates no class; the
  // getter runs when its row is matched.
  UClass* (*Getter)();
};
// Both actor classes and component classes are looked up here first. A row does not by itself make
// a class usable everywhere: CreateComponent still refuses "Actor", which is no scene component.
const FEngineClassRow EngineClasses[] = {
    {"/Script/Engine.Actor", &AActor::StaticClass},
    {"/Script/Engine.SceneComponent", &USceneComponent::StaticClass},
    {"/Script/Engine.StaticMeshComponent", &UStaticMeshComponent::StaticClass},
    {"/Script/Engine.BillboardComponent", &UBillboardComponent::StaticClass},
    {"/Script/Engine.SpotLightComponent", &USpotLightComponent::StaticClass},
    {"/Script/Engine.AudioComponent", &UAudioComponent::StaticClass},
    {"/Script/MediaAssets.MediaSoundComponent", &UMediaSoundComponent::StaticClass},
};

// The class object made under that path, built or not.
UClass* FindClassObject(const std::string& Path) {
  // Splits the path at the end of the package: "/Game/Maps/musica.musica_C" gives the package
  // "/Game/Maps/musica" and, one character further on to skip the dot, the object name "musica_C".
  // Both names are only looked up, so asking for an unknown class adds no name.
  const std::string PackagePath = PackagePathFromObjectPath(Path);
  if (PackagePath.empty()) return nullptr;
  UPackage* Package = FindPackage(FName(PackagePath, FNAME_Find));
  if (!Package) return nullptr;
  return Cast<UClass>(StaticFindObjectFast(UClass::StaticClass(), Package,
                                           FName(Path.substr(PackagePath.size() + 1), FNAME_Find)));
}

// An engine class of the table, or a class object already made and built under that path.
UClass* FindEngineClass(const std::string& Path) {
  for (const FEngineClassRow& Row : EngineClasses) {
    const std::string_view Full(Row.Path);
    // Accepts the whole path or what follows its first dot: for "/Script/Engine.Actor" the dot is
    // at index 14, so "Actor" matches too.
    if (Path == Full || Path == Full.substr(Full.find('.') + 1)) return Row.Getter();
  }
  UClass* Class = FindClassObject(Path);
  // A converted class that is registered but not built yet is left to the loader, which builds it.
  const auto* Dynamic = Cast<UDynamicClass>(Class);
  // A class must be constructed and, if it is a dynamic class, initialized as well. Null for an
  // unfinished class sends LoadClassByPath on to load the package. CreateComponent has no such
  // second step and reports the class as unknown.
  const bool bReady = Class && Class->HasAnyClassFlags(CLASS_Constructed) &&
                      (!Dynamic || Dynamic->IsDynamicClassInitialized());
  return bReady ? Class : nullptr;
}

// Applies one placed actor's settings; each failure is one error naming the file and place.
class FPlacedActorSettings {
 public:
  // Keeps references, not copies, so the level and the entry must outlive this object.
  // SpawnPlacedActors uses it as a temporary within one statement.
  FPlacedActorSettings(const FLevelDescription& InLevel, const FPlacedActor& InPlaced)
      : Level(InLevel), Placed(InPlaced) {}

  // Runs between the actor's construction and FinishSpawningActor. Components come first because
  // one of them may become the root that the actor's placement needs. The placement then overrides
  // the root's own settings: a new root at [0, 0, 50] in an actor placed at [100, 0, 0] ends at
  // [100, 0, 0].
  void Apply(AActor& Actor) {
    for (const auto& [Name, Settings] : Placed.Components.items()) {
      ApplyComponent(Actor, Name, Settings, Placed.Where + ".components." + Name);
    }
    if (Placed.bHasLocation || Placed.bHasRotation || Placed.bHasScale) {
      // The root is looked up only when the level gives a placement, so an actor without a root is
      // an error just in that case. Each part is written separately, leaving the ones not given as
      // they were.
      if (USceneComponent* Root = Actor.RootComponent) {
        if (Placed.bHasLocation) Root->RelativeLocation = Placed.Location;
        if (Placed.bHasRotation) Root->RelativeRotation = Placed.Rotation;
        if (Placed.bHasScale) Root->RelativeScale3D = Placed.Scale;
      } else {
        Report(Placed.Where, "the actor has no root component to place");
      }
    }
    AddTagsOnce(Actor.Tags, Placed.Tags);
    for (const auto& [Name, Value] : Placed.Variables.items()) {
      SetVariable(Actor, Name, Value, Placed.Where + ".variables." + Name);
    }
  }

 private:
  // Logs and returns without throwing, so the caller gives up one setting and the others are still
  // applied.
  void Report(const std::string& Where, const std::string& What) const {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: {}: {}", Level.SourcePath, Where, What);
  }

  // Loads a catalogue object and checks its class in one step. A path that names nothing and an
  // object of another class both come out as null, with the same message. Callers handle a JSON
  // null beforehand, since here it would be reported as a wrong type.
  template <typename T>
  T* LoadAsset(const json& Value, const std::string& Where) const {
    if (!Value.is_string()) {
      Report(Where, "expected an object path");
      return nullptr;
    }
    auto* Object = Cast<T>(StaticLoadObject(nullptr, Value.get<std::string>()));
    if (!Object)
      Report(Where, "no " + T::StaticClass()->GetName() + " '" + Value.get<std::string>() + "'");
    return Object;
  }

  // Applies the same checks as the reader, but reports a failure instead of throwing, so the
  // caller keeps the old value and carries on.
  std::optional<FVector> Vector(const json& Value, const std::string& Where) const {
    std::string Problem;
    const std::optional<FVector> Result = ReadLevelVector(Value, Problem);
    if (!Result) Report(Where, Problem);
    return Result;
  }

  // Makes a component that the class lacks and attaches it. The caller must have checked that
  // "class" is present and that the name is free. Each null return has already been reported. The
  // entry's other settings are applied afterwards by ApplyComponent.
  USceneComponent* CreateComponent(AActor& Actor, const std::string& Name, const json& Settings,
                                   const std::string& Where) const {
    if (!Settings["class"].is_string()) {
      Report(Where + ".class", "expected a component class name");
      return nullptr;
    }
    UClass* Class = FindEngineClass(Settings["class"].get<std::string>());
    if (!Class || !Class->IsChildOf(USceneComponent::StaticClass())) {
      Report(Where + ".class",
             "unknown component class '" + Settings["class"].get<std::string>() + "'");
      return nullptr;
    }
    // Without "attachTo" the parent is the root, which may be null. With it, a name that is not
    // found is an error rather than a fallback to the root.
    USceneComponent* Parent = Actor.RootComponent;
    if (Settings.contains("attachTo")) {
      const json& AttachTo = Settings["attachTo"];
      // Finds the class's components and those made by earlier entries, which is why a parent must
      // come first in the file. If a parent could not be created, each child naming it is reported
      // in turn. The check comes before NewObject, so a failure leaves no unattached component
      // behind.
      Parent = AttachTo.is_string() ? Cast<USceneComponent>(Actor.GetDefaultSubobjectByName(
                                          FName(AttachTo.get<std::string>())))
                                    : nullptr;
      if (!Parent) {
        Report(Where + ".attachTo", "no scene component of that name");
        return nullptr;
      }
    }
    auto* Component = NewObject<USceneComponent>(&Actor, Class, FName(Name));
    if (!Component) {
      Report(Where, "cannot be created");
      return nullptr;
    }
    // Marks the component as added to this one actor, not made by its class.
    Component->CreationMethod = EComponentCreationMethod::Instance;
    if (Parent) {
      // Keeping the relative values means that attaching does not convert the transform, and the
      // location, rotation and scale applied next are read against the parent.
      AttachComponentToParent(Component, Parent, EAttachmentRule::KeepRelative,
                              EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, false);
    } else {
      // On an actor with no root, the first new component without "attachTo" lands here, and the
      // next one then attaches to it.
      Actor.RootComponent = Component;
    }
    return Component;
  }

  // Settles one entry of "components". The "class" key decides the case: with it the name must be
  // new, without it the name must exist. Once there is a component, each group of settings is
  // applied on its own, so a fault in one does not stop the others.
  void ApplyComponent(AActor& Actor, const std::string& Name, const json& Settings,
                      const std::string& Where) const {
    if (!Settings.is_object()) {
      Report(Where, "expected an object");
      return;
    }
    UActorComponent* Component =
        Cast<UActorComponent>(Actor.GetDefaultSubobjectByName(FName(Name)));
    if (Settings.contains("class")) {
      // An existing component is left entirely alone here; the entry's other settings are not
      // applied to it either.
      if (Component) {
        Report(Where, "the actor already has a component of that name");
        return;
      }
      Component = CreateComponent(Actor, Name, Settings, Where);
    } else if (!Component) {
      Report(Where, "no component of that name");
    }
    // Covers both a failed creation and an unknown name. Each was reported where it happened, so
    // nothing is logged again.
    if (!Component) return;
    if (Settings.contains("tags")) {
      if (!Settings["tags"].is_array()) {
        Report(Where + ".tags", "expected a list of names");
      } else {
        // The valid names are collected first and added together. A bad element is reported and
        // dropped, and the rest of the list still counts.
        TArray<FName> Tags;
        for (const json& Tag : Settings["tags"]) {
          if (Tag.is_string()) {
            Tags.push_back(FName(Tag.get<std::string>()));
          } else {
            Report(Where + ".tags", "expected names");
          }
        }
        AddTagsOnce(Component->ComponentTags, Tags);
      }
    }
    // These casts are not alternatives: a static mesh component passes all three and takes scene,
    // collision and mesh settings.
    if (auto* Scene = Cast<USceneComponent>(Component)) ApplySceneSettings(*Scene, Settings, Where);
    if (auto* Primitive = Cast<UPrimitiveComponent>(Component)) {
      ApplyCollision(*Primitive, Settings, Where);
    }
    if (auto* Mesh = Cast<UStaticMeshComponent>(Component)) ApplyMesh(*Mesh, Settings, Where);
    // Called whatever the component's kind, as the helper returns at once when the key is absent.
    // A wrong kind is therefore an error only if the level gives the key.
    SetAssetMember<UAudioComponent, USoundBase>(
        *Component, Settings, "sound", &UAudioComponent::Sound, Where, "an audio component");
    SetAssetMember<UMediaSoundComponent, UMediaPlayer>(*Component, Settings, "mediaPlayer",
                                                       &UMediaSoundComponent::MediaPlayer, Where,
                                                       "a media sound component");
    if (Settings.contains("light")) {
      if (auto* Light = Cast<USpotLightComponent>(Component)) {
        ApplyLight(*Light, Settings["light"], Where + ".light");
      } else {
        Report(Where + ".light", "not a spot light component");
      }
    }
  }

  // An asset reference of one component class, set by its key (null clears it).
  template <typename TComponent, typename TAsset>
  void SetAssetMember(UActorComponent& Component, const json& Settings, const char* Key,
                      TAsset* TComponent::*Member, const std::string& Where,
                      const char* ComponentKind) const {
    // Member selects the field to write, so one body serves both "sound" and "mediaPlayer". The
    // component's kind is checked before the asset is loaded.
    if (!Settings.contains(Key)) return;
    const std::string KeyWhere = Where + "." + Key;
    auto* Target = Cast<TComponent>(&Component);
    if (!Target) return Report(KeyWhere, std::string("not ") + ComponentKind);
    Target->*Member =
        Settings[Key].is_null() ? nullptr : LoadAsset<TAsset>(Settings[Key], KeyWhere);
  }

  void ApplySceneSettings(USceneComponent& Scene, const json& Settings,
                          const std::string& Where) const {
    // Each key stands alone: a bad location keeps the component's earlier one, and rotation and
    // scale are still read. The fields are written directly because components are registered only
    // after the settings are in.
    if (Settings.contains("location")) {
      if (auto V = Vector(Settings["location"], Where + ".location")) Scene.RelativeLocation = *V;
    }
    if (Settings.contains("rotation")) {
      if (auto V = Vector(Settings["rotation"], Where + ".rotation")) {
        Scene.RelativeRotation = {V->X, V->Y, V->Z};
      }
    }
    if (Settings.contains("scale")) {
      if (auto V = Vector(Settings["scale"], Where + ".scale")) Scene.RelativeScale3D = *V;
    }
    if (Settings.contains("visible")) {
      // Only a JSON true or false is taken; 0, 1 and "true" are reported.
      if (Settings["visible"].is_boolean()) {
        // A setting of the placed actor, not a change in play: the trace is left alone.
        Scene.bVisible = Settings["visible"].get<bool>();
      } else {
        Report(Where + ".visible", "expected true or false");
      }
    }
  }

  // Looks the name up in two tables. A plain setting such as "QueryOnly" changes how collision is
  // enabled and keeps the profile name; a profile replaces both. The settings are tried first, so
  // they would win over a profile of the same name.
  void ApplyCollision(UPrimitiveComponent& Primitive, const json& Settings,
                      const std::string& Where) const {
    if (!Settings.contains("collision")) return;
    const json& Value = Settings["collision"];
    if (!Value.is_string()) {
      Report(Where + ".collision", "expected a collision profile or setting");
      return;
    }
    const FName Setting(Value.get<std::string>());
    static constexpr std::pair<const char*, ECollisionEnabled> CollisionSettings[] = {
        {"QueryOnly", ECollisionEnabled::QueryOnly},
        {"PhysicsOnly", ECollisionEnabled::PhysicsOnly},
        {"QueryAndPhysics", ECollisionEnabled::QueryAndPhysics},
    };
    for (const auto& [Name, Enabled] : CollisionSettings) {
      if (Setting == FName(Name)) {
        Primitive.CollisionEnabled = Enabled;
        return;
      }
    }
    for (const FCollisionProfileRow& Row : CollisionProfiles) {
      if (Setting == FName(Row.Name)) {
        // The profile's name and its enabled state are set together, so that the two agree.
        Primitive.CollisionProfileName = Setting;
        Primitive.CollisionEnabled = Row.Enabled;
        return;
      }
    }
    Report(Where + ".collision", "unknown collision profile '" + Value.get<std::string>() + "'");
  }

  void ApplyMesh(UStaticMeshComponent& Mesh, const json& Settings, const std::string& Where) const {
    if (Settings.contains("mesh")) {
      // Null removes the mesh on purpose, while a path that fails to load leaves the present mesh
      // in place.
      if (Settings["mesh"].is_null()) {
        Mesh.StaticMesh = nullptr;
      } else if (auto* Asset = LoadAsset<UStaticMesh>(Settings["mesh"], Where + ".mesh")) {
        Mesh.StaticMesh = Asset;
      }
    }
    if (!Settings.contains("materials")) return;
    const json& Materials = Settings["materials"];
    if (!Materials.is_array()) {
      Report(Where + ".materials", "expected a list of material paths");
      return;
    }
    for (size_t Slot = 0; Slot < Materials.size(); ++Slot) {
      // The position in the list is the slot number, so null holds a place without touching that
      // slot.
      if (Materials[Slot].is_null()) continue;
      const std::string SlotWhere = Where + ".materials[" + std::to_string(Slot) + "]";
      if (auto* Material = LoadAsset<UMaterialInterface>(Materials[Slot], SlotWhere)) {
        // Grows the list only once a material has loaded, so nulls and failed paths at the end add
        // no slots. With no overrides yet, a path at index 2 makes the list three long, with slots
        // 0 and 1 null and slot 2 set.
        if (Slot >= Mesh.OverrideMaterials.size()) Mesh.OverrideMaterials.resize(Slot + 1, nullptr);
        Mesh.OverrideMaterials[Slot] = Material;
      }
    }
  }

  void ApplyLight(USpotLightComponent& Light, const json& Settings,
                  const std::string& Where) const {
    if (!Settings.is_object()) {
      Report(Where, "expected an object");
      return;
    }
    // Pairs each key with the address of the light's own field, so the loop below writes straight
    // into the light. Another plain number needs just another row.
    const std::pair<const char*, float*> Numbers[] = {
        {"intensity", &Light.Intensity},
        {"innerConeAngle", &Light.InnerConeAngle},
        {"outerConeAngle", &Light.OuterConeAngle},
        {"attenuationRadius", &Light.AttenuationRadius},
    };
    for (const auto& [Key, Member] : Numbers) {
      if (!Settings.contains(Key)) continue;
      // A key that is absent or holds a bad value leaves the field as the class set it, and the
      // loop goes on to the next.
      if (auto Number = JsonFloat(Settings[Key])) {
        *Member = *Number;
      } else {
        Report(Where + "." + Key, "expected a number");
      }
    }
    // The color goes through the vector check, so exactly three numbers are needed; alpha is not
    // read from the file but fixed at 1.
    if (Settings.contains("color")) {
      if (auto V = Vector(Settings["color"], Where + ".color"))
        Light.LightColor = {V->X, V->Y, V->Z, 1};
    }
  }

  // Writes one instance variable through reflection.
  void SetVariable(AActor& Actor, const std::string& Name, const json& Value,
                   const std::string& Where) const {
    // The property's own type chooses the branch, not the JSON value's. Each branch checks the
    // value fully before writing, so a refused value leaves the variable as the constructor set
    // it.
    FProperty* Property = Actor.GetClass()->FindPropertyByName(FName(Name));
    if (!Property) {
      Report(Where, "the class has no variable of that name");
      return;
    }
    void* Container = &Actor;
    // The address of this property inside the actor. The number branches write through it, so the
    // type in each cast must match the property's storage exactly; the other branches go through
    // the property's setter.
    void* ValuePtr = Property->ContainerPtrToValuePtr(Container);
    const std::string Expected = std::string("expected a value of type ") + Property->TypeName();
    if (auto* Bool = dynamic_cast<FBoolProperty*>(Property)) {
      if (!Value.is_boolean()) return Report(Where, Expected);
      Bool->SetPropertyValue(Container, Value.get<bool>());
    } else if (dynamic_cast<FFloatProperty*>(Property)) {
      const auto Number = JsonFloat(Value);
      if (!Number) return Report(Where, Expected + " (a finite number in range)");
      *static_cast<float*>(ValuePtr) = *Number;
    } else if (dynamic_cast<FIntProperty*>(Property)) {
      const auto Number = JsonInteger<int32>(Value);
      if (!Number) return Report(Where, Expected + " (a whole number in range)");
      *static_cast<int32*>(ValuePtr) = *Number;
    } else if (dynamic_cast<FByteProperty*>(Property)) {
      // The range is checked before the write, so 255 is stored while 256 and -1 are reported
      // instead of wrapping round.
      const auto Number = JsonInteger<uint8>(Value);
      if (!Number) return Report(Where, Expected + " (a whole number from 0 to 255)");
      *static_cast<uint8*>(ValuePtr) = *Number;
    } else if (auto* NameProperty = dynamic_cast<FNameProperty*>(Property)) {
      // Null is accepted besides a string and resets the variable to the default name.
      if (!Value.is_string() && !Value.is_null()) return Report(Where, Expected);
      NameProperty->SetPropertyValue(Container,
                                     Value.is_null() ? FName() : FName(Value.get<std::string>()));
    } else if (auto* ClassRef = dynamic_cast<FClassProperty*>(Property)) {
      // This branch must stay ahead of the object branch: a class property that also counts as an
      // object property would otherwise be looked up as a catalogue object, without the MetaClass
      // check.
      if (Value.is_null()) return ClassRef->SetObjectPropertyValue(Container, nullptr);
      if (!Value.is_string()) return Report(Where, "expected a class path");
      // Goes through LoadClassByPath so that a converted class is loaded with its package when it
      // is not ready yet.
      UClass* Class = LoadClassByPath(Value.get<std::string>());
      if (!Class) return Report(Where, "no class '" + Value.get<std::string>() + "'");
      // A property without a MetaClass takes any class; otherwise the class must be the MetaClass
      // or derive from it.
      if (ClassRef->MetaClass && !Class->IsChildOf(ClassRef->MetaClass)) {
        return Report(Where, Class->GetName() + " is not a " + ClassRef->MetaClass->GetName());
      }
      ClassRef->SetObjectPropertyValue(Container, Class);
    } else if (auto* Ref = dynamic_cast<FObjectProperty*>(Property)) {
      if (Value.is_null()) return Ref->SetObjectPropertyValue(Container, nullptr);
      if (!Value.is_string()) return Report(Where, "expected an object path");
      UObject* Target = StaticLoadObject(nullptr, Value.get<std::string>());
      if (!Target) return Report(Where, "no object '" + Value.get<std::string>() + "'");
      // Checked after loading, since the path alone does not tell the object's class. Without a
      // PropertyClass any object is accepted.
      if (Ref->PropertyClass && !Target->IsA(Ref->PropertyClass)) {
        return Report(Where, Target->GetName() + " is not a " + Ref->PropertyClass->GetName());
      }
      Ref->SetObjectPropertyValue(Container, Target);
    } else {
      // Reached for a property type with no branch above. Supporting one means adding a branch
      // that checks the value before it writes.
      Report(Where, std::string("variables of type ") + Property->TypeName() + " cannot be set");
    }
  }

  const FLevelDescription& Level;
  const FPlacedActor& Placed;
};

}  // namespace

TArray<AActor*> SpawnPlacedActors(UWorld& World, const FLevelDescription& Level) {
  TArray<AActor*> Spawned;
  for (const FPlacedActor& Placed : Level.Actors) {
    UClass* Class = LoadClassOfKind(Level, Placed.Where + ".class", Placed.ClassPath,
                                    AActor::StaticClass(), "an actor");
    if (!Class) continue;
    FActorSpawnParameters Parameters;
    Parameters.Name = FName(Placed.Name);
    // Entries without a name skip this test. It must run before the spawn, and since it runs for
    // each entry in turn it also sees actors from earlier ones: of two entries with one name, the
    // first is kept.
    if (!Parameters.Name.IsNone() && StaticFindObjectFast(nullptr, &World, Parameters.Name)) {
      UE_LOG("LogLoad", ELogVerbosity::Error,
             "{}: {}.name: the world already has an actor named '{}'; this one is left out",
             Level.SourcePath, Placed.Where, Placed.Name);
      continue;
    }
    // Spawning is split in two so that the settings go in after the constructor but before
    // registration and BeginPlay, which would otherwise run on the class's own values.
    // FinishSpawningActor must follow Apply for each actor spawned here.
    AActor* Actor = World.SpawnActorDeferred(Class, Parameters);
    if (!Actor) continue;
    FPlacedActorSettings(Level, Placed).Apply(*Actor);
    World.FinishSpawningActor(Actor);
    Spawned.push_back(Actor);
  }
  return Spawned;
}

// Meant for the persistent level: it overwrites the world's game mode and player start, even with
// null classes when the level names none. SpawnPlacedActors alone adds actors without touching
// either.
void SpawnLevel(UWorld& World, const FLevelDescription& Level) {
  // A class of the wrong kind is left out, so the engine's default takes its place.
  World.GameMode.PlayerControllerClass =
      LoadClassOfKind(Level, "gameMode.playerController", Level.PlayerControllerClass,
                      APlayerController::StaticClass(), "a player controller");
  World.GameMode.HUDClass =
      LoadClassOfKind(Level, "gameMode.hud", Level.HUDClass, AHUD::StaticClass(), "a HUD");
  World.GameMode.DefaultPawnClass = LoadClassOfKind(Level, "gameMode.pawn", Level.DefaultPawnClass,
                                                    APawn::StaticClass(), "a pawn");
  World.PlayerStartLocation = Level.PlayerStartLocation;
  World.PlayerStartRotation = Level.PlayerStartRotation;
  // Sublevels are sought beside the level file: "content/Maps/a.json" listing "b" gives
  // "content/Maps/b.json". The reader has already limited the names to letters, digits and
  // underscores, so joining them cannot leave the folder.
  const std::filesystem::path Folder = std::filesystem::path(Level.SourcePath).parent_path();
  for (const std::string& Name : Level.StreamingLevels) {
    World.AddStreamingLevel(FName(Name), (Folder / (Name + ".json")).string());
  }
  // Comes last so that the game mode, the player start and the sublevel list are in place before
  // an actor's code runs.
  SpawnPlacedActors(World, Level);
}
