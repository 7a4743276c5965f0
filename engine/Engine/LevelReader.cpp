// Reading a level file into its description, with every fault placed in the file.

#include "Engine/LevelLoader.h"

#include <cctype>
#include <optional>

#include "Core/JsonFile.h"
#include "Core/Log.h"

using json = nlohmann::ordered_json;

namespace {

// Thrown while reading, with the place in the file that is wrong.
struct FLevelError {
  // The place is a path into the JSON, such as "actors[2].location", which the readers extend with
  // ".key" as they go deeper. ReadLevelFile logs it after the file's own path.
  std::string Where;
  std::string What;
};

// Turns an empty result into a throw, so a bad vector abandons the whole file. The spawner calls
// ReadLevelVector itself and loses just the one setting.
FVector ReadVector(const json& Value, const std::string& Where) {
  std::string Problem;
  const std::optional<FVector> Vector = ReadLevelVector(Value, Problem);
  if (!Vector) throw FLevelError{Where, Problem};
  return *Vector;
}

// Shares the vector's checks, then takes the numbers in the order pitch, yaw, roll: [0, 90, 0] is
// a yaw of 90.
FRotator ReadRotator(const json& Value, const std::string& Where) {
  const FVector V = ReadVector(Value, Where);
  return {V.X, V.Y, V.Z};
}

// The contains test must come first, since indexing a const json object with an absent key is
// undefined. An absent optional key gives an empty string, but a key that is present with another
// type, null included, is an error even when optional.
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
  if (Value.contains("scale")) Actor.Scale = ReadVector(Value["scale"], Where + ".scale");
  // Kept apart from the values because a given [0, 0, 0] must still overwrite the root's location,
  // while an absent one leaves the root as the class made it.
  Actor.bHasLocation = Value.contains("location");
  Actor.bHasRotation = Value.contains("rotation");
  Actor.bHasScale = Value.contains("scale");
  Actor.Where = Where;
  if (Value.contains("tags")) {
    if (!Value["tags"].is_array()) throw FLevelError{Where + ".tags", "expected a list"};
    for (const json& Tag : Value["tags"]) {
      if (!Tag.is_string()) throw FLevelError{Where + ".tags", "expected strings"};
      Actor.Tags.emplace_back(Tag.get<std::string>());
    }
  }
  // Just the outer shape is checked here. Which components and variables exist, and what they
  // accept, depends on the class, so the contents are copied as they are and checked in
  // FPlacedActorSettings.
  for (const char* Key : {"components", "variables"}) {
    if (Value.contains(Key) && !Value[Key].is_object()) {
      throw FLevelError{Where + "." + Key, "expected an object"};
    }
  }
  if (Value.contains("components")) Actor.Components = Value["components"];
  if (Value.contains("variables")) Actor.Variables = Value["variables"];
  return Actor;
}

}  // namespace

std::optional<FVector> ReadLevelVector(const json& Value, std::string& OutProblem) {
  // Exactly three elements pass: [1, 2] and [1, 2, 3, 4] are refused before a number is read.
  if (!Value.is_array() || Value.size() != 3) {
    OutProblem = "expected [x, y, z]";
    return std::nullopt;
  }
  float Axes[3];
  for (size_t Axis = 0; Axis < 3; ++Axis) {
    const std::optional<float> Number = JsonFloat(Value[Axis]);
    if (!Number) {
      OutProblem = "expected [x, y, z] of finite numbers in range";
      return std::nullopt;
    }
    Axes[Axis] = *Number;
  }
  return FVector{Axes[0], Axes[1], Axes[2]};
}

bool IsSafeMapName(const std::string& Name) {
  if (Name.empty() || Name.size() > 64) return false;
  for (char C : Name) {
    // Dots and slashes fail, so "../other" is refused. The cast matters because isalnum is
    // undefined for a negative char.
    if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_') return false;
  }
  return true;
}

bool ReadLevelFile(const std::string& Path, FLevelDescription& OutLevel) {
  json Root;
  std::string Error;
  if (!ReadJsonFile(Path, Root, Error)) {
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: {}", Path, Error);
    return false;
  }
  try {
    if (!Root.is_object()) throw FLevelError{"(top)", "expected an object"};
    FLevelDescription Level;
    Level.SourcePath = Path;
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
        Level.Actors.push_back(
            ReadActor(Root["actors"][Index], "actors[" + std::to_string(Index) + "]"));
      }
    }
    if (Root.contains("streamingLevels")) {
      if (!Root["streamingLevels"].is_array())
        throw FLevelError{"streamingLevels", "expected a list"};
      for (const json& Name : Root["streamingLevels"]) {
        // The type test guards the get, which would otherwise throw a json exception that the
        // handler below does not catch.
        if (!Name.is_string() || !IsSafeMapName(Name.get<std::string>())) {
          throw FLevelError{"streamingLevels", "expected level names"};
        }
        Level.StreamingLevels.push_back(Name.get<std::string>());
      }
    }
    // Level is filled locally and moved out last, so OutLevel is untouched whenever this returns
    // false.
    OutLevel = std::move(Level);
    return true;
  } catch (const FLevelError& Error) {
    // The first fault ends the reading: one malformed entry costs the whole level and logs a
    // single line.
    UE_LOG("LogLoad", ELogVerbosity::Error, "{}: {}: {}", Path, Error.Where, Error.What);
    return false;
  }
}
