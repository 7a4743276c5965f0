/*
 * Reads a JSON catalogue of assets and builds engine objects from its entries on demand.
 * LoadFromFile checks the document and keeps the parsed entries by object path, without creating
 * any object. Load looks a path up, returns the object if it already exists, and otherwise has
 * Make construct it and fill in the fields its class supports. Created objects are held in
 * LoadedObjects, which AddReferencedObjects reports to the garbage collector.
 */
#include "Engine/AssetCatalogue.h"

#include <cmath>
#include "Core/JsonFile.h"
#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Package.h"
#include "Engine/Assets.h"
#include "MediaAssets/MediaPlayer.h"
#include "MediaAssets/MediaSource.h"

using nlohmann::json;

namespace {

// Pairs the class name used in the JSON with a getter, which is called only when that name
// matches.
struct FContentClass {
  const char* Name;
  UClass* (*Getter)();
};

// The content classes that a catalogue entry may name.
const FContentClass ContentClasses[] = {
    {"Texture2D", &UTexture2D::StaticClass},
    {"TextureCube", &UTextureCube::StaticClass},
    {"Font", &UFont::StaticClass},
    {"SoundCue", &USoundCue::StaticClass},
    {"SoundWave", &USoundWave::StaticClass},
    {"FileMediaSource", &UFileMediaSource::StaticClass},
    {"MediaPlayer", &UMediaPlayer::StaticClass},
    {"SoundClass", &USoundClass::StaticClass},
    {"Material", &UMaterial::StaticClass},
    {"MaterialInstanceConstant", &UMaterialInstanceConstant::StaticClass},
    {"StaticMesh", &UStaticMesh::StaticClass},
    {"CurveLinearColor", &UCurveLinearColor::StaticClass},
};

// The match is exact and case-sensitive. LoadFromFile refuses entries for which this returns null,
// and Make relies on that.
UClass* FindContentClass(const std::string& Name) {
  for (const FContentClass& Entry : ContentClasses) {
    if (Name == Entry.Name) return Entry.Getter();
  }
  return nullptr;
}

// A duration in seconds: finite, not negative, in float range; anything else reads as 0.
float ReadSeconds(const json& Entry, const char* Key) {
  if (!Entry.contains(Key) || !Entry[Key].is_number()) return 0;
  const double Seconds = Entry[Key].get<double>();
  // The range is tested on the double, before the cast: 2.5 stays 2.5, while -1 and 1e9 both give
  // 0.
  return std::isfinite(Seconds) && Seconds >= 0 && Seconds < 1e9 ? float(Seconds) : 0.0f;
}

bool ReadPoint(const json& Value, FVector& Out) {
  if (!Value.is_array() || Value.size() != 3) return false;
  float Coordinates[3];
  for (size_t Axis = 0; Axis < 3; ++Axis) {
    if (!Value[Axis].is_number()) return false;
    const double Number = Value[Axis].get<double>();
    // The limit lies below the largest float, about 3.4e38, so the cast cannot overflow.
    if (!std::isfinite(Number) || std::fabs(Number) > 1e30) return false;
    Coordinates[Axis] = float(Number);
  }
  // Out is written only once all three numbers have passed, so [1, 2, "x"] leaves it untouched.
  Out = {Coordinates[0], Coordinates[1], Coordinates[2]};
  return true;
}

// "bounds": [[min], [max]], finite, min not above max on any axis.
bool ReadBounds(const json& Entry, FVector& Min, FVector& Max) {
  // The key must exist, because indexing a const json object with a missing key is undefined; both
  // callers test contains first. Min may already be written when the maximum fails, so the outputs
  // count only on true. Equal corners pass, which allows a flat mesh.
  const json& Bounds = Entry["bounds"];
  return Bounds.is_array() && Bounds.size() == 2 && ReadPoint(Bounds[0], Min) &&
         ReadPoint(Bounds[1], Max) && Min.X <= Max.X && Min.Y <= Max.Y && Min.Z <= Max.Z;
}

// "slots": [{"name": ..., "material": ...}], "bounds": [[min], [max]].
void ReadMesh(UStaticMesh& Mesh, const json& Entry) {
  if (Entry.contains("slots") && Entry["slots"].is_array()) {
    for (const json& Slot : Entry["slots"]) {
      UStaticMesh::FStaticMaterial Material;
      if (Slot.is_object() && Slot.contains("name") && Slot["name"].is_string()) {
        Material.MaterialSlotName = FName(Slot["name"].get<std::string>());
      }
      if (Slot.is_object() && Slot.contains("material") && Slot["material"].is_string()) {
        Material.MaterialInterface = Cast<UMaterialInterface>(
            StaticLoadObject(nullptr, Slot["material"].get<std::string>()));
      }
      // A malformed slot is still added, with its defaults, so later slots keep their index.
      Mesh.StaticMaterials.push_back(Material);
    }
  }
  FVector Min, Max;
  if (Entry.contains("bounds") && ReadBounds(Entry, Min, Max)) {
    Mesh.BoundsMin = Min;
    Mesh.BoundsMax = Max;
    Mesh.bHasBounds = true;
  }
}

}  // namespace

