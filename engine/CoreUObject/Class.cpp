/*
 * Builds the class objects of the reflection system and answers questions about them. The core
 * classes come from one bootstrap on first use, while other native classes go through
 * GetPrivateStaticClassBody, which obtains the super class first. Lookups by name walk from a type
 * towards its supers, so the nearest match wins. Adding a property or setting a super moves the
 * shared LayoutGeneration, which makes cached reference layouts and MakesTypes answers stale until
 * they are next asked for. Dynamic classes are constructed before they are initialized.
 */
#include "CoreUObject/Class.h"

#include "Core/Log.h"
#include "CoreUObject/ConvertedClasses.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/Script.h"

// The core reflection classes are made together, by hand, because each class object is itself
// an object of the class "Class" and lives in the package "/Script/CoreUObject".
struct FCoreClassBootstrap {
  UClass* Object;
  UClass* Field;
  UClass* Struct;
  UClass* Class;
  UClass* DynamicClass;
  UClass* Function;
  UClass* DelegateFunction;
  UClass* ScriptStruct;
  UClass* Package;

  // Works in two passes: the classes are allocated with neither class nor outer, then both are
  // filled in once Class and the package exist. Nothing called from here may ask for the
  // StaticClass of a core type, as that would enter the static in Get again while it is still
  // being initialized.
  static FCoreClassBootstrap Build() {
    FCoreClassBootstrap Core{};
    auto Make = [](const char* Name, uint32 Size, uint32 Alignment,
                   ClassConstructorType Constructor, UClass* Super) {
      UClass* Class = static_cast<UClass*>(StaticAllocateObject(
          sizeof(UClass), alignof(UClass), &InternalConstructor<UClass>, nullptr, nullptr,
          FName(Name), RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative));
      Class->SetPropertiesSize(int32(Size));
      Class->SetMinAlignment(int32(Alignment));
      Class->ClassConstructor = Constructor;
      Class->ClassFlags = CLASS_Native | CLASS_Intrinsic | CLASS_Constructed;
      Class->SetSuperStruct(Super);
      return Class;
    };
    // Supers are made before their subclasses, because Make takes the pointer to a finished super.
    Core.Object =
        Make("Object", sizeof(UObject), alignof(UObject), &InternalConstructor<UObject>, nullptr);
    Core.Field =
        Make("Field", sizeof(UField), alignof(UField), &InternalConstructor<UField>, Core.Object);
    Core.Struct = Make("Struct", sizeof(UStruct), alignof(UStruct), &InternalConstructor<UStruct>,
                       Core.Field);
    Core.Class =
        Make("Class", sizeof(UClass), alignof(UClass), &InternalConstructor<UClass>, Core.Struct);
    Core.DynamicClass = Make("DynamicClass", sizeof(UDynamicClass), alignof(UDynamicClass),
                             &InternalConstructor<UDynamicClass>, Core.Class);
    Core.Function = Make("Function", sizeof(UFunction), alignof(UFunction),
                         &InternalConstructor<UFunction>, Core.Struct);
    Core.DelegateFunction =
        Make("DelegateFunction", sizeof(UDelegateFunction), alignof(UDelegateFunction),
             &InternalConstructor<UDelegateFunction>, Core.Function);
    Core.ScriptStruct = Make("ScriptStruct", sizeof(UScriptStruct), alignof(UScriptStruct),
                             &InternalConstructor<UScriptStruct>, Core.Struct);
    Core.Package = Make("Package", sizeof(UPackage), alignof(UPackage),
                        &InternalConstructor<UPackage>, Core.Object);
    // The package can be given its class at once, since Core.Package exists by now.
    UObject* CorePackage =
        StaticAllocateObject(sizeof(UPackage), alignof(UPackage), &InternalConstructor<UPackage>,
                             Core.Package, nullptr, FName("/Script/CoreUObject"), RF_Public);
    for (UClass* Class : {Core.Object, Core.Field, Core.Struct, Core.Class, Core.DynamicClass,
                          Core.Function, Core.DelegateFunction, Core.ScriptStruct, Core.Package}) {
      // Closes the circle: each core class, Class itself included, becomes an instance of Class.
      Class->ClassPrivate = Core.Class;
      Class->LowLevelRename(Class->GetFName(), CorePackage);
    }
    return Core;
  }

  static const FCoreClassBootstrap& Get() {
    // The function static runs Build once, on the first StaticClass call of any core type.
    static const FCoreClassBootstrap Core = Build();
    return Core;
  }
};

UClass* UObject::StaticClass() {
  return FCoreClassBootstrap::Get().Object;
}
UClass* UField::StaticClass() {
  return FCoreClassBootstrap::Get().Field;
}
UClass* UStruct::StaticClass() {
  return FCoreClassBootstrap::Get().Struct;
}
UClass* UClass::StaticClass() {
  return FCoreClassBootstrap::Get().Class;
}
UClass* UDynamicClass::StaticClass() {
  return FCoreClassBootstrap::Get().DynamicClass;
}
UClass* UFunction::StaticClass() {
  return FCoreClassBootstrap::Get().Function;
}
UClass* UDelegateFunction::StaticClass() {
  return FCoreClassBootstrap::Get().DelegateFunction;
}
UClass* UScriptStruct::StaticClass() {
  return FCoreClassBootstrap::Get().ScriptStruct;
}
UClass* UPackage::StaticClass() {
  return FCoreClassBootstrap::Get().Package;
}

