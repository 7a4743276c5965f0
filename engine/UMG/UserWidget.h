#pragma once
// UUserWidget: a widget class of the system with its own copy of a template tree; and the engine
// operation with which converted widget classes initialise their instances.

#include "UMG/Widget.h"

class APlayerController;
class ITargetPlatform;
class UWidgetTree;
class UWidgetAnimation;

// The content that a user of a widget puts into one of its named slots.
struct FNamedSlotBinding {
  FName Name;
  UWidget* Content = nullptr;
};

// What a widget offers of its named slots: their names and their content.
class INamedSlotInterface {
 public:
  virtual ~INamedSlotInterface() = default;
  virtual void GetSlotNames(TArray<FName>& SlotNames) const = 0;
  virtual UWidget* GetContentForSlot(FName SlotName) const = 0;
  // Null content removes the slot's binding.
  virtual void SetContentForSlot(FName SlotName, UWidget* Content) = 0;
};

class UUserWidget : public UWidget, public INamedSlotInterface {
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

  // The engine's refresh of the named-slot bindings before the widget is saved for a target
  // platform (none at run time); a widget class may replace it.
  virtual void PruneNamedSlotBindings(const ITargetPlatform* TargetPlatform);
  // Removes every named-slot binding whose slot is not among SlotNames.
  void RemoveObsoleteBindings(const TArray<FName>& SlotNames);

  // The toolkit here has no named-slot widget: a user widget declares no slots of its own.
  void GetSlotNames(TArray<FName>& SlotNames) const override;
  UWidget* GetContentForSlot(FName SlotName) const override;
  void SetContentForSlot(FName SlotName, UWidget* Content) override;

  FVector2D ComputeDesiredSize(const FWidgetLayout& Layout) const override;
  void ArrangeChildren(const FWidgetLayout& Layout, const FGeometry& Allotted,
                       TArray<FArrangedChild>& OutChildren) const override;

  UWidgetTree* WidgetTree = nullptr;
  TArray<FNamedSlotBinding> NamedSlotBindings;
  bool bHasScriptImplementedTick = true;
  bool bHasScriptImplementedPaint = true;

 private:
  bool bInitialized = false;
};

// A property binding of a widget class; the system's classes pass none.
struct FDelegateRuntimeBinding {};

// Initialises a converted widget: copies the template tree into Widget->WidgetTree (outer: the
// widget; the copy is transient); fills every object member of the class named like a widget of the
// copy with that widget; fills the member named like each animation (less its "_INST" suffix) with
// the animation; applies the component delegate bindings of the class and its super classes.
// bCanTemplate and bAllowDynamicCreation change nothing here: every instance gets its own copy.
void InitializeWidgetFromClass(UUserWidget* Widget, UClass* Class, bool bCanTemplate,
                               bool bAllowDynamicCreation, UWidgetTree* TemplateTree,
                               const TArray<UWidgetAnimation*>& Animations,
                               const TArray<FDelegateRuntimeBinding>& PropertyBindings);
