#pragma once
// The module NativizedAssets: the start-up registrations of the module itself, of the primary
// game module and of every converted class, run once during static initialisation.

#include <string>

#include "CoreUObject/ModuleManager.h"
#include "Shared/Runtime/ConvertedClass.h"

// One converted class as the module registers it: its descriptor (class name, package path,
// getter and construct routine) and the dependency lister filed under its package path.
struct ClassRegistrationRecord {
  const ConvertedClassDescriptor* Class;
  DependencyListerType ListClassDependencies;
};

// The 27 game classes, in the order of their deferred registration.
TArray<ClassRegistrationRecord> GetGameClassRegistrations();

// The package path, ".", the class name.
std::string MakeObjectPath(const ConvertedClassDescriptor& Class);

// Files the class's dependency lister under its package path.
void RegisterClassDependencies(const ClassRegistrationRecord& Record);
// Maps the package path to the class name and files the class for construction on first
// request under its object path.
void RegisterDeferredClass(const ClassRegistrationRecord& Record);

void RegisterNativizedAssetsModule();
// A new module object of NativizedAssets, or null when no storage is left.
IModuleInterface* CreateNativizedAssetsModuleObject();
void RegisterPrimaryGameModule();
