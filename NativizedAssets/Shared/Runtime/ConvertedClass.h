#pragma once
// The generic scaffolding of every converted class: its getter, construct routines, native
// thunks, reversed property list, parameter block, descriptor, dependency listers and
// dynamic-class initializer, all generated from the rows that the class file declares.
//
// A class file holds only its own rows and operations. The header:
//
//   #define MUSICA_EVENTS(X) X(EngineEvent, ReceiveBeginPlay)  // event rows, BoundEvents.h
//   class musica_C : public AActor {
//     CONVERTED_CLASS_BODY(musica_C, AActor)   // the real C++ base, shared or engine
//    public:
//     MUSICA_EVENTS(DECLARE_BOUND_EVENT)        // event operations, in virtual order
//     UAudioComponent* Audio = nullptr;         // members, in declaration order
//   };
//
// The source:
//
//   CONVERTED_CLASS_ROWS(musica_C) {
//     static constexpr const char* PackagePath = "/Game/asset_data/Interazioni/musica/musica";
//     static constexpr ReflectedFunction<musica_C> Functions[] = {
//         MUSICA_EVENTS(BOUND_EVENT_RECORD)};
//     static constexpr std::array Variables = {
//         CONVERTED_OBJECT_VARIABLE(Component, Audio, UAudioComponent)};
//     static constexpr CompactDependencyRow UsedAssets[] = {LoadLater::musica_materiale};
//     static constexpr CompactDependencyRow OwnDependencies[] = {LoadBefore::SceneComponent};
//     static void InitializeClass(UDynamicClass* Class);  // templates, bindings, trees
//   };
//   DEFINE_CONVERTED_CLASS(musica_C)
//
//   void ConvertedClass::Rows<musica_C>::InitializeClass(UDynamicClass* Class) { ... }
//
// Inside the rows the names of ConvertedClass (Event, RowEvent, GraphFunction, the parameter
// records) and the flag sets (Widget, Component, Setting, GraphMember, ...) need no prefix.
// Events of many rows over one operation, here one declared by the shared C++ base:
// `RowEvent<T, UFinishPanelWidget>(Name, Kind, &UFinishPanelWidget::RunEvent, 7)`.
// A new parameter shape is one more EThunkShape with its operation member of ReflectedFunction
// (FunctionRecords.h) and one more branch of NativeThunk (NativeThunks.h).
//
// Every row is optional but PackagePath; a class without rows writes
// `CONVERTED_CLASS_ROWS(T) { static constexpr const char* PackagePath = "..."; };`. Rows that
// several classes share form a base, as the finish panels' do:
// `CONVERTED_CLASS_ROWS_FROM(T, FinishPanelClassRows<T, Table>) {};`, and the class adds or
// replaces rows by declaring them again. A class whose dependency list is another class's very
// list names that lister: `static constexpr DependencyListerType
// SharedDependencyLister = &a_armadio_widget_C::ListClassDependencies;`. Variables are in
// declaration order (the property list is generated reversed); Functions in the order of the
// virtual operations (the function list is generated sorted).

#include <array>
#include <span>
#include <type_traits>

#include "CoreUObject/ConvertedClasses.h"
#include "Engine/Controller.h"
#include "Engine/HUD.h"
#include "Engine/Pawn.h"
#include "Shared/Runtime/AssetDependencyNames.h"
#include "Shared/Runtime/ConvertedWidget.h"
#include "Shared/Runtime/DependencyLists.h"
#include "Shared/Runtime/NativeThunks.h"
#include "UMG/UserWidget.h"

