/*
 * Builds a user widget from its class, shows it in the viewport and keeps the content of its named
 * slots. InitializeWidgetFromClass duplicates the template tree, matches widgets and animations by
 * name to the object's member variables, and binds the dynamic delegates last. Measuring and
 * arranging are passed on to the root of that tree. WidgetTree is the state most methods share,
 * and those that can run before it is set test it for null.
 */
#include "UMG/UserWidget.h"

#include <algorithm>

#include "Core/Log.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "Engine/ComponentDelegateBinding.h"
#include "Engine/Controller.h"
#include "UMG/GameViewport.h"
#include "UMG/UMGSequencePlayer.h"
#include "UMG/WidgetAnimation.h"
#include "UMG/WidgetLayout.h"
#include "UMG/WidgetTree.h"

IMPLEMENT_ENGINE_CLASS(UUserWidget, "/Script/UMG", "UserWidget", CLASS_Abstract, "Engine")

UUserWidget::UUserWidget() {
  Visibility = ESlateVisibility::SelfHitTestInvisible;
}

bool UUserWidget::Initialize() {
  if (bInitialized) return false;
  // Set before InitializeConvertedWidget, so a nested call to Initialize returns false instead of
  // starting over.
  bInitialized = true;
  InitializeConvertedWidget();
  // A class that sets up no tree of its own gets an empty one.
  if (!WidgetTree) {
    WidgetTree = NewObject<UWidgetTree>(this, NAME_None, RF_Transient);
  }
  return true;
}

void UUserWidget::AddToViewport(int32 ZOrder) {
  if (IsInViewport()) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "{} is already in the viewport", GetName());
    return;
  }
  // Does nothing if the widget was initialised earlier. The tree is set up before the viewport
  // gets the widget, and the construct calls follow after that, native code first. They run each
  // time the widget is added, not once per object.
  Initialize();
  FGameViewport::Get().AddWidget(this, ZOrder);
  NativeConstruct();
  if (UFunction* Construct = FindFunction(FName("Construct"))) ProcessEvent(Construct, nullptr);
}

void UUserWidget::RemoveFromParent() {
  // When the viewport reports that it removed the widget, the base class is not asked to take it
  // out of a parent as well.
  if (FGameViewport::Get().RemoveWidget(this)) return;
  Super::RemoveFromParent();
}

bool UUserWidget::IsInViewport() const {
  return FGameViewport::Get().Contains(this);
}

APlayerController* UUserWidget::GetOwningPlayer() const {
  // The owner is found through the outer alone: a widget created with any other kind of outer has
  // no owning player.
  return Cast<APlayerController>(GetOuter());
}

UWidget* UUserWidget::GetWidgetFromName(FName Name) const {
  return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
}

FVector2D UUserWidget::ComputeDesiredSize(const FWidgetLayout& Layout) const {
  return WidgetTree ? Layout.GetDesiredSize(WidgetTree->RootWidget) : FVector2D();
}

void UUserWidget::ArrangeChildren(const FWidgetLayout&, const FGeometry& Allotted,
                                  TArray<FArrangedChild>& OutChildren) const {
  // The root gets the whole allotted area; a collapsed root is not arranged at all.
  if (WidgetTree && !IsCollapsed(WidgetTree->RootWidget)) {
    OutChildren.push_back({WidgetTree->RootWidget, Allotted});
  }
}

namespace {
// Needs WidgetTree to be set, as it is used here without a test. A widget that shares its name
// with no object property of the class is passed over in silence.
void BindMemberVariables(UUserWidget& Widget, const UClass& Class) {
  Widget.WidgetTree->ForEachWidget([&Widget, &Class](UWidget* Member) {
    const auto* Property = FindFProperty<FObjectProperty>(&Class, Member->GetFName());
    if (!Property) return;
    // Storing a widget of another class would leave the member pointing at an object of the wrong
    // type, so the member keeps its value instead.
    if (Property->PropertyClass && !Member->IsA(Property->PropertyClass)) {
      UE_LOG("LogUMG", ELogVerbosity::Warning, "{}: member {} cannot hold the {} {}",
             Class.GetName(), Property->GetName(), Member->GetClass()->GetName(),
             Member->GetName());
      return;
    }
    Property->SetObjectPropertyValue(&Widget, Member);
  });
}

void BindAnimations(UUserWidget& Widget, const UClass& Class,
                    const TArray<UWidgetAnimation*>& Animations) {
  static constexpr std::string_view InstanceSuffix = "_INST";
  for (UWidgetAnimation* Animation : Animations) {
    if (!IsValid(Animation)) continue;
    std::string MemberName = Animation->GetName();
    // An animation named Fade_INST goes to the member Fade; a name without the suffix is used as
    // it is.
    if (MemberName.ends_with(InstanceSuffix)) {
      MemberName.resize(MemberName.size() - InstanceSuffix.size());
    }
    const auto* Property = FindFProperty<FObjectProperty>(&Class, FName(MemberName));
    if (!Property) {
      UE_LOG("LogUMG", ELogVerbosity::Verbose, "{}: no member for the animation {}",
             Class.GetName(), Animation->GetName());
      continue;
    }
    Property->SetObjectPropertyValue(&Widget, Animation);
  }
}
}  // namespace

