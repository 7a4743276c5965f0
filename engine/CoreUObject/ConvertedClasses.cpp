/*
 * Keeps process-wide tables of converted classes and enumerations, keyed by path, and turns object
 * paths into live objects. Registration files names and function pointers; the class itself is
 * built when a load asks for it. StaticLoadObject tries a converted class, then an enumeration
 * getter, then the installed content loader, and checks the type last. Loading a class package
 * records its imports and loads the converted classes it lists before running its own construct
 * function, while ResolveClassUsedAssets sends each named asset back through StaticLoadObject.
 */
#include "CoreUObject/ConvertedClasses.h"

#include <utility>

#include "Core/Log.h"
#include "CoreUObject/Package.h"

void FillAssetDependencyEntry(AssetDependencyEntry& Entry, const char* PackageFolder,
                              const char* ShortPackageName, const char* ObjectName,
                              const char* ClassPackageName, const char* ClassName,
                              const char* OuterName) {
  const std::string Folder = PackageFolder ? PackageFolder : "";
  const std::string Short = ShortPackageName ? ShortPackageName : "";
  // Two empty parts give an empty name rather than "/". Otherwise the slash is put in even when
  // one part is empty: "/Game/UI" and "Menu" give "/Game/UI/Menu", an empty folder and "Menu" give
  // "/Menu".
  Entry.PackageName = FName(Folder.empty() && Short.empty() ? std::string() : Folder + "/" + Short);
  Entry.ObjectName = FName(ObjectName);
  Entry.ClassPackageName = FName(ClassPackageName);
  Entry.ClassName = FName(ClassName);
  Entry.OuterName = FName(OuterName);
}

NativizedDependencyRegistry& GetNativizedDependencyRegistry() {
  // Built on the first call, so a registration that runs during static initialisation finds it
  // ready whatever order the source files initialise in.
  static NativizedDependencyRegistry Registry;
  return Registry;
}

void RegisterDependencyLister(NativizedDependencyRegistry& Registry, FName PackagePath,
                              DependencyListerType Lister) {
  Registry.Listers[PackagePath] = Lister;
}

NativizedClassNameMap& GetNativizedClassNameMap() {
  static NativizedClassNameMap Map;
  return Map;
}

void NameMapAdd(NativizedClassNameMap& Map, FName* OutElement, const std::pair<FName, FName>& Pair,
                bool* bOutAlreadyPresent) {
  // A repeated key takes the new value, and bOutAlreadyPresent is then true although the old value
  // is gone.
  auto [It, bInserted] = Map.Pairs.insert_or_assign(Pair.first, Pair.second);
  if (OutElement) *OutElement = It->second;
  if (bOutAlreadyPresent) *bOutAlreadyPresent = !bInserted;
}

std::unordered_map<FName, DynamicClassRecord>& GetDynamicClassTable() {
  static std::unordered_map<FName, DynamicClassRecord> Table;
  return Table;
}

std::unordered_map<FName, TArray<ConvertedPackageExport>>& GetConvertedPackageExports() {
  static std::unordered_map<FName, TArray<ConvertedPackageExport>> Exports;
  return Exports;
}

std::unordered_map<FName, UObject* (*)()>& GetDynamicEnumTable() {
  static std::unordered_map<FName, UObject* (*)()> Table;
  return Table;
}

std::string PackagePathFromObjectPath(const std::string& ObjectPath) {
  const size_t Dot = ObjectPath.rfind('.');
  const size_t Slash = ObjectPath.rfind('/');
  // A dot before the last slash belongs to a folder name: "/Game/V1.2/Menu" gives an empty path,
  // while "/Game/Menu.Menu_C" gives "/Game/Menu".
  if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return {};
  return ObjectPath.substr(0, Dot);
}

void RegisterDynamicClass(UClass* (*ConstructFn)(), UClass* (*GetterFn)(), const char* ClassName,
                          const char* PackagePath, bool, const char* ObjectPath,
                          SearchableValuesCallbackType SearchableValuesCallback) {
  DynamicClassRecord Record;
  Record.ConstructFn = ConstructFn;
  Record.GetterFn = GetterFn;
  Record.ClassName = FName(ClassName);
  Record.PackagePath = FName(PackagePath);
  if (SearchableValuesCallback) SearchableValuesCallback(Record.SearchableValues);
  GetDynamicClassTable()[FName(ObjectPath)] = std::move(Record);

  const std::string Package = PackagePathFromObjectPath(ObjectPath);
  auto& Exports = GetConvertedPackageExports()[FName(Package)];
  // Registering again under the same package replaces its exports instead of adding to them, so
  // the list holds just the pair from the latest call.
  Exports.clear();
  Exports.push_back({FName(ClassName), true, true, ConstructFn});
  Exports.push_back({FName(std::string("Default__") + ClassName), true, true, ConstructFn});
}

void RegisterDynamicEnum(UObject* (*GetterFn)(), const char*, const char*, const char* ObjectPath) {
  GetDynamicEnumTable()[FName(ObjectPath)] = GetterFn;
}

UClass* ConstructDynamicClass(const std::string& ObjectPath) {
  auto& Table = GetDynamicClassTable();
  auto It = Table.find(FName(ObjectPath));
  if (It == Table.end() || !It->second.ConstructFn) return nullptr;
  return It->second.ConstructFn();
}

namespace {
// The record's class is the object's class or one of its bases.
bool IsOfRecordClass(const UObject& Object, FName RecordClass) {
  // Compares names, not class pointers, because a dependency record holds only the name of the
  // class it expects.
  for (const UClass* Class = Object.GetClass(); Class; Class = Class->GetSuperClass()) {
    if (Class->GetFName() == RecordClass) return true;
  }
  return false;
}
}  // namespace