// What a converted class hands the engine: registration arguments and its own routines.
struct ConvertedClassDescriptor {
  const char* PackagePath;
  const char* ClassName;
  uint32 ObjectSize;
  uint32 Alignment;
  uint32 RegistrationFlags;
  uint64 CastFlags;
  const char* ConfigName;
  UClass* (*EngineBaseClass)();
  ClassAddReferencedObjectsType AddReferencedObjects;
  UClass* (*GetClassObject)();
  UClass* (*ConstructReflectedClass)();
  void (*RegisterNativeThunks)();
  UClass* (*GetBaseClassObject)();
  ClassConstructorType ConstructInstance;
  DynamicClassInitializerType InitializeDynamicClass;
  const ClassParameterBlock* ClassParams;
  const NativeFunctionEntry* NativeFunctions;
  int32 NumNativeFunctions;
  // What the class passes to ResolveClassUsedAssets, and what the module files under its path.
  DependencyListerType ListDirectlyUsedAssets;
  DependencyListerType ListClassDependencies;
};

namespace ConvertedClass {

// Finds the class object by name in its package, or creates it: no cached pointer.
UClass* GetClassObject(const ConvertedClassDescriptor& Class);
// Completes the class object from its parameter block unless it is constructed already.
UClass* ConstructReflectedClass(const ConvertedClassDescriptor& Class);
void RegisterNativeThunks(const ConvertedClassDescriptor& Class);
UClass* GetBaseClassObject(const ConvertedClassDescriptor& Class);
// The dynamic-class initializer's common part: reference data, then the used-asset list.
void InitializeDynamicClass(UDynamicClass* Class, DependencyListerType ListDirectlyUsedAssets);

// ---- Rows --------------------------------------------------------------------------------

// The rows of class T, specialised by its class file (CONVERTED_CLASS_ROWS).
template <typename T>
struct Rows;

// The rows a class does not declare: none of each, its own lister, nothing more to initialise.
// The flag sets (Widget, Setting, ...) come with them, so rows name them unqualified.
template <typename T>
struct DefaultRows : PropertyFlagSet {
  using ThisClass = T;
  static constexpr std::array<ReflectedFunction<T>, 0> Functions{};
  static constexpr std::array<ReflectedPropertyRecord, 0> Variables{};
  static constexpr std::array<CompactDependencyRow, 0> UsedAssets{};
  static constexpr std::array<CompactDependencyRow, 0> OwnDependencies{};
  static void InitializeClass(UDynamicClass*) {}
};

// ---- Engine bases ------------------------------------------------------------------------

// The registration flags, configuration and parameter-block class flags of each engine base.
struct EngineBaseTraits {
  uint32 RegistrationFlags;
  const char* ConfigName;
  uint32 ClassFlags;
  ClassAddReferencedObjectsType AddReferencedObjects;
};

inline constexpr uint32 ActorClassFlags =
    CLASS_Config | CLASS_MatchedSerializers | CLASS_Native | CLASS_HasInstancedReference;

template <typename TBase>
constexpr EngineBaseTraits TraitsOfEngineBase() {
  if constexpr (std::is_base_of_v<UUserWidget, TBase>) {
    return {CLASS_Intrinsic, "Engine",
            CLASS_MatchedSerializers | CLASS_Native | CLASS_EditInlineNew |
                CLASS_DefaultToInstanced | CLASS_HasInstancedReference,
            &AddReferencedObjectsNone};
  } else if constexpr (std::is_base_of_v<AHUD, TBase>) {
    return {CLASS_Intrinsic | CLASS_Config | CLASS_Transient, "Game",
            ActorClassFlags | CLASS_Transient | CLASS_NotPlaceable, &AActor::AddReferencedObjects};
  } else if constexpr (std::is_base_of_v<APlayerController, TBase>) {
    return {CLASS_Intrinsic | CLASS_Config, "Game", ActorClassFlags | CLASS_NotPlaceable,
            &AActor::AddReferencedObjects};
  } else if constexpr (std::is_base_of_v<APawn, TBase>) {
    return {CLASS_Intrinsic | CLASS_Config, "Game", ActorClassFlags, &AActor::AddReferencedObjects};
  } else {
    static_assert(std::is_base_of_v<AActor, TBase>, "converted classes derive from an engine base");
    return {CLASS_Intrinsic | CLASS_Config, "Engine", ActorClassFlags,
            &AActor::AddReferencedObjects};
  }
}

// The engine base's class getter. A shared C++ base between the class and its engine base
// (the menu HUD, the in-game menu) declares no class of its own, so Super's StaticClass is the
// engine base's.
template <typename T>
inline constexpr UClass* (*EngineBaseClassOf)() = &T::Super::StaticClass;

// The dependency list of every class's parameter block: its engine base's class routine.
template <typename T>
inline constexpr UObject* (*const EngineBaseDependency[1])() = {
    &ClassAsObject<EngineBaseClassOf<T>>};

inline constexpr CppClassTypeInfoStatic NotAbstract{false};

// ---- The generated form ------------------------------------------------------------------

template <typename T>
struct GeneratedTables {
  using R = Rows<T>;
  static constexpr auto FunctionList = MakeFunctionList<R::Functions>();
  static constexpr auto NativeFunctions = MakeNativeFunctionTable<R::Functions>();
  static constexpr auto PropertyList = ReversedRecordList(R::Variables);
  static constexpr EngineBaseTraits Base = TraitsOfEngineBase<typename T::Super>();
  static constexpr ClassParameterBlock ClassParams = {
      &T::GetClassObject,
      Base.ConfigName,
      &NotAbstract,
      EngineBaseDependency<T>,
      FunctionList.empty() ? nullptr : FunctionList.data(),
      PropertyList.empty() ? nullptr : PropertyList.data(),
      nullptr,
      1,
      int32(FunctionList.size()),
      int32(PropertyList.size()),
      0,
      Base.ClassFlags};
  static constexpr bool bUsesAssets = std::size(R::UsedAssets) > 0;
};

// Whether the class's rows name another class's lister as its own dependency lister. Tested by
// presence: an address compared with null is no constant expression in a sanitized build.
template <typename T>
concept SharesDependencyLister = requires {
  Rows<T>::SharedDependencyLister;
};

template <typename T>
void ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List) {
  AppendDependencies(List, std::span<const CompactDependencyRow>(Rows<T>::UsedAssets));
}

