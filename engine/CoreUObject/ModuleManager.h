#pragma once
// Statically linked modules: registered by name during static initialisation, created when the
// engine loads them by name.

#include <atomic>
#include <memory>
#include <new>
#include <string>

#include "CoreUObject/Object.h"

class IModuleInterface {
 public:
  virtual ~IModuleInterface() = default;
  virtual void StartupModule() {}
  virtual void PreUnloadCallback() {}
  virtual void PostLoadCallback() {}
  virtual void ShutdownModule() {}
  virtual bool SupportsDynamicReloading() { return true; }
  virtual bool SupportsAutomaticShutdown() { return true; }
  virtual bool IsGameModule() const { return false; }
};

class FDefaultModuleImpl : public IModuleInterface {};

// The registrant of a statically linked module class; its creation function makes a new module
// object each time, or returns null when no storage is left.
template <typename TModule>
class FStaticallyLinkedModuleRegistrant {
 public:
  static IModuleInterface* InitializeModule() { return new (std::nothrow) TModule(); }
};

// A module name kept as its literal until the engine processes its module list.
struct FDeferredModuleName {
  const char* Text = nullptr;
  int32 Length = 0;
  int32 Number = 0;
  bool bWideText = true;
  FName Resolve() const;
};
FDeferredModuleName MakeDeferredModuleName(const char* Text, int32 Length);

using InitializeModuleFunctionPtr = IModuleInterface* (*)();

// The initializer of a module: a registrant and the creation function, with a handle number.
struct FModuleInitializerDelegate {
  uint64 Handle = 0;
  const void* Registrant = nullptr;
  InitializeModuleFunctionPtr Function = nullptr;
  bool IsBound() const { return Function != nullptr; }
};

uint64 NewDelegateHandleId();

class FStaticModuleRegistry {
 public:
  struct FEntry {
    FDeferredModuleName Name;
    FModuleInitializerDelegate Initializer;
  };

  void AddStaticallyLinkedModule(const FDeferredModuleName& Name,
                                 const FModuleInitializerDelegate& Initializer);
  const TArray<FEntry>& StaticallyLinkedModules() const { return Entries; }
  bool IsRegistered(FName Name) const;

  // Creates the module object on first load and sends it its start-up notification.
  IModuleInterface* LoadModule(FName Name);
  IModuleInterface* FindLoadedModule(FName Name) const;
  // Ends every loaded module, last loaded first.
  void ShutdownAll();

 private:
  TArray<FEntry> Entries;
  TArray<std::pair<FName, std::unique_ptr<IModuleInterface>>> Loaded;
};

FStaticModuleRegistry& GetStaticModuleRegistry();

// Copies the primary game module's name (at most 127 characters) into the engine's buffer;
// a longer or null name is refused with an error and the buffer keeps its text.
bool SetPrimaryGameModuleName(const char* Name);
const char* GetPrimaryGameModuleName();
// The project's name, initialised data of the program.
const char* GetProjectNameBuffer();