UStruct::~UStruct() {
  // Deletes own properties only, as each super deletes its own. Pointers obtained from
  // AllProperties or from a reference layout must not outlive the struct that owns the property.
  for (FProperty* Property : OwnProperties) delete Property;
}

// A struct counts as a child of itself. A null Base gives false, because the walk ends before null
// is compared.
bool UStruct::IsChildOf(const UStruct* Base) const {
  for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct()) {
    if (Struct == Base) return true;
  }
  return false;
}

namespace {
// Collects the offsets of object references in a type and its supers. Base is where the value
// starts within the outermost object, so nested structs add up their positions. A struct property
// at 16 with two elements of 24 bytes, each holding a reference at 8, records 24 and 48.
void AppendReferences(const UStruct& Type, int32 Base, FReferenceLayout& Layout) {
  for (const UStruct* Struct = &Type; Struct; Struct = Struct->GetSuperStruct()) {
    for (const FProperty* Property : Struct->GetOwnProperties()) {
      for (int32 Element = 0; Element < Property->ArrayDim; ++Element) {
        const int32 Offset = Base + Property->GetOffset() + Element * Property->GetElementSize();
        if (dynamic_cast<const FObjectProperty*>(Property)) {
          Layout.Single.push_back(Offset);
        } else if (const auto* Array = dynamic_cast<const FArrayProperty*>(Property);
                   Array && dynamic_cast<const FObjectProperty*>(Array->Inner.get())) {
          Layout.Arrays.emplace_back(Offset, Array);
        } else if (const auto* Nested = dynamic_cast<const FStructProperty*>(Property);
                   Nested && Nested->Struct) {
          // The recursion also walks the supers of the nested struct, with the element's position
          // as the new base.
          AppendReferences(*Nested->Struct, Offset, Layout);
        }
      }
    }
  }
}
}  // namespace

void UStruct::SetSuperStruct(UStruct* Super) {
  SuperStruct = Super;
  // The counter is shared by all structs because a layout also depends on supers and nested
  // structs, which do not know who uses them.
  ++LayoutGeneration;
}

void UStruct::AddProperty(FProperty* Property) {
  // A property may be added to one struct only: the destructor deletes it, and Owner holds a
  // single struct.
  Property->Owner = this;
  OwnProperties.push_back(Property);
  ++LayoutGeneration;
}

const FReferenceLayout& UStruct::MakeReferenceLayout() const {
  // Starts from an empty layout, or the offsets of the previous one would be listed again. The
  // reference returned is to this cached member, so a later rebuild changes it in place.
  ReferenceLayout = FReferenceLayout();
  AppendReferences(*this, 0, ReferenceLayout);
  ReferenceLayoutGeneration = LayoutGeneration;
  return ReferenceLayout;
}

bool UClass::FindMakesTypes() const {
  // Classes below Field have types as instances, such as Function and ScriptStruct. Package
  // descends straight from Object and gives false.
  bMakesTypes = IsChildOf(UField::StaticClass());
  MakesTypesGeneration = LayoutGeneration;
  return bMakesTypes;
}

FProperty* UStruct::FindPropertyByName(FName Name) const {
  for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct()) {
    for (FProperty* Property : Struct->OwnProperties) {
      // A property declared nearer hides one of the same name in a super.
      if (Property->GetFName() == Name) return Property;
    }
  }
  return nullptr;
}

TArray<FProperty*> UStruct::AllProperties() const {
  TArray<FProperty*> Result;
  for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct()) {
    // Own properties come first, then those of each super in turn; a name present in both appears
    // twice.
    Result.insert(Result.end(), Struct->OwnProperties.begin(), Struct->OwnProperties.end());
  }
  return Result;
}

// Without bIncludeSuper the walk stops after this class. Null means that no class searched has the
// function.
UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const {
  for (const UClass* Class = this; Class;
       Class = bIncludeSuper ? Class->GetSuperClass() : nullptr) {
    if (auto It = Class->FuncMap.find(Name); It != Class->FuncMap.end()) return It->second;
  }
  return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function) {
  // The first function under a name stays. A duplicate is added neither to the map nor to the
  // ordered list, which keeps the two in step.
  if (FuncMap.emplace(Function->GetFName(), Function).second) OwnFunctions.push_back(Function);
}

void UClass::AddNativeFunction(FName Name, FNativeFuncPtr Pointer) {
  // Unlike the function map, a later registration replaces the earlier pointer.
  NativeFunctionLookupTable[Name] = Pointer;
}

FNativeFuncPtr UClass::FindNativeFunction(FName Name) const {
  for (const UClass* Class = this; Class; Class = Class->GetSuperClass()) {
    if (auto It = Class->NativeFunctionLookupTable.find(Name);
        It != Class->NativeFunctionLookupTable.end()) {
      return It->second;
    }
  }
  return nullptr;
}

