#pragma once
// Levels as content: content/Maps/<name>.json read into a description, then spawned.

#include <nlohmann/json.hpp>
#include <string>

#include "Core/Math.h"
#include "CoreUObject/Object.h"

class UWorld;

struct FPlacedActor {
  std::string ClassPath;
  std::string Name;
  FVector Location;
  FRotator Rotation;
  TArray<FName> Tags;
  // Component name -> overrides: "tags", "visible", "collision", "mesh", "materials".
  nlohmann::json Components = nlohmann::json::object();
  // Instance variables by reflected name: numbers, bools, names and object or class paths.
  nlohmann::json Variables = nlohmann::json::object();
};

struct FLevelDescription {
  std::string PlayerControllerClass;
  std::string HUDClass;
  std::string DefaultPawnClass;
  FVector PlayerStartLocation;
  FRotator PlayerStartRotation;
  TArray<FPlacedActor> Actors;
  TArray<std::string> StreamingLevels;
};

// Map names are plain identifiers, so that no name can reach outside the Maps folder.
bool IsSafeMapName(const std::string& Name);

// Reads and checks a level file; false (with an error naming the file and the place) when it
// is malformed.
bool ReadLevelFile(const std::string& Path, FLevelDescription& OutLevel);

// Sets the world's game mode and spawns the placed actors. Actors whose class cannot be loaded
// are reported and skipped.
void SpawnLevel(UWorld& World, const FLevelDescription& Level);
