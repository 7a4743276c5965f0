#pragma once
// UUserWidget: a widget class of the system with its own copy of a template tree; and the engine
// operation with which converted widget classes initialise their instances.

#include "UMG/Widget.h"

class APlayerController;
class UWidgetTree;
class UWidgetAnimation;

class UUserWidget : public UWidget {
  DECLARE_ENGINE_CLASS(UUserWidget, UWidget)
 public:
  void ReportNativeReferences(FReferenceCollector& Collector) override;
  UUserWidget();
  // Gives the widget its tree (once): runs InitializeConvertedWidget. True when it ran now.
  bool Initialize();
  bool IsInitialized() const { return bInitialized; }
  // Initialises the widget if needed, puts it in the viewport at the z-order and runs the
  // reflected event "Construct".
  void AddToViewport(int32 ZOrder = 0);
  void RemoveFromParent() override;
  void RemoveFromViewport() { RemoveFromParent(); }
  bool IsInViewport() const;
  // The player controller that the widget was created for (its outer), or null.
  APlayerController* GetOwningPlayer() const;
  // A widget of the widget's tree by name, or null.
  UWidget* GetWidgetFromName(FName Name) const;

  // Overridden by converted widget classes to copy their class's template into this widget.
  virtual void InitializeConvertedWidget() {}
  // Runs when the widget is put on the screen, before the reflected "Construct".
  virtual void NativeConstruct() {}

  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;

  UWidgetTree* WidgetTree = nullptr;
  bool bHasScriptImplementedTick = true;
  bool bHasScriptImplementedPaint = true;

 private:
  bool bInitialized = false;
};

// A property binding of a widget class; the system's classes pass none.
struct FDelegateRuntimeBinding {};

// Initialises a converted widget: copies the template tree into Widget->WidgetTree (outer: the
// widget); fills every object member of the class named like a widget of the copy with that
// widget; fills the member named like each animation (less its "_INST" suffix) with the
// animation; applies the component delegate bindings of the class and its super classes.
// bCanTemplate and bAllowDynamicCreation change nothing here: every instance gets its own copy.
void InitializeWidgetFromClass(UUserWidget* Widget, UClass* Class, bool bCanTemplate,
                               bool bAllowDynamicCreation, UWidgetTree* TemplateTree,
                               const TArray<UWidgetAnimation*>& Animations,
                               const TArray<FDelegateRuntimeBinding>& PropertyBindings);