void InitializeWidgetFromClass(UUserWidget* Widget, UClass* Class, bool, bool,
                               UWidgetTree* TemplateTree,
                               const TArray<UWidgetAnimation*>& Animations,
                               const TArray<FDelegateRuntimeBinding>&) {
  if (!IsValid(Widget)) {
    UE_LOG("LogUMG", ELogVerbosity::Error, "InitializeWidgetFromClass without a widget");
    return;
  }
  // Without a class the widget's own is used. A base class is accepted too, but an unrelated one
  // is refused below, since properties found in Class are written into this widget.
  if (!Class) Class = Widget->GetClass();
  if (!Widget->IsA(Class)) {
    UE_LOG("LogUMG", ELogVerbosity::Error, "InitializeWidgetFromClass: {} is not a {}",
           Widget->GetName(), Class->GetName());
    return;
  }
  if (!TemplateTree) {
    UE_LOG("LogUMG", ELogVerbosity::Warning, "{} has no widget tree template; its tree is empty",
           Class->GetName());
  }
  UWidgetTree* Tree = DuplicateWidgetTree(TemplateTree, Widget);
  if (Tree) Tree->SetFlags(RF_Transient);
  // Falls back to an empty tree when no duplicate was made. This has to precede
  // BindMemberVariables, which walks the tree.
  Widget->WidgetTree = Tree ? Tree : NewObject<UWidgetTree>(Widget, NAME_None, RF_Transient);
  BindMemberVariables(*Widget, *Class);
  BindAnimations(*Widget, *Class, Animations);
  BindDynamicDelegates(Class, Widget);
}

void UUserWidget::PruneNamedSlotBindings(const ITargetPlatform*) {}

void UUserWidget::RemoveObsoleteBindings(const TArray<FName>& SlotNames) {
  // Keeps only bindings whose name is listed, so an empty SlotNames removes them all.
  std::erase_if(NamedSlotBindings, [&SlotNames](const FNamedSlotBinding& Binding) {
    return std::find(SlotNames.begin(), SlotNames.end(), Binding.Name) == SlotNames.end();
  });
}

void UUserWidget::GetSlotNames(TArray<FName>&) const {}

UWidget* UUserWidget::GetContentForSlot(FName SlotName) const {
  for (const FNamedSlotBinding& Binding : NamedSlotBindings) {
    if (Binding.Name == SlotName) return Binding.Content;
  }
  return nullptr;
}

// Null content removes the binding, and a name already present has its content replaced. Entries
// added here therefore stay unique by name, and GetContentForSlot can stop at the first match.
void UUserWidget::SetContentForSlot(FName SlotName, UWidget* Content) {
  auto Existing =
      std::find_if(NamedSlotBindings.begin(), NamedSlotBindings.end(),
                   [SlotName](const FNamedSlotBinding& B) { return B.Name == SlotName; });
  if (!Content) {
    if (Existing != NamedSlotBindings.end()) NamedSlotBindings.erase(Existing);
  } else if (Existing != NamedSlotBindings.end()) {
    Existing->Content = Content;
  } else {
    NamedSlotBindings.push_back({SlotName, Content});
  }
}

void UUserWidget::ReportNativeReferences(FReferenceCollector& Collector) {
  Collector.AddReferencedObject(WidgetTree);
  for (FNamedSlotBinding& Binding : NamedSlotBindings)
    Collector.AddReferencedObject(Binding.Content);
  // The animations playing on the widget go with it.
  for (UUMGSequencePlayer* Player : GetActiveWidgetAnimationPlayers()) {
    // The player list holds only weak pointers, so a running player is reported here to keep it
    // from being collected. Once it stops, it is no longer reported.
    if (Player->GetUserWidget() == this) Collector.AddReferencedObject(Player);
  }
  Super::ReportNativeReferences(Collector);
}