template <typename T>
void ListClassDependencies(TArray<ClassDependencyEntry>& List) {
  if constexpr (SharesDependencyLister<T>) {
    Rows<T>::SharedDependencyLister(List);
  } else {
    T::ListDirectlyUsedAssets(List);
    AppendDependencies(List, std::span<const CompactDependencyRow>(Rows<T>::OwnDependencies));
  }
}

// The lister that ResolveClassUsedAssets gets: the shared empty one when the class uses none.
template <typename T>
constexpr DependencyListerType UsedAssetLister() {
  if constexpr (GeneratedTables<T>::bUsesAssets) {
    return &T::ListDirectlyUsedAssets;
  } else {
    return &ListDirectAssetsEmpty;
  }
}

template <typename T>
constexpr DependencyListerType RegisteredDependencyLister() {
  if constexpr (SharesDependencyLister<T>) {
    return Rows<T>::SharedDependencyLister;
  } else {
    return &T::ListClassDependencies;
  }
}

template <typename T>
void InitializeDynamicClass(UDynamicClass* Class) {
  InitializeDynamicClass(Class, UsedAssetLister<T>());
  Rows<T>::InitializeClass(Class);
}

// Runs the class's constructor on the object under construction. Converted widgets neither
// tick nor paint by themselves.
template <typename T>
void ConstructInstance(const FObjectInitializer& Initializer) {
  if (!Initializer.GetObj()) return;
  InternalConstructor<T>(Initializer);
  if constexpr (std::is_base_of_v<UUserWidget, T>) {
    auto* Widget = static_cast<T*>(Initializer.GetObj());
    Widget->bHasScriptImplementedTick = false;
    Widget->bHasScriptImplementedPaint = false;
  }
}

