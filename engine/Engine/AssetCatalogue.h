#pragma once
// The asset catalogue: every content object the system loads, by object path, read from
// content/assets.json. Objects are made on first load.

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreUObject/Object.h"

class FReferenceCollector;

class FAssetCatalogue {
 public:
  // Reads the catalogue; false (with an error naming the file and place) when it is malformed.
  bool LoadFromFile(const std::string& Path);
  bool Contains(const std::string& ObjectPath) const { return Entries.count(ObjectPath) != 0; }
  int32_t Num() const { return int32_t(Entries.size()); }
  // Every object path listed, in no particular order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> Out;
    for (const auto& Entry : Entries) Out.push_back(Entry.first);
    return Out;
  }
  // The object of that path, made on first request; null when the catalogue does not list it.
  UObject* Load(const std::string& ObjectPath);
  // Drops a path, as a missing asset would be.
  void Remove(const std::string& ObjectPath) { Entries.erase(ObjectPath); }
  // The objects it made stay loaded while the catalogue lasts.
  void AddReferencedObjects(FReferenceCollector& Collector);

 private:
  UObject* Make(const std::string& ObjectPath, const nlohmann::json& Entry);
  std::unordered_map<std::string, nlohmann::json> Entries;
  TArray<UObject*> LoadedObjects;
};
