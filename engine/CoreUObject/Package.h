#pragma once
// Packages: the outermost objects that hold classes, types and content.

#include "CoreUObject/Class.h"

// One import of a loaded converted-class package: an object and the package that holds it.
struct FPackageImport {
  FName ObjectName;
  FName ClassPackage;
  FName ClassName;
  FName PackageName;
};

class UPackage : public UObject {
 public:
  static UClass* StaticClass();

  // Set when the package is served from a converted class's registrations.
  bool bIsConvertedClassPackage = false;
  TArray<FPackageImport> Imports;
};

// Returns the package of that path, creating it when missing.
UPackage* FindOrCreateTypePackage(const char* PackagePath);
UPackage* FindPackage(FName PackagePath);
