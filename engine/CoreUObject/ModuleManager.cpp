/*
 * Lists the modules linked into the program and starts them by name on demand. Registration stores
 * a deferred name and an initialiser; LoadModule resolves names until one matches, takes ownership
 * of the module its initialiser makes and starts it, and ShutdownAll stops modules in reverse
 * order of loading. The game module and project names sit apart in fixed buffers.
 */
#include "CoreUObject/ModuleManager.h"

#include <cstring>

#include "Core/Log.h"

FName FDeferredModuleName::Resolve() const {
  const std::string Literal(Text ? Text : "", size_t(Length));
  if (Number == 0) return FName(std::string_view(Literal), 0);
  // The number travels apart from the text, so "Door_Left_3" is cut at its last underscore to
  // "Door_Left".
  return FName(std::string_view(Literal).substr(0, Literal.rfind('_')), Number);
}

FDeferredModuleName MakeDeferredModuleName(const char* Text, int32 Length) {
  return FDeferredModuleName{Text, Length, ParseNameNumberSuffix(Text, Length), true};
}

uint64 NewDelegateHandleId() {
  static std::atomic<uint64> NextId{1};
  return NextId.fetch_add(1);
}

void FStaticModuleRegistry::AddStaticallyLinkedModule(
    const FDeferredModuleName& Name, const FModuleInitializerDelegate& Initializer) {
  Entries.push_back({Name, Initializer});
}

bool FStaticModuleRegistry::IsRegistered(FName Name) const {
  for (const FEntry& Entry : Entries) {
    if (Entry.Name.Resolve() == Name) return true;
  }
  return false;
}

IModuleInterface* FStaticModuleRegistry::FindLoadedModule(FName Name) const {
  for (const auto& [LoadedName, Module] : Loaded) {
    if (LoadedName == Name) return Module.get();
  }
  return nullptr;
}

IModuleInterface* FStaticModuleRegistry::LoadModule(FName Name) {
  if (IModuleInterface* Existing = FindLoadedModule(Name)) return Existing;
  for (const FEntry& Entry : Entries) {
    if (Entry.Name.Resolve() != Name || !Entry.Initializer.IsBound()) continue;
    IModuleInterface* Module = Entry.Initializer.Function();
    // An initialiser that returns null ends the search, while an unbound entry is passed over and
    // a later one of that name can still serve.
    if (!Module) break;
    // Filed before StartupModule runs, so a load of the same name from inside it gets this
    // instance instead of making a second.
    Loaded.emplace_back(Name, std::unique_ptr<IModuleInterface>(Module));
    Module->StartupModule();
    return Module;
  }
  UE_LOG("LogModuleManager", ELogVerbosity::Warning, "Module '{}' could not be loaded",
         Name.ToString());
  return nullptr;
}

void FStaticModuleRegistry::ShutdownAll() {
  while (!Loaded.empty()) {
    Loaded.back().second->ShutdownModule();
    Loaded.pop_back();
  }
}

FStaticModuleRegistry& GetStaticModuleRegistry() {
  static FStaticModuleRegistry Registry;
  return Registry;
}

namespace {
constexpr size_t PrimaryGameModuleNameCapacity = 128;
char GPrimaryGameModuleName[PrimaryGameModuleNameCapacity] = "UE4Game";
char GProjectName[64] = "quorvella_01";
}  // namespace

bool SetPrimaryGameModuleName(const char* Name) {
  if (!Name) {
    UE_LOG("LogInit", ELogVerbosity::Error, "Primary game module name is null");
    return false;
  }
  const size_t Length = strnlen(Name, PrimaryGameModuleNameCapacity);
  // At most 127 characters fit beside the terminator; 128 or more are refused and the old name
  // stays.
  if (Length >= PrimaryGameModuleNameCapacity) {
    UE_LOG("LogInit", ELogVerbosity::Error,
           "Primary game module name is longer than {} characters; kept '{}'",
           PrimaryGameModuleNameCapacity - 1, GPrimaryGameModuleName);
    return false;
  }
  std::memcpy(GPrimaryGameModuleName, Name, Length + 1);
  return true;
}

const char* GetPrimaryGameModuleName() {
  return GPrimaryGameModuleName;
}
const char* GetProjectNameBuffer() {
  return GProjectName;
}
