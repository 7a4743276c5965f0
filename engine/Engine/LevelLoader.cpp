/*
 * Builds a level from a JSON file in two stages. ReadLevelFile checks the file's structure and
 * fills a plain description, and SpawnLevel then loads the classes and creates the actors in a
 * world. The first stage is all or nothing: a structural error is thrown as FLevelError, logged
 * with its place and ends the read. The second is lenient: a class, component or variable that
 * does not fit is logged and skipped, and the rest goes on.
 */
#include "Engine/LevelLoader.h"

#include <fstream>

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/Property.h"
#include "Engine/ActorComponent.h"
#include "Engine/World.h"

using nlohmann::json;

namespace {

// Thrown while reading, with the place in the file that is wrong.
struct FLevelError {
  // A path into the JSON that grows as the readers go deeper, such as "actors[2].location" for the
  // third actor.
  std::string Where;
  std::string What;
};

// Checks the length and the three types before converting, so a wrong shape becomes an FLevelError
// with its place and not an exception of the JSON library, which ReadLevelFile's second try block
// does not catch.
FVector ReadVector(const json& Value, const std::string& Where) {
  if (!Value.is_array() || Value.size() != 3 || !Value[0].is_number() || !Value[1].is_number() ||
      !Value[2].is_number()) {
    throw FLevelError{Where, "expected [x, y, z]"};
  }
  return {Value[0].get<float>(), Value[1].get<float>(), Value[2].get<float>()};
}

// Takes the three numbers in array order and shares the vector's checks, so a bad rotation also
// reports "expected [x, y, z]".
FRotator ReadRotator(const json& Value, const std::string& Where) {
  const FVector V = ReadVector(Value, Where);
  return {V.X, V.Y, V.Z};
}

// A missing optional key gives an empty string, but a key that is present with another type is an
// error even when optional.
std::string ReadString(const json& Object, const char* Key, const std::string& Where,
                       bool bRequired) {
  if (!Object.contains(Key)) {
    if (bRequired) throw FLevelError{Where, std::string("missing \"") + Key + "\""};
    return {};
  }
  if (!Object[Key].is_string()) throw FLevelError{Where + "." + Key, "expected a string"};
  return Object[Key].get<std::string>();
}

FPlacedActor ReadActor(const json& Value, const std::string& Where) {
  if (!Value.is_object()) throw FLevelError{Where, "expected an object"};
  FPlacedActor Actor;
  Actor.ClassPath = ReadString(Value, "class", Where, true);
  Actor.Name = ReadString(Value, "name", Where, false);
  if (Value.contains("location"))
    Actor.Location = ReadVector(Value["location"], Where + ".location");
  if (Value.contains("rotation"))
    Actor.Rotation = ReadRotator(Value["rotation"], Where + ".rotation");
  if (Value.contains("tags")) {
    if (!Value["tags"].is_array()) throw FLevelError{Where + ".tags", "expected a list"};
    for (const json& Tag : Value["tags"]) {
      if (!Tag.is_string()) throw FLevelError{Where + ".tags", "expected strings"};
      Actor.Tags.emplace_back(Tag.get<std::string>());
    }
  }
  // SpawnLevel walks both by key, so their outer shape is settled here. Their contents are checked
  // only when applied, since that needs the spawned actor.
  for (const char* Key : {"components", "variables"}) {
    if (Value.contains(Key) && !Value[Key].is_object()) {
      throw FLevelError{Where + "." + Key, "expected an object"};
    }
  }
  if (Value.contains("components")) Actor.Components = Value["components"];
  if (Value.contains("variables")) Actor.Variables = Value["variables"];
  return Actor;
}

// An empty path means that no class was asked for and gives null without a message; an error is
// logged only for a path that fails to load.
UClass* LoadClassOrReport(const std::string& Path, const char* What) {
  if (Path.empty()) return nullptr;
  UClass* Class = StaticLoadClass(Path);
  if (!Class) UE_LOG("LogLoad", ELogVerbosity::Error, "Cannot load {} class '{}'", What, Path);
  return Class;
}

// Writes one instance variable through reflection.
void SetVariable(UObject* Object, const std::string& Name, const json& Value) {
  // An unknown name gives a null property, which fails each cast below and ends in the warning.
  FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
  void* Container = Object;
  bool bSet = false;
  // The property's type and the JSON type must both match. A float property takes whole numbers
  // too, so 2 is accepted, while an int property refuses 2.5.
  if (auto* Bool = dynamic_cast<FBoolProperty*>(Property); Bool && Value.is_boolean()) {
    Bool->SetPropertyValue(Container, Value.get<bool>());
    bSet = true;
  } else if (dynamic_cast<FFloatProperty*>(Property) && Value.is_number()) {
    *static_cast<float*>(Property->ContainerPtrToValuePtr(Container)) = Value.get<float>();
    bSet = true;
  } else if (dynamic_cast<FIntProperty*>(Property) && Value.is_number_integer()) {
    *static_cast<int32*>(Property->ContainerPtrToValuePtr(Container)) = Value.get<int32>();
    bSet = true;
  } else if (auto* Ref = dynamic_cast<FObjectProperty*>(Property); Ref && Value.is_string()) {
    // The string is the path of an object to load. It is stored only if it fits the property's
    // declared class, because the write itself goes through reflection, where the compiler checks
    // no types.
    UObject* Target = StaticLoadObject(nullptr, Value.get<std::string>());
    if (Target && (!Ref->PropertyClass || Target->IsA(Ref->PropertyClass))) {
      Ref->SetObjectPropertyValue(Container, Target);
      bSet = true;
    }
  }
  if (!bSet) {
    UE_LOG("LogLoad", ELogVerbosity::Warning, "{}: variable '{}' not set (unknown or wrong type)",
           Object->GetName(), Name);
  }
}

void ApplyComponentOverrides(AActor* Actor, const json& Components) {
  for (const auto& [Name, Overrides] : Components.items()) {
    auto* Component = Cast<UActorComponent>(Actor->GetDefaultSubobjectByName(FName(Name)));
    if (!Component || !Overrides.is_object()) {
      UE_LOG("LogLoad", ELogVerbosity::Warning, "{}: no component '{}'", Actor->GetName(), Name);
      continue;
    }
    if (Overrides.contains("tags") && Overrides["tags"].is_array()) {
      // The listed tags replace the component's own, so an empty list removes them. Entries that
      // are not strings are dropped without a message.
      Component->ComponentTags.clear();
      for (const json& Tag : Overrides["tags"]) {
        if (Tag.is_string()) Component->ComponentTags.emplace_back(Tag.get<std::string>());
      }
    }
    if (auto* Scene = Cast<USceneComponent>(Component)) {
      if (Overrides.contains("visible") && Overrides["visible"].is_boolean()) {
        Scene->SetVisibility(Overrides["visible"].get<bool>());
      }
      if (Overrides.contains("location")) {
        // Caught here because SpawnLevel has no handler: a bad location costs this one override
        // and not the rest of the level.
        try {
          Scene->RelativeLocation = ReadVector(Overrides["location"], Name);
        } catch (const FLevelError&) {
          UE_LOG("LogLoad", ELogVerbosity::Warning, "{}: bad location of '{}'", Actor->GetName(),
                 Name);
        }
      }
    }
  }
}

}  // namespace

