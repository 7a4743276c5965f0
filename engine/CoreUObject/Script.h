#pragma once
// The call frame handed to native thunks, and the small byte code that script callers pass.

#include "CoreUObject/Object.h"

class FProperty;

// Byte-code operations understood by StepScriptCode.
enum EScriptOp : uint8 {
  EX_EndFunctionParms = 0x16,
  EX_IntConst = 0x1D,
  EX_FloatConst = 0x1E,
};

struct FFrame {
  // A frame of a native call: parameters come from the record chain, the code pointer is null.
  FFrame(UObject* InObject, UFunction* InNode, uint8* InLocals);
  // A frame of a script call: parameters are evaluated from the byte code.
  FFrame(UObject* InObject, UFunction* InNode, const uint8* InCode, uint8* InLocals);

  UFunction* Node;
  UObject* Object;
  const uint8* Code;
  uint8* Locals;
  FProperty* PropertyChainForCompiledIn;
};

// Evaluates one expression of the frame's byte code into Result and advances the code pointer.
void StepScriptCode(FFrame& Stack, UObject* Context, void* Result);
// Copies the parameter that Record describes from the frame's parameter block into Dest.
void ReadPropertyArgument(FFrame& Stack, void* Dest, FProperty* Record);