bool FAssetCatalogue::LoadFromFile(const std::string& Path) {
  json Root;
  std::string Error;
  if (!ReadJsonFile(Path, Root, Error)) {
    UE_LOG("LogAssets", ELogVerbosity::Error, "{}: {}", Path, Error);
    return false;
  }
  if (!Root.is_object() || !Root.contains("assets") || !Root["assets"].is_object()) {
    UE_LOG("LogAssets", ELogVerbosity::Error, "{}: expected {{\"assets\": {{...}}}}", Path);
    return false;
  }
  json& Assets = Root["assets"];
  // Entries are gathered in a local map and replace the member only at the end, so a failed load
  // leaves the earlier catalogue as it was.
  std::unordered_map<std::string, json> Read;
  Read.reserve(Assets.size());
  for (auto& [ObjectPath, Entry] : Assets.items()) {
    const bool bPathOk = !PackagePathFromObjectPath(ObjectPath).empty();
    // For an entry that is not an object, end() stands for "not found", so the test below stops
    // before it reads the iterator.
    const auto Class = Entry.is_object() ? Entry.find("class") : Entry.end();
    const bool bClassOk = Class != Entry.end() && Class->is_string() &&
                          FindContentClass(Class->get_ref<const std::string&>());
    // One bad path or class rejects the whole document, whereas bad mesh bounds further down only
    // cause a warning.
    if (!bPathOk || !bClassOk) {
      UE_LOG("LogAssets", ELogVerbosity::Error, "{}: asset '{}': {}", Path, ObjectPath,
             bPathOk ? "unknown or missing class" : "not an object path");
      return false;
    }
    FVector Min, Max;
    if (Entry["class"] == "StaticMesh" && Entry.contains("bounds") &&
        !ReadBounds(Entry, Min, Max)) {
      UE_LOG("LogAssets", ELogVerbosity::Warning,
             "{}: asset '{}': bounds must be [[x, y, z], [x, y, z]] of finite numbers, the first "
             "not above the second; the mesh loads without bounds, so nothing of it can be "
             "clicked",
             Path, ObjectPath);
    }
    // The parsed entry is moved, not copied: the document is thrown away after.
    Read.emplace(ObjectPath, std::move(Entry));
  }
  Entries = std::move(Read);
  return true;
}

UObject* FAssetCatalogue::Load(const std::string& ObjectPath) {
  auto It = Entries.find(ObjectPath);
  if (It == Entries.end()) return nullptr;
  const std::string PackagePath = PackagePathFromObjectPath(ObjectPath);
  UPackage* Package = FindOrCreateTypePackage(PackagePath.c_str());
  // The + 1 skips the separator after the package path: for "/Game/UI/Icon.Icon" with the package
  // "/Game/UI/Icon" of 13 characters, the name starts at index 14 and is "Icon".
  const FName Name(ObjectPath.substr(PackagePath.size() + 1));
  // Searching before constructing makes repeated loads of a path share one object while it can
  // still be found.
  if (UObject* Existing = StaticFindObjectFast(nullptr, Package, Name)) return Existing;
  return Make(ObjectPath, It->second);
}

void FAssetCatalogue::AddReferencedObjects(FReferenceCollector& Collector) {
  Collector.AddReferencedList(LoadedObjects);
}

// Expects an entry that passed LoadFromFile: the class is read as a string and looked up with no
// further check.
UObject* FAssetCatalogue::Make(const std::string& ObjectPath, const json& Entry) {
  const std::string PackagePath = PackagePathFromObjectPath(ObjectPath);
  UPackage* Package = FindOrCreateTypePackage(PackagePath.c_str());
  UClass* Class = FindContentClass(Entry["class"].get<std::string>());
  UObject* Object =
      StaticConstructObject(Class, Package, FName(ObjectPath.substr(PackagePath.size() + 1)),
                            RF_Public | RF_WasLoaded | RF_LoadCompleted);
  // The object is listed before its fields are filled, because ReadMesh can load materials in the
  // meantime and the new mesh should already be reported if a collection runs.
  if (Object) LoadedObjects.push_back(Object);
  // An object that matches none of these branches keeps the values it was constructed with.
  if (auto* Texture = Cast<UTexture2D>(Object)) {
    if (Entry.contains("size") && Entry["size"].is_array() && Entry["size"].size() == 2) {
      const std::optional<int32_t> X = JsonInteger<int32_t>(Entry["size"][0]);
      const std::optional<int32_t> Y = JsonInteger<int32_t>(Entry["size"][1]);
      // The size is taken as a pair: if either number does not read as an int32, both fields stay
      // unchanged.
      if (X && Y) {
        Texture->SizeX = *X;
        Texture->SizeY = *Y;
      }
    }
  } else if (auto* Font = Cast<UFont>(Object)) {
    if (Entry.contains("typefaces") && Entry["typefaces"].is_array()) {
      for (const json& Face : Entry["typefaces"]) {
        if (Face.is_string()) Font->Typefaces.emplace_back(Face.get<std::string>());
      }
    }
  } else if (auto* Mesh = Cast<UStaticMesh>(Object)) {
    ReadMesh(*Mesh, Entry);
  } else if (auto* Sound = Cast<USoundBase>(Object)) {
    Sound->Duration = ReadSeconds(Entry, "duration");
    // A missing or non-boolean value sets looping to false, unlike the media player flags below,
    // which then keep their defaults.
    Sound->bLooping =
        Entry.contains("looping") && Entry["looping"].is_boolean() && Entry["looping"].get<bool>();
  } else if (auto* Source = Cast<UFileMediaSource>(Object)) {
    if (Entry.contains("filePath") && Entry["filePath"].is_string()) {
      Source->FilePath = Entry["filePath"].get<std::string>();
    }
    Source->Duration = ReadSeconds(Entry, "duration");
  } else if (auto* Player = Cast<UMediaPlayer>(Object)) {
    // Each JSON key is paired with a pointer to the member it sets, so another boolean option
    // needs only another pair.
    for (const auto& [Key, Member] :
         {std::pair{"playOnOpen", &Player->PlayOnOpen}, std::pair{"loop", &Player->bLoop}}) {
      if (Entry.contains(Key) && Entry[Key].is_boolean()) *Member = Entry[Key].get<bool>();
    }
  }
  return Object;
}
