/*
 * Turns a class descriptor into a class object in two stages: GetClassObject finds or creates it,
 * and ConstructReflectedClass completes it from its parameter block. Both search by name on each
 * call, so an object made earlier is reused. Functions are likewise looked up before they are
 * built.
 */
#include "Shared/Runtime/ConvertedClass.h"

#include "CoreUObject/Package.h"

namespace ConvertedClass {
namespace {
// One lookup of the class by name in its package; an object that is not a class is ignored.
UClass* FindClassObject(const ConvertedClassDescriptor& Class) {
  UPackage* Package = FindOrCreateTypePackage(Class.PackagePath);
  UObject* Found = StaticFindObjectFast(UClass::StaticClass(), Package, FName(Class.ClassName),
                                        false, false, 0, 0);
  return Cast<UClass>(Found);
}
}  // namespace

UClass* GetClassObject(const ConvertedClassDescriptor& Class) {
  if (UClass* Found = FindClassObject(Class)) return Found;
  // Making the base and the within class first may have made this class on the way.
  Class.GetBaseClassObject();
  // Both results are dropped: the calls are made for their effect, as CreateClassObject below
  // receives these two classes only as getters.
  UObject::StaticClass();
  if (UClass* Found = FindClassObject(Class)) return Found;
  UClass* Created = nullptr;
  CreateClassObject(Class.PackagePath, Class.ClassName, Created, Class.RegisterNativeThunks,
                    Class.ObjectSize, Class.Alignment, Class.RegistrationFlags, Class.CastFlags,
                    Class.ConfigName, Class.ConstructInstance, &ReturnZero,
                    Class.AddReferencedObjects, Class.GetBaseClassObject, &UObject::StaticClass,
                    true, Class.InitializeDynamicClass);
  return Created;
}

UClass* ConstructReflectedClass(const ConvertedClassDescriptor& Class) {
  UClass* Found = FindClassObject(Class);
  if (Found && Found->HasAnyClassFlags(CLASS_Constructed)) return Found;
  // An object that exists but lacks CLASS_Constructed goes in as the starting value; if none was
  // found, null goes in.
  UClass* Constructed = Found;
  ConstructClassFromParams(&Constructed, *Class.ClassParams);
  return Constructed;
}

UFunction* ConstructReflectedFunction(const FunctionParameterBlock& Function) {
  // The search is confined to the function's own outer, so functions of the same name in two
  // classes stay apart.
  UObject* Outer = Function.OuterFunc();
  if (UObject* Found = StaticFindObjectFast(UFunction::StaticClass(), Outer,
                                            FName(Function.NameUTF8), false, false, 0, 0)) {
    return static_cast<UFunction*>(Found);
  }
  UFunction* Constructed = nullptr;
  ConstructFunctionFromParams(&Constructed, Function);
  return Constructed;
}

void RegisterNativeThunks(const ConvertedClassDescriptor& Class) {
  AddNativeFunctionTable(Class.GetClassObject(), Class.NativeFunctions, Class.NumNativeFunctions);
}

UClass* GetBaseClassObject(const ConvertedClassDescriptor& Class) {
  return Class.EngineBaseClass();
}

void InitializeDynamicClass(UDynamicClass* Class, DependencyListerType ListDirectlyUsedAssets) {
  // The header's template of the same name calls this before the class's own InitializeClass,
  // which therefore runs after the used assets are resolved.
  AssembleReferenceTokenStream(Class);
  ResolveClassUsedAssets(Class, ListDirectlyUsedAssets);
}

}  // namespace ConvertedClass
