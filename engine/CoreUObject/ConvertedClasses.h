#pragma once
// Registries of converted classes (filled during static initialisation, read by the loader),
// the dependency records they list, and loading of objects and classes by path.

#include <functional>
#include <string>

#include "CoreUObject/Class.h"

class UPackage;

// One row of a module's asset dependency table: five names.
struct AssetDependencyEntry {
  FName PackageName;
  FName ObjectName;
  FName ClassPackageName;
  FName ClassName;
  FName OuterName;
};

// Four ordering flags between a listed object and an export (bits 0 to 3).
struct DependencyType {
  uint8 Bits = 0;
  bool SerializeBeforeSerialize() const { return Bits & 0x01; }
  bool CreateBeforeSerialize() const { return Bits & 0x02; }
  bool SerializeBeforeCreate() const { return Bits & 0x04; }
  bool CreateBeforeCreate() const { return Bits & 0x08; }
};

struct CompactDependency {
  int16 TableIndex = -1;
  DependencyType ClassDependency;
  DependencyType CDODependency;
};

struct ClassDependencyEntry {
  AssetDependencyEntry ObjectRef;
  DependencyType ClassDependency;
  DependencyType CDODependency;
  int16 TableIndex = -1;
};

using DependencyListerType = void (*)(TArray<ClassDependencyEntry>&);

// Builds the package name from folder and short name ("/" between them) and makes the names.
void FillAssetDependencyEntry(AssetDependencyEntry& Entry, const char* PackageFolder,
                              const char* ShortPackageName, const char* ObjectName,
                              const char* ClassPackageName, const char* ClassName,
                              const char* OuterName);

// Package path -> the lister of that package's dependencies.
struct NativizedDependencyRegistry {
  std::unordered_map<FName, DependencyListerType> Listers;
};
NativizedDependencyRegistry& GetNativizedDependencyRegistry();
void RegisterDependencyLister(NativizedDependencyRegistry& Registry, FName PackagePath,
                              DependencyListerType Lister);

// Package path -> name of the converted class (or enumeration) inside it.
struct NativizedClassNameMap {
  std::unordered_map<FName, FName> Pairs;
};
NativizedClassNameMap& GetNativizedClassNameMap();
// Adds or replaces the pair; OutElement receives the stored value.
void NameMapAdd(NativizedClassNameMap& Map, FName* OutElement, const std::pair<FName, FName>& Pair,
                bool* bOutAlreadyPresent);

using SearchableValuesCallbackType = void (*)(std::unordered_map<FName, FName>&);

struct DynamicClassRecord {
  UClass* (*ConstructFn)() = nullptr;
  UClass* (*GetterFn)() = nullptr;
  FName ClassName;
  FName PackagePath;
  std::unordered_map<FName, FName> SearchableValues;
};
// Object path -> construction record.
std::unordered_map<FName, DynamicClassRecord>& GetDynamicClassTable();

// An export announced to the loader for a converted package.
struct ConvertedPackageExport {
  FName ObjectName;
  bool bAdded = true;
  bool bConverted = true;
  UClass* (*MakeFn)() = nullptr;
};
std::unordered_map<FName, TArray<ConvertedPackageExport>>& GetConvertedPackageExports();

// Files a converted class for construction on first request under its object path, and
// announces the class and its default object as exports of its package.
void RegisterDynamicClass(UClass* (*ConstructFn)(), UClass* (*GetterFn)(), const char* ClassName,
                          const char* PackagePath, bool bIsDynamic, const char* ObjectPath,
                          SearchableValuesCallbackType SearchableValuesCallback);
// Converted enumerations are filed with a getter only.
void RegisterDynamicEnum(UObject* (*GetterFn)(), const char* EnumName, const char* PackagePath,
                         const char* ObjectPath);
std::unordered_map<FName, UObject* (*)()>& GetDynamicEnumTable();

// "/Path/Pkg.Name" -> "/Path/Pkg"; empty when the text has no "." after its last "/".
std::string PackagePathFromObjectPath(const std::string& ObjectPath);

// Constructs (through its construct function) the converted class filed under the object path.
UClass* ConstructDynamicClass(const std::string& ObjectPath);

// Loads a converted class's package: imports from its dependency list (None records dropped),
// referenced converted classes constructed first, then the class built. Its initialiser (the
// templates: widget trees, components, timelines) runs once, when its first instance is made
// (UClass::PrepareForInstances). Null when the package path is not a converted class.
UClass* LoadConvertedClassPackage(FName PackagePath);

// The content loader that the engine installs: loads a content object by object path. Returns
// the loader it replaces, so that a caller installing its own for a while can put it back.
// SourcePath names the file the content comes from, for messages about its entries.
using ContentLoaderType = std::function<UObject*(const std::string& ObjectPath)>;
ContentLoaderType SetContentLoader(ContentLoaderType Loader, std::string SourcePath = {});
// The loader installed, and the file its content comes from. Engine state (Launch/EngineState.h).
ContentLoaderType& ContentLoader();
std::string& ContentSourcePath();

// Loads an object by object path: converted classes first, then content. Null (with a
// warning) when nothing of that path exists.
UObject* StaticLoadObject(UClass* Class, const std::string& ObjectPath);
UClass* StaticLoadClass(const std::string& ObjectPath);

// Fills a class's used-asset list from its lister, one element per entry: null for a None
// object name or an object that fails to load.
void ResolveClassUsedAssets(UDynamicClass* Class, DependencyListerType Lister);

// Builds the class's garbage-collection data; nothing is needed by this engine.
void AssembleReferenceTokenStream(UClass* Class, bool bForce = false);
