#pragma once
// The finish panel that the ten panel classes share: its 22 widget members, the close and its
// hover colours, the finish action and the inert button. Each class adds only its row (the
// table of FinishPanelTable.h); every reflected event runs RunEvent with its number.

#include "CoreUObject/ConvertedClasses.h"
#include "Shared/Runtime/ConvertedClass.h"
#include "Shared/Runtime/TaggedMeshPass.h"
#include "SlateCore/SlateColor.h"
#include "UMG/UserWidget.h"
#include "asset_scene/modelli/FinishPanelTable.h"

class UButton;
class UDynamicClass;
class UMaterialInterface;
class UTextBlock;

class UFinishPanelWidget : public UConvertedWidget {
 public:
  explicit UFinishPanelWidget(const FFinishPanelTable& InTable);
  ~UFinishPanelWidget() override;
  void InitializeConvertedWidget() override;

  // The operation of every reflected event of the class: event Number of the naming rule.
  // Virtual, so that its member pointer is a constant even in sanitized builds.
  virtual void RunEvent(int32 Number);

  const FFinishPanelTable& GetTable() const { return PanelTable; }
  UButton* FinishButton(int32 Group, int32 Position) const {
    return FinishButtons[Group - 1][Position - 1];
  }

  // The widget members, in declaration order.
  UButton* pulsante_chiudimenu = nullptr;
  UButton* FinishButtons[2][10] = {};  // pulsante_oggetto01colore01 to pulsante_oggetto02colore10
  UTextBlock* testo_chiudi = nullptr;
  // The hover and unhover colours: K2Node_MakeStruct_SlateColor and _1.
  FSlateColor MakeStructSlateColors[2];
  // One set per looping action: 0 the close, n - 6 the button of event n.
  FTaggedMeshPassMembers LoopMembers[26];

 private:
  void Close();
  // Puts Material on slot Slot of every valid static mesh tagged PartTag of every valid actor
  // tagged "interazione"; with the part tag None nothing matches (the inert button).
  void ApplyFinish(FTaggedMeshPassMembers& Loop, FName PartTag, int32 Slot,
                   UMaterialInterface* Material);
  void RunFinishButton(int32 Number);

  const FFinishPanelTable& PanelTable;
};

// The class-specific part of every panel class's dynamic-class initializer, after its used
// assets: the bindings of its family and the widget tree of its row.
void InitializeFinishPanelClass(UDynamicClass* Class, const FFinishPanelTable& Table);