void UDynamicClass::PrepareForInstances() {
  // Construction comes first, because InitializeIfNeeded does nothing while CLASS_Constructed is
  // missing.
  if (!HasAnyClassFlags(CLASS_Constructed)) ConstructDynamicClass(GetPathName());
  InitializeIfNeeded();
}

void UDynamicClass::ReportNativeReferences(FReferenceCollector& Collector) {
  // Templates are read by position: a freed one leaves its place empty.
  Collector.AddReferencedObjects(UsedAssets);
  Collector.AddReferencedObjects(ComponentTemplates);
  Collector.AddReferencedObjects(ReferencedConvertedFields);
  Collector.AddReferencedObjects(DynamicBindingObjects);
  Collector.AddReferencedObjects(MiscConvertedSubobjects);
  Collector.AddReferencedObjects(Timelines);
  UClass::ReportNativeReferences(Collector);
}

void UDynamicClass::InitializeIfNeeded() {
  // bInitializing ends a re-entrant call, for instance when the initializer leads back to
  // PrepareForInstances of the same class.
  if (bDynamicClassInitialized || bInitializing) return;
  if (!HasAnyClassFlags(CLASS_Constructed)) return;
  bInitializing = true;
  // A dynamic super is initialized first, so this class's initializer can rely on what the super's
  // has filled in.
  if (UDynamicClass* Super = Cast<UDynamicClass>(GetSuperClass())) Super->InitializeIfNeeded();
  if (DynamicClassInitializer) DynamicClassInitializer(this);
  bInitializing = false;
  // Set only after the initializer returns, so IsDynamicClassInitialized is still false while it
  // runs.
  bDynamicClassInitialized = true;
}

FProperty* UFunction::FirstParameter() const {
  // Properties without CPF_Parm are skipped and supers are not searched. A function without
  // parameters gives null.
  for (FProperty* Property : OwnProperties) {
    if (Property->HasAnyPropertyFlags(CPF_Parm)) return Property;
  }
  return nullptr;
}

void UFunction::Invoke(UObject* Object, FFrame& Stack, void* Result) {
  // Without a native pointer the call is logged and dropped, leaving Result as the caller set it.
  if (!Func) {
    UE_LOG("LogScript", ELogVerbosity::Error, "Function {} has no native implementation",
           GetPathName());
    return;
  }
  Func(Object, Stack, Result);
}

UScriptStruct* FindOrCreateScriptStruct(const char* PackagePath, const char* Name, int32 Size,
                                        int32 Alignment, FStructOps Ops) {
  UPackage* Package = FindOrCreateTypePackage(PackagePath);
  // An existing struct is returned unchanged; the size, alignment and operations passed are then
  // ignored.
  if (auto* Existing = FindObjectFast<UScriptStruct>(Package, FName(Name))) return Existing;
  auto* Struct = NewObject<UScriptStruct>(Package, FName(Name), RF_Public | RF_MarkAsNative);
  Struct->SetPropertiesSize(Size);
  Struct->SetMinAlignment(Alignment);
  Struct->Ops = Ops;
  return Struct;
}

// Does not look for an existing class. The static in the IMPLEMENT_ENGINE_CLASS macros limits it
// to one call per class.
UClass* GetPrivateStaticClassBody(const char* PackagePath, const char* ClassName, uint32 Size,
                                  uint32 Alignment, ClassConstructorType Constructor,
                                  UClass* (*SuperGetter)(), uint32 ClassFlags,
                                  const char* ConfigName, void (*RegisterNatives)(UClass*)) {
  // Asking for the super builds it if needed, and its own supers in turn, so a chain is made from
  // the root down.
  UClass* Super = SuperGetter ? SuperGetter() : nullptr;
  UPackage* Package = FindOrCreateTypePackage(PackagePath);
  UClass* Class = static_cast<UClass*>(StaticAllocateObject(
      sizeof(UClass), alignof(UClass), &InternalConstructor<UClass>, UClass::StaticClass(), Package,
      FName(ClassName), RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative));
  Class->SetSuperStruct(Super);
  Class->SetPropertiesSize(int32(Size));
  Class->SetMinAlignment(int32(Alignment));
  Class->ClassConstructor = Constructor;
  Class->ClassFlags = ClassFlags | CLASS_Native | CLASS_Constructed;
  // A class without a config name of its own takes its super's, which is already set at this
  // point; a class without a super takes "Engine".
  Class->ClassConfigName =
      ConfigName ? FName(ConfigName) : (Super ? Super->ClassConfigName : FName("Engine"));
  // Runs last, so the callback receives a class with its super, size and flags in place.
  if (RegisterNatives) RegisterNatives(Class);
  return Class;
}

UPackage* FindPackage(FName PackagePath) {
  return static_cast<UPackage*>(
      StaticFindObjectFast(UPackage::StaticClass(), nullptr, PackagePath, true));
}

UPackage* FindOrCreateTypePackage(const char* PackagePath) {
  const FName Name(PackagePath);
  if (UPackage* Existing = FindPackage(Name)) return Existing;
  return NewObject<UPackage>(nullptr, Name, RF_Public);
}