template <typename T>
constexpr ConvertedClassDescriptor MakeDescriptor(const char* ClassName) {
  using Tables = GeneratedTables<T>;
  return {Rows<T>::PackagePath,
          ClassName,
          uint32(sizeof(T)),
          uint32(alignof(T)),
          Tables::Base.RegistrationFlags,
          0,
          Tables::Base.ConfigName,
          EngineBaseClassOf<T>,
          Tables::Base.AddReferencedObjects,
          &T::GetClassObject,
          &T::ConstructReflectedClass,
          &T::RegisterNativeThunks,
          &T::GetBaseClassObject,
          &T::ConstructInstance,
          &T::InitializeDynamicClass,
          &Tables::ClassParams,
          Tables::NativeFunctions.empty() ? nullptr : Tables::NativeFunctions.data(),
          int32(Tables::NativeFunctions.size()),
          UsedAssetLister<T>(),
          RegisteredDependencyLister<T>()};
}

}  // namespace ConvertedClass

// The routines that every converted class hands the engine, declared in the class. TSuperClass
// is the class's real C++ base.
#define CONVERTED_CLASS_BODY(TClass, TSuperClass)                                \
 public:                                                                         \
  using Super = TSuperClass;                                                     \
  using ThisClass = TClass;                                                      \
  static const ConvertedClassDescriptor Descriptor;                              \
  static UClass* StaticClass() {                                                 \
    return GetClassObject();                                                     \
  }                                                                              \
  static UClass* GetClassObject() {                                              \
    return ConvertedClass::GetClassObject(Descriptor);                           \
  }                                                                              \
  static UClass* ConstructReflectedClass() {                                     \
    return ConvertedClass::ConstructReflectedClass(Descriptor);                  \
  }                                                                              \
  static void RegisterNativeThunks() {                                           \
    ConvertedClass::RegisterNativeThunks(Descriptor);                            \
  }                                                                              \
  static UClass* GetBaseClassObject() {                                          \
    return ConvertedClass::GetBaseClassObject(Descriptor);                       \
  }                                                                              \
  static void ConstructInstance(const FObjectInitializer& Initializer) {         \
    ConvertedClass::ConstructInstance<TClass>(Initializer);                      \
  }                                                                              \
  static void InitializeDynamicClass(UDynamicClass* Class);                      \
  /* The content objects that the class's code reads, in UsedAssetList order. */ \
  static void ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List);        \
  /* The used assets, then everything else the class needs, with load orders. */ \
  static void ListClassDependencies(TArray<ClassDependencyEntry>& List);

// Opens the rows of TClass in its source file; the rows are static constexpr members.
#define CONVERTED_CLASS_ROWS(TClass) \
  template <>                        \
  struct ConvertedClass::Rows<TClass> : ConvertedClass::DefaultRows<TClass>
// The same, starting from rows that several classes share.
#define CONVERTED_CLASS_ROWS_FROM(TClass, ...) \
  template <>                                  \
  struct ConvertedClass::Rows<TClass> : __VA_ARGS__

// Generates the class's descriptor and routines from its rows; after CONVERTED_CLASS_ROWS.
#define DEFINE_CONVERTED_CLASS(TClass)                                      \
  constinit const ConvertedClassDescriptor TClass::Descriptor =             \
      ConvertedClass::MakeDescriptor<TClass>(#TClass);                      \
  void TClass::ListDirectlyUsedAssets(TArray<ClassDependencyEntry>& List) { \
    ConvertedClass::ListDirectlyUsedAssets<TClass>(List);                   \
  }                                                                         \
  void TClass::ListClassDependencies(TArray<ClassDependencyEntry>& List) {  \
    ConvertedClass::ListClassDependencies<TClass>(List);                    \
  }                                                                         \
  void TClass::InitializeDynamicClass(UDynamicClass* Class) {               \
    ConvertedClass::InitializeDynamicClass<TClass>(Class);                  \
  }
