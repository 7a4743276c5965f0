/*
 * Runs the module's start-up registrations during static initialisation, driven by one constant
 * sequence of steps. RunStartupSequence walks that sequence twice: the first pass files dependency
 * listers, registers the module and fills the dependency table, the second files classes and enums
 * for deferred construction. The primary game module is named and registered last. The initializer
 * of a file-level constant starts all this, so the code must rely only on data that is
 * constant-initialized or created on demand.
 */
#include "asset_data/blueprint/avvio/NativizedAssetsModule.h"

#include <new>
#include <string_view>

#include "EngineContent/ConvertedEngineContent.h"
#include "asset_data/Interazioni/animazione/animazione.h"
#include "asset_data/Interazioni/cambiomateriale/cambiomateriale.h"
#include "asset_data/Interazioni/cambiomateriale/cambiomateriale_widget.h"
#include "asset_data/Interazioni/giornoenotte/giornoenotte.h"
#include "asset_data/Interazioni/luceinterattiva/luceinterattiva.h"
#include "asset_data/Interazioni/metriquadri/metriquadri.h"
#include "asset_data/Interazioni/musica/musica.h"
#include "asset_data/Interazioni/videopopup/videopopup.h"
#include "asset_data/Interazioni/videotv/videotv.h"
#include "asset_data/blueprint/avvio/AssetDependencyTable.h"
#include "asset_data/blueprint/avvio/avvio_controller.h"
#include "asset_data/blueprint/avvio/avvio_hud.h"
#include "asset_data/blueprint/avvio/avvio_widget.h"
#include "asset_data/blueprint/navigazione/navigazione_hud.h"
#include "asset_data/blueprint/navigazione/navigazione_player.h"
#include "asset_data/blueprint/navigazione/navigazione_widget.h"
#include "asset_data/blueprint/planimetria/planimetria_hud.h"
#include "asset_data/blueprint/planimetria/planimetria_player.h"
#include "asset_data/blueprint/planimetria/planimetria_widget.h"
#include "asset_scene/modelli/a_comodino_widget.h"
#include "asset_scene/modelli/a_lettomatrimoniale_widget.h"
#include "asset_scene/modelli/a_lettosingolo_widget.h"
#include "asset_scene/modelli/a_portavaligia_widget.h"
#include "asset_scene/modelli/a_scrivania_widget.h"
#include "asset_scene/modelli/a_sedia_widget.h"
#include "asset_scene/modelli/a_specchiera_widget.h"
#include "asset_scene/modelli/a_testata_widget.h"
#include "asset_scene/modelli/armadio/a_armadio_widget.h"

namespace {
// Overrides nothing, so the module object behaves exactly as the IModuleInterface defaults do.
class FNativizedAssetsModule final : public IModuleInterface {};

// The registrant objects that the module initializers are bound to; they hold no data.
struct FNativizedAssetsModuleRegistrant {};
const FNativizedAssetsModuleRegistrant NativizedAssetsModuleRegistrant;
const FStaticallyLinkedModuleRegistrant<FDefaultModuleImpl> PrimaryGameModuleRegistrant;

// Both names view string literals, so data() is null-terminated and can also be passed where a
// plain C string is expected.
constexpr std::string_view NativizedAssetsModuleName = "NativizedAssets";
constexpr std::string_view PrimaryGameModuleName = "quorvella_01";

// Binds the creation function to a fresh delegate handle and the registrant's address, then files
// the delegate under the module name. Create is only stored here, not called, so no module object
// exists when this returns.
void RegisterStaticallyLinkedModule(std::string_view Name, const void* Registrant,
                                    InitializeModuleFunctionPtr Create) {
  const FModuleInitializerDelegate Initializer{NewDelegateHandleId(), Registrant, Create};
  GetStaticModuleRegistry().AddStaticallyLinkedModule(
      MakeDeferredModuleName(Name.data(), int32(Name.size())), Initializer);
}

// One step of the module's start-up sequence.
struct StartupStep {
  enum EKind : uint8 { GameClass, EngineClass, EngineEnum, Module, DependencyTable };
  // Kind decides which pointer below is set, and it has to be tested before either one is read.
  EKind Kind;
  // Set for game and engine classes, null for the other kinds. Record() dereferences it without a
  // check, so it may be called only on class steps.
  const ConvertedClassDescriptor* Class = nullptr;
  // Set only for EngineEnum steps.
  const ConvertedEnumDescriptor* Enum = nullptr;