ContentLoaderType SetContentLoader(ContentLoaderType Loader, std::string SourcePath) {
  // The source path is replaced on every call but not returned, so putting an earlier loader back
  // needs its path passed again, or the path becomes empty.
  ContentSourcePath() = std::move(SourcePath);
  return std::exchange(ContentLoader(), std::move(Loader));
}

UClass* LoadConvertedClassPackage(FName PackagePath) {
  const auto& NameMap = GetNativizedClassNameMap().Pairs;
  auto NameIt = NameMap.find(PackagePath);
  if (NameIt == NameMap.end()) return nullptr;
  // For package "/Game/Menu" mapped to "Menu_C" the key is "/Game/Menu.Menu_C". A mapped name with
  // no class record, such as an enumeration, ends in null here.
  const std::string ObjectPath = PackagePath.ToString() + "." + NameIt->second.ToString();
  auto& Table = GetDynamicClassTable();
  auto RecordIt = Table.find(FName(ObjectPath));
  if (RecordIt == Table.end()) return nullptr;

  UPackage* Package = FindOrCreateTypePackage(PackagePath.ToString().c_str());
  if (!Package->bIsConvertedClassPackage) {
    // Set before the dependencies are walked, which ends cycles: if A lists B and B lists A, the
    // inner load of A skips this block and goes straight to its construct function. That function
    // therefore runs again when the outer load finishes, and must accept repeated calls.
    Package->bIsConvertedClassPackage = true;
    const auto& Listers = GetNativizedDependencyRegistry().Listers;
    if (auto ListerIt = Listers.find(PackagePath); ListerIt != Listers.end()) {
      TArray<ClassDependencyEntry> Dependencies;
      ListerIt->second(Dependencies);
      for (const ClassDependencyEntry& Entry : Dependencies) {
        if (Entry.ObjectRef.ObjectName.IsNone()) continue;
        Package->Imports.push_back({Entry.ObjectRef.ObjectName, Entry.ObjectRef.ClassPackageName,
                                    Entry.ObjectRef.ClassName, Entry.ObjectRef.PackageName});
        if (Entry.ObjectRef.ClassName == FName("DynamicClass")) {
          LoadConvertedClassPackage(Entry.ObjectRef.PackageName);
        }
      }
    }
  }
  return RecordIt->second.ConstructFn();
}

UObject* StaticLoadObject(UClass* Class, const std::string& ObjectPath) {
  const std::string PackagePath = PackagePathFromObjectPath(ObjectPath);
  UObject* Object = nullptr;
  if (!PackagePath.empty()) {
    if (UClass* Converted = LoadConvertedClassPackage(FName(PackagePath))) {
      // The package's class may not be the object asked for: "/Game/Menu.Other" still constructs
      // Menu_C, whose path differs, so the search goes on.
      if (ObjectPath == Converted->GetPathName()) Object = Converted;
    }
  }
  if (!Object) {
    if (auto Enum = GetDynamicEnumTable().find(FName(ObjectPath));
        Enum != GetDynamicEnumTable().end()) {
      Object = Enum->second();
    }
  }
  if (!Object && ContentLoader()) Object = ContentLoader()(ObjectPath);
  if (!Object) {
    UE_LOG("LogUObjectGlobals", ELogVerbosity::Warning, "Failed to find object '{}'", ObjectPath);
    return nullptr;
  }
  if (Class && !Object->IsA(Class)) {
    UE_LOG("LogUObjectGlobals", ELogVerbosity::Warning, "Object '{}' is not a {}", ObjectPath,
           Class->GetName());
    return nullptr;
  }
  return Object;
}

UClass* StaticLoadClass(const std::string& ObjectPath) {
  return static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), ObjectPath));
}

void ResolveClassUsedAssets(UDynamicClass* Class, DependencyListerType Lister) {
  if (!Class || !Lister) return;
  TArray<ClassDependencyEntry> Entries;
  Lister(Entries);
  Class->UsedAssets.clear();
  Class->UsedAssets.reserve(Entries.size());
  for (const ClassDependencyEntry& Entry : Entries) {
    if (Entry.ObjectRef.ObjectName.IsNone()) {
      // Positions must match the lister's: entries A, None, C give A, null, C. Dropping the gap
      // would shift C to index 1.
      Class->UsedAssets.push_back(nullptr);
      continue;
    }
    const std::string Path =
        Entry.ObjectRef.PackageName.ToString() + "." + Entry.ObjectRef.ObjectName.ToString();
    UObject* Asset = StaticLoadObject(nullptr, Path);
    // A content entry of another kind than the class uses it as would make its handlers do
    // nothing without a word.
    if (Asset && !Asset->IsA<UClass>() && !IsOfRecordClass(*Asset, Entry.ObjectRef.ClassName)) {
      UE_LOG("LogUObjectGlobals", ELogVerbosity::Error,
             "{}: asset '{}' is a {}, but {} uses it as a {}: what uses it does nothing",
             ContentSourcePath().empty() ? std::string("content") : ContentSourcePath(), Path,
             Asset->GetClass()->GetName(), Class->GetName(), Entry.ObjectRef.ClassName.ToString());
    }
    // Stored even after the mismatch error, and as null when the load failed, so the index still
    // matches the entry.
    Class->UsedAssets.push_back(Asset);
  }
}

void AssembleReferenceTokenStream(UClass*, bool) {}
