#pragma once
// The reflected records of a finish panel class, made from its family and its row: the events
// of the family, each a record that carries its event number to the shared operation, the 22
// widget members and the family's event-graph temporaries.

#include <array>

#include "Shared/Runtime/ConvertedClass.h"
#include "UMG/Button.h"
#include "UMG/TextBlock.h"
#include "asset_scene/modelli/FinishPanelEvents.h"
#include "asset_scene/modelli/FinishPanelMembers.h"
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
  constexpr uint64 Widget = PropertyFlagSet::Widget;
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

// The 22 widget members, then the event-graph temporaries of the family.
template <typename T, EFinishPanelFamily Family>
inline constexpr auto Variables =
    JoinRecords(MakeWidgetRecords(), FinishPanelMembers::MakeTemporaryRecords<T, Family>());

}  // namespace FinishPanelClass

// The rows of a panel class, from its table: the events of its family, the members of the
// shared panel, its used assets followed by the engine dependencies of every panel, and the
// dynamic-class initializer that builds its bindings and its tree. A class file writes
//   CONVERTED_CLASS_ROWS_FROM(T, FinishPanelClassRows<T, Table>) {};
// adding SharedDependencyLister where another panel's list is its very list.
template <typename T, const FFinishPanelTable& Table>
struct FinishPanelClassRows : ConvertedClass::DefaultRows<T> {
  static constexpr const char* PackagePath = Table.Identity.PackagePath;
  static constexpr auto Functions = FinishPanelClass::MakeFunctions<T, Table.Identity.Family>();
  static constexpr auto Variables = FinishPanelClass::Variables<T, Table.Identity.Family>;
  static constexpr std::span<const CompactDependencyRow> UsedAssets = Table.UsedAssets;
  static constexpr auto OwnDependencies = FinishPanelRows::EngineDependencies;
  static void InitializeClass(UDynamicClass* Class) { InitializeFinishPanelClass(Class, Table); }
};