// Accepts 1 to 64 letters, digits or underscores, so a name can hold no dot or path separator:
// "Cave_01" passes, "../Cave" does not.
bool IsSafeMapName(const std::string& Name) {
  if (Name.empty() || Name.size() > 64) return false;
  for (char C : Name) {
    // The cast matters because std::isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_') return false;
  }
  return true;
}

bool ReadLevelFile(const std::string& Path, FLevelDescription& OutLevel) {
  std::ifstream File(Path);
  if (!File) {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: cannot be read", Path);
    return false;
  }
  json Root;
  // Text that is not JSON is handled apart from the structure checks below, because the parser can
  // give a byte position but no place in the level's structure.
  try {
    Root = json::parse(File);
  } catch (const json::parse_error& Error) {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: malformed at byte {}: {}", Path, Error.byte,
           Error.what());
    return false;
  }
  try {
    if (!Root.is_object()) throw FLevelError{"(top)", "expected an object"};
    // Collected in a local and moved out only at the end, so after an error OutLevel still holds
    // what the caller passed in. Sections missing from the file keep the description's defaults.
    FLevelDescription Level;
    if (Root.contains("gameMode")) {
      const json& Mode = Root["gameMode"];
      if (!Mode.is_object()) throw FLevelError{"gameMode", "expected an object"};
      Level.PlayerControllerClass = ReadString(Mode, "playerController", "gameMode", false);
      Level.HUDClass = ReadString(Mode, "hud", "gameMode", false);
      Level.DefaultPawnClass = ReadString(Mode, "pawn", "gameMode", false);
    }
    if (Root.contains("playerStart")) {
      const json& Start = Root["playerStart"];
      if (!Start.is_object()) throw FLevelError{"playerStart", "expected an object"};
      if (Start.contains("location")) {
        Level.PlayerStartLocation = ReadVector(Start["location"], "playerStart.location");
      }
      if (Start.contains("rotation")) {
        Level.PlayerStartRotation = ReadRotator(Start["rotation"], "playerStart.rotation");
      }
    }
    if (Root.contains("actors")) {
      if (!Root["actors"].is_array()) throw FLevelError{"actors", "expected a list"};
      for (size_t Index = 0; Index < Root["actors"].size(); ++Index) {
        // The index goes into the error place, counting from 0.
        Level.Actors.push_back(
            ReadActor(Root["actors"][Index], "actors[" + std::to_string(Index) + "]"));
      }
    }
    if (Root.contains("streamingLevels")) {
      if (!Root["streamingLevels"].is_array())
        throw FLevelError{"streamingLevels", "expected a list"};
      for (const json& Name : Root["streamingLevels"]) {
        // One bad name rejects the whole file, as with the other structure errors.
        if (!Name.is_string() || !IsSafeMapName(Name.get<std::string>())) {
          throw FLevelError{"streamingLevels", "expected level names"};
        }
        Level.StreamingLevels.push_back(Name.get<std::string>());
      }
    }
    OutLevel = std::move(Level);
    return true;
  } catch (const FLevelError& Error) {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: {}: {}", Path, Error.Where, Error.What);
    return false;
  }
}

