#pragma once
// UUserWidget: a widget class of the system with its own copy of a template tree.

#include "UMG/Widget.h"

class APlayerController;
class UWidgetTree;
class UWidgetAnimation;

class UUserWidget : public UWidget {
  DECLARE_ENGINE_CLASS(UUserWidget, UWidget)
 public:
  UUserWidget();
  // Gives the widget its tree (once): runs InitializeConvertedWidget.
  bool Initialize();
  bool IsInitialized() const { return bInitialized; }
  // Initialises the widget if needed, puts it in the viewport at the z-order and runs the
  // reflected event "Construct".
  void AddToViewport(int32 ZOrder = 0);
  void RemoveFromParent() override;
  bool IsInViewport() const;
  // The player controller that the widget was created for (its outer), or null.
  APlayerController* GetOwningPlayer() const;

  // Overridden by converted widget classes to copy their class's template into this widget.
  virtual void InitializeConvertedWidget() {}

  UWidgetTree* WidgetTree = nullptr;
  bool bHasScriptImplementedTick = true;
  bool bHasScriptImplementedPaint = true;

 private:
  bool bInitialized = false;
};
