/*
 * Sets up call frames and fetches arguments for them, either from script byte code or by copying
 * out of a parameter block.
 */
#include "CoreUObject/Script.h"

#include <cstring>

#include "Core/Log.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Property.h"

// With no byte code, arguments are found by walking the property chain from the node's first
// parameter.
FFrame::FFrame(UObject* InObject, UFunction* InNode, uint8* InLocals)
    : Node(InNode),
      Object(InObject),
      Code(nullptr),
      Locals(InLocals),
      PropertyChainForCompiledIn(InNode ? InNode->FirstParameter() : nullptr) {}

FFrame::FFrame(UObject* InObject, UFunction* InNode, const uint8* InCode, uint8* InLocals)
    : Node(InNode),
      Object(InObject),
      Code(InCode),
      Locals(InLocals),
      PropertyChainForCompiledIn(nullptr) {}

void StepScriptCode(FFrame& Stack, UObject*, void* Result) {
  const uint8 Op = *Stack.Code++;
  switch (Op) {
    case EX_IntConst:
    case EX_FloatConst:
      // Both constants are four raw bytes, and memcpy reads them at any alignment.
      std::memcpy(Result, Stack.Code, 4);
      Stack.Code += 4;
      break;
    default:
      UE_LOG("LogScript", ELogVerbosity::Error, "Unknown script operation 0x{:02X}", Op);
      break;
  }
}

void ReadPropertyArgument(FFrame& Stack, void* Dest, FProperty* Record) {
  // Dest stays untouched when there is no record or block.
  if (!Record || !Stack.Locals) return;
  Record->CopyValue(Dest, Record->ContainerPtrToValuePtr(Stack.Locals));
}