void SpawnLevel(UWorld& World, const FLevelDescription& Level) {
  // The game mode classes and the player start are set before the first actor is spawned. An empty
  // or unloadable path stores null, replacing a class set earlier.
  World.GameMode.PlayerControllerClass =
      LoadClassOrReport(Level.PlayerControllerClass, "player controller");
  World.GameMode.HUDClass = LoadClassOrReport(Level.HUDClass, "HUD");
  World.GameMode.DefaultPawnClass = LoadClassOrReport(Level.DefaultPawnClass, "pawn");
  World.PlayerStartLocation = Level.PlayerStartLocation;
  World.PlayerStartRotation = Level.PlayerStartRotation;
  for (const FPlacedActor& Placed : Level.Actors) {
    UClass* Class = LoadClassOrReport(Placed.ClassPath, "actor");
    // LoadClassOrReport has already logged a failed path, so the actor is skipped without a second
    // message.
    if (!Class) continue;
    FActorSpawnParameters Parameters;
    Parameters.Name = FName(Placed.Name);
    AActor* Actor = World.SpawnActor(Class, Placed.Location, Placed.Rotation, Parameters);
    if (!Actor) continue;
    // Tags from the file add to those the actor already has, without repeating one. Component tags
    // differ: there the file's list replaces the old one.
    for (FName Tag : Placed.Tags) {
      if (!Actor->ActorHasTag(Tag)) Actor->Tags.push_back(Tag);
    }
    // Overrides need the spawned actor, as they look up its default subobjects by name. Variables
    // are written last, after spawning and the component changes.
    ApplyComponentOverrides(Actor, Placed.Components);
    for (const auto& [Name, Value] : Placed.Variables.items()) SetVariable(Actor, Name, Value);
  }
}
