#pragma once
// Small builders for widget trees in the toolkit tests.

#include "Engine/Engine.h"
#include "Launch/EngineState.h"
#include "UMG/Components.h"
#include "UMG/GameViewport.h"

namespace UMGTest {

// Creates a widget in the tree and appends it to the panel; returns the widget and its slot.
template <typename TWidget, typename TSlot>
std::pair<TWidget*, TSlot*> AddWidget(UWidgetTree* Tree, UPanelWidget* Panel, const char* Name) {
  auto* Widget = NewObject<TWidget>(Tree, FName(Name));
  return {Widget, static_cast<TSlot*>(Panel->AddChild(Widget))};
}

inline UTextBlock* AddLabel(UWidgetTree* Tree, UButton* Button, const char* Name,
                            const char* Text) {
  auto [Label, LabelSlot] = AddWidget<UTextBlock, UButtonSlot>(Tree, Button, Name);
  Label->SetText(FText::FromString(Text));
  LabelSlot->SetPadding(FMargin(0));
  LabelSlot->SetVerticalAlignment(VAlign_Fill);
  return Label;
}

// A user widget (not yet in the viewport) whose tree has a canvas root.
inline UUserWidget* MakeScreen(UCanvasPanel** OutCanvas) {
  auto* Screen = NewObject<UUserWidget>();
  Screen->WidgetTree = NewObject<UWidgetTree>(Screen, FName("WidgetTree"));
  *OutCanvas = NewObject<UCanvasPanel>(Screen->WidgetTree, FName("canvas"));
  Screen->WidgetTree->RootWidget = *OutCanvas;
  return Screen;
}

inline UCanvasPanelSlot* PlaceOnCanvas(UCanvasPanelSlot* Slot, FAnchors Anchors, FMargin Offsets) {
  Slot->SetAnchors(Anchors);
  Slot->SetOffsets(Offsets);
  return Slot;
}

// Resets the engine state and sets the resolution for a test; resets it again after the test.
class FScopedScreen {
 public:
  explicit FScopedScreen(FIntPoint Resolution = {1920, 1080}) {
    GetEngineState().Reset();
    FEngine::Get().SetSystemResolution(Resolution);
  }
  ~FScopedScreen() { GetEngineState().Reset(); }
  FScopedScreen(const FScopedScreen&) = delete;
  FScopedScreen& operator=(const FScopedScreen&) = delete;
};

}  // namespace UMGTest