  // The class with the lister its descriptor files under its package path.
  ClassRegistrationRecord Record() const { return {Class, Class->ListClassDependencies}; }
};

// Stores only the address of the class's static descriptor, which is a constant expression; this
// is what allows the sequence to be constinit.
template <typename T>
constexpr StartupStep Game() {
  return {StartupStep::GameClass, &T::Descriptor};
}
// Registered in the same way as a game class; the separate kind keeps it out of
// GetGameClassRegistrations.
template <typename T>
constexpr StartupStep Engine() {
  return {StartupStep::EngineClass, &T::Descriptor};
}
// The explicit nullptr fills the Class slot, so that the descriptor address lands in Enum. Index
// is a position in ConvertedNiagaraEnums; the sequence uses 0 to 4.
constexpr StartupStep Enum(size_t Index) {
  return {StartupStep::EngineEnum, nullptr, &ConvertedNiagaraEnums[Index]};
}

// The classes in the alphabetical order of their asset names, letter case ignored; the module
// and the asset dependency table take the places of their sources among them.
constinit const StartupStep StartupSequence[] = {
    Game<a_armadio_widget_C>(),
    Game<a_comodino_widget_C>(),
    Game<a_lettomatrimoniale_widget_C>(),
    Game<a_lettosingolo_widget_C>(),
    Game<a_portavaligia_widget_C>(),
    Game<a_scrivania_widget_C>(),
    Game<a_sedia_widget_C>(),
    Game<a_specchiera_widget_C>(),
    Game<a_testata_widget_C>(),
    Game<animazione_C>(),
    Game<avvio_controller_C>(),
    Game<avvio_hud_C>(),
    Game<avvio_widget_C>(),
    Engine<BP_Sky_Sphere_C>(),
    Game<cambiomateriale_C>(),
    Game<cambiomateriale_widget_C>(),
    Engine<DefaultCursor_C>(),
    Enum(0),
    Enum(1),
    Enum(2),
    Enum(3),
    Enum(4),
    Game<giornoenotte_C>(),
    Engine<HDRIBackdrop_C>(),
    Game<luceinterattiva_C>(),
    Game<metriquadri_C>(),
    Game<musica_C>(),
    {StartupStep::Module},
    {StartupStep::DependencyTable},
    Game<navigazione_hud_C>(),
    Game<navigazione_player_C>(),
    Game<navigazione_widget_C>(),
    Game<planimetria_hud_C>(),
    Game<planimetria_player_C>(),
    Game<planimetria_widget_C>(),
    Engine<SunSky_C>(),
    Engine<TextEditBeamCursor_C>(),
    Game<videopopup_C>(),
    Game<videotv_C>(),
};

// The enum counterpart of RegisterDeferredClass: the name map entry comes first, then the
// registration under package path, dot and enum name. Enums have no dependency lister to file.
void RegisterDeferredEnum(const ConvertedEnumDescriptor& Enum) {
  const FName EnumName(Enum.EnumName, FNAME_Add);
  const FName PackagePath(Enum.PackagePath, FNAME_Add);
  NameMapAdd(GetNativizedClassNameMap(), nullptr, {PackagePath, EnumName}, nullptr);
  // Kept in a local so that the character pointer stays valid throughout the call below.
  const std::string ObjectPath = std::string(Enum.PackagePath) + "." + Enum.EnumName;
  RegisterDynamicEnum(Enum.GetEnumObject, Enum.EnumName, Enum.PackagePath, ObjectPath.c_str());
}

// Dependency listers (with the module and the table in between), then the deferred classes,
// then the primary game module.
void RunStartupSequence() {
  // First pass. Everything that describes dependencies is in place before any class is filed for
  // construction.
  for (const StartupStep& Step : StartupSequence) {
    switch (Step.Kind) {
      case StartupStep::GameClass:
      case StartupStep::EngineClass:
        RegisterClassDependencies(Step.Record());
        break;
      case StartupStep::Module:
        // Happens between the listers of musica_C and navigazione_hud_C, where the step stands in
        // the sequence.
        RegisterNativizedAssetsModule();
        break;
      case StartupStep::DependencyTable:
        FillAssetDependencyTable();
        break;
      // Enums have nothing to do in this pass; the second pass registers them.
      case StartupStep::EngineEnum:
        break;
    }
  }
  // Second pass, in the same order. Module and DependencyTable steps match neither branch, so they
  // are not carried out twice.
  for (const StartupStep& Step : StartupSequence) {
    if (Step.Kind == StartupStep::GameClass || Step.Kind == StartupStep::EngineClass) {
      RegisterDeferredClass(Step.Record());
    } else if (Step.Kind == StartupStep::EngineEnum) {
      RegisterDeferredEnum(*Step.Enum);
    }
  }
  // The name is set before the module of that name is registered.
  SetPrimaryGameModuleName(PrimaryGameModuleName.data());
  RegisterPrimaryGameModule();
}

// The comma expression runs the void function and then yields true, so a bool initializer can
// serve as the start-up hook. StartupSequence is constinit and therefore complete by the time this
// runs.
const bool bStartupSequenceRun = (RunStartupSequence(), true);
}  // namespace

