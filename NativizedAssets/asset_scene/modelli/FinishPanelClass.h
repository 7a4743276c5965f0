#pragma once
// The reflected records of a finish panel class, made from its family and its row: the events
// of the family, each a record that carries its event number to the shared operation, the 22
// widget members and the two hover colours. A panel class file holds its row and one
// FINISH_PANEL_CLASS line.

#include <array>

#include "Shared/ConvertedClass.h"
#include "UMG/Button.h"
#include "UMG/TextBlock.h"
#include "asset_scene/modelli/FinishPanelEvents.h"
#include "asset_scene/modelli/FinishPanelWidget.h"

namespace FinishPanelClass {

using namespace ConvertedClass;

// The events of the family in function-table order, all running UFinishPanelWidget::RunEvent.
template <typename T, EFinishPanelFamily Family>
constexpr auto MakeFunctions() {
  constexpr auto& Events = FinishPanelEvents::Events<Family>;
  std::array<ReflectedFunction<T, UFinishPanelWidget>, Events.size()> Functions{};
  for (size_t Index = 0; Index < Events.size(); ++Index) {
    Functions[Index] =
        RowEvent<T, UFinishPanelWidget>(Events[Index].Name.c_str(), EFunctionKind::Handler,
                                        &UFinishPanelWidget::RunEvent, Events[Index].Number);
  }
  return Functions;
}

constexpr std::array<ReflectedPropertyRecord, 22> MakeWidgetRecords() {
  using PropertyFlagSet::Widget;
  std::array<ReflectedPropertyRecord, 22> Records{};
  Records[0] =
      ObjectRecord("pulsante_chiudimenu", Widget,
                   STRUCT_OFFSET(UFinishPanelWidget, pulsante_chiudimenu), &UButton::StaticClass);
  const int32 ButtonsOffset = STRUCT_OFFSET(UFinishPanelWidget, FinishButtons);
  for (size_t Group = 0; Group < 2; ++Group) {
    for (size_t Position = 0; Position < 10; ++Position) {
      const size_t Index = Group * 10 + Position;
      Records[1 + Index] =
          ObjectRecord(FinishPanelEvents::ButtonNames[Group][Position].c_str(), Widget,
                       ButtonsOffset + int32(Index * sizeof(UButton*)), &UButton::StaticClass);
    }
  }
  Records[21] =
      ObjectRecord("testo_chiudi", Widget, STRUCT_OFFSET(UFinishPanelWidget, testo_chiudi),
                   &UTextBlock::StaticClass);
  return Records;
}

inline constexpr auto Variables =
    JoinRecords(MakeWidgetRecords(),
                StructArrayRecords<2>(SlateColorMemberNames, 0, PropertyFlagSet::GraphMember,
                                      STRUCT_OFFSET(UFinishPanelWidget, MakeStructSlateColors),
                                      sizeof(FSlateColor), &FSlateColor::StaticStruct));
inline constexpr auto PropertyList = ReversedRecordList(Variables);

}  // namespace FinishPanelClass

// The class's records, descriptor, constructor and dynamic-class initializer from its row.
#define FINISH_PANEL_CLASS(TClass, Table)                                                          \
  namespace {                                                                                      \
  constexpr auto Functions = FinishPanelClass::MakeFunctions<TClass, Table.Identity.Family>();     \
  constexpr auto FunctionList = ConvertedClass::MakeFunctionList<Functions>();                     \
  constexpr auto NativeFunctions = ConvertedClass::MakeNativeFunctionTable<Functions>();           \
  constexpr ClassParameterBlock ClassParams = ConvertedClass::MakeClassParameterBlock<TClass>(     \
      FunctionList, FinishPanelClass::PropertyList);                                               \
  }                                                                                                \
  constinit const ConvertedClassDescriptor TClass::Descriptor =                                    \
      ConvertedClass::MakeDescriptor<TClass>(Table.Identity.PackagePath, Table.Identity.ClassName, \
                                             ClassParams, NativeFunctions);                        \
  TClass::TClass() : UFinishPanelWidget(Table) {}                                                  \
  void TClass::InitializeDynamicClass(UDynamicClass* Class) {                                      \
    InitializeFinishPanelClass(Class, Table);                                                      \
  }
