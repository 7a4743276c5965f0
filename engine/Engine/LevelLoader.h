#pragma once
// Levels as content: content/Maps/<name>.json read into a description (LevelReader.cpp), then
// spawned (LevelSpawner.cpp).
//
// A level file (the persistent level or a streaming sublevel; a sublevel's game mode and player
// start are ignored):
//
//   {
//     "gameMode": {"playerController": PATH, "hud": PATH, "pawn": PATH},
//     "playerStart": {"location": [x, y, z], "rotation": [pitch, yaw, roll]},
//     "streamingLevels": ["navigazione01_giorno", ...],   // sublevel names = map files
//     "actors": [ACTOR, ...]
//   }
//
// ACTOR: {"class": PATH, "name": "...", "location": V, "rotation": R, "scale": V,
//         "tags": ["interazione", ...],            // added to the class's actor tags
//         "components": {NAME: COMPONENT, ...},
//         "variables": {NAME: VALUE, ...}}
// PATH is a converted class ("/Game/.../musica.musica_C"), an engine class
// ("/Script/Engine.Actor") or a catalogue object ("/Game/.../a_armadio_antadx.a_armadio_antadx").
//
// COMPONENT, for a component the class made (by its name) or a new one ("class" given). A new
// component attaches to "attachTo", else to the root; with no root it becomes the root.
// Components are settled in file order, so a parent comes before its children:
//   {"class": "StaticMeshComponent" | "SceneComponent" | "BillboardComponent" |
//             "SpotLightComponent" | "AudioComponent" | "MediaSoundComponent",
//    "attachTo": NAME,
//    "location": V, "rotation": R, "scale": V,        // relative to the parent
//    "tags": [...],                                    // added to the component's tags
//    "visible": true | false,
//    "collision": PROFILE | "NoCollision" | "QueryOnly" | "PhysicsOnly" | "QueryAndPhysics",
//    "mesh": PATH, "materials": [PATH | null, ...],  // null keeps that slot as it is
//    "sound": PATH,                                    // audio components
//    "mediaPlayer": PATH,                              // media sound components
//    "light": {"intensity": N, "color": [r, g, b], "innerConeAngle": N,
//              "outerConeAngle": N, "attenuationRadius": N}}   // spot lights
//
// Tags, of an actor or a component, are added to the ones the class gives, each once: a level
// can tag what the class made but never takes a class's tag away.
//
// VALUE is written through the reflected variable of that name, by its type: bool; int and byte
// (whole numbers in range); float (finite, in range); name (a string); class reference (a class
// path, a subclass of the variable's class; null clears it); object reference (an object path
// of the catalogue, of the variable's class; null clears it).
//
// A setting that cannot be applied is one error naming the file and the place
// ("actors[2].variables.Attivo Sempre?"), and the rest of the level loads. Spawning follows the
// engine's order: constructor, these settings, the post-load step, component registration and
// timelines, the class's component delegate bindings, BeginPlay.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Core/Math.h"
#include "CoreUObject/Object.h"

class UWorld;
class AActor;

struct FPlacedActor {
  std::string ClassPath;
  std::string Name;
  FVector Location;
  FRotator Rotation;
  FVector Scale{1, 1, 1};
  // Which of the three the level gives; only those are set on the root.
  bool bHasLocation = false, bHasRotation = false, bHasScale = false;
  TArray<FName> Tags;
  // Component name -> settings, as in the format above, in file order.
  nlohmann::ordered_json Components = nlohmann::ordered_json::object();
  // Instance variables by reflected name, in file order.
  nlohmann::ordered_json Variables = nlohmann::ordered_json::object();
  // "actors[N]", for errors.
  std::string Where;
};

struct FLevelDescription {
  // The file the level came from, for errors.
  std::string SourcePath;
  std::string PlayerControllerClass;
  std::string HUDClass;
  std::string DefaultPawnClass;
  FVector PlayerStartLocation;
  FRotator PlayerStartRotation;
  TArray<FPlacedActor> Actors;
  TArray<std::string> StreamingLevels;
};

// [x, y, z] of finite numbers that a float holds; nothing, with what is wrong, otherwise.
std::optional<FVector> ReadLevelVector(const nlohmann::ordered_json& Value,
                                       std::string& OutProblem);

// Map names are plain identifiers, so that no name can reach outside the Maps folder.
bool IsSafeMapName(const std::string& Name);

// Reads and checks a level file; false (with an error naming the file and the place) when it
// is malformed.
bool ReadLevelFile(const std::string& Path, FLevelDescription& OutLevel);

// Sets the world's game mode, lists the streaming sublevels (files beside the level's) and spawns
// the placed actors. A game-mode class that cannot be loaded or is of the wrong kind is reported
// and left unset (the engine's default stands in); an actor whose class cannot be loaded or is no
// actor class, or whose name the world already has, is reported and skipped. Each report names
// the file and the entry.
void SpawnLevel(UWorld& World, const FLevelDescription& Level);
// Spawns the level's placed actors into the world, in file order; the ones spawned, in order.
TArray<AActor*> SpawnPlacedActors(UWorld& World, const FLevelDescription& Level);