// Filters the same sequence that start-up walks, so the order cannot drift from the registration
// order. Engine classes, enums and the two special steps are left out. Each call builds a new
// array, while the descriptors its records point to are static.
TArray<ClassRegistrationRecord> GetGameClassRegistrations() {
  TArray<ClassRegistrationRecord> Records;
  for (const StartupStep& Step : StartupSequence) {
    if (Step.Kind == StartupStep::GameClass) Records.push_back(Step.Record());
  }
  return Records;
}

// For the package path /Game/asset_data/blueprint/avvio/avvio_controller the result is that path,
// a dot and then the class name. Neither part is checked for being empty.
std::string MakeObjectPath(const ConvertedClassDescriptor& Class) {
  return std::string(Class.PackagePath) + "." + Class.ClassName;
}

// The key is the package path alone, without the class name. FNAME_Add creates the name if it is
// not yet in the name table.
void RegisterClassDependencies(const ClassRegistrationRecord& Record) {
  const FName PackagePath(Record.Class->PackagePath, FNAME_Add);
  RegisterDependencyLister(GetNativizedDependencyRegistry(), PackagePath,
                           Record.ListClassDependencies);
}

// Hands over the construct routine and the class getter as function pointers, so the class is not
// built here. Record.Class must not be null.
void RegisterDeferredClass(const ClassRegistrationRecord& Record) {
  const ConvertedClassDescriptor& Class = *Record.Class;
  const FName ClassName(Class.ClassName, FNAME_Add);
  const FName PackagePath(Class.PackagePath, FNAME_Add);
  // The key pairs package path and class name, so this entry and the object path below are made
  // from the same two strings.
  NameMapAdd(GetNativizedClassNameMap(), nullptr, {PackagePath, ClassName}, nullptr);
  // The temporary object path lives until the end of this full statement, long enough for the call
  // that reads it.
  RegisterDynamicClass(Class.ConstructReflectedClass, Class.GetClassObject, Class.ClassName,
                       Class.PackagePath, true, MakeObjectPath(Class).c_str(), nullptr);
}

void RegisterNativizedAssetsModule() {
  RegisterStaticallyLinkedModule(NativizedAssetsModuleName, &NativizedAssetsModuleRegistrant,
                                 &CreateNativizedAssetsModuleObject);
}

// The nothrow form returns null when allocation fails instead of throwing. Nothing here keeps the
// pointer, so the object belongs to whoever asked for it.
IModuleInterface* CreateNativizedAssetsModuleObject() {
  return new (std::nothrow) FNativizedAssetsModule();
}

// Uses the creation function of the registrant template with FDefaultModuleImpl, so the primary
// module needs no class of its own here.
void RegisterPrimaryGameModule() {
  RegisterStaticallyLinkedModule(
      PrimaryGameModuleName, &PrimaryGameModuleRegistrant,
      &FStaticallyLinkedModuleRegistrant<FDefaultModuleImpl>::InitializeModule);
}
